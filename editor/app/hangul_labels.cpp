// The Japanese names of the engines' Korean part-of-speech codes and
// conjugation classes.
#include <array>

#include "editor/app/hangul_conv.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

// The position of an entry is shared with names_.parts_of_speech, which the constructor fills in
// this same order; both lookups rely on the two arrays matching index by index.
struct PartOfSpeech {
  int code;
  const char* name;  // UTF-8 here; Shift-JIS in the converter
  bool in_house;     // only listed in in-house mode
};

constexpr std::array<PartOfSpeech, 13> kPartsOfSpeech = {{
    {5, "名詞", false},
    {2, "動詞", false},
    {3, "形容詞", false},
    {6, "動詞語尾", true},
    {7, "形容詞語尾", true},
    {8, "副詞", false},
    {14, "接頭辞", true},
    {15, "接尾辞", true},
    {10, "助詞", true},
    {9, "叙述助詞", true},
    {12, "連体詞", false},
    {11, "接続詞", false},
    {13, "感嘆詞", false},
}};

// The position of a class code in this string is the index into both label arrays, so all three
// must keep the same length and order. For example, 'A' is at 10 and gives "可能" in the first array
// and "-" in the second.
constexpr std::string_view kConjugationCodes = "0123456789A";
constexpr std::array<const char*, 11> kConjugation = {
    "未然１", "未然２", "連用１", "連用２", "終止", "仮定", "命令", "変未然１", "未然３", "未然４", "可能"};
constexpr std::array<const char*, 11> kConjugation2 = {
    "名詞", "連用１", "連用２", "終止１", "連体", "仮定", "******", "終止２", "連用３", "連用４", "-"};

std::string sjis(const char* utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}

}  // namespace

// Converts every name to Shift-JIS once, so that the lookups can compare and return stored strings
// without converting again.
CHangulConv::CHangulConv(engine::EngineCodec_JK codec, const engine::HangulSpellingTable& spelling)
    : codec_(codec), spelling_(spelling) {
  for (std::size_t i = 0; i < kPartsOfSpeech.size(); ++i) names_.parts_of_speech[i] = sjis(kPartsOfSpeech[i].name);
  names_.verb = sjis("動詞");
  names_.adjective = sjis("形容詞");
  names_.verb_ending = sjis("動詞語尾");
  names_.adjective_ending = sjis("形容詞語尾");
  names_.special = sjis("特殊");
  for (std::size_t i = 0; i < kConjugation.size(); ++i) {
    names_.conjugation[i] = sjis(kConjugation[i]);
    names_.conjugation2[i] = sjis(kConjugation2[i]);
  }
}

// In-house mode first folds the finer verb and adjective codes into four names, using the kind
// where the code alone does not decide: code 26 with kind 3 is an adjective, with kind 1 a verb.
// Outside that mode, code 5 with kind 12 or more counts as special. What is left goes to the
// table, where a hidden or unknown code also ends as special.
std::string CHangulConv::GetHinsiName(int code, int kind, bool in_house) const {
  if (in_house) {
    if (code == 4 || (code >= 25 && code <= 28)) {
      return kind == 1 || kind == 2 || kind == 5 || kind == 6 ? names_.verb : names_.adjective;
    }
    if (code >= 17 && code <= 20) return names_.verb_ending;
    if (code >= 21 && code <= 24) return names_.adjective_ending;
  } else if (code == 5 && kind >= 12) {
    return names_.special;
  }
  for (std::size_t i = 0; i < kPartsOfSpeech.size(); ++i) {
    if (kPartsOfSpeech[i].code == code && (in_house || !kPartsOfSpeech[i].in_house)) {
      return names_.parts_of_speech[i];
    }
  }
  return names_.special;
}

// The bytes must match exactly, so a trailing blank gives 0xFF. So does the special name, which is
// not in the table.
int CHangulConv::GetHinsiCode(std::string_view name) const {
  for (std::size_t i = 0; i < kPartsOfSpeech.size(); ++i) {
    if (names_.parts_of_speech[i] == name) return kPartsOfSpeech[i].code;
  }
  return 0xFF;
}

std::string CHangulConv::GetConjugationLabel(char class_code) const {
  const auto at = kConjugationCodes.find(class_code);
  return at == std::string_view::npos ? std::string() : names_.conjugation[at];
}

std::string CHangulConv::GetConjugationLabel2(char class_code) const {
  const auto at = kConjugationCodes.find(class_code);
  return at == std::string_view::npos ? std::string() : names_.conjugation2[at];
}

}  // namespace qvt::editor
