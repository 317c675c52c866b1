// A small library for the loader tests: it exports probe_answer and
// probe_own_folder, and deliberately lacks probe_absent.
#include <cstring>

#include "platform/library_loader.h"

extern "C" __attribute__((visibility("default"))) int probe_answer() { return 42; }

// Writes this library's folder, as it finds it itself, into `out`.
extern "C" __attribute__((visibility("default"))) int probe_own_folder(char* out, int size) {
  auto folder = qvt::platform::library_folder_of(reinterpret_cast<const void*>(&probe_own_folder));
  if (!folder || size <= 0) return -1;
  const std::string text = folder->string();
  if (text.size() >= static_cast<std::size_t>(size)) return -1;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return static_cast<int>(text.size());
}
