/*
 * Pins the escape format with literal strings, since other programs read it, and then the places
 * where encoding and decoding stop. The two helpers fill their buffers with "#", so a unit or
 * terminator that was not written shows up in the comparison.
 */
#include "lookup/dict/url_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace qvt::lookup {
namespace {

std::string encode(const std::u16string& s, int size = 256) {
  std::string out(static_cast<std::size_t>(size), '#');
  UrlEncodeWide(out.data(), size, s.c_str(), static_cast<int>(s.size()));
  return out.substr(0, out.find('\0'));
}

std::u16string decode(const std::string& s, int max_units = 64, int* stop = nullptr) {
  std::u16string out(static_cast<std::size_t>(max_units), u'#');
  int n = UrlDecodeWide(out.data(), max_units, s.data(), static_cast<int>(s.size()), stop);
  // The terminator must stand directly after the units counted, not merely somewhere in the
  // buffer.
  EXPECT_EQ(out[static_cast<std::size_t>(n)], u'\0');
  return out.substr(0, static_cast<std::size_t>(n));
}

TEST(UrlCodecTest, EncodeTable) {
  const struct {
    std::u16string in;
    std::string out;
  } kCases[] = {
      {u"A b", "%41+%62"},
      {u"本", "%u672C"},
      {u"\n", "% A"},
      {u"._-", "._-"},
      {u"é", "%u  E9"},
      {u"읽다", "%uC77D%uB2E4"},
  };
  for (const auto& c : kCases) EXPECT_EQ(encode(c.in), c.out);
}

TEST(UrlCodecTest, EncodeStopsAtNulCountAndRoom) {
  char out[16];
  const char16_t text[] = u"ab\0cd";
  // The count of 5 reaches past the NUL inside the text, so it is the NUL that ends encoding after
  // two units.
  EXPECT_EQ(UrlEncodeWide(out, sizeof out, text, 5), 2);
  EXPECT_STREQ(out, "%61%62");
  EXPECT_EQ(UrlEncodeWide(out, sizeof out, u"abcd", 1), 1);
  EXPECT_STREQ(out, "%61");
  // 7 bytes hold "%61%62" and its terminator, not a third escape.
  EXPECT_EQ(UrlEncodeWide(out, 7, u"abc", 3), 2);
  EXPECT_STREQ(out, "%61%62");
  // A six-byte escape that does not fit with its terminator is not begun.
  EXPECT_EQ(UrlEncodeWide(out, 6, u"本", 1), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(UrlEncodeWide(nullptr, 6, u"a", 1), 0);
  EXPECT_EQ(UrlEncodeWide(out, 6, nullptr, 1), 0);
  EXPECT_EQ(UrlEncodeWide(out, 6, u"a", 0), 0);
}

TEST(UrlCodecTest, DecodeTable) {
  EXPECT_EQ(decode("%41+%62"), u"A b");
  EXPECT_EQ(decode("%u672C"), u"本");
  // The decoder takes "U" and lower-case digits as well, although the encoder writes neither.
  EXPECT_EQ(decode("%U672c"), u"本");
  EXPECT_EQ(decode("% A"), u"\n");
  // Exactly four characters after "u" belong to the number, padding included, so the "x" is plain
  // text.
  EXPECT_EQ(decode("%u  E9x"), u"éx");
  EXPECT_EQ(decode("plain._-"), u"plain._-");
  std::u16string word = u"읽다 よむ";
  EXPECT_EQ(decode(encode(word)), word);
}

TEST(UrlCodecTest, DecodeStops) {
  int stop = -1;
  // Decoding stops on the "%" itself, index 2, not on the bad digit after it.
  EXPECT_EQ(decode("ab%zzcd", 64, &stop), u"ab");
  EXPECT_EQ(stop, 2);
  EXPECT_EQ(decode("ab%4", 64, &stop), u"ab");  // escape cut short
  EXPECT_EQ(stop, 2);
  // The explicit length 5 keeps the NUL and what follows it in the string; a plain literal would
  // end at "ab".
  EXPECT_EQ(decode(std::string("ab\0cd", 5), 64, &stop), u"ab");
  EXPECT_EQ(stop, 2);
  EXPECT_EQ(decode("abcdef", 4, &stop), u"abc");  // three units and the terminator
  EXPECT_EQ(stop, 3);
  EXPECT_EQ(decode("%   ", 64, &stop), u"");  // spaces alone are no number
  EXPECT_EQ(stop, 0);
}

}  // namespace
}  // namespace qvt::lookup
