/*
 * Checks the request code from the command line to the choice made at start-up. Parsing and the
 * copy-data record are tested on plain values, with one malformed record for each check of the
 * decoder. Start-up runs against a window directory on a fake event loop, where a registered
 * target plays the open look-up window and counters show whether a window was run and the speech
 * library loaded. The three start-up calls share those counters, so their order matters.
 */
#include "lookup/request/lookup_request.h"

#include <gtest/gtest.h>

#include <array>

#include "lookup/dict/url_codec.h"
#include "platform/event_loop.h"
#include "platform/testing/scratch_home.h"

namespace qvt::lookup {
namespace {

TEST(LookupRequest, CommandLines) {
  // The cases cover an empty word, a skipped leading blank, missing numbers, blanks after the
  // commas and a word dropped for its control character. That literal is split after \x01, because
  // the hex escape would otherwise swallow the letters "abc" too.
  struct Case {
    const char* line;
    LookupRequest expected;
  } cases[] = {
      {",0,2,0", {"", 0, 2, 0}},
      {" %u672C,0,0,1", {"%u672C", 0, 0, 1}},
      {"x", {"x", 0, 0, 0}},
      {"\x01" "abc,1,0,0", {"", 1, 0, 0}},
      {"%u672C,1", {"%u672C", 1, 0, 0}},
      {"a, 1, 2, 1", {"a", 1, 2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLookupRequest(c.line), c.expected) << c.line;

  std::string long_word;
  for (int i = 0; i < 100; ++i) long_word += "%41";  // 300 bytes
  // 300 bytes of escapes and 200 letters make 500 bytes, so the cut at 383 keeps 83 of the
  // letters.
  long_word += std::string(200, 'b');
  LookupRequest r = ParseLookupRequest(long_word + ",0,0,0");
  EXPECT_EQ(r.word.size(), 383u);
  std::array<char16_t, 65> units{};
  // The cut word stands for 100 + 83 = 183 characters, more than the 65-unit buffer can take; the
  // expected count is 64.
  EXPECT_EQ(UrlDecodeWide(units.data(), 65, r.word.data(), static_cast<int>(r.word.size())), 64);

  // The program name is skipped, and the blank put between the two arguments lands after a comma,
  // where the parser accepts it.
  const char* argv[] = {"Lexora", "%u672C,0,", "0,1"};
  EXPECT_EQ(JoinArguments(3, argv), "%u672C,0, 0,1");
}

TEST(LookupCopyData, RecordsAndTheirChecks) {
  std::vector<std::uint8_t> good = EncodeLookupCopyData("%u672C", 1, 2);
  ASSERT_EQ(good.size(), 264u);
  std::optional<HandOver> h = DecodeLookupCopyData(good);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->word, "%u672C");
  EXPECT_EQ(h->direction, 1);
  EXPECT_EQ(h->method, 2);

  std::vector<std::uint8_t> short_record(good.begin(), good.end() - 1);
  std::vector<std::uint8_t> unterminated = good;
  // Overwrites all 256 bytes of the word, so no terminator is left inside it.
  std::fill(unterminated.begin(), unterminated.begin() + 256, 'a');
  // The encoder does not check ranges, which lets it build the records that the decoder must
  // refuse.
  std::vector<std::uint8_t> bad_direction = EncodeLookupCopyData("a", 2, 0);
  std::vector<std::uint8_t> bad_method = EncodeLookupCopyData("a", 0, 3);
  for (const auto& bad : {short_record, unterminated, bad_direction, bad_method})
    EXPECT_FALSE(DecodeLookupCopyData(bad));
  EXPECT_EQ(EncodeLookupCopyData(std::string(300, 'w'), 0, 0)[255], 0) << "cut to 255 bytes and terminated";
}

TEST(LookupStart, HandsOverOnlyWhenAskedAndTaken) {
  platform::testing::ScratchHome home;
  platform::FakeEventLoop loop;
  std::string error;
  auto directory = platform::WindowDirectory::open(loop, error);
  ASSERT_TRUE(directory) << error;
  std::vector<std::vector<std::uint8_t>> received;
  // Captured by reference below, so changing it later changes what the fake window replies.
  std::int64_t answer = 1;
  platform::TargetId target = loop.add_target([&](const platform::Message& m) -> std::int64_t {
    if (m.message == platform::kCopyDataMessage) received.push_back(m.payload);
    return answer;
  });
  // The mark follows a 12-byte prefix in UTF-8, well within the part of the title that is
  // searched.
  ASSERT_TRUE(directory->register_window(target, "青葉書房韓日・日韓辞典", error)) << error;

  int windows_run = 0, loads = 0, unloads = 0;
  int load_result = 0;
  LookupAppPorts ports{*directory, [&] { ++loads; return load_result; }, [&] { ++unloads; },
                       [&](const LookupRequest&, bool) { ++windows_run; }};
  // The receiving window lives in this process: it is served while the
  // sender waits.
  EXPECT_TRUE(RunLookupApp({"%u672C", 0, 1, 1}, ports));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(DecodeLookupCopyData(received[0])->method, 1);
  EXPECT_EQ(windows_run, 0);
  EXPECT_EQ(loads, 0);

  EXPECT_FALSE(RunLookupApp({"%u672C", 0, 1, 0}, ports)) << "reuse 0 always opens a window";
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(windows_run, 1);
  EXPECT_EQ(unloads, 1);

  // The window now refuses and the engine fails to load: the request falls through to a window of
  // its own, and the unload count must stay where the previous call left it.
  answer = 0;
  load_result = 5;
  EXPECT_FALSE(RunLookupApp({"x", 0, 0, 1}, ports)) << "a window that refuses";
  EXPECT_EQ(windows_run, 2);
  EXPECT_EQ(unloads, 1) << "an engine that did not load is not unloaded";
}

}  // namespace
}  // namespace qvt::lookup
