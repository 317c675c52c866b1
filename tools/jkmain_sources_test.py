"""Tests of the system-dictionary source converter over the Debian word lists."""

import functools
import os
import tempfile
import unittest

import jkmain_hangul as hg
import jkmain_sources as js
import jkmain_core_check as cc

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
OLD_FORMS = os.path.join(DATA, 'kanji_old_forms.tsv')
LOANWORDS = os.path.join(DATA, 'loanwords.tsv')
GENERATED = ('gen-sino.tsv', 'gen-loan.tsv', 'gen-proper.tsv', 'gen-variant.tsv', 'gen-foreign.tsv')


@functools.lru_cache(maxsize=None)
def _sino():
    hanja = js.load_hanja_words('/usr/share/libhangul/hanja/hanja.txt')
    variants = js.load_variants('/usr/share/unicode', OLD_FORMS)
    hangul, on = js.load_readings('/usr/share/unicode')
    return js.SinoKorean(hanja, variants, hangul, on)


class SinoKoreanTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sino = _sino()

    def test_whole_words_through_traditional_forms(self):
        cases = [
            ('経済', '경제'),   # 経 → 經, 済 → 濟 from the reviewed list
            ('研究', '연구'),   # 研 → 硏, a Unihan Z-variant
            ('教育', '교육'),   # 教 → 敎, a semantic variant
            ('学校', '학교'),   # 学 → 學, a traditional variant
            ('亜鉛', '아연'),
        ]
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(self.sino.whole_word(word), korean)

    def test_per_character_reading_applies_the_initial_sound_law(self):
        cases = [
            ('料理', '요리'), ('理論', '이론'), ('旅行', '여행'), ('流行', '유행'), ('老人', '노인'),
            ('女子', '여자'), ('比率', '비율'), ('不足', '부족'), ('不安', '불안'),
            ('論理', '논리'),
        ]
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(self.sino.per_character(word), korean)

    def test_japanese_new_forms_read_as_their_old_forms(self):
        # Per character: 体 is read as 體, 医 as 醫, 灯 as 燈, not as the rare
        # characters of the same shape.
        cases = [('体育', '체육'), ('医学', '의학'), ('灯台', '등대'), ('必要不可欠', '필요불가결'),
                 ('証明', '증명'), ('画家', '화가'), ('舞台', '무대')]
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(self.sino.per_character(word), korean)

    def test_chinese_simplifications_are_no_old_forms(self):
        # 機, 乾 are characters Japanese writes apart from 机, 干; 征 is a
        # Korean Hanja of its own, not a short form of 徵.
        cases = [('机上', '궤상'), ('征服', '정복'), ('企画', '기획'), ('画策', '획책')]
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(self.sino.whole_word(word), korean)
        self.assertEqual(self.sino.per_character('干物'), '간물')

    def test_whole_word_readings_keep_the_initial_sound_law(self):
        # The Hanja list also has 립방체, 량군 and only 년수 for 年收.
        cases = [('立方体', '입방체'), ('両軍', '양군'), ('年収', '연수'), ('女医', '여의'),
                 ('立場', '입장')]
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(self.sino.whole_word(word), korean)

    def test_only_on_readings_count_as_sino_korean(self):
        cases = [
            ('理論', 'りろん', True), ('発表', 'はっぴょう', True), ('学校', 'がっこう', True),
            ('散歩', 'さんぽ', True), ('手紙', 'てがみ', False), ('場所', 'ばしょ', False),
        ]
        for word, reading, on in cases:
            with self.subTest(word=word):
                self.assertEqual(self.sino.is_on_reading(word, reading), on)


class SpellingTest(unittest.TestCase):
    def test_japanese_names(self):
        cases = [('とうきょう', '도쿄'), ('おおさか', '오사카'), ('たなか', '다나카'),
                 ('ほっかいどう', '홋카이도'), ('まつもと', '마쓰모토'), ('ちば', '지바')]
        for reading, korean in cases:
            with self.subTest(reading=reading):
                self.assertEqual(hg.japanese_reading_to_hangul(reading), korean)

    def test_text_that_is_not_kana_gives_nothing(self):
        self.assertIsNone(hg.japanese_reading_to_hangul('abc'))


def _convert(sino, juman_text, loanwords, core=None):
    """Records made from inline JUMAN entries, as (headword, Korean, source)."""
    entries = [w for e in js.parse_sexprs(juman_text) for w in js.juman_words(e)]
    conv = js.Converter.for_entries(sino, loanwords, core or {}, entries)
    for e in entries:
        conv.content_word(*e)
    out = set()
    for kind in conv.out.values():
        for line in kind.values():
            cols = line.split('\t')
            out.add((cols[0], cols[3], cols[6]))
    return out


def _noun(heads, reading, info):
    return '(名詞 (普通名詞 ((読み %s)(見出し語 %s)(意味情報 "%s"))))\n' % (reading, heads, info)


def _verb(heads, reading, conj, info):
    return '(動詞 ((読み %s)(見出し語 %s)(活用型 %s)(意味情報 "%s")))\n' % (reading, heads, conj, info)


class LoanwordChoiceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sino = _sino()

    def test_japanese_words_in_katakana_are_not_transliterated(self):
        text = (_noun('アホウ あほう', 'あほう', '代表表記:あほ/あほ カテゴリ:抽象物') +
                _noun('ワカメ (わかめ 1.6)', 'わかめ', '代表表記:ワカメ/わかめ カテゴリ:植物') +
                _noun('ブユ', 'ぶゆ', '代表表記:蚋/ぶよ カテゴリ:動物') +
                _noun('ドジョウ', 'どじょう', '代表表記:ドジョウ/どじょう カテゴリ:動物') +
                _noun('泥鰌 (どじょう 1.6) ドジョウ', 'どじょう', '代表表記:泥鰌/どじょう カテゴリ:動物') +
                _noun('ゲーム', 'げーむ', '代表表記:ゲーム/げーむ カテゴリ:抽象物'))
        out = _convert(self.sino, text, {})
        self.assertEqual({r for r in out if r[2] == 'L'}, {('ゲーム', '게임', 'L')})

    def test_regression_kanji_word_sharing_a_listed_katakana_spelling(self):
        # 牡丹 "peony" is also written ボタン, which the list gives as 단추
        # "button" for the ボタン entry; 鱚 (a fish) is also キス "kiss".
        text = (_noun('牡丹 (ぼたん 1.6) ボタン', 'ぼたん', '代表表記:牡丹/ぼたん カテゴリ:植物') +
                _noun('ボタン', 'ぼたん', '代表表記:ボタン/ぼたん カテゴリ:人工物-その他') +
                _noun('鱚 (きす 1.6) キス', 'きす', '代表表記:鱚/きす カテゴリ:動物') +
                _noun('キス', 'きす', '代表表記:キス/きす カテゴリ:抽象物'))
        out = _convert(self.sino, text, {'ボタン': '단추', 'キス': '키스'})
        self.assertIn(('牡丹', '모란', 'H'), out)
        self.assertIn(('ボタン', '단추', 'L'), out)
        self.assertNotIn(('牡丹', '단추', 'L'), out)
        self.assertEqual({r for r in out if r[0] in ('鱚', 'きす')}, set())

    def test_kanji_spellings_of_listed_loanwords(self):
        text = (_noun('林檎 リンゴ りんご', 'りんご', '代表表記:林檎/りんご カテゴリ:植物') +
                _noun('珈琲 コーヒー (こーひー 1.6)', 'こーひー', '代表表記:珈琲/こーひー') +
                _noun('コーヒー', 'こーひー', '代表表記:コーヒー/こーひー'))
        out = _convert(self.sino, text, {'リンゴ': '사과', 'コーヒー': '커피'})
        for head, korean in (('林檎', '사과'), ('りんご', '사과'), ('リンゴ', '사과'),
                             ('珈琲', '커피'), ('コーヒー', '커피')):
            with self.subTest(head=head):
                self.assertIn((head, korean, 'L'), out)

    def test_regression_other_spellings_of_a_core_word_take_its_translation(self):
        # The kana spelling いしゃ of 医者 once got the Hanja reading 의자.
        text = _noun('医者 (いしゃ 1.6)', 'いしゃ', '代表表記:医者/いしゃ カテゴリ:人')
        core = {('医者', '名詞/普通名詞'): [['医者', '名詞/普通名詞', '*', '의사', '', '0', 'C', '', '12300']]}
        self.assertEqual(_convert(self.sino, text, {}, core), {('いしゃ', '의사', 'C')})
        # 空 is そら "sky" and から "empty": the core's 하늘 is not for カラ.
        text = (_noun('空 そら', 'そら', '代表表記:空/そら カテゴリ:場所-自然') +
                _noun('空 カラ から', 'から', '代表表記:空/から カテゴリ:抽象物'))
        core = {('空', '名詞/普通名詞'): [['空', '名詞/普通名詞', '*', '하늘', '', '0', 'C']]}
        self.assertEqual(_convert(self.sino, text, {}, core), set())
        # So with verbs: 弾く is ひく "play" and はじく "flick", and 弾ける is
        # the potential of the second.
        text = (_verb('弾く ひく', 'ひく', '子音動詞カ行', '代表表記:弾く/ひく') +
                _verb('弾く はじく', 'はじく', '子音動詞カ行', '代表表記:弾く/はじく') +
                _verb('弾ける はじける', 'はじける', '母音動詞',
                      '代表表記:弾ける/はじける 可能動詞:弾く/はじく'))
        core = {('弾く', '動詞'): [['弾く', '動詞', '子音動詞カ行', '치다', '', '10', 'C']]}
        self.assertEqual(_convert(self.sino, text, {}, core), set())

    def test_compounds_take_the_spelling_of_their_parts(self):
        conv = js.Converter(self.sino, {'ウェブ': '웹', 'ボール': '공'}, {},
                            katakana_words=frozenset({'サイト', 'アウト', 'コース', 'ペン'}))
        self.assertEqual(conv._loan('ウェブサイト'), '웹사이트')
        self.assertEqual(conv._loan('アウトコース'), '아웃코스')
        # 공 translates ボール; it spells no part of ボールペン.
        self.assertEqual(conv._loan('ボールペン'), '볼펜')
        # A name is spelled whole.
        self.assertEqual(conv._loan('アウトコース', name=True), '아우트코스')

    def test_compound_parts_are_spelled_never_translated(self):
        listed = {'スピード': '속도', 'ウイルス': '바이러스', 'ソフト': '소프트웨어', 'アップ': '업',
                  'チーム': '팀', 'コンピューター': '컴퓨터', 'クリーム': '크림'}
        conv = js.Converter(self.sino, listed, {}, katakana_words=frozenset({'ウェイ', 'ワーク'}))
        for head, korean in (
                # A part the list translates is spelled by the rules.
                ('スピードウェイ', '스피드웨이'), ('スピードアップ', '스피드업'),
                # A listed spelling taken from another language's sound is a spelling.
                ('コンピューターウイルス', '컴퓨터바이러스'), ('チームワーク', '팀워크'),
                # The full word of a clipped one spells no part of a compound.
                ('ソフトクリーム', '소프트크림')):
            with self.subTest(head=head):
                self.assertEqual(conv._loan(head), korean)

    def test_korean_dictionary_nouns_spell_what_the_rules_spelled(self):
        conv = js.Converter(self.sino, {'ボールペン': '볼펜'}, {})
        for head, pos in (('シアトル', '名詞/地名'), ('オペレーター', '名詞/普通名詞'), ('ブルペン', '名詞/普通名詞'),
                          ('クーペ', '名詞/普通名詞')):
            conv._emit('proper' if pos == '名詞/地名' else 'loan', head, pos, '*', conv._loan(head))
        conv._emit('loan', 'ゴール', '名詞/普通名詞', '*', '득점')
        conv.korean_dictionary_spellings({'시애틀', '오퍼레이터', '볼펜', '꾸뻬', '득점'})
        spelled = {key[0]: key[3] for lines in conv.out.values() for key in lines}
        # The rules' 시아틀 and 오펠레이터 take the Korean dictionary's spelling.
        self.assertEqual(spelled['シアトル'], '시애틀')
        self.assertEqual(spelled['オペレーター'], '오퍼레이터')
        # 볼펜 is the Korean of another word, 꾸뻬 has tense consonants, which
        # no loanword is spelled with: the rules' spellings stay.
        self.assertEqual(spelled['ブルペン'], js.hg.katakana_to_hangul('ブルペン'))
        self.assertEqual(spelled['クーペ'], js.hg.katakana_to_hangul('クーペ'))
        # A word whose Korean is no spelling of the rules is left alone.
        self.assertEqual(spelled['ゴール'], '득점')

    def test_a_nano_adjective_korean_has_only_as_a_noun_is_that_noun(self):
        text = ('(形容詞 ((読み ふへんだ)(見出し語 不変だ)(活用型 ナノ形容詞)(意味情報 "代表表記:不変だ/ふへんだ")))\n'
                '(形容詞 ((読み どくとくだ)(見出し語 独特だ)(活用型 ナノ形容詞)(意味情報 "代表表記:独特だ/どくとくだ")))\n'
                '(形容詞 ((読み こゆうだ)(見出し語 固有だ)(活用型 ナノ形容詞)(意味情報 "代表表記:固有だ/こゆうだ")))\n')
        entries = [w for e in js.parse_sexprs(text) for w in js.juman_words(e)]
        conv = js.Converter.for_entries(self.sino, {}, {}, entries)
        conv.korean_classes = {'불변': {'NNG'}, '독특': {'NNG'}, '독특히': {'MAG'}, '고유': {'NNG', 'XR'}}
        for e in entries:
            conv.content_word(*e)
        got = {(key[0], key[1], key[3]) for key in conv.out['sino']}
        # 불변의 법칙, not 불변한: Korean has no 불변하다.
        self.assertIn(('不変', '名詞/普通名詞', '불변'), got)
        # 독특히 and the root 고유 show the 하다 adjectives.
        self.assertIn(('独特', '形容詞', '독특하다'), got)
        self.assertIn(('固有', '形容詞', '고유하다'), got)
        self.assertEqual(len(got), 3)

    def test_clipped_spellings_of_er_and_ry_nouns_take_the_long_forms_records(self):
        noun = '名詞/普通名詞'
        core = {('ユーザー', noun): [['ユーザー', noun, '*', '사용자', '', '0', 'C']],
                ('ドライバー', noun): [['ドライバー', noun, '*', '운전자', '', '0', 'C'],
                                      ['ドライバー', noun, '*', '드라이버', '', '0', 'C']]}
        conv = js.Converter(self.sino, {}, core)
        for head, korean in (('ベンダー', '벤더'), ('ベンダ', '벤다'), ('ドライバ', '드라이버'),
                             ('メモリー', '메모리'), ('パンダ', '판다'), ('カルタ', '카드놀이')):
            conv._emit('loan', head, noun, '*', korean, attrs='0', aux='L')
        conv.clipped_long_vowel_forms()
        got = {}
        for kind in conv.out.values():
            for key in kind:
                got.setdefault(key[0], []).append(key[3])
        # The rules' 벤다 gives way to the long form's 벤더; a short form no
        # source has takes the long form's records, core or generated; one
        # with a Korean of its own (or one of the long form's) keeps it.
        self.assertEqual(got['ベンダ'], ['벤더'])
        self.assertEqual(got['ユーザ'], ['사용자'])
        self.assertEqual(got['メモリ'], ['메모리'])
        self.assertEqual(got['ドライバ'], ['드라이버'])
        self.assertEqual(got['パンダ'], ['판다'])
        self.assertNotIn('カル', got)

    def test_spelling_without_the_closing_long_vowel_is_the_same_word(self):
        text = (_noun('センサー', 'せんさー', '代表表記:センサー/せんさー') +
                _noun('センサ', 'せんさ', '代表表記:センサ/せんさ'))
        out = _convert(self.sino, text, {})
        self.assertIn(('センサ', '센서', 'L'), out)


class EdrdgWordsTest(unittest.TestCase):
    """The katakana words of edict and enamdict, from small files of their format."""

    EDICT = ('ダウンロード /(n,vs) download/\n'
             'ドラマー(P) /(n) drummer/\n'
             'スマートホーム /(n) smart home/\n'
             'スキンケア /(n) skin care/\n'
             'スマート /(adj-na) smart/slim/\n'
             'シーク /(n,vs) seeking/(n) sheikh/\n'
             'シークレット /(n) secret/\n'
             'エビフライ /(n) fried prawn/\n'
             'アクチュエーター;アクチュエイター /(n) actuator/\n'
             'オモチャ /(n) toy/\n'
             '玩具 [おもちゃ] /(n) toy/\n'
             'ダブる /(v5r) to be doubled/\n')
    ENAMDICT = ('ディケンズ /(s) Dickens/\n'
                'ハリファックス /(p) Halifax/\n'
                'ドラマー /(s) Drummer/\n'
                'ウィニペグ /(p) Winnipeg/\n'
                'ダイアン /(f) Diane/\n'
                'ロザ /(u) Roza/\n'
                'ゲッタ /(wk) some film/\n')

    @classmethod
    def setUpClass(cls):
        cls.sino = _sino()
        cls.tmp = tempfile.TemporaryDirectory()
        cls.edict = os.path.join(cls.tmp.name, 'edict')
        cls.enamdict = os.path.join(cls.tmp.name, 'enamdict')
        for path, text in ((cls.edict, cls.EDICT), (cls.enamdict, cls.ENAMDICT)):
            with open(path, 'w', encoding='euc_jp') as f:
                f.write(text)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_only_katakana_nouns_and_names_are_read(self):
        self.assertEqual(js.edrdg_words.read_nouns(self.edict), [
            ('アクチュエイター', '名詞/普通名詞'), ('アクチュエーター', '名詞/普通名詞'),
            ('エビフライ', '名詞/普通名詞'), ('オモチャ', '名詞/普通名詞'), ('シーク', '名詞/サ変名詞'),
            ('シークレット', '名詞/普通名詞'), ('スキンケア', '名詞/普通名詞'), ('スマート', '名詞/普通名詞'),
            ('スマートホーム', '名詞/普通名詞'),
            ('ダウンロード', '名詞/サ変名詞'), ('ドラマー', '名詞/普通名詞')])
        # A title of a work is no name the analysis needs.
        self.assertEqual(js.edrdg_words.read_names(self.enamdict), [
            ('ウィニペグ', '名詞/地名'), ('ダイアン', '名詞/人名'), ('ディケンズ', '名詞/人名'),
            ('ドラマー', '名詞/人名'), ('ハリファックス', '名詞/地名'), ('ロザ', '名詞/人名')])

    def test_words_go_to_their_own_list_after_the_reviewed_sources(self):
        conv = js.Converter(self.sino, {'スマート': '스마트', 'ホーム': '홈', 'ファックス': '팩스', 'スキン': '스킨',
                                        'ケア': '케어', 'フライ': '프라이', 'シーク': '탐색', 'レット': '렛'},
                            {('エビ', '名詞/普通名詞'): [['エビ', '名詞/普通名詞', '*', '새우']]},
                            native_katakana=frozenset({'エビ'}), katakana_words=frozenset({'ハリ'}))
        conv._emit('loan', 'アクチュエータ', '名詞/普通名詞', '*', '액추에이터', attrs='0', aux='L')
        conv.edrdg_words(js.edrdg_words.read_nouns(self.edict), js.edrdg_words.read_names(self.enamdict),
                         other_readings={'オモチャ', 'ダイアン'},
                         glosses=js.edrdg_words.read_glosses(self.edict))
        got = {(key[0], key[1]): (key[3], line.split('\t')[9:])
               for key, line in conv.out['foreign'].items()}
        self.assertEqual(got[('ダウンロード', '名詞/サ変名詞')][0], js.hg.katakana_to_hangul('ダウンロード'))
        # The closing long vowel spells the word the other list has.
        self.assertEqual(got[('アクチュエーター', '名詞/普通名詞')][0], '액추에이터')
        # Names weigh more than common words; a name stays whole though
        # common words spell it, and a common noun keeps its spelling alone.
        self.assertEqual(got[('ディケンズ', '名詞/人名')][1], [js.IPADIC_NAME_WEIGHT])
        self.assertIn(('ハリファックス', '名詞/地名'), got)
        self.assertNotIn(('ドラマー', '名詞/人名'), got)
        # A name stays a name though a Kanji word reads the same (代案); a
        # name of two kana weighs more still, so that it cuts no longer name.
        self.assertIn(('ダイアン', '名詞/人名'), got)
        self.assertEqual(got[('ロザ', '名詞/人名')], ('로자', [js.SHORT_NAME_WEIGHT]))
        # A compound of reviewed words is left to the analysis, and a
        # Japanese word in katakana is no loanword.
        self.assertNotIn(('スマートホーム', '名詞/普通名詞'), got)
        # A word that two others merely spell is no compound: the glosses of
        # its parts ("seeking", nothing) are not among its own ("secret").
        self.assertIn(('シークレット', '名詞/普通名詞'), got)
        # A compound the analysis would not cut (its part ケア is of two
        # kana) is a word, spelled by its parts; one with a Japanese word in
        # katakana among its parts is left to the analysis (새우 프라이).
        self.assertEqual(got[('スキンケア', '名詞/普通名詞')][0], '스킨케어')
        self.assertNotIn(('エビフライ', '名詞/普通名詞'), got)
        self.assertNotIn(('オモチャ', '名詞/普通名詞'), got)
        self.assertEqual(conv.out['loan'].keys(), {('アクチュエータ', '名詞/普通名詞', '*', '액추에이터')})


class EdrdgPersonNounsTest(unittest.TestCase):
    """Katakana common nouns that edict's first sense glosses as a person."""

    EDICT = ('ギタリスト(P) /(n) guitarist/(P)/\n'
             'ジャーナリスト /(n) journalist/\n'
             'トレーナー /(n) (1) trainer (someone who works with sports athletes)/(n) (2) sweatshirt/\n'
             'アシスト /(n,vs) assist/\n'
             'チェックリスト /(n) checklist/\n'
             'プリンター /(n) printer/\n'
             'スタンド /(n) (1) stand/(2) person who sells/\n'
             '番人 [ばんにん] /(n) person who keeps watch/\n')

    def test_a_first_sense_of_a_person_gives_the_person_code(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, 'edict')
            with open(path, 'w', encoding='euc_jp') as f:
                f.write(self.EDICT)
            persons = js.edrdg_words.read_person_nouns(path)
        # A doer in -ist or a sense that says "someone who"; not a verb or a
        # list in -ist, a machine in -er, a person in a later sense only, nor
        # a word written in Kanji.
        self.assertEqual(persons, {'ギタリスト', 'ジャーナリスト', 'トレーナー'})
        conv = js.Converter(_sino(), {}, {})
        conv.person_nouns = persons
        conv.katakana_nouns([('ギタリスト', '名詞/普通名詞'), ('プリンター', '名詞/普通名詞')], set(), 'foreign')
        codes = {key[0]: (line.split('\t') + [''] * 10)[8] for key, line in conv.out['foreign'].items()}
        self.assertEqual(codes, {'ギタリスト': js.PERSON_CODE, 'プリンター': ''})


class ParseTest(unittest.TestCase):
    def test_entry_with_variants_and_categories(self):
        text = ('; comment\n(名詞 (普通名詞 ((読み あい)(見出し語 愛 (あい 1.6))'
                '(意味情報 "代表表記:愛/あい カテゴリ:抽象物;人"))))\n')
        words = [w for e in js.parse_sexprs(text) for w in js.juman_words(e)]
        self.assertEqual(words, [('名詞/普通名詞', [('愛', ''), ('あい', '16')], '*', 'あい',
                                  '代表表記:愛/あい カテゴリ:抽象物;人')])
        self.assertEqual(js.semantic_codes(words[0][4]), '13000/12000')

    def test_semicolon_inside_quotes_is_not_a_comment(self):
        exprs = js.parse_sexprs('(a "x;y") ; tail\n')
        self.assertEqual(exprs, [['a', 'x;y']])


class ConverterRunTest(unittest.TestCase):
    """One run over the real lists with an inline core file."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        core = os.path.join(cls.tmp.name, 'core')
        os.makedirs(core)
        with open(os.path.join(core, 'core-test.tsv'), 'w', encoding='utf-8') as f:
            f.write('勉強\t名詞/サ変名詞\t*\t공부\t\t0\tC\n'
                    '分かる\t動詞\t子音動詞ラ行\t알다\t\t1000K\tC\n'
                    '分かる\t動詞\t子音動詞ラ行\t이해하다\t\t1000K\tC\n'
                    '綺麗\t形容詞\tナ形容詞\t예쁘다\t\t31\tC\n'
                    '公平\t形容詞\tナ形容詞\t공평하다\t\t30\tC\n'
                    'かける\t動詞\t母音動詞\t걸다\t\t10\tC\n'
                    '書く\t動詞\t子音動詞カ行\t쓰다\t\t11\tC\t\t23200\n'
                    '歩く\t動詞\t子音動詞カ行\t걷다\t\t1700R\tC\n'
                    '泣く\t動詞\t子音動詞カ行\t울다\t\t10\tC\n'
                    '読み込む\t動詞\t子音動詞マ行\t읽어 들이다\t\t10\tC\n'
                    '併せ持つ\t動詞\t子音動詞タ行\t아울러 갖다\t\t10\tC\n'
                    '取り消す\t動詞\t子音動詞サ行\t취소하다\t\t10\tC\n'
                    '取り消せる\t動詞\t母音動詞\t취소할 수 있다\t\t3A\tC\n'
                    '傷を負う\t動詞\t子音動詞ワ行\t상처를 입다\t\t10\tC\n'
                    '噂\t名詞/普通名詞\t*\t소문\t\t0\tC\t\t13000\n'
                    '灰\t名詞/普通名詞\t*\t재\t\t0\tC\n'
                    '気候\t名詞/普通名詞\t*\t기후\t\t0\tC\n'
                    '猫\t名詞/普通名詞\t*\t고양이\t\t0\tC\n'
                    '木\t名詞/普通名詞\t*\t나무\t\t0\tC\n'
                    '最後\t名詞/普通名詞\t*\t마지막\t\t0\tC\n'
                    'ない\t接尾辞/形容詞性述語接尾辞\tイ形容詞アウオ段\t지 않다\t\t30R\tC\n')
        cls.out1 = os.path.join(cls.tmp.name, 'out1')
        js.main(['--old-forms', OLD_FORMS, '--loanwords', LOANWORDS,
                 '--core-dir', core, '--out-dir', cls.out1])
        cls.records = {}
        for name in GENERATED:
            with open(os.path.join(cls.out1, name), encoding='utf-8') as f:
                for line in f:
                    if line.startswith('#'):
                        continue
                    cols = line.rstrip('\n').split('\t')
                    cls.records.setdefault((cols[0], cols[1]), []).append(cols)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def korean(self, head, pos):
        return [c[3] for c in self.records.get((head, pos), [])]

    def test_lookups_cover_every_source(self):
        cases = [
            ('経済', '名詞/普通名詞', '경제'),
            ('料理', '名詞/サ変名詞', '요리'),
            ('コーヒー', '名詞/普通名詞', '커피'),
            ('曖昧', '形容詞', '애매하다'),
            ('劇的', '形容詞', '극적이다'),
            ('東京', '名詞/地名', '도쿄'),
        ]
        for head, pos, korean in cases:
            with self.subTest(head=head):
                self.assertIn(korean, self.korean(head, pos))

    def test_katakana_words_and_names_in_their_korean_spelling(self):
        # The reviewed list first, then compounds of listed or known words,
        # then the spelling rules; names of the IPA dictionary by the rules.
        cases = [
            ('ウェブ', '名詞/普通名詞', '웹'),
            ('バス', '名詞/普通名詞', '버스'),
            ('コンピューター', '名詞/普通名詞', '컴퓨터'),
            ('アウトコース', '名詞/普通名詞', '아웃코스'),
            ('カタルーニャ', '名詞/地名', '카탈루냐'),
            ('ジョンソン', '名詞/人名', '존슨'),
            ('ガラパゴス', '名詞/地名', '갈라파고스'),
            # The listed spelling of a name holds for its Kanji spelling too.
            ('亜細亜', '名詞/地名', '아시아'),
            ('アジア', '名詞/地名', '아시아'),
            # Words of Latin letters stay as they are.
            ('ＡＴＭ', '名詞/普通名詞', 'ATM'),
            ('ＦＢＩ', '名詞/組織名', 'FBI'),
        ]
        for head, pos, korean in cases:
            with self.subTest(head=head):
                self.assertEqual(self.korean(head, pos), [korean])
        # Names weigh more than common words and say what they name; names
        # are spelled whole, not by parts that are words (アンダーソン is no
        # アンダー + ソン).
        self.assertEqual(self.records[('ジョンソン', '名詞/人名')][0][8:10], ['12000', js.IPADIC_NAME_WEIGHT])
        self.assertEqual(self.records[('カタルーニャ', '名詞/地名')][0][8], '11700')
        self.assertEqual(self.korean('アンダーソン', '名詞/人名'), ['안더슨'])
        # A name of Latin letters weighs as a common word, or the unknown
        # Latin run that the analysis places at little cost would beat it.
        self.assertEqual(self.records[('ＦＢＩ', '名詞/組織名')][0][8:], ['12500'])

    def test_one_hiragana_spells_no_noun(self):
        # き of 木 would read every き of a verb as a tree; ねこ stays 猫.
        self.assertNotIn(('き', '名詞/普通名詞'), self.records)
        self.assertEqual(self.korean('ねこ', '名詞/普通名詞'), ['고양이'])

    def test_a_name_that_spells_a_common_noun_weighs_more(self):
        # 中間 is far more often 중간 than the place ナカマ.
        self.assertEqual(self.records[('中間', '名詞/地名')][0][9], js.NAME_BESIDE_COMMON_WEIGHT)
        self.assertIn('중간', self.korean('中間', '名詞/普通名詞'))
        # So does a name that spells the stem of a ナ-adjective (公平さ).
        self.assertTrue(all(c[9] == js.NAME_BESIDE_COMMON_WEIGHT for c in self.records[('公平', '名詞/人名')]))
        # A name that is no common word keeps its weight.
        self.assertEqual(self.records[('東京', '名詞/地名')][0][9:], [])

    def test_nouns_of_persons_without_a_category_take_the_person_code(self):
        self.assertEqual(self.records[('会計士', '名詞/普通名詞')][0][8], js.PERSON_CODE)
        cases = [('労務者', 'ろうむしゃ', js.PERSON_CODE), ('事業主', 'じぎょうぬし', js.PERSON_CODE),
                 ('上手', 'じょうず', ''), ('殺人', 'さつじん', ''), ('者', 'しゃ', '')]
        for head, reading, code in cases:
            with self.subTest(head=head):
                self.assertEqual(js.person_code(head, reading), code)

    def test_kanji_nouns_of_the_ipa_dictionary_that_korean_has(self):
        self.assertEqual(self.korean('事実', '名詞/普通名詞'), ['사실'])
        # Its ナ-adjectives in 的 take the copula as JUMAN's do (決定的 결정적이다).
        self.assertEqual(self.korean('決定的', '形容詞'), ['결정적이다'])
        # Numerals and counters are left to the analysis (何人 is 몇 명).
        self.assertEqual(self.korean('何人', '名詞/普通名詞'), [])
        # A ナノ-adjective the core has as a noun is that noun (最後の 마지막).
        self.assertEqual(self.korean('最後', '形容詞'), [])

    def test_a_lone_kanji_reads_as_its_hanja_as_a_last_resort(self):
        self.assertEqual(self.korean('勢', '名詞/普通名詞'), ['세'])
        self.assertEqual(self.records[('勢', '名詞/普通名詞')][0][9], js.LONE_KANJI_WEIGHT)
        # A kanji the core has is left to the core.
        self.assertEqual(self.korean('猫', '名詞/普通名詞'), [])

    def test_japanese_words_in_katakana_weigh_more(self):
        # ハリ (針) must not cut a katakana name into ハリ + ファックス.
        self.assertEqual(self.korean('ハリ', '名詞/普通名詞'), [])
        self.assertTrue(all(c[9] == js.NATIVE_KATAKANA_WEIGHT
                            for c in self.records.get(('ネコ', '名詞/普通名詞'), [])))

    def test_names_of_one_character_are_left_out(self):
        # 大 is also the given name ひろし; as a name it would win over 大好き.
        self.assertEqual(self.korean('大', '名詞/人名'), [])

    def test_regression_no_hiragana_word_is_transliterated(self):
        # あほう once came out as 아호우 from its katakana spelling アホウ.
        # Only the reviewed list may give a word with hiragana in it a
        # loanword (らーめん, じゃが芋 as spellings of listed words).
        listed = set(js.load_loanwords(LOANWORDS).values())
        for (head, _pos), cols_list in self.records.items():
            for cols in cols_list:
                if cols[6] == 'L' and js.has_hiragana(head):
                    self.assertTrue(cols[3] in listed, cols)
        self.assertEqual(self.korean('あほう', '名詞/普通名詞'), [])

    def test_core_entry_suppresses_the_generated_one(self):
        self.assertEqual(self.korean('勉強', '名詞/サ変名詞'), [])

    def test_other_spellings_take_the_core_translations(self):
        cases = [
            ('解かる', '動詞', ['알다', '이해하다']),
            ('わかる', '動詞', ['알다', '이해하다']),
            ('奇麗', '形容詞', ['예쁘다']),
            ('べんきょう', '名詞/サ変名詞', ['공부']),
        ]
        for head, pos, korean in cases:
            with self.subTest(head=head):
                self.assertEqual(self.korean(head, pos), korean)
        self.assertEqual(self.records[('解かる', '動詞')][0][5:7], ['1000K', 'C'])

    def test_potential_verbs_of_core_verbs_say_can(self):
        cases = [
            ('書ける', ['쓸 수 있다']),
            ('歩ける', ['걸을 수 있다']),
        ]
        for head, korean in cases:
            with self.subTest(head=head):
                self.assertEqual(self.korean(head, '動詞'), korean)
        self.assertEqual(self.records[('書ける', '動詞')][0][5:9], ['3A', 'C', '', '23200'])

    def test_katakana_spellings_of_japanese_words_take_their_records(self):
        # The IPA dictionary's ウワサ reads as 噂: that word's records.
        self.assertEqual(self.korean('ウワサ', '名詞/普通名詞'), ['소문'])
        self.assertEqual(self.records[('ウワサ', '名詞/普通名詞')][0][8:10], ['13000', js.NATIVE_KATAKANA_WEIGHT])
        # Not a Sino-Japanese reading (キコウ of 気候), not two kana (ハイ of 灰).
        self.assertNotIn('기후', self.korean('キコウ', '名詞/普通名詞'))
        self.assertNotIn('재', self.korean('ハイ', '名詞/普通名詞'))

    def test_potentials_of_compound_verbs_say_can(self):
        # JUMAN lists no potential of a compound verb: the core's gets one.
        self.assertEqual(self.korean('読み込める', '動詞'), ['읽어 들일 수 있다'])
        # 갖다 is short for 가지다, whose future adnominal is 가질.
        self.assertEqual(self.korean('併せ持てる', '動詞'), ['아울러 가질 수 있다'])
        # One the core has is left to it; a phrase with a particle is no
        # compound verb.
        self.assertEqual(self.korean('取り消せる', '動詞'), [])
        self.assertEqual(self.korean('傷を負える', '動詞'), [])
        self.assertEqual(self.records[('読み込める', '動詞')][0][2], '母音動詞')

    def test_regression_kana_spelling_sharing_forms_with_a_function_word(self):
        # なく of 泣く once won over the ない of ではなく: a kana spelling
        # whose forms a function word shares gets the lowered weight; other
        # kana spellings keep the default.
        self.assertEqual(self.records[('なく', '動詞')][0][9:], ['16'])
        self.assertEqual(self.records[('あるく', '動詞')][0][9:], [])

    def test_shared_kana_spelling_names_no_word(self):
        # かける is a spelling of 掛ける, 欠ける, 駆ける ...: its core entry
        # must not lend 걸다 to them.
        self.assertNotIn('걸다', self.korean('駆ける', '動詞'))

    def test_generated_records_pass_the_source_check(self):
        for cols_list in self.records.values():
            for cols in cols_list:
                self.assertEqual(cc.check_line(cols), [], cols)


class CoreCheckTest(unittest.TestCase):
    def test_faults_are_reported(self):
        cases = [
            (['読む', '動詞', '子音動詞マ行', '읽다', '', '10'], []),
            (['静か', '形容詞', 'ナ形容詞', '조용하다', '', '30'], []),
            (['読む', '動詞', '子音動詞カ行', '읽다', '', '10'], ['headword lacks the ending く']),
            (['読む', '動詞', '子音動詞マ行', '읽는', '', '10'], ['predicate Korean not in dictionary form']),
            (['本', '名詞/普通', '*', '책'], ['unknown part of speech 名詞/普通']),
            (['本', '名詞/普通名詞', '*', '책', '', '0', '', '', '1400'], ["semantic codes '1400'"]),
        ]
        for cols, problems in cases:
            with self.subTest(cols=cols):
                self.assertEqual(cc.check_line(cols), problems)
        # Only the head of a compound may leave its class to its parts.
        head = ['のため', '*', '*', '때문에', '', '0', 'C', '', '', '5']
        self.assertEqual(cc.check_line(head, compound_head=True), [])
        self.assertEqual(cc.check_line(head), ['unknown part of speech *'])


if __name__ == '__main__':
    unittest.main()
