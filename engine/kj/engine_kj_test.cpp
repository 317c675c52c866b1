/*
 * Starts Engine_KJ objects on test folders, with a fake analyzer, and checks what callers see:
 * start failures, result codes, output bytes, position records and log text. The start tests call
 * start() directly. The EngineTransfer_KJ fixture calls it before a test and adds configure and
 * transfer, which wrap the two engine calls with zeroed settings and a marked output buffer. Marks
 * that survive a call show that the engine wrote nothing there. The syllables 가, 나 and 다 come out
 * as Ka, Na and Da, which keeps the expected texts readable.
 */
#include "engine/kj/engine_kj.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "engine/frame/source_text.h"
#include "engine/kj/testdata/kj_engine_folder.h"
#include "platform/code_page.h"

namespace qvt::kj {
namespace {

using engine::PosRecord;
using platform::RecordingNotifier;

struct Started {
  std::unique_ptr<Engine_KJ> engine;
  StartStatus_KJ status;
};

// The engine keeps a pointer to the notifier, so the caller's notifier must live longer than the
// returned engine. Leaving the analyzer out gives a new fake one; a null one would make Start
// build the Korean analysis.
Started start(const test::KjEngineFolder& folder, RecordingNotifier& notifier,
              std::shared_ptr<const SentenceAnalyzer_KJ> analyzer = std::make_shared<test::FakeAnalyzer_KJ>()) {
  Started s;
  StartInputs_KJ inputs;
  inputs.folder = folder.path();
  inputs.analyzer = std::move(analyzer);
  inputs.notifier = &notifier;
  s.engine = Engine_KJ::Start(std::move(inputs), s.status);
  return s;
}

std::string utf8(std::u16string_view text) { return platform::from_utf16(text, platform::CodePage::Utf8).bytes; }

TEST(EngineStart_KJ, FailsAndSaysWhy) {
  using F = StartFailure_KJ;
  // A row takes one thing away from the folder, and mentions is the name that the failure message
  // must then contain.
  struct Case { const char* name; test::KjFolderContents contents; F failure; const char* mentions; };
  const Case cases[] = {
      {"no HanFore", {.hanfore = false}, F::HanForeNotLoaded, "libHanFore.so"},
      {"HanFore lacks its export", {.hanfore_without_export = true}, F::HanForeExportMissing, "HanForeProcess"},
      {"no WaMod", {.wamod = false}, F::WaModNotLoaded, "libWaMod.so"},
      {"WaMod lacks an export", {.wamod_without_regenerate = true}, F::WaModExportMissing, "ReWaModerate"},
      {"no Slimchar", {.slimchar = false}, F::SlimcharNotLoaded, "libSlimchar.so"},
      {"Slimchar lacks its export", {.slimchar_without_export = true}, F::SlimcharExportMissing, "KNChange"},
      {"no KJMAIN", {.system_dictionary = false}, F::SystemDictionary, "KJMAIN"},
  };
  for (const Case& c : cases) {
    test::KjEngineFolder folder(c.contents);
    RecordingNotifier notifier;
    Started s = start(folder, notifier);
    EXPECT_EQ(s.engine, nullptr) << c.name;
    EXPECT_EQ(s.status.failure, c.failure) << c.name;
    EXPECT_NE(s.status.message.find(c.mentions), std::string::npos) << c.name << ": " << s.status.message;
    // Only KJMAIN reports, with a beep and a box, before the start fails.
    const auto events = notifier.events();
    EXPECT_EQ(events.size(), c.failure == F::SystemDictionary ? 2u : 0u) << c.name;
    // The size is tested again because EXPECT_EQ does not stop the test, and events[1] must exist.
    if (c.failure == F::SystemDictionary && events.size() == 2) {
      EXPECT_EQ(events[1].title, "QKKJDLL");
      EXPECT_NE(events[1].text.find("KJMAIN"), std::string::npos) << events[1].text;
    }
  }
}

TEST(EngineStart_KJ, ReadyEngineHasItsFoldersStampAndDefaults) {
  test::KjEngineFolder folder;
  RecordingNotifier notifier;
  Started s = start(folder, notifier);
  ASSERT_NE(s.engine, nullptr) << s.status.message;
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Log"));
  EXPECT_EQ(s.engine->folders().order_file, folder.path() / "systemdic" / "SYSTEM_KJ.IDX");
  // KJ_ and 17 more characters; the log file's name starts with this stamp.
  EXPECT_EQ(s.engine->log_stamp().size(), 20u);
  EXPECT_EQ(s.engine->log_stamp().substr(0, 3), "KJ_");
  const auto options = s.engine->options();
  EXPECT_TRUE(options->show_messages);
  EXPECT_EQ(options->split.PeriodOnly, 1);
  EXPECT_EQ(options->split.QuestionMark, 0);
  EXPECT_EQ(options->log_mode, frame::LogMode::None);
  EXPECT_NE(s.engine->kana_reading(), nullptr);
  EXPECT_NE(s.engine->regenerate(), nullptr);
  EXPECT_TRUE(s.engine->grammar().tables.has_value());
}

class EngineTransfer_KJ : public testing::Test {
 protected:
  void SetUp() override {
    started_ = start(folder_, notifier_, analyzer_);
    ASSERT_NE(started_.engine, nullptr) << started_.status.message;
  }
  Engine_KJ& engine() { return *started_.engine; }

  // Fields that edit does not set are zero, apart from PeriodOnly, which is 1 as it is by default.
  void configure(const std::function<void(TransConfig_KJ&)>& edit) {
    TransConfig_KJ config;
    std::memset(&config, 0, sizeof config);
    config.PeriodOnly = 1;
    edit(config);
    EXPECT_EQ(engine().Configure(config), 1);
  }

  struct Call {
    int result;
    std::string output;
    std::int32_t size;
  };
  // `source` in code page `in_cp` (UTF-16 as little-endian bytes).
  Call transfer(int mode, std::string_view source, int in_cp, int out_cp = 932, std::int32_t size = 256,
                PosRecord* table = nullptr, std::int32_t* capacity = nullptr) {
    // Two bytes for each unit of size, so the same size also holds UTF-16. The length is even, 516
    // for a size of 256, which puts the two zero bytes in one pair, where the UTF-16 scan must
    // stop.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 1)) * 2 + 4, '#');
    buffer[buffer.size() - 1] = buffer[buffer.size() - 2] = '\0';  // keeps the reads below inside
    std::string text(source);
    // UTF-16 input needs two zero bytes as its end, so they are added for every code page.
    text.append(2, '\0');
    Call call{};
    call.size = size;
    call.result = engine().Transfer(mode, in_cp, out_cp, text.c_str(), buffer.data(), &call.size, table, capacity);
    std::size_t n = 0;
    if (out_cp == frame::kCodePageUtf16) {
      while (buffer[n] != 0 || buffer[n + 1] != 0) n += 2;
    } else {
      n = std::strlen(buffer.data());
    }
    call.output.assign(buffer.data(), n);
    return call;
  }

  // Members are destroyed in reverse order, so the engine goes before the notifier it points to
  // and the folder it was loaded from.
  test::KjEngineFolder folder_;
  RecordingNotifier notifier_;
  std::shared_ptr<test::FakeAnalyzer_KJ> analyzer_ = std::make_shared<test::FakeAnalyzer_KJ>();
  Started started_;
};

// 가나 in KS X 1001, in the engine code and in UTF-8.
constexpr std::string_view kKsGaNa = "\xb0\xa1\xb3\xaa";
// Converts the copy in place with the same converter the engine uses.
std::string engine_code(std::string_view ks) {
  std::string text(ks);
  engine::EngineCodec_KJ::LoadBuiltin()->KsToEngine(std::span<char>(text.data(), text.size()));
  return text;
}
const std::string kEngineGaNa = engine_code(kKsGaNa);
const std::string kUtf8GaNa = utf8(u"가나");
// The full stop as the analysis reads it (the jamo form widens single bytes).
const std::string kWideStop = "\x81\x44";

TEST_F(EngineTransfer_KJ, EveryInputCodePageReachesTheSameEngineText) {
  struct Case { const char* name; std::string source; int code_page; };
  // The bytes B0 A1 B3 AA are not valid UTF-8, so the last case shows the fallback to KS.
  const Case cases[] = {
      {"engine code as it is", std::string(kEngineGaNa), frame::kCodePageEngine},
      {"KS X 1001", std::string(kKsGaNa), frame::kCodePageKs},
      {"any other number is KS", std::string(kKsGaNa), 1252},
      {"UTF-8", kUtf8GaNa, frame::kCodePageUtf8},
      {"UTF-16", platform::utf16_to_le_bytes(u"가나"), frame::kCodePageUtf16},
      {"invalid UTF-8 is read as KS", std::string(kKsGaNa), frame::kCodePageUtf8},
  };
  for (const Case& c : cases) {
    const Call call = transfer(0, c.source, c.code_page);
    EXPECT_EQ(call.result, 0) << c.name;
    EXPECT_EQ(call.output, "KaNa") << c.name;
  }
}

TEST_F(EngineTransfer_KJ, OutputCodePages) {
  EXPECT_EQ(transfer(0, kUtf8GaNa, frame::kCodePageUtf8, frame::kCodePageUtf8).output, "KaNa");
  EXPECT_EQ(transfer(0, kUtf8GaNa, frame::kCodePageUtf8, frame::kCodePageUtf16).output,
            platform::utf16_to_le_bytes(u"KaNa"));
  // The engine and KS code pages are accepted for input but not for output.
  for (const int unsupported : {frame::kCodePageEngine, frame::kCodePageKs, 1252}) {
    const Call call = transfer(0, kUtf8GaNa, frame::kCodePageUtf8, unsupported);
    EXPECT_EQ(call.result, engine::kResultBadCodePage) << unsupported;
    EXPECT_EQ(call.output.substr(0, 4), "####") << unsupported << ": nothing is written";
  }
}

// The line feed comes out as CR LF and the blank after the first stop is kept, while both stops
// take their two-byte form.
TEST_F(EngineTransfer_KJ, ModeOneKeepsTheSeparatorsOfTwoSentences) {
  const Call call = transfer(1, utf8(u"가. 나.\n다"), frame::kCodePageUtf8);
  EXPECT_EQ(call.result, 0);
  EXPECT_EQ(call.output, "Ka" + kWideStop + " Na" + kWideStop + "\r\nDa");
}

// Code page 949 holds 똠 but KS X 1001 does not. Its 〓 takes the same two bytes, so 나 stays at byte
// 2 + 2 = 4 of the engine text. The spans start at record 1, which makes 나 record 3.
TEST_F(EngineTransfer_KJ, AUhcSyllableOutsideKsBecomesGetaAndKeepsTheRestAligned) {
  std::vector<PosRecord> table(8, PosRecord{});
  std::int32_t capacity = 8;
  const Call call = transfer(0, platform::utf16_to_le_bytes(u"가똠나"), frame::kCodePageUtf16, 932, 256, table.data(),
                             &capacity);
  EXPECT_EQ(call.result, 0);
  EXPECT_EQ(call.output, "Ka\x81\xacNa");  // 〓 between the two syllables
  EXPECT_EQ(table[0].target_offset, 3);
  EXPECT_EQ(table[3].source_offset, 4);
  EXPECT_EQ(table[3].source_length, 2);
}

// Source offsets count engine code, not the UTF-8 passed in: 나 starts at byte 2, not 3, and at
// character 1. The target numbers do not change because KaNa has one byte per character.
TEST_F(EngineTransfer_KJ, ShiftJisOutputKeepsBytesUnicodeGetsCharacters) {
  struct Case { int code_page; std::int32_t source_offset, source_length, target_offset, target_length; };
  for (const Case& c : {Case{932, 2, 2, 2, 2}, Case{1200, 1, 1, 2, 2}, Case{65001, 1, 1, 2, 2}}) {
    std::vector<PosRecord> table(4, PosRecord{});
    std::int32_t capacity = 4;
    const Call call = transfer(0, kUtf8GaNa, frame::kCodePageUtf8, c.code_page, 256, table.data(), &capacity);
    EXPECT_EQ(call.result, 0) << c.code_page;
    EXPECT_EQ(capacity, 3) << c.code_page;
    EXPECT_EQ(table[2].source_offset, c.source_offset) << c.code_page;
    EXPECT_EQ(table[2].source_length, c.source_length) << c.code_page;
    EXPECT_EQ(table[2].target_offset, c.target_offset) << c.code_page;
    EXPECT_EQ(table[2].target_length, c.target_length) << c.code_page;
  }
}

// KaNa and its NUL need 5 bytes. A size of 3 leaves room for Ka and the NUL, and size comes back
// as 5, enough for a second call. Two spans need 3 records, so a table of 2 is too short and
// capacity comes back as 3.
TEST_F(EngineTransfer_KJ, SizeProtocolAndShortTable) {
  const Call small = transfer(0, kUtf8GaNa, frame::kCodePageUtf8, 932, 3);
  EXPECT_EQ(small.result, engine::kResultOutputTooSmall);
  EXPECT_EQ(small.size, 5);
  EXPECT_EQ(small.output, "Ka");
  std::vector<PosRecord> table(2, PosRecord{});
  std::int32_t capacity = 2;
  const Call short_table = transfer(0, kUtf8GaNa, frame::kCodePageUtf8, 932, 256, table.data(), &capacity);
  EXPECT_EQ(short_table.result, engine::kResultTableTooSmall);
  EXPECT_EQ(short_table.output, "KaNa") << "the output is complete";
  EXPECT_EQ(capacity, 3);
}

TEST_F(EngineTransfer_KJ, AnOverlongUnitIsNotAnalysedInModeZero) {
  // 각 spells Kak: three letters, six bytes of jamo form each.
  std::string unit;
  const std::string gak = engine_code("\xb0\xa2");
  // The division rounds down and one is added, so the jamo form passes the limit: a limit of 600
  // would give 101 syllables and 606 bytes.
  for (std::size_t i = 0; i < kJamoFormLimit / 6 + 1; ++i) unit += gak;
  const Call call = transfer(0, unit, frame::kCodePageEngine);
  EXPECT_EQ(call.result, engine::kResultTransliterated);
  EXPECT_EQ(call.output.substr(0, 4), "####") << "nothing is written";
  // A size of 1 has no room for text besides the NUL, so this result shows that the shorter unit
  // was translated and not turned away.
  EXPECT_EQ(transfer(0, unit.substr(0, unit.size() - 2 * gak.size()), frame::kCodePageEngine, 932, 1).result,
            engine::kResultOutputTooSmall)
      << "one syllable less fits";
}

// The engine is still running when the log is read, so the entries must be in the file once the
// call has returned. The source is looked for as the KS bytes the caller passed.
TEST_F(EngineTransfer_KJ, TaskLogEntries) {
  configure([](TransConfig_KJ& c) {
    c.WriteLog = 1;
    std::strcpy(c.LogFileName, "kjrun");
  });
  transfer(0, kKsGaNa, frame::kCodePageKs);
  std::ifstream log(folder_.path() / "Log" / (engine().log_stamp() + "_kjrun.log"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Set KJ Configuration"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(kKsGaNa)), std::string::npos) << text;
  EXPECT_NE(text.find("Translation is OK"), std::string::npos) << text;
  EXPECT_EQ(engine().active_calls(), 0);
}

// The serial outputs are the reference. Thread t takes text (t + round) % 4, so thread 5 starts
// with text 1, and different texts are in work at the same time.
TEST_F(EngineTransfer_KJ, ConcurrentCallsMatchSerialCalls) {
  const std::vector<std::string> texts = {kUtf8GaNa, utf8(u"잘 가. 내일 봐"), utf8(u"가?  나!\n\n다"),
                                          utf8(u"한국어 문장입니다.")};
  std::vector<std::string> serial;
  for (const auto& t : texts) serial.push_back(transfer(1, t, frame::kCodePageUtf8, frame::kCodePageUtf8, 512).output);
  std::vector<std::thread> threads;
  // One counter per thread, so the threads need no lock to count.
  std::vector<int> mismatches(6, 0);
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        const std::size_t i = static_cast<std::size_t>(t + round) % texts.size();
        if (transfer(1, texts[i], frame::kCodePageUtf8, frame::kCodePageUtf8, 512).output != serial[i])
          ++mismatches[static_cast<std::size_t>(t)];
        // Replaces the options while other threads translate. PeriodOnly stays 1, so the sentences
        // are split as before and the outputs must not change.
        if (round % 5 == 0) configure([](TransConfig_KJ& c) { c.WriteLog = 2; });
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
  // The threads have been joined, so no call may still be counted as running.
  EXPECT_EQ(engine().active_calls(), 0);
}

}  // namespace
}  // namespace qvt::kj
