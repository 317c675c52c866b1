/*
 * Passes messages to the notifier and serialises dictionary use through one array of locks:
 * entries 0 to 2 for the slots named '0' to '2', entry 3 for system dictionary visits.
 */
#include "engine/jk/analysis/standalone_analysis_host.h"

#include "engine/common/system_dic.h"

namespace qvt::jk {

void StandaloneAnalysisHost::Report(std::string_view text, platform::BeepKind beep, platform::NotifyIcon icon) {
  notifier_.beep(beep);
  if (options_.show_messages) notifier_.message_box("QKJKDLL", text, icon);
}

std::int32_t StandaloneAnalysisHost::VisitSystemDic(std::string_view text, engine::SysDicVisitor& visitor) {
  std::string problem;
  std::int32_t rc = 0;
  {
    std::lock_guard lock(slot_locks_[3]);
    rc = grammar_.dic.Visit(text, visitor);
    if (rc < 0 && rc != engine::kSysDicOutputFull) problem = grammar_.dic.ReportError(rc);
  }
  // Reported only after the lock is released, so a message box left open does not hold up other
  // visits.
  if (!problem.empty()) Report(problem, platform::BeepKind::Warning, platform::NotifyIcon::Warning);
  return rc;
}

// The lock outlives the call, so each one needs UnlockDicSlot with the same character; '2' takes
// entry 2, while '3' does nothing and cannot reach the system dictionary's lock.
void StandaloneAnalysisHost::LockDicSlot(char slot) {
  if (slot >= '0' && slot <= '2') slot_locks_[static_cast<std::size_t>(slot - '0')].lock();
}

void StandaloneAnalysisHost::UnlockDicSlot(char slot) {
  if (slot >= '0' && slot <= '2') slot_locks_[static_cast<std::size_t>(slot - '0')].unlock();
}

}  // namespace qvt::jk
