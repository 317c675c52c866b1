#include "engine/user_dic/dic_host.h"

#include <utility>

namespace qvt::user_dic {

void ReportToUser(const DicHost& host, std::string_view text) {
  if (text.empty()) return;
  host.notifier().beep(platform::BeepKind::Warning);
  if (host.show_messages()) host.notifier().message_box(host.library_name(), text, platform::NotifyIcon::Warning);
}

std::mutex* DicSlotTable::slot_mutex(char slot) {
  switch (slot) {
    case '0': return &slot_locks_[0];
    case '1': return &slot_locks_[1];
    case '2': return &slot_locks_[2];
    case '4': return &slot_locks_[3];
    default: return nullptr;
  }
}

void DicSlotTable::Lock(char slot) {
  if (std::mutex* m = slot_mutex(slot)) m->lock();
}

void DicSlotTable::Unlock(char slot) {
  if (std::mutex* m = slot_mutex(slot)) m->unlock();
}

std::string DicSlotTable::path_snapshot(int slot) const {
  std::lock_guard paths(paths_lock_);
  return paths_.at(static_cast<std::size_t>(slot));
}

void DicSlotTable::ClearPathLocked(int slot) {
  std::lock_guard paths(paths_lock_);
  paths_.at(static_cast<std::size_t>(slot)).clear();
  cleared_ = true;
}

void DicSlotTable::Configure(const std::array<std::string, 3>& paths) {
  std::lock_guard configuring(configure_lock_);
  bool cleared = false;
  {
    std::lock_guard lock(paths_lock_);
    cleared = std::exchange(cleared_, false);
  }
  if (paths == configured_ && !cleared) return;
  Lock('0');
  Lock('1');
  Lock('2');
  {
    std::lock_guard lock(paths_lock_);
    paths_ = paths;
  }
  Unlock('2');
  Unlock('1');
  Unlock('0');
  configured_ = paths;
}

}  // namespace qvt::user_dic
