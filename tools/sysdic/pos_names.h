#pragma once
// Parts of speech as the dictionary sources write them: the grammar's names,
// major and minor joined by "/" ("名詞/普通名詞"), a group without minor
// classes by its name alone, and a minor class alone where its group is only
// a grouping ("感動詞" for 感動詞等/感動詞).
#include <optional>
#include <string>
#include <string_view>

#include "engine/analysis/pos_table.h"

namespace qvt::tools {

struct PosCode {
  int major = 0;
  int minor = 0;
};

// The code of a written part of speech, or the reason it has none.
std::optional<PosCode> ResolvePosName(const engine::PartOfSpeechTable& pos, std::string_view written,
                                      std::string* problem);
// The written form of a code (UTF-8).
std::string PosNameText(const engine::PartOfSpeechTable& pos, int major, int minor);

}  // namespace qvt::tools
