// Golden intermediate lines of the Japanese analysis over a small grammar
// and dictionaries built in the test.
#include "engine/jk/analysis/analyzer_jk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <unistd.h>

#include "engine/common/char_dic_jk.h"
#include "engine/common/order_index.h"
#include "engine/common/system_dic.h"
#include "engine/common/word_dic_jk.h"
#include "engine/jk/analysis/standalone_analysis_host.h"
#include "platform/binary_io.h"
#include "platform/code_page.h"

namespace qvt::jk {
namespace {

using engine::ConnectionClass;
using engine::DicRecord_JK;

// Text goes to the engine in CP932 while the literals here are UTF-8, so headwords, grammar names
// and sentences all pass through this on their way in. One Japanese character then takes two
// bytes, which the length checks below count on.
std::string sjis(std::string_view utf8) {
  return platform::convert(utf8, platform::CodePage::Utf8, platform::CodePage::Cp932).bytes;
}
std::string utf8(std::string_view cp932) {
  return platform::convert(cp932, platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
}

// Connection classes of the test grammar: each its own matrix row and column.
enum Class : int { kBoundary, kBlank, kNoun, kNumeral, kParticle, kVerb1, kVerb2, kVerb3, kVerb4, kVerb5,
                   // The values number the rows of pos in the Fixture constructor, so a class
                   // added here needs its row at the same place. kClassCount stays last because it
                   // sizes the class table and the matrix.
                   kOther, kKatakana, kAlphabet, kClassCount };

// One dictionary entry as a test writes it. The defaults make a plain noun of group 6, entry 1,
// without conjugation, so {"甲"} is a complete word.
struct Word {
  Word(std::string h, int ma = 6, int mi = 1, int t = 0, int fo = 0, std::string k = "", std::string a = "",
       std::string x = "", std::int32_t c = kNoun)
      : headword(std::move(h)), major(ma), minor(mi), type(t), form(fo), korean(std::move(k)), alt(std::move(a)),
        aux(std::move(x)), conn(c) {}
  std::string headword;  // UTF-8
  // Groups, types and forms count from 1, and 0 means no conjugation; minor indexes the group's
  // entries, where 0 is the group itself. The output packs the four as two digits each: 読 given as
  // 2, 1, 1, 0 comes out as 02010105 for 読んだ, whose ending is the fifth form.
  int major, minor, type, form;
  std::string korean, alt, aux;
  std::int32_t conn;
  bool indexed = true;  // false: a compound's part, reached through its head only
};

// A part of the compound whose head comes before it.
Word CompoundPart(std::string headword, std::string korean) {
  Word w(std::move(headword), 6, 1, 0, 0, std::move(korean));
  w.indexed = false;
  return w;
}

// A grammar of fifteen groups, one conjugation type (子音動詞マ行: 読 + む,
// ま, み, んだ) and a matrix of 10 everywhere but where a test says 0.
class Fixture {
 public:
  // Builds the grammar as byte images, loads them, writes and opens the system dictionary, then
  // ties model and host to the results. Each pair in `forbidden` is the class of the word before,
  // then the class of the word after; its matrix cell becomes 0.
  explicit Fixture(const std::vector<Word>& system_words,
                   const std::vector<std::pair<int, int>>& forbidden = {}) {
    // The process number and the counter give each fixture its own folder, so several fixtures in
    // one test, or test processes running side by side, do not share dictionary files.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("analysis_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    std::vector<std::vector<engine::PosSource>> groups(15);
    auto entry = [](const char* name, int cost, bool conj = false) { return engine::PosSource{sjis(name), cost, conj}; };
    groups[0] = {entry("特殊", 100), entry("句点", 100), entry("読点", 100), entry("括弧始", 100), entry("括弧終", 100),
                 entry("記号", 100), entry("空白", 100)};
    groups[1] = {entry("動詞", 100, true), entry("他動詞", 100, true)};
    // Index g holds group g + 1. This loop fills the groups between the verbs and the unknown
    // words with one entry each; the nouns (index 5) and particles (index 8) replace theirs just
    // below.
    for (int g = 2; g < 14; ++g) groups[static_cast<std::size_t>(g)] = {entry("品詞", 100)};
    groups[5] = {entry("名詞", 100), entry("普通名詞", 40), entry("サ変名詞", 40), entry("固有名詞", 40),
                 entry("地名", 40), entry("人名", 40), entry("組織名", 40), entry("数詞", 40)};
    groups[8] = {entry("助詞", 10), entry("格助詞", 10)};
    groups[14] = {entry("未定義語", 10), entry("その他", 5000), entry("カタカナ", 300), entry("アルファベット", 110)};
    hinsi_ = engine::PartOfSpeechTable::Write(groups);
    // The order of the forms gives their numbers: stem 1, む 2, ま 3, み 4, んだ 5. kVerb1 to kVerb5
    // and the codes expected in the tests repeat these numbers, so a form inserted in the middle
    // would shift them all.
    std::vector<engine::ConjugationTypeSource> types{
        {sjis("子音動詞マ行"),
         {{sjis("語幹"), ""}, {sjis("基本形"), sjis("む")}, {sjis("未然形"), sjis("ま")}, {sjis("連用形"), sjis("み")},
          {sjis("タ形"), sjis("んだ")}}}};
    katuyou_ = engine::ConjugationTable::Write(types);
    std::vector<ConnectionClass> classes(kClassCount);
    // Each row is group, entry, conjugation type and form of one class, in the order of the enum.
    // The verb rows carry entry 0, not the entry 1 of 他動詞.
    const int pos[kClassCount][4] = {{0, 0, 0, 0}, {1, 6, 0, 0}, {6, 1, 0, 0}, {6, 7, 0, 0}, {9, 1, 0, 0},
                                     {2, 0, 1, 1}, {2, 0, 1, 2}, {2, 0, 1, 3}, {2, 0, 1, 4}, {2, 0, 1, 5},
                                     {15, 1, 0, 0}, {15, 2, 0, 0}, {15, 3, 0, 0}};
    for (int i = 0; i < kClassCount; ++i)
      classes[static_cast<std::size_t>(i)] = {i, i, pos[i][0], pos[i][1], pos[i][2], pos[i][3], ""};
    con_tbl_ = engine::ConnectionTable::Write(classes, engine::kConnectionShape_JK);
    std::vector<std::uint8_t> values(kClassCount * kClassCount, 10);
    // The matrix lies row by row: with 13 classes, the pair kBlank (1), kParticle (4) clears value
    // 1 * 13 + 4 = 17.
    for (auto [row, column] : forbidden) values[static_cast<std::size_t>(row * kClassCount + column)] = 0;
    con_mtr_ = engine::ConnectionMatrix::Write(kClassCount, kClassCount, values);
    auto as_bytes = [](const std::string& s) {
      return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
    };
    auto tables = engine::GrammarTables::Load(as_bytes(hinsi_), as_bytes(katuyou_), con_tbl_, con_mtr_,
                                              engine::kGrammarShape_JK);
    EXPECT_TRUE(tables) << tables.error().what;
    grammar_.tables.emplace(tables.take());
    grammar_.fixed = engine::FixedPos_JK::Resolve(*grammar_.tables).value();
    // The files must exist before the Open that follows. Records are numbered by their order in
    // system_words.
    WriteSystemDic(system_words);
    EXPECT_EQ(grammar_.dic.Open((dir_ / "JKMAIN").string()), 0);
    kana_ = engine::KanaHangulConverter::LoadBuiltin();
    // The model holds references into grammar_ and kana_, so both are filled before it and must
    // not be replaced afterwards.
    model_.emplace(AnalysisModel_JK{*grammar_.tables, grammar_.fixed, *kana_});
    host_.emplace(grammar_, notifier_);
    // Tests that write a translation order file create it in this same folder, which is how the
    // transfer comes to find it.
    host_->set_order_folder(dir_.string());
    host_->set_system_dic_folder(dir_.string());
  }
  ~Fixture() {
    // The dictionary is closed before its files are deleted with the folder.
    grammar_.dic.Close();
    std::filesystem::remove_all(dir_);
  }

  static DicRecord_JK Record(const Word& w) {
    DicRecord_JK r{};
    engine::set_field_text(r.Headword, sjis(w.headword));
    r.PosGroup = static_cast<std::uint8_t>(w.major);
    r.PosEntry = static_cast<std::uint8_t>(w.minor);
    r.ConjType = static_cast<std::uint8_t>(w.type);
    r.ConjForm = static_cast<std::uint8_t>(w.form);
    // The Korean and code fields are stored without conversion, so tests give them in ASCII, which
    // reads the same in both encodings.
    engine::set_field_text(r.Korean, w.korean);
    engine::set_field_text(r.KoreanAlt, w.alt);
    engine::set_field_text(r.AuxCode, w.aux);
    // Weight and status are the same for every word, so readings of one headword differ by nothing
    // but what the test sets.
    r.Weight = 10;
    r.Status = ' ';
    r.ConnNo = w.conn;
    return r;
  }

  // A user dictionary in slot 0 holding `words` (one-character words also
  // in its character pair).
  void AddUserDic(const std::vector<Word>& words) {
    // A failed ASSERT returns from this function before the slot is set, and the test goes on
    // without the user dictionary.
    const std::string stem = (dir_ / "USER").string();
    engine::WordDic_JK dic;
    ASSERT_EQ(dic.Create(stem, 0), 0);
    ASSERT_EQ(dic.Open(stem, "r+b"), 0);
    engine::CharDic_JK chars;
    ASSERT_EQ(chars.Create(stem, 0), 0);
    ASSERT_EQ(chars.Open(stem), 0);
    for (const Word& w : words) {
      dic.Record() = Record(w);
      ASSERT_GT(dic.Insert(1), 0);
      // Two bytes are one double-byte character: 本 goes into both dictionaries, 学校 with its four
      // bytes into the word dictionary alone.
      if (dic.Record().headword().size() == 2) {
        chars.Record() = engine::CharRecord_JK::FromWord(Record(w));
        ASSERT_GT(chars.Insert(1), 0);
      }
    }
    host_->set_user_dic(0, stem);
  }

  // The lines of `text` (UTF-8, not widened) in UTF-8.
  std::string Lines(std::string_view text) {
    // A new analyzer for each call, so no open user dictionary or lattice is carried over from an
    // earlier sentence.
    Analyzer_JK analyzer(*model_, *host_);
    return Lines(analyzer, text);
  }
  // The lines of `text` from an analyzer that may have analysed others.
  static std::string Lines(Analyzer_JK& analyzer, std::string_view text) {
    std::string lines;
    // The transfer walks the lattice this call leaves behind, so it must come first. The bracketed
    // texts stand for the stage that returned no result and show up in a failed comparison.
    if (analyzer.AnalyzeSentence(sjis(text)) != 1) return "(not analysed)";
    if (analyzer.TransferSentence(lines) != 1) return "(no segmentation)";
    return utf8(lines);
  }
  // The analyzer keeps references to the fixture's model and host, so it must not outlive the
  // fixture; a test declares it after the fixture.
  Analyzer_JK NewAnalyzer() { return Analyzer_JK(*model_, *host_); }

  StandaloneAnalysisHost& host() { return *host_; }
  platform::RecordingNotifier& notifier() { return notifier_; }
  const engine::KanaHangulConverter& kana() const { return *kana_; }
  std::string folder() const { return dir_.string(); }

 private:
  void WriteSystemDic(const std::vector<Word>& words) {
    std::vector<std::vector<std::uint8_t>> images;
    std::map<std::string, std::vector<std::int32_t>> keys;
    for (const Word& w : words) {
      DicRecord_JK r = Record(w);
      platform::ByteWriter out;
      r.write(out);
      images.push_back(out.take());
      // The size after the push is the record's number, counted from 1. Readings of one headword
      // gather under one key: three entries for 本 give the list 1, 2, 3. A part that is not
      // indexed still takes a number, which keeps it right behind its compound's head.
      if (w.indexed) keys[std::string(r.headword())].push_back(static_cast<std::int32_t>(images.size()));
    }
    std::vector<engine::KeyTreeLeaf> leaves;
    for (auto& [k, v] : keys) leaves.push_back({k, v});
    ASSERT_EQ(engine::WriteSystemDic((dir_ / "JKMAIN").string(), engine::kSystemDicShape_JK, 176, images, leaves), 0);
  }

  static inline int counter_ = 0;
  std::filesystem::path dir_;
  std::string hinsi_, katuyou_;
  std::vector<std::uint8_t> con_tbl_, con_mtr_;
  // grammar_, kana_ and notifier_ are referred to by model_ or host_; host_ is declared last and
  // so is destroyed first.
  engine::EngineGrammar_JK grammar_;
  std::optional<engine::KanaHangulConverter> kana_;
  std::optional<AnalysisModel_JK> model_;
  platform::RecordingNotifier notifier_;
  std::optional<StandaloneAnalysisHost> host_;
};

TEST(AnalyzerGolden, UnknownKatakanaWordIsOneLensBracketedLine) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek"}});
  std::string hangul;
  // The expected Hangul comes from the same converter the model uses, so this test fixes the
  // brackets and codes of the line, not the transliteration itself. Code 15020000 is group 15,
  // entry 2, カタカナ.
  f.kana().KanaToHangul(hangul, sjis("カタカナ"), 1);
  EXPECT_EQ(f.Lines("カタカナ"), "\tカタカナ\tカタカナ\t15020000\t【" + utf8(hangul) + "】\t\t\t\n");
  EXPECT_EQ(f.Lines(""), "(not analysed)");
}

TEST(AnalyzerGolden, UserWordComesFirstThenTheSystemTranslation) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek", "", "A1"}, {"学校", 6, 1, 0, 0, "hakgyo", "", "A2"}});
  // 本 is stored in the character pair as well and 学校 is not, so user words of both lengths are
  // covered. Neither has an AuxCode, yet their lines show U there; the D marks a further reading
  // of the same word.
  f.AddUserDic({{"本", 6, 1, 0, 0, "book"}, {"学校", 6, 1, 0, 0, "school"}});
  EXPECT_EQ(f.Lines("本"),
            "\t本\t本\t06010000\tbook\t\tU\t\n"
            "D\t本\t本\t06010000\tchaek\t\tA1\t\n");
  EXPECT_EQ(f.Lines("学校"),
            "\t学校\t学校\t06010000\tschool\t\tU\t\n"
            "D\t学校\t学校\t06010000\thakgyo\t\tA2\t\n");
}

TEST(AnalyzerGolden, ConjugatedVerbGivesSurfaceBaseFormAndFormCodes) {
  // 他動詞 is connected as minor 0 and written with its own minor.
  Fixture f({{"読", 2, 1, 1, 0, "ilgda", "", "V", kVerb1}});
  // The text after the stem 読 matches んだ, form 5; the base form column joins the stem with む, form
  // 2.
  EXPECT_EQ(f.Lines("読んだ"), "\t読んだ\t読む\t02010105\tilgda\t\tV\t\n");
  EXPECT_EQ(f.Lines("読む"), "\t読む\t読む\t02010102\tilgda\t\tV\t\n");
}

TEST(AnalyzerGolden, SecondKoreanFormFollowsTheOptions) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek", "bukeu"}});
  struct Case { int gairai; const char* korean; };
  for (const Case c : {Case{0, "chaek"}, Case{1, "bukeu"}, Case{2, "chaek(bukeu)"}}) {
    // The flag picks the first Korean form (0), the second (1) or both, with the second in
    // parentheses (2).
    f.host().mutable_options().UseGairaiFlag = c.gairai;
    EXPECT_EQ(f.Lines("本"), std::string("\t本\t本\t06010000\t") + c.korean + "\t\t\t\n") << c.gairai;
  }
}

TEST(AnalyzerGolden, AdjacentNumeralsAreJoined) {
  Fixture f({{"一", 6, 7, 0, 0, "il", "", "", kNumeral}, {"二", 6, 7, 0, 0, "i", "", "", kNumeral}});
  // Headwords and Korean are joined in text order, il and i giving ili, and one line replaces the
  // two words.
  EXPECT_EQ(f.Lines("一二"), "\t一二\t一二\t06070000\tili\t\t\t\n");
}

TEST(AnalyzerGolden, DecimalPointBetweenNumeralsJoinsThem) {
  Fixture f({{"一", 6, 7, 0, 0, "il", "", "", kNumeral},
             {"二", 6, 7, 0, 0, "i", "", "", kNumeral},
             {"．", 1, 1, 0, 0, ".", "", "", kOther}});
  // The first reading keeps the point in the Korean; further readings may follow.
  EXPECT_TRUE(f.Lines("一．二").starts_with("\t一．二\t一．二\t06070000\til.i\t\t\t\n")) << f.Lines("一．二");
  // A point after a word that is no numeral stays a word of its own.
  const std::string apart = f.Lines("本．二");
  EXPECT_NE(apart.find("\t．\t"), std::string::npos) << apart;
}

TEST(AnalyzerGolden, JoinedNumeralKoreanBeyondItsFieldIsNotMade) {
  // Thirty letters fit the Korean field, as the expected lines show them whole; the sixty of the
  // joined numeral do not, so the two numerals stay separate words.
  const std::string long_korean(30, 'k');
  Fixture f({{"一", 6, 7, 0, 0, long_korean, "", "", kNumeral}, {"二", 6, 7, 0, 0, long_korean, "", "", kNumeral}});
  EXPECT_EQ(f.Lines("一二"), "\t一\t一\t06070000\t" + long_korean + "\t\t\t\n" + "\t二\t二\t06070000\t" +
                                long_korean + "\t\t\t\n");
}

TEST(AnalyzerGolden, BlankPassesTheClassOfTheWordBeforeIt) {
  // A particle may follow a noun but not a blank.
  Fixture f({{"本", 6, 1, 0, 0, "chaek"}, {"を", 9, 1, 0, 0, "eul", "", "", kParticle}}, {{kBlank, kParticle}});
  // The link to を is judged from the noun before the blank, which the matrix allows; judged from
  // the blank it would meet the 0 set above. The blank still gets a line of its own, written as a
  // backslash and a space.
  EXPECT_EQ(f.Lines("本 を"),
            "\t本\t本\t06010000\tchaek\t\t\t\n"
            "\t\\ \t\\ \t01060000\t\\ \t\t\t\n"
            "\tを\tを\t09010000\teul\t\t\t\n");
}

TEST(AnalyzerGolden, ACompoundCutOffByTheLookUpLimitIsLeftOutWhole) {
  // The look-up takes at most kEntryCapacity - 1 entries at one position;
  // the compound 本屋 (head and two parts) comes after every reading of 本.
  for (const std::size_t readings : {Analyzer_JK::kEntryCapacity - 5, Analyzer_JK::kEntryCapacity - 3}) {
    std::vector<Word> words(readings, Word("本", 6, 1, 0, 0, "chaek"));
    // The head's minor carries the number of parts that follow it, here two.
    words.emplace_back("本屋", engine::kCompoundHeadMark, 2);
    words.push_back(CompoundPart("本", "chaek"));
    words.push_back(CompoundPart("屋", "ok"));
    Fixture f(words);
    // With 995 readings the head and two parts bring the count to 998, within the limit of 999.
    // With 997 they would make 1000, and the last part would be cut off. 屋 is not indexed, so its
    // Korean can appear through the compound alone.
    const bool fits = readings + 3 < Analyzer_JK::kEntryCapacity;
    EXPECT_EQ(f.Lines("本屋").find("\tok\t") != std::string::npos, fits) << readings;
  }
}

TEST(AnalyzerGolden, ACompoundWhoseLastPartHasAFixedFormNeedsItsEnding) {
  // The compound is keyed by 本 and the stem 読; its last part is fixed in
  // the form 読み, so 本読む is no place for it.
  std::vector<Word> words{{"本", 6, 1, 0, 0, "chaek"}, {"本読", engine::kCompoundHeadMark, 2}};
  words.push_back(CompoundPart("本", "bon"));
  // Form 4 is み. After the key 本読 the text must go on with み; in 本読む it goes on with む, form 2,
  // and the compound is not placed.
  Word last("読", 2, 0, 1, 4, "yomi", "", "", kVerb1);
  last.indexed = false;
  words.push_back(last);
  Fixture f(words);
  EXPECT_NE(f.Lines("本読み").find("\tyomi\t"), std::string::npos);
  EXPECT_EQ(f.Lines("本読む").find("\tyomi\t"), std::string::npos);
}

TEST(AnalyzerGolden, EqualCostSegmentationsPreferTheShorterLastWord) {
  // Both splits, 甲乙 with 丙 and 甲 with 乙丙, are two nouns of the same entry and class, so their
  // costs are equal and the tie rule decides.
  Fixture f({{"甲乙"}, {"丙"}, {"甲"}, {"乙丙"}});
  EXPECT_EQ(f.Lines("甲乙丙"),
            "\t甲乙\t甲乙\t06010000\t\t\t\t\n"
            "\t丙\t丙\t06010000\t\t\t\t\n");
}

TEST(AnalyzerGolden, FourByteWordAfterALongerWordIsTriedFirst) {
  // Again two splits of equal cost, but here the last word of four bytes, 丁戊, wins over 戊 with
  // two. In the test above the four-byte last word followed a two-byte word; here it follows one
  // of six.
  Fixture f({{"甲乙丙"}, {"丁戊"}, {"甲乙丙丁"}, {"戊"}});
  EXPECT_EQ(f.Lines("甲乙丙丁戊"),
            "\t甲乙丙\t甲乙丙\t06010000\t\t\t\t\n"
            "\t丁戊\t丁戊\t06010000\t\t\t\t\n");
}

TEST(AnalyzerGolden, TranslationOrderFileReordersSystemTranslations) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek"}, {"本", 6, 1, 0, 0, "bon"}, {"本", 6, 1, 0, 0, "gwon"}});
  engine::OrderIndex_JK order(f.folder());
  ASSERT_EQ(order.Create(), 0);
  ASSERT_EQ(order.Open("r+b"), 0);
  // Record 2 is not ranked and keeps the middle place. Places 1 and 3 belonged to the ranked
  // records and now receive 3 and then 1, giving 3, 2, 1.
  for (std::int32_t id : {3, 1}) {
    order.Current() = {sjis("本"), id};
    ASSERT_EQ(order.Insert(), 0);
  }
  // The file is closed before the analysis, which opens it for itself during the transfer.
  order.Close();
  // Records 3 and 1 take the places ranked records held, in the file's order.
  EXPECT_EQ(f.Lines("本"),
            "\t本\t本\t06010000\tgwon\t\t\t\n"
            "D\t本\t本\t06010000\tbon\t\t\t\n"
            "D\t本\t本\t06010000\tchaek\t\t\t\n");
}

TEST(AnalyzerGolden, EveryWordOfASentenceIsReorderedFromOneOpeningOfTheOrderFile) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek"}, {"本", 6, 1, 0, 0, "bon"}, {"字", 6, 1, 0, 0, "ja"}, {"字", 6, 1, 0, 0, "geulja"}});
  engine::OrderIndex_JK order(f.folder());
  ASSERT_EQ(order.Create(), 0);
  ASSERT_EQ(order.Open("r+b"), 0);
  // The fixture's words are records 1 to 4, so 4 before 3 swaps the readings of 字, and 2 before 1
  // those of 本. 字 is inserted first although 本 comes first in the sentence.
  for (const auto& [word, id] :
       std::vector<std::pair<std::string, std::int32_t>>{{"字", 4}, {"字", 3}, {"本", 2}, {"本", 1}}) {
    order.Current() = {sjis(word), id};
    ASSERT_EQ(order.Insert(), 0);
  }
  order.Close();
  const std::string reordered =
      "\t本\t本\t06010000\tbon\t\t\t\n"
      "D\t本\t本\t06010000\tchaek\t\t\t\n"
      "\t字\t字\t06010000\tgeulja\t\t\t\n"
      "D\t字\t字\t06010000\tja\t\t\t\n";
  EXPECT_EQ(f.Lines("本字"), reordered);
  EXPECT_EQ(f.Lines("本字"), reordered);  // the file was closed after the sentence
}

TEST(AnalyzerGolden, AnAnalyzerKeptForSeveralSentencesAnswersAsFreshOnes) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek"}, {"本", 6, 1, 0, 0, "bon"}, {"読", 2, 1, 1, 0, "ilg", "", "", kVerb1},
             {"を", 9, 1, 0, 0, "eul", "", "", kParticle}, {"一"}, {"二"}});
  const std::vector<std::string> sentences{"本を読む", "一二", "ホン", "本を読んだ本", "本"};
  Analyzer_JK kept = f.NewAnalyzer();
  // In the second round even the first sentence follows others, so anything left over from an
  // earlier lattice would show as a difference from the fresh analyzer.
  for (int round = 0; round < 2; ++round)
    for (const std::string& s : sentences) EXPECT_EQ(Fixture::Lines(kept, s), f.Lines(s)) << s;
}

// The user dictionary is read from its files once for the analyzer, not at
// every position: files taken away meanwhile go unnoticed until the slot
// counts a change, which opens them again.
TEST(AnalyzerGolden, UserDictionaryStaysOpenUntilItsSlotChanges) {
  Fixture f({{"本", 6, 1, 0, 0, "chaek"}});
  f.AddUserDic({{"本", 6, 1, 0, 0, "book"}, {"学校", 6, 1, 0, 0, "school"}});
  Analyzer_JK kept = f.NewAnalyzer();
  const std::string both = Fixture::Lines(kept, "学校本");
  ASSERT_NE(both.find("school"), std::string::npos) << both;
  ASSERT_NE(both.find("book"), std::string::npos) << both;
  for (const auto& file : std::filesystem::directory_iterator(f.folder()))
    if (file.path().stem() == "USER") std::filesystem::remove(file.path());
  // The analyzer still reads the files it opened for the first sentence, although their names are
  // gone from the folder.
  EXPECT_EQ(Fixture::Lines(kept, "学校本"), both);
  EXPECT_TRUE(f.notifier().events().empty());
  // Counting a change makes the next sentence open the slot's files again. They no longer exist,
  // so the analysis returns 0 and the failure reaches the notifier.
  f.host().NoteUserDicChanged(0);
  EXPECT_EQ(Fixture::Lines(kept, "学校本"), "(not analysed)");
  EXPECT_FALSE(f.notifier().events().empty());
}

TEST(AnalyzerGolden, UserWordWithoutConnectionClassIsReportedAndNotPlaced) {
  Fixture f({{"本"}});
  // The entry's own class number defaults to kNoun, yet the word is refused: the class of a user
  // word is found from its part-of-speech codes, and no row of the class table has group 7.
  f.AddUserDic({{"学校", 7, 1, 0, 0, "hakgyo"}});  // no class of group 7
  const std::string lines = f.Lines("学校");
  EXPECT_EQ(lines.find("hakgyo"), std::string::npos) << lines;
  // The ASSERT stops the test here when nothing was reported, since back() needs at least one
  // event.
  ASSERT_FALSE(f.notifier().events().empty());
  EXPECT_EQ(f.notifier().events().back().text, "連接番号 設定エラー ！！！");
}

}  // namespace
}  // namespace qvt::jk
