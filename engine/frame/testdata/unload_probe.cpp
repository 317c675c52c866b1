// A program that uses an engine library the way a host that unloads it
// does: load it, start it, translate one text to UTF-8 and to UTF-16,
// unload it and exit. It exits with 0 only when every step succeeded, the
// library is gone from the process after unloading, and the exit itself
// runs cleanly.
//
//   unload_probe <library file> <start export> <transfer export> <UTF-8 text>
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/exchange/exchange_formats.h"

namespace {

enum Exit { kOk = 0, kUsage, kNotLoaded, kNoExport, kStartFailed, kTranslationFailed, kStillMapped };

bool mapped(const std::string& file) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find(file) != std::string::npos) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return kUsage;
  const std::string file = argv[1];
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return kNotLoaded;
  }
  auto start = reinterpret_cast<int (*)()>(dlsym(handle, argv[2]));
  auto transfer = reinterpret_cast<qvt::engine::TransferFn>(dlsym(handle, argv[3]));
  if (start == nullptr || transfer == nullptr) return kNoExport;
  if (start() != 0) return kStartFailed;
  for (const int output_code_page : {65001, 1200}) {
    char out[1024];
    std::int32_t size = sizeof out;
    const int result = transfer(1, 65001, output_code_page, argv[4], out, &size, nullptr, nullptr);
    if (result != 0) {
      std::fprintf(stderr, "output %d: result %d\n", output_code_page, result);
      return kTranslationFailed;
    }
  }
  dlclose(handle);
  return mapped(file) ? kStillMapped : kOk;
}
