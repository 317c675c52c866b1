/*
 * Runs the Korean-side codec on literal text and compares the exact bytes that come out: hangul
 * taken apart into letter codes, single bytes widened, blank runs collapsed, romanised letters
 * joined back into syllables. engine() carries a UTF-8 literal through EUC-KR into engine code, as
 * input or expected text, while codes() writes an expected result from plain code numbers. The
 * tests share one codec, built when codec() is first called.
 */
#include "engine/common/engine_codec_kj.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"

namespace qvt::engine {
namespace {

const EngineCodec_KJ& codec() {
  static const EngineCodec_KJ c = [] {
    std::string problem;
    auto loaded = EngineCodec_KJ::LoadBuiltin(&problem);
    EXPECT_TRUE(loaded) << problem;
    return *loaded;
  }();
  return c;
}

// Korean written in UTF-8, in engine code.
std::string engine(std::string_view utf8) {
  std::string text = platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::EucKr).bytes;
  codec().KsToEngine(text);
  return text;
}

// Lead byte first, whatever the machine's byte order: 0x884A becomes the bytes 0x88 0x4A.
std::string codes(std::initializer_list<Code> list) {
  std::string out;
  for (Code c : list) {
    out.push_back(static_cast<char>(lead_of(c)));
    out.push_back(static_cast<char>(trail_of(c)));
  }
  return out;
}

TEST(EngineCodecKJ, JamoFormOfKeysAndInput) {
  struct Case {
    std::string_view korean;
    int kind;
    std::string jamo;
  };
  // Kind matters here just for a ㄴ without a vowel at the start: kinds 4 and 17 give the final
  // code 0x886D, kind 1 the initial code 0x884D. The returned count is in bytes, so 각 with its
  // three codes returns 6.
  const Case cases[] = {
      {"가나", 1, codes({0x884A, 0x8860, 0x884D, 0x8860})},
      {"각", 1, codes({0x884A, 0x8860, 0x886A})},
      {"ㄴ다", 4, codes({0x886D, 0x8843, 0x8860})},  // a bare final consonant
      {"ㄴ다", 1, codes({0x884D, 0x8843, 0x8860})},
      {"ㄴ다", 17, codes({0x886D, 0x8843, 0x8860})},
      {"다ㄴ", 4, codes({0x8843, 0x8860, 0x884D})},  // only at the very start
      {"A", 1, codes({0x8260})},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(codec().ToJamoForm(out, engine(c.korean), c.kind), c.jamo.size()) << c.korean;
    EXPECT_EQ(out, c.jamo) << c.korean << " kind " << c.kind;
  }
  std::string out;
  codec().HangulToJamoInput_KJ(out, engine("ㄴ다"));
  EXPECT_EQ(out, codes({0x884D, 0x8843, 0x8860}));
}

TEST(EngineCodecKJ, WidensSingleBytesTheKoreanWay) {
  std::string out;
  // Eight bytes give seven codes, hence 14: the half-width kana 0xB6 and its voicing mark 0xDE
  // join into 0x834B.
  EXPECT_EQ(EngineCodec_KJ::WidenToDoubleByte_KJ(out, "\"'`\\~A\xB6\xDE"), 14u);
  EXPECT_EQ(out, codes({0x818D, 0x818C, 0x818C, 0xF5ED, 0x8160, 0x8260, 0x834B}));
  codec().HangulToJamoInput_KJ(out, std::string("\\") + engine("가"));
  EXPECT_EQ(out, codes({0xF5ED, 0x884A, 0x8860}));
}

TEST(EngineCodecKJ, CollapsesBlankRuns) {
  const std::string full = codes({kFullWidthBlank});
  struct Case {
    std::string in, out;
  };
  // The first blank of a run decides which width survives, and a single blank at the end is kept.
  const Case cases[] = {
      {"a   b", "a b"},
      {"a ", "a "},
      {"a " + full + " b" + full, "a b" + full},
      {full + full + "x", full + "x"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(EngineCodec_KJ::CollapseBlanks_KJ(out, c.in), c.out.size());
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(EngineCodecKJ, LettersBackToSyllables) {
  struct Case {
    std::string_view letters;
    int result;
    std::string_view korean;
  };
  // Results count bytes, two per hangul character, and -1 means refusal. A capital opens a
  // syllable, so in nKa the n before it stands alone as ㄴ.
  const Case cases[] = {
      {"Kak", 2, "각"},
      {"kak", 2, "각"},
      {"KakNa", 4, "각나"},
      {"nKa", 4, "ㄴ가"},
      {"Kaaaaak", -1, ""},  // six letters after a capital
      {"Ka1", -1, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(codec().JamoLettersToHangul(out, c.letters), c.result) << c.letters;
    if (c.result >= 0) {
      EXPECT_EQ(out, engine(c.korean)) << c.letters;
    }
  }
  std::string out;
  EXPECT_EQ(codec().JamoLettersToHangul(out, std::string("Ka") + codes({0x8260})), -1);
}

TEST(EngineCodecKJ, LetterPairsAndSingleBytes) {
  std::string pairs, letters;
  EngineCodec_KJ::SingleToJamoPair(pairs, "Ka" + codes({0x8140}));
  EXPECT_EQ(pairs, codes({0x884A, 0x8860, 0x8140}));
  EngineCodec_KJ::JamoPairsToLetters(letters, pairs + codes({0x885A}));
  EXPECT_EQ(letters, "Ka" + codes({0x8140, 0x885A}));
  std::string jamo;
  // 각 comes back with K first and k last: letter case keeps the initial and final codes apart.
  codec().HangulToJamoInput_KJ(jamo, engine("각"));
  EngineCodec_KJ::JamoPairsToLetters(letters, jamo);
  EXPECT_EQ(letters, "Kak");
}

TEST(EngineCodecKJ, SpellingsBothWays) {
  EXPECT_EQ(codec().SpellHangul_KJ(0x889F), "Ka   ");
  EXPECT_EQ(codec().SpellHangul_KJ(0x8260), "     ");
  EXPECT_EQ(codec().HangulFromSpelling("Kak"), Code{0x88A0});
  EXPECT_FALSE(codec().HangulFromSpelling("Kaaaaa"));
}

}  // namespace
}  // namespace qvt::engine
