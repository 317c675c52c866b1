#pragma once
// StandaloneAnalysisHost: an AnalysisHost_JK outside a running engine, over
// a grammar and system dictionary the owner loaded, with user-dictionary
// paths and options of its own. For programs that run the analysis alone
// (the analysis benchmark) and for tests.
//
// Borrows the grammar, which must outlive it; owns its locks. Safe for
// several threads when the borrowed grammar is not changed meanwhile.
#include <array>
#include <mutex>
#include <string>

#include "engine/jk/analysis/analysis_host.h"
#include "engine/jk/analysis/grammar_loader_jk.h"
#include "platform/notifier.h"

namespace qvt::jk {

class StandaloneAnalysisHost final : public AnalysisHost_JK {
 public:
  StandaloneAnalysisHost(engine::EngineGrammar_JK& grammar, platform::Notifier& notifier)
      : grammar_(grammar), notifier_(notifier) {}

  EngineOptions& mutable_options() { return options_; }
  void set_user_dic(int slot, std::string stem) {
    paths_.at(static_cast<std::size_t>(slot)) = std::move(stem);
    NoteUserDicChanged(slot);
  }
  // For an owner that changed the files of a slot behind the analysis' back.
  void NoteUserDicChanged(int slot) { ++changes_.at(static_cast<std::size_t>(slot)); }
  void set_order_folder(std::string folder) { order_folder_ = std::move(folder); }
  void set_system_dic_folder(std::string folder) { system_dic_folder_ = std::move(folder); }

  const engine::EngineGrammar_JK* grammar() const override { return &grammar_; }
  const EngineOptions& options() const override { return options_; }
  void Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) override;
  std::int32_t VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor) override;
  void LockDicSlot(char slot) override;
  void UnlockDicSlot(char slot) override;
  std::string UserDicPathLocked(int slot) const override { return paths_.at(static_cast<std::size_t>(slot)); }
  std::uint64_t UserDicChangesLocked(int slot) const override { return changes_.at(static_cast<std::size_t>(slot)); }
  std::mutex& OrderFileLock() override { return order_lock_; }
  std::string OrderFileFolder() const override { return order_folder_; }
  std::string SystemDicFolder() const override { return system_dic_folder_; }

 private:
  engine::EngineGrammar_JK& grammar_;
  platform::Notifier& notifier_;
  EngineOptions options_;
  std::array<std::string, 3> paths_;
  std::array<std::uint64_t, 3> changes_{};
  std::string order_folder_;
  std::string system_dic_folder_;
  std::array<std::mutex, 4> slot_locks_;  // '0', '1', '2', '4'
  std::mutex order_lock_;
};

}  // namespace qvt::jk
