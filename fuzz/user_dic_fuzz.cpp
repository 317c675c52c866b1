// The user-dictionary functions over a small dictionary with one file
// damaged: check, information, list, look-up, read, add, delete and
// recovery. A dictionary that fails the check must be refused by the
// others, and no call may make a file grow by more than the word it adds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/jk/qkjkdll.h"
#include "engine/jk/user_dic/user_dic_entry.h"
#include "fuzz/fuzz_files.h"

namespace {

std::string g_stem;
qvt::fuzz::UserDicImage g_whole;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (QKJK_Start() != 0) __builtin_trap();
  g_stem = qvt::fuzz::BuildSmallUserDic(qvt::fuzz::ScratchFolder() / "user", "words");
  g_whole = qvt::fuzz::UserDicImage::Read(g_stem);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string word = in.ConsumeRandomLengthString(48);
  const auto record = in.ConsumeIntegralInRange<std::int32_t>(-1, 12);
  qvt::fuzz::UserDicImage damaged = g_whole;
  const std::vector<std::uint8_t> damage = in.ConsumeRemainingBytes<std::uint8_t>();
  qvt::fuzz::Damage(damaged, damage);
  damaged.Write(g_stem);

  const int usable = CheckIfUDicFile_JK(g_stem.c_str());
  char slot = '0';
  char path[516] = {};
  int count = 0;
  nGetUserDicInfo_JK(&slot, path, &count);
  UserDicEntry_JK list[8] = {};
  list[0].RecordNo = record;
  nListDataFromUserDic_JK(g_stem.c_str(), '0', 2, list, 8);
  std::int16_t flags = 0;
  nReadJKDicData(word.c_str(), 0, list, &flags, 0, 8);
  UserDicEntry_JK entry{};
  entry.RecordNo = record;
  nUpdateUserDic_JK(g_stem.c_str(), '0', &entry, 3);
  std::memset(&entry, 0, sizeof entry);
  std::strncpy(entry.Headword, word.c_str(), sizeof entry.Headword - 1);
  std::strncpy(entry.Korean, "\xb0\xa1", sizeof entry.Korean - 1);
  entry.PosGroup = 6;
  entry.PosEntry = 1;
  const int added = nUpdateUserDic_JK(g_stem.c_str(), '0', &entry, 0);
  if (usable == 0 && added == 0) __builtin_trap();  // a damaged dictionary took a word
  entry.RecordNo = record;
  nUpdateUserDic_JK(g_stem.c_str(), '0', &entry, 2);
  const qvt::fuzz::UserDicImage after = qvt::fuzz::UserDicImage::Read(g_stem);
  if (usable == 0 && !(after == damaged)) __builtin_trap();  // a refused dictionary was written
  for (int i = 0; i < 5; ++i)
    if (after.files[i].size() > damaged.files[i].size() + 4096) __builtin_trap();

  if (UserDicRecover_JK(g_stem.c_str()) == 0 && CheckIfUDicFile_JK((g_stem + "_rcv").c_str()) != 1) __builtin_trap();
  return 0;
}
