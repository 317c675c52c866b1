// Constructs of written Japanese that used to leave kana or Kanji in the
// Korean (a copula closing a quotation, words made with げ, numerals and
// interjections in kana, variant spellings), through the whole built
// pipeline: each gives its exact Korean, and none leaves a Japanese
// character outside the 【】 of a transliterated unknown word.
#include <gtest/gtest.h>

#include <string>

#include "engine/jk/testdata/sentence_cases.h"

namespace qvt::jk {
namespace {

using test::SentenceCase;

// The first kana or Kanji of UTF-8 `text` outside 【】, or "" when it has none.
std::string FirstJapaneseOutsideBrackets(const std::string& text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if (c == U'【') ++depth;
    else if (c == U'】' && depth > 0) --depth;
    const bool kana = c >= 0x3041 && c <= 0x30FA;  // hiragana and katakana, not the ー and ・ marks
    const bool kanji = (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
    if (depth == 0 && (kana || kanji)) return text.substr(i, length);
    i += length;
  }
  return "";
}

TEST(KanaFreeTranslation, ConstructsGiveTheirKorean) {
  static constexpr SentenceCase kCases[] = {
      // The closing bracket ends the quoted sentence; the next one starts
      // without a quoting particle.
      {"copula after an adverb closing a quotation", "「もちろんだ」彼は答えた。", "\"물론이다\" 그는 대답했다."},
      {"copula after a noun closing a quotation", "「それは大きな問題だ」社長は述べた。",
       "\"그것은 큰 문제이다\" 사장은 말했다."},
      {"copula closing a quotation before と", "「まだだ」と彼女は言った。", "\"아직이다.\"라고 그녀가 말했다."},
      {"verb made of a ナ-adjective, past before a noun", "まぬけた話だ。", "얼빠진 이야기이다."},
      {"げる verb before a noun", "それは馬鹿げた計画だ。", "그것은 어리석은 계획이다."},
      {"adjective stem + げに", "彼は悲しげに笑った。", "그는 슬픈 듯하게 웃었다."},
      {"adjective stem + げだ", "子供たちは楽しげだ。", "아이들은 즐거운 듯하다."},
      {"ナ-adjective + げな", "不安げな顔をしている。", "불안한 듯한 표정을 짓고 있다."},
      {"noun + ありげな", "彼は自信ありげな様子だった。", "그는 자신 있는 듯한 모습이었다."},
      {"げない adjective", "彼の態度は大人げない。", "그의 태도는 어른스럽지 못하다."},
      {"hiragana numeral before の and a noun", "ひとつの方法がある。", "한 방법이 있다."},
      {"hiragana numeral alone", "ふたつ選んだ。", "두 개 골랐다."},
      {"ひとりで", "ひとりで行った。", "혼자서 갔다."},
      {"何れも", "何れも可能です。", "모두 가능합니다."},
      {"interjection with a small vowel", "さぁ、始めよう。", "자, 시작하자."},
      {"づつ for ずつ", "1枚づつ焼く。", "1장씩 굽는다."},
      {"づける verb in kana", "データを関係づける。", "데이터를 관계짓는다."},
      {"verb before など takes the adnominal", "ファイルを削除するなどの操作をする。", "파일을 삭제하는 등의 조작을 한다."},
      {"past verb before など", "一度インストールされたなどの理由がある。", "한 번 설치된 등의 이유가 있다."},
      {"うるう in kana", "うるう秒を挿入する。", "윤초를 삽입한다."},
      {"noun + ゆえ as a cause", "この理由ゆえ反対した。", "이 이유 때문에 반대했다."},
      // A ナ-adjective's stem straight before a noun qualifies it.
      {"stem before a noun, Korean adjective", "別ファイルで作成する。", "다른 파일로 작성한다."},
      {"stem before a noun, Korean ~스럽다", "高級機能を使う。", "고급스러운 기능을 쓴다."},
      {"stem said with the copula before a noun", "普通共通のエンジンがある。", "보통 공통의 엔진이 있다."},
      {"stems joined by a conjunction", "機能を有効または無効にします。", "기능을 유효 또는 무효로 합니다."},
      {"adjective stem + めの", "長めの髪をしている。", "긴 편인 머리카락을 하고 있다."},
      {"loanword ending in a long ア-column sound", "ベンダーの情報を見る。", "벤더의 정보를 본다."},
      {"等 after a verb", "設定を変更する等の方法がある。", "설정을 변경하는 등의 방법이 있다."},
      {"等 after a たり form", "散歩したり等する。", "산책하는 등 한다."},
      {"用 as a noun", "何の用で来たのか。", "무슨 볼일로 온 것인가?"},
      {"いくばくか", "いくばくかの金を払った。", "얼마간의 돈을 냈다."},
      {"kana verb with a Kanji tail", "内部構造をさらけ出す。", "내부 구조를 드러낸다."},
  };
  test::ExpectSentences(kCases);
}

// Sentences of manuals, messages and news built from the same constructs
// with other words around them.
TEST(KanaFreeTranslation, NoJapaneseLeftOutsideTransliterations) {
  ASSERT_TRUE(test::BuiltEngineLibrary::Get().loaded()) << dlerror();
  static constexpr const char* kSentences[] = {
      "「当然だ」首相は記者団に語った。",
      "「これは深刻な事態だ」専門家は警告した。",
      "彼女は寂しげな目で窓の外を見ていた。",
      "彼は何か言いたげだったが、黙っていた。",
      "そんな馬鹿げた話は聞いたことがない。",
      "男は意味ありげに笑った。",
      "次のコマンドの内のひとつを使ってください。",
      "後のふたつは省略されます。",
      "これらは次の何れかで接続できます。",
      "まぁ、いいでしょう。",
      "項目は順序づけられています。",
      "設定を変更するなどして問題を回避できます。",
      "故人の遺志を尊重した。",
  };
  for (const char* japanese : kSentences) {
    const std::string korean = test::TranslateTrimmed(japanese);
    EXPECT_EQ(FirstJapaneseOutsideBrackets(korean), "") << japanese << " -> " << korean;
  }
}

}  // namespace
}  // namespace qvt::jk
