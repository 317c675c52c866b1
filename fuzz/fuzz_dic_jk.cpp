// The Japanese-to-Korean dictionary functions for the dictionary targets.
#include <cstring>

#include "engine/jk/qkjkdll.h"
#include "engine/jk/user_dic/user_dic_entry.h"
#include "fuzz/dic_direction.h"
#include "platform/code_page.h"

namespace qvt::fuzz {
namespace {

// The order here fixes each file's place in a UserDicImage, and so which one a damage byte picks:
// a first byte of 7 takes .CCT (7 % 5 = 2) and cuts it (7 / 5 = 1).
constexpr const char* kExtensions[] = {".DDB", ".DIC", ".CCT", ".DB1", ".DC1"};

std::string BuildSmall(const std::filesystem::path& folder, const std::string& name, int words) {
  std::filesystem::create_directories(folder);
  const std::string stem = (folder / name).string();
  if (nCreatUserDic_JK(stem.c_str()) != 0) std::abort();
  jk::TransConfig_JK config;
  // Options not set below stay zero, and the path copy, one byte shorter than its field, relies on
  // these zeros for its terminator.
  std::memset(&config, 0, sizeof config);
  std::strncpy(config.UserDicPath0, stem.c_str(), sizeof config.UserDicPath0 - 1);
  config.PeriodOnly = 1;
  Set_JKTrans_Configure(config);
  // The first and fourth words share a headword, so asking for four or more words gives the
  // look-up two entries to find under one key.
  const char* list[][2] = {{"犬", "개"}, {"学校", "학교"}, {"本", "책"}, {"犬", "강아지"}, {"日本語", "일본어"}};
  for (int n = 0; n < words && n < 5; ++n) {
    const auto& w = list[n];
    UserDicEntry_JK e{};
    const std::string headword = platform::convert(w[0], platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
    // The Korean is stored as given; its bytes need not be engine code for
    // the files' sake.
    const std::string korean = platform::convert(w[1], platform::CodePage::Utf8, platform::CodePage::Cp949).bytes;
    std::strncpy(e.Headword, headword.c_str(), sizeof e.Headword - 1);
    std::strncpy(e.Korean, korean.c_str(), sizeof e.Korean - 1);
    std::strncpy(e.Attributes, "2", sizeof e.Attributes - 1);
    e.PosGroup = 6;
    e.PosEntry = 1;
    nUpdateUserDic_JK(stem.c_str(), '0', &e, 0);
  }
  return stem;
}

// The number in record is passed on as it came and may name no record, so the list, read and
// delete calls also meet numbers outside the dictionary.
int Use(const std::string& stem, const std::string& word, std::int32_t record) {
  char slot = '0';
  char path[516] = {};
  int count = 0;
  nGetUserDicInfo_JK(&slot, path, &count);
  UserDicEntry_JK list[8] = {};
  list[0].RecordNo = record;
  // The 8 here and in the look-up below is the length of list and has to change with it.
  nListDataFromUserDic_JK(stem.c_str(), '0', 2, list, 8);
  std::int16_t flags = 0;
  // The word reaches the engine as a C string, so it ends at its first zero byte, if it holds one.
  nReadJKDicData(word.c_str(), 0, list, &flags, 0, 8);
  UserDicEntry_JK entry{};
  entry.RecordNo = record;
  nUpdateUserDic_JK(stem.c_str(), '0', &entry, 3);
  // The read may have filled the entry, so it is cleared before the add.
  std::memset(&entry, 0, sizeof entry);
  std::strncpy(entry.Headword, word.c_str(), sizeof entry.Headword - 1);
  std::strncpy(entry.Korean, "\xb0\xa1", sizeof entry.Korean - 1);
  entry.PosGroup = 6;
  entry.PosEntry = 1;
  const int added = nUpdateUserDic_JK(stem.c_str(), '0', &entry, 0);
  // Clearing the entry also zeroed its number, so the number is set again to tell the delete which
  // record is meant.
  entry.RecordNo = record;
  nUpdateUserDic_JK(stem.c_str(), '0', &entry, 2);
  return added;
}

int Import(const char* text_path, const std::string& stem) { return UserDicIkkatuAppend_JK(text_path, stem.c_str()); }

}  // namespace

const DicDirection& Dictionaries() {
  // The initialisers go to the fields by position. The check and recover fields have the same
  // type, so swapping those two would still compile.
  static const DicDirection direction{kExtensions, QKJK_Start,      CheckIfUDicFile_JK, UserDicRecover_JK,
                                      UserDicMerge_JK, Import,      BuildSmall,         Use};
  return direction;
}

}  // namespace qvt::fuzz
