#pragma once
// UserDicImporter_KJ: reads a Korean-to-Japanese bulk-registration text
// (engine/user_dic/import_text.h; one word a line: Korean headword,
// part-of-speech name, Japanese), checks each line and stores the accepted
// words in a user dictionary. Rejected lines are listed with their reason
// in the error log.
//
// One object per run, used by one thread; borrows the code converter. The
// caller holds the user-slot locks and gives it a working copy to write.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/common/dic_record_kj.h"
#include "engine/common/engine_codec_kj.h"
#include "engine/user_dic/import_text.h"

namespace qvt::kj {

class UserDicImporter_KJ {
 public:
  UserDicImporter_KJ(const engine::EngineCodec_KJ& codec, std::filesystem::path error_log)
      : codec_(codec), error_log_(std::move(error_log)) {}

  // The number of rejected lines, or one of the codes of import_text.h;
  // a failed search or insert is handed to `report` first.
  using Report = std::function<void(const std::string& message)>;
  int ImportUserDicText(const char* text_path, const std::string& dic_stem, const Report& report);

  // The record a line makes, or the reason (1..5) it is refused.
  struct Checked {
    int reason = 0;
    engine::DicRecord_KJ record{};
  };
  Checked CheckLine(std::u16string_view line) const;
  // The error log's text for a reason, Shift-JIS.
  static std::string ReasonText(int reason);

 private:
  const engine::EngineCodec_KJ& codec_;
  std::filesystem::path error_log_;
};

}  // namespace qvt::kj
