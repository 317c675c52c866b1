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

// One row of a test's table. item is a label for the failure message and is never translated;
// korean is compared whole, so its spacing and punctuation count too.
struct GrammarCase {
  const char* item;
  const char* japanese;
  const char* korean;
};

// Keeps no state of its own: both helpers are static and reach the engine through
// BuiltEngineLibrary::Get(), so a test needs no set-up beyond its table.
class BuiltEngine : public ::testing::Test {
 protected:
  // The Korean of one sentence, without the blank the generator ends it with.
  static std::string Translate(const char* japanese) {
    // Only blanks at the end are removed, so wrong spacing inside the sentence still fails a case.
    // The loop checks for empty first because back() on an empty string is undefined.
    std::string korean = test::BuiltEngineLibrary::Get().Translate(japanese);
    while (!korean.empty() && korean.back() == ' ') korean.pop_back();
    return korean;
  }

  // The ASSERT returns from this helper when the library did not load, so no case runs without an
  // engine. It does not end the calling test, which is why ExpectAll comes last there. The EXPECT
  // in the loop lets the remaining cases run after a mismatch, and names the item and the
  // sentence.
  static void ExpectAll(std::span<const GrammarCase> cases) {
    ASSERT_TRUE(test::BuiltEngineLibrary::Get().loaded()) << dlerror();
    for (const GrammarCase& c : cases) EXPECT_EQ(Translate(c.japanese), c.korean) << c.item << ": " << c.japanese;
  }
};

// です after an adjective adds politeness and no copula: 広いです is 넓습니다. The tense stays on the
// adjective, so 寒かったです gives 추웠습니다, and か turns the ending into 까.
TEST_F(BuiltEngine, PoliteDesuAfterAdjectives) {
  // The array converts to the span ExpectAll takes, so a new row needs no count to be kept in
  // step.
  static constexpr GrammarCase kCases[] = {
      {"adjective + です", "この部屋は広いです。", "이 방은 넓습니다."},
      {"past adjective + です", "昨日は寒かったです。", "어제는 추웠습니다."},
      {"ない + です", "水は冷たくないです。", "물은 차갑지 않습니다."},
      {"たい + です", "私は帰りたいです。", "저는 돌아가고 싶습니다."},
      {"adjective + ですか", "その道は長いですか？", "그 길은 깁니까?"},
  };
  ExpectAll(kCases);
}

// A plain present verb ends in ㄴ다 or 는다, as 간다 does in the last row, but 있다 takes the bare 다.
// Before a noun it still becomes 있는, like a verb.
TEST_F(BuiltEngine, ExistenceVerbsAreDescriptiveInKorean) {
  static constexpr GrammarCase kCases[] = {
      {"ある at the end", "庭に木がある。", "정원에 나무가 있다."},
      {"いる at the end", "外に犬がいる。", "밖에 개가 있다."},
      {"ある before a noun", "本がある店に行く。", "책이 있는 가게에 간다."},
  };
  ExpectAll(kCases);
}

// のだ adds no word of its own here, so the tense must come from the verb: 歩いたのだ is 걸었다 and 歩くのだ is
// 걷는다. With ようだ the past moves into the form before 것, 내린 것 같다.
TEST_F(BuiltEngine, PastTenseSurvivesBeforeExplanatoryAndHearsayEndings) {
  static constexpr GrammarCase kCases[] = {
      {"past + のだ", "駅まで歩いたのだ。", "역까지 걸었다."},
      {"past + ようだ", "雨が降ったようだ。", "비가 내린 것 같다."},
      {"present + のだ", "駅まで歩くのだ。", "역까지 걷는다."},
  };
  ExpectAll(kCases);
}

// んだ after a verb leaves no 것 behind, whether 。 or ！ follows. The な row marks the limit: 静かなんだ
// keeps 조용한 것이다.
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

// With よ the 것 is there again: 行くんだ is 간다 but 行くんだよ is 가는 것이에요. The form before 것 follows the word
// and its tense: 가는 for a verb, 많은 for an adjective, 학생인 for a noun, 간 for the past.
TEST_F(BuiltEngine, ExplanatoryNdaTakesYoAsTheCopulaDoes) {
  static constexpr GrammarCase kCases[] = {
      {"verb + んだよ", "行くんだよ。", "가는 것이에요."},
      {"adjective + んだよ", "多いんだよ。", "많은 것이에요."},
      {"noun + なんだよ", "学生なんだよ。", "학생인 것이에요."},
      {"past + んですよ", "行ったんですよ。", "간 것이에요."},
  };
  ExpectAll(kCases);
}

// A noun takes the copula, 어머니입니다, while a verb carries the polite ending itself, 갑니다, and keeps
// its past, 먹었습니다. なんですよ gives 책이에요 without 것, unlike なんだよ in the test before.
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

// てる is ている with its い dropped, so it becomes 고 있다. Tense and mood go on 있다, not on the main verb:
// 있었다 for てた, 있어라 for てろ. 読んでた covers the voiced spelling.
TEST_F(BuiltEngine, SpokenTeruIsTheProgressive) {
  static constexpr GrammarCase kCases[] = {
      {"てる", "弟はテレビを見てる。", "남동생은 텔레비전을 보고 있다."},
      {"てた", "姉は本を読んでた。", "누나는 책을 읽고 있었다."},
      {"てろ", "ここで待ってろ。", "여기에서 기다리고 있어라."},
  };
  ExpectAll(kCases);
}

// とく shortens ておく and becomes 두다; ちまう stands for てしまう and becomes 버리다. After ん both are voiced, どく
// and じまう, and must still be found: 読んじまった is 읽어 버렸다.
TEST_F(BuiltEngine, SpokenOkuAndShimauFollowTheSoundChangedStem) {
  static constexpr GrammarCase kCases[] = {
      {"っとく", "明日買っとく。", "내일 사 둔다."},
      {"んどく", "本を読んどく。", "책을 읽어 둔다."},
      {"ちまう", "全部食べちまう。", "전부 먹어 버린다."},
      {"じまった", "全部読んじまった。", "전부 읽어 버렸다."},
  };
  ExpectAll(kCases);
}

// What follows って decides its Korean: 라고 하는 when いう and a noun follow, 고 before 言った, and the topic
// particle 는 when it only sets the theme, as in 猫って可愛い.
TEST_F(BuiltEngine, SpokenTteQuotesAsToDoes) {
  static constexpr GrammarCase kCases[] = {
      {"と before a noun", "田中という人が来た。", "다나카라고 하는 사람이 왔다."},
      {"って before a noun", "田中っていう人が来た。", "다나카라고 하는 사람이 왔다."},
      {"って after a verb", "彼は行くって言った。", "그는 간다고 말했다."},
      {"って as the topic", "猫って可愛い。", "고양이는 귀엽다."},
  };
  ExpectAll(kCases);
}

// なきゃ and なくちゃ may end the sentence with the いけない left unsaid, and 야 한다 is still expected. Before
// 、 with a clause after it, the same なきゃ is a plain condition: 가지 않으면.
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

// The Japanese double negative turns into one positive 야 하다, and its last word gives tense and
// politeness: なりませんでした ends as 했습니다. A noun needs the copula first, 학생이어야. The last row keeps ないと
// a condition when no いけない follows.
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

// まだ changes the reading: 食べていない alone is 먹고 있지 않다 in its forms, but まだ食べていない is 먹지 않았다, not yet
// done. 思っていない is negated without the progressive, 생각하지 않는다.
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

// Predicates listed before a comma are joined with 고, whatever their form in Japanese. Without the
// comma 静かで良い reads as a reason and takes 서. The comma itself is part of the expected text: the
// 来ない row loses it, the others with one keep it.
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

// When another noun takes the place of the denied one, 아니라 is expected, with or without a comma.
// In 学生じゃなくて良かった a judgement follows instead, so the same form gives a reason, 아니어서.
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

// What stands on each side of の decides. Some owners merge with it: 내, 우리, 무슨. Before words of
// place or time it is dropped, and that word is chosen by the noun before: 中 is 안 for a bag but 중
// among people, 前 is 앞 for a house but 전 for a meal. With no noun after it, の itself becomes 것.
// Before ない it marks the subject, 의미가 없는. 君の声 shows that 의 otherwise stays.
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

// 好き, 上手 and 欲しい are adjectives in Japanese, but their Korean is a verb or 고 싶다 with an object, so
// が becomes 을 or 를: 개를 좋아한다. 冷たい stays an adjective in Korean and its が stays 이.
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

// The Korean word, not the Japanese class, picks the negative ending: 좋아하지 않는다 as a verb, 조용하지 않다
// as an adjective. Before a noun the verb gives 않는.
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

// The change is built into the adjective with 지다, and later endings attach to that: 추워지지 않는다, 높아지고
// 있다. A noun with に and なる must not take this path, so 先生になる is 선생님이 된다.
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

// These sentences stop at the stem, with no だ to translate, so the ending comes from the mark: a
// plain statement before 。 and the intimate 아 or 어 before ？. The statement still depends on the
// Korean word, 싫어한다 against 조용하다.
TEST_F(BuiltEngine, NaAdjectiveStemEndingTheSentence) {
  static constexpr GrammarCase kCases[] = {
      {"before 。, Korean verb", "人ごみは大嫌い。", "인파는 아주 싫어한다."},
      {"before 。, Korean adjective", "静か。", "조용하다."},
      {"before ？", "大丈夫？", "괜찮아?"},
      {"好き before ？", "好き？", "좋아해?"},
  };
  ExpectAll(kCases);
}

// そう and こう with だ become one Korean adjective, 그렇다 and 이렇다, not a pronoun with 이다. よ adds nothing
// here, so そうだ and そうだよ have the same translation.
TEST_F(BuiltEngine, DemonstrativeWithTheCopulaIsDescriptive) {
  static constexpr GrammarCase kCases[] = {
      {"そうだ", "そうだ。", "그렇다."},
      {"そうだよ", "そうだよ。", "그렇다."},
      {"そうですよ", "そうですよ。", "그렇습니다."},
      {"こうだよ", "こうだよ。", "이렇다."},
  };
  ExpectAll(kCases);
}

// The form before 때 is ㄹ even for the present, 갈 때, and a past goes inside it, 갔을 때. A noun takes
// no ending, 아이 때. 必要 and 予定 want the same ㄹ; 時間 wants it after a present verb but keeps a past
// one, 공부한 시간. The expected text has no comma after 때, though 行くとき、 has one.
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

// てもいい and なくてもいい become 도 되다, and なくていい without も gives the same. ばよかった regrets something not
// done, so the condition itself goes into the past: 갔으면 좋았을 텐데. ないでね and ないでよ soften a ban that
// Korean says with 지 마.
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

// A stem ending in a consonant takes 으세요, 먹으세요. One ending in ㄹ loses the ㄹ and takes 세요, so 열
// gives 여세요.
TEST_F(BuiltEngine, NasaiIsThePoliteImperative) {
  static constexpr GrammarCase kCases[] = {
      {"consonant stem", "パンを食べなさい。", "빵을 먹으세요."},
      {"stem in ㄹ", "窓を開けなさい。", "창문을 여세요."},
  };
  ExpectAll(kCases);
}

// Full-width and ASCII digits both come out as ASCII, and 1200 gains a thousands comma. 何 before a
// counter asks for a number, 몇 명; standing alone it is 무엇.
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
  // The vowel joins the stem as it does in statements: 춥다 gives 추워, 하다 in the past 했어, the past
  // copula 였어. Polite questions with か end in 까 instead, as 길다 does in the first test.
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

// で after a count of people says they act together, so the native words are used, 혼자서 and 둘이서,
// without the counter 명. With の the count stays a number: 2명의 아이.
TEST_F(BuiltEngine, PeopleCountWithDeSaysHowManyDoIt) {
  static constexpr GrammarCase kCases[] = {
      {"一人で", "一人で行った。", "혼자서 갔다."},
      {"二人で", "二人で行った。", "둘이서 갔다."},
      {"一人になる is being alone", "一人になりたい。", "혼자가 되고 싶다."},
      {"a count before の stays a count", "二人の子供がいる。", "2명의 아이가 있다."},
  };
  ExpectAll(kCases);
}

// Full-width ！ and ？ come out as ASCII marks and end the sentence as 。 does, with the tense kept:
// 깨졌다!. The の before ？ is part of the question and turns into 니, not 것.
TEST_F(BuiltEngine, ExclamationAndQuestionMarksEndTheSentence) {
  static constexpr GrammarCase kCases[] = {
      {"copula before ！", "それは罠だ！", "그것은 덫이다!"},
      {"past before ！", "窓が割れた！", "창문이 깨졌다!"},
      {"の before ？", "もう寝るの？", "이제 자니?"},
  };
  ExpectAll(kCases);
}

// Each group of particles is taken as one unit rather than word by word: にとって is 에게, and までに is 까지
// with nothing added for に. The kanji numeral in 五時 is written as a digit.
TEST_F(BuiltEngine, CompoundParticles) {
  static constexpr GrammarCase kCases[] = {
      {"について", "歴史について話す。", "역사에 대해 말한다."},
      {"にとって", "彼にとって大切だ。", "그에게 소중하다."},
      {"までに", "五時までに来て。", "5시까지 와."},
  };
  ExpectAll(kCases);
}

// The clauses that long written sentences chain and nest: each takes the
// Korean ending or construction of its own kind.
TEST_F(BuiltEngine, ClausesOfLongSentences) {
  // Many rows come in pairs: one shows a construction, and its neighbour, often labelled as one
  // that stays, shows where that rule must stop. だろうと before 期待 is 것으로, but before 言った it is 것이라고.
  // ことがある is 경우가 있다 for an event that sometimes happens, 것이 있다 for a thing, and 적이 있다 after a past
  // verb. A change made for one row should be checked against its neighbours, because the same
  // Japanese words appear in both.
  static constexpr GrammarCase kCases[] = {
      {"ていた before a noun", "公園で泳いでいた少年が助けを求めた。", "공원에서 헤엄치고 있던 소년이 도움을 요청했다."},
      {"ていた of a state before a noun", "駅に来ていた人が帰った。", "역에 와 있던 사람이 돌아갔다."},
      {"ていた before の", "彼が働いていたのは東京だ。", "그가 일하고 있던 것은 도쿄이다."},
      {"あった of being somewhere stays past", "昔ここにあった店は閉まった。", "옛날 여기에 있었던 가게는 닫혔다."},
      {"passive in 되다 + ていない", "国家災害が宣言されていない。", "국가 재해가 선언되지 않았다."},
      {"passive in 받다 + ていなかった", "試合中、彼はほとんど邪魔をされていなかった。", "경기 중, 그는 거의 방해를 받지 않았다."},
      {"passive + ていない before a noun", "認められていない方法を使った。", "인정되지 않은 방법을 썼다."},
      {"passive said with a verb of its own", "行動が見られていない。", "행동이 보이고 있지 않다."},
      {"an act not going on", "彼は本を読んでいない。", "그는 책을 읽고 있지 않다."},
      {"であろう before a noun", "アドバイスをくれるであろう同僚に投資している。", "조언을 줄 동료에게 투자하고 있다."},
      {"であろう before an adjective and its noun", "その影響が起こすであろう主な危険は大雨である。",
       "그 영향이 일으킬 주된 위험은 폭우이다."},
      {"だろう at the end stays", "それは正しいだろう。", "그것은 옳을 것이다."},
      {"だろう before と of what is expected", "裁判所は主張に賛成するだろうと期待している。",
       "법원은 주장에 찬성할 것으로 기대하고 있다."},
      {"だろう before と of saying stays", "彼は来るだろうと言った。", "그는 올 것이라고 말했다."},
      {"はずの before a noun", "配達されるはずの貨幣が盗まれた。", "배달될 화폐가 도둑맞았다."},
      {"はずがない", "彼が知っているはずがない。", "그가 알고 있을 리가 없다."},
      {"はずだ stays", "来るはずだ。", "올 것이다."},
      {"a passive that keeps its object is granted", "彼は入国を許された。", "그는 입국을 허용받았다."},
      {"a verbal noun's passive that keeps its object", "彼は情報を提供された。", "그는 정보를 제공받았다."},
      {"the same of a harm is suffered", "彼は財産を没収された。", "그는 재산을 몰수당했다."},
      {"a passive without an object stays 되다", "建物は破壊された。", "건물은 파괴되었다."},
      {"how long it has been keeps 의", "久々の休みを楽しんだ。", "오랜만의 휴일을 즐겼다."},
      {"another time drops it", "土曜日の事故で三人が死亡した。", "토요일 사고로 3명이 사망했다."},
      {"た上で", "内容を確認した上で、署名した。", "내용을 확인한 뒤에, 서명했다."},
      {"する上で", "生活する上で必要な知識だ。", "생활하는 데 필요한 지식이다."},
      {"上で of a place stays", "机の上で寝た。", "책상 위에서 잤다."},
      {"noun とともに", "技術の発展とともに生活が変わった。", "기술의 발전과 함께 생활이 바뀌었다."},
      {"verb とともに", "政府は計画を発表するとともに、予算を確保した。", "정부는 계획을 발표하는 동시에, 예산을 확보했다."},
      {"noun としても", "そのあだ名はアルバムのタイトルとしても使われた。", "그 별명은 앨범의 제목으로서도 쓰였다."},
      {"noun としてだけでなく", "彼は選手としてだけでなく、監督としても活躍した。",
       "그는 선수로서만이 아니라, 감독으로서도 활약했다."},
      {"ことにする", "彼は会議に出席しないことにした。", "그는 회의에 참석하지 않기로 했다."},
      {"ことになる stays", "会議は中止することになった。", "회의는 중지하게 되었다."},
      {"ことがある of a whole event", "雨が降ることがある。", "비가 내리는 경우가 있다."},
      {"ことは少ない of a whole event", "ここで事故が起きることは少ない。", "여기에서 사고가 일어나는 경우는 적다."},
      {"ことが多い of a whole event", "子供が病気になることが多い。", "아이가 병에 걸리는 경우가 많다."},
      {"ことがある of a thing", "言いたいことがある。", "말하고 싶은 것이 있다."},
      {"ことがある of the past", "彼は東京に行ったことがある。", "그는 도쿄에 간 적이 있다."},
      {"ことで of the means", "見た目を変えることで顧客の環境を変える。", "겉보기를 바꿈으로써 고객의 환경을 바꾼다."},
      {"past ことで of the cause", "彼が来たことで雰囲気が変わった。", "그가 왔기 때문에 분위기가 바뀌었다."},
      {"ことであろう", "教育を提供し続けることであろう。", "교육을 계속해서 제공할 것이다."},
      {"past ことだろう", "彼は喜んだことだろう。", "그는 기뻐했을 것이다."},
      {"ことではない stays", "その件については話すことではない。", "그 건에 대해서는 이야기하는 것이 아니다."},
      {"noun なのは", "問題なのは費用だ。", "문제인 것은 비용이다."},
      {"clause なのは", "彼が学生なのは事実だ。", "그가 학생인 것은 사실이다."},
      {"ナ-adjective なのは", "必要なのは時間だ。", "필요한 것은 시간이다."},
      {"ずに", "何も言わずに帰った。", "아무것도 말하지 않고 돌아갔다."},
      {"ずにはいられなかった", "考えずにはいられなかった。", "생각하지 않을 수 없었다."},
      {"ずにはいられない", "笑わずにはいられない。", "웃지 않을 수 없다."},
      {"わけではない after a past verb", "全員が賛成したわけではない。", "전원이 찬성한 것은 아니다."},
      {"わけではない after an adjective", "彼が嫌いなわけではない。", "그가 싫어하는 것은 아니다."},
      {"わけだ stays", "彼は来るわけだ。", "그는 오는 셈이다."},
      {"ナ-adjective stem before により", "政府の怠慢により事故が起きた。", "정부의 태만으로 사고가 일어났다."},
      {"ナ-adjective stem before に関して", "経済的な安全に関して話した。", "경제적인 안전에 대해 말했다."},
      {"ナ-adjective stems joined by と", "安全と健康が大事だ。", "안전과 건강이 중요하다."},
      {"ナ-adjective quoted by と stays", "それは必要だと思う。", "그것은 필요하다고 생각한다."},
      {"noun であっても after a consonant", "それは本当であっても問題だ。", "그것은 정말이어도 문제이다."},
      {"noun であっても after a vowel", "医者であっても休む。", "의사여도 쉰다."},
      {"であってはならない", "彼は学生であってはならない。", "그는 학생이어서는 안 된다."},
      {"であってはいけない", "彼は学生であってはいけない。", "그는 학생이어서는 안 된다."},
      {"であり stays 이며", "彼は医者であり、作家でもある。", "그는 의사이며, 작가이기도 하다."},
      {"a state asked about", "入力が並んでいるかを確認する。", "입력이 늘어서 있는지를 확인한다."},
      {"an adjective asked about", "それが正しいかどうか分からない。", "그것이 옳은지 모른다."},
      {"ない asked about", "問題がないか確認する。", "문제가 없는지 확인한다."},
      {"an act asked about wonders", "行くかどうか決める。", "갈지 정한다."},
      {"what one can do asked about wonders", "参加できるかどうか分からない。", "참가할 수 있을지 모른다."},
      {"かどうかによって", "成功するかどうかによって決まる。", "성공할지에 따라 정해진다."},
      {"question word + かによって", "誰が来るかによって準備が違う。", "누가 올지에 따라 준비가 다르다."},
      {"によって before 決まる", "天候によって決まる。", "날씨에 따라 정해진다."},
      {"によって of a cause stays", "大雨によって川が氾濫した。", "폭우로 강이 범람했다."},
      {"によって of a doer stays", "この本は彼によって書かれた。", "이 책은 그에 의해 쓰였다."},
      {"a quoted claim with として", "彼は「不公平だ」として抗議した。", "그는 \"불공평하다\"라며 항의했다."},
      {"a quoted name with として stays", "彼は「英雄」として歓迎された。", "그는 \"영웅\"으로 환영받았다."},
      {"おり after where one is", "彼は現在東京におり、来週帰国する。", "그는 현재 도쿄에 있으며, 다음 주 귀국한다."},
      {"おり after a count", "子供が三人おり、全員学生だ。", "아이가 3명 있으며, 전원 학생이다."},
      {"と異なり", "前回と異なり、今回は成功した。", "지난번과 달리, 이번은 성공했다."},
      {"と違って", "他の国と違って、日本は島国だ。", "다른 나라와 달리, 일본은 섬나라이다."},
      {"a subject with 異なり links its clause", "意見が異なり、議論になった。", "의견이 다르고, 논의가 되었다."},
      {"past verb だけでなく", "彼は負けただけでなく、怪我もした。", "그는 졌을 뿐만 아니라, 부상도 입었다."},
      {"verb だけでなく", "彼は歌うだけでなく、踊る。", "그는 노래할 뿐만 아니라, 춤춘다."},
      {"verb だけで", "見るだけで楽しい。", "보는 것만으로 즐겁다."},
      {"noun だけでなく stays", "日本だけでなく世界で人気がある。", "일본만이 아니라 세계에서 인기가 있다."},
      {"verb だけだ stays", "彼は走っただけだ。", "그는 달린 것 뿐이다."},
  };
  // The によって rows show how much hangs on the words around it: 따라 before 決まる, 로 for a cause such as
  // heavy rain, 에 의해 for a person who acts. かどうか likewise gives 는지 or ㄴ지 for a state to be
  // checked, 옳은지, and ㄹ지 for an act still open, 갈지.
  ExpectAll(kCases);
}

}  // namespace
}  // namespace qvt::jk
