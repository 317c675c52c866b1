// The Korean-to-Japanese dictionary functions for the dictionary targets.
#include <cstdlib>
#include <cstring>

#include "engine/kj/qkkjdll.h"
#include "engine/kj/user_dic/dic_exports_kj.h"
#include "fuzz/dic_direction.h"
#include "fuzz/fuzz_files.h"
#include "platform/code_page.h"

namespace qvt::fuzz {
namespace {

// With two files, an even first damage byte picks .DDB and an odd one .DIC; a 5 cuts .DIC (5 % 2 =
// 1, 5 / 5 = 1).
constexpr const char* kExtensions[] = {".DDB", ".DIC"};

int Import(const char* text_path, const std::string& stem) {
  // This engine's registration is given the name of the .DDB file, while the other calls here take
  // the bare stem, so the extension is added in this one place.
  return UserDicIkkatuAppend_KJ(text_path, (stem + ".DDB").c_str());
}

// The words go in through bulk registration, which writes their headwords
// in the jamo form the dictionary keeps.
std::string BuildSmall(const std::filesystem::path& folder, const std::string& name, int words) {
  // An empty dictionary is created and configured as slot '0' first; the words then pass through a
  // temporary text file beside it, which is removed after the import.
  std::filesystem::create_directories(folder);
  const std::string stem = (folder / name).string();
  if (nCreatUserDic_KJ(stem.c_str()) != 0) std::abort();
  kj::TransConfig_KJ config;
  std::memset(&config, 0, sizeof config);
  std::strncpy(config.UserDicPath0, stem.c_str(), sizeof config.UserDicPath0 - 1);
  config.PeriodOnly = 1;
  Set_KJTrans_Configure(config);
  // The columns are headword, part of speech and translation. The first and fourth lines share a
  // translation under different headwords, the reverse of a repeated headword.
  const char* lines[] = {"개\t普通名詞\t犬\r\n", "학교\t普通名詞\t学校\r\n", "책\t普通名詞\t本\r\n",
                         "강아지\t普通名詞\t犬\r\n", "일본어\t普通名詞\t日本語\r\n"};
  std::string text;
  for (int n = 0; n < words && n < 5; ++n) text += lines[n];
  const std::u16string wide = platform::to_utf16(text, platform::CodePage::Utf8).text;
  // The import text must begin with the UTF-16LE byte-order mark; without it the reader ends the
  // run with kImportNoByteOrderMark.
  const std::string bytes = "\xFF\xFE" + platform::utf16_to_le_bytes(wide);
  const std::filesystem::path text_path = folder / (name + "-words.txt");
  WriteWhole(text_path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  // A negative answer means the run itself failed. The reader's count of rejected lines is 0 or
  // more, so a rejected word does not stop the process.
  if (Import(text_path.c_str(), stem) < 0) std::abort();
  std::filesystem::remove(text_path);
  return stem;
}

int Use(const std::string& stem, const std::string& word, std::int32_t record) {
  char slot = '0';
  char path[516] = {};
  int count = 0;
  nGetUserDicInfo_KJ(&slot, path, &count);
  UserDicEntry_KJ list[8] = {};
  list[0].RecordNo = record;
  nListDataFromUserDic_KJ(stem.c_str(), '0', 2, list, 8);
  LookupSummary_KJ summary{};
  nReadKJDicData(word.c_str(), 0, list, &summary, 0, 8, 1);
  UserDicEntry_KJ entry{};
  entry.RecordNo = record;
  nUpdateUserDic_KJ(stem.c_str(), '0', &entry, 3);
  // Clearing drops whatever the read left in the entry and supplies the terminators for the two
  // copies below, which stop one byte short of their fields.
  std::memset(&entry, 0, sizeof entry);
  // The headword goes in as given, without the jamo conversion of bulk registration, so the add
  // may refuse it; its answer is kept for the caller.
  std::strncpy(entry.Headword, word.c_str(), sizeof entry.Headword - 1);
  std::strncpy(entry.Japanese, "\x8c\xa2", sizeof entry.Japanese - 1);
  entry.PosGroup = 5;
  entry.PosEntry = 1;
  const int added = nUpdateUserDic_KJ(stem.c_str(), '0', &entry, 0);
  entry.RecordNo = record;
  nUpdateUserDic_KJ(stem.c_str(), '0', &entry, 2);
  return added;
}

}  // namespace

const DicDirection& Dictionaries() {
  // The order must follow the fields of DicDirection, as check and recover have one type and would
  // be swapped without a compile error.
  static const DicDirection direction{kExtensions,     QKKJ_Start, CheckIfUDicFile_KJ, UserDicRecover_KJ,
                                      UserDicMerge_KJ, Import,     BuildSmall,         Use};
  return direction;
}

}  // namespace qvt::fuzz
