#pragma once
// DicHost: what the dictionary functions of either engine need of the
// engine they run in: the slot locks and the user-dictionary paths behind
// them, the order-file lock, the folders, and the way to tell the user of a
// failure. SlotLock and UserSlotLocks hold slot locks for a scope. The
// engines keep their slot state in frame::DicSlots.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/frame/engine_folders.h"
#include "platform/notifier.h"

namespace qvt::user_dic {

class DicHost {
 public:
  // The slot locks '0', '1', '2' and '4'; any other character does nothing.
  virtual void LockDicSlot(char slot) = 0;
  virtual void UnlockDicSlot(char slot) = 0;
  // The configured path of user slot 0..2; the caller holds that slot's lock.
  virtual const std::string& dic_path_locked(int slot) const = 0;
  // A copy of the path of user slot 0..2, for callers that hold no slot lock.
  virtual std::string dic_path_snapshot(int slot) const = 0;
  // Empties the path of user slot 0..2 until the next configuration sets
  // it again. The caller holds that slot's lock.
  virtual void ClearDicPathLocked(int slot) = 0;
  // Held around every use of the translation-order file.
  virtual std::mutex& order_file_lock() = 0;
  virtual const frame::EngineFolders& folders() const = 0;

  virtual platform::Notifier& notifier() const = 0;
  // The configuration's switch for message boxes.
  virtual bool show_messages() const = 0;
  // The title of the engine's message boxes.
  virtual std::string_view library_name() const = 0;

 protected:
  ~DicHost() = default;
};

// A file-layer failure as the user learns of it: the warning beep, and the
// text in a message box when the configuration lets the engine show boxes.
void ReportToUser(const DicHost& host, std::string_view text);

// Slot numbers 0..2 of the characters '0'..'2'; -1 for any other character.
inline int UserSlotNumber(char slot) { return slot >= '0' && slot <= '2' ? slot - '0' : -1; }

// Holds one slot lock for its lifetime.
class SlotLock {
 public:
  SlotLock(DicHost& host, char slot) : host_(host), slot_(slot) { host_.LockDicSlot(slot_); }
  ~SlotLock() { host_.UnlockDicSlot(slot_); }
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;

 private:
  DicHost& host_;
  char slot_;
};

// Holds the three user-slot locks, taken '0', '1', '2' and released in the
// reverse order, so that no two holders of several locks wait on each other.
class UserSlotLocks {
 public:
  explicit UserSlotLocks(DicHost& host) : first_(host, '0'), second_(host, '1'), third_(host, '2') {}

 private:
  // Members are destroyed in reverse: '2', '1', '0'.
  SlotLock first_;
  SlotLock second_;
  SlotLock third_;
};

}  // namespace qvt::user_dic
