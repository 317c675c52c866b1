"""Tests of the system-dictionary source converter over the Debian word lists."""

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
GENERATED = ('gen-sino.tsv', 'gen-loan.tsv', 'gen-proper.tsv', 'gen-variant.tsv')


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

    def test_loanword_rules(self):
        cases = [('ゲーム', '게임'), ('ホテル', '호텔'), ('テスト', '테스트'),
                 ('スポーツ', '스포츠'), ('ネット', '넷'), ('センター', '센터')]
        for word, korean in cases:
            with self.subTest(word=word):
                self.assertEqual(hg.katakana_to_hangul(word), korean)

    def test_text_that_is_not_kana_gives_nothing(self):
        self.assertIsNone(hg.katakana_to_hangul('ABC'))
        self.assertIsNone(hg.japanese_reading_to_hangul('abc'))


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
                    'かける\t動詞\t母音動詞\t걸다\t\t10\tC\n'
                    '書く\t動詞\t子音動詞カ行\t쓰다\t\t11\tC\t\t23200\n'
                    '歩く\t動詞\t子音動詞カ行\t걷다\t\t1700R\tC\n')
        cls.out1 = os.path.join(cls.tmp.name, 'out1')
        cls.out2 = os.path.join(cls.tmp.name, 'out2')
        for out in (cls.out1, cls.out2):
            js.main(['--old-forms', OLD_FORMS, '--loanwords', LOANWORDS,
                     '--core-dir', core, '--out-dir', out])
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

    def test_names_of_one_character_are_left_out(self):
        # 大 is also the given name ひろし; as a name it would win over 大好き.
        self.assertEqual(self.korean('大', '名詞/人名'), [])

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
        self.assertEqual(self.records[('書ける', '動詞')][0][5:9], ['1A', 'C', '', '23200'])

    def test_shared_kana_spelling_names_no_word(self):
        # かける is a spelling of 掛ける, 欠ける, 駆ける ...: its core entry
        # must not lend 걸다 to them.
        self.assertNotIn('걸다', self.korean('駆ける', '動詞'))

    def test_generated_records_pass_the_source_check(self):
        for cols_list in self.records.values():
            for cols in cols_list:
                self.assertEqual(cc.check_line(cols), [], cols)

    def test_output_is_reproducible(self):
        for name in GENERATED:
            with open(os.path.join(self.out1, name), 'rb') as a, \
                    open(os.path.join(self.out2, name), 'rb') as b:
                self.assertEqual(a.read(), b.read(), name)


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


if __name__ == '__main__':
    unittest.main()
