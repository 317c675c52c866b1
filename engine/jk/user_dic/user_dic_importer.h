#pragma once
// UserDicImporter_JK: reads a bulk-registration text (engine/user_dic/
// import_text.h; one word a line: headword, part-of-speech name, Korean,
// optionally the kanji-output keyword), checks each line and stores the
// accepted words in a user dictionary. Rejected lines are listed with their
// reason in the error log.
//
// One object per run, used by one thread; borrows the language data. The
// caller holds the user-slot locks and gives it a working copy to write.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/jk/user_dic/dic_language.h"
#include "engine/user_dic/import_text.h"

namespace qvt::jk {

// Results of a run besides the count of rejected lines.
using user_dic::kImportNoByteOrderMark;
using user_dic::kImportStoreFailed;
using user_dic::kImportTextNotOpen;
using user_dic::kImportTextRead;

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
  const DicLanguage_JK& language_;
  std::filesystem::path error_log_;
};

}  // namespace qvt::jk
