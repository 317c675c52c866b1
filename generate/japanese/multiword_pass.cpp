// The multi-word pass: every word that carries an expression key is looked
// up in the dictionary, and the first expression of that key that matches
// the words around it rewrites their Japanese.
#include "generate/japanese/expression_match.h"
#include "generate/japanese/japanese_sentence.h"

namespace qvt::jgen {

namespace {
// The box the user sees when the dictionary cannot be opened (UTF-8).
constexpr std::string_view kOpenFailedText = "オープン失敗";
constexpr std::string_view kProductName = "t-Mirel";
// An expression key of "1" marks a word that belongs to no expression.
constexpr std::string_view kNoExpression = "1";
}  // namespace

int JapaneseSentence::OpenGenerationDictionary() {
  if (dictionary_.Open(context_.dictionaryStem) == kDictionaryOpen) return 1;
  if (context_.notifier != nullptr)
    context_.notifier->message_box(kProductName, kOpenFailedText, platform::NotifyIcon::None,
                                   platform::MessageButtons::Ok);
  return 0;
}

void JapaneseSentence::LookupMultiword() {
  if (OpenGenerationDictionary() == 0) return;
  for (int a = 1; a < count_; ++a) {
    const std::string_view key = words_[a].expressionKey.view();
    if (key == kNoExpression) continue;
    auto padded = PadExpressionKey(key);
    if (!padded) continue;
    for (std::int32_t r = dictionary_.First({padded->data(), padded->size()}); r > 0; r = dictionary_.Next()) {
      auto lines = dictionary_.ReadDescription();
      if (!lines) continue;
      if (auto placement = MatchExpression(*this, a, dictionary_.current().keyed, *lines)) {
        ApplyExpression(*this, *placement, *lines);
        break;
      }
    }
  }
  dictionary_.Close();
}

}  // namespace qvt::jgen
