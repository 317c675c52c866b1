/*
 * Tests bulk registration at two levels: CheckLine by itself, for the refusal reasons and the
 * part-of-speech numbers, and ImportUserDic end to end on text files written by the fixture. The
 * end-to-end tests look at the return code, the stored records and their order, and the error log.
 * The last test makes writes and renames fail through files_ and compares the dictionary folder
 * before and after.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/kj/user_dic/user_dic_fixture_kj.h"
#include "engine/kj/user_dic/user_dic_importer_kj.h"

namespace qvt::kj {
namespace {

class UserDicImportKJ : public test::UserDicTestKJ {
 protected:
  void SetUp() override {
    UserDicTestKJ::SetUp();
    stem_ = NewDic("words");
  }
  // Writes `utf8` as a UTF-16LE text with its byte-order mark.
  std::string TextFile(const std::string& utf8, bool bom = true) {
    const std::string path = dir_.path("import" + std::to_string(serial_++) + ".txt");
    std::ofstream out(path, std::ios::binary);
    // Without the mark the import refuses the text with -14, which
    // StoresWordsBlanksReducedAndLogsTheRest relies on.
    if (bom) out << "\xFF\xFE";
    out << platform::utf16_to_le_bytes(platform::to_utf16(utf8, platform::CodePage::Utf8).text);
    return path;
  }
  // The path goes in with an extension; ImportUserDic cuts it to the stem before it opens
  // anything.
  int Import(const std::string& text) { return ImportUserDic(ctx(), text.c_str(), (stem_ + ".DDB").c_str()); }
  std::string ErrorLog() {
    // Read in binary so that the \r\n ending of a log line reaches the comparison unchanged on
    // Windows.
    std::ifstream in(host_.folders().error_log, std::ios::binary);
    return test::FromSjis(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::string stem_;
  // Numbers the text files, so that a second TextFile call in one test does not overwrite the
  // first.
  int serial_ = 0;
};

TEST_F(UserDicImportKJ, ChecksEveryLine) {
  struct Case { const char* line; int reason; };
  // The two over-long fields have 21 double-byte characters, 42 bytes, just past the limit of 40.
  // A conjugating name gives 3, while a name found in neither table, such as 名詞, gives 4.
  const Case cases[] = {
      {"학교\t普通名詞\t学校", 0},
      {"학교\t\t普通名詞\t\t学校\t余り", 0},  // runs of TABs separate; a fourth column is ignored
      {"  학교  \t 普通名詞 \t 学校 ", 0},
      {"학교\t普通名詞", 1},
      {"   \t普通名詞\t学校", 1},
      {"학교\t   \t学校", 1},
      {"가나다라마바사아자차카타파하가나다라마바사\t普通名詞\t学校", 2},
      {"달리\t動詞\t走る", 3},
      {"빨갛\t形容詞\t赤い", 3},
      {"학교\t名詞\t学校", 4},
      {"학교\t普通名詞\t一二三四五六七八九十一二三四五六七八九十一", 5},
  };
  UserDicImporter_KJ importer(service_->codec(), host_.folders().error_log);
  for (const Case& c : cases)
    EXPECT_EQ(importer.CheckLine(platform::to_utf16(c.line, platform::CodePage::Utf8).text).reason, c.reason)
        << c.line;

  struct Pos { const char* name; int group; int entry; };
  // 形容詞になる名詞 begins with the refused name 形容詞 but must be accepted, which shows that names are
  // compared whole.
  const Pos names[] = {{"姓", 5, 6}, {"形容詞になる名詞", 5, 3}, {"時間名詞", 5, 11}, {"感嘆詞", 13, 1}};
  for (const Pos& p : names) {
    const auto checked = importer.CheckLine(platform::to_utf16(std::string("김\t") + p.name + "\t金", platform::CodePage::Utf8).text);
    EXPECT_EQ(checked.reason, 0) << p.name;
    EXPECT_EQ(checked.record.PosGroup, p.group) << p.name;
    EXPECT_EQ(checked.record.PosEntry, p.entry) << p.name;
  }
}

TEST_F(UserDicImportKJ, StoresWordsBlanksReducedAndLogsTheRest) {
  const std::string text = TextFile(
      "  서울   대학교  \t固有名詞\tソウル大学\r\n"
      "다리\t普通名詞\t橋\n"
      "\n"
      "다리\t普通名詞\t脚\n"
      "다리\t普通名詞\t橋\n"
      "빨갛\t形容詞\t赤い\n");
  // One rejected line, the adjective. The empty line and the repeated 橋 are not counted as
  // rejected, yet both count towards the line number, hence (6) in the log.
  EXPECT_EQ(Import(text), 1);
  // One blank between the words, none around them; the key is the jamo form
  // of the widened text.
  std::string wide;
  std::string engine_text = test::Ks("서울 대학교");
  service_->codec().KsToEngine(engine_text);
  engine::EngineCodec_KJ::WidenToDoubleByte_KJ(wide, engine_text);
  std::string key;
  service_->codec().ToJamoForm(key, wide, 5);
  EXPECT_EQ(Stored(stem_, 1).headword(), key);
  EXPECT_EQ(Stored(stem_, 1).Weight, 10);
  // The second translation behind the first; the equal line skipped.
  EXPECT_EQ(Records(stem_), (std::vector<std::string>{"ソウル大学 0 0", "橋 0 0", "脚 0 0"}));
  // Puts the dictionary in slot '0', the slot ListAll is asked for below.
  host_.Configure(stem_);
  EXPECT_EQ(Japanese(ListAll(stem_, '0')).size(), 3u);
  EXPECT_EQ(ErrorLog(), text + "(6) : 品詞に、動詞・形容詞は指定できません。\r\n");

  EXPECT_EQ(Import(TextFile("다리\t普通名詞\t橋\n", false)), -14);
  // A missing text gives -11 and a missing dictionary -2, so a caller can tell the two apart.
  EXPECT_EQ(ImportUserDic(ctx(), (text + "x").c_str(), stem_.c_str()), -11);
  EXPECT_EQ(ImportUserDic(ctx(), text.c_str(), (stem_ + "x").c_str()), -2);
}

TEST_F(UserDicImportKJ, FailingEachWriteOrRenameLeavesTheFolderAsItWas) {
  // An existing word gives the folder content that a failed import could damage.
  Append(stem_, {{"하늘", "空"}});
  const std::string text = TextFile("다리\t普通名詞\t橋\n");
  const auto before = user_dic::test::ImageOf(dics());
  for (int n = 0; n < 2; ++n) {
    // Starts from fresh settings, so that the failure set in the step before does not also strike
    // here.
    files_ = {};
    files_.fail_write_at = n;
    EXPECT_EQ(Import(text), -4) << "write " << n;
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before) << "write " << n;
    files_ = {};
    files_.fail_rename_at = n;
    EXPECT_EQ(Import(text), -4) << "rename " << n;
    EXPECT_EQ(user_dic::test::ImageOf(dics()), before) << "rename " << n;
  }
  files_ = {};
  // The same text now imports, so the failed runs left nothing behind that blocks a later one.
  EXPECT_EQ(Import(text), 0);
  EXPECT_EQ(Records(stem_), (std::vector<std::string>{"空 0 0", "橋 0 0"}));
}

}  // namespace
}  // namespace qvt::kj
