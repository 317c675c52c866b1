// Whole sentences of everyday Korean through the built engine, its
// KJMAIN, its generator and kjmdf, with the Japanese they must come out as.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/kj/qkkjdll.h"
#include "platform/library_loader.h"

namespace qvt::tools {
namespace {

constexpr std::array<std::string_view, 1> kTransfer{"KJ_Transfer"};

std::string translate(const platform::LoadedLibrary& engine, const std::string& korean) {
  char out[4096];
  std::int32_t size = sizeof out;
  const int result = engine.entry_as<decltype(&KJ_Transfer)>(0)(1, 65001, 65001, korean.c_str(), out, &size,
                                                                  nullptr, nullptr);
  return result == 0 ? std::string(out) : "[" + std::to_string(result) + "]";
}

TEST(KjSentences, EverydayKoreanComesOutAsJapanese) {
  platform::LibraryLoad load = platform::LoadedLibrary::open(QVT_BINARY_DIR "/bin", "QKKJDLL", kTransfer);
  ASSERT_TRUE(load.ok()) << load.failure.detail;
  // Kept loaded until the process ends: a started engine leaves an exit
  // handler behind that must not outlive its code.
  static const auto* kept = new platform::LoadedLibrary(std::move(*load.library));
  const platform::LoadedLibrary& engine = *kept;
  const struct {
    const char* korean;
    const char* japanese;
  } rows[] = {
      // Statements, plain and polite; the copula.
      {"나는 학교에 간다.", "私は学校に行く。"},
      {"저는 학생입니다.", "私は学生です。"},
      {"우리는 매일 아침 밥을 먹어요.", "私たちは毎日朝ご飯を食べます。"},
      {"오늘은 아주 추워요.", "今日はとても寒いです。"},
      {"날씨가 정말 좋네요.", "天気が本当に良いですね。"},
      {"저는 학생이 아니에요.", "私は学生ではありません。"},
      // Past tense, 안 and 못.
      {"어제 친구와 영화를 봤어요.", "昨日友達と映画を見ました。"},
      {"동생은 밥을 안 먹었다.", "弟はご飯を食べなかった。"},
      {"밥을 안 먹었어요.", "ご飯を食べませんでした。"},
      {"저는 술을 못 마셔요.", "私は酒を飲めません。"},
      {"길이 멀지 않아요.", "道が遠くないです。"},
      // Questions.
      {"이것은 얼마예요?", "これはいくらですか？"},
      {"내일 학교에 가요?", "明日学校に行きますか？"},
      {"오늘 몇 시에 만날까요?", "今日何時に会いましょうか？"},
      {"여기에 앉아도 돼요?", "ここに座ってもいいですか？"},
      // Particles, and the verbs that govern them.
      {"어제 친구를 만났어요.", "昨日友達に会いました。"},
      {"사과를 좋아해요.", "りんごが好きです。"},
      {"버스를 타고 회사에 갔다.", "バスに乗って会社に行った。"},
      {"아이들이 밖에서 놀고 있다.", "子供たちが外で遊んでいる。"},
      // Numbers with counters.
      {"사과 두 개를 주세요.", "りんご二個をください。"},
      {"커피 한 잔 마실까요?", "コーヒー一杯飲みましょうか？"},
      {"지금 몇 시예요?", "今何時ですか？"},
      {"세 시 반이에요.", "三時半です。"},
      {"천 원이에요.", "千ウォンです。"},
      {"저는 스무 살이에요.", "私は二十歳です。"},
      {"나는 아침마다 물을 한 잔 마신다.", "私は朝ごとに水を一杯飲む。"},
      {"사과 3개를 샀어요.", "りんご3個を買いました。"},
      {"2017년 6월 3일에 만났다.", "2017年6月3日に会った。"},
      {"100만 원이에요.", "100万ウォンです。"},
      {"삼십 분만 기다려 주세요.", "三十分だけ待ってください。"},
      // Words that go together.
      {"어제는 비가 많이 왔어요.", "昨日は雨がたくさん降りました。"},
      {"내일은 눈이 올 거예요.", "明日は雪が降るでしょう。"},
      {"주말에 뭐 할 거예요?", "週末に何するのですか？"},
      {"그녀는 노래를 잘 불러요.", "彼女は歌をよく歌います。"},
      {"저는 친구가 많이 있어요.", "私は友達がたくさんいます。"},
      {"절대로 안 된다.", "絶対にだめだ。"},
      {"그래!", "そうだ！"},
      {"고양이가 의자 밑에서 자고 있다.", "猫が椅子の下で寝ている。"},
      // Expressions of several words.
      {"한국에 가고 싶어요.", "韓国に行きたいです。"},
      {"저는 일본어를 할 수 없어요.", "私は日本語をすることができません。"},
      {"물을 많이 마셔야 해요.", "水をたくさん飲まなければなりません。"},
      {"빨리 와 주세요.", "早く来てください。"},
      {"비 때문에 못 갔어요.", "雨のために行けませんでした。"},
      {"가지 마세요.", "行かないでください。"},
      {"가지 마.", "行かないで。"},
      {"이 책은 우리한테 있어서 정말 중요해요.", "この本は私たちにとって本当に重要です。"},
      {"영어 할 줄 아세요?", "英語することができますか？"},
      {"싼 것 같았습니다.", "安いようでした。"},
      {"이 책은 읽기 쉬워요.", "この本は読みやすいです。"},
      {"기다리게 해서 미안.", "待たせてごめん。"},
      {"날씨가 좋아졌다.", "天気が良くなった。"},
      {"이 책은 내 것입니다.", "この本は私のものです。"},
      {"그녀는 내 언니가 아니라 어머니예요.", "彼女は私の姉ではなく母です。"},
      {"방이 조용하다.", "部屋が静かだ。"},
      {"밥을 먹기 전에 손을 씻어요.", "ご飯を食べる前に手を洗います。"},
      {"밥을 먹고 나서 잤다.", "ご飯を食べてから寝た。"},
      {"내일 가기로 했다.", "明日行くことにした。"},
      {"여기서 먹으면 안 돼요.", "ここで食べてはいけません。"},
      {"공부하지 않으면 안 돼.", "勉強しなければならない。"},
      {"조용한 방이 좋아요.", "静かな部屋が良いです。"},
      // Auxiliaries written together with the verb.
      {"먹어봤어요.", "食べてみました。"},
      {"도와주세요.", "手伝ってください。"},
      {"점점 추워지고 있다.", "だんだん寒くなっている。"},
      // Months and dates spelt in Hangul, and spoken contractions.
      {"삼월 십일에 만났다.", "三月十日に会った。"},
      {"시월에는 날씨가 좋다.", "十月には天気が良い。"},
      {"걔는 내 친구야.", "あの子は私の友達だ。"},
      {"그 얘기를 들었어요.", "その話を聞きました。"},
      // A verbal noun of a state before 하고 있다 is the verb, not 하고 "and".
      {"우리는 실망하고 있어요.", "私たちは失望しています。"},
      {"그는 열심히 일한다.", "彼は一生懸命働く。"},
      {"엄마와 얘기하고 싶다.", "お母さんと話したい。"},
      // Purpose: -기 위해, -기 위한.
      {"집을 사기 위한 돈이 없다.", "家を買うためのお金がない。"},
      {"한국어를 배우기 위해 서울에 갔다.", "韓国語を習うためにソウルに行った。"},
      // Connective endings of written Korean: -(으)나, -(으)므로, -더라도, -다며.
      {"비가 왔으나 우리는 나갔다.", "雨が降ったが私たちは出た。"},
      {"시간이 없으므로 빨리 가자.", "時間がないので早く行こう。"},
      {"그는 학생이므로 공부해야 한다.", "彼は学生なので勉強しなければならない。"},
      {"비가 오더라도 간다.", "雨が降っても行く。"},
      {"그는 친구라며 나를 도왔다.", "彼は友達だと言って私を手伝った。"},
      {"공부해라.", "勉強しろ。"},
      // Passive verbs, ordinals, determiners and 없이.
      {"방에 갇혔어요.", "部屋に閉じ込められました。"},
      {"그는 바보라고 불렸다.", "彼は阿呆だと呼ばれた。"},
      {"책상 위에 놓인 책을 읽었다.", "机の上に置かれた本を読んだ。"},
      {"개에게 물렸어요.", "犬に噛まれました。"},
      {"두 번째 사람", "二番目の人"},
      {"아무런 문제도 없어요.", "何の問題もありません。"},
      {"우산 없이 나갔다.", "傘なしに出た。"},
      {"온갖 노력을 했다.", "あらゆる努力をした。"},
      // Adverbs in 히 of 하다 adjectives; compound particles; 게도.
      {"충분히 먹었어요.", "充分に食べました。"},
      {"정확히 말해 주세요.", "正確に言ってください。"},
      {"친구로부터 편지를 받았다.", "友達から手紙を受け取った。"},
      {"이것은 그것과는 다르다.", "これはそれとは違う。"},
      {"학생으로서의 책임", "学生としての責任"},
      {"누구든 올 수 있다.", "誰でも来ることができる。"},
      {"슬프게도 그는 떠났다.", "悲しくも彼は去った。"},
      {"모자를 지닌 사람", "帽子を持った人"},
      // Foreign names as Korean spells them.
      {"싱가포르에서 만났다.", "シンガポールで会った。"},
      // The goal of a change reads に; 잘하다 takes が; 늦게까지.
      {"물을 얼음으로 바꾸었다.", "水を氷に変えた。"},
      {"색이 빨간색으로 변했다.", "色が赤に変わった。"},
      {"나 몇 살로 보여?", "私何歳に見える？"},
      {"그는 영어를 잘한다.", "彼は英語が上手だ。"},
      {"늦게까지 일했다.", "遅くまで働いた。"},
      // X적 is an adjectival noun; a whole Sino-Korean word before its single kanji.
      {"긍정적인 결과", "前向きな結果"},
      {"경제적으로 어렵다.", "経済的に難しい。"},
      {"좋은 관계를 갖고 있다.", "良い関係を持っている。"},
      {"번역을 했다.", "翻訳をした。"},
      {"AI 기술", "ＡＩ技術"},
      // 향하다 governs に; the connective forms 서 and 가 before 있다; -상 上.
      {"서울로 향했다.", "ソウルに向かった。"},
      {"학교를 향해 갔다.", "学校に向かって行った。"},
      {"그는 문 앞에 서 있다.", "彼はドアの前に立っている。"},
      {"집에 가 있어.", "家に行っている。"},
      {"역사상 처음이다.", "歴史上初めだ。"},
      {"나로서는 불가능하다.", "私としては不可能だ。"},
      {"하루만에 끝냈다.", "一日で終えた。"},
      {"비타민을 함유하고 있다.", "ビタミンを含有している。"},
      // Everyday senses before rarer homophones.
      {"나는 너를 사랑한다.", "私は君を愛する。"},
      {"방을 청소했다.", "部屋を掃除した。"},
      {"그는 부자가 되었다.", "彼は金持ちになった。"},
      {"바쁠 텐데 와 줘서 고마워.", "忙しいだろうに来てくれてありがたい。"},
  };
  for (const auto& r : rows) EXPECT_EQ(translate(engine, r.korean), r.japanese) << r.korean;
}

}  // namespace
}  // namespace qvt::tools
