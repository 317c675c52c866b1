#pragma once
// What every dictionary function works with: the engine (slots, their paths
// and locks, options, folders, the notifier), the language data, the system
// dictionary and the file operations. A bundle of borrowed references, made
// per call; the engine's owner keeps them alive.
#include <string_view>

#include "engine/jk/engine.h"
#include "engine/jk/user_dic/dic_file_ops.h"
#include "engine/jk/user_dic/dic_language.h"
#include "engine/jk/user_dic/system_dic_access.h"

namespace qvt::jk {

struct UserDicContext {
  Engine_JK& engine;
  const DicLanguage_JK& language;
  SystemDicAccess_JK& system;
  DicFileOps& files;

  // A file-layer failure as the user learns of it: the warning beep, and the
  // text in a message box when the configuration lets the engine show boxes.
  void Report(std::string_view text) const;
};

// Slot numbers 0..2 of the characters '0'..'2'; -1 for any other character.
inline int UserSlotNumber(char slot) { return slot >= '0' && slot <= '2' ? slot - '0' : -1; }

// Holds one slot lock for its lifetime.
class SlotLock {
 public:
  SlotLock(Engine_JK& engine, char slot) : engine_(engine), slot_(slot) { engine_.LockDicSlot(slot_); }
  ~SlotLock() { engine_.UnlockDicSlot(slot_); }
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;

 private:
  Engine_JK& engine_;
  char slot_;
};

// Holds the three user-slot locks, taken '0', '1', '2' and released in the
// reverse order, so that no two holders of several locks wait on each other.
class UserSlotLocks {
 public:
  explicit UserSlotLocks(Engine_JK& engine) : first_(engine, '0'), second_(engine, '1'), third_(engine, '2') {}

 private:
  // Members are destroyed in reverse: '2', '1', '0'.
  SlotLock first_;
  SlotLock second_;
  SlotLock third_;
};

}  // namespace qvt::jk
