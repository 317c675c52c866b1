// Common grammar through the whole built pipeline: analysis, the parser, the
// generator and the system dictionary of the build's program folder. Each
// case is a short sentence of its own that turns on one grammar item, with
// the Korean a bilingual grammar gives for it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/jk/testdata/built_engine_library.h"

namespace qvt::jk {
namespace {

struct GrammarCase {
  const char* item;
  const char* japanese;
  const char* korean;
};

class BuiltEngine : public ::testing::Test {
 protected:
  // The Korean of one sentence, without the blank the generator ends it with.
  static std::string Translate(const char* japanese) {
    std::string korean = test::BuiltEngineLibrary::Get().Translate(japanese);
    while (!korean.empty() && korean.back() == ' ') korean.pop_back();
    return korean;
  }

  static void ExpectAll(std::span<const GrammarCase> cases) {
    ASSERT_TRUE(test::BuiltEngineLibrary::Get().loaded()) << dlerror();
    for (const GrammarCase& c : cases) EXPECT_EQ(Translate(c.japanese), c.korean) << c.item << ": " << c.japanese;
  }
};

TEST_F(BuiltEngine, PoliteDesuAfterAdjectives) {
  static constexpr GrammarCase kCases[] = {
      {"adjective + です", "この部屋は広いです。", "이 방은 넓습니다."},
      {"past adjective + です", "昨日は寒かったです。", "어제는 추웠습니다."},
      {"ない + です", "水は冷たくないです。", "물은 차갑지 않습니다."},
      {"たい + です", "私は帰りたいです。", "저는 돌아가고 싶습니다."},
      {"adjective + ですか", "その道は長いですか？", "그 길은 깁니까?"},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, ExistenceVerbsAreDescriptiveInKorean) {
  static constexpr GrammarCase kCases[] = {
      {"ある at the end", "庭に木がある。", "정원에 나무가 있다."},
      {"いる at the end", "外に犬がいる。", "밖에 개가 있다."},
      {"ある before a noun", "本がある店に行く。", "책이 있는 가게에 간다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PastTenseSurvivesBeforeExplanatoryAndHearsayEndings) {
  static constexpr GrammarCase kCases[] = {
      {"past + のだ", "駅まで歩いたのだ。", "역까지 걸었다."},
      {"past + ようだ", "雨が降ったようだ。", "비가 내린 것 같다."},
      {"present + のだ", "駅まで歩くのだ。", "역까지 걷는다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PlainExplanatoryNdaEndsOnThePredicate) {
  static constexpr GrammarCase kCases[] = {
      {"verb + んだ", "行くんだ。", "간다."},
      {"past + んだ", "教えたんだ。", "가르쳤다."},
      {"negative + んだ", "行かないんだ。", "가지 않는다."},
      {"before ！", "行くんだ！", "간다!"},
      {"after な the 것 stays", "静かなんだ。", "조용한 것이다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, ExplanatoryNdaTakesYoAsTheCopulaDoes) {
  static constexpr GrammarCase kCases[] = {
      {"verb + んだよ", "行くんだよ。", "가는 것이에요."},
      {"adjective + んだよ", "多いんだよ。", "많은 것이에요."},
      {"noun + なんだよ", "学生なんだよ。", "학생인 것이에요."},
      {"past + んですよ", "行ったんですよ。", "간 것이에요."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PoliteExplanatoryNdesuEndsOnThePredicate) {
  static constexpr GrammarCase kCases[] = {
      {"なんです", "母なんです。", "어머니입니다."},
      {"なのです", "母なのです。", "어머니입니다."},
      {"なんですか", "学生なんですか？", "학생입니까?"},
      {"なんですよ", "それは本なんですよ。", "그것은 책이에요."},
      {"after a ナ-adjective as before", "静かなんです。", "조용합니다."},
      {"after a past verb", "食べたのです。", "먹었습니다."},
      {"after a present verb", "行くんです。", "갑니다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, SpokenTeruIsTheProgressive) {
  static constexpr GrammarCase kCases[] = {
      {"てる", "弟はテレビを見てる。", "남동생은 텔레비전을 보고 있다."},
      {"てた", "姉は本を読んでた。", "누나는 책을 읽고 있었다."},
      {"てろ", "ここで待ってろ。", "여기에서 기다리고 있어라."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, SpokenOkuAndShimauFollowTheSoundChangedStem) {
  static constexpr GrammarCase kCases[] = {
      {"っとく", "明日買っとく。", "내일 사 둔다."},
      {"んどく", "本を読んどく。", "책을 읽어 둔다."},
      {"ちまう", "全部食べちまう。", "전부 먹어 버린다."},
      {"じまった", "全部読んじまった。", "전부 읽어 버렸다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, SpokenTteQuotesAsToDoes) {
  static constexpr GrammarCase kCases[] = {
      {"と before a noun", "田中という人が来た。", "다나카라고 하는 사람이 왔다."},
      {"って before a noun", "田中っていう人が来た。", "다나카라고 하는 사람이 왔다."},
      {"って after a verb", "彼は行くって言った。", "그는 간다고 말했다."},
      {"って as the topic", "猫って可愛い。", "고양이는 귀엽다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, SpokenNakyaAndNakuchaSayMust) {
  static constexpr GrammarCase kCases[] = {
      {"なきゃ at the end", "もう行かなきゃ。", "이제 가야 한다."},
      {"なくちゃ at the end", "もう行かなくちゃ。", "이제 가야 한다."},
      {"なきゃいけない", "宿題をしなきゃいけない。", "숙제를 해야 한다."},
      {"なくちゃならない", "早く寝なくちゃならない。", "빨리 자야 한다."},
      {"past", "行かなきゃならなかった。", "가야 했다."},
      {"a condition before 、", "行かなきゃ、遅れる。", "가지 않으면, 늦는다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, WrittenObligationIsYaHada) {
  static constexpr GrammarCase kCases[] = {
      {"なければならない", "行かなければならない。", "가야 한다."},
      {"なくてはいけない", "行かなくてはいけない。", "가야 한다."},
      {"なくてはならない", "行かなくてはならない。", "가야 한다."},
      {"ないといけない", "行かないといけない。", "가야 한다."},
      {"なくてはだめだ", "行かなくてはだめだ。", "가야 한다."},
      {"past", "行かなければならなかった。", "가야 했다."},
      {"polite", "行かなければいけません。", "가야 합니다."},
      {"polite past", "行かなければなりませんでした。", "가야 했습니다."},
      {"polite question", "行かなくてはいけませんか。", "가야 합니까?"},
      {"before a noun", "食べなければならない人。", "먹어야 하는 사람."},
      {"サ変 verb", "勉強しなければならない。", "공부해야 한다."},
      {"after the copula", "学生でなければならない。", "학생이어야 한다."},
      {"a condition before 、 stays one", "行かないと、遅れる。", "가지 않으면, 늦는다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, NegatedProgressiveKeepsTheProgressive) {
  static constexpr GrammarCase kCases[] = {
      {"ていない", "彼は働いていない。", "그는 일하고 있지 않다."},
      {"ていなかった", "食べていなかった。", "먹고 있지 않았다."},
      {"ていない before a noun", "食べていない人。", "먹고 있지 않은 사람."},
      {"spoken てない", "宿題をしてない。", "숙제를 하고 있지 않다."},
      {"まだ…ていない: not yet", "まだ食べていない。", "아직 먹지 않았다."},
      {"まだ…てない with よ", "まだ来てないよ。", "아직 오지 않았어요."},
      {"after a negated verb before a noun", "知らない人は来ていない。", "모르는 사람은 오고 있지 않다."},
      {"a verb of thinking is only negated", "彼女は寂しいと思っていない。", "그녀는 외롭다고 생각하지 않는다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PredicatesListedBeforeACommaTakeGo) {
  static constexpr GrammarCase kCases[] = {
      {"adjective te-form", "安くて、おいしい。", "싸고, 맛있다."},
      {"adjective before a noun", "高い、大きい家。", "높고, 큰 집."},
      {"adjective ending a clause", "この店は安い、おいしい。", "이 가게는 싸고, 맛있다."},
      {"negative", "彼は来ない、彼女も来ない。", "그는 오지 않고 그녀도 오지 않는다."},
      {"na-adjective before a noun", "静かな、きれいな部屋。", "조용하고, 예쁜 방."},
      {"na-adjective で", "静かで、きれいな部屋。", "조용하고, 예쁜 방."},
      {"na-adjective で without a comma keeps 서", "静かで良い。", "조용해서 좋다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, NotANounButAnotherIsAniraB) {
  static constexpr GrammarCase kCases[] = {
      {"ではなく、", "学生ではなく、先生です。", "학생이 아니라, 선생님입니다."},
      {"ではなく without a comma", "これは本ではなく雑誌です。", "이것은 책이 아니라 잡지입니다."},
      {"じゃなく、", "彼は学生じゃなく、先生だ。", "그는 학생이 아니라, 선생님이다."},
      {"ではなくて、", "本ではなくて、雑誌だ。", "책이 아니라, 잡지이다."},
      {"じゃなくて of a reason", "学生じゃなくて良かった。", "학생이 아니어서 좋았다."},
      {"ではない before a noun", "学生ではない人。", "학생이 아닌 사람."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, GenitiveNoThatKoreanLeavesOut) {
  static constexpr GrammarCase kCases[] = {
      {"私の", "私の本だ。", "내 책이다."},
      {"僕の", "僕の犬だ。", "내 개이다."},
      {"私たちの", "私たちの先生だ。", "우리 선생님이다."},
      {"何の", "何の話？", "무슨 이야기?"},
      {"の中 of a thing", "鞄の中に入れた。", "가방 안에 넣었다."},
      {"の中 among people", "三人の中で誰が好き？", "3명 중에서 누가 좋아해?"},
      {"の上 with で", "机の上で寝た。", "책상 위에서 잤다."},
      {"の前 of a place", "家の前に車がある。", "집 앞에 차가 있다."},
      {"の前 of a meal is a time", "食事の前に手を洗う。", "식사 전에 손을 씻는다."},
      {"の between other nouns stays", "君の声が聞こえる。", "너의 목소리가 들린다."},
      {"before a time noun", "明日の朝は忙しい。", "내일 아침은 바쁘다."},
      {"before とき", "小学校のときから、", "초등학교 때부터,"},
      {"without a noun after it", "この本は私のです。", "이 책은 내 것입니다."},
      {"without a noun, before a particle", "私のは赤い。", "내 것은 빨갛다."},
      {"without a noun, after a noun", "これは母のだ。", "이것은 어머니의 것이다."},
      {"のない is the subject of ない", "意味のない話だ。", "의미가 없는 이야기이다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, GaBeforeAnAdjectiveSaidWithAVerbMarksItsObject) {
  static constexpr GrammarCase kCases[] = {
      {"好き", "犬がとても好きだ。", "개를 매우 좋아한다."},
      {"大好きです", "読書が大好きです。", "독서를 아주 좋아합니다."},
      {"上手", "彼は歌が上手だ。", "그는 노래를 잘한다."},
      {"欲しい", "私はボートが欲しい。", "나는 보트를 갖고 싶다."},
      {"a descriptive adjective keeps its subject", "水が冷たい。", "물이 차갑다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, NaAdjectiveSaidWithAVerbIsNegatedAsAVerb) {
  static constexpr GrammarCase kCases[] = {
      {"好きではない", "好きではない。", "좋아하지 않는다."},
      {"好きじゃない", "好きじゃない。", "좋아하지 않는다."},
      {"嫌いではない", "嫌いではない。", "싫어하지 않는다."},
      {"before a noun", "好きではない人。", "좋아하지 않는 사람."},
      {"a Korean adjective stays descriptive", "静かではない。", "조용하지 않다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, AdjectiveWithNaruBecomesEojida) {
  static constexpr GrammarCase kCases[] = {
      {"adjective く + なる", "寒くなる。", "추워진다."},
      {"polite past", "暗くなりました。", "어두워졌습니다."},
      {"negative", "寒くならない。", "추워지지 않는다."},
      {"progressive", "高くなっている。", "높아지고 있다."},
      {"na-adjective に + なった", "静かになった。", "조용해졌다."},
      {"a noun に + なる stays 되다", "先生になる。", "선생님이 된다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, NaAdjectiveStemEndingTheSentence) {
  static constexpr GrammarCase kCases[] = {
      {"before 。, Korean verb", "人ごみは大嫌い。", "인파는 아주 싫어한다."},
      {"before 。, Korean adjective", "静か。", "조용하다."},
      {"before ？", "大丈夫？", "괜찮아?"},
      {"好き before ？", "好き？", "좋아해?"},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, DemonstrativeWithTheCopulaIsDescriptive) {
  static constexpr GrammarCase kCases[] = {
      {"そうだ", "そうだ。", "그렇다."},
      {"そうだよ", "そうだよ。", "그렇다."},
      {"そうですよ", "そうですよ。", "그렇습니다."},
      {"こうだよ", "こうだよ。", "이렇다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PredicateBeforeTokiTakesTheFutureAdnominal) {
  static constexpr GrammarCase kCases[] = {
      {"verb", "行くとき、雨だった。", "갈 때 비였다."},
      {"past verb", "行ったときには忙しかった。", "갔을 때에는 바빴다."},
      {"adjective", "寒いときは家にいる。", "추울 때는 집에 있다."},
      {"progressive", "読んでいる時に来た。", "읽고 있을 때 왔다."},
      {"past copula", "学生だった時、", "학생이었을 때"},
      {"a noun before 時", "子供の時に来た。", "아이 때 왔다."},
      {"必要 after a verb", "入院する必要がありますか。", "입원할 필요가 있습니까?"},
      {"予定 after a verb", "明日行く予定だ。", "내일 갈 예정이다."},
      {"時間 after a verb", "帰る時間だ。", "돌아갈 시간이다."},
      {"時間 after a past verb keeps the past", "勉強した時間。", "공부한 시간."},
      {"必要はない", "行く必要はない。", "갈 필요는 없다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PermissionPurposeAndSoftenedRequests) {
  static constexpr GrammarCase kCases[] = {
      {"てもいい", "行ってもいいです。", "가도 됩니다."},
      {"てもいい as a question", "見てもいいですか。", "보아도 됩니까?"},
      {"なくてもいい", "行かなくてもいい。", "가지 않아도 된다."},
      {"なくていい", "挨拶しなくていい。", "인사하지 않아도 된다."},
      {"なくていいです", "行かなくていいです。", "가지 않아도 됩니다."},
      {"に見える", "彼は学生に見える。", "그는 학생으로 보인다."},
      {"ばいい", "どうすればいいですか。", "어떻게 하면 됩니까?"},
      {"ばよかった", "行けばよかった。", "갔으면 좋았을 텐데."},
      {"ばよかった with な", "写真もっと撮ればよかったな。", "사진 더 찍었으면 좋았을 텐데."},
      {"と も after a count", "二人とも来た。", "2명 모두 왔다."},
      {"ないように", "遅れないように早く出る。", "늦지 않게 빨리 나간다."},
      {"ないでね", "無理しないでね。", "무리하지 마."},
      {"ないでよ", "忘れないでよ。", "잊지 마."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, NasaiIsThePoliteImperative) {
  static constexpr GrammarCase kCases[] = {
      {"consonant stem", "パンを食べなさい。", "빵을 먹으세요."},
      {"stem in ㄹ", "窓を開けなさい。", "창문을 여세요."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, DigitsAreNumeralsThatTakeCounters) {
  static constexpr GrammarCase kCases[] = {
      {"date", "１２月２５日に会う。", "12월 25일에 만난다."},
      {"years", "５年前に来た。", "5년 전에 왔다."},
      {"digits in ASCII", "1200円です。", "1,200엔입니다."},
      {"何 before a counter", "何人来た？", "몇 명 왔어?"},
      {"何 alone", "何を買う？", "무엇을 사?"},
  };
  ExpectAll(kCases);
}

// A plain question of speech asks in the intimate style, 아/어 (가?, 먹어?,
// 했어?); 되다 keeps 니.
TEST_F(BuiltEngine, PlainQuestionsAskWithEo) {
  static constexpr GrammarCase kCases[] = {
      {"verb", "何を食べる？", "무엇을 먹어?"},
      {"있다", "時間ある？", "시간 있어?"},
      {"past", "勉強した？", "공부했어?"},
      {"adjective", "寒い？", "추워?"},
      {"negated", "先生は来ない？", "선생님은 오지 않아?"},
      {"되다 keeps 니", "電話を借りてもいい？", "전화를 빌려도 되니?"},
      {"past copula", "それは問題だった？", "그것은 문제였어?"},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, PeopleCountWithDeSaysHowManyDoIt) {
  static constexpr GrammarCase kCases[] = {
      {"一人で", "一人で行った。", "혼자서 갔다."},
      {"二人で", "二人で行った。", "둘이서 갔다."},
      {"一人になる is being alone", "一人になりたい。", "혼자가 되고 싶다."},
      {"a count before の stays a count", "二人の子供がいる。", "2명의 아이가 있다."},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, ExclamationAndQuestionMarksEndTheSentence) {
  static constexpr GrammarCase kCases[] = {
      {"copula before ！", "それは罠だ！", "그것은 덫이다!"},
      {"past before ！", "窓が割れた！", "창문이 깨졌다!"},
      {"の before ？", "もう寝るの？", "이제 자니?"},
  };
  ExpectAll(kCases);
}

TEST_F(BuiltEngine, CompoundParticles) {
  static constexpr GrammarCase kCases[] = {
      {"について", "歴史について話す。", "역사에 대해 말한다."},
      {"にとって", "彼にとって大切だ。", "그에게 소중하다."},
      {"までに", "五時までに来て。", "5시까지 와."},
  };
  ExpectAll(kCases);
}

}  // namespace
}  // namespace qvt::jk
