#pragma once
// EngineState: what both engines keep behind their exports beside their own
// parts: the folders, the dictionary slots with the order-file lock, the
// task log with its counters and the published options; and the DicHost
// the dictionary functions see of it. Each engine adds its libraries, its
// notifier and its name.
//
// Thread safety: every method may be called from any thread at once. The
// options are published whole and each translation works on its own
// snapshot; the dictionary paths change under their slot locks, taken in the
// order '0', '1', '2'; the task counters and the log under the task lock.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/frame/dic_slots.h"
#include "engine/frame/engine_folders.h"
#include "engine/frame/options_store.h"
#include "engine/frame/task_tracker.h"
#include "engine/user_dic/dic_host.h"

namespace qvt::user_dic {

template <typename Options>
class EngineState : public DicHost {
 public:
  // The slot locks '0', '1', '2' and '4'; any other character does nothing.
  // Unlocking a user slot counts as a change of its files (dic_changes_locked),
  // unless the holder only read them.
  void LockDicSlot(char slot) override { slots_.Lock(slot); }
  void UnlockDicSlot(char slot) override { slots_.Unlock(slot); }
  void UnlockDicSlotUnchanged(char slot) { slots_.UnlockUnchanged(slot); }
  // How often user slot 0..2 was held by something that may have changed it;
  // the caller holds that slot's lock.
  std::uint64_t dic_changes_locked(int slot) const { return slots_.changes_locked(slot); }
  // The lock of the translation-order file.
  std::mutex& order_file_lock() override { return order_lock_; }
  // The configured path of user slot 0..2; the caller holds that slot's lock.
  const std::string& dic_path_locked(int slot) const override { return slots_.path_locked(slot); }
  // A copy of the path of user slot 0..2, for callers that hold no slot lock.
  std::string dic_path_snapshot(int slot) const override { return slots_.path_snapshot(slot); }
  // Empties the path of user slot 0..2 until the next configuration, which
  // sets it again even when its paths equal the earlier ones. The caller
  // holds that slot's lock.
  void ClearDicPathLocked(int slot) override { slots_.ClearPathLocked(slot); }

  std::shared_ptr<const Options> options() const { return options_.snapshot(); }
  const frame::EngineFolders& folders() const override { return folders_; }
  bool show_messages() const override { return options()->show_messages; }
  // The task log's current stamp and the task counters, read under the task lock.
  std::string log_stamp() const { return tasks_->stamp(); }
  std::int32_t task_number() const { return tasks_->task_number(); }
  std::int32_t active_calls() const { return tasks_->active_calls(); }

 protected:
  ~EngineState() = default;

  // A configuration read from the caller's record: the user-dictionary
  // paths and the options, published whole and logged as `log_text`.
  // Returns 1, what the configuration exports answer.
  int Configure(const std::array<std::string, 3>& dic_paths, Options options, std::string_view log_text) {
    std::lock_guard configuring(configure_lock_);
    slots_.Configure(dic_paths);
    auto published = std::make_shared<const Options>(std::move(options));
    options_.publish(published);
    tasks_->LogConfiguration(log_text, *published);
    return 1;
  }

  frame::EngineFolders folders_;
  frame::DicSlots slots_;
  std::mutex order_lock_;
  std::optional<frame::TaskTracker> tasks_;  // made once the engine has started

 private:
  std::mutex configure_lock_;  // one configuration at a time
  frame::OptionsStore<Options> options_;
};

}  // namespace qvt::user_dic
