#pragma once
// The methods every analysis host has (engine/analysis/analysis_host.h),
// over an engine that keeps the dictionary slots, the order-file lock, the
// folders and the notifier (Engine_JK, Engine_KJ), for one translation call
// whose options say whether messages are shown. `Host` is the engine's own
// analysis host, which adds its grammar and options.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/notifier.h"

namespace qvt::engine {
class SysDicVisitor;
}

namespace qvt::frame {

template <typename Engine, typename Host>
class EngineAnalysisHostOver : public Host {
 public:
  EngineAnalysisHostOver(Engine& engine, std::string_view library, bool show_messages)
      : engine_(engine), library_(library), show_messages_(show_messages) {}

  void Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) override {
    engine_.notifier().beep(beep);
    ReportQuietly(text, icon);
  }
  void ReportQuietly(std::string_view text, platform::NotifyIcon icon) override {
    if (show_messages_) engine_.notifier().message_box(library_, text, icon);
  }
  std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor) override {
    std::string problem;
    const std::int32_t rc = engine_.VisitSystemDic(text, visitor, problem);
    if (!problem.empty()) Report(problem, platform::BeepKind::Warning, platform::NotifyIcon::Warning);
    return rc;
  }
  void LockDicSlot(char slot) override { engine_.LockDicSlot(slot); }
  // The analysis only reads the slots it locks.
  void UnlockDicSlot(char slot) override { engine_.UnlockDicSlotUnchanged(slot); }
  std::string UserDicPathLocked(int slot) const override { return engine_.dic_path_locked(slot); }
  std::uint64_t UserDicChangesLocked(int slot) const override { return engine_.dic_changes_locked(slot); }
  std::mutex& OrderFileLock() override { return engine_.order_file_lock(); }
  std::string OrderFileFolder() const override { return engine_.folders().order_file.parent_path().string(); }
  std::string SystemDicFolder() const override { return engine_.folders().dictionary.string(); }

 protected:
  Engine& engine() const { return engine_; }
  // The engine keeps the order file's whole path (it follows the folder
  // settings), so the look made at every call builds no path.
  bool OrderFileExistsLocked() const override {
    std::error_code ec;
    return std::filesystem::exists(engine_.folders().order_file, ec);
  }

 private:
  Engine& engine_;
  std::string_view library_;
  bool show_messages_;
};

}  // namespace qvt::frame
