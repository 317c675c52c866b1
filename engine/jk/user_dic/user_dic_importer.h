#pragma once
// UserDicImporter_JK: reads a bulk-registration text (UTF-16LE with its
// byte-order mark, one word a line: headword, part-of-speech name, Korean,
// optionally the kanji-output keyword, TAB-separated), checks each line and
// stores the accepted words in a user dictionary. Rejected lines are listed
// with their reason in the error log.
//
// One object per run, used by one thread; borrows the language data. The
// caller holds the user-slot locks and gives it a working copy to write.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/jk/user_dic/dic_language.h"

namespace qvt::jk {

// Results of a run besides the count of rejected lines.
inline constexpr int kImportTextNotOpen = -11;
inline constexpr int kImportTextRead = -12;
inline constexpr int kImportStoreFailed = -13;
inline constexpr int kImportNoByteOrderMark = -14;

class UserDicImporter_JK {
 public:
  UserDicImporter_JK(const DicLanguage_JK& language, std::filesystem::path error_log)
      : language_(language), error_log_(std::move(error_log)) {}

  // The number of rejected lines, or one of the codes above.
  int ImportUserDicText(const char* text_path, const std::string& dic_stem);

  // Why a line is refused: the reason code and, for codes 8 and 9, the
  // character. `mark` receives the kanji-output mark of an accepted line.
  struct Verdict {
    int reason = 0;  // 0: accepted
    std::string offending;
  };
  struct Word {
    std::string headword;  // widened Shift-JIS
    std::string korean;    // engine code
    int pos_group = 0;
    int pos_entry = 0;
    std::string_view attributes;
    std::int16_t mark = 0;
  };
  Verdict CheckLine(std::u16string_view line, Word& word) const;

 private:
  void LogImportError(int rejected_before, const char* text_path, int line, const Verdict& verdict) const;

  const DicLanguage_JK& language_;
  std::filesystem::path error_log_;
};

}  // namespace qvt::jk
