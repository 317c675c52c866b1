#pragma once
// What an engine's analysis reaches of the engine it runs in, alike in both
// engines: the way to tell the user of a failure, the system dictionary
// behind its lock, the user-dictionary slots with their locks and paths, and
// the translation-order file's lock and folder. Each engine's analysis host
// adds its grammar and options (AnalysisHost_JK, AnalysisHost_KJ).
//
// One per translation call, used by that call's thread; implementations
// make every method safe against other calls running at the same time.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/notifier.h"

namespace qvt::engine {
class SysDicVisitor;
}

namespace qvt::frame {

class DicAccessHost {
 public:
  virtual ~DicAccessHost() = default;

  // Beeps and, when the call's options show messages, shows `text`.
  virtual void Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) = 0;

  // Hands the system dictionary's records for `text` to `visitor` under the
  // dictionary's slot lock: 0, kSysDicOutputFull when the visitor ended the
  // search, or a read error, which has been reported (and has closed the
  // dictionary).
  virtual std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor) = 0;

  // The locks of user slots '0', '1', '2'.
  virtual void LockDicSlot(char slot) = 0;
  virtual void UnlockDicSlot(char slot) = 0;
  // The path stem of user slot 0..2 (empty: no dictionary); the caller
  // holds that slot's lock.
  virtual std::string UserDicPathLocked(int slot) const = 0;
  // A count that moves whenever the files of user slot 0..2 may have been
  // changed since it was last read: the analysis keeps a slot's files open
  // for a whole call and opens them again only when it has moved. The
  // caller holds that slot's lock.
  virtual std::uint64_t UserDicChangesLocked(int slot) const = 0;

  virtual std::mutex& OrderFileLock() = 0;
  // The folder of the translation-order file, which may differ from the
  // system dictionary's folder whose time stamp binds it.
  virtual std::string OrderFileFolder() const = 0;
  virtual std::string SystemDicFolder() const = 0;
};

// The methods of DicAccessHost over an engine (Engine_JK, Engine_KJ), for
// the call whose options say whether messages are shown; `Host` is the
// engine's analysis host.
template <typename Engine, typename Host>
class EngineDicAccess : public Host {
 public:
  EngineDicAccess(Engine& engine, std::string_view library, bool show_messages)
      : engine_(engine), library_(library), show_messages_(show_messages) {}

  void Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) override {
    engine_.notifier().beep(beep);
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

 private:
  Engine& engine_;
  std::string_view library_;
  bool show_messages_;
};

}  // namespace qvt::frame
