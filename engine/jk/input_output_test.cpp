/*
 * Checks both ends of the text path: source bytes decoded or turned into Shift-JIS, and engine
 * text encoded and then copied into a caller's buffer. The output tests run on a fake codec, so
 * they depend on no real conversion table. The last one feeds the size reported by a failed write
 * into the retry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/jk/input_text.h"
#include "engine/jk/output_text.h"
#include "engine/jk/testdata/engine_folder_fixture.h"

namespace qvt::jk {
namespace {

TEST(InputText, EngineUtf8Rules) {
  struct Case { const char* name; std::string bytes; std::optional<std::u16string> expected; };
  // A zero ends the text only where a character would start: "a\0\xff" gives "a" and its bad last
  // byte does not matter, but E6 97 00 is invalid. These literals need the explicit length 3, or
  // std::string would stop at the zero.
  const std::vector<Case> cases = {
      {"ascii", "ab", u"ab"},
      {"two bytes", "\xc3\xa9", u"\u00e9"},
      {"three bytes", "\xe6\x97\xa5", u"\u65e5"},
      {"four bytes is the geta mark", "a\xf0\x9f\x98\x80" "b", u"a\u3013b"},
      {"stops at NUL", std::string("a\0\xff", 3), u"a"},
      {"continuation must be 10xxxxxx", "\xc3\x29", std::nullopt},
      {"NUL inside a sequence", std::string("\xe6\x97\0", 3), std::nullopt},
      {"cut sequence", "\xe6\x97", std::nullopt},
      {"stray continuation", "\x80", std::nullopt},
      {"six-byte lead", "\xfc\x80\x80\x80\x80\x80", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeEngineUtf8(c.bytes), c.expected) << c.name;
}

TEST(InputText, SourcesBecomeShiftJis) {
  EXPECT_EQ(SourceToShiftJis("\xe6\x97\xa5\xe6\x9c\xac", kCodePageUtf8), "\x93\xfa\x96\x7b");
  EXPECT_EQ(SourceToShiftJis("\xc3\x29", kCodePageUtf8), "\xc3\x29");  // not valid: kept
  // Decoding has already put in the geta mark, which Shift-JIS holds as 81 AC, so no "?" appears.
  EXPECT_EQ(SourceToShiftJis("a\xf0\x9f\x98\x80", kCodePageUtf8), "a\x81\xac");  // geta mark
  // Little-endian units: E5 65 is U+65E5. The two zero bytes are the terminator, one whole unit.
  const char utf16[] = {'\xe5', '\x65', '\x2c', '\x67', 0, 0};  // 日本
  EXPECT_EQ(SourceToShiftJis(utf16, kCodePageUtf16), "\x93\xfa\x96\x7b");
  EXPECT_EQ(SourceToShiftJis("\x93\xfa", 932), "\x93\xfa");
  EXPECT_EQ(SourceToShiftJis("\x93\xfa", 12345), "\x93\xfa");
  EXPECT_EQ(SourceToShiftJis(nullptr, 932), "");
}

TEST(OutputText, UnsupportedCodePage) {
  test::FakeCodec codec;
  std::string encoded;
  // 932 is accepted for the source but not for the output.
  EXPECT_FALSE(EncodeOutput(codec, "a", 932, encoded));
  EXPECT_FALSE(EncodeOutput(codec, "a", 0, encoded));
}

TEST(OutputText, TooSmallThenRetryForEveryCodePage) {
  test::FakeCodec codec;
  const std::string engine = std::string(test::kEngineGa) + "A" + std::string(test::kEngineGa);
  struct Case { int code_page; std::string expected; std::size_t unit; };
  const std::vector<Case> cases = {
      {kCodePageEngine, engine, 1},
      {kCodePageKs, "\xb0\xa1" "A\xb0\xa1", 1},
      {kCodePageUtf8, "\xea\xb0\x80" "A\xea\xb0\x80", 1},
      {kCodePageUtf16, std::string("\x00\xac" "A\x00\x00\xac", 6), 2},
  };
  for (const Case& c : cases) {
    std::string encoded;
    ASSERT_TRUE(EncodeOutput(codec, engine, c.code_page, encoded));
    ASSERT_EQ(encoded, c.expected) << c.code_page;
    const std::size_t n = encoded.size() / c.unit;
    // Sizes count units, terminator included. In UTF-8 n is 7, so 0 to 7 are all too small and 8
    // is reported.
    for (std::int32_t small = 0; small <= static_cast<std::int32_t>(n); ++small) {
      std::vector<char> buffer(64, '#');
      std::int32_t size = small;
      ASSERT_EQ(WriteOutput(encoded, c.code_page, buffer.data(), &size), engine::kResultOutputTooSmall);
      EXPECT_EQ(size, static_cast<std::int32_t>(n + 1));
      if (small >= 1) {
        // A clean, terminated prefix: a whole number of characters of the text.
        const std::string_view held(buffer.data(), encoded.size());
        // Finds the terminator within the `small` units offered. UTF-16 needs both bytes tested:
        // U+AC00 is stored as 00 AC, so its first byte alone would pass for the end.
        std::size_t units = 0;
        while (units < static_cast<std::size_t>(small) &&
               (held[units * c.unit] != 0 || (c.unit == 2 && held[units * c.unit + 1] != 0)))
          ++units;
        // The '#' filler is not zero, so a missing terminator lets the count reach `small` and
        // fails here.
        EXPECT_LT(units, static_cast<std::size_t>(small));
        EXPECT_EQ(encoded.compare(0, units * c.unit, held.substr(0, units * c.unit)), 0);
        // `encoded[units]` is the first byte left out; a UTF-8 continuation byte there means a
        // split character. In the two-byte codes the text is 2 + 1 + 2 bytes, so only cuts at 1
        // and 4 split one.
        const bool boundary = units == 0 || units == n || c.code_page == kCodePageUtf16 ||
                              (c.code_page == kCodePageUtf8 ? (static_cast<unsigned char>(encoded[units]) & 0xC0) != 0x80
                                                            : units != 1 && units != 4);
        EXPECT_TRUE(boundary) << c.code_page << " cut at " << units;
      } else {
        EXPECT_EQ(buffer[0], '#');  // nothing written into a buffer of no size
      }
      std::vector<char> retry(static_cast<std::size_t>(size) * c.unit, '#');
      ASSERT_EQ(WriteOutput(encoded, c.code_page, retry.data(), &size), engine::kResultOk);
      EXPECT_EQ(std::string(retry.data(), encoded.size()), encoded);
      EXPECT_EQ(retry[encoded.size()], '\0');
    }
  }
}

}  // namespace
}  // namespace qvt::jk
