#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/text_util.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

using platform::CodePage;

std::string sjis(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::Cp932).bytes; }
std::string ks(std::string_view utf8) { return platform::convert(utf8, CodePage::Utf8, CodePage::EucKr).bytes; }

struct Cut {
  std::string sentence;
  std::size_t pos_after;
};

// Every sentence the caller's loop gets, with the position after each.
std::vector<Cut> cut_all(std::string_view text, int code_set, const SentenceEndOptions& options = {}) {
  std::vector<Cut> cuts;
  std::size_t pos = 0;
  do {
    std::string s = CTextUtil::GetNextSentence(text, pos, code_set, options);
    cuts.push_back({std::move(s), pos});
  } while (pos != 0 && cuts.size() < 100);
  return cuts;
}

TEST(GetNextSentence, CutsAtEndMarksAndLineFeeds) {
  SentenceEndOptions period;
  period.period_only = 2;
  struct Case {
    std::string text;
    int code_set;
    SentenceEndOptions options;
    std::vector<std::string> sentences;
  };
  const Case cases[] = {
      // An ASCII full stop never ends a sentence here.
      {"Hello. World", kCodeSetSjis, {}, {"Hello. World"}},
      {"Hello. World", kCodeSetSjis, period, {"Hello. World"}},
      {sjis("あ。\r\n　い"), kCodeSetSjis, {}, {sjis("あ。"), sjis("い")}},
      // A text ending in a line break gives a last, empty sentence.
      {sjis("あ。\r\n"), kCodeSetSjis, {}, {sjis("あ。"), ""}},
      {sjis("あ。"), kCodeSetSjis, {}, {sjis("あ。")}},
      {sjis("あ．い"), kCodeSetSjis, {}, {sjis("あ．い")}},
      {sjis("あ．い"), kCodeSetSjis, period, {sjis("あ．"), sjis("い")}},
      {sjis("何？はい！"), kCodeSetSjis, {}, {sjis("何？"), sjis("はい！")}},
      {"ab\ncd", kCodeSetSjis, {}, {"ab", "cd"}},
      {"a\tb\rc", kCodeSetSjis, {}, {"a bc"}},           // control bytes become blanks, CR goes
      {"ab\xA1 cd", kCodeSetSjis, {}, {"ab\xA1", "cd"}},  // "｡"
      // Korean text with the KS marks; a Shift-JIS mark means nothing there.
      {ks("가。 나？다"), kCodeSetKs, {}, {ks("가。"), ks("나？"), ks("다")}},
      {ks("가") + sjis("。") + ks("나"), kCodeSetKs, {}, {ks("가") + sjis("。") + ks("나")}},
      {ks("가　　나"), kCodeSetKs, {}, {ks("가　　나")}},
      // The text ends at its zero byte, and a lead byte without its trail ends it too.
      {std::string("ab\0cd", 5), kCodeSetSjis, {}, {"ab"}},
      {"ab\x82", kCodeSetSjis, {}, {"ab"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (auto& cut : cut_all(c.text, c.code_set, c.options)) got.push_back(cut.sentence);
    EXPECT_EQ(got, c.sentences) << c.text;
  }
}

TEST(GetNextSentence, PositionAfterASentence) {
  const std::string text = sjis("あ。\r\n　い");
  std::size_t pos = 0;
  EXPECT_EQ(CTextUtil::GetNextSentence(text, pos, kCodeSetSjis, {}), sjis("あ。"));
  EXPECT_EQ(pos, text.size() - 2);  // on "い"

  pos = 0;
  EXPECT_EQ(CTextUtil::GetNextSentence("Hello. World", pos, kCodeSetSjis, {}), "Hello. World");
  EXPECT_EQ(pos, 0u);
}

TEST(GetNextSentence, LongRunIsCutAndContinued) {
  std::string text(40000, 'x');
  text[100] = ' ';
  const auto cuts = cut_all(text, kCodeSetSjis);
  ASSERT_EQ(cuts.size(), 2u);
  EXPECT_EQ(cuts[0].sentence.size(), CTextUtil::kMaxSentenceBytes);
  EXPECT_EQ(cuts[0].pos_after, CTextUtil::kMaxSentenceBytes);
  EXPECT_EQ(cuts[1].sentence.size(), 40000 - CTextUtil::kMaxSentenceBytes);
  EXPECT_EQ(cuts[0].sentence + cuts[1].sentence, text);
}

TEST(GetNextSentence, LongRunNeverSplitsACharacter) {
  std::string text = "x";
  for (int i = 0; i < 20000; ++i) text += sjis("あ");
  const auto cuts = cut_all(text, kCodeSetSjis);
  ASSERT_EQ(cuts.size(), 2u);
  EXPECT_EQ(cuts[0].sentence.size(), CTextUtil::kMaxSentenceBytes);  // 1 + 2 × 16383
  EXPECT_EQ(cuts[0].sentence + cuts[1].sentence, text);
}

}  // namespace
}  // namespace qvt::editor
