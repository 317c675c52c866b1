// Bulk registration of one direction over any text, into a small
// dictionary that may have one file damaged. A run that fails leaves the
// dictionary byte for byte as it was; one that succeeds leaves a dictionary
// that passes the check.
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
  g_stem = dics.build_small(qvt::fuzz::ScratchFolder() / "import", "words", 5);
  g_whole = qvt::fuzz::UserDicImage::Read(g_stem, dics.extensions);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const qvt::fuzz::DicDirection& dics = qvt::fuzz::Dictionaries();
  FuzzedDataProvider in(data, size);
  const bool with_mark = in.ConsumeBool();
  const std::vector<std::uint8_t> damage = in.ConsumeBool() ? in.ConsumeBytes<std::uint8_t>(32) : std::vector<std::uint8_t>{};
  std::vector<std::uint8_t> text;
  if (with_mark) text = {0xFF, 0xFE};
  const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
  text.insert(text.end(), rest.begin(), rest.end());
  const std::string text_path = (qvt::fuzz::ScratchFolder() / "import" / "words.txt").string();
  qvt::fuzz::WriteWhole(text_path, text);
  qvt::fuzz::UserDicImage dic = g_whole;
  qvt::fuzz::Damage(dic, damage);
  dic.Write(g_stem, dics.extensions);

  const int result = dics.import(text_path.c_str(), g_stem);
  const qvt::fuzz::UserDicImage after = qvt::fuzz::UserDicImage::Read(g_stem, dics.extensions);
  if (result < 0 && !(after == dic)) __builtin_trap();
  if (result >= 0 && dics.check(g_stem.c_str()) != 1) __builtin_trap();
  return 0;
}
