// The merge of one direction with one file of one of the two dictionaries
// damaged. A merge that fails leaves both dictionaries byte for byte as
// they were; one that succeeds leaves a second dictionary that passes the
// check and has grown by no more than the first one's words.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "fuzz/dic_direction.h"
#include "fuzz/fuzz_files.h"

namespace {

std::string g_first, g_second;
qvt::fuzz::UserDicImage g_first_whole, g_second_whole;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const qvt::fuzz::DicDirection& dics = qvt::fuzz::Dictionaries();
  if (dics.start() != 0) __builtin_trap();
  g_first = dics.build_small(qvt::fuzz::ScratchFolder() / "merge", "first", 5);
  // The second lacks words of the first, so that a merge has work to do.
  g_second = dics.build_small(qvt::fuzz::ScratchFolder() / "merge", "second", 3);
  g_first_whole = qvt::fuzz::UserDicImage::Read(g_first, dics.extensions);
  g_second_whole = qvt::fuzz::UserDicImage::Read(g_second, dics.extensions);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qvt::fuzz::DicDirection& dics = qvt::fuzz::Dictionaries();
  FuzzedDataProvider in(data, size);
  const bool damage_first = in.ConsumeBool();
  const int keep = in.ConsumeBool() ? 1 : 0;
  qvt::fuzz::UserDicImage first = g_first_whole, second = g_second_whole;
  const std::vector<std::uint8_t> damage = in.ConsumeRemainingBytes<std::uint8_t>();
  qvt::fuzz::Damage(damage_first ? first : second, damage);
  first.Write(g_first, dics.extensions);
  second.Write(g_second, dics.extensions);

  const int result = dics.merge(g_first.c_str(), g_second.c_str(), keep);
  const qvt::fuzz::UserDicImage first_after = qvt::fuzz::UserDicImage::Read(g_first, dics.extensions);
  const qvt::fuzz::UserDicImage second_after = qvt::fuzz::UserDicImage::Read(g_second, dics.extensions);
  if (!(first_after == first)) __builtin_trap();  // the first is only read
  if (result != 0) {
    if (!(second_after == second)) __builtin_trap();
    return 0;
  }
  if (dics.check(g_second.c_str()) != 1) __builtin_trap();
  for (std::size_t i = 0; i < second_after.files.size(); ++i)
    if (second_after.files[i].size() > second.files[i].size() + first.files[i].size() + 4096) __builtin_trap();
  return 0;
}
