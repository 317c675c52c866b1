// Whole sentences through the built engine, parser and generator with the
// full system dictionary: each construction the Korean generation handles,
// with the Korean a reader accepts as the translation.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/jk/testdata/built_engine_library.h"

namespace qvt::jk {
namespace {

// One row of the table: a source sentence, the exact text expected for it, and a label. The
// members are plain pointers to string literals, so the whole table can be a compile-time constant
// and nothing here owns or frees memory. A row that leaves out a string still compiles, with the
// missing pointer null, so all three have to be written out.
struct Case {
  // Names the rule the row pins down. It reaches only the failure message and takes no part in the
  // comparison, so rewording it cannot change a result. Where neighbouring rows differ by one
  // condition, the label should name that condition, as in "しかない after a verb" and "しかない after a
  // noun".
  const char* what;
  // Handed over whole, and its closing punctuation is part of the case: 今日は gives "안녕하세요 " while
  // 今日は。 gives "안녕하세요. ", and 行く？ and 行くか。 give different question endings. A row may also stop in
  // mid-sentence, as the one ending in いないが、 does.
  const char* japanese;
  // The complete expected output, including the blank after the last word or mark; without that
  // blank the row fails. Marks need not mirror the source: 行くか。 ends in "? ", and the quoted 行く
  // gains a full stop inside its quotation marks. A word the engine does not know is expected as
  // its sound in brackets, as in 【피포파】.
  const char* korean;
};

// Runs the rows in table order through one engine and reports each mismatch separately. It has to
// return void, because a failing ASSERT macro leaves the function with a plain return. That return
// ends only this function, not the test calling it, so statements added after the call would still
// run.
void ExpectTranslations(std::span<const Case> cases) {
  // Fetched once before the loop, so all rows share the same engine object. The reference is
  // borrowed and const: this function neither replaces nor releases the engine.
  const test::BuiltEngineLibrary& engine = test::BuiltEngineLibrary::Get();
  // Fatal on purpose: without the library each row would fail for the same reason and bury the
  // cause. The streamed text is evaluated only when the check fails. dlerror gives the latest
  // loader error and then clears it, so another dl call or dlerror between the failed load and
  // this line would lose the reason.
  ASSERT_TRUE(engine.loaded()) << dlerror();
  // Non-fatal, so one wrong sentence does not hide the rows after it, and a change to a shared
  // rule shows its whole effect in one run. The label and the source sentence are added because
  // the macro prints only the two compared values and expressions, which do not tell which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(engine.Translate(c.japanese), c.korean) << c.what << ": " << c.japanese;
}

// Many rows only make sense beside a neighbour that fixes the other side of a choice, so change
// them together: 私は becomes 나는 in the plain 行きたい but 저는 before 学生です, and 五冊 keeps a digit as 5권
// while 三つ is spelled out as 세 개. Large numbers are grouped by 만 and not multiplied out: 一万二千 is
// 1만 2000, and 二千五百万 is 2500만. The array length is deduced, so a new row needs no count changed
// elsewhere.
constexpr Case kSentences[] = {
    // Statements: the plain and polite forms of verbs, adjectives and the copula.
    {"verb, plain", "本を読む。", "책을 읽는다. "},
    {"existence", "猫がいる。", "고양이가 있다. "},
    {"past of ある", "本があった。", "책이 있었다. "},
    {"adjective past", "昨日読んだ本は面白かった。", "어제 읽은 책은 재미있었다. "},
    {"na-adjective before a noun", "静かな部屋だ。", "조용한 방이다. "},
    {"progressive", "雨が降っている。", "비가 내리고 있다. "},
    {"wish", "私は行きたい。", "나는 가고 싶다. "},
    {"ある as a determiner", "ある人が来た。", "한 사람이 왔다. "},
    {"ある before a day", "ある日、彼は来た。", "어느 날, 그는 왔다. "},
    {"potential verb", "行ける。", "갈 수 있다. "},
    {"サ変 verb", "毎日勉強する。", "매일 공부한다. "},
    {"サ変 verb, polite past", "日本語を勉強しました。", "일본어를 공부했습니다. "},
    {"サ変 verb in a clause", "勉強する人。", "공부하는 사람. "},
    {"サ変 noun with できる", "彼は冗談を理解できない。", "그는 농담을 이해할 수 없다. "},
    {"サ変 noun with できる before a noun", "勉強できる人。", "공부할 수 있는 사람. "},
    // Particles.
    {"に after a person", "友達に本をあげた。", "친구에게 책을 주었다. "},
    {"に of purpose", "本を買いに行った。", "책을 사러 갔다. "},
    {"ために after a verb", "勝つために走る。", "이기기 위해 달린다. "},
    {"から after a time", "九時から始まる。", "9시부터 시작된다. "},
    {"から after a person", "先生から手紙をもらった。", "선생님에게서 편지를 받았다. "},
    {"から after a place", "駅から歩いた。", "역에서 걸었다. "},
    {"から after a te-form", "ご飯を食べてから出かけた。", "밥을 먹고 나서 나갔다. "},
    {"へ", "学校へ行く。", "학교에 간다. "},
    {"で of place", "家で本を読む。", "집에서 책을 읽는다. "},
    {"と of company", "友達と映画を見た。", "친구와 영화를 보았다. "},
    {"になる", "彼は医者になった。", "그는 의사가 되었다. "},
    {"まで", "駅まで歩く。", "역까지 걷는다. "},
    {"だけ", "りんごだけ食べた。", "사과만 먹었다. "},
    {"しかない after a verb", "待つしかない。", "기다릴 수밖에 없다. "},
    {"しかありません after a verb", "断るしかありません。", "거절할 수밖에 없습니다. "},
    {"しかない after a noun", "これしかない。", "이것밖에 없다. "},
    {"conjunctive が after ます", "会社に行きますが、時間がありません。", "회사에 갑니다만, 시간이 없습니다. "},
    // Politeness levels.
    {"copula です", "私は学生です。", "저는 학생입니다. "},
    {"ます", "本を読みます。", "책을 읽습니다. "},
    {"ました", "本を読みました。", "책을 읽었습니다. "},
    {"ましょう", "本を読みましょう。", "책을 읽읍시다. "},
    {"てください", "本を読んでください。", "책을 읽어 주십시오. "},
    {"てください after a verb said with 주다", "パスポートを見せてください。", "여권을 보여 주십시오. "},
    {"てくれた after a verb said with 주다", "見せてくれた。", "보여 주었다. "},
    {"ています", "本を読んでいます。", "책을 읽고 있습니다. "},
    {"あります", "本があります。", "책이 있습니다. "},
    {"na-adjective でした", "部屋は静かでした。", "방은 조용했습니다. "},
    {"copula past after a vowel", "昨日は雨でした。", "어제는 비였습니다. "},
    {"copula past after a consonant", "本だった。", "책이었다. "},
    {"copula past in a clause after a vowel", "医者だった人。", "의사였던 사람. "},
    {"copula よ after a vowel", "雨ですよ。", "비예요. "},
    {"adjective です", "この本は面白いです。", "이 책은 재미있습니다. "},
    {"adjective past です", "寒かったです。", "추웠습니다. "},
    {"adjective ですよ", "おいしいですよ。", "맛있어요. "},
    {"adjective ですね", "おいしいですね。", "맛있네요. "},
    {"greeting", "今日は", "안녕하세요 "},
    {"greeting with a period", "今日は。", "안녕하세요. "},
    {"今日は as a topic", "今日は雨だ。", "오늘은 비이다. "},
    // Questions.
    {"noun ですか", "これは本ですか。", "이것은 책입니까? "},
    {"question word", "これは何ですか。", "이것은 무엇입니까? "},
    {"ますか", "どこへ行きますか。", "어디에 갑니까? "},
    {"ましたか", "何を食べましたか。", "무엇을 먹었습니까? "},
    {"full-width question mark after ます", "明日来ますか？", "내일 옵니까? "},
    {"full-width question mark after a verb", "行く？", "가? "},
    {"full-width question mark after a past adjective", "寒かった？", "추웠어? "},
    {"verb か", "行くか。", "갈 것인가? "},
    {"past verb か", "行ったか。", "갔는가? "},
    {"adjective か", "寒いか。", "추운가? "},
    {"いいか", "いいか。", "좋을까? "},
    {"adjective ですか", "高いですか。", "높습니까? "},
    {"noun か", "学生か。", "학생인가? "},
    {"だろうか", "学生だろうか。", "학생일까? "},
    {"でしょうか after a na-adjective", "静かでしょうか。", "조용합니까? "},
    {"でしょうか after a verb", "雨が降るでしょうか。", "비가 내립니까? "},
    {"ませんか", "一緒に行きませんか。", "함께 가지 않겠습니까? "},
    // Negation.
    {"ない", "彼は行かない。", "그는 가지 않는다. "},
    {"past ない", "行かなかった。", "가지 않았다. "},
    {"adjective ない", "この山は高くない。", "이 산은 높지 않다. "},
    {"たくない", "食べたくない。", "먹고 싶지 않다. "},
    {"ません", "行きません。", "가지 않습니다. "},
    {"ませんでした", "行きませんでした。", "가지 않았습니다. "},
    {"ありません", "お金がありません。", "돈이 없습니다. "},
    {"いない", "猫がいない。", "고양이가 없다. "},
    {"いなかった", "誰もいなかった。", "누구도 없었다. "},
    {"いない before が", "話し相手はいないが、", "말동무는 없지만, "},
    {"knowing verb ませんでした", "分かりませんでした。", "몰랐습니다. "},
    {"knowing verb ない", "何をするか分からない。", "무엇을 할지 모른다. "},
    {"humble knowing verb ません", "存じません。", "모르겠습니다. "},
    {"humble knowing verb ませんでした", "存じませんでした。", "몰랐습니다. "},
    {"humble knowing verb ます", "存じます。", "압니다. "},
    {"ではない", "学生ではない。", "학생이 아니다. "},
    {"ではありません", "彼は先生ではありません。", "그는 선생님이 아닙니다. "},
    {"ではありませんでした", "彼は学生ではありませんでした。", "그는 학생이 아니었습니다. "},
    {"prohibitive な", "行くな。", "가지 마라. "},
    {"obligation なくてはいけません", "行かなくてはいけません。", "가야 합니다. "},
    {"causative ない", "子供を行かせない。", "아이를 가지 못하게 한다. "},
    {"ないで ending a request", "行かないで。", "가지 마. "},
    {"ないでください", "行かないでください。", "가지 마세요. "},
    {"ないで between clauses", "何も言わないで帰った。", "아무것도 말하지 않고 돌아갔다. "},
    // Relative clauses.
    {"past clause", "母が作った料理はおいしい。", "어머니가 만든 요리는 맛있다. "},
    {"progressive clause", "公園で遊んでいる子供たち。", "공원에서 놀고 있는 아이들. "},
    {"ある clause", "時間がある人。", "시간이 있는 사람. "},
    {"いた clause", "いた人。", "있었던 사람. "},
    {"私の as subject", "私の書いた本だ。", "내가 쓴 책이다. "},
    {"私が as subject", "私が読んだ本。", "내가 읽은 책. "},
    // Words whose everyday sense the dictionary puts first.
    {"かかる of time", "時間がかかる。", "시간이 걸린다. "},
    {"決して", "決して忘れない。", "결코 잊지 않는다. "},
    {"一番 as an adverb", "一番好きな本。", "가장 좋아하는 책. "},
    {"多くの", "多くの時間を過ごした。", "많은 시간을 지냈다. "},
    {"もう少し", "もう少し待つ。", "조금 더 기다린다. "},
    {"いくつ", "冷蔵庫に卵いくつある？", "냉장고에 달걀 몇 개 있어? "},
    {"途中で", "学校へ行く途中でトムに会った。", "학교에 가는 도중에 톰을 만났다. "},
    {"住む is no change of state", "ソウルに住んでいます。", "서울에 살고 있습니다. "},
    {"違う is descriptive", "違う人。", "다른 사람. "},
    {"わたし as the pronoun", "わたしにくれた。", "나에게 주었다. "},
    {"私達", "誰も私達をコントロールできない。", "누구도 우리를 제어할 수 없다. "},
    {"given name in its Korean spelling", "メアリーには、えくぼがあります。", "메리에게는 보조개가 있습니다. "},
    {"君 after a word that is no name", "どうして君のお父さんは来た。", "왜 너의 아버지는 왔다. "},
    {"君 after a name", "田中君が来た。", "다나카 군이 왔다. "},
    {"乗っている is going on", "こどもたちが自転車に乗っています。", "아이들이 자전거를 타고 있습니다. "},
    {"私の before an unknown word", "私のピポパだ。", "내 【피포파】이다. "},
    {"お願いします", "よろしくお願いします。", "잘 부탁합니다. "},
    {"set greeting with ございます", "ありがとうございます。", "감사합니다. "},
    {"interjection あ", "あ、雪だ！", "아, 눈이다! "},
    // A demonstrative adverb with the copula.
    {"そうだ", "そうだ！", "그렇다! "},
    {"そうですね", "そうですね。", "그렇네요. "},
    {"どうですか", "どうですか。", "어떻습니까? "},
    {"そうなの", "そうなの？", "그렇니? "},
    // Verbs whose Korean depends on their object.
    {"気をつける", "気をつけてください。", "조심해 주십시오. "},
    {"夢を見る", "夢を見た。", "꿈을 꾸었다. "},
    {"お腹がすく", "お腹がすいた。", "배가 고팠다. "},
    {"風邪をひく", "風邪をひいた。", "감기에 걸렸다. "},
    {"ている after a verb said descriptively", "お腹がすいている。", "배가 고프다. "},
    {"のどが渇く", "のどが渇いた。", "목이 말랐다. "},
    {"喉が渇く with ている", "喉が渇いている。", "목이 마르다. "},
    {"残念ながら", "残念ながら行けない。", "유감스럽게도 갈 수 없다. "},
    {"頭痛がする", "頭痛がした。", "머리가 아팠다. "},
    {"他方 is one side, not 他 + 方", "他方は厚い。", "다른 쪽은 두껍다. "},
    {"無理に is an adverb", "無理に行かせた。", "억지로 가게 했다. "},
    {"嘘つく without を", "嘘ついた。", "거짓말 했다. "},
    {"一所懸命 as an adverb", "一所懸命勉強した。", "열심히 공부했다. "},
    {"二度と", "二度と会わない。", "두 번 다시 만나지 않는다. "},
    {"どうした before a noun is what happened", "どうしたの？", "어떻게 된 것? "},
    {"どうした before a noun, polite", "どうしたんですか？", "어떻게 된 것입니까? "},
    // Numbers and counters.
    {"counter 冊", "本が五冊ある。", "책이 5권 있다. "},
    {"counter つ", "りんごを三つ買った。", "사과를 세 개 샀다. "},
    {"本 of bottles", "ビールを三本飲んだ。", "맥주를 3병 마셨다. "},
    {"本 of cigarettes", "たばこを二本吸った。", "담배를 2개피 피웠다. "},
    {"本 of anything else", "鉛筆が一本ある。", "연필이 1개 있다. "},
    {"hundreds and tens", "三百五十円です。", "350엔입니다. "},
    {"hundred alone", "百円です。", "100엔입니다. "},
    {"one day is 하루", "大変な一日を送った。", "힘든 하루를 보냈다. "},
    {"the first of a month", "四月一日に来た。", "4월 1일에 왔다. "},
    {"ten alone", "十人が来た。", "10명이 왔다. "},
    {"万 kept", "二千五百万人が住む。", "2500만 명이 산다. "},
    {"万 with thousands", "一万二千円だ。", "1만 2000엔이다. "},
    {"decimal number", "三十．五キロだ。", "30.5킬로이다. "},
    {"decimal number in digits", "3.5キロだ。", "3.5킬로이다. "},
    // Quotations.
    {"quoted speech", "彼は「行く」と言った。", "그는 \"간다.\"라고 말했다. "},
    {"quoted polite speech", "彼は「明日行きます」と言った。", "그는 \"내일 갑니다.\"라고 말했다. "},
    {"quoted word という", "「本」という言葉。", "\"책\"이라는 말. "},
    {"と思う after a noun", "これは犬だと思う。", "이것은 개라고 생각한다. "},
    {"と聞く", "東京は大きい町だと聞いた。", "도쿄는 큰 마을이라고 들었다. "},
    {"quoted clause in ない", "彼女は来ないと言った。", "그녀는 오지 않는다고 했다. "},
    {"quoted clause in たい", "彼は行きたいと言った。", "그는 가고 싶다고 했다. "},
    // Question words.
    {"何日 is 며칠", "何日に来ますか。", "며칠에 옵니까? "},
    {"何日間", "何日間いましたか。", "며칠간 있었습니까? "},
    {"indefinite 誰か", "誰かが来た。", "누군가가 왔다. "},
    {"indefinite 何か", "何か食べたい。", "무엇인가 먹고 싶다. "},
    {"indefinite どこか", "どこかへ行った。", "어딘가에 갔다. "},
    {"か between clauses stays a choice", "行くか行かないか分からない。", "갈지 가지 않을지 모른다. "},
    // Compound particles and potential verbs.
    {"についての before a noun", "歴史についての本を読んだ。", "역사에 대한 책을 읽었다. "},
    {"generated potential verb", "手紙が書ける。", "편지를 쓸 수 있다. "},
    {"generated potential verb before a noun", "会える人。", "만날 수 있는 사람. "},
};

// The array converts to a span that carries its length, so the loop covers exactly the rows
// written above. The whole table is a single test: a test filter can select all of it or nothing,
// and one failing row marks the test as failed while the messages tell which.
TEST(TranslationTable, WholeSentencesThroughTheBuiltEngine) { ExpectTranslations(kSentences); }

}  // namespace
}  // namespace qvt::jk
