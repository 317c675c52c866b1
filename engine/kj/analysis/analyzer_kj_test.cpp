// Golden intermediate lines of the Korean analysis over the engine's own
// grammar tables, with system and user dictionaries built in the test.
#include "engine/kj/analysis/analyzer_kj.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/common/system_dic.h"
#include "engine/common/user_dic_kj.h"
#include "engine/kj/analysis/grammar_resources_kj.h"
#include "engine/kj/analysis/standalone_analysis_host_kj.h"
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
  void AddUserDic(std::string_view source) {
    const std::string stem = (dir_ / "USER").string();
    auto image = Compile(source);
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
  StandaloneAnalysisHost_KJ& host() { return *host_; }
  platform::RecordingNotifier& notifier() { return notifier_; }
  const engine::GrammarTables& tables() const { return *grammar_.tables; }
  const std::filesystem::path& dir() const { return dir_; }

  // The lines of a Korean sentence (UTF-8), in UTF-8; "(none)" when the
  // analysis fails and "(no path)" when no segmentation was found.
  std::string Lines(std::string_view korean) {
    if (analyzer_->AnalyzeSentence(Jamo(korean)) != 1) return "(none)";
    std::string lines;
    if (analyzer_->TransferSentence(lines) != 1) return "(no path)";
    return utf8(lines);
  }

 private:
  tools::SysDicImage Compile(std::string_view source) {
    const tools::SourceFile file{"test.tsv", std::string(source)};
    auto image = tools::CompileKjMainSource(std::span(&file, 1), *grammar_.tables, codec());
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

}  // namespace
}  // namespace qvt::kj
