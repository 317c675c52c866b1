/*
 * Runs bulk registration against real dictionary files in a temporary engine folder. The first
 * test asks CheckLine alone for its reason codes, while the others import whole texts and then
 * look at the result code, the listed entries, the character pair and the error log. Tests of
 * failing runs compare an image of the dictionary folder taken before the call with one taken
 * after it, so a changed file or a leftover working file shows up.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/jk/user_dic/user_dic_fixture.h"
#include "engine/jk/user_dic/user_dic_importer.h"

namespace qvt::jk {
namespace {

class UserDicImport : public test::UserDicTest {
 protected:
  // Read in binary so that the CR LF line ends can be compared, and converted from Shift-JIS to
  // UTF-8. A log that does not exist reads as an empty string.
  std::string ErrorLog() {
    std::ifstream in(engine_->folders().error_log, std::ios::binary);
    return test::FromSjis(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  // The working files a run may leave in the dictionary folder.
  bool WorkingFilesLeft() {
    for (const auto& [name, bytes] : test::ImageOf(dics()))
      if (name.find("$$temp$$") != std::string::npos) return true;
    return false;
  }
};

// Each line breaks at most one rule, so the expected code does not depend on the order of the
// tests in CheckLine. The over-long headword and Korean text have 21 characters, one more than the
// 20 that fit in 40 bytes.
TEST_F(UserDicImport, ChecksEveryLine) {
  struct Case { const char* line; int reason; };
  const Case cases[] = {
      {"学校\t普通名詞\t학교", 0},
      {"学校\t\t普通名詞\t\t학교\t", 0},  // runs of TABs are one separator
      {" 学校 \t 普通名詞 \t학교", 0},
      {"\t学校\t普通名詞\t학교\t漢字出力", 0},
      {"学校\t普通名詞", 1},
      {"   \t普通名詞\t학교", 1},
      {"一二三四五六七八九十一二三四五六七八九十一\t普通名詞\t학교", 2},
      {"走\t動詞\t달리", 3},
      {"赤\t形容詞\t빨갛", 3},
      {"学校\t名詞\t학교", 4},
      {"学校\t普通名詞\t학교학교학교학교학교학교학교학교학교학교학", 5},
      {"学校\t普通名詞\t학교\t漢字", 6},
      {"学校。\t普通名詞\t학교", 8},
      {"学　校\t普通名詞\t학교", 8},
      {"学校\t普通名詞\t학?교", 9},
      {"学校\t普通名詞\t학&교", 9},
  };
  UserDicImporter_JK importer(*language_, engine_->folders().error_log);
  for (const Case& c : cases) {
    UserDicImporter_JK::Word word;
    const auto u16 = platform::to_utf16(c.line, platform::CodePage::Utf8).text;
    EXPECT_EQ(importer.CheckLine(u16, word).reason, c.reason) << c.line;
  }
}

TEST_F(UserDicImport, StoresAcceptedWordsAndListsRejectedLines) {
  const std::string dic = NewDic("words");
  const std::string text = TextFile(
      "学校\t普通名詞\t학교\r\n"
      "学校\t普通名詞\t학교\r\n"
      "\r\n"
      "走\t動詞\t달리\n"
      "名\t名詞\t이름\n"
      "abc\t固有名詞\t에이비시\n"
      "東京\t地名\t동경\t漢字出力\n"
      "カナ\t普通名詞\t카나\t漢字出力\n"
      "犬\t普通名詞\t개\n"
      "学校。\t普通名詞\t학교");
  EXPECT_EQ(Import(text, dic), 3);
  Configure(dic);
  const std::vector<UserDicEntry_JK> all = ListAll(dic, '0');
  // The list comes in the order of the headwords' Shift-JIS bytes, not in that of the text, and
  // abc has been widened to double-byte letters.
  EXPECT_EQ(Texts(all), (std::vector<std::string>{"ａｂｃ/에이비시", "カナ/카나", "学校/학교", "犬/개", "東京/동경"}));
  for (const UserDicEntry_JK& e : all) {
    const std::string head = test::FromSjis(engine::field_text(e.Headword));
    EXPECT_EQ(e.PosGroup, 6) << head;
    EXPECT_EQ(std::string(engine::field_text(e.Attributes)), "2") << head;
    // 東京 and カナ both ask for kanji output, but only a noun written wholly in kanji gets the mark.
    EXPECT_EQ(e.Mark, head == "東京" ? 1 : 0) << head;
  }
  // 走 and 名 are one character long too, but their lines were rejected, so 犬 is the only word
  // mirrored.
  EXPECT_EQ(CharPair(dic), (std::vector<std::string>{"犬/개"}));
  const std::string expected_log =
      text + "(4) : 日本語の品詞に、動詞・形容詞・形容動詞は指定できません。\r\n" +
      text + "(5) : 日本語の品詞名が正しくありません。\r\n" +
      text + "(10) : 日本語に登録できない文字（”。”）がありました。\r\n";
  EXPECT_EQ(ErrorLog(), expected_log);

  // A clean run leaves the log of the last run with rejections alone; a run
  // with rejections replaces it.
  EXPECT_EQ(Import(TextFile("猫\t普通名詞\t고양이\n"), dic), 0);
  EXPECT_EQ(ErrorLog(), expected_log);
  const std::string second = TextFile("猫\t名詞\t고양이\n");
  EXPECT_EQ(Import(second, dic), 1);
  EXPECT_EQ(ErrorLog(), second + "(1) : 日本語の品詞名が正しくありません。\r\n");
  EXPECT_FALSE(WorkingFilesLeft());
}

TEST_F(UserDicImport, LongLinesAreReadInPieces) {
  const std::string dic = NewDic("words");
  std::string line = "学校\t普通名詞\t학교\t";
  line += std::string(188, ' ');  // 11 units so far: the first piece ends among the blanks
  line += "漢字出力\n犬\t普通名詞\t개\n";
  // The first piece holds three good fields and a blank option, so 学校 is stored. The remainder has
  // 漢字出力 as its only field and fails with reason 1 for want of a word class. 犬 is then read
  // normally.
  EXPECT_EQ(Import(TextFile(line), dic), 1);  // the rest of line 1 is line 2
  EXPECT_NE(ErrorLog().find("(2) : レコードの記述形式が不正です。"), std::string::npos);
  Configure(dic);
  EXPECT_EQ(Texts(ListAll(dic, '0')), (std::vector<std::string>{"学校/학교", "犬/개"}));
}

TEST_F(UserDicImport, FailuresLeaveTheDictionaryAsItWas) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  const test::FolderImage before = test::ImageOf(dics());
  struct Case { const char* name; std::string text; std::string dic; int result; };
  const Case cases[] = {
      {"no byte-order mark", TextFile("猫\t普通名詞\t고양이\n", false), dic, -14},
      {"no text file", (folder_.path() / "none.txt").string(), dic, -11},
      {"no dictionary", TextFile("猫\t普通名詞\t고양이\n"), (dics() / "none").string(), -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Import(c.text, c.dic), c.result) << c.name;
    EXPECT_EQ(test::ImageOf(dics()), before) << c.name;
  }
  // A one-character word whose character record exists without its word.
  {
    // The block ends the life of chars, which closes its files before the import opens the
    // dictionary.
    engine::CharDic_JK chars;
    ASSERT_EQ(chars.Open(dic), 0);
    chars.Record() = MirrorCharRecord(WordRecordFromEntry(Entry({"猫", "고양이"})));
    ASSERT_GT(chars.Insert(0), 0);
  }
  // The planted record changed the files, so the earlier image no longer serves.
  const test::FolderImage out_of_step = test::ImageOf(dics());
  // 学校 has already gone into the working copy when 猫 meets the planted record and stops the run;
  // the unchanged folder shows that the partial work was dropped.
  EXPECT_EQ(Import(TextFile("学校\t普通名詞\t학교\n猫\t普通名詞\t고양이\n"), dic), -13);
  EXPECT_EQ(test::ImageOf(dics()), out_of_step);
}

// The working copy is written and put in place through the file operations;
// a write or rename that fails midway must leave the user's files whole.
TEST_F(UserDicImport, AFailedCopyOrReplacementKeepsTheOriginal) {
  const std::string dic = NewDic("words");
  Configure(dic);
  ASSERT_EQ(Add(dic, '0', {"犬", "개"}), 0);
  ASSERT_EQ(Add(dic, '0', {"学校", "학교"}), 0);
  const test::FolderImage before = test::ImageOf(dics());
  const std::string text = TextFile("猫\t普通名詞\t고양이\n");
  struct Case { const char* name; int write; int rename; bool links; };
  // The numbers count from 0 in the order of kUserDicExtensions, so write 2 is the .CCT and rename
  // 4 the .DDB; -1 lets all calls of that kind succeed. At rename 2 two files have already been
  // replaced and must be put back.
  const Case cases[] = {
      {"first write of the copy", 0, -1, false},
      {"a write of the .CCT copy", 2, -1, false},
      {"a write of the .DDB copy", 4, -1, false},
      {"first rename", -1, 0, false},
      {"third rename", -1, 2, false},
      {"last rename", -1, 4, false},
      {"third rename, no hard links", -1, 2, true},
  };
  for (const Case& c : cases) {
    // A new object for each case keeps settings and progress of the previous one out of it.
    files_ = test::FaultyFileOps{};
    files_.fail_write_at = c.write;
    files_.fail_rename_at = c.rename;
    files_.fail_links = c.links;
    EXPECT_EQ(Import(text, dic), -4) << c.name;
    EXPECT_EQ(test::ImageOf(dics()), before) << c.name;
  }
  files_ = test::FaultyFileOps{};
  EXPECT_EQ(Import(text, dic), 0);
  EXPECT_EQ(Texts(ListAll(dic, '0')), (std::vector<std::string>{"学校/학교", "犬/개", "猫/고양이"}));
  EXPECT_EQ(CheckIfUDicFile(dic.c_str()), 1);
  EXPECT_FALSE(WorkingFilesLeft());
}

}  // namespace
}  // namespace qvt::jk
