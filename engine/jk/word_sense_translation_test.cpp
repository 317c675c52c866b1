// Which sense of a word general written Japanese means, and words the core
// lexicon is expected to know, through the whole built pipeline. Each case
// is a sentence of its own with the Korean it must give.
#include "engine/jk/testdata/sentence_cases.h"

namespace qvt::jk {
namespace {

using test::SentenceCase;
using test::ExpectSentences;

// 他 before a noun is another one (다른); without a noun before it, 他に is
// what else there is; after a noun and の it stays besides (외).
TEST(WordSenses, HokaAsOtherElseOrBesides) {
  static constexpr SentenceCase kCases[] = {
      {"他の after a verb", "改革に関する他の法案も議論した。", "개혁에 대한 다른 법안도 논의했다."},
      {"他の after a noun and の", "日本の他の都市も調べた。", "일본의 다른 도시도 조사했다."},
      {"ほかの in kana", "ほかの国でも同じだ。", "다른 나라라도 같다."},
      {"他のこと", "他のことを考えた。", "다른 것을 생각했다."},
      {"その他の", "その他の問題もある。", "그 밖의 문제도 있다."},
      {"他に at the start", "他に方法はない。", "그 밖에 방법은 없다."},
      {"他には", "他には何もない。", "그 밖에는 아무것도 없다."},
      {"そのほかに", "そのほかに何かありますか。", "그 밖에 무엇인가 있습니까?"},
  };
  ExpectSentences(kCases);
}

// Japanese words written in katakana take the records of the word they
// spell: adjectives with their kana ending, ナ-adjectives, adverbs, nouns.
TEST(WordSenses, JapaneseWordsInKatakana) {
  static constexpr SentenceCase kCases[] = {
      {"adjective, katakana stem", "コワい話だ。", "무서운 이야기이다."},
      {"adjective of spoken style", "スゴい人だ。", "굉장한 사람이다."},
      {"ナ-adjective", "マヌケな話だ。", "멍청한 이야기이다."},
      {"ナ-adjective of written style", "ムダな努力だ。", "쓸데없는 노력이다."},
      {"adverb", "イロイロ考えた。", "여러 가지로 생각했다."},
      {"noun of two kana", "ヒトの遺伝子を調べた。", "사람의 유전자를 조사했다."},
  };
  ExpectSentences(kCases);
}

// Katakana verbal nouns whose act Korean says with a Sino-Korean noun, and
// nouns of persons, which take 에게 for に.
TEST(WordSenses, LoanwordSensesAndPersons) {
  static constexpr SentenceCase kCases[] = {
      {"ダウン of a price", "株価がダウンした。", "주가가 하락했다."},
      {"ストップ comes about", "生産がストップした。", "생산이 중단되었다."},
      {"キープ", "首位をキープした。", "수위를 유지했다."},
      {"アピール", "魅力をアピールした。", "매력을 어필했다."},
      {"パス of a game stays a pass", "選手はパスを出した。", "선수는 패스를 냈다."},
      {"a person in -er", "ラッパーに賞を贈った。", "래퍼에게 상을 보냈다."},
      {"a person in -ist", "ギタリストに話を聞いた。", "기타리스트에게 이야기를 들었다."},
      {"a person edict glosses so", "メダリストに花を贈った。", "메달리스트에게 꽃을 보냈다."},
  };
  ExpectSentences(kCases);
}

// 押す of what is pressed rather than pushed, and ボタン of a device.
TEST(WordSenses, PressingKeysAndButtons) {
  static constexpr SentenceCase kCases[] = {
      {"a key", "Enterキーを押すと始まる。", "Enter키를 누르면 시작된다."},
      {"a button, 르-irregular before 주다", "ボタンを押してください。", "버튼을 눌러 주십시오."},
      {"a switch", "スイッチを押す。", "스위치를 누른다."},
      {"a doorbell", "呼び鈴を押した。", "초인종을 눌렀다."},
      {"a door is still pushed", "ドアを押した。", "문을 밀었다."},
      {"a button clicked", "ボタンをクリックする。", "버튼을 클릭한다."},
  };
  ExpectSentences(kCases);
}

// Idioms of the body and the mind, and set nouns, that Korean says with its
// own words.
TEST(WordSenses, IdiomsAndSetNouns) {
  static constexpr SentenceCase kCases[] = {
      {"set noun with の", "頭痛の種だ。", "골칫거리이다."},
      {"set noun before になる", "計画が水の泡になった。", "계획이 물거품이 되었다."},
      {"を becomes the subject", "彼は目を丸くした。", "그는 눈이 휘둥그레졌다."},
      {"で becomes the object", "鼻で笑った。", "코웃음을 쳤다."},
      {"one Korean verb, negated", "事故が後を絶たない。", "사고가 끊이지 않는다."},
      {"one Korean verb, ている", "政府は手をこまねいている。", "정부는 수수방관하고 있다."},
      {"noun and verb of their own", "その指摘は的を射ている。", "그 지적은 정곡을 찌르고 있다."},
      {"が idiom", "彼は口が滑った。", "그는 말이 헛나왔다."},
      {"に becomes the subject", "作戦が裏目に出た。", "작전이 역효과가 났다."},
      {"に before a verb of thinking", "私は息子を誇りに思っている。", "나는 아들을 자랑스럽게 생각하고 있다."},
  };
  ExpectSentences(kCases);
}

// Verbs whose Korean depends on their object, and words of news.
TEST(WordSenses, VerbsByTheirObjectAndWordsOfNews) {
  static constexpr SentenceCase kCases[] = {
      {"許す a person", "彼を許した。", "그를 용서했다."},
      {"許す a wrong", "罪を許す。", "죄를 용서한다."},
      {"許す what is let happen", "先制点を許した。", "선제 점을 허용했다."},
      {"許される of what is allowed", "使用は許されない。", "사용은 허용되지 않는다."},
      {"許す without an object", "許してください。", "용서해 주십시오."},
      {"覚える a feeling", "彼は怒りを覚えた。", "그는 분노를 느꼈다."},
      {"覚える anything else", "単語を覚えた。", "단어를 외웠다."},
      {"撃たれる", "男が銃で撃たれた。", "남자가 총에 맞았다."},
      {"a trade in 師", "詐欺師に騙された。", "사기꾼에게 속았다."},
      {"a hearing", "議会の聴取会が開かれた。", "의회의 청문회가 열렸다."},
      {"聖 before a name", "聖ヨハネ大聖堂を訪れた。", "성 요하네 대성당을 방문했다."},
  };
  ExpectSentences(kCases);
}

// 久しぶり and its spellings are one word of time (오랜만), never 久 and the
// verb しぶる.
TEST(WordSenses, HisashiburiIsOneWord) {
  static constexpr SentenceCase kCases[] = {
      {"久しぶりに", "久しぶりに友達に会った。", "오랜만에 친구를 만났다."},
      {"お久しぶりです", "お久しぶりです。", "오랜만입니다."},
      {"ひさしぶり in kana", "ひさしぶりに雨が降った。", "오랜만에 비가 내렸다."},
  };
  ExpectSentences(kCases);
}

}  // namespace
}  // namespace qvt::jk
