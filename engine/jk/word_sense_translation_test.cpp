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

// 聞く is asking, 묻다, of a person before に or of a thing one asks for;
// from a person, with a thing heard, or before a noun it is hearing.
TEST(WordSenses, KikuAsAskingOrHearing) {
  static constexpr SentenceCase kCases[] = {
      {"a person before に", "先生に聞いた。", "선생님에게 물었다."},
      {"a thing asked for", "道を聞いた。", "길을 물었다."},
      {"a person and a thing asked for", "彼に名前を聞いた。", "그에게 이름을 물었다."},
      {"te-form of asking", "母に聞いてみる。", "어머니에게 물어 본다."},
      {"a thing heard", "音楽を聞いた。", "음악을 들었다."},
      {"from a person", "友達から聞いた。", "친구에게서 들었다."},
      {"a thing heard as the topic", "その話は彼女に聞いた。", "그 이야기는 그녀에게 들었다."},
      {"before a noun", "人に聞いた話だ。", "사람에게 들은 이야기이다."},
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

// Sino-Japanese words whose reading character by character Korean does not
// use: the other order, a Japanese-only compound, or a reading that is
// another Korean word.
TEST(WordSenses, SinoJapaneseWordsKoreanSaysOtherwise) {
  static constexpr SentenceCase kCases[] = {
      {"光栄, the other order", "光栄です。", "영광스럽습니다."},
      {"取締役会", "取締役会が開かれた。", "이사회가 열렸다."},
      {"役員", "役員が辞任した。", "임원이 사임했다."},
      {"従業員", "従業員を解雇した。", "직원을 해고했다."},
      {"業績 of a firm", "企業は業績を発表した。", "기업은 실적을 발표했다."},
      {"発売", "新製品を発売した。", "신제품을 출시했다."},
      {"原発", "原発の再稼働が決まった。", "원전의 재가동이 정해졌다."},
      {"自粛", "外出を自粛した。", "외출을 자제했다."},
      {"自治体", "自治体が対策を発表した。", "지자체가 대책을 발표했다."},
      {"避難 and 避難所", "住民は避難所に避難した。", "주민은 대피소에 대피했다."},
      {"救援 is relief, not salvation", "救援物資が届いた。", "구호물자가 도착했다."},
      {"看守", "看守が負傷した。", "교도관이 부상했다."},
      {"津波", "地震の後に津波が来た。", "지진 후에 쓰나미가 왔다."},
      {"途上国", "途上国を支援する。", "개발도상국을 지원한다."},
      {"有意義な", "有意義な時間を過ごした。", "의미 있는 시간을 지냈다."},
      {"衣装", "衣装を着た。", "의상을 입었다."},
  };
  ExpectSentences(kCases);
}

// Suffixes after a noun in their Sino-Korean reading, joined to it: places
// and feelings (대피소, 재해지, 위기감), divisions after a name (도쿄도,
// 오사카부), and seas, lakes and bays after a place name (카리브해,
// 도쿄만), which after any other noun stay the words.
TEST(WordSenses, PlaceAndFeelingSuffixes) {
  static constexpr SentenceCase kCases[] = {
      {"所 of a place", "投票所に行った。", "투표소에 갔다."},
      {"地 of a place", "災害地を訪れた。", "재해지를 방문했다."},
      {"感 of a feeling", "危機感を持っている。", "위기감을 가지고 있다."},
      {"この地 stays the noun", "この地に住む。", "이 땅에 산다."},
      {"都 after a name", "東京都の人口が増えた。", "도쿄도의 인구가 늘었다."},
      {"府 after a name, then で", "大阪府で事件が起きた。", "오사카부에서 사건이 일어났다."},
      {"道 after a noun of time", "昨日道で会った。", "어제 길에서 만났다."},
      {"海 after a place name", "カリブ海の島国を訪れた。", "카리브해의 섬나라를 방문했다."},
      {"湾 after a place name", "メキシコ湾で石油が流出した。", "멕시코만에서 석유가 유출했다."},
      {"湖 after a place name", "ビクトリア湖の周辺に住む。", "빅토리아호의 주변에 산다."},
      {"海 after a noun of time", "今日海に行く。", "오늘 바다에 간다."},
      {"海 after a noun of persons", "全員海から出ろ。", "전원 바다에서 나가라."},
      {"a sea Korean names otherwise", "南シナ海で演習した。", "남중국해에서 연습했다."},
  };
  ExpectSentences(kCases);
}

// Verbs of written style whose Korean depends on their object, their
// subject or the amount before them.
TEST(WordSenses, VerbsOfReportsByWhatTheyTellOf) {
  static constexpr SentenceCase kCases[] = {
      {"控える an event ahead", "選挙を控えている。", "선거를 앞두고 있다."},
      {"控える an event, before a noun", "卒業を控えた学生が集まった。", "졸업을 앞둔 학생이 모였다."},
      {"控える anything else", "発言を控えた。", "발언을 삼갔다."},
      {"見送る a step", "実施を見送った。", "실시를 보류했다."},
      {"見送る, passive", "導入は見送られた。", "도입은 보류되었다."},
      {"見送る a person", "友人を駅で見送った。", "친구를 역에서 배웅했다."},
      {"見送る a pronoun", "彼を見送った。", "그를 배웅했다."},
      {"上る to an amount", "死者は百人に上った。", "사망자는 100명에 달했다."},
      {"上る to an amount with 以上", "被害者は800人以上に上る。", "피해자는 800명 이상에 달한다."},
      {"上る elsewhere", "話題に上った。", "화제에 올랐다."},
      {"進む of a change", "少子化が進んでいる。", "저출산이 진행되고 있다."},
      {"進む of an act", "工事が進んでいる。", "공사가 진행되고 있다."},
      {"進む along a way", "船が進む。", "배가 나아간다."},
      {"亡くなる of a stranger", "男性は病院で亡くなった。", "남성은 병원에서 사망했다."},
      {"亡くなる of one's family", "祖父が亡くなった。", "할아버지가 돌아가셨다."},
      {"促す", "対話を促した。", "대화를 촉구했다."},
      {"見直す", "制度を見直した。", "제도를 재검토했다."},
      {"引き上げる a rate", "日銀が金利を引き上げた。", "일본은행이 금리를 인상했다."},
      {"引き下げる a tax", "関税を引き下げた。", "관세를 인하했다."},
      {"引き上げる a thing", "船を引き上げた。", "배를 끌어올렸다."},
      {"近づく of what comes", "台風が近づいている。", "태풍이 다가오고 있다."},
      {"近づく to someone", "彼に近づいた。", "그에게 다가갔다."},
      {"届く of a thing sent", "荷物が届いた。", "짐이 도착했다."},
      {"届く of a reach", "手が届かない。", "손이 닿지 않는다."},
      {"焼ける of a building", "火事で家が焼けた。", "화재로 집이 탔다."},
      {"焼ける of the skin", "肌が焼けた。", "피부가 탔다."},
      {"焼ける of food", "パンが焼けた。", "빵이 구워졌다."},
  };
  ExpectSentences(kCases);
}

}  // namespace
}  // namespace qvt::jk
