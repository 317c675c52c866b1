/*
 * Checks the bilingual file codec on its own, then through a document that reads and saves such
 * files. The codec tests pin exact bytes, signatures and the round trip. The document tests read
 * hand-built or encoded bytes into a Reader and look at what its fake host recorded, such as
 * messages, direction swaps and the selected item. Encoded files carry the leading 0x00 that the
 * decoder and ReadBilingualFile do not expect, so each test that feeds one back drops its first
 * byte; bytes built with Field start without it.
 */
#include "editor/app/bilingual_file.h"

#include <gtest/gtest.h>

#include "editor/app/doc_test_support.h"
#include "editor/app/qvt_doc.h"
#include "platform/settings_registry.h"

namespace qvt::editor {
namespace {

const std::string kKoreanRain = "\xBA\xF1\xC0\xD4\xB4\xCF\xB4\xD9.";  // 비입니다. in KS
const std::string kJapaneseRain = "\x89\x4A\x82\xC5\x82\xB7\x81\x42";  // 雨です。 in Shift-JIS

// The third text may be left out because it reaches the file only when the encoder is told that
// the pane is shown.
Sentence MakeSentence(std::string separator, std::string korean, std::string japanese, std::string third = "") {
  Sentence s;
  s.text(kSeparatorText) = std::move(separator);
  s.text(kKoreanText) = std::move(korean);
  s.text(kJapaneseText) = std::move(japanese);
  s.text(kThirdPaneText) = std::move(third);
  return s;
}

std::vector<Sentence> OneRainSentence() {
  std::vector<Sentence> sentences;
  sentences.push_back(MakeSentence("\r\n", kKoreanRain, kJapaneseRain));
  return sentences;
}

TEST(BilingualFile, OneSentenceGolden) {
  // The length is spelled out because a string built from the bare literal would end at its first
  // zero byte. It adds up as 1 + 24 + 1 for the signature, 2 for the count, 3 for the separator,
  // 10 for the Korean and 9 for the Japanese, 50 in all. The literal is split before "1" because
  // "\x001" would be read as one escape.
  const std::string expected(
      "\x00t_Mirel/JK #000000000000\x00"
      "1\x00"
      "\r\n\x00\xBA\xF1\xC0\xD4\xB4\xCF\xB4\xD9.\x00"
      "\x89\x4A\x82\xC5\x82\xB7\x81\x42\x00",
      50);
  EXPECT_EQ(EncodeBilingualFile(OneRainSentence(), 0, ThirdPaneKind::None), expected);
}

// Each kind of text is empty in at least one sentence, so zero bytes stand side by side and only
// their order tells which sentence a text belongs to.
TEST(BilingualFile, WriteReadWriteIsByteIdenticalForEverySignature) {
  std::vector<Sentence> sentences;
  sentences.push_back(MakeSentence("", kKoreanRain, kJapaneseRain, "third one"));
  sentences.push_back(MakeSentence("\r\n", "", kJapaneseRain, ""));
  sentences.push_back(MakeSentence("\r\n\x81\x40", kKoreanRain, "", "third three"));
  const ThirdPaneKind kinds[] = {ThirdPaneKind::None, ThirdPaneKind::Confirmation, ThirdPaneKind::Katakana,
                                 ThirdPaneKind::Memory};
  for (const int direction : {0, 1}) {
    for (const ThirdPaneKind kind : kinds) {
      const std::string file = EncodeBilingualFile(sentences, direction, kind);
      DecodedBilingualFile decoded = DecodeBilingualFile(std::string_view(file).substr(1));
      ASSERT_EQ(decoded.error, BilingualFileError::None);
      EXPECT_EQ(decoded.direction, direction);
      EXPECT_EQ(decoded.had_third_pane, kind != ThirdPaneKind::None);
      // Bytes are compared instead of sentences because with ThirdPaneKind::None the third texts
      // are not written and cannot come back.
      EXPECT_EQ(EncodeBilingualFile(decoded.sentences, direction, kind), file)
          << "direction " << direction << " kind " << static_cast<int>(kind);
    }
  }
}

// Digit 1 is set for the three kinds that show a pane, and it is what the decoder reports as
// had_third_pane. The later digits differ between those kinds.
TEST(BilingualFile, SignaturesOfTheFourPaneStates) {
  EXPECT_EQ(BilingualFileSignature(0, ThirdPaneKind::None), "t_Mirel/JK #000000000000");
  EXPECT_EQ(BilingualFileSignature(1, ThirdPaneKind::Confirmation), "t_Mirel/KJ #100000000000");
  EXPECT_EQ(BilingualFileSignature(0, ThirdPaneKind::Katakana), "t_Mirel/JK #101011000000");
  EXPECT_EQ(BilingualFileSignature(1, ThirdPaneKind::Memory), "t_Mirel/KJ #101100000000");
}

// A document over a fake view that already shows two sentences, so a
// refused file visibly leaves them alone.
struct Reader : testing::TestDocument {
  // A refused read must leave all of this as it is: two sentences, the text "before" and the path.
  // The accepted cases of DamageTable end with one sentence, so the count alone tells old content
  // from new.
  Reader() {
    doc.InsertSentence(1);
    doc.Text(0, kJapaneseText) = "before";
    doc.SetPathName("/old/name.JKT");
  }
};

// Builds the start of a file as the reader gets it, signature and count each closed by a zero
// byte; the caller appends the texts.
std::string Field(std::string_view signature, std::string_view count) {
  std::string file(signature);
  file += '\0';
  file += count;
  file += '\0';
  return file;
}

TEST(BilingualFileReader, DamageTable) {
  struct Case {
    const char* what;
    std::string after_lead;
    int view_direction;
    bool accepted;
    int sentences;      // when accepted
    int direction;      // of the view afterwards
  };
  // One byte more than the longest text accepted, 32767.
  const std::string big(32768, 'a');
  // Texts with zero bytes inside are given with their length, or they would end at the first one.
  // In "cut inside block 6" the 13 bytes stop after "j2", which lacks its terminator; in "cut
  // inside block 5" the second sentence has not even a separator. "KJ with odd digits" is accepted
  // because digit 1 is still 0. With count 0 the KJ signature does not switch the view, and one
  // sentence remains.
  const Case cases[] = {
      {"digit 1 is 2", Field("t_Mirel/JK #200000000000", "1") + "\r\n" + '\0' + "k" + '\0' + "j" + '\0', 0, false, 2,
       0},
      {"unknown direction", Field("t_Mirel/XY #000000000000", "0"), 0, false, 2, 0},
      {"no terminator after the field", std::string("t_Mirel/JK #000000000000"), 0, false, 2, 0},
      {"KJ with odd digits", Field("t_Mirel/KJ #001000100010", "1") + std::string("s\0k\0j\0", 6), 0, true, 1, 1},
      {"count above the limit", Field("t_Mirel/JK #000000000000", "123456"), 0, false, 2, 0},
      {"count 0 keeps the direction", Field("t_Mirel/KJ #000000000000", "0"), 0, true, 1, 0},
      {"cut inside block 6", Field("t_Mirel/JK #000000000000", "2") + std::string("\0k1\0\0k2\0j1\0j2", 13), 0, false,
       2, 0},
      {"cut inside block 5", Field("t_Mirel/JK #000000000000", "2") + std::string("\0k1\0", 4), 0, false, 2, 0},
      {"text over 32767 bytes", Field("t_Mirel/JK #000000000000", "1") + std::string("\0", 1) + big + '\0' + "j" + '\0',
       0, false, 2, 0},
      {"JK read in direction 1", Field("t_Mirel/JK #000000000000", "1") + std::string("\0k\0j\0", 5), 1, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh document for each case, so that messages, direction and save type cannot carry over
    // from the one before.
    Reader r;
    r.host.direction = c.view_direction;
    EXPECT_EQ(r.doc.ReadBilingualFile(c.after_lead), c.accepted);
    EXPECT_EQ(r.doc.SentenceCount(), c.sentences);
    EXPECT_EQ(r.host.direction, c.direction);
    if (c.accepted) {
      EXPECT_EQ(r.doc.m_nSaveType, 1);
      EXPECT_TRUE(r.host.messages.empty());
    } else {
      EXPECT_EQ(r.host.messages, std::vector<std::string>{kBadFileFormatMessage});
      EXPECT_EQ(r.doc.Text(0, kJapaneseText), "before");
      EXPECT_EQ(r.doc.PathName(), "/old/name.JKT");
      EXPECT_EQ(r.doc.m_nSaveType, 0);
    }
  }
}

// The view starts in direction 1 and the file says 0, so the read must swap once, select item 0
// and have cleared the switching flag by the time it returns.
TEST(BilingualFileReader, JkFileInKoreanDirectionSwitchesAndSelectsItemZero) {
  Reader r;
  r.host.direction = 1;
  const std::string file = EncodeBilingualFile(OneRainSentence(), 0, ThirdPaneKind::None);
  ASSERT_TRUE(r.doc.ReadBilingualFile(std::string_view(file).substr(1)));
  EXPECT_EQ(r.host.swaps, std::vector<int>{0});
  EXPECT_EQ(r.host.selected_item, 0);
  EXPECT_FALSE(r.doc.m_bSwitchingDirection);
  EXPECT_EQ(r.doc.Text(0, kKoreanText), kKoreanRain);
}

// Without a frame the swap is recorded with -1 in place of item 0, and no item gets selected.
TEST(BilingualFileReader, WithoutMainFrameOnlyTheDirectionSwitches) {
  Reader r;
  r.host.has_frame = false;
  const std::string file = EncodeBilingualFile(OneRainSentence(), 1, ThirdPaneKind::None);
  ASSERT_TRUE(r.doc.ReadBilingualFile(std::string_view(file).substr(1)));
  EXPECT_EQ(r.host.swaps, std::vector<int>{-1});
  EXPECT_EQ(r.host.selected_item, -1);
}

// The pane shown before the read and the one named in the file differ on purpose: neither may
// survive, while the text itself does.
TEST(BilingualFileReader, ThirdPaneTextsAreKeptButThePaneOpensHidden) {
  Reader r;
  r.host.third = ThirdPaneKind::Memory;
  std::vector<Sentence> sentences = OneRainSentence();
  sentences[0].text(kThirdPaneText) = "memo";
  const std::string file = EncodeBilingualFile(sentences, 0, ThirdPaneKind::Katakana);
  ASSERT_TRUE(r.doc.ReadBilingualFile(std::string_view(file).substr(1)));
  EXPECT_EQ(r.host.third, ThirdPaneKind::None);
  EXPECT_EQ(r.host.two_column_layouts, 1);
  EXPECT_EQ(r.doc.Text(0, kThirdPaneText), "memo");
  // Saved again with the pane hidden: no block 7.
  std::string problem;
  EXPECT_EQ(r.doc.Serialize(&problem), EncodeBilingualFile(OneRainSentence(), 0, ThirdPaneKind::None));
}

// Block 7 may be missing or cut, unlike blocks 5 and 6, whose truncation refuses the file.
TEST(BilingualFileReader, MissingOrShortBlockSevenReadsEmpty) {
  std::vector<Sentence> two;
  two.push_back(MakeSentence("", "k1", "j1", "t1"));
  two.push_back(MakeSentence("", "k2", "j2", "t2"));
  const std::string full = EncodeBilingualFile(two, 0, ThirdPaneKind::Confirmation);
  // Block 7 is "t1" and "t2" with a zero byte each, 6 bytes. Taking off 6 removes it whole while
  // digit 1 still announces it; taking off 4 leaves just "t1" without its terminator.
  const std::string without_block7 = full.substr(0, full.size() - 6);
  const std::string cut_in_block7 = full.substr(0, full.size() - 4);
  for (const std::string& file : {without_block7, cut_in_block7}) {
    const DecodedBilingualFile decoded = DecodeBilingualFile(std::string_view(file).substr(1));
    ASSERT_EQ(decoded.error, BilingualFileError::None);
    ASSERT_EQ(decoded.sentences.size(), 2u);
    EXPECT_EQ(decoded.sentences[1].text(kThirdPaneText), "");
    EXPECT_EQ(decoded.sentences[1].text(kJapaneseText), "j2");
  }
  // The unterminated text at the end of the file is kept, not dropped.
  EXPECT_EQ(DecodeBilingualFile(std::string_view(cut_in_block7).substr(1)).sentences[0].text(kThirdPaneText), "t1");
}

}  // namespace
}  // namespace qvt::editor
