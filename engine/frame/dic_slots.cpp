/*
 * Maps slot characters to mutexes and keeps the user paths under a second lock, so a snapshot
 * needs no slot lock. Change counts move before the slot is released, while its lock still
 * protects them.
 */
#include "engine/frame/dic_slots.h"

namespace qvt::frame {

std::mutex* DicSlots::mutex_of(char slot) {
  switch (slot) {
    case '0': return &locks_[0];
    case '1': return &locks_[1];
    case '2': return &locks_[2];
    case '4': return &locks_[3];
    default: return nullptr;
  }
}

void DicSlots::Lock(char slot) {
  if (std::mutex* m = mutex_of(slot)) m->lock();
}

void DicSlots::Unlock(char slot) {
  // Whoever held a user slot may have changed its files or its path.
  if (const int n = slot - '0'; n >= 0 && n < 3) ++changes_[static_cast<std::size_t>(n)];
  UnlockUnchanged(slot);
}

void DicSlots::UnlockUnchanged(char slot) {
  if (std::mutex* m = mutex_of(slot)) m->unlock();
}

std::string DicSlots::path_snapshot(int slot) const {
  std::lock_guard paths(paths_lock_);
  return paths_.at(static_cast<std::size_t>(slot));
}

void DicSlots::ClearPathLocked(int slot) {
  {
    std::lock_guard paths(paths_lock_);
    paths_.at(static_cast<std::size_t>(slot)).clear();
  }
  // Makes Configure apply even paths equal to the last ones, which would otherwise return early
  // and leave this path empty.
  cleared_ = true;
}

void DicSlots::Configure(const std::array<std::string, 3>& paths) {
  if (paths == configured_ && !cleared_.exchange(false)) return;
  // Holding all three slots keeps path_locked references valid for their holders.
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

}  // namespace qvt::frame
