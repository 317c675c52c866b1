#pragma once
// StandaloneAnalysisHost: an engine's analysis host outside a running
// engine, over a grammar and system dictionary the owner loaded, with
// user-dictionary paths and options of its own. For programs that run the
// analysis alone (the analysis benchmarks) and for tests. `Host` is the
// engine's host interface, `Grammar` its loaded grammar (tables and open
// system dictionary), `Options` its options (with show_messages).
//
// Borrows the grammar, which must outlive it; owns its locks. Safe for
// several threads when the borrowed grammar is not changed meanwhile.
#include <array>
#include <mutex>
#include <string>
#include <utility>

#include "engine/analysis/analysis_host.h"
#include "engine/common/system_dic.h"
#include "platform/notifier.h"

namespace qvt::engine {

template <typename Host, typename Grammar, typename Options>
class StandaloneAnalysisHostOf : public Host {
 public:
  // `caption`: the engine library's name, the title of its message boxes.
  StandaloneAnalysisHostOf(Grammar& grammar, platform::Notifier& notifier, std::string caption)
      : grammar_(grammar), notifier_(notifier), caption_(std::move(caption)) {}

  Options& mutable_options() { return options_; }
  void set_user_dic(int slot, std::string stem) {
    paths_.at(static_cast<std::size_t>(slot)) = std::move(stem);
    NoteUserDicChanged(slot);
  }
  // For an owner that changed the files of a slot behind the analysis' back.
  void NoteUserDicChanged(int slot) { ++changes_.at(static_cast<std::size_t>(slot)); }
  void set_order_folder(std::string folder) { order_folder_ = std::move(folder); }
  void set_system_dic_folder(std::string folder) { system_dic_folder_ = std::move(folder); }

  const Grammar* grammar() const override { return &grammar_; }
  const Options& options() const override { return options_; }
  void Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) override {
    notifier_.beep(beep);
    if (options_.show_messages) notifier_.message_box(caption_, text, icon);
  }
  void ReportQuietly(std::string_view text, platform::NotifyIcon icon) override {
    if (options_.show_messages) notifier_.message_box(caption_, text, icon);
  }
  std::int32_t VisitSystemDic(std::string_view text, SysDicVisitor& visitor) override {
    std::string problem;
    std::int32_t rc = 0;
    {
      std::lock_guard lock(slot_locks_[3]);
      rc = grammar_.dic.Visit(text, visitor);
      if (rc < 0 && rc != kSysDicOutputFull) problem = grammar_.dic.ReportError(rc);
    }
    if (!problem.empty()) Report(problem, platform::BeepKind::Warning, platform::NotifyIcon::Warning);
    return rc;
  }
  void LockDicSlot(char slot) override {
    if (slot >= '0' && slot <= '2') slot_locks_[static_cast<std::size_t>(slot - '0')].lock();
  }
  void UnlockDicSlot(char slot) override {
    if (slot >= '0' && slot <= '2') slot_locks_[static_cast<std::size_t>(slot - '0')].unlock();
  }
  std::string UserDicPathLocked(int slot) const override { return paths_.at(static_cast<std::size_t>(slot)); }
  std::uint64_t UserDicChangesLocked(int slot) const override { return changes_.at(static_cast<std::size_t>(slot)); }
  std::mutex& OrderFileLock() override { return order_lock_; }
  std::string OrderFileFolder() const override { return order_folder_; }
  std::string SystemDicFolder() const override { return system_dic_folder_; }

 private:
  Grammar& grammar_;
  platform::Notifier& notifier_;
  std::string caption_;
  Options options_;
  std::array<std::string, 3> paths_;
  std::array<std::uint64_t, 3> changes_{};
  std::string order_folder_;
  std::string system_dic_folder_;
  std::array<std::mutex, 4> slot_locks_;  // '0', '1', '2', '4'
  std::mutex order_lock_;
};

}  // namespace qvt::engine
