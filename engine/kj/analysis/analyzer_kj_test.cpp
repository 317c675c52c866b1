// Golden intermediate lines of the Korean analysis over the engine's own
// grammar tables, with system and user dictionaries built in the test.
#include "engine/kj/analysis/analyzer_kj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include <unistd.h>

#include "engine/analysis/sentence_scan.h"
#include "engine/common/order_index.h"
#include "engine/common/system_dic.h"
#include "engine/common/user_dic_kj.h"
#include "engine/exchange/morpheme_line.h"
#include "engine/kj/analysis/grammar_resources_kj.h"
#include "engine/kj/analysis/standalone_analysis_host_kj.h"
#include "platform/binary_io.h"
#include "platform/code_page.h"
#include "tools/sysdic/kjmain_source.h"

namespace qvt::kj {
namespace {

std::string utf8(std::string_view cp932) {
  return platform::convert(cp932, platform::CodePage::Cp932, platform::CodePage::Utf8).bytes;
}

const engine::EngineCodec_KJ& codec() {
  static const engine::EngineCodec_KJ c = *engine::EngineCodec_KJ::LoadBuiltin();
  return c;
}

// Korean text (UTF-8) in the engine code, then in the jamo form.
std::string EngineCode(std::string_view korean) {
  std::string ks = platform::convert(korean, platform::CodePage::Utf8, platform::CodePage::Cp949).bytes;
  codec().KsToEngine(ks);
  return ks;
}
std::string Jamo(std::string_view korean) {
  std::string out;
  codec().HangulToJamoInput_KJ(out, EngineCode(korean));
  return out;
}

// The engine's grammar tables with some connection values or classes
// changed; the changed bytes live as long as the object.
// The class of every word of (major, minor) that has no class of its own:
// the word classes of an entry come before it.
std::int32_t PlainClass(const engine::GrammarTables& t, std::int32_t major, std::int32_t minor) {
  std::int32_t i = t.FindConnectionIndex(major, minor);
  while (i >= 0 && i < t.classes.count() && !t.classes.word(i).empty()) ++i;
  return i;
}

class ChangedGrammar {
 public:
  ChangedGrammar() {
    const auto& r = engine::grammar_kj::resources();
    auto bytes = [&](std::string_view name) {
      const auto span = *r.find(engine::kGrammarResourceType, name);
      return std::vector<std::uint8_t>(span.begin(), span.end());
    };
    hinsi_ = bytes("HINSI_TBL");
    katuyou_ = bytes("KATUYOU_TBL");
    con_tbl_ = bytes("CON_TBL");
    con_mtr_ = bytes("CON_MTR");
    Reload();
  }
  // The value of class `right` after class `left` through `plane`.
  void SetValue(std::int32_t left, std::int32_t right, int plane, std::uint8_t value) {
    const auto columns = static_cast<std::size_t>(platform::load_u32(con_mtr_, 4));
    const auto row = static_cast<std::size_t>(tables_->classes.row(left));
    con_mtr_[8 + (2 * row + static_cast<std::size_t>(plane)) * columns +
             static_cast<std::size_t>(tables_->classes.column(right))] = value;
    Reload();
  }
  // Every class of (major, minor) moves to an entry no word has.
  void DropClasses(int major, int minor) {
    const auto count = static_cast<std::int32_t>(platform::load_u32(con_tbl_, 0));
    for (std::int32_t i = 0; i < count; ++i) {
      const std::size_t at = 4 + static_cast<std::size_t>(i) * engine::kConnectionShape_KJ.record_size;
      if (static_cast<int>(platform::load_u32(con_tbl_, at + 8)) == major &&
          static_cast<int>(platform::load_u32(con_tbl_, at + 12)) == minor)
        platform::store_u32(con_tbl_, at + 12, 29);
    }
    Reload();
  }
  const engine::GrammarTables& tables() const { return *tables_; }

 private:
  void Reload() {
    auto loaded = engine::GrammarTables::Load(hinsi_, katuyou_, con_tbl_, con_mtr_, engine::kGrammarShape_KJ);
    ASSERT_TRUE(loaded) << loaded.error().what;
    tables_.emplace(loaded.take());
  }
  std::vector<std::uint8_t> hinsi_, katuyou_, con_tbl_, con_mtr_;
  std::optional<engine::GrammarTables> tables_;
};

// An analysis over the engine's grammar and a KJMAIN compiled from
// `system_words` (the source format of data/kjmain), in a folder of its own.
class Fixture {
 public:
  explicit Fixture(std::string_view system_words, const engine::GrammarTables* tables = nullptr) {
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("analysis_kj_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(dir_);
    if (tables == nullptr) {
      auto loaded = engine::GrammarTables::Load(engine::grammar_kj::resources(), engine::kGrammarShape_KJ);
      EXPECT_TRUE(loaded) << loaded.error().what;
      grammar_.tables.emplace(loaded.take());
    } else {
      grammar_.tables.emplace(*tables);
    }
    grammar_.fixed = engine::FixedPos_KJ::Resolve(*grammar_.tables).value();
    WriteSystemDic(system_words);
    EXPECT_EQ(grammar_.dic.Open((dir_ / "KJMAIN").string()), 0);
    model_.emplace(AnalysisModel_KJ{*grammar_.tables, grammar_.fixed, codec(), &KNChange});
    host_.emplace(grammar_, notifier_);
    host_->set_order_folder(dir_.string());
    host_->set_system_dic_folder(dir_.string());
    analyzer_.emplace(*model_, *host_);
  }
  ~Fixture() {
    grammar_.dic.Close();
    std::filesystem::remove_all(dir_);
  }

  // A user dictionary in slot 0 with the words of `source` (the same
  // format; no compounds).
  void AddUserDic(std::string_view source, const engine::GrammarTables* compile_with = nullptr) {
    const std::string stem = (dir_ / "USER").string();
    auto image = Compile(source, compile_with);
    engine::UserDic_KJ dic;
    ASSERT_EQ(dic.CreateUserDic(stem, 0), 0);
    ASSERT_EQ(dic.OpenUserDic(stem, "r+b"), 0);
    for (const auto& bytes : image.records) {
      auto record = engine::DicRecord_KJ::parse(bytes);
      ASSERT_TRUE(record);
      record->Status = engine::DicRecord_KJ::kLive;
      record->GroupLink = 0;
      dic.Record() = *record;
      ASSERT_GT(dic.Insert(1), 0);
    }
    dic.CloseUserDic();
    host_->set_user_dic(0, stem);
  }

  Analyzer_KJ& analyzer() { return *analyzer_; }
  // A fresh host and analysis, as a new translation call has (the host
  // looks at the order file once per call).
  void NewCall() {
    analyzer_.reset();
    host_.emplace(grammar_, notifier_);
    host_->set_order_folder(dir_.string());
    host_->set_system_dic_folder(dir_.string());
    analyzer_.emplace(*model_, *host_);
  }
  StandaloneAnalysisHost_KJ& host() { return *host_; }
  platform::RecordingNotifier& notifier() { return notifier_; }
  const engine::GrammarTables& tables() const { return *grammar_.tables; }
  const std::filesystem::path& dir() const { return dir_; }

  // The node of the lattice with this surface (Korean, UTF-8) and these
  // codes, or nullptr.
  const LatticeNode_KJ* Node(std::string_view korean, int major, int minor, int condition = -1) const {
    const std::string surface = Jamo(korean);
    for (const LatticeNode_KJ& n : analyzer_->nodes())
      if (n.surface_text() == surface && n.major == major && n.minor == minor &&
          (condition < 0 || n.condition == condition))
        return &n;
    return nullptr;
  }
  // The path entry of a node, or -1.
  std::int32_t EntryOf(const LatticeNode_KJ* node) const {
    const engine::PathTable& paths = analyzer_->paths();
    for (std::int32_t e = 0; e < paths.size(); ++e)
      if (&analyzer_->nodes()[static_cast<std::size_t>(paths[e].node)] == node) return e;
    return -1;
  }

  // The lines of a Korean sentence (UTF-8), in UTF-8; "(none)" when the
  // analysis fails and "(no path)" when no segmentation was found.
  std::string Lines(std::string_view korean) {
    if (analyzer_->AnalyzeSentence(Jamo(korean)) != 1) return "(none)";
    std::string lines;
    if (analyzer_->TransferSentence(lines) != 1) return "(no path)";
    return utf8(lines);
  }

 private:
  tools::SysDicImage Compile(std::string_view source, const engine::GrammarTables* tables = nullptr) {
    const tools::SourceFile file{"test.tsv", std::string(source)};
    auto image = tools::CompileKjMainSource(std::span(&file, 1), tables ? *tables : *grammar_.tables, codec());
    EXPECT_TRUE(image) << image.error().what;
    return image ? image.take() : tools::SysDicImage{};
  }
  void WriteSystemDic(std::string_view source) {
    const tools::SysDicImage image = Compile(source);
    ASSERT_EQ(engine::WriteSystemDic((dir_ / "KJMAIN").string(), engine::kSystemDicShape_KJ,
                                     static_cast<std::int16_t>(tools::kKjMainRecordLength), image.records,
                                     image.leaves),
              0);
  }

  static inline int counter_ = 0;
  std::filesystem::path dir_;
  engine::EngineGrammar_KJ grammar_;
  platform::RecordingNotifier notifier_;
  std::optional<AnalysisModel_KJ> model_;
  std::optional<StandaloneAnalysisHost_KJ> host_;
  std::optional<Analyzer_KJ> analyzer_;
};

// A small lexicon: enough words for everyday sentences, with particles and
// endings in both forms of their sound condition.
constexpr std::string_view kLexicon =
    "학교\t名詞/普通名詞\t0\t0\t学校\n"
    "사람\t名詞/普通名詞\t0\t0\t人\n"
    "나\t名詞/代名詞\t0\t0\t私\n"
    "가\t動詞/規則動詞語幹\t0\t0\t行く\n"
    "먹\t動詞/規則動詞語幹\t0\t0\t食べる\n"
    "ㄴ다\t動詞語尾/終止形\t3\t0\tる\n"
    "는다\t動詞語尾/終止形\t2\t0\tる\n"
    "는\t助詞/副助詞\t3\t0\tは\n"
    "은\t助詞/副助詞\t2\t0\tは\n"
    "가\t助詞/格助詞\t3\t0\tが\n"
    "이\t助詞/格助詞\t2\t0\tが\n"
    "를\t助詞/格助詞\t3\t0\tを\n"
    "을\t助詞/格助詞\t2\t0\tを\n"
    "에\t助詞/格助詞\t0\t0\tに\n"
    "밥\t名詞/普通名詞\t0\t0\tご飯\n";

TEST(AnalyzerKJ, EverydaySentencesToLines) {
  Fixture f(kLexicon);
  struct Case {
    std::string_view korean;
    std::string_view lines;
  };
  const Case cases[] = {
      // ㄴ다 and 는 after a vowel, the blanks unknown pieces of their own.
      {"나는 학교에 간다.",
       "\tNa\t05120000\t私\t\t\t\n"
       "\tNen\t10030300\tは\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tHakKyo\t05010000\t学校\t\t\t\n"
       "\tFri\t10010000\tに\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tKa\t02010000\t行く\t\t\t\n"
       "\tnDa\t06010300\tる\t\t\t\n"
       "\t．\t16010000\t.\t\t\t\n"},
      // 이, 을 and 는다 after a consonant.
      {"사람이 밥을 먹는다",
       "\tSaLam\t05010000\t人\t\t\t\n"
       "\tFi\t10010200\tが\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tVav\t05010000\tご飯\t\t\t\n"
       "\tFel\t10010200\tを\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tMrk\t02010000\t食べる\t\t\t\n"
       "\tNenDa\t06010200\tる\t\t\t\n"},
      {"사람은 학교에 간다",
       "\tSaLam\t05010000\t人\t\t\t\n"
       "\tFen\t10030200\tは\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tHakKyo\t05010000\t学校\t\t\t\n"
       "\tFri\t10010000\tに\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tKa\t02010000\t行く\t\t\t\n"
       "\tnDa\t06010300\tる\t\t\t\n"},
      // An unknown Korean word is one piece over its whole run of letters,
      // read in katakana; fields 5 to 7 stay empty (no "U").
      {"철수가 간다",
       "\tCrlSuKa\t16040000\tチョルスガ\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tKa\t02010000\t行く\t\t\t\n"
       "\tnDa\t06010300\tる\t\t\t\n"},
      // A katakana run is one "other" piece.
      {"アイス 먹는다",
       "\tアイス\t16010000\tアイス\t\t\t\n"
       "\t　\t16010000\t \t\t\t\n"
       "\tMrk\t02010000\t食べる\t\t\t\n"
       "\tNenDa\t06010200\tる\t\t\t\n"},
      // Letters take the full stop into their run.
      {"ＡＢＣ．Ｄ", "\tＡＢＣ．Ｄ\t16030000\tABC.D\t\t\t\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Lines(c.korean), c.lines) << c.korean;
}


// A node with the jamo form of `korean` as its surface and these entry codes.
LatticeNode_KJ Word(std::string_view korean, int major = 5, int minor = 1, int condition = 0) {
  LatticeNode_KJ n;
  engine::set_field_text(n.surface, Jamo(korean));
  n.major = n.entry_codes[0] = static_cast<std::uint8_t>(major);
  n.minor = n.entry_codes[1] = static_cast<std::uint8_t>(minor);
  n.condition = n.entry_codes[2] = static_cast<std::uint8_t>(condition);
  return n;
}

TEST(AnalyzerKJ, AllomorphCheckBySoundAndStem) {
  struct Case {
    std::string_view previous;
    int major, minor;
    int condition;
    int result;
  };
  const Case cases[] = {
      // After a vowel.
      {"나", 5, 1, 0, kAgrees}, {"나", 5, 1, 1, kAgrees}, {"나", 5, 1, 2, kDisagrees},
      {"나", 5, 1, 3, kAgrees}, {"나", 5, 1, 4, kDisagrees}, {"나", 5, 1, 5, kAgrees},
      {"나", 5, 1, 6, kDisagrees},
      // After a consonant, a cluster counting as one.
      {"밥", 5, 1, 2, kAgrees}, {"밥", 5, 1, 3, kDisagrees}, {"밥", 5, 1, 4, kAgrees},
      {"밥", 5, 1, 5, kDisagrees}, {"닭", 5, 1, 2, kAgrees}, {"닭", 5, 1, 5, kDisagrees},
      {"강", 5, 1, 3, kDisagrees},
      // After ㄹ: condition 5 agrees; condition 4 only after the irregular stems.
      {"살", 2, 1, 5, kAgrees}, {"살", 2, 1, 2, kAgrees}, {"살", 2, 1, 3, kDisagrees},
      {"살", 2, 1, 4, kDisagrees}, {"들", 2, 6, 4, kAgrees}, {"들", 3, 8, 4, kAgrees},
      {"들", 4, 10, 4, kAgrees}, {"들", 25, 14, 4, kAgrees}, {"들", 26, 18, 4, kAgrees},
      {"들", 28, 22, 4, kAgrees}, {"들", 4, 11, 4, kDisagrees}, {"들", 29, 10, 4, kDisagrees},
      {"들", 2, 5, 4, kDisagrees},
      // A word that does not end in a letter agrees with anything.
      {"。", 1, 1, 2, kAgrees}, {"ＡＢ", 16, 3, 3, kAgrees},
  };
  for (const Case& c : cases) {
    LatticeNode_KJ particle = Word("은", 10, 1, c.condition);
    EXPECT_EQ(AllomorphCheck(Word(c.previous, c.major, c.minor), particle), c.result)
        << c.previous << " (" << c.major << "," << c.minor << ") condition " << c.condition;
  }
  LatticeNode_KJ start;
  engine::set_field_text(start.surface, engine::kSentenceStartSurface);
  EXPECT_EQ(AllomorphCheck(start, Word("은", 10, 1, 2)), kAgrees);
}

TEST(AnalyzerKJ, ParticleOfTheWrongSoundStaysInTheLatticeAtAPenalty) {
  // 는 twice: once for after a vowel, once (wrongly here) for after a consonant.
  Fixture f(std::string(kLexicon) + "는\t助詞/副助詞\t2\t0\tハ\n");
  EXPECT_EQ(f.Lines("나는"), "\tNa\t05120000\t私\t\t\t\n\tNen\t10030300\tは\t\t\t\n");
  const LatticeNode_KJ* wrong = f.Node("는", 10, 3, 2);
  const LatticeNode_KJ* right = f.Node("는", 10, 3, 3);
  const LatticeNode_KJ* na = f.Node("나", 5, 12);
  ASSERT_TRUE(wrong && right && na);
  const engine::PathTable& paths = f.analyzer().paths();
  const std::int32_t w = f.EntryOf(wrong), r = f.EntryOf(right), n = f.EntryOf(na);
  ASSERT_GE(w, 0);
  ASSERT_EQ(paths.best_predecessor(w), n);
  const std::int64_t g = f.analyzer().ConnectionCost_KJ(na->connection, wrong->connection, false);
  const std::int64_t word = 10 * f.tables().pos.cost(10, 3);
  EXPECT_EQ(paths[w].cost, paths[n].cost + (g + Analyzer_KJ::kDisagreementPenalty) * 40 + word);
  EXPECT_EQ(paths[r].cost, paths[n].cost + g * 40 + word);
}

TEST(AnalyzerKJ, CostOverflow_PenaltiesAddUpPastThirtyTwoBits) {
  // A noun that wants a consonant before it, after itself (a vowel) six
  // times over: 2.4 billion in penalties on the one path made of it.
  Fixture f("나\t名詞/代名詞\t2\t0\t私\n");
  ASSERT_EQ(f.analyzer().AnalyzeSentence(Jamo("나나나나나나나")), 1);
  const engine::PathTable& paths = f.analyzer().paths();
  std::int64_t most = 0;
  for (std::int32_t e = 0; e < paths.size(); ++e) most = std::max(most, paths[e].cost);
  EXPECT_GT(most, std::int64_t{6} * 40 * Analyzer_KJ::kDisagreementPenalty);
  EXPECT_GT(most, INT32_MAX);
  // The unknown run over the whole text is far cheaper and wins.
  std::string lines;
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  EXPECT_EQ(utf8(lines), "\tNaNaNaNaNaNaNa\t16040000\tナナナナナナナ\t\t\t\n");
}

TEST(AnalyzerKJ, AfterBlankPlaneDecidesTheWordAfterADictionaryBlank) {
  // 가 as a noun or an adverb: the noun is cheaper after an ordinary word,
  // the adverb after a blank word.
  ChangedGrammar g;
  const auto& t = g.tables();
  const std::int32_t noun = PlainClass(t, 5, 1), adverb = PlainClass(t, 8, 1);
  for (std::int32_t left = 0; left < t.classes.count(); ++left) {
    g.SetValue(left, noun, 0, 10);
    g.SetValue(left, adverb, 0, 20);
    g.SetValue(left, noun, 1, 20);
    g.SetValue(left, adverb, 1, 10);
  }
  const std::string lexicon = "나\t名詞/代名詞\t0\t0\t私\n가\t名詞/普通名詞\t0\t0\t家\n가\t副詞/一般副詞\t0\t0\tもう\n";
  {
    Fixture f(lexicon, &g.tables());
    EXPECT_EQ(f.Lines("나 가"), "\tNa\t05120000\t私\t\t\t\n\t　\t16010000\t \t\t\t\n\tKa\t05010000\t家\t\t\t\n");
  }
  {
    // With the blank in the dictionary it passes 나's class on, at no cost,
    // and the word after it is weighed through the after-blank plane.
    Fixture f(lexicon + "　\t特殊/空白\t0\t0\t　\n", &g.tables());
    EXPECT_EQ(f.Lines("나 가"), "\tNa\t05120000\t私\t\t\t\n\t　\t01060000\t　\t\t\t\n\tKa\t08010000\tもう\t\t\t\n");
    const LatticeNode_KJ* na = f.Node("나", 5, 12);
    const engine::PathTable& paths = f.analyzer().paths();
    bool passed_on = false;
    for (std::int32_t e = 0; e < paths.size(); ++e) {
      const LatticeNode_KJ& n = f.analyzer().nodes()[static_cast<std::size_t>(paths[e].node)];
      if (n.is(1, 6) && n.connection == na->connection) {
        passed_on = true;
        EXPECT_EQ(paths[e].cost, paths[f.EntryOf(na)].cost) << "a dictionary blank costs nothing";
      }
    }
    EXPECT_TRUE(passed_on);
  }
}

TEST(AnalyzerKJ, BlankWordsStayCandidatesOfTheirGroup) {
  // 나 twice at one cost: two blank words pass their classes on, and both
  // are written, the second as a further candidate.
  const std::string lexicon =
      "나\t名詞/普通名詞\t0\t0\t私\n나\t名詞/固有名詞\t0\t0\tナ\n학교\t名詞/普通名詞\t0\t0\t学校\n"
      "　\t特殊/空白\t0\t0\t　\n";
  Fixture f(lexicon);
  EXPECT_EQ(f.Lines("나 학교"),
            "\tNa\t05010000\t私\t\t\t\n"
            "D\tNa\t05040000\tナ\t\t\t\n"
            "\t　\t01060000\t　\t\t\t\n"
            "D\t　\t01060000\t　\t\t\t\n"
            "\tHakKyo\t05010000\t学校\t\t\t\n");
}

TEST(AnalyzerKJ, UnknownPiecesByCharacterClass) {
  Fixture f(kLexicon);
  // One piece per ideograph, read from its own character.
  ASSERT_EQ(f.analyzer().AnalyzeSentence(Jamo("漢字")), 1);
  std::string lines;
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  std::vector<std::string> fields;
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t lf = lines.find('\n', at);
    const std::string line = lines.substr(at, lf - at);
    const std::size_t codes = line.find('\t', 1) + 1;
    fields.push_back(line.substr(codes, line.find('\t', codes + 9) - codes));
    at = lf + 1;
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"16020000\t" + platform::convert("漢", platform::CodePage::Utf8,
                                                                                platform::CodePage::Cp932).bytes,
                                              "16020000\t" + platform::convert("字", platform::CodePage::Utf8,
                                                                                platform::CodePage::Cp932).bytes}));

  // An unknown Korean word of more than 200 bytes: pieces of at most 200.
  std::string long_word;
  for (int i = 0; i < 30; ++i) long_word += "괜";
  ASSERT_EQ(f.analyzer().AnalyzeSentence(Jamo(long_word)), 1);
  const LatticeNode_KJ* first = nullptr;
  for (const LatticeNode_KJ& n : f.analyzer().nodes())
    if (n.is(16, 4) && first == nullptr) first = &n;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->length, 200);
  EXPECT_EQ(first->surface_text(), std::string_view(Jamo(long_word)).substr(0, 200));
  lines.clear();
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  EXPECT_EQ(lines.substr(0, 11), "\tKoainKoain");
}

TEST(AnalyzerKJ, UserWordsAreMarkedAndSystemWordsCarryTheirCode) {
  Fixture f("학교\t名詞/普通名詞\t0\t0\t学校\t\tA1\n");
  f.AddUserDic("학교\t名詞/普通名詞\t0\t0\t校舎\n철수\t名詞/姓名\t0\t0\tチョルス\n");
  EXPECT_EQ(f.Lines("철수학교"),
            "\tCrlSu\t05080000\tチョルス\t\tU\t\n"
            "\tHakKyo\t05010000\t校舎\t\tU\t\n"
            "D\tHakKyo\t05010000\t学校\t\tA1\t\n");
}

TEST(AnalyzerKJ, OrderFileReordersTheTranslationsOfASystemWord) {
  Fixture f("사람\t名詞/普通名詞\t0\t0\t人\n사람\t名詞/普通名詞\t0\t0\t者\n");
  EXPECT_EQ(f.Lines("사람"), "\tSaLam\t05010000\t人\t\t\t\nD\tSaLam\t05010000\t者\t\t\t\n");
  // The user's order: the second translation first.
  const std::int32_t first = f.analyzer().candidates()[0].translation.RecordNo;
  const std::int32_t second = f.analyzer().candidates()[1].translation.RecordNo;
  engine::OrderIndex_KJ order(f.dir().string(), f.dir().string());
  ASSERT_EQ(order.CreateOrderIndex(), 0);
  ASSERT_EQ(order.OpenOrderIndex("r+b"), 0);
  for (std::int32_t n : {second, first}) {
    order.Current() = {Jamo("사람"), n};
    ASSERT_EQ(order.Insert(), 0);
  }
  order.Close();
  f.NewCall();
  EXPECT_EQ(f.Lines("사람"), "\tSaLam\t05010000\t者\t\t\t\nD\tSaLam\t05010000\t人\t\t\t\n");
}

TEST(AnalyzerKJ, FieldsAreCutToTheGeneratorsWidths) {
  Fixture f("학교\t名詞/普通名詞\t0\t0\t学校\t123456789\tABCDE\t\t1234567890123\n");
  EXPECT_EQ(f.Lines("학교"), "\tHakKyo\t05010000\t学校\t12345678\tABCD\t123456789012\n");
  // A long unknown word's katakana fits the generator's field.
  std::string word;
  for (int i = 0; i < 30; ++i) word += "괜";
  ASSERT_EQ(f.analyzer().AnalyzeSentence(Jamo(word)), 1);
  std::string lines;
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  const auto parsed = engine::parse_morpheme_line_kj(lines.substr(0, lines.find('\n')));
  ASSERT_EQ(parsed.error, engine::MorphemeLineError::None);
  EXPECT_LE(parsed.line.japanese.size(), 200u);
  EXPECT_EQ(parsed.line.japanese.size() % 2, 0u);
  EXPECT_EQ(parsed.line.codes.entry, 4);
}

TEST(AnalyzerKJ, OverLongSentenceIsNotAnalysed) {
  Fixture f(kLexicon);
  const std::string text(Analyzer_KJ::kMaxTextLength + 1, '\x81');
  EXPECT_EQ(f.analyzer().AnalyzeSentence(text), 0);
  EXPECT_TRUE(f.analyzer().nodes().empty());
  std::string lines;
  EXPECT_EQ(f.analyzer().TransferSentence(lines), 0);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(f.analyzer().AnalyzeSentence(""), 0);
}

TEST(AnalyzerKJ, LongestSentenceIsAnalysed) {
  Fixture f(kLexicon);
  std::string text;
  while (text.size() + 2 <= Analyzer_KJ::kMaxTextLength) text += "\x81\x40";  // 　
  text += ' ';
  ASSERT_EQ(text.size(), Analyzer_KJ::kMaxTextLength);
  ASSERT_EQ(f.analyzer().AnalyzeSentence(text), 1);
  std::string lines;
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  // Runs of at most 200 bytes, then the single-byte blank.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1251);
  EXPECT_TRUE(lines.ends_with("\t\\ \t16010000\t\\ \t\t\t\n"));
}

TEST(AnalyzerKJ, LookUpResultsStopAtTheEntryArea) {
  // More translations of one word than the entry area holds: the search is
  // cut (KJMAIN's full area is no failure), and a word writes at most 100.
  std::string lexicon;
  for (int i = 0; i < 1100; ++i) lexicon += "가\t名詞/普通名詞\t0\t0\t家" + std::to_string(i) + "\n";
  Fixture f(lexicon);
  ASSERT_EQ(f.analyzer().AnalyzeSentence(Jamo("가")), 1);
  const LatticeNode_KJ* word = f.Node("가", 5, 1);
  ASSERT_NE(word, nullptr);
  std::string lines;
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 100);
  EXPECT_TRUE(lines.starts_with("\tKa\t05010000\t\x89\xc6" "0\t"));
  EXPECT_TRUE(f.notifier().events().empty());
}

TEST(AnalyzerKJ, UnsetConnectionNumberIsReportedWithoutBeepAndNeverLinked) {
  ChangedGrammar g;
  ChangedGrammar without;
  without.DropClasses(13, 1);
  Fixture f(kLexicon, &without.tables());
  f.AddUserDic("아\t感動詞\t0\t0\tああ\n", &g.tables());
  EXPECT_EQ(f.Lines("아"), "\tFa\t16040000\tア\t\t\t\n");
  const auto events = f.notifier().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].kind, platform::RecordingNotifier::Event::Kind::MessageBox);
  EXPECT_EQ(events[0].text, "連接番号 設定エラー ！！！");
  for (const auto& e : events) EXPECT_NE(e.kind, platform::RecordingNotifier::Event::Kind::Beep);
  EXPECT_EQ(f.Node("아", 13, 1), nullptr);
}

TEST(AnalyzerKJ, CompoundIsLaidPartByPart) {
  Fixture f(std::string(kLexicon) +
            "에대해서\t助詞/格助詞\t0\t0\tについて\n+에\t助詞/格助詞\t0\t0\tに\n+대해서\t動詞/規則動詞連用形\t0\t0\tついて\n");
  EXPECT_EQ(f.Lines("학교에대해서"),
            "\tHakKyo\t05010000\t学校\t\t\t\n"
            "\tFri\t10010000\tに\t\tU\t\n"
            "\tDaiHaiSr\t02020000\tついて\t\tU\t\n");
}

TEST(AnalyzerKJ, CompoundClassStandsForItsLastPartOnlyThroughTheOrdinaryRow) {
  // The compound's class (a case particle) lets nothing follow in its
  // ordinary row, only in its after-blank row, which no word reads after a
  // compound: the last part keeps its own class, and the sentence ends.
  ChangedGrammar g;
  const auto& t = g.tables();
  const std::int32_t particle = PlainClass(t, 10, 1);
  for (std::int32_t right = 0; right < t.classes.count(); ++right) {
    g.SetValue(particle, right, 0, 0);
    g.SetValue(particle, right, 1, 10);
  }
  Fixture f("학교\t名詞/普通名詞\t0\t0\t学校\n"
            "에대해서\t助詞/格助詞\t0\t0\tについて\n+에\t助詞/格助詞\t0\t0\tに\n+대해서\t動詞/規則動詞連用形\t0\t0\tついて\n",
            &g.tables());
  EXPECT_EQ(f.Lines("학교에대해서"),
            "\tHakKyo\t05010000\t学校\t\t\t\n"
            "\tFri\t10010000\tに\t\tU\t\n"
            "\tDaiHaiSr\t02020000\tついて\t\tU\t\n");
  const LatticeNode_KJ* last = f.Node("대해서", 2, 2);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->connection, t.FindConnectionIndex(2, 2));
}

// The KJMAIN the build makes, read through the engine's own loader: the
// blanks are words of the dictionary too.
TEST(AnalyzerKJ, TheDictionaryOfTheBuildSegmentsASentence) {
  const std::filesystem::path stem = QVT_KJMAIN_STEM;
  engine::EngineGrammar_KJ grammar;
  const engine::GrammarLoad_KJ loaded =
      engine::LoadGrammarTables_KJ(grammar, engine::grammar_kj::resources(), stem.parent_path().string());
  ASSERT_TRUE(loaded.ok()) << loaded.problem;
  platform::RecordingNotifier notifier;
  StandaloneAnalysisHost_KJ host(grammar, notifier);
  const AnalysisModel_KJ model{*grammar.tables, grammar.fixed, codec(), &KNChange};
  Analyzer_KJ analyzer(model, host);
  ASSERT_EQ(analyzer.AnalyzeSentence(Jamo("나는 학교에 간다")), 1);
  std::string lines;
  ASSERT_EQ(analyzer.TransferSentence(lines), 1);
  std::string words;
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t lf = lines.find('\n', at);
    const auto parsed = engine::parse_morpheme_line_kj(std::string_view(lines).substr(at, lf - at));
    EXPECT_EQ(parsed.error, engine::MorphemeLineError::None);
    if (parsed.line.kind == engine::MorphemeLineKind::Word && parsed.line.codes.group != 16)
      words += std::string(parsed.line.surface) + "/" + std::to_string(parsed.line.codes.group) + " ";
    at = lf + 1;
  }
  EXPECT_EQ(words, "Na/5 Nen/10 \x81\x40/1 HakKyo/5 Fri/10 \x81\x40/1 Ka/2 nDa/6 ");
  grammar.dic.Close();
}

// Texts of any bytes, letters, symbols, stray lead bytes and blanks: every
// one is segmented whole, and every line it gives reads back.
TEST(AnalyzerKJ, AnyTextIsSegmentedIntoReadableLines) {
  Fixture f(kLexicon);
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const std::string pieces[] = {Jamo("나는"), Jamo("학교에"), Jamo("간다"), "\x88\x4a", "\x88\x6a", "\x81\x40",
                                "\x82\x60", "\x83\x41", "\x81\x5b", "\x95\x5f", " ",  "a",  "\x88", "\xf0\x40",
                                "\x81\x44", "\x82\xa0"};
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(next() % 40);
    for (int i = 0; i < count; ++i) text += pieces[next() % std::size(pieces)];
    ASSERT_EQ(f.analyzer().AnalyzeSentence(text), 1) << round;
    std::string lines;
    ASSERT_EQ(f.analyzer().TransferSentence(lines), 1) << round;
    std::int32_t covered = 0;
    for (std::size_t at = 0; at < lines.size();) {
      const std::size_t lf = lines.find('\n', at);
      ASSERT_NE(lf, std::string::npos);
      const auto parsed = engine::parse_morpheme_line_kj(std::string_view(lines).substr(at, lf - at));
      ASSERT_EQ(parsed.error, engine::MorphemeLineError::None) << round;
      at = lf + 1;
    }
    // The path the lines were written from covers the whole text.
    for (std::int32_t e = f.analyzer().end_entry(); e > 0;) {
      const std::int32_t before = f.analyzer().paths().best_predecessor(e);
      if (before >= 0) covered += f.analyzer().paths()[before].end - f.analyzer().paths()[before].start;
      e = before;
    }
    EXPECT_EQ(covered, static_cast<std::int32_t>(text.size())) << round;
  }
}

TEST(AnalyzerKJ, NumeralsAreJoined) {
  Fixture f("일\t名詞/数詞\t0\t0\t一\n이\t名詞/数詞\t0\t0\t二\n");
  ASSERT_EQ(f.analyzer().AnalyzeSentence(Jamo("일이")), 1);
  EXPECT_NE(f.Node("일이", 5, 10), nullptr);
  std::string lines;
  ASSERT_EQ(f.analyzer().TransferSentence(lines), 1);
  EXPECT_EQ(utf8(lines), "\tFilFi\t05100000\t一二\t\t\t\n");
}

}  // namespace
}  // namespace qvt::kj
