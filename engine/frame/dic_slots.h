#pragma once
// The dictionary slots of an engine and their locks: the system dictionary
// ('4') and the three user dictionaries ('0', '1', '2') with their
// configured path stems.
//
// Whoever takes several slot locks takes them in the order '0', '1', '2' and
// releases them in the reverse order. A user slot's path is read under its
// lock; a configuration changes the paths under all three. Every method may
// be called from any thread at once.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace qvt::frame {

class DicSlots {
 public:
  // The slot locks '0', '1', '2' and '4'; any other character does nothing.
  // Unlocking a user slot counts as a change of its files (changes_locked),
  // unless the holder only read them.
  void Lock(char slot);
  void Unlock(char slot);
  void UnlockUnchanged(char slot);
  // The system dictionary's lock '4', held while the result lives.
  [[nodiscard]] std::unique_lock<std::mutex> LockSystem() { return std::unique_lock(locks_[3]); }

  // How often user slot 0..2 was held by something that may have changed it;
  // the caller holds that slot's lock.
  std::uint64_t changes_locked(int slot) const { return changes_.at(static_cast<std::size_t>(slot)); }
  // The configured path of user slot 0..2; the caller holds that slot's lock.
  const std::string& path_locked(int slot) const { return paths_.at(static_cast<std::size_t>(slot)); }
  // A copy of the path of user slot 0..2, for callers that hold no slot lock.
  std::string path_snapshot(int slot) const;
  // Empties the path of user slot 0..2 until the next configuration, which
  // sets it again even when its paths equal the earlier ones. The caller
  // holds that slot's lock.
  void ClearPathLocked(int slot);

  // A configuration's paths: taken under the locks '0', '1', '2' when they
  // differ from the last configuration's (or a path was cleared since).
  // The caller serialises configurations.
  void Configure(const std::array<std::string, 3>& paths);

 private:
  std::mutex* mutex_of(char slot);

  std::array<std::mutex, 4> locks_;              // '0', '1', '2', '4'
  std::array<std::uint64_t, 3> changes_{};       // each under its slot lock
  std::array<std::string, 3> configured_;        // under the caller's configuration lock
  std::array<std::string, 3> paths_;             // each under its slot lock, and paths_lock_ to change
  mutable std::mutex paths_lock_;                // taken last, held only to copy paths_
  std::atomic<bool> cleared_{false};             // a path was cleared since the last configuration
};

}  // namespace qvt::frame
