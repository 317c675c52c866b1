/*
 * Opens real files from a temporary folder through the file-open commands and checks the resulting
 * document, code state, direction, title and messages. The Editor fixture connects a real document
 * and loader to a fake host and in-memory settings, and records each detector answer, so a test
 * can prove that detection was skipped. Expected texts are written in UTF-8 and converted to the
 * code pages in which the document stores them. The FileOpen tests at the end cover what surrounds
 * a load: reload commands, the dialog's code choice, direction commands and failed opens.
 */
#include "editor/app/text_load.h"

#include <gtest/gtest.h>

#include "editor/app/bilingual_file.h"
#include "editor/app/doc_test_support.h"
#include "editor/app/file_open.h"
#include "editor/app/hangul_conv.h"
#include "editor/app/text_export.h"
#include "outside/charsetpick/charsetpick.h"
#include "platform/code_page.h"

namespace qvt::editor {
namespace {

using platform::CodePage;

// Both samples are two lines that each end in a line break, so a load yields two sentences and the
// last break has no text after it.
const std::string kJapanese = "今日は雨です。\r\n明日は晴れるでしょう。\r\n";
const std::string kKorean = "오늘은 비가 옵니다.\r\n내일은 맑겠습니다.\r\n";

std::string Convert(const std::string& utf8, CodePage to) { return platform::convert(utf8, CodePage::Utf8, to).bytes; }
std::string Utf16(const std::string& utf8) {
  return platform::utf16_to_le_bytes(platform::to_utf16(utf8, CodePage::Utf8).text);
}

// The UTF-8 text in one of the seven codes, with its byte-order mark when
// asked and the code has one.
std::string Encode(const std::string& utf8, int code, bool mark) {
  switch (code) {
    case kCodeSjis:
      return Convert(utf8, CodePage::Cp932);
    case kCodeKs:
      return Convert(utf8, CodePage::Cp949);
    case kCodeHanquill:
      return CHangulConv::LoadTables()->KsToEngine(Convert(utf8, CodePage::Cp949));
    case kCodeUtf16Japanese:
    case kCodeUtf16Korean:
      return (mark ? "\xFF\xFE" : "") + Utf16(utf8);
    default:
      return (mark ? "\xEF\xBB\xBF" : "") + utf8;
  }
}

// Everything a load touches, over fakes.
struct Editor {
  testing::TempFolder folder;
  testing::FakeHost host;
  ShellState shell;
  platform::MemorySettingsRegistry registry;
  CSettingsStore settings{registry, nullptr};
  // The document holds on to the members above it and the commands below hold on to the document,
  // so the order of declaration is also the order in which they must be built.
  CQVTDoc doc{host, shell.file_codes, settings};
  RecentFileList recent;
  std::vector<int> detections;
  // When set, this answer replaces the real detector's, which lets a test make the detector
  // disagree with the byte-order mark.
  std::optional<int> scripted_detection;
  bool busy = false;
  FileOpenCommands open{doc,
                        host,
                        shell,
                        settings,
                        recent,
                        [this](const unsigned char* b, int mask, int n) {
                          const int code = scripted_detection ? *scripted_detection : charsetpick::Detect(b, mask, n);
                          detections.push_back(code);
                          return code;
                        },
                        [this] { return busy; }};
  platform::CommandRouter router;

  Editor() {
    doc.OnNewDocument();
    router.set_chain({&open.commands()});
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    testing::WriteBytes(path, bytes);
    return path;
  }
  // The document's texts of one language joined with their separators.
  std::string Joined(int language) const {
    std::string out;
    // Separator before text is the same order ExportLanguageText writes, so the result can be
    // compared with the source file's text.
    for (const Sentence& s : doc.Sentences()) out += s.text(kSeparatorText) + s.text(language);
    return out;
  }
};

TEST(TextLoad, SevenCodesWithAndWithoutMarks) {
  struct Case {
    int code;
    bool korean;
    const char* suffix;
  };
  const Case cases[] = {
      {kCodeSjis, false, " (シフト・JIS)"},      {kCodeKs, true, " (KS)"},
      {kCodeHanquill, true, " (HQ)"},            {kCodeUtf16Japanese, false, " (UNICODE･日)"},
      {kCodeUtf16Korean, true, " (UNICODE･韓)"}, {kCodeUtf8Japanese, false, " (UTF8･日)"},
      {kCodeUtf8Korean, true, " (UTF8･韓)"},
  };
  for (const Case& c : cases) {
    for (bool mark : {false, true}) {
      // A new fixture for each of the fourteen runs, because a load leaves flags, Unicode choice
      // and direction behind that would influence the next one.
      Editor e;
      const std::string& source = c.korean ? kKorean : kJapanese;
      const std::string path = e.Write("text.txt", Encode(source, c.code, mark));
      const std::string what = std::to_string(c.code) + (mark ? " marked" : "");
      ASSERT_TRUE(e.open.OpenDocumentFile(path)) << what;
      EXPECT_EQ(e.shell.last_file_code, c.code) << what;
      EXPECT_EQ(e.host.direction, c.korean ? kDirectionKJ : kDirectionJK) << what;
      EXPECT_EQ(e.doc.Title(), std::string("text.txt") + c.suffix) << what;
      // Two bytes are the CR LF at the end of the sample. A separator belongs to the sentence that
      // follows it, and after the last break there is none.
      const std::string expected = source.substr(0, source.size() - 2);  // the final line break is not kept
      EXPECT_EQ(e.Joined(c.korean ? kKoreanText : kJapaneseText),
                Convert(expected, c.korean ? CodePage::Cp949 : CodePage::Cp932))
          << what;
      EXPECT_TRUE(e.doc.m_bImportedText) << what;
    }
  }
}

TEST(TextLoad, MarksDetectionAndDirection) {
  {  // EF BB BF, automatic, detector 4: UTF-8 Japanese, Unicode choice 2.
    Editor e;
    e.scripted_detection = 4;
    ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("a.txt", "\xEF\xBB\xBF" + kJapanese)));
    EXPECT_EQ(e.shell.last_file_code, kCodeUtf8Japanese);
    EXPECT_EQ(e.shell.file_codes.unicode_choice, 2);
    EXPECT_EQ(e.doc.Text(0, kJapaneseText), Convert("今日は雨です。", CodePage::Cp932));
  }
  {  // The mark fixes the form even when the detector names Shift-JIS.
    Editor e;
    // Answer 1 alone would mean multibyte Shift-JIS. Load keeps only its language bits and adds
    // the form of the mark, which makes kCodeUtf8Japanese, and the text is decoded as UTF-8.
    e.scripted_detection = 1;
    ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("a.txt", "\xEF\xBB\xBF" + kJapanese)));
    EXPECT_EQ(e.shell.last_file_code, kCodeUtf8Japanese);
    EXPECT_EQ(e.doc.Text(0, kJapaneseText), Convert("今日は雨です。", CodePage::Cp932));
  }
  {  // FF FE with the choice "韓国語(Unicode)": UTF-16 Korean, no detection.
    Editor e;
    // Any choice other than 0 turns detection off, so the flags set here by hand are the ones Load
    // uses for language and direction.
    e.shell.file_codes.input_code_choice = 6;
    e.shell.file_codes.input_code_flags = kCodeUtf16Korean;
    e.shell.file_codes.unicode_choice = 1;
    ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("k.txt", "\xFF\xFE" + Utf16(kKorean)), true));
    EXPECT_TRUE(e.detections.empty());
    EXPECT_EQ(e.host.direction, kDirectionKJ);
    EXPECT_EQ(e.doc.Text(0, kKoreanText), Convert("오늘은 비가 옵니다.", CodePage::Cp949));
  }
  struct DirectionCase {
    const char* what;
    bool auto_check;
    int direction;
    std::string bytes;
    int after;
  };
  const DirectionCase directions[] = {
      {"KS in JK switches", true, 0, Encode(kKorean, kCodeKs, false), 1},
      {"unrecognised in JK switches", true, 0, "plain ascii\r\n", 1},
      {"unrecognised in KJ stays", true, 1, "plain ascii\r\n", 1},
      {"Shift-JIS in KJ switches", true, 1, Encode(kJapanese, kCodeSjis, false), 0},
      {"AutoFileCheck 0 never", false, 0, Encode(kKorean, kCodeKs, false), 0},
  };
  for (const DirectionCase& c : directions) {
    Editor e;
    // Both values are set before the open, since Load compares the file's language with the
    // direction in force at that moment.
    e.shell.auto_file_check = c.auto_check;
    e.host.direction = c.direction;
    ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("d.txt", c.bytes))) << c.what;
    EXPECT_EQ(e.host.direction, c.after) << c.what;
  }
}

TEST(TextLoad, BilingualAndLineFiles) {
  Editor e;
  std::vector<Sentence> sentences(2);
  sentences[0].texts[kJapaneseText] = Convert("雨。", CodePage::Cp932);
  sentences[1].texts[kJapaneseText] = Convert("晴れ。", CodePage::Cp932);
  ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("doc.JKT", EncodeBilingualFile(sentences, 0, ThirdPaneKind::None))));
  // A bilingual file begins with a zero byte, which keeps Load from calling the detector.
  EXPECT_TRUE(e.detections.empty());
  EXPECT_EQ(e.doc.SentenceCount(), 2);
  EXPECT_EQ(e.doc.Title(), "doc.JKT");
  EXPECT_FALSE(e.doc.m_bImportedText);
  // Reading a file again in another code makes sense only for plain text, so a bilingual document
  // disables each reload command.
  for (const ReloadCode& code : kReloadCodes) EXPECT_FALSE(e.router.state(code.command).enabled) << code.command;

  // ".JPN" in any case is an old line file: 512-byte pieces.
  const std::string line600(600, 'x');
  ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("old.jPn", line600 + "\r\n")));
  // The 600 bytes split into 512 and 88, and the final line feed adds a third, empty sentence.
  // Only the second piece carries the line break, because the first was ended by its size.
  ASSERT_EQ(e.doc.SentenceCount(), 3);
  EXPECT_EQ(e.doc.Text(0, kJapaneseText), std::string(512, 'x'));
  EXPECT_EQ(e.doc.Text(0, kSeparatorText), "");
  EXPECT_EQ(e.doc.Text(1, kJapaneseText), std::string(88, 'x'));
  EXPECT_EQ(e.doc.Text(1, kSeparatorText), "\r\n");
  EXPECT_EQ(e.doc.Text(2, kJapaneseText), "");
  // A double-byte character across byte 512 starts the next piece whole.
  const std::string a = Convert("あ", CodePage::Cp932);
  // 511 bytes and the two of あ make 513, so the character moves whole to the second piece. The
  // control byte 01 is stored as a blank, and without a closing line feed no empty third sentence
  // follows.
  ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("old2.JPN", std::string(511, 'y') + a + "z\x01")));
  ASSERT_EQ(e.doc.SentenceCount(), 2);
  EXPECT_EQ(e.doc.Text(0, kJapaneseText), std::string(511, 'y'));
  EXPECT_EQ(e.doc.Text(1, kJapaneseText), a + "z ");

  // ".KRN" is plain text.
  e.host.direction = kDirectionKJ;
  ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("old.KRN", Encode(kKorean, kCodeKs, false))));
  EXPECT_TRUE(e.doc.m_bImportedText);
  EXPECT_EQ(e.doc.SentenceCount(), 2);
}

TEST(TextLoad, HanquillChoiceStoresKs) {
  Editor e;
  e.host.direction = kDirectionKJ;
  // The forced choice keeps the flags as given. Hanquill is decoded only when the flags name it
  // and the direction is Korean, which is why the test sets both.
  e.shell.file_codes.input_code_choice = 5;
  e.shell.file_codes.input_code_flags = kCodeHanquill;
  ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("h.txt", Encode(kKorean, kCodeHanquill, false)), true));
  // The document stores Korean in KS whatever the file's code was; Hanquill remains visible only
  // in the title.
  EXPECT_EQ(e.doc.Text(0, kKoreanText), Convert("오늘은 비가 옵니다.", CodePage::Cp949));
  EXPECT_EQ(e.doc.Title(), "h.txt (HQ)");
}

TEST(TextLoad, RoundTripsThroughExport) {
  // The samples hold an empty line, several sentences on one line with a blank between them, and a
  // line that starts with a blank. All of that must survive in the separators. Neither ends in a
  // line break, because a final break is not kept and the bytes would then differ.
  const std::string ja = "今日は雨です。\r\n\r\n明日は晴れ？ はい！\r\n　全角の空白。";
  const std::string ko = "오늘은 비가 옵니다.\r\n\r\n내일은? 네!\r\n 반각 공백.";
  struct Case {
    const std::string& text;
    int code;
    int unicode_choice;
  };
  const Case cases[] = {{ja, kCodeSjis, 0},          {ko, kCodeKs, 0},          {ja, kCodeUtf8Japanese, 2},
                        {ko, kCodeUtf8Korean, 2},    {ja, kCodeUtf16Japanese, 1}, {ko, kCodeUtf16Korean, 1}};
  for (const Case& c : cases) {
    Editor e;
    e.shell.sentence_end.line_flag = 0;
    const std::string bytes = Encode(c.text, c.code, true);
    ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("r.txt", bytes))) << c.code;
    // The Korean codes share the kCodeKs bit in every form, so one test picks the language for KS,
    // UTF-8 and UTF-16 alike.
    const int language = (c.code & kCodeKs) ? kKoreanText : kJapaneseText;
    const std::string out =
        ExportLanguageText(e.doc.Sentences(), language, {c.unicode_choice, 0}, *CHangulConv::LoadTables());
    // The input was encoded with a mark wherever the code has one, so equality also covers the
    // mark the export writes itself.
    EXPECT_EQ(out, bytes) << c.code;
  }
}

TEST(FileOpen, QuotedNamesTitlesAndReloads) {
  Editor e;
  const std::string path = e.Write("a b.txt", Encode(kJapanese, kCodeSjis, false));
  // The path is passed in double quotes, and the document must end up with the bare path.
  ASSERT_TRUE(e.open.OpenDocumentFile("\"" + path + "\""));
  EXPECT_EQ(e.doc.PathName(), path);
  EXPECT_EQ(e.doc.Title(), "a b.txt (シフト・JIS)");
  EXPECT_EQ(e.recent.entries().front(), path);
  for (const ReloadCode& code : kReloadCodes) {
    // The command for the code a file was just read in is disabled. For this Shift-JIS file that
    // is 32888; after the reload as KS below it is 32855, and 32888 becomes available again.
    EXPECT_EQ(e.router.state(code.command).enabled, code.command != 32888) << code.command;
  }
  // While the program is busy even an otherwise available reload must be disabled.
  e.busy = true;
  EXPECT_FALSE(e.router.state(32855).enabled);
  e.busy = false;

  // Another file opened since is first in the recent list; the reload still
  // reopens the document's own file.
  e.recent.Add(e.Write("other.txt", "x"));
  ASSERT_TRUE(e.router.execute(32855));
  EXPECT_EQ(e.doc.PathName(), path);
  EXPECT_EQ(e.doc.Title(), "a b.txt (KS)");
  EXPECT_EQ(e.shell.last_file_code, kCodeKs);
  EXPECT_EQ(e.shell.file_codes.input_code_choice, 0);  // the forced code lasted one open
  EXPECT_FALSE(e.router.state(32855).enabled);
  EXPECT_TRUE(e.router.state(32888).enabled);

  EXPECT_EQ(std::string(TitleSuffix(0)), " (シフト・JIS)");
}

TEST(FileOpen, DialogCodeChoiceGoesToTheSettings) {
  Editor e;
  const std::string path = e.Write("k.txt", Encode(kKorean, kCodeUtf8Korean, false));
  // The script runs inside the open command: it first checks what the dialog shows, then types the
  // path and picks entry 7 of the code list. The path is captured by reference and must outlive
  // the command.
  e.host.prepare_dialog = [&](testing::ScriptedFileDialog& d) {
    d.steps = {[](testing::ScriptedFileDialog& shown, FileDialogEvents&) {
                 EXPECT_EQ(shown.title, "開く");
                 EXPECT_EQ(shown.filters.size(), 6u);
                 EXPECT_EQ(shown.extra_items.size(), 8u);
               },
               testing::ScriptedFileDialog::TypeName(path), testing::ScriptedFileDialog::Select(7)};
  };
  ASSERT_TRUE(e.router.execute(kCmdFileOpen));
  // The entry is stored under the Korean key as 7 together with Unicode choice 2, the UTF-8 form,
  // so the file opens without detection although it has no mark.
  EXPECT_EQ(e.settings.GetInt("Setting", "Input_Korean_Code", -1), 7);
  EXPECT_EQ(e.settings.GetInt("Setting", "UNICODE", -1), 2);
  EXPECT_TRUE(e.detections.empty());
  EXPECT_EQ(e.doc.Title(), "k.txt (UTF8･韓)");
  EXPECT_EQ(e.shell.file_codes.input_code_choice, 0);

  // A later open from the recent-file list detects again.
  ASSERT_TRUE(e.open.OpenDocumentFile(path));
  // The list was still empty after the dialog's open, so the single entry comes from this one and
  // shows that the forced code did not persist.
  EXPECT_EQ(e.detections.size(), 1u);
}

TEST(FileOpen, DirectionCommands) {
  Editor e;
  e.host.direction = kDirectionKJ;
  EXPECT_FALSE(e.router.state(kCmdDirectionKJ).enabled);
  EXPECT_EQ(e.router.state(kCmdDirectionKJ).checked, true);
  EXPECT_TRUE(e.router.state(kCmdDirectionJK).enabled);
  // Asking for the direction already in force must do nothing, so no swap is recorded.
  e.open.SetDirection(kDirectionKJ);
  EXPECT_TRUE(e.host.swaps.empty());
  e.open.SetDirection(kDirectionJK);
  // The fake host logs 1 for a change to Japanese-to-Korean and -1 for the way back. The second
  // swap is expected even without a frame window.
  EXPECT_EQ(e.host.swaps, std::vector<int>{1});
  EXPECT_EQ(e.host.selected_item, 0);
  e.host.has_frame = false;
  e.open.SetDirection(kDirectionKJ);
  EXPECT_EQ(e.host.swaps, (std::vector<int>{1, -1}));
}

TEST(FileOpen, DamagedBilingualFileKeepsTheDocumentAndItsName) {
  Editor e;
  const std::string good = e.Write("a.txt", Encode(kJapanese, kCodeSjis, false));
  ASSERT_TRUE(e.open.OpenDocumentFile(good));
  // The length 8 is needed because the text starts with a zero: built from the bare literal, the
  // string would be empty and the file would not look bilingual.
  EXPECT_FALSE(e.open.OpenDocumentFile(e.Write("bad.JKT", std::string("\0garbage", 8))));
  // Exactly one message: the bilingual reader reports the damage itself and the open adds nothing.
  // The two sentences and the path of the good file must remain.
  EXPECT_EQ(e.host.messages, std::vector<std::string>{kBadFileFormatMessage});
  EXPECT_EQ(e.doc.SentenceCount(), 2);
  EXPECT_EQ(e.doc.PathName(), good);
}

TEST(FileOpen, UnreadableFileIsReportedAndKeepsTheDocument) {
  Editor e;
  ASSERT_TRUE(e.open.OpenDocumentFile(e.Write("a.txt", Encode(kJapanese, kCodeSjis, false))));
  // The name is never written to the folder, so opening the stream fails and Load returns before
  // it touches codes, direction or sentences.
  const std::string missing = e.folder.File("missing.txt");
  EXPECT_FALSE(e.open.OpenDocumentFile(missing));
  EXPECT_EQ(e.host.failures.size(), 1u);
  EXPECT_EQ(e.doc.SentenceCount(), 2);
  EXPECT_EQ(e.doc.KeptPath(), missing);
}

}  // namespace
}  // namespace qvt::editor
