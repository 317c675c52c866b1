// The user-dictionary functions of one direction over a small dictionary
// with one file damaged: check, information, list, look-up, read, add,
// delete and recovery. A dictionary that fails the check must be refused by
// the others, and no call may make a file grow by more than the word it
// adds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "fuzz/dic_direction.h"
#include "fuzz/fuzz_files.h"

namespace {

std::string g_stem;
qvt::fuzz::UserDicImage g_whole;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const qvt::fuzz::DicDirection& dics = qvt::fuzz::Dictionaries();
  if (dics.start() != 0) __builtin_trap();
  g_stem = dics.build_small(qvt::fuzz::ScratchFolder() / "user", "words", 5);
  g_whole = qvt::fuzz::UserDicImage::Read(g_stem, dics.extensions);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qvt::fuzz::DicDirection& dics = qvt::fuzz::Dictionaries();
  FuzzedDataProvider in(data, size);
  const std::string word = in.ConsumeRandomLengthString(48);
  const auto record = in.ConsumeIntegralInRange<std::int32_t>(-1, 12);
  qvt::fuzz::UserDicImage damaged = g_whole;
  const std::vector<std::uint8_t> damage = in.ConsumeRemainingBytes<std::uint8_t>();
  qvt::fuzz::Damage(damaged, damage);
  damaged.Write(g_stem, dics.extensions);

  const int usable = dics.check(g_stem.c_str());
  const int added = dics.use(g_stem, word, record);
  if (usable == 0 && added == 0) __builtin_trap();  // a damaged dictionary took a word
  const qvt::fuzz::UserDicImage after = qvt::fuzz::UserDicImage::Read(g_stem, dics.extensions);
  if (usable == 0 && !(after == damaged)) __builtin_trap();  // a refused dictionary was written
  for (std::size_t i = 0; i < after.files.size(); ++i)
    if (after.files[i].size() > damaged.files[i].size() + 4096) __builtin_trap();

  if (dics.recover(g_stem.c_str()) == 0 && dics.check((g_stem + "_rcv").c_str()) != 1) __builtin_trap();
  return 0;
}
