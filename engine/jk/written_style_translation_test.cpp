// Written Japanese through the whole built pipeline: the compound particles
// and set phrases of news and reference text, cause and purpose, katakana
// loanwords, compounds of them and names. Each case is a sentence of its own
// with the Korean it must give.
#include "engine/jk/testdata/sentence_cases.h"

namespace qvt::jk {
namespace {

using WrittenCase = test::SentenceCase;

void ExpectAll(std::span<const WrittenCase> cases, int mode = 0) { test::ExpectSentences(cases, mode); }

// The endings of verb phrases and clauses that written Korean says with a
// construction of its own.
TEST(WrittenStyle, VerbPhrasesAndClauseEndings) {
  static constexpr WrittenCase kCases[] = {
      {"かもしれない", "雨が降るかもしれない。", "비가 내릴지도 모른다."},
      {"かもしれない after ている", "彼は知っているかもしれないからだ。", "그는 알고 있을지도 모르기 때문이다."},
      {"かもしれなかった", "彼は来たかもしれなかった。", "그는 왔을지도 몰랐다."},
      {"noun かもしれない", "彼は学生かもしれない。", "그는 학생일지도 모른다."},
      {"なかで after a clause", "緊張が高まるなかで会議が開かれた。", "긴장이 고조되는 가운데 회의가 열렸다."},
      {"中で after a clause", "事態が緊迫している中で、声明が出た。", "사태가 긴박하고 있는 가운데, 성명이 나왔다."},
      {"中で before a superlative", "今まで見た中で最も高い山だ。", "지금까지 본 것 중에서 가장 높은 산이다."},
      {"ように before a verb of seeming", "彼は困っているように見えた。", "그는 곤란한 것처럼 보였다."},
      {"こんな as a predicate", "結果はこんなだった。", "결과는 이랬다."},
      {"どんな as a predicate", "どんなだった？", "어땠어?"},
      {"そんな as a predicate, negated", "そんなではない。", "그렇지 않다."},
      {"こんな before a noun", "こんな本がある。", "이런 책이 있다."},
      {"こんなに", "こんなに大きい。", "이렇게 크다."},
      {"そんなの", "そんなの知らない。", "그런 것 모른다."},
      {"whole 的 word whose Korean has no 적, adverbial", "徹底的に調べた。", "철저히 조사했다."},
      {"whole 的 word whose Korean has no 적, adnominal", "健康的な生活を送る。", "건강한 생활을 한다."},
      {"noun + 的 keeps 적", "経済的に苦しい。", "경제적으로 괴롭다."},
      // One Kanji and 的: the Sino-Korean word, not the Kanji's own noun (사람적).
      {"one-Kanji 的 word before a noun", "人的被害はなかった。", "인적 피해는 없었다."},
      {"one-Kanji 的 word, adverbial", "端的に言えば失敗だ。", "단적으로 말하면 실패이다."},
      {"potential of a compound verb", "ファイルを読み込める。", "파일을 읽어 들일 수 있다."},
      {"a Japanese word in katakana", "町でウワサが広がった。", "마을에서 소문이 퍼졌다."},
      // 등 is a dependent noun: Korean spaces it from the word it follows.
      {"など is a spaced 등", "本や雑誌などを買った。", "책과 잡지 등을 샀다."},
      {"ようになる", "彼は日本語が話せるようになった。", "그는 일본어를 말할 수 있게 되었다."},
      {"のようになる", "町は森のようになった。", "마을은 숲처럼 되었다."},
      {"ように after a verb of saying", "専門家が指摘するように、問題は深刻だ。", "전문가가 지적하듯이, 문제는 심각하다."},
      {"ように of purpose stays 게", "遅れないように早く出た。", "늦지 않게 빨리 나갔다."},
      {"次のように", "大臣は次のように述べた。", "장관은 다음과 같이 말했다."},
      {"と同じように", "英語と同じように教えた。", "영어와 같이 가르쳤다."},
      {"同じように", "彼も同じように答えた。", "그도 마찬가지로 대답했다."},
      {"と予想されている", "台風は北へ移動すると予想されている。", "태풍은 북쪽으로 이동할 것으로 예상된다."},
      {"と予測している", "専門家は価格が上がると予測している。", "전문가는 가격이 오를 것으로 예측하고 있다."},
      {"と確認された", "三人が死亡したと確認された。", "3명이 사망한 것으로 확인되었다."},
      {"と報じられた", "被害は大きかったと報じられた。", "피해는 컸던 것으로 보도되었다."},
      {"past predicate + ために", "彼らはボイコットしたために投票しなかった。", "그들은 보이콧했기 때문에 투표하지 않았다."},
      {"adjective + ために", "準備が不十分なために失敗した。", "준비가 불충분하기 때문에 실패했다."},
      {"そのために", "そのために、試合は中止された。", "그 때문에, 경기는 중지되었다."},
      {"noun のための noun", "住民のための施設を作った。", "주민을 위한 시설을 만들었다."},
      {"ためには", "成功するためには努力が必要だ。", "성공하기 위해서는 노력이 필요하다."},
      {"ためである", "集中するためである。", "집중하기 위해서이다."},
      {"ていく after a verb of moving", "台風が近づいていく。", "태풍이 다가간다."},
      {"てくる after a verb of moving", "台風が近づいてきた。", "태풍이 다가왔다."},
      {"てきている", "子供たちが戻ってきている。", "아이들이 돌아오고 있다."},
      {"来ている", "彼はすでに来ていた。", "그는 이미 와 있었다."},
      {"行っている", "彼は東京に行っている。", "그는 도쿄에 가 있다."},
      {"ている of a change that names a state", "千人以上が死亡している。", "1,000명 이상이 사망했다."},
      {"ている of arriving", "列車は駅に到着している。", "열차는 역에 도착해 있다."},
      {"ている of where a thing lies", "その町は北部に位置している。", "그 마을은 북부에 위치해 있다."},
      {"a past whose contracted syllable the code set lacks", "胸がときめいた。", "가슴이 설레었다."},
      {"te-form of manner", "音楽に合わせて踊った。", "음악에 맞춰 춤췄다."},
      {"te-form of the way", "交渉を通じて解決した。", "협상을 통해 해결했다."},
      {"te-form of a route", "東京を経て大阪に着いた。", "도쿄를 거쳐 오사카에 도착했다."},
      {"te-form of a tool", "データを使って分析した。", "데이터를 써서 분석했다."},
      {"をはじめとして", "日本をはじめとして各国が参加した。", "일본을 비롯해 각국이 참가했다."},
      {"をはじめとする", "東京を始めとする大都市が多い。", "도쿄를 비롯한 대도시가 많다."},
      {"ており", "彼は東京に住んでおり、毎日働く。", "그는 도쿄에 살고 있으며, 매일 일한다."},
      {"a verb before 可能性", "雨が降る可能性がある。", "비가 내릴 가능성이 있다."},
      {"と予報される", "台風が上陸すると予報される。", "태풍이 상륙할 것으로 예보된다."},
      {"mimetic adverb + な", "ボロボロなインフラを直した。", "너덜너덜한 인프라를 고쳤다."},
      {"noun なのに", "彼は学生なのに勉強しない。", "그는 학생인데도 공부하지 않는다."},
      {"passive of an act received", "彼は英雄として歓迎された。", "그는 영웅으로 환영받았다."},
      {"passive of an attack", "所長が囚人に攻撃された。", "소장이 수인에게 공격받았다."},
      {"passive of other acts stays 되다", "彼は警察に逮捕された。", "그는 경찰에 체포되었다."},
      {"ので", "英語で書かれているので読みやすい。", "영어로 쓰여 있어서 읽기 쉽다."},
      {"past + ので", "雨が降ったので中止した。", "비가 내렸기 때문에 중지했다."},
      {"ので before a request", "行きますので待ってください。", "가니까 기다려 주십시오."},
      {"のではない", "中国が奪っているのではない。", "중국이 빼앗고 있는 것이 아니다."},
      {"のではなく", "ありのまま見るのではなく、自分を見る。", "있는 그대로 보지 않고, 자신을 본다."},
  };
  ExpectAll(kCases);
}

// A middle dot between the parts of a foreign name is a blank in Korean.
TEST(WrittenStyle, NamesWithAMiddleDotAreSpaced) {
  static constexpr WrittenCase kCases[] = {
      {"katakana name", "ジョン・スミスが来た。", "존 스미스가 왔다."},
      {"name with an initial", "ジョン・F・ケネディは大統領だった。", "존 F 케네디는 대통령이었다."},
  };
  ExpectAll(kCases);
}

// A comma or hyphen inside a number, a score, a telephone number or a
// Latin name keeps its two sides together; the list comma 、 does not.
TEST(WrittenStyle, MarksInsideNumbersAndNamesJoin) {
  static constexpr WrittenCase kCases[] = {
      {"digit group", "約16,700人が住む。", "약 16,700명이 산다."},
      {"two digit groups", "300,000人以上が死亡した。", "300,000명 이상이 사망했다."},
      {"score", "スコアは1-0だった。", "점수는 1-0이었다."},
      {"telephone number", "番号は859-292-3680だ。", "번호는 859-292-3680이다."},
      {"Latin name", "C-SPANが報じた。", "C-SPAN이 보도했다."},
      {"list comma between Latin words", "Essie、Tweezerman、MWPを選んだ。", "Essie, Tweezerman, MWP를 골랐다."},
      {"list comma between digits", "1、2、3と数えた。", "1, 2, 3과 셌다."},
  };
  ExpectAll(kCases);
}

// Large numbers are spaced by their units of ten thousand, and a word of
// measure after such a unit stands apart; a percent sign is read 퍼센트, so
// the particle after it is the one after a vowel.
TEST(WrittenStyle, LargeNumbersAndPercentages) {
  static constexpr WrittenCase kCases[] = {
      {"억 and 만 with digits between", "1億2,500万ポンドで売った。", "1억 2,500만 파운드로 팔았다."},
      {"억 and 만 without a comma", "約6億4900万人の人口だ。", "약 6억 4900만 명의 인구이다."},
      {"a measure after 만", "1100万ポンドの取引だ。", "1100만 파운드의 거래이다."},
      {"a counter after 만", "3万人が集まった。", "3만 명이 모였다."},
      {"digits alone stay joined to the counter", "300人が集まった。", "300명이 모였다."},
      {"subject after %", "40％が賛成した。", "40%가 찬성했다."},
      {"object after %", "3%を超えた。", "3%를 넘었다."},
  };
  ExpectAll(kCases);
}

// A sentence that ends politely says I humbly: 저, 제가; the possessive
// (내) stays, and so does I in a plain sentence or a plain quotation.
TEST(WrittenStyle, PoliteSentenceSaysIHumbly) {
  static constexpr WrittenCase kCases[] = {
      {"ました", "私は昨日映画を見に行きました。", "저는 어제 영화를 보러 갔습니다."},
      {"ません", "私は行きません。", "저는 가지 않습니다."},
      {"僕 + です", "僕は犬が大好きです。", "저는 개를 아주 좋아합니다."},
      {"subject 가", "私が行きます。", "제가 갑니다."},
      {"question", "私も行きますか？", "저도 갑니까?"},
      {"possessive stays", "私の夢は作家になることです。", "내 꿈은 작가가 되는 것입니다."},
      {"plain sentence", "私は学生だ。", "나는 학생이다."},
      {"plain quotation in a polite sentence", "彼は「私は行く」と言いました。", "그는 \"나는 간다.\"라고 말했습니다."},
  };
  ExpectAll(kCases);
}

// Who says a quotation, named after it, is the subject of the verb of
// saying: 이/가, not the topic's 은/는. Before the quotation it stays a topic.
TEST(WrittenStyle, SpeakerAfterAQuotationIsItsSubject) {
  static constexpr WrittenCase kCases[] = {
      {"pronoun", "「行こう」と彼は言った。", "\"가자.\"라고 그가 말했다."},
      {"title after a name", "「それは問題だ」とトランプ大統領は述べた。", "\"그것은 문제이다.\"라고 트럼프 대통령이 말했다."},
      {"indirect quotation, a place between", "問題は深刻だと彼は声明で述べた。", "문제는 심각하다고 그가 성명에서 말했다."},
      {"the one told between", "「行こう」と彼は私に言った。", "\"가자.\"라고 그가 나에게 말했다."},
      {"speaker before the quotation", "彼は「行こう」と言った。", "그는 \"가자.\"라고 말했다."},
      {"a topic after a quotation that is no speaker", "「行こう」と言ったが、彼は来なかった。", "\"가자.\"라고 말했지만, 그는 오지 않았다."},
  };
  ExpectAll(kCases);
}

// A quoted sentence ends with its full stop inside the marks, whether or not
// the Japanese wrote 。 before 」; a quotation that names what a noun holds,
// or a word quoted alone, has none.
TEST(WrittenStyle, QuotedSentenceKeepsItsFullStop) {
  static constexpr WrittenCase kCases[] = {
      {"no 。 before 」", "「雨が降った」と述べた。", "\"비가 내렸다.\"라고 말했다."},
      {"。 before 」", "「雨が降った。」と述べた。", "\"비가 내렸다.\"라고 말했다."},
      {"question", "「雨が降った？」と尋ねた。", "\"비가 내렸어?\"라고 물었다."},
      {"word quoted alone", "「はい」と答えた。", "\"네\"라고 대답했다."},
      {"quotation before a noun", "「雨が降る」という予報が出た。", "\"비가 내린다\"라는 예보가 나왔다."},
  };
  ExpectAll(kCases);
}

TEST(WrittenStyle, CompoundParticlesAndSetPhrases) {
  static constexpr WrittenCase kCases[] = {
      {"として", "彼は教師として働いている。", "그는 교사로 일하고 있다."},
      {"としては", "彼としては不満だ。", "그로서는 불만스럽다."},
      {"によると", "報道によると、事故で三人がけがをした。", "보도에 따르면, 사고로 3명이 부상을 입었다."},
      {"において", "会議において新しい計画が決定された。", "회의에서 새로운 계획이 결정되었다."},
      {"による before a noun", "法律による規制が必要だ。", "법률에 의한 규제가 필요하다."},
      {"に関する, について", "環境に関する問題について話した。", "환경에 대한 문제에 대해 말했다."},
      {"に関し before an adverb", "結果に関し広く議論した。", "결과에 대해 널리 논의했다."},
      {"かどうか", "行くかどうかまだ分からない。", "갈지 아직 모른다."},
      {"同様に", "彼も同様に答えた。", "그도 마찬가지로 대답했다."},
      {"公に", "政府は公に謝罪した。", "정부는 공개적으로 사죄했다."},
      {"および", "東京および大阪で雨が降った。", "도쿄 및 오사카에서 비가 내렸다."},
      {"にもかかわらず", "雨にもかかわらず試合は行われた。", "비에도 불구하고 경기는 진행되었다."},
      {"に基づき", "規則に基づき判断した。", "규칙에 근거해 판단했다."},
      {"にかけて", "月曜日から水曜日にかけて雨が降る。", "월요일부터 수요일에 걸쳐 비가 내린다."},
      {"に従って", "指示に従って行動した。", "지시에 따라 행동했다."},
      {"を通して", "彼は友人を通して知った。", "그는 친구를 통해 알았다."},
      {"のみならず", "日本のみならず世界で人気がある。", "일본뿐만 아니라 세계에서 인기가 있다."},
      {"言うまでもなく", "言うまでもなく健康は大切だ。", "말할 것도 없이 건강은 소중하다."},
      {"に対して", "政府に対して要求した。", "정부에 대해 요구했다."},
      {"への before a noun", "教育への投資が増えた。", "교육에 대한 투자가 늘었다."},
      {"への after a place", "東京への旅行を計画した。", "도쿄로의 여행을 계획했다."},
      {"の通り", "計画のとおり進めた。", "계획대로 진행했다."},
      {"にあたって", "開会に当たり挨拶した。", "개회에 즈음하여 인사했다."},
      {"のうち", "参加者のうち半数が女性だ。", "참가자 중 반수가 여성이다."},
      {"かつての", "かつての首都を訪れた。", "예전의 수도를 방문했다."},
      {"につれて after a noun", "年齢につれて体力が落ちる。", "나이에 따라 체력이 떨어진다."},
      {"につれて after a verb", "水を通過するにつれて勢力が弱まった。", "물을 통과함에 따라 세력이 약해졌다."},
      {"X中の", "現在調査中の事件について説明した。", "현재 조사 중인 사건에 대해 설명했다."},
      // After a person the に of a compound particle is no 에게.
      {"によれば after a person", "専門家によれば、経済は回復しつつある。", "전문가에 따르면, 경제는 회복되고 있다."},
      {"について after a person", "彼について話した。", "그에 대해 말했다."},
      // Before も a compound particle keeps its 서; its verb is no verb of its own.
      {"についても", "この問題についても考える必要がある。", "이 문제에 대해서도 생각할 필요가 있다."},
      {"に対しても", "それに対しても反対した。", "그것에 대해서도 반대했다."},
      {"に関しても", "安全に関しても説明した。", "안전에 대해서도 설명했다."},
      {"においても", "日本においても同じだ。", "일본에서도 같다."},
      // A comma after a compound particle closes it without a blank.
      {"comma after a compound", "技術の進歩に伴い、生活が変わった。", "기술의 진보에 따라, 생활이 바뀌었다."},
  };
  ExpectAll(kCases);
}

// Concession and sequence: whichever it is (어쨌든, 이든), even so (에도
// 불구하고, 다고 해도), for what it is (치고는), what follows another (에
// 이어), on what ground (을 바탕으로), at the same time (동시에). The に of
// such a phrase is no case particle of its own.
TEST(WrittenStyle, ConcessionAndSequenceSetPhrases) {
  static constexpr WrittenCase kCases[] = {
      {"いずれにせよ", "いずれにせよ、結論は変わらない。", "어쨌든, 결론은 바뀌지 않는다."},
      {"いずれにしろ", "いずれにしろ、来週に決める。", "어쨌든, 다음 주에 정한다."},
      {"いずれにしても", "いずれにしても、準備が必要だ。", "어쨌든, 준비가 필요하다."},
      {"何にせよ", "何にせよ、彼は来ない。", "어쨌든, 그는 오지 않는다."},
      {"AにせよBにせよ", "夏にせよ冬にせよ、客は多い。", "여름이든 겨울이든, 손님은 많다."},
      {"AにしろBにしろ", "肉にしろ魚にしろ、値段が上がった。", "고기든 물고기든, 값이 올랐다."},
      {"noun であれ", "誰であれ、規則は守るべきだ。", "누구든, 규칙은 지켜야 한다."},
      {"AであれBであれ", "学生であれ教師であれ、参加できる。", "학생이든 교사든, 참가할 수 있다."},
      {"どうであれ", "結果がどうであれ、発表する。", "결과가 어떻든, 발표한다."},
      {"に続いて", "講演に続いて、質疑が行われた。", "강연에 이어, 질의가 진행되었다."},
      {"に続き after a person", "社長に続き、部長が挨拶した。", "사장에 이어, 부장이 인사했다."},
      {"にもかかわらず after a past verb", "雨が降ったにもかかわらず、試合は行われた。",
       "비가 내렸음에도 불구하고, 경기는 진행되었다."},
      {"にもかかわらず after an adjective", "高いにもかかわらず売れた。", "높음에도 불구하고 팔렸다."},
      {"としても after a verb", "たとえ失敗したとしても、後悔しない。", "설령 실패했다고 해도, 후회하지 않는다."},
      {"としても after the copula", "彼が犯人だとしても、証拠がない。", "그가 범인이라고 해도, 증거가 없다."},
      {"にしては", "子供にしては背が高い。", "아이치고는 키가 높다."},
      {"を踏まえて", "調査結果を踏まえて、対策を決めた。", "조사 결과를 바탕으로, 대책을 정했다."},
      {"と同時に after the copula", "彼は医者であると同時に作家でもある。", "그는 의사인 동시에 작가이기도 하다."},
      {"と同時に after a verb", "駅に着くと同時に雨が降り始めた。", "역에 도착하는 동시에 비가 내리기 시작했다."},
  };
  ExpectAll(kCases);
}

// An adverb with の before a noun is an adnominal (상당한, 완전한, 평소의;
// 히 becomes 한, 로 goes).
TEST(WrittenStyle, AdverbWithNoBeforeANoun) {
  static constexpr WrittenCase kCases[] = {
      {"かなりの", "かなりの費用がかかった。", "상당한 비용이 들었다."},
      {"相当の", "相当の覚悟が必要だ。", "상당한 각오가 필요하다."},
      {"全くの", "それは全くの誤解だった。", "그것은 완전한 오해였다."},
      {"いつもの", "いつもの店で買った。", "평소의 가게에서 샀다."},
      {"実際の", "実際の被害は大きい。", "실제의 피해는 크다."},
      {"大体の: no lone 대체", "大体の人は知っている。", "대부분의 사람은 알고 있다."},
      {"すべての keeps 모든", "すべての国が参加した。", "모든 나라가 참가했다."},
  };
  ExpectAll(kCases);
}

TEST(WrittenStyle, TameIsCauseAloneAndPurposeBeforeNi) {
  static constexpr WrittenCase kCases[] = {
      {"noun のため", "雨のため、試合は中止になった。", "비 때문에, 경기는 중지가 되었다."},
      {"past predicate + ため", "雨が降ったため、中止した。", "비가 내렸기 때문에, 중지했다."},
      {"noun のために", "健康のために毎日走る。", "건강을 위해 매일 달린다."},
      // After a verb whose subject could not mean it, ため is the cause.
      {"subject without intent", "気温が上がるために雪が溶ける。", "기온이 오르기 때문에 눈이 녹는다."},
      {"a person's act keeps the purpose", "子供が遊ぶために公園を作った。", "아이가 놀기 위해 공원을 만들었다."},
      // Before the copula ため is the noun 때문.
      {"noun のためだ", "失敗は準備不足のためだ。", "실패는 준비 부족 때문이다."},
      {"verb ためである", "それは彼が来たためである。", "그것은 그가 왔기 때문이다."},
  };
  ExpectAll(kCases);
}

TEST(WrittenStyle, ReportingVerbsAndNounSuffixes) {
  static constexpr WrittenCase kCases[] = {
      {"行われる", "会議が行われた。", "회의가 진행되었다."},
      {"行った after an object", "調査を行った結果、問題が見つかった。", "조사를 실시한 결과, 문제가 발견되었다."},
      {"開く after an object", "政府は緊急会議を開いた。", "정부는 긴급 회의를 열었다."},
      {"開く alone", "ドアが開いた。", "문이 열렸다."},
      {"開かれる", "会議は東京で開かれる。", "회의는 도쿄에서 열린다."},
      {"a Sino-Japanese word Korean spells otherwise", "広報担当者は、コメントを控えた。", "홍보 담당자는 논평을 삼갔다."},
      {"明らかにする", "事実を明らかにした。", "사실을 밝혔다."},
      {"ことになる", "会議は中止することになった。", "회의는 중지하게 되었다."},
      {"という as hearsay", "彼は来ないという。", "그는 오지 않는다고 한다."},
      {"のような", "中国やロシアのような国", "중국과 러시아 같은 나라"},
      {"X的 before a noun", "政治的見解を述べた。", "정치적 견해를 말했다."},
      {"X的な before a noun", "国際的な支援を受けた。", "국제적인 지원을 받았다."},
      // The nouns of a compound stand apart; a one-syllable part stays joined.
      {"Sino-Korean compound", "議員委員会が名称変更を決めた。", "의원 위원회가 명칭 변경을 정했다."},
      {"Sino-Korean suffixes", "委員会が成長率を発表した。", "위원회가 성장률을 발표했다."},
      {"にわたり", "長年にわたり研究した。", "오랫동안 연구했다."},
      {"を巡り", "予算を巡り対立した。", "예산을 둘러싸고 대립했다."},
      {"a noun made of a verb", "話し合いが行われた。", "대화가 진행되었다."},
      {"object and verb", "首相は責任を取ると語った。", "총리는 책임을 진다고 말했다."},
      {"a Sino-Japanese word Korean says otherwise", "引退を発表した。", "은퇴를 발표했다."},
      {"を必要とする", "彼らは支援を必要としている。", "그들은 지원을 필요로 하고 있다."},
      {"what one comes to know", "原因が分かった。", "원인을 알았다."},
      {"知っている", "私はその事実を知っている。", "나는 그 사실을 알고 있다."},
      {"でもある", "彼は医者であり、作家でもある。", "그는 의사이며, 작가이기도 하다."},
      {"an adjective Korean says with an intransitive verb", "この町は歴史が古く、観光客が多い。",
       "이 마을은 역사가 오래되고 관광객이 많다."},
      // Nouns of what is yet to happen take the future adnominal.
      {"見通し", "来月にも決定する見通しだ。", "다음 달에도 결정할 전망이다."},
      {"方針", "彼は辞任する方針だ。", "그는 사임할 방침이다."},
  };
  ExpectAll(kCases);
}

TEST(WrittenStyle, ClauseQuotedBeforeANounContracts) {
  static constexpr WrittenCase kCases[] = {
      {"verb", "彼が来るという話を聞いた。", "그가 온다는 이야기를 들었다."},
      {"past verb", "雨が降ったという知らせが届いた。", "비가 내렸다는 소식이 닿았다."},
      {"negative", "簡単ではないという意見が多い。", "간단하지 않다는 의견이 많다."},
      {"copula", "彼は学生だという噂がある。", "그는 학생이라는 소문이 있다."},
      // Before a verb the quotation stays whole.
      {"said", "彼は行くと言った。", "그는 간다고 말했다."},
  };
  ExpectAll(kCases);
}

TEST(WrittenStyle, APastPredicateKeepsItsTenseBeforeAConnective) {
  static constexpr WrittenCase kCases[] = {
      {"verb + が", "彼は来たが、すぐ帰った。", "그는 왔지만, 곧 돌아갔다."},
      {"ている + が", "彼は疲れていたが、働いた。", "그는 지쳐 있었지만, 일했다."},
      {"adjective + が", "高かったが、買った。", "높았지만, 샀다."},
      {"verb + から", "雨が降ったから、中止した。", "비가 내렸기 때문에, 중지했다."},
      {"present stays present", "彼は来るが、すぐ帰る。", "그는 오지만, 곧 돌아간다."},
      {"verb + ものの", "努力したものの、失敗した。", "노력했지만, 실패했다."},
      {"adjective + ものの", "彼は若いものの、経験が豊富だ。", "그는 젊지만, 경험이 풍부하다."},
      {"adjective + とはいえ", "難しいとはいえ、諦めない。", "어렵지만, 포기하지 않는다."},
      {"noun + とはいえ", "春とはいえ、まだ寒い。", "봄이지만, 아직 춥다."},
  };
  ExpectAll(kCases);
}

TEST(WrittenStyle, KatakanaWordsCompoundsAndNames) {
  static constexpr WrittenCase kCases[] = {
      // A known split beats the transliteration of the whole run.
      {"listed parts", "ウェブサイトで発表した。", "웹 사이트에서 발표했다."},
      {"a dictionary word", "データベースを使う。", "데이터베이스를 쓴다."},
      {"a name of the IPA dictionary", "ジョンソン氏は反対した。", "존슨 씨는 반대했다."},
      {"a place name", "カタルーニャの首都", "카탈루냐의 수도"},
      // A foreign name of the name list stays whole, though common words spell it.
      {"a name of the name list", "ハリファックスに行った。", "할리팩스에 갔다."},
      // A Japanese word in katakana (ハリ, 針) does not cut an unknown name.
      {"unknown name", "ハリメロンに行った。", "【하리메론】에 갔다."},
      // A word no dictionary has is most often a name: で after it is where.
      {"unknown name before で", "ボルケンハイデで会議が開かれた。", "【볼켄하이데】에서 회의가 열렸다."},
      {"Japanese word in katakana alone", "ネコが好きだ。", "고양이를 좋아한다."},
  };
  ExpectAll(kCases);
}

// Technical writing leaves off the closing ー of -er and -ry loanwords; the
// word is the same (ベンダ 벤더). Adjectives written wholly in katakana keep
// their sense, and katakana verbal nouns that Korean says with a verb of its
// own take that verb with する.
TEST(WrittenStyle, ClippedLoanwordsKatakanaAdjectivesAndLoanVerbs) {
  static constexpr WrittenCase kCases[] = {
      {"-er without ー", "ベンダに連絡する。", "벤더에 연락한다."},
      {"-er without ー, listed", "サーバを再起動する。", "서버를 재기동한다."},
      {"-ry without ー", "メモリが足りない。", "메모리가 충분하지 않다."},
      {"an adjective in katakana", "この猫はカワイイ。", "이 고양이는 귀엽다."},
      {"ロックする", "ドアをロックする。", "문을 잠근다."},
      {"チェックする", "ファイルをチェックしてください。", "파일을 확인해 주십시오."},
      {"セットする", "タイマーをセットした。", "타이머를 설정했다."},
      {"クリックする keeps 하다", "リンクをクリックする。", "링크를 클릭한다."},
      {"オンにする", "電源をオンにする。", "전원을 켠다."},
      {"the noun alone", "ロックを解除する。", "잠금을 해제한다."},
  };
  ExpectAll(kCases);
}

// Frequent words of written Japanese: words a split would mistranslate,
// Kanji words whose Korean is not their characters' reading, and the
// prefixes and suffixes of news text.
TEST(WrittenStyle, FrequentWordsTakeTheirCommonSense) {
  static constexpr WrittenCase kCases[] = {
      {"ある程度", "この問題はある程度解決された。", "이 문제는 어느 정도 해결되었다."},
      {"いずれも", "参加者はいずれも学生だった。", "참가자는 모두 학생이었다."},
      {"なしに", "許可なしに入ることはできない。", "허가 없이 들어갈 수는 없다."},
      {"にとっての", "子どもにとっての遊びは大切だ。", "아이에게 있어서의 놀이는 소중하다."},
      {"に渡って", "議論は数時間に渡って続いた。", "논의는 몇 시간에 걸쳐 계속되었다."},
      {"勢い", "経済は勢いを失った。", "경제는 기세를 잃었다."},
      {"やって来る", "春がやって来た。", "봄이 왔다."},
      {"他の", "他の国々も反対した。", "다른 여러 나라도 반대했다."},
      {"本当のこと", "彼は本当のことを言った。", "그는 사실을 말했다."},
      {"prefix 親, 米 as the United States", "親米派の議員が集まった。", "친미파의 의원이 모였다."},
      {"prefix 昨", "昨シーズンの成績は良かった。", "지난 시즌 성적은 좋았다."},
      {"suffix 末", "昨年末に発表された。", "작년 말에 발표되었다."},
      {"suffix 数", "観客数が増えた。", "관객 수가 늘었다."},
      {"数十", "チームは数十年ぶりに優勝した。", "팀은 수십 년 만에 우승했다."},
      {"日米", "首相は日米関係について語った。", "총리는 미일 관계에 대해 말했다."},
      {"連携, not 연휴", "両国は連携を強化した。", "양국은 연계를 강화했다."},
      {"画像, not 화상", "画像を保存した。", "이미지를 보존했다."},
      {"動画, not 동화", "新しい動画を公開した。", "새로운 동영상을 공개했다."},
      {"関数, not 관수", "その関数は値を返す。", "그 함수는 값을 돌려준다."},
      {"やむを得ない", "やむを得ない事情がある。", "어쩔 수 없는 사정이 있다."},
      {"一段と", "景気は一段と悪化した。", "경기는 한층 악화되었다."},
      {"何らかの", "何らかの対策が必要だ。", "어떤 대책이 필요하다."},
      {"主な", "主な原因は不明だ。", "주된 원인은 불분명하다."},
      {"そのうちの", "そのうちの三人が女性だ。", "그중 3명이 여성이다."},
      {"初の", "これは初の試みだ。", "이것은 첫 시도이다."},
      {"a ナノ-adjective Korean has as a noun", "最大の問題だ。", "최대 문제이다."},
      {"a ナ-adjective Korean says with 적", "正常に動作する。", "정상적으로 동작한다."},
      {"困難, not 곤난", "困難な状況だ。", "곤란한 상황이다."},
      {"counter 次", "第二次世界大戦が終わった。", "제2차 세계 대전이 끝났다."},
      {"suffix 上", "治安上の理由で中止された。", "치안상의 이유로 중지되었다."},
      {"a name spelling a common noun", "中間選挙が行われた。", "중간 선거가 진행되었다."},
      {"曜日 before 夜", "金曜日夜に到着した。", "금요일 밤에 도착했다."},
      {"危惧, not 위구", "専門家は影響を危惧している。", "전문가는 영향을 우려하고 있다."},
      {"死去, not 사거", "元首相が死去した。", "전 총리가 별세했다."},
      {"情報筋", "情報筋によると、交渉は続いている。", "소식통에 따르면, 협상은 계속되고 있다."},
      {"ほのめかす", "彼は辞任をほのめかした。", "그는 사임을 시사했다."},
      {"極めて, not 극 + て", "議論を続けるのは極めて難しい。", "논의를 계속하는 것은 극히 어렵다."},
      {"唯一の", "これが唯一の方法だ。", "이것이 유일한 방법이다."},
      {"真剣に, not 진검", "彼は真剣に取り組んでいる。", "그는 진지하게 몰두하고 있다."},
      {"a leader's name in Kanji", "金正恩委員長が参加した。", "김정은 위원장이 참가했다."},
      {"知られる, a verb of its own", "この地域は温暖な気候で知られる。", "이 지역은 온난한 기후로 알려진다."},
      {"瀕する", "この種は絶滅の危機に瀕している。", "이 씨는 절멸 위기에 처해 있다."},
      {"容疑, not 용의", "彼は容疑を否認した。", "그는 혐의를 부인했다."},
      {"滅多に", "こんなことは滅多にない。", "이런 것은 좀처럼 없다."},
      {"開示, not 개시", "情報を開示した。", "정보를 공개했다."},
      {"the common of two readings: 省略 생략", "説明を省略した。", "설명을 생략했다."},
      {"the common of two readings: 復興 부흥", "地域の復興を支援した。", "지역의 부흥을 지원했다."},
      {"a medial ㅅ: 回数 횟수", "回数が増えた。", "횟수가 늘었다."},
      {"者 that is no prince: 王者", "王者が敗れた。", "제왕이 졌다."},
      {"者 that is no proton: 陽性者", "陽性者が増えた。", "확진자가 늘었다."},
      {"欠ける as lacking", "彼には経験が欠けている。", "그에게는 경험이 부족하다."},
      {"a country in one Kanji: 露", "露大統領が訪問した。", "러시아 대통령이 방문했다."},
      {"a country in one Kanji: 米", "米国務省が発表した。", "미국 국무성이 발표했다."},
      {"米 alone is rice", "米を食べる。", "쌀을 먹는다."},
      {"欧 is Europe", "北欧の国を訪れた。", "북유럽의 나라를 방문했다."},
      {"出る after its subject is coming out", "調査の結果が出た。", "조사의 결과가 나왔다."},
      {"出る of a person is going out", "彼は試合に出た。", "그는 경기에 나갔다."},
      {"a loanword Korean uses", "ソーシャルメディアで話題になった。", "소셜 미디어로 화제가 되었다."},
      {"同 before one character: the one just named", "同市の人口が増えた。", "이 도시의 인구가 늘었다."},
      {"同年", "同年に設立された。", "같은 해에 설립되었다."},
      {"suffix 選, an election", "知事選が行われた。", "지사 선거가 진행되었다."},
      {"a news abbreviation", "与野党が合意した。", "여야가 합의했다."},
      {"a verb of what happens to the subject takes 되다", "交渉が決裂した。", "협상이 결렬되었다."},
      {"its causative takes 시키다", "経済を悪化させた。", "경제를 악화시켰다."},
      {"求める of a demand", "野党は辞任を求めた。", "야당은 사임을 요구했다."},
      {"求める of an answer", "答えを求める。", "대답을 구한다."},
      {"運ぶ 옮기다, 率いる 이끌다", "彼はチームを率いた。", "그는 팀을 이끌었다."},
      {"a country as Korean names it", "ハイチで地震が起きた。", "아이티에서 지진이 일어났다."},
      {"タイ the country", "タイの首都を訪れた。", "태국의 수도를 방문했다."},
      {"a city as Korean names it", "エルサレムを訪問した。", "예루살렘을 방문했다."},
      {"a listed loanword the rules miss", "ポンプが壊れた。", "펌프가 부서졌다."},
      {"a leader's name as Korean spells it", "プーチン大統領が発言した。", "푸틴 대통령이 발언했다."},
      {"a company", "グーグルが発表した。", "구글이 발표했다."},
      {"a passive Korean says with a verb of its own", "選ばれた人が発表した。", "뽑힌 사람이 발표했다."},
      // Kana spellings of a Kanji verb that is several words (被る, 開く, 止める).
      {"こうむる", "損害をこうむった。", "손해를 입었다."},
      {"ひらく", "会議をひらいた。", "회의를 열었다."},
      {"とめる", "車をとめた。", "차를 세웠다."},
      {"the English plural of a katakana word", "タイガーズが勝った。", "타이거스가 이겼다."},
      {"a person without a category takes 에게", "会計士に相談した。", "회계사에게 상담했다."},
      {"a ナノ-adjective Korean has as a noun alone", "不変の法則がある。", "불변의 법칙이 있다."},
  };
  ExpectAll(kCases);
}

// An unknown katakana run that dictionary words spell is cut into them,
// while a name the dictionary holds stays whole.
TEST(WrittenStyle, KatakanaCompoundsSplitIntoKnownWordsNamesStayWhole) {
  static constexpr WrittenCase kCases[] = {
      {"ニュース + サイト", "ニュースサイトで読んだ。", "뉴스 사이트에서 읽었다."},
      {"データ + センター", "データセンターを建設した。", "데이터 센터를 건설했다."},
      {"オンライン + ショップ", "オンラインショップで買った。", "온라인 숍에서 샀다."},
      {"サッカー + チーム", "サッカーチームに入った。", "축구 팀에 들어갔다."},
      {"インターネット + サービス", "インターネットサービスを提供する。", "인터넷 서비스를 제공한다."},
      {"a name", "アムステルダムに住んでいる。", "암스테르담에 살고 있다."},
      {"a name and a word", "マンチェスターシティが勝った。", "맨체스터 시티가 이겼다."},
      // Three or more loanwords written together: each a word, spaced apart.
      {"three parts", "オンラインゲームサーバーに接続した。", "온라인 게임 서버에 접속했다."},
      {"three parts, one translated", "ホテルレストランガイドを買った。", "호텔 레스토랑 안내를 샀다."},
      {"three parts, ー closing one", "ソーシャルメディアマーケティングを学ぶ。", "소셜 미디어 마케팅을 배운다."},
      {"three parts, a clipped one", "コンピューターゲームソフトを売る。", "컴퓨터 게임 소프트웨어를 판다."},
      {"three parts before が", "テニスコートライトが壊れた。", "테니스코트 라이트가 부서졌다."},
      // A run the common words do not spell to its end is a name: whole.
      {"loanwords before an unknown end", "テニスコートルンに行った。", "【테니스코톨은】에 갔다."},
      {"a loanword before an unknown end", "ホテルスバーグに住んでいる。", "【호텔스바구】에 살고 있다."},
      {"a listed name common words spell", "ハリファックスで会議が開かれた。", "할리팩스에서 회의가 열렸다."},
      // A word that listed words merely spell is no compound of them: not
      // 업 도로 (ロード read as "road"), not 코뿔소 바 (サイ + バー).
      {"a word spelled by a translated part", "ファイルをアップロードした。", "파일을 업로드했다."},
      {"a word spelled by chance parts", "サイバー攻撃が増えた。", "사이버 공격이 늘었다."},
  };
  ExpectAll(kCases);
}

// A katakana compound of loanwords is spelled part by part, a part the
// dictionary translates (スピード 속도) included; a compass point before a
// place name is joined to it, while alone it is the direction.
TEST(WrittenStyle, KatakanaCompoundsSpellTheirPartsCompassPointsJoinPlaces) {
  static constexpr WrittenCase kCases[] = {
      {"a translated first part", "新しいスピードウェイを建設した。", "새로운 스피드웨이를 건설했다."},
      {"a translated part before a listed one", "スピードアップが必要だ。", "스피드업이 필요하다."},
      {"a listed spelling from another language", "コンピューターウイルスを発見した。", "컴퓨터바이러스를 발견했다."},
      {"北 + a place", "北マケドニアの首都", "북마케도니아의 수도"},
      {"南 + a place", "南アフリカの大統領が到着した。", "남아프리카의 대통령이 도착했다."},
      {"東 + a place", "東アジアの経済が成長した。", "동아시아의 경제가 성장했다."},
      {"旧 + a place", "旧ソ連の国が参加した。", "구소련의 나라가 참가했다."},
      {"親 + a place", "親ロシア派が集まった。", "친러시아파가 모였다."},
      {"反 + a place", "反ロシアの集会が開かれた。", "반러시아의 집회가 열렸다."},
      {"a direction before の", "北の空が明るい。", "북쪽의 하늘이 밝다."},
      {"a direction after a place", "東京の西にある。", "도쿄의 서쪽에 있다."},
  };
  ExpectAll(kCases);
}

// An object and verb of news that Korean says with a verb of its own: the
// object keeps its particle, the verb conjugates as the Korean verb does.
TEST(WrittenStyle, ObjectAndVerbSaidWithAKoreanVerbOfTheirOwn) {
  static constexpr WrittenCase kCases[] = {
      {"措置を取る", "政府は措置を取った。", "정부는 조치를 취했다."},
      {"批判を浴びる", "首相は批判を浴びた。", "총리는 비판을 받았다."},
      {"合意に達する, a 러-irregular verb", "両国は合意に達した。", "양국은 합의에 이르렀다."},
      {"方針を示す", "会社は方針を示した。", "회사는 방침을 밝혔다."},
      {"議論を呼ぶ, the object's Korean too", "発言が議論を呼んでいる。", "발언이 논란을 일으키고 있다."},
      {"混乱を招く", "決定は混乱を招いた。", "결정은 혼란을 초래했다."},
      {"重傷を負う", "男性が重傷を負った。", "남성이 중상을 입었다."},
  };
  ExpectAll(kCases);
}

// A phrase of object and verb spread out as written text spreads it: a
// focus particle in place of the case particle (its Korean in place of the
// object's, after any other particle), adverbs between, and the noun at the
// end of a longer one. A noun that only ends in a phrase's one-character
// noun, and まで of a place reached, stay apart.
TEST(WrittenStyle, PhrasesAcrossAFocusParticleAnAdverbOrALongerNoun) {
  static constexpr WrittenCase kCases[] = {
      {"は for を", "彼は眼鏡はかけない。", "그는 안경은 쓰지 않는다."},
      {"も for を", "私は写真も撮った。", "나는 사진도 찍었다."},
      {"さえ for を", "彼は写真さえ撮らなかった。", "그는 사진조차 찍지 않았다."},
      {"は for が", "熱は出なかった。", "열은 나지 않았다."},
      {"は for a を said as 에", "今年は風邪はひかなかった。", "올해는 감기에는 걸리지 않았다."},
      {"には with に said as 를", "彼は電話には出なかった。", "그는 전화는 받지 않았다."},
      {"にも with に said as 에", "今年は風邪にもかからなかった。", "올해는 감기에도 걸리지 않았다."},
      {"an adverb between", "政府は影響を大きく及ぼした。", "정부는 영향을 크게 미쳤다."},
      {"an adverb after は", "結論はまだ出していない。", "결론은 아직 내리지 않았다."},
      {"a noun in 的に between", "政府は改革を積極的に進めた。", "정부는 개혁을 적극적으로 추진했다."},
      {"the noun ending a longer one", "政府は経済改革を進めた。", "정부는 경제 개혁을 추진했다."},
      {"a one-verb phrase with an adverb", "彼女は面倒をよく見る。", "그녀는 잘 돌본다."},
      {"a noun merely ending in 手", "監督は選手を出した。", "감독은 선수를 냈다."},
      {"まで of a place", "駅まで行った。", "역까지 갔다."},
  };
  ExpectAll(kCases);
}

// Frequent words whose sense their neighbours choose: the adverb あまり
// before a negative, kana きた as 来る unless clothes are put on, ほとんど
// as a noun, ひらく after its subject, 自然の and 金の, どうぞ before a
// request, the people who do it together, the whole of a place, 後で.
TEST(WrittenStyle, FrequentWordsTakeTheSenseTheirNeighboursChoose) {
  static constexpr WrittenCase kCases[] = {
      {"あまり before ない", "違いはあまりない。", "차이는 별로 없다."},
      {"きた is 来る", "彼は友達に会いにきた。", "그는 친구를 만나러 왔다."},
      {"きた after clothes is 着る", "服をきた。", "옷을 입었다."},
      {"ほとんど as a noun", "学生のほとんどは来なかった。", "학생의 대부분은 오지 않았다."},
      {"ほとんど as an adverb", "ほとんど来なかった。", "거의 오지 않았다."},
      {"ひらく after its subject", "扉がひらいた。", "문이 열렸다."},
      {"自然の is the noun", "自然の力は大きい。", "자연의 힘은 크다."},
      {"自然な is the adjective", "自然な動きだ。", "자연스러운 움직임이다."},
      {"金 of a thing made of it", "金の指輪をもらった。", "금 반지를 받았다."},
      {"金 alone is money", "金を借りた。", "돈을 빌렸다."},
      {"どうぞ before a request", "どうぞお座りください。", "어서 앉아 주십시오."},
      {"で after a family", "家族で旅行した。", "가족끼리 여행했다."},
      {"で after みんな", "みんなで歌った。", "모두 함께 노래했다."},
      {"世界中で", "世界中で売れた。", "전 세계에서 팔렸다."},
      {"中 after a country", "米国中で雪が降った。", "미국 전역에서 눈이 내렸다."},
      {"後で after a noun", "会議の後で話した。", "회의 후에 이야기했다."},
      {"後で alone", "後で話そう。", "나중에 이야기하자."},
      {"元の", "元の場所に戻した。", "원래의 장소에 되돌렸다."},
      {"長い間", "長い間待った。", "오랫동안 기다렸다."},
      {"オープンな", "オープンな議論が必要だ。", "개방적인 논의가 필요하다."},
      {"事 after a clause", "彼が来た事を知らなかった。", "그가 온 것을 몰랐다."},
      {"自分で", "自分で作った。", "스스로 만들었다."},
      {"冷静 is calm", "彼は冷静に判断した。", "그는 침착하게 판단했다."},
      {"行う of a gathering", "会議を行った。", "회의를 개최했다."},
      {"行う of a survey", "調査を行った。", "조사를 실시했다."},
      {"行う of anything else", "話し合いを行った。", "대화를 했다."},
      {"招く of a thing", "混乱を招いた。", "혼란을 초래했다."},
      {"招く of a person", "友人を招いた。", "친구를 초대했다."},
      {"招く of a ナ-adjective as a noun", "危険を招いた。", "위험을 초래했다."},
      {"a word of Korean's own for a Sino-Korean reading", "翌朝、雨が降った。", "다음 날 아침, 비가 내렸다."},
      {"人間 is 사람", "多くの人間が来た。", "많은 사람이 왔다."},
      {"会話 is 대화", "会話の後で決めた。", "대화 후에 정했다."},
      {"出席 is 참석", "会議に出席した。", "회의에 참석했다."},
      {"そうする in kana", "彼はそうした。", "그는 그렇게 했다."},
      {"数 alone", "同じ数だ。", "같은 수이다."},
      {"the noun 多く", "学生の多くが反対した。", "학생의 다수가 반대했다."},
      {"a day of the week without 日", "火曜と水曜に雨が降る。", "화요일과 수요일에 비가 내린다."},
      {"で after a point of time", "午前5時の時点で強かった。", "오전 5시 시점에서 강했다."},
      {"今でも, 覚えている", "今でも覚えている。", "지금도 기억하고 있다."},
      {"覚える alone", "単語を覚えた。", "단어를 외웠다."},
      {"ある日", "ある日、彼が来た。", "어느 날, 그가 왔다."},
      {"実際に", "実際に起きた。", "실제로 일어났다."},
      {"近い将来", "近い将来、変わるだろう。", "가까운 미래, 바뀔 것이다."},
      {"終わり of a time", "今年の終わりに完成する。", "올해 말에 완성한다."},
      {"終わり of a thing", "映画の終わりに泣いた。", "영화의 끝에 울었다."},
      {"話す with a quotation", "彼は来ると話した。", "그는 온다고 말했다."},
      {"話す to a listener", "記者に話した。", "기자에게 말했다."},
      {"話す about a topic", "計画について話した。", "계획에 대해 말했다."},
      {"話す with a partner", "友人と話した。", "친구와 이야기했다."},
      {"話す alone", "後で話そう。", "나중에 이야기하자."},
      {"語る is saying", "彼は経験を語った。", "그는 경험을 말했다."},
      {"さらに before a comma", "さらに、雨も降った。", "게다가, 비도 내렸다."},
      {"さらに before a predicate", "状況はさらに悪化した。", "상황은 더욱 악화되었다."},
  };
  ExpectAll(kCases);
}

// Sino-Japanese nouns of what befalls their subject: without an object or a
// doer their する is 되다, its ている the state reached or the change under
// way; with either it stays 하다.
TEST(WrittenStyle, WhatBefallsTheSubjectTakesDoeda) {
  static constexpr WrittenCase kCases[] = {
      {"no object", "計画が完成した。", "계획이 완성되었다."},
      {"before a noun", "完成した建物を見た。", "완성된 건물을 보았다."},
      {"the state reached", "計画が完成している。", "계획이 완성되어 있다."},
      {"a change under way", "被害が拡大している。", "피해가 확대되고 있다."},
      {"a change, past", "状況が改善した。", "상황이 개선되었다."},
      {"an object keeps 하다", "ビルを完成した。", "빌딩을 완성했다."},
      {"a doer keeps 하다", "政府が決定した。", "정부가 결정했다."},
      {"a clause of its own", "会議を開き、開催が決定した。", "회의를 열고 개최가 결정되었다."},
      {"the passive keeps its rule", "計画が決定された。", "계획이 결정되었다."},
      {"a verb of its own", "教会は大きく損傷した。", "교회는 크게 손상되었다."},
      {"判明 is 밝혀지다", "原因が判明した。", "원인이 밝혀졌다."},
  };
  ExpectAll(kCases);
}

// Everyday objects and verbs of the phrase lists: the Korean verb follows the
// object (what one wears, takes, switches off, builds), in every form the
// Japanese verb takes, and a phrase also wins after a word that qualifies
// its noun.
TEST(WrittenStyle, EverydayObjectsChooseTheKoreanVerb) {
  static constexpr WrittenCase kCases[] = {
      {"眼鏡をかける, ている", "祖父はいつも眼鏡をかけている。", "할아버지는 항상 안경을 쓰고 있다."},
      {"帽子をかぶる, te-form", "子供たちは帽子をかぶって出かけた。", "아이들은 모자를 쓰고 나갔다."},
      {"年を取る", "父は年を取って体が弱くなった。", "아버지는 나이를 먹고 몸이 약해졌다."},
      {"休暇を取る, 旅に出る", "彼は休暇を取って旅行に出た。", "그는 휴가를 내고 여행을 떠났다."},
      {"免許を取る", "兄は先月免許を取った。", "형은 지난달 면허를 땄다."},
      {"電話を切る", "彼女は電話を切った。", "그녀는 전화를 끊었다."},
      {"風邪を引く: を is 에", "弟が風邪を引いた。", "남동생이 감기에 걸렸다."},
      {"バスを降りる: を is 에서", "彼はバスを降りた。", "그는 버스에서 내렸다."},
      {"会社に勤める", "彼は会社に勤めている。", "그는 회사에 다니고 있다."},
      {"腹が立つ", "その話を聞いて腹が立った。", "그 이야기를 듣고 화가 났다."},
      {"匂いがする", "台所から変な匂いがした。", "부엌에서 이상한 냄새가 났다."},
      {"病気になる", "祖母は病気になった。", "할머니는 병에 걸렸다."},
      {"建てる a building, before a noun", "新しい工場を建てる計画がある。", "새로운 공장을 지을 계획이 있다."},
      {"友達を作る after an adjective", "彼女は新しい友達を作った。", "그녀는 새로운 친구를 사귀었다."},
      {"薬をつける before と", "この薬をつけると傷がすぐ治る。", "이 약을 바르면 상처가 곧 낫는다."},
      {"試験を受ける before ために", "試験を受けるために東京へ行った。", "시험을 보기 위해 도쿄에 갔다."},
      {"約束を破る", "彼は約束を破った。", "그는 약속을 어겼다."},
      {"時間を無駄にする: one Korean verb", "彼女は時間を無駄にした。", "그녀는 시간을 낭비했다."},
      {"明らかになる", "事故の原因が明らかになった。", "사고의 원인이 밝혀졌다."},
      {"方針を打ち出す", "会社は新しい方針を打ち出した。", "회사는 새로운 방침을 내놓았다."},
      {"増加に転じる: に is 로", "輸出が増加に転じた。", "수출이 증가세로 돌아섰다."},
      {"条件を満たす", "私たちは条件を満たしている。", "우리는 조건을 충족하고 있다."},
      {"会談を行う", "両国の首脳は東京で会談を行った。", "양국의 정상은 도쿄에서 회담을 가졌다."},
      {"警戒を呼びかける", "気象庁は大雨への警戒を呼びかけた。", "기상청은 폭우에 대한 경계를 당부했다."},
      {"惨敗を喫する", "チームは決勝で惨敗を喫した。", "팀은 결승에서 참패를 당했다."},
      {"会社を興す", "彼女は三年前に会社を興した。", "그녀는 3년 전에 회사를 세웠다."},
      {"負傷者が出る", "その事故で多くの負傷者が出た。", "그 사고로 많은 부상자가 발생했다."},
      {"食卓を囲む: を is 에", "子供たちは食卓を囲んだ。", "아이들은 식탁에 둘러앉았다."},
      {"スキーをする", "彼女はスキーをした。", "그녀는 스키를 탔다."},
      {"拍手をする", "公演の最後に観客が拍手をした。", "공연의 마지막에 관객이 박수를 쳤다."},
      {"決勝に進む", "日本代表は決勝に進んだ。", "일본 대표는 결승에 진출했다."},
      {"売り上げを伸ばす", "会社は売り上げを伸ばした。", "회사는 매출을 늘렸다."},
      {"ひびが入る", "窓ガラスにひびが入った。", "창유리에 금이 갔다."},
      {"意見が分かれる", "両国の意見が分かれた。", "양국의 의견이 갈렸다."},
      {"逆転を許す", "チームは逆転を許した。", "팀은 역전을 허용했다."},
      {"ヘルメットをかぶる before ください", "工事現場ではヘルメットをかぶってください。", "공사 현장에서는 헬멧을 써 주십시오."},
      {"エプロンをつける", "母はエプロンをつけて料理を始めた。", "어머니는 앞치마를 두르고 요리를 시작했다."},
      {"ネクタイを外す", "彼は家に帰るとネクタイを外した。", "그는 집에 돌아가면 넥타이를 풀었다."},
      {"弁当を作る", "毎朝子供の弁当を作る。", "매일 아침 아이의 도시락을 싼다."},
      {"友達ができる", "大学で新しい友達ができた。", "대학에서 새로운 친구가 생겼다."},
      {"ふりをする", "彼は知らないふりをした。", "그는 모르는 척을 했다."},
      {"影響を及ぼす", "気候の変化は農業に大きな影響を及ぼした。", "기후의 변화는 농업에 큰 영향을 미쳤다."},
      {"王位に就く", "彼は十八歳で王位に就いた。", "그는 18세로 왕위에 올랐다."},
      {"被害を被る", "その町は地震で大きな被害を被った。", "그 마을은 지진으로 큰 피해를 입었다."},
      {"恩恵をもたらす", "新しい技術は人々に多くの恩恵をもたらした。", "새로운 기술은 사람들에게 많은 혜택을 가져다줬다."},
      {"花を咲かせる", "庭の桜が花を咲かせた。", "정원의 벚꽃이 꽃을 피웠다."},
      {"大切にする: 소중히 하다", "彼は家族を大切にしている。", "그는 가족을 소중히 하고 있다."},
      {"粗末にする before な", "食べ物を粗末にするな。", "음식을 소홀히 하지 마라."},
      {"台無しになる", "雨で遠足が台無しになった。", "비로 소풍이 엉망이 되었다."},
      {"雨になる", "明日は雨になるでしょう。", "내일은 비가 올 것입니다."},
      {"恋に落ちる", "二人はすぐに恋に落ちた。", "2명은 곧 사랑에 빠졌다."},
      {"力を合わせる", "私たちは力を合わせた。", "우리는 힘을 합쳤다."},
      {"犠牲を払う", "多くの人が大きな犠牲を払った。", "많은 사람이 큰 희생을 치렀다."},
      // A phrase that Korean says with a noun and 하다 keeps the noun, so that
      // its passive is the noun with 되다; a qualified noun keeps its word.
      {"犠牲にする, passive", "彼は行動によって犠牲にされた。", "그는 행동에 의해 희생되었다."},
      {"首にする, passive", "彼は会社を首にされた。", "그는 회사를 해고되었다."},
      {"けがをする after an adjective", "警察官は顔に軽いけがをした。", "경찰관은 얼굴에 가벼운 부상을 입었다."},
      {"病院に入る after an adjective", "祖父は大きな病院に入った。", "할아버지는 큰 병원에 입원했다."},
      {"利上げに踏み切る: に is 를", "中央銀行は利上げに踏み切った。", "중앙은행은 금리 인상을 단행했다."},
      {"助言を仰ぐ", "彼は先生に助言を仰いだ。", "그는 선생님에게 조언을 구했다."},
      {"杖をつく", "祖母は杖をついて歩く。", "할머니는 지팡이를 짚고 걷는다."},
      {"風邪をうつす", "弟に風邪をうつした。", "남동생에게 감기를 옮겼다."},
      {"景気が冷え込む, ている", "景気が冷え込んでいる。", "경기가 얼어붙고 있다."},
      {"物価を抑える before ために", "政府は物価を抑えるために金利を上げた。", "정부는 물가를 억제하기 위해 금리를 올렸다."},
      {"インフルエンザにかかる", "父がインフルエンザにかかった。", "아버지가 독감에 걸렸다."},
      {"雨に降られる: a passive phrase", "駅で雨に降られた。", "역에서 비를 맞았다."},
      {"蚊に刺される", "夜中に蚊に刺された。", "한밤중에 모기에 물렸다."},
      {"眼鏡を掛ける: the verb in kanji", "祖父はいつも眼鏡を掛けている。", "할아버지는 항상 안경을 쓰고 있다."},
      {"注意を呼び掛ける", "警察は市民に注意を呼び掛けた。", "경찰은 시민에게 주의를 당부했다."},
  };
  ExpectAll(kCases);
}

// Sino-Korean prefixes that Korean writes as words of their own stand apart
// from their noun; those Korean joins to it stay joined.
TEST(WrittenStyle, SinoKoreanPrefixesAreSpacedTheKoreanWay) {
  static constexpr WrittenCase kCases[] = {
      {"同", "同委員会は案を支持した。", "동 위원회는 안을 지지했다."},
      {"前", "前大統領が発言した。", "전 대통령이 발언했다."},
      {"現", "現政権は反対した。", "현 정권은 반대했다."},
      {"各", "各部門が協力した。", "각 부문이 협력했다."},
      {"約", "約十人が参加した。", "약 10명이 참가했다."},
      {"全", "全世界で放送された。", "전 세계에서 방송되었다."},
      {"今 before a noun", "今大会で優勝した。", "이번 대회에서 우승했다."},
      {"他 before a noun", "他チームも参加した。", "다른 팀도 참가했다."},
      {"a word of its own stays whole", "全国で雨が降った。", "전국에서 비가 내렸다."},
      {"第 stays joined", "第二次世界大戦が終わった。", "제2차 세계 대전이 끝났다."},
      {"再 stays joined", "制度を再検討した。", "제도를 재검토했다."},
  };
  ExpectAll(kCases);
}

// Korean writes the nouns of a compound apart, a title apart from the name
// or body it follows, and a numeral in words apart from its counter; a
// compound that is a word of its own stays joined, and so do digits and
// their counter, and a particle and the word it follows; a conjunction
// after a particle is a word again.
TEST(WrittenStyle, NounsAndCountersAreSpacedByWordsUnlessOneWord) {
  static constexpr WrittenCase kCases[] = {
      {"body + title", "医学部教授が講演した。", "의학부 교수가 강연했다."},
      {"established name + title", "日本銀行総裁が発表した。", "일본은행 총재가 발표했다."},
      {"person + title", "田中社長は会議に出た。", "다나카 사장은 회의에 참석했다."},
      {"name the dictionaries lack + title", "ズボルトフ判事が述べた。", "【즈볼토후】 판사가 말했다."},
      {"place + institution", "ミシガン大学の教授が来た。", "미시간 대학의 교수가 왔다."},
      {"place + institution + body", "東京大学医学部に入った。", "도쿄 대학 의학부에 들어갔다."},
      {"two nouns, one spelled with a trail byte like |", "一般市民が集まった。", "일반 시민이 모였다."},
      {"two nouns", "大統領選挙が行われた。", "대통령 선거가 진행되었다."},
      {"established word", "人工知能の研究が進んだ。", "인공지능의 연구가 진행되었다."},
      {"established word of a name", "欧州連合が決めた。", "유럽연합이 정했다."},
      {"established word ending in a noun of two syllables", "民主主義を守る。", "민주주의를 지킨다."},
      {"established word of a title", "国会議員が反対した。", "국회의원이 반대했다."},
      {"some + counter", "数人が来た。", "몇 명이 왔다."},
      {"some weeks", "数週間かかった。", "몇 주 걸렸다."},
      {"some tens + counter", "数十年が過ぎた。", "수십 년이 지났다."},
      {"digits + counter", "3月に会った。", "3월에 만났다."},
      {"digits + loanword counter", "10パーセント上がった。", "10퍼센트 올랐다."},
      {"particle of a noun whose Korean the word before took", "数日のうちに帰る。", "며칠 중에 돌아간다."},
      {"また after a particle is a word of its own", "政府はまた発表した。", "정부는 또 발표했다."},
      {"または between nouns", "性差別または暴力だ。", "성차별 또는 폭력이다."},
  };
  ExpectAll(kCases);
}

// Quotation: a clause quoted by と ends in 다고, the copula and 아니다 in
// 라고; a plain verb before と that nothing quotes is "if".
TEST(WrittenStyle, QuotedClauseEndsInDagoOrRago) {
  static constexpr WrittenCase kCases[] = {
      {"noun of saying + する", "彼は来ると発表した。", "그는 온다고 발표했다."},
      {"noun of saying + passive", "明日は雨が降ると予想されている。", "내일은 비가 내릴 것으로 예상된다."},
      {"とも before the verb", "問題はないとも述べた。", "문제는 없다고도 말했다."},
      {"である after a vowel", "これは問題であると述べた。", "이것은 문제라고 말했다."},
      {"である after a consonant", "彼は学生であると言った。", "그는 학생이라고 말했다."},
      {"past copula", "彼は学生だったと言った。", "그는 학생이었다고 말했다."},
      {"ではない", "彼は医者ではないと言った。", "그는 의사가 아니라고 말했다."},
      {"的である", "彼は積極的であると述べた。", "그는 적극적이라고 말했다."},
      {"つもりだ", "行くつもりだと述べた。", "갈 생각이라고 말했다."},
      {"conditional と", "春になると暖かくなる。", "봄이 되면 따뜻해진다."},
  };
  ExpectAll(kCases);
}

// A topic inside a quoted clause is the clause's subject (이/가) where the
// one who says or thinks it has a topic of his own before it; a
// clause with a subject or an object of its own, a topic with no sayer, and
// a noun that という describes keep 은/는.
TEST(WrittenStyle, TopicInsideAQuotedClauseIsItsSubject) {
  static constexpr WrittenCase kCases[] = {
      {"sayer before", "彼は問題は解決したと言った。", "그는 문제가 해결되었다고 말했다."},
      {"thinker before", "彼女は計画は失敗すると考えている。", "그녀는 계획이 실패한다고 생각하고 있다."},
      {"a pronoun", "彼は彼女は悪いと言った。", "그는 그녀가 나쁘다고 말했다."},
      {"a subject of its own", "彼は本は私が買ったと言った。", "그는 책은 내가 샀다고 말했다."},
      {"no sayer", "計画は失敗すると考えられる。", "계획은 실패한다고 생각된다."},
      {"という before a noun", "会社は原因は不明だという声明を出した。", "회사는 원인은 불분명하다는 성명을 발표했다."},
  };
  ExpectAll(kCases);
}

// A verb with か that offers one of two things to do is 거나, before a
// comma or twice before する; a clause of whether or of a question word
// stays a question in 지.
TEST(WrittenStyle, KaOfTwoThingsToDoIsGeona) {
  static constexpr WrittenCase kCases[] = {
      {"before a comma", "再起動するか、ログアウトしてください。", "재기동하거나, 로그아웃해 주십시오."},
      {"twice before して", "本を読むか音楽を聞くかして過ごす。", "책을 읽거나 음악을 듣거나 하고 지낸다."},
      {"whether stays", "行くか行かないか決めてください。", "갈지 가지 않을지 정해 주십시오."},
      {"a question word stays", "どれを使うか、選んでください。", "어느 것을 쓸지, 골라 주십시오."},
  };
  ExpectAll(kCases);
}

// A noun of feeling with に before 思う or 感じる: the adjective Korean makes
// of it (자랑스럽게, 부끄럽게), or else what the thing is taken as ((으)로).
TEST(WrittenStyle, FeelingNounWithNiOmou) {
  static constexpr WrittenCase kCases[] = {
      {"誇りに思う", "私は息子を誇りに思う。", "나는 아들을 자랑스럽게 생각한다."},
      {"誇りに感じる", "私は故郷を誇りに感じる。", "나는 고향을 자랑스럽게 느낀다."},
      {"負担に思う", "その仕事を負担に思う。", "그 일을 부담스럽게 생각한다."},
      {"不満に思う", "彼の態度を不満に思った。", "그의 태도를 불만스럽게 생각했다."},
      {"恥に思う", "彼は自分を恥に思った。", "그는 자신을 부끄럽게 생각했다."},
      {"a noun without an adjective", "彼はそれを当然の権利に思った。", "그는 그것을 당연한 권리로 생각했다."},
      {"a ナ adjective keeps its own", "家族を大切に思う。", "가족을 소중하게 생각한다."},
  };
  ExpectAll(kCases);
}

// とする and として after a clause claim it; after a thing, "make it".
TEST(WrittenStyle, ToSuruClaimsAClauseAndMakesAThing) {
  static constexpr WrittenCase kCases[] = {
      {"predicate + として", "彼は、状況は危険だとして、住民に避難を呼びかけた。",
       "그는 상황은 위험하다고 하며, 주민에게 대피를 촉구했다."},
      {"predicate + としている", "彼は無罪だとしている。", "그는 무죄라고 하고 있다."},
      {"たい + としている", "確実にしたいとしている。", "확실히 하고 싶다고 하고 있다."},
      {"noun + とする", "子供を対象とする調査を行った。", "아이를 대상으로 하는 조사를 실시했다."},
      {"noun + としている", "それを目的としている。", "그것을 목적으로 하고 있다."},
      {"the compound particle stays", "彼は教師として働いている。", "그는 교사로 일하고 있다."},
      {"volitional + とする", "彼は家を出ようとした。", "그는 집을 나가려고 했다."},
  };
  ExpectAll(kCases);
}

// The passive: a 하다 verb of two nouns' length takes 되다, a verb with a
// passive of its own takes that, any other 어지다; a vowel verb's られる
// negated is the potential.
TEST(WrittenStyle, PassivesAndThePotentialOfVowelVerbs) {
  static constexpr WrittenCase kCases[] = {
      {"vowel verb, 하다", "会議が始められた。", "회의가 시작되었다."},
      {"reporting verb", "事故が報じられた。", "사고가 보도되었다."},
      {"own passive", "彼は泥棒と呼ばれる。", "그는 도둑이라고 불린다."},
      {"own passive of a state + いる", "その問題はよく知られている。", "그 문제는 잘 알려져 있다."},
      {"written", "壁に名前が書かれている。", "벽에 이름이 쓰여 있다."},
      {"shut", "ドアが閉められている。", "문이 닫혀 있다."},
      {"seen", "ここからは海が見られる。", "여기에서는 바다가 보인다."},
      {"killed", "彼は昨日殺された。", "그는 어제 살해되었다."},
      {"two passives in a row", "農夫が豚に攻撃され殺された。", "농부가 돼지에게 공격받아 살해되었다."},
      {"other verbs", "窓が壊された。", "창문이 부서졌다."},
      {"negated potential", "それは信じられない。", "그것은 믿을 수 없다."},
      {"negated potential with its object", "私は刺身が食べられない。", "나는 회를 먹을 수 없다."},
  };
  ExpectAll(kCases);
}

// Nouns whose Korean depends on what they stand among: 間 between people
// or places, ある before a person of a group, の before a quotation, と
// after one before a verb of sameness, で after an event.
TEST(WrittenStyle, WordsReadByTheirNeighbours) {
  static constexpr WrittenCase kCases[] = {
      {"の間 after people", "若者の間で人気がある。", "젊은이 사이에서 인기가 있다."},
      {"の間 after places", "東京と大阪の間にある。", "도쿄와 오사카 사이에 있다."},
      {"間 as a suffix", "首脳間の会談が行われた。", "정상 간의 회담이 진행되었다."},
      {"間 of time stays", "待っている間に寝た。", "기다리고 있는 동안에 잤다."},
      {"AとBとの間", "労働者と経営者との間で合意した。", "노동자와 경영자 사이에서 합의했다."},
      {"AとBの間 of things", "理論と実践の間には差がある。", "이론과 실천 사이에는 차가 있다."},
      {"との間 after one noun", "彼との間に問題が生じた。", "그와의 사이에 문제가 생겼다."},
      {"両 noun + 間", "両国間の関係が悪化した。", "양국 간의 관계가 악화되었다."},
      {"AとBの間 of two seasons", "夏と秋の間、旅行した。", "여름과 가을 사이, 여행했다."},
      {"ある after a predicate", "町に住むある男が来た。", "마을에 사는 한 남자가 왔다."},
      {"ある between a group and a person", "保守党のある議員は反対した。", "보수당의 한 의원은 반대했다."},
      {"ある the verb stays", "歴史のある町だ。", "역사가 있는 마을이다."},
      {"の before a quotation", "英語の「u」の発音", "영어의 \"u\"의 발음"},
      {"」と before a verb of sameness", "発音は「u」と似ている。", "발음은 \"u\"와 닮았다."},
      {"」と before a verb of saying", "「はい」と答えた。", "\"네\"라고 대답했다."},
      {"で after an event", "彼は会見で述べた。", "그는 회견에서 말했다."},
      {"で after a match", "試合で勝った。", "경기에서 이겼다."},
      {"で after a means stays", "ペンで書いた。", "펜으로 썼다."},
  };
  ExpectAll(kCases);
}

// Clauses in news: a quotation set off by a comma, a quoted copula before a
// noun, a closed quotation whose own full stop ends it, ため after a state,
// and dates spaced unit by unit.
TEST(WrittenStyle, ClausesAndDatesOfNews) {
  static constexpr WrittenCase kCases[] = {
      {"comma before と", "一部の人々は木に登り生き延びた、と彼は述べた。",
       "일부 사람들은 나무에 올라 살아남았다고 그가 말했다."},
      {"comma before と after a passive", "遺体は瓦礫の下から発見された、と彼は言った。",
       "시신은 잔해 아래에서 발견되었다고 그가 말했다."},
      {"comma before と after an adjective", "状況は深刻だ、と彼は述べた。", "상황은 심각하다고 그가 말했다."},
      {"a list of adjectives keeps its comma", "高い、大きい家", "높고, 큰 집"},
      {"copula + という before a noun", "死因は銃傷であるという報告書を発行した。",
       "사인은 총상이라는 보고서를 발행했다."},
      {"full stop inside the quotation", "「これは悲劇だ。」と述べた。", "\"이것은 비극이다.\"라고 말했다."},
      {"ため after a state is the cause", "ホストがいるため、視聴者が多い。", "주최자가 있기 때문에, 시청자가 많다."},
      {"ため after an act is the purpose", "問題を解決するため、会議を開いた。", "문제를 해결하기 위해, 회의를 열었다."},
      {"a date", "2018年9月29日に行った。", "2018년 9월 29일에 갔다."},
      {"a time", "午後4時40分に来た。", "오후 4시 40분에 왔다."},
  };
  ExpectAll(kCases);
}

// Particles and function words of written Japanese that Korean says with a
// plainer or a different construction.
TEST(WrittenStyle, ParticlesKoreanSaysOtherwise) {
  static constexpr WrittenCase kCases[] = {
      {"にとって after a person", "それは彼にとって重要だ。", "그것은 그에게 중요하다."},
      {"にとっては", "彼にとっては難しい。", "그에게는 어렵다."},
      {"にとって after a thing", "経済にとって重要だ。", "경제에 중요하다."},
      {"に向かって", "東に向かって進んだ。", "동쪽을 향해 나아갔다."},
      {"に向けた", "解決に向けた努力", "해결을 향한 노력"},
      {"となる", "活火山となっている。", "활화산이 되고 있다."},
      {"となった", "結果は失敗となった。", "결과는 실패가 되었다."},
      {"すべての", "すべての人が来た。", "모든 사람이 왔다."},
      {"より as more", "北部でよりひどい。", "북부에서 더 심하다."},
      {"より comparing stays", "これはあれより大きい。", "이것은 저것보다 크다."},
      {"により stays", "法律により禁止された。", "법률에 의해 금지되었다."},
      {"初めてだ", "日本に行ったのは初めてだ。", "일본에 간 것은 처음이다."},
      {"a count of people before に", "被害者は100人に達した。", "피해자는 100명에 달했다."},
      // A direct quotation closed after a predicate takes 라고, after a noun by its sound.
      {"quotation closed after a predicate", "「雨が降った」と彼は述べた。", "\"비가 내렸다.\"라고 그가 말했다."},
      {"quotation closed after a noun", "「卑劣な嘘」と彼は述べた。", "\"비열한 거짓말\"이라고 그가 말했다."},
      // A time before a noun takes no 의, but before a pronoun.
      {"a weekday before a noun", "土曜日の事故で三人が死亡した。", "토요일 사고로 3명이 사망했다."},
      {"a year before a noun", "2016年の選挙に出た。", "2016년 선거에 나갔다."},
      {"a time before a pronoun", "ジムは昔の彼ではない。", "짐은 옛날의 그가 아니다."},
      // Korean sets no comma after the topic; after a conjunction or a clause it stays.
      {"topic and comma", "日本では、雨が多い。", "일본에서는 비가 많다."},
      {"conjunction and comma", "しかし、彼は来なかった。", "그러나, 그는 오지 않았다."},
      {"clause of time and comma", "家に帰った時、雨が降っていた。", "집에 돌아갔을 때 비가 내리고 있었다."},
      {"a date and comma", "木曜日、彼は来た。", "목요일, 그는 왔다."},
      // 時に is 때 alone; before は the 에 stays.
      {"時に", "家に帰った時に雨が降った。", "집에 돌아갔을 때 비가 내렸다."},
      {"時には", "子供の時には本を読んだ。", "아이 때에는 책을 읽었다."},
      {"clause and comma", "雨が降り、風が吹いた。", "비가 내리고 바람이 불었다."},
  };
  ExpectAll(kCases);
}

// A question inside the sentence ends in 지: かどうか and the のだ before it
// add nothing Korean says; a fact asked about takes 는지, a noun 인지.
TEST(WrittenStyle, QuestionsInsideTheSentenceEndInJi) {
  static constexpr WrittenCase kCases[] = {
      {"かどうか before を", "参加するかどうかを決める。", "참가할지를 정한다."},
      {"かどうか after a past verb", "彼が来たかどうか知らない。", "그가 왔는지 모른다."},
      {"のか after a past verb", "どこに行ったのか分からない。", "어디에 갔는지 모른다."},
      {"のか after a present verb", "何が起きるのかは分からない。", "무엇이 일어나는지는 모른다."},
      {"のか after an adjective", "それが良いのか分からない。", "그것이 좋은지 모른다."},
      {"かどうか after a noun", "その話が本当かどうかは不明だ。", "그 이야기가 정말인지는 불분명하다."},
      {"なのかどうか", "正しい方法なのかどうかが問題だ。", "옳은 방법인지가 문제이다."},
  };
  ExpectAll(kCases);
}

// A time before は or では sets when the rest happens (이전에는, 10월에는);
// a time of now, or one the sentence describes, keeps 은/는.
TEST(WrittenStyle, ATimeBeforeTheTopicTakesEneun) {
  static constexpr WrittenCase kCases[] = {
      {"以前は", "以前は大阪に住んでいた。", "이전에는 오사카에 살고 있었다."},
      {"昔は", "昔は川があった。", "옛날에는 강이 있었다."},
      {"a month before では", "8月では気温が上がる。", "8월에는 기온이 오른다."},
      {"今では", "今では町が変わった。", "지금은 마을이 바뀌었다."},
      {"現在では", "現在では五人が住んでいる。", "현재는 5명이 살고 있다."},
      {"a time described", "冬は寒い。", "겨울은 춥다."},
      {"a time before the copula", "月曜日は休みだ。", "월요일은 휴일이다."},
      // The predicate that closes the sentence decides, not a modifier before it.
      {"今では before an adjective modifier", "今では大きな町になっている。", "지금은 큰 마을이 되고 있다."},
      {"a time without a verb", "昨夜はごめん。", "어젯밤은 미안."},
  };
  ExpectAll(kCases);
}

// から and も before の and a noun: where a thing comes from (으로부터의), a
// stressed amount (이나 되는).
TEST(WrittenStyle, KaraNoAndAmountsWithMoNo) {
  static constexpr WrittenCase kCases[] = {
      {"からの after a country", "日本からの輸入が増えた。", "일본으로부터의 수입이 늘었다."},
      {"からの after a person", "母からの手紙を読んだ。", "어머니로부터의 편지를 읽었다."},
      {"からの after a time", "昨年からの変化が見られた。", "작년부터의 변화가 보였다."},
      {"これからの", "これからの計画を話す。", "앞으로의 계획을 말한다."},
      {"a count with もの", "500人もの観客が集まった。", "500명이나 되는 관객이 모였다."},
      {"a measure with もの", "10メートルもの高さの木がある。", "10미터나 되는 높이의 나무가 있다."},
  };
  ExpectAll(kCases);
}

// 中 and なか after a noun: inside a thing, during an activity, among
// others.
TEST(WrittenStyle, NakaInsideDuringAndAmong) {
  static constexpr WrittenCase kCases[] = {
      {"inside a thing", "箱のなかに入れた。", "상자 안에 넣었다."},
      {"during an activity", "交渉のなかで合意した。", "협상 중에 합의했다."},
      {"among people", "五人の中で一番若い。", "5명 중에서 가장 젊다."},
      {"誰もが", "誰もがその名前を知っている。", "누구나 그 이름을 알고 있다."},
  };
  ExpectAll(kCases);
}

// Nouns whose Korean is set by what stands around them: こと after a noun is
// the noun itself, ための before a noun is 위한, 十分 before に or な is enough.
TEST(WrittenStyle, KotoTameAndJuubunAroundANoun) {
  static constexpr WrittenCase kCases[] = {
      {"のことを", "将来のことを考える。", "장래를 생각한다."},
      {"のことが", "彼女のことが心配だ。", "그녀가 걱정스럽다."},
      {"のことは", "歴史のことはよく知らない。", "역사에 대해서는 잘 모른다."},
      {"のことで", "子供のことで悩んでいる。", "아이 일로 고민하고 있다."},
      {"のための", "学生のための寮を建てた。", "학생을 위한 기숙사를 세웠다."},
      {"十分な", "十分な睡眠が必要だ。", "충분한 수면이 필요하다."},
      {"十分に", "十分に準備した。", "충분히 준비했다."},
      {"ten minutes after an hour", "3時十分に着いた。", "3시 10분에 도착했다."},
  };
  ExpectAll(kCases);
}

// Noun phrases Korean builds without 의: a determiner noun (공공 건물), a role
// before a name (외교관인), one of many (중 한 명), the end of a time (말).
TEST(WrittenStyle, NounPhrasesWithoutUi) {
  static constexpr WrittenCase kCases[] = {
      {"a determiner noun", "公共の施設を利用する。", "공공 시설을 이용한다."},
      {"最後の", "最後の列車に乗った。", "마지막 열차를 탔다."},
      {"最初の", "最初の授業が始まった。", "첫 수업이 시작되었다."},
      {"a role before a name", "首相のジョンソンが演説した。", "총리인 존슨이 연설했다."},
      {"one of many people", "選手の一人が負傷した。", "선수 중 한 명이 부상했다."},
      {"one of many things", "理由の一つは費用だ。", "이유 중 하나는 비용이다."},
      {"the end of a month", "9月終わりに完成した。", "9월 말에 완성했다."},
      {"the end of a year", "来年の終わりに引退する。", "내년 말에 은퇴한다."},
  };
  ExpectAll(kCases);
}

// A particle after Latin capitals or digits follows how they are read:
// letter by letter (BBC가, ATM을) and digit by digit in Sino-Korean (2는, 7을).
TEST(WrittenStyle, ParticlesAfterCapitalsAndDigits) {
  static constexpr WrittenCase kCases[] = {
      {"an acronym ending open", "NHKが報じた。", "NHK가 보도했다."},
      {"an acronym ending in M", "IBMを買収した。", "IBM을 매수했다."},
      {"a vitamin", "ビタミンＢを含む。", "비타민B를 포함한다."},
      {"a word in capitals and small letters", "Googleを使う。", "Google을 쓴다."},
      {"a digit read open", "答えは4だ。", "대답은 4이다."},
      {"a digit before は", "5は奇数だ。", "5는 기수이다."},
      {"a digit in ㄹ", "8を選んだ。", "8을 골랐다."},
  };
  ExpectAll(kCases);
}

// Possessives Korean says otherwise: うちの is 우리, everyone of a group
// follows it bare, a person's 彼女 is a partner.
TEST(WrittenStyle, PossessivesKoreanSaysOtherwise) {
  static constexpr WrittenCase kCases[] = {
      {"うちの", "うちの学校は大きい。", "우리 학교는 크다."},
      {"among", "五人のうちの一人が来た。", "5명 중 1명이 왔다."},
      {"everyone of a group", "社員の皆さんに感謝する。", "사원 여러분에게 감사한다."},
      {"a partner", "私の彼女は医者だ。", "내 여자 친구는 의사이다."},
      {"a role before a full name", "作家のジョン・スミスが来た。", "작가인 존 스미스가 왔다."},
      {"への before a feeling toward a place", "市場への影響が大きい。", "시장에 대한 영향이 크다."},
      {"への before a modifier", "製品への大きな投資", "제품에 대한 큰 투자"},
      {"的 listed before a comma", "経済的、政治的な問題がある。", "경제적, 정치적인 문제가 있다."},
      {"one of many after a clause", "訪れたい都市の一つだ。", "방문하고 싶은 도시 중 하나이다."},
      {"からの before a quotation", "政府からの「回答」を待つ。", "정부로부터의 \"회답\"을 기다린다."},
      {"a time before an intention", "以前は医者になるつもりだった。", "이전에는 의사가 될 생각이었다."},
      {"a side of a thing", "駅の前で待った。", "역 앞에서 기다렸다."},
      {"under a thing", "岩の下から見つかった。", "바위 아래에서 발견되었다."},
  };
  ExpectAll(kCases);
}

// Times and ordinals are said in Korean numerals up to nine, and an ordinal
// takes no 의 before its noun; 度 after a larger number is a degree.
TEST(WrittenStyle, TimesOrdinalsAndDegrees) {
  static constexpr WrittenCase kCases[] = {
      {"times", "彼は3回訪れた。", "그는 세 번 방문했다."},
      {"an ordinal before a noun", "2回目の試験に合格した。", "두 번째 시험에 합격했다."},
      {"the first", "1番目の問題は簡単だ。", "첫 번째 문제는 간단하다."},
      {"ten and more", "10回目の大会が開かれた。", "10번째 대회가 열렸다."},
      {"a number in 番", "3番線に乗る。", "3번선을 탄다."},
      {"degrees", "気温は35度に達した。", "기온은 35도에 달했다."},
      {"２度と", "２度とそこへ行かない。", "두 번 다시 거기에 가지 않는다."},
      {"何 before a power of ten", "何百人もの観客が集まった。", "수백 명이나 되는 관객이 모였다."},
      {"何十年もの間", "何十年もの間、争ってきた。", "수십 년 동안 다퉈 왔다."},
      {"a count in thousands", "5000人が参加した。", "5,000명이 참가했다."},
      {"a year in thousands", "2020年に始まった。", "2020년에 시작되었다."},
      {"things alone", "箱が二つある。", "상자가 두 개 있다."},
      {"one thing", "鍵が一つ見つかった。", "열쇠가 하나 발견되었다."},
      {"things before a noun", "三つの国が参加した。", "세 나라가 참가했다."},
      {"people keep digits", "二人が負傷した。", "2명이 부상했다."},
      {"kinds", "20種の鳥がいる。", "20종의 새가 있다."},
  };
  ExpectAll(kCases);
}

// Korean writes no comma after the connective 고 or 서 of a short clause;
// a long clause keeps it, and so does a list of adjectives.
TEST(WrittenStyle, ShortLinkedClausesRunOnWithoutAComma) {
  static constexpr WrittenCase kCases[] = {
      {"て + comma", "彼は手を洗って、食事をした。", "그는 손을 씻고 식사를 했다."},
      {"連用形 + comma", "会社は工場を建て、製品を作った。", "회사는 공장을 짓고 제품을 만들었다."},
      {"して + comma", "彼女は大学を卒業して、銀行に就職した。", "그녀는 대학을 졸업하고 은행에 취직했다."},
      {"て of movement + comma", "彼は駅に行って、友達に会った。", "그는 역에 가서 친구를 만났다."},
      {"a long clause keeps its comma", "政府は昨日の会議で新しい経済対策を発表し、国民に協力を求めた。",
       "정부는 어제 회의에서 새로운 경제 대책을 발표하고, 국민에게 협력을 요청했다."},
      {"あり keeps its comma", "薄い本と厚い本があり、厚い本は重い。", "얇은 책과 두꺼운 책이 있고, 두꺼운 책은 무겁다."},
  };
  ExpectAll(kCases);
}

// Cut into sentences, a text whose quotation ends in a full stop (。」)
// translates the closing mark with the sentence after it: it follows the
// quotation's full stop without a blank.
TEST(WrittenStyle, AQuotationCutAtItsFullStopClosesWithoutABlank) {
  static constexpr WrittenCase kCases[] = {
      {"quotation before と", "彼は「これは重要だ。」と言った。", "그는 \"이것은 중요하다.\"라고 말했다."},
      {"quotation ending the text", "彼は次のように述べた。「問題はない。」", "그는 다음과 같이 말했다. \"문제는 없다.\""},
      {"double corner brackets", "『明日は晴れる。』", "'내일은 갠다.'"},
  };
  ExpectAll(kCases, 1);
}

// によって/により/による: the doer of a passive or a person keeps 에 의해;
// a thing is the cause or means (로); before a harm it is 로 인한, before
// a doer's act the genitive, before what varies 에 따라.
TEST(WrittenStyle, NiYoruByItsDoerCauseOrMeans) {
  static constexpr WrittenCase kCases[] = {
      {"the doer of a passive", "白人によって建設された。", "백인에 의해 건설되었다."},
      {"a thing before a passive", "法律により禁止された。", "법률에 의해 금지되었다."},
      {"a person", "政治家によって紛争が深刻化している。", "정치가에 의해 분쟁이 심각해지고 있다."},
      {"a cause", "自然災害によって物流が複雑になった。", "자연재해로 물류가 복잡해졌다."},
      {"a means", "電話によって連絡した。", "전화로 연락했다."},
      {"before a harm", "地震による被害は大きかった。", "지진으로 인한 피해는 컸다."},
      {"a doer before a noun", "警察による捜査が続いている。", "경찰의 수사가 계속되고 있다."},
      {"what varies", "人によって違う。", "사람에 따라 다르다."},
  };
  ExpectAll(kCases);
}

// より with nothing compared before it is "more", whatever it qualifies;
// after a place it compares before an adjective or a choice and is "from"
// before other verbs; after a time before a start it is 부터.
TEST(WrittenStyle, YoriAsMoreFromOrSince) {
  static constexpr WrittenCase kCases[] = {
      {"more before an adnominal", "より多くの人が参加した。", "더 많은 사람이 참가했다."},
      {"more before a na-adjective", "彼はより積極的に働いた。", "그는 더 적극적으로 일했다."},
      {"more after に", "震源により近い地域", "진원에 더 가까운 지역"},
      {"a place compared", "東京より大阪のほうが暑い。", "도쿄보다 오사카 쪽이 덥다."},
      {"a place compared by an adjective", "韓国より日本に多い。", "한국보다 일본에 많다."},
      {"from a place", "東京より出発する。", "도쿄에서 출발한다."},
      {"a time before a start", "会議は10時より始まる。", "회의는 10시부터 시작된다."},
      {"a time compared", "昨年より増えた。", "작년보다 늘었다."},
  };
  ExpectAll(kCases);
}

// What is judged (と見られる) or held (とされる) to be so: 것으로 after
// the clause in its adnominal form, (으)로 after a noun.
TEST(WrittenStyle, JudgedOrHeldToBe) {
  static constexpr WrittenCase kCases[] = {
      {"verb と見られる", "価格は上がると見られる。", "가격은 오를 것으로 보인다."},
      {"past verb とみられる", "彼は昨日来たとみられる。", "그는 어제 온 것으로 보인다."},
      {"adjective", "被害は大きいと見られる。", "피해는 큰 것으로 보인다."},
      {"past adjective", "被害は大きかったとみられる。", "피해는 컸던 것으로 보인다."},
      {"ナ-adjective", "原因は不明だとみられている。", "원인은 불분명한 것으로 보인다."},
      {"noun とみられている", "原因は事故とみられている。", "원인은 사고로 보인다."},
      {"ことになると見られる", "来年は制度が変わることになると見られる。", "내년에는 제도가 바뀌게 될 것으로 보인다."},
      {"とみられ + comma", "死者は100人に上るとみられ、救助が続いている。",
       "사망자는 100명에 달할 것으로 보이고 구조가 계속되고 있다."},
      {"past verb とされる", "彼は死亡したとされる。", "그는 사망한 것으로 여겨진다."},
      {"ている とされている", "両者は交渉しているとされている。", "양자는 협상하고 있는 것으로 알려져 있다."},
      {"noun とされた", "彼は犯人とされた。", "그는 범인으로 여겨졌다."},
      // What one was told: the clause before 말 (필요 없다는 말을 들었다).
      {"clause と言われた", "外国の組織は必要ではないと言われた。", "외국의 조직은 필요하지 않다는 말을 들었다."},
      {"noun だと言われた", "彼は天才だと言われた。", "그는 천재라는 말을 들었다."},
      {"と言われている stays", "彼は天才だと言われている。", "그는 천재라고 알려져 있다."},
      // Without ている what people say (라고 한다).
      {"clause と言われる", "猫は九つの命を持つと言われる。", "고양이는 아홉 목숨을 가진다고 한다."},
      {"adjective と言われる", "日本人は勤勉だと言われる。", "일본인은 근면하다고 한다."},
      {"と言われる before a noun", "その湖は美しいと言われる湖だ。", "그 호수는 아름답다고 하는 호수이다."},
  };
  ExpectAll(kCases);
}

// 一時 as a while, 変わった as unusual, and the states Korean names by
// the past of the change that brought them (似ている: 닮았다).
TEST(WrittenStyle, WordsOfTimeStateAndOddness) {
  static constexpr WrittenCase kCases[] = {
      {"一時 as 한때", "株価は一時、1万円を超えた。", "주가는 한때, 1만 엔을 넘었다."},
      {"一時は", "一時は危なかった。", "한때는 위험했다."},
      {"一時 before a noun of action", "工事のため一時停止した。", "공사 때문에 일시 정지했다."},
      {"一時の", "一時の感情で決めた。", "일시적인 감정으로 정했다."},
      {"one o'clock stays", "午前一時に起きた。", "오전 1시에 일어났다."},
      {"変わった alone before a noun", "変わった人だ。", "특이한 사람이다."},
      {"変わった after a word of degree", "ちょっと変わった味がする。", "조금 특이한 맛이 난다."},
      {"変わった after its subject", "名前が変わった会社を調べた。", "이름이 바뀐 회사를 조사했다."},
      {"似ている", "彼女は母に似ている。", "그녀는 어머니를 닮았다."},
      {"似ている before a noun", "母に似ている人を見た。", "어머니를 닮은 사람을 보았다."},
      {"結婚している", "彼は結婚している。", "그는 결혼했다."},
      {"結婚していない", "彼はまだ結婚していない。", "그는 아직 결혼하지 않았다."},
      {"痩せている", "彼はとても痩せている。", "그는 매우 여위었다."},
      {"住んでいる stays", "彼は東京に住んでいる。", "그는 도쿄에 살고 있다."},
      // A ナ-adjective stem straight before a verb says how it is done.
      {"stem before a verb", "人々を直接指さした。", "사람들을 직접적으로 가리켰다."},
      // 前 after a verb takes the verb's noun in 기.
      {"verb + 前に", "食べる前に手を洗う。", "먹기 전에 손을 씻는다."},
      {"サ変 verb + 前に", "彼は出発する前に電話した。", "그는 출발하기 전에 전화했다."},
      {"a number + 前 stays", "三日前に来た。", "3일 전에 왔다."},
      // A quoted noun becomes what it names, as a noun does.
      {"「X」となる", "彼は「英雄」となった。", "그는 \"영웅\"이 되었다."},
      // Verbs of wrapping have a passive of their own.
      {"囲まれる", "町は山に囲まれている。", "마을은 산에 둘러싸여 있다."},
      {"包まれる", "町は火に包まれた。", "마을은 불에 싸였다."},
      // 代わりに is 대신, not the purpose of a verb stem.
      {"代わりに", "代わりに、彼は手紙を書いた。", "대신, 그는 편지를 썼다."},
      {"Xの代わりに", "彼の代わりに私が行った。", "그 대신 내가 갔다."},
      // A noun of an activity before a verb of going is its purpose.
      {"activity + に行く", "彼女は買い物に行った。", "그녀는 쇼핑하러 갔다."},
      {"activity + に来る", "日本へ留学に来た。", "일본에 유학하러 왔다."},
      {"an event stays a place", "会議に行った。", "회의에 갔다."},
      // へ toward a direction or before a verb of moving is (으)로.
      {"direction + へ", "北へ進んだ。", "북쪽으로 나아갔다."},
      {"place + へ + a verb of moving", "彼は東京へ移動した。", "그는 도쿄로 이동했다."},
      {"place + へ行く stays", "東京へ行く。", "도쿄에 간다."},
      {"a person + へ", "先生へ手紙を書いた。", "선생님에게 편지를 썼다."},
      // A ナ-adjective made an adverb stands apart from the する after it.
      {"Xにする", "部屋をきれいにした。", "방을 예쁘게 했다."},
  };
  ExpectAll(kCases);
}

// A quotation whose verb of saying comes after who said it or how: と
// still quotes, where before another verb it would read as "if".
TEST(WrittenStyle, QuotationWithTheSayerOrMannerBetween) {
  static constexpr WrittenCase kCases[] = {
      {"adverb between", "彼はそれは起きていないと熱烈に証言した。", "그는 그것은 일어나고 있지 않다고 열렬하게 증언했다."},
      {"adjective between", "彼は必ず行くと強く主張した。", "그는 반드시 간다고 강하게 주장했다."},
      {"the sayer between", "暑いと彼は言った。", "덥다고 그가 말했다."},
      {"と before another verb stays if", "雨が降ると道が滑る。", "비가 내리면 길이 미끄러진다."},
  };
  ExpectAll(kCases);
}

// A noun of an act as the object of される: the act is received (받다),
// or suffered where it harms (당하다).
TEST(WrittenStyle, AnActDoneToOne) {
  static constexpr WrittenCase kCases[] = {
      {"received", "彼は質問をされた。", "그는 질문을 받았다."},
      {"received, negated", "彼はほとんど邪魔をされなかった。", "그는 거의 방해를 받지 않았다."},
      {"suffered", "彼女は暴行をされたと主張した。", "그녀는 폭행을 당했다고 주장했다."},
      {"a passive without an object stays", "会議が開催された。", "회의가 개최되었다."},
  };
  ExpectAll(kCases);
}

// What a finding shows (ことがわかる): what can be seen from it in the
// present, what it turned out to be in the past.
TEST(WrittenStyle, WhatAFindingShows) {
  static constexpr WrittenCase kCases[] = {
      {"present", "試験結果では、合格率が最も高くなっていることがわかる。",
       "시험 결과에서는 합격률이 가장 높아지고 있는 것을 알 수 있다."},
      {"past", "調査では、患者が増えていることがわかった。", "조사에서는 환자가 늘고 있는 것으로 나타났다."},
      {"before a noun it stays knowing", "彼が来ることがわかった時、驚いた。", "그가 오는 것을 알았을 때 놀랐다."},
  };
  ExpectAll(kCases);
}

// のに after a verb before what doing it takes or serves is 는 데; before
// anything else it concedes (는데도).
TEST(WrittenStyle, NoniOfPurposeAndOfConcession) {
  static constexpr WrittenCase kCases[] = {
      {"必要", "国際援助を要求するのに必要である。", "국제 원조를 요구하는 데 필요하다."},
      {"使う", "この道具は木を切るのに使う。", "이 도구는 나무를 자르는 데 쓴다."},
      {"an amount between", "駅に行くのに30分かかる。", "역에 가는 데 30분 걸린다."},
      {"のには", "家を建てるのには時間がかかる。", "집을 짓는 데는 시간이 걸린다."},
      {"concession", "勉強したのに落ちた。", "공부했는데도 떨어졌다."},
      {"concession before a clause of its own", "雨が降っているのに彼は傘を使わない。",
       "비가 내리고 있는데도 그는 우산을 쓰지 않는다."},
  };
  ExpectAll(kCases);
}

// What a thing is held or said to be, what may yet befall, idioms of a
// noun of the body with にする/になる, and the quality of a ナ-adjective.
TEST(WrittenStyle, HeldToBeFearsIdiomsAndQualities) {
  static constexpr WrittenCase kCases[] = {
      {"clause とされる", "この薬は効果があるとされる。", "이 약은 효과가 있는 것으로 여겨진다."},
      {"noun とされている", "原因は事故とされている。", "원인은 사고로 알려져 있다."},
      {"必要とされる", "必要とされる投票率を下回る。", "요구되는 투표율을 밑돈다."},
      {"と言われている", "彼は天才だと言われている。", "그는 천재라고 알려져 있다."},
      {"恐れ", "洪水が発生する恐れがある。", "홍수가 발생할 우려가 있다."},
      {"懸念", "状況が悪化する懸念がある。", "상황이 악화될 우려가 있다."},
      {"気にする", "気にしないでください。", "신경 쓰지 마세요."},
      {"気になる", "結果が気になる。", "결과가 신경이 쓰인다."},
      {"耳にする", "噂を耳にした。", "소문을 들었다."},
      {"ナ-adjective + さ before a particle", "事態の複雑さが問題だ。", "사태의 복잡함이 문제이다."},
      {"ナ-adjective + さ at the end", "手続きの簡単さ", "절차의 간단함"},
  };
  ExpectAll(kCases);
}

// での before a noun: a gathering is held there, in the sentence's tense;
// other nouns take the genitive, and after an event 에서의 keeps the where.
TEST(WrittenStyle, DeNoBeforeANoun) {
  static constexpr WrittenCase kCases[] = {
      {"a place", "東京での生活は楽しい。", "도쿄의 생활은 즐겁다."},
      {"a region", "この地域での雨が増えた。", "이 지역의 비가 늘었다."},
      {"a gathering, past", "パリでの会議に出席した。", "파리에서 열린 회의에 참석했다."},
      {"a gathering, present", "来週パリでの会議に出席する。", "다음 주 파리에서 열리는 회의에 참석한다."},
      {"after an event", "会議での発言が問題になった。", "회의에서의 발언이 문제가 되었다."},
      {"のみ is no noun", "学校でのみ使う。", "학교에서만 쓴다."},
  };
  ExpectAll(kCases);
}

// Japanese verbs Korean says with an adjective conjugate as adjectives: no
// 는다, and their た before a noun is the state (다른, 뛰어난).
TEST(WrittenStyle, VerbsKoreanSaysWithAnAdjective) {
  static constexpr WrittenCase kCases[] = {
      {"異なる at the end", "意見が異なる。", "의견이 다르다."},
      {"異なる before a noun", "異なる意見がある。", "다른 의견이 있다."},
      {"異なっている", "意見が異なっている。", "의견이 다르다."},
      {"異なった at the end", "結果は大きく異なった。", "결과는 크게 달랐다."},
      {"異なった before a noun", "異なった意見がある。", "다른 의견이 있다."},
      {"違った before a noun", "違った意見がある。", "다른 의견이 있다."},
      {"優れている", "彼は数学に優れている。", "그는 수학에 뛰어나다."},
      {"優れた before a noun", "優れた作品だ。", "뛰어난 작품이다."},
      {"要る", "時間が要る。", "시간이 필요하다."},
      {"足りない", "お金が足りない。", "돈이 충분하지 않다."},
      {"困っている", "私は困っている。", "나는 곤란하다."},
      {"困った before a noun", "困った人がいる。", "곤란한 사람이 있다."},
      {"a verb before a noun keeps its past", "昨日来た人がいる。", "어제 온 사람이 있다."},
      // A state of having put on is said with 고 있다; other states with 아/어 있다.
      {"wearing", "彼女は赤い服を着ている。", "그녀는 빨간 옷을 입고 있다."},
      {"wearing on the feet", "彼は靴を履いている。", "그는 신발을 신고 있다."},
      {"a state come about", "窓が開いている。", "창문이 열려 있다."},
      // Verbs of having and belonging name a state before a noun.
      {"持つ before a noun", "長い歴史を持つ町", "긴 역사를 가진 마을"},
      {"属する before a noun", "EUに属する国", "EU에 속한 나라"},
      {"含む before a noun", "全員を含むチーム", "전원을 포함한 팀"},
      {"持つ at the end stays a verb", "彼は車を持つ。", "그는 차를 가진다."},
  };
  ExpectAll(kCases);
}

// Persons named with 者 whose Korean is another word than the characters'
// reading, and plural pronouns, which are persons to the rules of に.
TEST(WrittenStyle, PersonNounsAndPluralPronouns) {
  static constexpr WrittenCase kCases[] = {
      {"死者", "死者は十人に達した。", "사망자는 10명에 달했다."},
      {"被災者", "被災者に支援を送った。", "이재민에게 지원을 보냈다."},
      {"行方不明者", "行方不明者の捜索が続いている。", "실종자의 수색이 계속되고 있다."},
      {"有識者", "有識者に意見を聞いた。", "전문가에게 의견을 들었다."},
      {"出場者", "出場者は二十人だ。", "출전자는 20명이다."},
      {"負傷者 by its reading", "負傷者は三人だ。", "부상자는 3명이다."},
      {"私たち", "私たちに教えてください。", "우리에게 가르쳐 주십시오."},
      {"我々", "我々に連絡した。", "우리에게 연락했다."},
      {"彼ら", "彼らに話した。", "그들에게 말했다."},
      {"彼女ら", "彼女らに手紙を送った。", "그녀들에게 편지를 보냈다."},
  };
  ExpectAll(kCases);
}

// The te-form lists actions with 고 and keeps 서 for movement and for the
// cause of a feeling.
TEST(WrittenStyle, TeFormListsWithGoAndKeepsSeoForMovementAndCause) {
  static constexpr WrittenCase kCases[] = {
      {"actions in turn", "会議を開いて決定した。", "회의를 열고 결정했다."},
      {"an action and what follows", "彼は窓を開けて外を見た。", "그는 창문을 열고 밖을 보았다."},
      {"a Sino-Korean verb", "調査して結果を発表した。", "조사하고 결과를 발표했다."},
      {"movement", "駅に行って友達に会った。", "역에 가서 친구를 만났다."},
      {"movement to a place", "学校に行って勉強した。", "학교에 가서 공부했다."},
      {"cause of an apology", "遅れてすみません。", "늦어서 죄송합니다."},
      {"cause of a feeling", "手紙を読んで安心した。", "편지를 읽어서 안심했다."},
  };
  ExpectAll(kCases);
}

// は after a compound particle is its topic, joined to it; ため the cause
// ends its clause, apart from the noun after it.
TEST(WrittenStyle, TopicAfterACompoundParticleAndTameBeforeANoun) {
  static constexpr WrittenCase kCases[] = {
      {"については", "この問題については後で話す。", "이 문제에 대해서는 나중에 이야기한다."},
      {"においては", "日本においては珍しい。", "일본에서는 드물다."},
      {"によっては", "場合によっては延期される。", "경우에 따라서는 연기된다."},
      {"をめぐっては", "予算をめぐっては対立がある。", "예산을 둘러싸고는 대립이 있다."},
      {"te-form + は stays", "食べてはいけない。", "먹어서는 안 된다."},
      {"noun のため noun", "台風のため試合は中止された。", "태풍 때문에 경기는 중지되었다."},
      {"past ため noun", "遅れたため会議に出られなかった。", "늦었기 때문에 회의에 참석할 수 없었다."},
  };
  ExpectAll(kCases);
}

// The case Korean gives the partner of a verb with に: what one changes or
// is chosen into (로), a post taken (에), the object of 이기다, 따르다,
// 깨닫다; and a verb's stem before に that is no purpose of going is the
// noun it also is.
TEST(WrittenStyle, NiAsWhatOneBecomesTheObjectOrANoun) {
  static constexpr WrittenCase kCases[] = {
      {"chosen as", "彼はその国の大統領に選ばれた。", "그는 그 나라의 대통령으로 뽑혔다."},
      {"a verbal noun of changing", "会社は社名をABCに変更した。", "회사는 사명을 ABC로 변경했다."},
      {"a post taken", "彼は社長に就任した。", "그는 사장에 취임했다."},
      {"勝つ", "日本は試合に勝った。", "일본은 경기를 이겼다."},
      {"従う", "彼は規則に従わなかった。", "그는 규칙을 따르지 않았다."},
      {"気づく after a stem that is a noun", "彼は自分の間違いに気づいた。", "그는 자신의 잘못을 깨달았다."},
      {"a stem alone before a comma", "終わりに、感謝を述べた。", "끝에, 감사를 말했다."},
      {"a purpose of coming stays", "友達を手伝いに来た。", "친구를 도우러 왔다."},
  };
  ExpectAll(kCases);
}

// Harm done to one is suffered (당하다); native verbs with a passive of
// their own take it (속다, 도둑맞다); received acts stay 받다 and others 되다.
TEST(WrittenStyle, HarmSufferedInThePassive) {
  static constexpr WrittenCase kCases[] = {
      {"脅迫", "彼は暴漢に脅迫された。", "그는 폭한에게 협박당했다."},
      {"誘拐", "子供が誘拐された。", "아이가 유괴당했다."},
      {"騙す", "老人は騙された。", "노인은 속았다."},
      {"盗む", "彼は財布を盗まれた。", "그는 지갑을 도둑맞았다."},
      {"received", "彼は攻撃された。", "그는 공격받았다."},
      {"neither", "彼は逮捕された。", "그는 체포되었다."},
  };
  ExpectAll(kCases);
}

// A verbal noun of manner with して is an adverb; a noun with で and a comma
// after a topic is the copula linking two clauses; weather is still a cause.
TEST(WrittenStyle, MannerAdverbsAndTheCopulaBeforeAComma) {
  static constexpr WrittenCase kCases[] = {
      {"徹底して", "警察は徹底して調べた。", "경찰은 철저히 조사했다."},
      {"一貫して", "政府は一貫して否定している。", "정부는 일관되게 부정하고 있다."},
      {"two clauses", "彼は医者で、妻は教師だ。", "그는 의사이며, 아내는 교사이다."},
      {"one subject", "彼は大学の教授で、作家でもある。", "그는 대학의 교수이며, 작가이기도 하다."},
      {"weather", "今日は雨で、試合は中止だ。", "오늘은 비로, 경기는 중지이다."},
      {"a white past", "雪は白かった。", "눈은 하얗었다."},
  };
  ExpectAll(kCases);
}

// で after a noun whose last character names a place, a side or a body, or
// after a name, is where (에서); a tool stays the means. A direction with
// に before a verb of heading is 으로.
TEST(WrittenStyle, WhereThingsHappenAndWhereTheyHead) {
  static constexpr WrittenCase kCases[] = {
      {"党内", "彼は党内で孤立している。", "그는 당내에서 고립되고 있다."},
      {"経済面", "経済面で支援する。", "경제면에서 지원한다."},
      {"a place named by a person's name", "サン・ディエゴで泳いだ。", "산 디에고에서 헤엄쳤다."},
      {"a tool", "ナイフで切った。", "나이프로 잘랐다."},
      {"a direction headed for", "台風は東に進んでいる。", "태풍은 동쪽으로 나아가고 있다."},
      {"a direction one lies in", "彼は北に位置する町に住む。", "그는 북쪽에 위치하는 마을에 산다."},
  };
  ExpectAll(kCases);
}

// のだろう after a predicate is the conjecture alone; のに before what one
// is used to or has trouble with is 는 데; ある before a noun is 한, before
// a time 어느, after a quotation as at the start of a sentence.
TEST(WrittenStyle, ConjectureNoniAndAruAsDeterminer) {
  static constexpr WrittenCase kCases[] = {
      {"verb のだろう", "彼は喜んだのだろう。", "그는 기뻐했을 것이다."},
      {"adjective のだろう", "寒かったのだろう。", "추웠을 것이다."},
      {"のに慣れる", "彼女は料理をするのに慣れている。", "그녀는 요리를 하는 데 익숙해지고 있다."},
      {"のに苦労する", "家を探すのに苦労した。", "집을 찾는 데 고생했다."},
      {"ある before a person", "ある議員が反対した。", "한 의원이 반대했다."},
      {"ある日", "ある日、彼が来た。", "어느 날, 그가 왔다."},
      {"ある after a quotation", "「危ない」ある女性が言った。", "\"위험하다\" 한 여성이 말했다."},
  };
  ExpectAll(kCases);
}

// A conjecture asked wonders (ㄹ까); よ after a command or a prohibition is
// said by the command's own ending.
TEST(WrittenStyle, ConjectureAskedAndYoAfterACommand) {
  static constexpr WrittenCase kCases[] = {
      {"だろう？", "どうしたらいいだろう？", "어떻게 하면 좋을까?"},
      {"past だろうか？", "問題ではないだろうか？", "문제가 아닐까?"},
      {"のだろう？ after an auxiliary", "彼は何を教えてきたのだろう？", "그는 무엇을 가르쳐 왔을까?"},
      {"なさいよ", "放っておきなさいよ。", "놓아 두세요."},
      {"prohibition + よ", "簡単に言うなよ。", "간단히 말하지 마라."},
  };
  ExpectAll(kCases);
}

// として before what one is known or acts as is (으)로, 로서 before a
// topic; のみ after a verb is only that.
TEST(WrittenStyle, ToshiteAsRoAndNomiAfterAVerb) {
  static constexpr WrittenCase kCases[] = {
      {"known as", "彼はジョン・スノウとして知られている。", "그는 존 스노로 알려져 있다."},
      {"acts as", "社長として参加した。", "사장으로 참가했다."},
      {"としては", "学生としては優秀だ。", "학생으로서는 우수하다."},
      {"のみ after a past verb", "ポストに当たったのみだった。", "포스트에 맞은 것 뿐이었다."},
      {"のみ after a place", "学校でのみ使う。", "학교에서만 쓴다."},
  };
  ExpectAll(kCases);
}

// A noun and ない written together is one adjective of "there is no ...",
// its adverb in 없이; read apart the ナ-adjective 必要 took ない for its own
// ending (필요한 있어) and 間違い a verb's negative (틀려없다).
TEST(WrittenStyle, NounWithNaiAsOneAdjective) {
  static constexpr WrittenCase kCases[] = {
      {"必要ない", "そんなことは必要ない。", "그런 것은 필요 없다."},
      {"必要なかった", "必要なかった。", "필요 없었다."},
      {"必要ない before a noun", "必要ないものを捨てた。", "필요 없는 것을 버렸다."},
      {"間違いない", "間違いない。", "틀림없다."},
      {"関係ない", "それは私には関係ない。", "그것은 나에게는 관계없다."},
      {"問題ない before と", "問題ないと思う。", "문제없다고 생각한다."},
      {"差し支えない", "差し支えない。", "지장 없다."},
      {"adverb of 問題ない", "問題なく終わった。", "문제없이 끝났다."},
      {"adverb of 間違いない", "間違いなく来る。", "틀림없이 온다."},
      {"adverb of 容赦ない", "容赦なく攻撃した。", "가차 없이 공격했다."},
      {"adverb of 関係ない", "関係なく参加できる。", "관계없이 참가할 수 있다."},
  };
  ExpectAll(kCases);
}

// について and によって after the か of a question clause are the compound
// particle, never the verbs つく "stick" and 酔う "get drunk".
TEST(WrittenStyle, CompoundParticleAfterAQuestion) {
  static constexpr WrittenCase kCases[] = {
      {"かについて", "どうすべきかについて話した。", "어떻게 해야 할지에 대해 말했다."},
      {"かについて after an object", "何をするかについて議論した。", "무엇을 할지에 대해 논의했다."},
      {"誰かについて", "誰かについて話した。", "누군가에 대해 말했다."},
      {"かについての", "どうすべきかについての議論。", "어떻게 해야 할지에 대한 논의."},
      {"かについては", "どうすべきかについては後で話す。", "어떻게 해야 할지에 대해서는 나중에 이야기한다."},
      {"かによって before a verb of varying", "何をするかによって違う。", "무엇을 할지에 따라 다르다."},
  };
  ExpectAll(kCases);
}

// 一方 is "on the other hand", 한편, however it stands; 一方的 keeps 일방.
TEST(WrittenStyle, IppouAsOnTheOtherHand) {
  static constexpr WrittenCase kCases[] = {
      {"一方、 at the start", "一方、経済は成長した。", "한편, 경제는 성장했다."},
      {"一方で at the start", "一方で日本は反対した。", "한편 일본은 반대했다."},
      {"その一方で", "その一方で、価格は上がった。", "그 한편으로, 가격은 올랐다."},
      {"しかし一方で", "しかし一方で、問題もある。", "그러나 한편으로, 문제도 있다."},
      {"また一方で", "また一方で、問題もある。", "또 한편으로, 문제도 있다."},
      {"一方では", "一方では、反対もある。", "한편으로는, 반대도 있다."},
      {"after a verb", "価格は上がる一方で、給料は下がった。", "가격은 오르는 한편으로, 월급은 내려갔다."},
      {"一方的", "一方的な決定だ。", "일방적인 결정이다."},
  };
  ExpectAll(kCases);
}

// てもよくなる: the leave that comes about, 되게 되다, not 되어지다.
TEST(WrittenStyle, LeaveThatComesAbout) {
  static constexpr WrittenCase kCases[] = {
      {"てもよくなった", "食べてもよくなった。", "먹어도 되게 되었다."},
      {"なくてもよくなる", "行かなくてもよくなる。", "가지 않아도 되게 된다."},
      {"なくてもよくなった", "来なくてもよくなった。", "오지 않아도 되게 되었다."},
      {"なくてもよい stays", "彼は来なくてもよい。", "그는 오지 않아도 된다."},
  };
  ExpectAll(kCases);
}

}  // namespace
}  // namespace qvt::jk
