/*
 * Tests the engine through its public methods, with fake linguistic parts and a temporary engine
 * folder in place of real data. The first group starts engines from intact and broken folders and
 * checks the reported failure. The EngineTransfer fixture then starts a fresh engine for each
 * test, and its transfer helper wraps the raw buffer interface so that a test can compare result,
 * text and needed size. The later tests cover position tables, retries after a short buffer or
 * table, logging, concurrent calls and the dictionary slot locks. Most expectations rest on the
 * fakes, which give 가 for each word.
 */
#include "engine/jk/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/jk/input_text.h"
#include "engine/jk/output_text.h"
#include "engine/jk/translator.h"
#include "engine/jk/testdata/engine_folder_fixture.h"

namespace qvt::jk {
namespace {

using engine::PosRecord;
using platform::RecordingNotifier;

// Keeps the status beside the engine, so that a failed start can still be examined when the
// pointer is empty.
struct Started {
  std::unique_ptr<Engine_JK> engine;
  StartStatus status;
};

// The engine stores the notifier's address, so the caller's notifier has to live longer than the
// returned engine.
Started start(const test::EngineFolder& folder, RecordingNotifier& notifier) {
  Started s;
  StartInputs inputs;
  inputs.folder = folder.path();
  inputs.parts = test::FakeParts();
  inputs.notifier = &notifier;
  s.engine = Engine_JK::Start(std::move(inputs), s.status);
  return s;
}

// Each case breaks one thing in an otherwise complete folder, so the failure code shows which
// start step noticed it. The message must also name the missing or damaged item.
TEST(EngineStart, FailsAndSaysWhy) {
  struct Case { const char* name; test::FolderContents contents; StartFailure failure; const char* mentions; };
  const Case cases[] = {
      {"no Lexcut", {.lexcut = false}, StartFailure::LexcutNotLoaded, "libLexcut.so"},
      {"no HanMod", {.hanmod = false}, StartFailure::HanModNotLoaded, "libHanMod.so"},
      {"HanMod lacks an export", {.hanmod_without_regenerate = true}, StartFailure::HanModExportMissing,
       "ReHanModerate"},
      {"no JKMAIN", {.system_dictionary = false}, StartFailure::SystemDictionary, "JKMAIN"},
      {"a flipped byte in a JKMAIN record", {.damaged_system_dictionary = true}, StartFailure::SystemDictionary,
       "JKMAIN.DDB"},
      {"parser init refuses", {.refuse_parser_init = true}, StartFailure::ParserInit, "InitJpnParse"},
  };
  // Folder and notifier are new for each case, so events do not add up from one case to the next.
  // The two events expected for the system dictionary are the beep and the message box.
  for (const Case& c : cases) {
    test::EngineFolder folder(c.contents);
    RecordingNotifier notifier;
    Started s = start(folder, notifier);
    EXPECT_EQ(s.engine, nullptr) << c.name;
    EXPECT_EQ(s.status.failure, c.failure) << c.name;
    EXPECT_NE(s.status.message.find(c.mentions), std::string::npos) << c.name << ": " << s.status.message;
    // Only the system dictionary reports with a message box.
    EXPECT_EQ(notifier.events().size(), c.failure == StartFailure::SystemDictionary ? 2u : 0u) << c.name;
  }
}

TEST(EngineStart, ReadyEngineHasItsFoldersAndStamp) {
  test::EngineFolder folder;
  RecordingNotifier notifier;
  Started s = start(folder, notifier);
  // A fatal assertion, since the lines below dereference the engine.
  ASSERT_NE(s.engine, nullptr) << s.status.message;
  EXPECT_TRUE(s.status.ok());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "Log"));
  EXPECT_EQ(s.engine->folders().order_file, folder.path() / "systemdic" / "SYSTEM_JK.IDX");
  // The task log test relies on this length when it cuts the stamp off a file name.
  EXPECT_EQ(s.engine->log_stamp().size(), 20u);
  EXPECT_EQ(s.engine->log_stamp().substr(0, 3), "JK_");
  // Holds before any Configure call, which is why a dictionary failure during the start can show
  // its message.
  EXPECT_TRUE(s.engine->options()->show_messages);
}

// Calls Resolve directly, without starting an engine. With the setting on, log, error log and
// order file move below the state directory, while the dictionary folder stays with the engine.
TEST(EngineStart, PerUserSettingMovesWritableFiles) {
  test::EngineFolder folder;
  const std::filesystem::path state = folder.path() / "state";
  // The temporary stream closes at the end of this statement, so the setting is on disk before
  // Resolve runs.
  std::ofstream(folder.path() / "QKJKDLL.INI") << "[Folders]\nPerUserFiles=1\n";
  ::setenv("XDG_STATE_HOME", state.c_str(), 1);
  // The variable belongs to the whole process, so it is set around this one call and removed
  // before the checks.
  const EngineFolders f = EngineFolders::Resolve(frame::kIdentity_JK, folder.path());
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(f.log, state / "qvt" / "QKJKDLL" / "Log");
  EXPECT_EQ(f.error_log, state / "qvt" / "QKJKDLL" / "errorlog.txt");
  EXPECT_EQ(f.order_file, state / "qvt" / "QKJKDLL" / "systemdic" / "SYSTEM_JK.IDX");
  EXPECT_EQ(f.dictionary, folder.path() / "systemdic");
  EXPECT_TRUE(std::filesystem::is_directory(f.log));
}

class EngineTransfer : public testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so engine() is not called on an
  // empty pointer.
  void SetUp() override {
    started_ = start(folder_, notifier_);
    ASSERT_NE(started_.engine, nullptr) << started_.status.message;
  }
  Engine_JK& engine() { return *started_.engine; }

  // Starts from an all-zero configuration with PeriodOnly set, then lets the test change just the
  // fields it cares about. Text fields left alone are therefore empty strings.
  void configure(const std::function<void(TransConfig_JK&)>& edit) {
    TransConfig_JK config;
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
  // Runs one Transfer and reads its output back as a string. `size` goes in as the buffer size and
  // call.size comes back as the engine left it, which after kResultOutputTooSmall is the size to
  // retry with.
  Call transfer(int mode, std::string_view source, int out_cp = kCodePageEngine, std::int32_t size = 256,
                PosRecord* table = nullptr, std::int32_t* capacity = nullptr, int in_cp = 932) {
    // UTF-16 sizes count two-byte units, so the buffer has twice `size` bytes plus four: 516 for
    // 256. The '#' filling lets a test see that nothing was written.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 1)) * 2 + 4, '#');
    buffer[buffer.size() - 1] = buffer[buffer.size() - 2] = '\0';  // keeps the reads below inside
    // A string_view need not end in a zero byte, but Transfer takes a C string.
    const std::string text(source);
    Call call{};
    call.size = size;
    call.result = engine().Transfer(mode, in_cp, out_cp, text.c_str(), buffer.data(), &call.size, table, capacity);
    // strlen is no use for UTF-16: 가 is stored as 00 AC, so it would stop at the first byte. The
    // loop below looks for a zero pair instead, in steps of two bytes.
    call.output.assign(buffer.data(), out_cp == kCodePageUtf16 ? 0 : std::strlen(buffer.data()));
    if (out_cp == kCodePageUtf16) {
      std::size_t n = 0;
      while (buffer[n] != 0 || buffer[n + 1] != 0) n += 2;
      call.output.assign(buffer.data(), n);
    }
    return call;
  }

  // Members are destroyed in reverse order, so the engine goes first, while the notifier it points
  // to and its folder still exist.
  test::EngineFolder folder_;
  RecordingNotifier notifier_;
  Started started_;
};

// 日本 (two Kanji) is analysed as two words, each translated as 가.
constexpr std::string_view kNihon = "\x93\xfa\x96\x7b";
// The engine-code form of the translation of 日本: two syllables with a blank between the words,
// five bytes in all.
const std::string kGaGa = std::string(test::kEngineGa) + " " + std::string(test::kEngineGa);

// Record 0 carries the number of spans in target_offset, here 2, and the spans follow from record
// 1, so three records are used. The first 가 takes two bytes and the blank one, which puts the
// second word at target byte 3.
TEST_F(EngineTransfer, ModeZeroTranslatesWithTable) {
  std::vector<PosRecord> table(4, PosRecord{});
  std::int32_t capacity = 4;
  const Call call = transfer(0, kNihon, kCodePageKs, 256, table.data(), &capacity);
  EXPECT_EQ(call.result, engine::kResultOk);
  EXPECT_EQ(call.output, "\xb0\xa1 \xb0\xa1");
  EXPECT_EQ(capacity, 3);
  ASSERT_EQ(table[0].target_offset, 2);
  EXPECT_EQ(table[2].source_offset, 2);  // mapped back to Shift-JIS bytes
  EXPECT_EQ(table[2].source_length, 2);
  EXPECT_EQ(table[2].target_offset, 3);
}

// The same two words as in the KS test, but counted in characters: source offset 2 becomes 1,
// target offset 3 becomes 2, and both lengths shrink from 2 to 1.
TEST_F(EngineTransfer, UnicodeOutputCountsCharacters) {
  std::vector<PosRecord> table(4, PosRecord{});
  std::int32_t capacity = 4;
  const Call call = transfer(0, kNihon, kCodePageUtf16, 256, table.data(), &capacity);
  EXPECT_EQ(call.result, engine::kResultOk);
  // The length is given because the text contains zero bytes.
  EXPECT_EQ(call.output, std::string("\x00\xac \x00\x00\xac", 6));
  EXPECT_EQ(table[2].source_offset, 1);
  EXPECT_EQ(table[2].source_length, 1);
  EXPECT_EQ(table[2].target_offset, 2);
  EXPECT_EQ(table[2].target_length, 1);
}

// Size 3 is too small in every form: the text with its terminator needs 6 bytes in KS, 8 in UTF-8
// and 4 units in UTF-16. The size reported by the first call must then fit exactly.
TEST_F(EngineTransfer, TooSmallThenRetryForEveryOutputCodePage) {
  for (int cp : {kCodePageEngine, kCodePageKs, kCodePageUtf8, kCodePageUtf16}) {
    const Call first = transfer(0, kNihon, cp, 3);
    ASSERT_EQ(first.result, engine::kResultOutputTooSmall) << cp;
    const Call retry = transfer(0, kNihon, cp, first.size);
    EXPECT_EQ(retry.result, engine::kResultOk) << cp;
    const std::size_t unit = cp == kCodePageUtf16 ? 2 : 1;
    // For UTF-16 the output has 6 bytes, so 6 / 2 + 1 gives the 4 units asked for.
    EXPECT_EQ(retry.output.size() / unit + 1, static_cast<std::size_t>(first.size)) << cp;
  }
}

// 932 is accepted for the source but not for the output. The code page is refused before anything
// is copied, so the '#' filling is still there.
TEST_F(EngineTransfer, UnsupportedOutputCodePageWritesNothing) {
  const Call call = transfer(0, kNihon, 932);
  EXPECT_EQ(call.result, engine::kResultBadCodePage);
  EXPECT_EQ(call.output.substr(0, 2), "##");
}

// One record holds the count and leaves no room for a span. The engine raises the capacity to what
// it needs, yet still delivers the text.
TEST_F(EngineTransfer, TableOfOneRecordAsksForMore) {
  std::vector<PosRecord> table(1, PosRecord{});
  std::int32_t capacity = 1;
  const Call call = transfer(0, kNihon, kCodePageEngine, 256, table.data(), &capacity);
  EXPECT_EQ(call.result, engine::kResultTableTooSmall);
  EXPECT_GE(capacity, 2);
  EXPECT_EQ(call.output, kGaGa);  // the output is complete
}

// Sentences of 1 to `longest` words, each closed by 。, in Shift-JIS.
std::string GrowingSentences(int longest) {
  // With `longest` 12 this makes 78 words and 12 closing marks, each sentence needing more spans
  // than the one before.
  std::string text;
  for (int words = 1; words <= longest; ++words) {
    for (int w = 0; w < words; ++w) text += "\x93\xfa";  // 日
    text += "\x81\x42";
  }
  return text;
}

// Double-byte characters with 。 at random places: sentences of up to 60 words.
std::string RandomSentences(std::size_t characters, std::uint32_t seed) {
  std::string text;
  for (std::size_t i = 0; i < characters; ++i) {
    // Unsigned arithmetic wraps in a defined way, so a given seed produces the same text on every
    // run and a failure can be repeated.
    seed = seed * 1103515245u + 12345u;
    const std::uint32_t r = seed >> 8;
    if (r % 60 == 0) {
      text += "\x81\x42";
      continue;
    }
    // Lead bytes run from 0x88 to 0x9F and trail bytes from 0x40 to 0xFB. 0x7F is not a valid
    // Shift-JIS trail byte and is replaced by 0x80.
    text += static_cast<char>(0x88 + r % 0x18);
    const unsigned trail = 0x40 + (r >> 8) % 0xBC;
    text += static_cast<char>(trail == 0x7F ? 0x80 : trail);
  }
  return text;
}

TEST_F(EngineTransfer, RegressionSentenceModesStayInsideTheTable) {
  // Each sentence was given the count the one before it needed as its
  // capacity, so a short first sentence let a longer one write past the
  // caller's table. Records behind the table must stay untouched, and a
  // call that answers 0 must have had room for everything.
  constexpr std::size_t kGuard = 16;
  const std::string texts[] = {GrowingSentences(12), RandomSentences(4000, 7), RandomSentences(4000, 99)};
  for (const std::string& text : texts) {
    for (std::int32_t size : {1, 2, 3, 5, 100, 300}) {
      std::vector<PosRecord> table(static_cast<std::size_t>(size) + kGuard);
      // The pattern covers the guard records too; a single changed byte behind the first `size`
      // records reveals a write past the table.
      std::memset(static_cast<void*>(table.data()), 0x5A, table.size() * sizeof(PosRecord));
      std::int32_t capacity = size;
      // The output size of 1 << 20 is far above what these texts need, so the table is the one
      // limit that can be hit.
      const Call call = transfer(1, text, kCodePageEngine, 1 << 20, table.data(), &capacity);
      const auto* guard = reinterpret_cast<const unsigned char*>(table.data() + size);
      EXPECT_TRUE(std::all_of(guard, guard + kGuard * sizeof(PosRecord), [](unsigned char b) { return b == 0x5A; }))
          << "capacity " << size;
      ASSERT_TRUE(call.result == engine::kResultOk || call.result == engine::kResultTableTooSmall) << call.result;
      if (call.result == engine::kResultOk) {
        EXPECT_LE(capacity, size);
        // Strictly less, because record 0 takes a place of its own: with 5 records at most 4 spans
        // fit.
        EXPECT_LT(table[0].target_offset, size);
        continue;
      }
      // Asked for more: a table of the size asked for takes every sentence.
      EXPECT_GT(capacity, size);
      // Retries with exactly the reported capacity, which must be enough for all sentences
      // together and not just for the one that overflowed.
      std::vector<PosRecord> larger(static_cast<std::size_t>(capacity));
      std::int32_t larger_capacity = capacity;
      EXPECT_EQ(transfer(1, text, kCodePageEngine, 1 << 20, larger.data(), &larger_capacity).result, engine::kResultOk)
          << "capacity " << capacity;
    }
  }
}

// The whole sentence becomes a single span: two bytes for カ and one for the question mark, on both
// sides. The second call offers one record and is told that two are needed, the count and the
// span.
TEST_F(EngineTransfer, NotAnalysedIsTransliteratedWithOneSpan) {
  // "?" makes the fake analysis fail; カ is transliterated as 가.
  std::vector<PosRecord> table(3, PosRecord{});
  std::int32_t capacity = 3;
  const Call call = transfer(0, "\x83\x4a?", kCodePageEngine, 256, table.data(), &capacity);
  EXPECT_EQ(call.result, engine::kResultTransliterated);
  EXPECT_EQ(call.output, std::string(test::kEngineGa) + "?");
  EXPECT_EQ(table[0].target_offset, 1);
  EXPECT_EQ(table[1].source_length, 3);
  EXPECT_EQ(table[1].target_length, 3);

  std::int32_t one = 1;
  EXPECT_EQ(transfer(0, "\x83\x4a?", kCodePageEngine, 256, table.data(), &one).result, engine::kResultTableTooSmall);
  EXPECT_EQ(one, 2);
}

// Mode 0 treats an empty text as one transliterated sentence and still reports one span, whereas
// mode 1 answers a plain kResultOk. Neither writes any text.
TEST_F(EngineTransfer, EmptySource) {
  std::vector<PosRecord> table(2, PosRecord{});
  std::int32_t capacity = 2;
  const Call zero = transfer(0, "", kCodePageEngine, 16, table.data(), &capacity);
  EXPECT_EQ(zero.result, engine::kResultTransliterated);
  EXPECT_EQ(zero.output, "");
  EXPECT_EQ(table[0].target_offset, 1);
  const Call one = transfer(1, "", kCodePageEngine, 16);
  EXPECT_EQ(one.result, engine::kResultOk);
  EXPECT_EQ(one.output, "");
}

// Mode 1 translates both lines, and 。 counts as a word there, giving three syllables and then two.
// Mode 2 leaves the Kanji and 。 as they are and turns just カ into 가. In both the line feed comes
// out as \r\n.
TEST_F(EngineTransfer, ModesOneAndTwoKeepSeparators) {
  const std::string text = std::string(kNihon) + "\x81\x42\n\x83\x4a\x81\x42";  // 日本。\nカ。
  const Call one = transfer(1, text);
  EXPECT_EQ(one.result, engine::kResultOk);
  EXPECT_EQ(one.output, std::string(test::kEngineGa) + " " + std::string(test::kEngineGa) + " " +
                            std::string(test::kEngineGa) + "\r\n" + std::string(test::kEngineGa) + " " +
                            std::string(test::kEngineGa));
  const Call two = transfer(2, text);
  EXPECT_EQ(two.result, engine::kResultOk);
  EXPECT_EQ(two.output, std::string(kNihon) + "\x81\x42\r\n" + std::string(test::kEngineGa) + "\x81\x42");
}

// Messages are switched on because the test wants to see the notice. The output buffer must stay
// untouched, as this result carries no text.
TEST_F(EngineTransfer, NoMemoryForAnalysisGives100WithMessage) {
  configure([](TransConfig_JK& c) { c.ShowMessages = 1; });
  const Call call = transfer(0, "a!");
  EXPECT_EQ(call.result, engine::kResultNoAnalysisMemory);
  EXPECT_EQ(call.output.substr(0, 2), "##");
  const auto events = notifier_.events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().text, "翻訳できませんでした。");
}

// The table and the buffer are both large enough here, so the fallback comes from the number of
// morphemes and phrases. The text must come back unchanged.
TEST_F(EngineTransfer, RegressionTooManySlotsIsTransliteratedNotEndless555) {
  std::vector<PosRecord> table(400, PosRecord{});
  std::int32_t capacity = 400;
  const std::string text(200, 'a');  // 200 morphemes and 200 phrases
  const Call call = transfer(0, text, kCodePageEngine, 1024, table.data(), &capacity);
  EXPECT_EQ(call.result, engine::kResultTransliterated);
  EXPECT_EQ(call.output, text);
}

TEST_F(EngineTransfer, RegressionSentenceWithoutWordsIsNotDropped) {
  // A parser failure and an analysis without words both come back transliterated.
  EXPECT_EQ(transfer(0, "a#").output, "a#");
  EXPECT_EQ(transfer(1, "x?").output, "x?");
}

// A text of exactly kAnalysisTextLimit characters is already too long for the analysis. The buffer
// has one byte more than the text, for the terminator.
TEST_F(EngineTransfer, RegressionOverlongSentenceIsTransliterated) {
  const std::string text(kAnalysisTextLimit, 'b');
  const Call call = transfer(0, text, kCodePageEngine, static_cast<std::int32_t>(text.size() + 1));
  EXPECT_EQ(call.result, engine::kResultTransliterated);
  EXPECT_EQ(call.output.size(), text.size());
}

// The four bytes after the letter form one character that Shift-JIS lacks. It has to arrive as a
// single replacement, giving one 가 and not several.
TEST_F(EngineTransfer, Utf8InputWithFourByteSequence) {
  const Call call = transfer(0, "a\xf0\x9f\x98\x80", kCodePageEngine, 64, nullptr, nullptr, kCodePageUtf8);
  EXPECT_EQ(call.result, engine::kResultOk);
  EXPECT_EQ(call.output, "a " + std::string(test::kEngineGa));  // the geta mark is one word
}

// Configure is logged as task 0, so the first translation is task 1 and leaves two entries, its
// source and its outcome.
TEST_F(EngineTransfer, TaskLogEntriesPerCall) {
  configure([](TransConfig_JK& c) {
    c.WriteLog = 1;
    std::strcpy(c.LogFileName, "mylog");
  });
  transfer(0, "abc");
  std::vector<std::filesystem::path> logs;
  for (const auto& e : std::filesystem::directory_iterator(folder_.path() / "Log")) logs.push_back(e.path());
  ASSERT_EQ(logs.size(), 1u);
  // Skips the 20-character stamp, which differs from run to run.
  EXPECT_EQ(logs[0].filename().string().substr(20), "_mylog.log");
  // Binary mode keeps the \r\n pairs that the searches below look for.
  std::ifstream in(logs[0], std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("TaskNumber = 0\nSet JK Configuration\r\n\r\n"), std::string::npos);
  EXPECT_NE(content.find("TaskNumber = 1\nabc\r\n\r\n"), std::string::npos);
  EXPECT_NE(content.find("TaskNumber = 1\nTranslation is OK\r\n\r\n"), std::string::npos);
  EXPECT_EQ(engine().active_calls(), 0);
}

// Looks at the folder after the call has ended: with WriteLog 2 it must be empty again, though the
// folder itself remains.
TEST_F(EngineTransfer, SourceCopyModeLeavesNoFile) {
  configure([](TransConfig_JK& c) { c.WriteLog = 2; });
  transfer(0, "abc");
  EXPECT_TRUE(std::filesystem::is_empty(folder_.path() / "Log"));
}

// Takes the expected texts from serial calls, then repeats them on 8 threads for 25 rounds, 200
// calls in all. Nothing about the text may depend on what runs beside it.
TEST_F(EngineTransfer, ConcurrentCallsMatchSerialCalls) {
  const std::vector<std::string> texts = {std::string(kNihon), "abc. def.", "\x83\x4a?", "x\ny\n\nz"};
  std::vector<std::string> serial;
  for (const auto& t : texts) serial.push_back(transfer(1, t, kCodePageUtf8, 512).output);
  std::vector<std::thread> threads;
  std::vector<int> mismatches(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 25; ++round) {
        // The thread number shifts the index, so threads in the same round work on different
        // texts: in round 0, threads 0 to 3 take texts 0 to 3.
        const std::size_t i = static_cast<std::size_t>(t + round) % texts.size();
        // Each thread counts in its own element, so no lock is needed; the counts are read after
        // all threads are joined.
        if (transfer(1, texts[i], kCodePageUtf8, 512).output != serial[i]) ++mismatches[static_cast<std::size_t>(t)];
        // Replaces the options in rounds 0, 5, 10, 15 and 20 while other threads translate, which
        // must not disturb their calls.
        if (round % 5 == 0) configure([](TransConfig_JK& c) { c.WriteLog = 2; });
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
  EXPECT_EQ(engine().active_calls(), 0);
}

// The lock takes the slot as a character and the path getter as a number; the path is read while
// the slot is held.
TEST_F(EngineTransfer, ConfigurePublishesPathsUnderSlotLocks) {
  configure([](TransConfig_JK& c) { std::strcpy(c.UserDicPath1, "/dic/one"); });
  engine().LockDicSlot('1');
  EXPECT_EQ(engine().dic_path_locked(1), "/dic/one");
  engine().UnlockDicSlot('1');
  engine().LockDicSlot('x');  // any other character does nothing
  engine().UnlockDicSlot('x');
}

// A translation keeps a user slot's files open while the slot's change count
// stands: any holder of the slot but a look-up moves it.
TEST_F(EngineTransfer, UserSlotCountsChangesOfItsHolders) {
  engine().LockDicSlot('2');
  // Each count is read with the slot locked. UnlockDicSlotUnchanged must leave it as it was, while
  // the plain unlock further down must raise it for the next holder.
  const std::uint64_t before = engine().dic_changes_locked(2);
  engine().UnlockDicSlotUnchanged('2');
  engine().LockDicSlot('2');
  EXPECT_EQ(engine().dic_changes_locked(2), before);
  engine().UnlockDicSlot('2');
  engine().LockDicSlot('2');
  EXPECT_GT(engine().dic_changes_locked(2), before);
  engine().UnlockDicSlot('2');
}

// The fake generator answers with the span count from record 0, so "RE1" shows that table and
// buffer reach it. The order file is removed twice to show that a missing one also gives 0.
TEST_F(EngineTransfer, RegenerationAndOrderFileRemoval) {
  std::vector<PosRecord> table(2, PosRecord{});
  table[0].target_offset = 1;
  char out[16];
  EXPECT_EQ(engine().ReHanModerate(out, sizeof out, table.data()), 0);
  EXPECT_STREQ(out, "RE1");
  std::ofstream(engine().folders().order_file) << "x";
  EXPECT_EQ(engine().RemoveSystemIdx(), 0);
  EXPECT_FALSE(std::filesystem::exists(engine().folders().order_file));
  EXPECT_EQ(engine().RemoveSystemIdx(), 0);
}

}  // namespace
}  // namespace qvt::jk
