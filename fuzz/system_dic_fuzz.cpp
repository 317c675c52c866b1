// The system-dictionary loader of either direction (JKMAIN or KJMAIN) over
// any data and index files, then a few searches. The checksum file is made to match unless the input says not,
// so that the checks behind it are reached.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "engine/common/dic_file_names.h"
#include "engine/common/system_dic.h"
#include "engine/common/sysdic_checksum.h"
#include "fuzz/fuzz_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool seal = in.ConsumeIntegralInRange(0, 7) != 0;
  const bool korean_to_japanese = in.ConsumeBool();
  const qvt::engine::SystemDicShape& shape =
      korean_to_japanese ? qvt::engine::kSystemDicShape_KJ : qvt::engine::kSystemDicShape_JK;
  const std::string name = korean_to_japanese ? "KJMAIN" : "JKMAIN";
  const std::string word = in.ConsumeRandomLengthString(64);
  const std::string index_text = in.ConsumeRandomLengthString(1 << 16);
  const std::vector<std::uint8_t> index(index_text.begin(), index_text.end());
  const std::vector<std::uint8_t> records = in.ConsumeRemainingBytes<std::uint8_t>();
  const std::string stem = (qvt::fuzz::ScratchFolder() / name).string();
  qvt::fuzz::WriteWhole(stem + ".DDB", records);
  qvt::fuzz::WriteWhole(stem + ".DIC", index);
  if (seal) {
    qvt::engine::SysDicChecksums sums;
    sums.Add(name + ".DDB", records);
    sums.Add(name + ".DIC", index);
    sums.Write(stem);
  }
  qvt::engine::SystemDic dic(shape);
  if (dic.Open(stem) != 0) return 0;
  std::vector<std::uint8_t> out(shape.entry_size * 64);
  dic.Search(word, out);
  dic.SearchWords(word, 2, out);
  return 0;
}
