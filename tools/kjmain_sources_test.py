"""Tests of the Korean-to-Japanese content-word generator on small fixtures."""

import os
import tempfile
import unittest

import kjmain_sources as ks


class StemLines(unittest.TestCase):
    def test_each_class_gives_the_forms_the_analysis_cannot_make(self):
        V, A = '動詞/', '形容詞/'
        cases = [
            ('먹', 'VV', '0', [('먹', V + '規則動詞語幹')]),
            ('가르치', 'VV', '0', [('가르치', V + '規則動詞語幹'), ('가르쳐', V + '規則動詞連用形')]),
            ('배우', 'VV', '0', [('배우', V + '規則動詞語幹'), ('배워', V + '規則動詞連用形')]),
            ('만들', 'VV', '0', [('만들', V + 'Ｌ変則動詞語幹'), ('만드', V + 'Ｌ脱落動詞語幹')]),
            ('길', 'VA', '0', [('길', A + 'Ｌ変則形容詞語幹'), ('기', A + 'Ｌ脱落形容詞語幹')]),
            ('쓰', 'VV', '1', [('쓰', V + '規則動詞語幹'), ('써', V + '規則動詞連用形')]),
            ('바쁘', 'VA', '1', [('바쁘', A + '規則形容詞語幹'), ('바빠', A + '規則形容詞連用形')]),
            ('부르', 'VV', '2', [('부르', V + '規則動詞語幹'), ('불러', V + '規則動詞連用形')]),
            ('모르', 'VV', '2', [('모르', V + '規則動詞語幹'), ('몰라', V + '規則動詞連用形')]),
            ('이르', 'VV', '3', [('이르', V + '規則動詞語幹'), ('이르러', V + '規則動詞連用形')]),
            ('돕', 'VV', '6', [('돕', V + '変則動詞語幹'), ('도우', V + '変則動詞変則語幹'),
                               ('도와', V + '規則動詞連用形')]),
            ('춥', 'VA', '6', [('춥', A + '変則形容詞語幹'), ('추우', A + '変則形容詞変則語幹'),
                               ('추워', A + '規則形容詞連用形')]),
            ('걷', 'VV', '7', [('걷', V + '変則動詞語幹'), ('걸', V + '変則動詞変則語幹')]),
            ('짓', 'VV', '8', [('짓', V + '変則動詞語幹'), ('지으', V + '変則動詞変則語幹'),
                               ('지어', V + '規則動詞連用形')]),
            ('낫', 'VV', '8', [('낫', V + '変則動詞語幹'), ('나으', V + '変則動詞変則語幹'),
                               ('나아', V + '規則動詞連用形')]),
            ('빨갛', 'VA', '9', [('빨갛', A + 'Ｈ変則形容詞語幹'), ('빨가', A + 'Ｈ変則形容詞語幹'),
                                 ('빨개', A + 'Ｈ変則形容詞連用形')]),
            ('하얗', 'VA', '9', [('하얗', A + 'Ｈ変則形容詞語幹'), ('하야', A + 'Ｈ変則形容詞語幹'),
                                 ('하얘', A + 'Ｈ変則形容詞連用形')]),
            # 아/어 goes into an open vowel: the connective form is the stem.
            ('꺼내', 'VV', '0', [('꺼내', V + '規則動詞語幹'), ('꺼내', V + '規則動詞連用形')]),
            ('비싸', 'VA', '0', [('비싸', A + '規則形容詞語幹'), ('비싸', A + '規則形容詞連用形')]),
            # A regular stem in ㅂ or ㄷ stays one line.
            ('잡', 'VV', '0', [('잡', V + '規則動詞語幹')]),
            ('받', 'VV', '0', [('받', V + '規則動詞語幹')]),
        ]
        for stem, tag, klass, lines in cases:
            with self.subTest(stem):
                self.assertEqual(ks.stem_lines(stem, tag, klass), lines)


class FakeLexicon(ks.KoreanLexicon):
    def __init__(self, vowel_forms=None, cost=None, semantic=None):
        super().__init__()
        self.vowel_forms = vowel_forms or {}
        self.cost = cost or {}
        self.semantic = semantic or {}


class StemWeight(unittest.TestCase):
    def test_a_stem_without_its_l_weighs_more_only_beside_a_more_frequent_plain_stem(self):
        lex = FakeLexicon(cost={('살', 'VV'): 3200, ('사', 'VV'): 4800, ('빌', 'VV'): 6000, ('비', 'VV'): 4000})
        gen = ks.Generator(lex, ks.JapaneseWords({}, set(), {}), set())
        for stem, pos in (('사', '動詞/規則動詞語幹'), ('사', '動詞/Ｌ脱落動詞語幹'), ('비', '動詞/規則動詞語幹'),
                          ('비', '動詞/Ｌ脱落動詞語幹'), ('만드', '動詞/Ｌ脱落動詞語幹')):
            gen.entries[(stem, pos)] = {}
        cases = [
            ('사', '動詞/Ｌ脱落動詞語幹', ''),      # 살 live is the more frequent verb
            ('비', '動詞/Ｌ脱落動詞語幹', '11'),    # 비다 empty outweighs 빌다
            ('만드', '動詞/Ｌ脱落動詞語幹', ''),    # no plain stem of that spelling
            ('사', '動詞/規則動詞語幹', ''),        # plain stems keep their own weight
        ]
        for stem, pos, weight in cases:
            with self.subTest(stem, pos=pos):
                self.assertEqual(gen.stem_weight(stem, pos), weight)


class StemClass(unittest.TestCase):
    def test_class_from_the_forms_before_vowel_endings(self):
        cases = [
            ('돕', 'VV', {'도와', '도운'}, '6'),
            ('춥', 'VA', {'추워'}, '6'),
            ('듣', 'VV', {'들어', '들은'}, '7'),
            ('짓', 'VV', {'지어', '지은'}, '8'),
            # A breakdown that gives 지우's 지워 to 짓 is no evidence.
            ('짓', 'VV', {'지워'}, '0'),
            ('모르', 'VV', {'몰라'}, '2'),
            ('이르', 'VV', {'이르러'}, '3'),
            ('쓰', 'VV', set(), '1'),
            ('빨갛', 'VA', set(), '9'),
            ('좋', 'VA', set(), '0'),
            ('잡', 'VV', set(), '0'),
        ]
        for stem, tag, forms, klass in cases:
            with self.subTest(stem, forms=forms):
                self.assertEqual(ks.stem_class(stem, tag, FakeLexicon({(stem, tag): forms})), klass)


def write(folder, name, lines):
    path = os.path.join(folder, name)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    return path


class Generate(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        d = self.tmp.name
        self.core = os.path.join(d, 'core')
        self.hand = os.path.join(d, 'hand')
        os.makedirs(self.core)
        os.makedirs(self.hand)
        write(self.core, 'core-40-nouns.tsv', [
            '# nouns',
            '医者\t名詞/普通名詞\t*\t의사\t\t0\tC',
            '勉強\t名詞/サ変名詞\t*\t공부\t\t0\tC',
            '工夫\t名詞/サ変名詞\t*\t궁리\t\t0\tC',
            '静か\t形容詞\tナ形容詞\t조용하다\t\t30\tC',
            '学校\t名詞/普通名詞\t*\t학교\t\t0\tC',
            '学生\t名詞/普通名詞\t*\t학생\t\t0\tC\t\t12300',
            '会社\t名詞/普通名詞\t*\t회사\t\t0\tC\t\t12500',
            'イシャ\t名詞/普通名詞\t*\t의사\t\t0\tC\t\t\t20',
            'ガクセイ\t名詞/普通名詞\t*\t학생\t\t0\tC\t\t12300',
        ])
        write(self.core, 'core-10-verbs.tsv', [
            '助ける\t動詞\t母音動詞\t돕다\t\t16\tC',
            '読む\t動詞\t子音動詞マ行\t읽다\t\t10\tC',
            '持って来る\t動詞\tカ変動詞来\t가져오다\t\t10\tC',
            '持ってくる\t動詞\tカ変動詞\t가져오다\t\t10\tC',
            '運動する\t動詞\tサ変動詞\t운동하다\t\t10\tC',
            '決する\t動詞\tサ変動詞\t결정하다\t\t10\tC',
            '類する\t動詞\tサ変動詞\t비슷하다\t\t30\tC',
        ])
        write(self.hand, 'native-5-nouns.tsv', ['학교\t名詞/普通名詞\t0\t0\t学校'])
        self.hanja = write(d, 'hanja.txt', [
            '# comment',
            '의사:醫師:', '의사:意思:', '의사:醫者:', '공부:工夫:', '경제:經濟:', '경제적:經濟的:', '학자:學者:', '비용:費用:', '사실:寫實:', '사실:事實:',
            '뷁뷁:醫師:',            # Hangul outside KS X 1001
            '의사:𠀀師:',            # a Hanja with no place in KS X 1001 or CP932
        ])
        self.japanese = ks.JapaneseWords(
            nouns={'医師': {'名詞/普通名詞'}, '意思': {'名詞/普通名詞'}, '医者': {'名詞/普通名詞'},
                   '工夫': {'名詞/サ変名詞'}, '勉強': {'名詞/サ変名詞'}, '経済': {'名詞/普通名詞'}, '学者': {'名詞/普通名詞'},
                   '費用': {'名詞/普通名詞'}, '運動': {'名詞/サ変名詞'}, '類': {'名詞/普通名詞'}},
            na_stems={'静か', '伶俐'}, costs={'医師': 3000, '意思': 4000, '医者': 3500},
            semantic={'医師': '12000', '費用': '14100'}, others={'事実'})

    def tearDown(self):
        self.tmp.cleanup()

    def generate(self, lex=None):
        gen = ks.Generator(lex or FakeLexicon(), self.japanese, ks.hand_written_keys(self.hand))
        gen.core(self.core)
        gen.hanja(self.hanja, {'醫': ['医'], '經': ['経'], '濟': ['済'], '學': ['学'], '實': ['実']})
        lines = {}
        for line in gen.lines():
            cols = line.split('\t')
            lines.setdefault((cols[0], cols[1]), []).append(cols[4:])
        return gen, lines

    def test_homophones_in_evidence_order_and_false_friends_left_out(self):
        _gen, lines = self.generate()
        # 医者: the core's word first; 医師 and 意思 by frequency.
        self.assertEqual([c[0] for c in lines[('의사', '名詞/普通名詞')]], ['医者', '医師', '意思'])
        self.assertEqual([c[0] for c in lines[('공부', '名詞/動化名詞')]], ['勉強'])
        self.assertEqual([c[0] for c in lines[('경제적', '名詞/形容詞化名詞')]], ['経済的'])
        self.assertEqual([c[0] for c in lines[('조용', '名詞/形容詞化名詞')]], ['静か'])
        # A JUMAN headword of another class (事実, an adverb) is a Korean noun.
        self.assertEqual([c[0] for c in lines[('사실', '名詞/普通名詞')]], ['事実'])

    def test_a_japanese_word_in_katakana_gives_no_japanese_for_its_korean(self):
        _gen, lines = self.generate()
        # イシャ weighs as the katakana spelling of 医者: Korean 의사 is never
        # written so; a katakana word of ordinary weight still counts.
        self.assertNotIn('イシャ', [c[0] for c in lines[('의사', '名詞/普通名詞')]])
        self.assertIn('ガクセイ', [c[0] for c in lines[('학생', '名詞/普通名詞')]])

    def test_nouns_of_persons_and_of_money_carry_their_markers(self):
        _gen, lines = self.generate()
        cases = [(('학생', '名詞/普通名詞'), 'M'),       # the core's semantic code
                 (('회사', '名詞/普通名詞'), None),      # an organisation is no person
                 (('비용', '名詞/普通名詞'), 'Z')]       # JUMAN's category of the Japanese
        for key, marker in cases:
            with self.subTest(key[0]):
                cols = lines[key][0]
                self.assertEqual(cols[2] if len(cols) > 2 else None, marker)
        self.assertEqual(lines[('의사', '名詞/普通名詞')][1], ['医師', '', 'M'])

    def test_stems_carry_form_letters_and_their_irregular_forms(self):
        _gen, lines = self.generate()
        self.assertEqual(lines[('돕', '動詞/変則動詞語幹')], [['助ける', '81']])
        self.assertEqual(lines[('도와', '動詞/規則動詞連用形')], [['助ける', '81']])
        self.assertEqual(lines[('읽', '動詞/規則動詞語幹')], [['読む', '853']])
        self.assertEqual(lines[('가져오', '動詞/規則動詞語幹')], [['持って来る', '81'], ['持ってくる', '8k']])
        self.assertEqual(lines[('가져와', '動詞/規則動詞連用形')][0], ['持って来る', '81'])

    def test_a_suru_verb_gives_a_verbal_noun_only_where_both_halves_are_nouns(self):
        lex = FakeLexicon(cost={('운동', 'NNG'): 900, ('결정', 'NNG'): 900, ('비슷', 'XR'): 900})
        _gen, lines = self.generate(lex)
        self.assertEqual(lines[('운동', '名詞/動化名詞')], [['運動']])
        self.assertNotIn(('결정', '名詞/動化名詞'), lines)     # 決 is no Japanese noun
        self.assertNotIn(('비슷', '名詞/動化名詞'), lines)     # 비슷 is an adjective root

    def test_a_noun_takes_hada_as_a_verb_where_mecab_ko_dic_says_so(self):
        write(self.core, 'core-42-nouns.tsv', ['事実\t名詞/サ変名詞\t*\t사실\t\t0\tC',
                                               '失望\t名詞/サ変名詞\t*\t실망\t\t0\tC',
                                               '包含\t名詞/サ変名詞\t*\t포함\t\t0\tC',
                                               '含める\t動詞\t母音動詞\t포함하다\t\t30\tC',
                                               '伶俐\t形容詞\tナ形容詞\t영리하다\t\t30\tC',
                                               '営利\t名詞/普通名詞\t*\t영리\t\t0\tC'])
        lex = FakeLexicon(cost={('사실', 'NNG'): 200, ('실망', 'NNG'): 300, ('포함', 'NNG'): 300,
                                ('영리', 'NNG'): 300, ('영리', 'XR'): 300},
                          semantic={'사실': {'추상물'}, '실망': {'정적사태'}, '포함': {'정적사태'}})
        _gen, lines = self.generate(lex)
        self.assertIn(('사실', '名詞/普通名詞'), lines)          # a meaning class of neither action nor state
        self.assertIn(('실망', '名詞/動化名詞'), lines)          # a state the core makes verbal
        # ... unless the core gives the 하다 verb its own translation.
        self.assertIn(('포함', '名詞/普通名詞'), lines)
        self.assertEqual(lines[('포함하', '動詞/規則動詞語幹')][0][0], '含める')
        self.assertEqual([c[0] for c in lines[('영리', '名詞/形容詞化名詞')]], ['伶俐', '営利'])

    def test_a_hada_adjective_whose_root_takes_no_ha_is_a_stem_of_its_own(self):
        write(self.core, 'core-20-adjectives.tsv', ['すまない\t形容詞\tイ形容詞アウオ段\t미안하다\t\t30\tC',
                                                   '静か\t形容詞\tナ形容詞\t조용하다\t\t30\tC',
                                                   '物静かだ\t形容詞\tイ形容詞アウオ段\t조용하다\t\t30\tC'])
        _gen, lines = self.generate()
        self.assertEqual(lines[('미안하', '形容詞/規則形容詞語幹')], [['すまない', 'da']])
        self.assertEqual(lines[('미안해', '形容詞/規則形容詞連用形')], [['すまない', 'da']])
        # 조용 takes 하 as an adjectival noun: no stem 조용하.
        self.assertNotIn(('조용하', '形容詞/規則形容詞語幹'), lines)

    def test_hand_written_words_are_not_generated_but_a_family_name_keeps_the_nouns_beside_it(self):
        # (A family name of two syllables stands in for 김 beside 김 ついで.)
        write(self.hand, 'native-9-surnames.tsv', ['의사\t名詞/姓\t0\t0\t医'])
        _gen, lines = self.generate()
        self.assertNotIn(('학교', '名詞/普通名詞'), lines)
        self.assertIn(('의사', '名詞/普通名詞'), lines)
        self.assertEqual(ks.hand_written_keys(self.hand), {('학교', '名詞')})

    def test_hanja_words_without_a_place_are_counted_not_written(self):
        gen, lines = self.generate()
        self.assertEqual(gen.left_out.counts['Hanja word without a KS X 1001 or CP932 place'], 2)
        self.assertFalse(any('〓' in c[0] for cands in lines.values() for c in cands))
        self.assertNotIn(('뷁뷁', '名詞/普通名詞'), lines)

    def test_a_too_long_field_of_our_own_lists_is_refused_with_its_line(self):
        write(self.core, 'core-41-long.tsv', ['長' * 41 + '\t名詞/普通名詞\t*\t의사\t\t0\tC'])
        with self.assertRaisesRegex(ks.RefusedField, r'core-41-long\.tsv:1: Japanese longer than 81 bytes'):
            self.generate()

    def test_the_korean_side_keeps_only_words_mecab_ko_dic_has_and_weighs_rare_ones(self):
        lex = FakeLexicon(cost={('의사', 'NNG'): 500, ('경제', 'NNG'): 5800, ('학생', 'NNG'): 300,
                                ('읽', 'VV'): 100, ('돕', 'VV'): 100})
        lex.inflected = {'학생': 200, '의사': 900, '경제': 1700}
        gen, lines = self.generate(lex)
        self.assertIn(('학자', '名詞/普通名詞'), self.generate()[1])
        self.assertNotIn(('학자', '名詞/普通名詞'), lines)
        # 경제적 is kept as 경제 is a noun; 의사 is frequent: the default weight.
        self.assertIn(('경제적', '名詞/形容詞化名詞'), lines)
        self.assertEqual(lines[('의사', '名詞/普通名詞')][0], ['医者'])
        # A noun that spells a more frequent inflected form weighs more, and
        # most where the form is far more frequent (4000 of cost), so that the
        # verb and ending it spells can win.
        self.assertEqual(lines[('학생', '名詞/普通名詞')][0][5], '16')
        self.assertEqual(lines[('경제', '名詞/普通名詞')][0][5], '25')
        lex.inflected['경제'] = 1900
        self.assertEqual(self.generate(lex)[1][('경제', '名詞/普通名詞')][0][5], '16')
        del lex.inflected['경제']
        self.assertEqual(self.generate(lex)[1][('경제', '名詞/普通名詞')][0][5], '14')

    def test_generated_loanwords_need_a_korean_noun_and_latin_words_stand_as_they_are(self):
        loans = write(self.tmp.name, 'gen-loan.tsv', [
            '# generated',
            'オンライン\t名詞/普通名詞\t*\t온라인\t\t0\tL',
            'オンラインゲーム\t名詞/普通名詞\t*\t온라인게임\t\t0\tL',
            'ＮＡＴＯ\t名詞/普通名詞\t*\tNATO\t\t0\tL',
            '硝子\t名詞/普通名詞\t*\t유리\t\t0\tC',
        ])
        gen = ks.Generator(FakeLexicon(cost={('온라인', 'NNG'): 900}), self.japanese, set())
        gen.jk_loanwords(loans)
        self.assertEqual(sorted(gen.lines()), ['온라인\t名詞/普通名詞\t0\t0\tオンライン',
                                               'ＮＡＴＯ\t名詞/普通名詞\t0\t0\tＮＡＴＯ'])

    def test_generated_sino_words_need_a_korean_noun_and_no_other_core_translation(self):
        sino = write(self.tmp.name, 'gen-sino.tsv', [
            '関連\t名詞/サ変名詞\t*\t관련\t\t0\tK\t\t13000',
            '工夫\t名詞/サ変名詞\t*\t공부\t\t0\tH',            # the core says 궁리
            '面強\t名詞/普通名詞\t*\t면강\t\t0\tK',            # no Korean word
            '正確\t形容詞\tナ形容詞\t정확하다\t\t30\tH',
        ])
        lex = FakeLexicon(cost={('관련', 'NNG'): 900, ('공부', 'NNG'): 500, ('정확', 'XR'): 900},
                          semantic={'관련': {'행위'}, '공부': {'행위'}})
        gen = ks.Generator(lex, self.japanese, set())
        gen.core(self.core)
        gen.jk_sino(sino)
        lines = [l for l in gen.lines() if l.split('\t')[0] in ('관련', '공부', '면강', '정확')]
        self.assertEqual(sorted(lines), ['공부\t名詞/動化名詞\t0\t0\t勉強',      # the core's word alone
                                         '관련\t名詞/動化名詞\t0\t0\t関連',
                                         '정확\t名詞/形容詞化名詞\t0\t0\t正確'])

    def test_a_hada_verb_without_a_verbal_noun_is_a_stem_of_its_own(self):
        write(self.core, 'core-11-verbs.tsv', ['向かう\t動詞\t子音動詞ワ行\t향하다\t\t10\tC',
                                               '対する\t動詞\tサ変動詞\t대하다\t\t10\tC'])
        self.japanese.nouns['対'] = {'名詞/普通名詞'}
        self.japanese.nouns['隊'] = {'名詞/普通名詞'}
        self.japanese.costs['隊'] = 100
        write(self.core, 'core-43-nouns.tsv', ['隊\t名詞/普通名詞\t*\t대\t\t0\tC'])
        _gen, lines = self.generate(FakeLexicon(cost={('대', 'NNG'): 900}, semantic={'대': {'행위'}}))
        self.assertEqual(lines[('향하', '動詞/規則動詞語幹')], [['向かう', '852']])
        self.assertEqual(lines[('향해', '動詞/規則動詞連用形')], [['向かう', '852']])
        # 대 is a verbal noun (対): 대하다 is 대 and the hand-written 하; 対
        # comes before the nouns of 대 that take no する (隊).
        self.assertEqual(lines[('대', '名詞/動化名詞')], [['対'], ['隊']])
        self.assertNotIn(('대하', '動詞/規則動詞語幹'), lines)

    def test_a_semantic_variant_links_a_hanja_to_its_japanese_form_last(self):
        class Forms:
            reviewed = {'会': ['會']}
            strict = {}
            loose = {'教': ['敎'], '谷': ['穀']}
        self.assertEqual(ks.japanese_spellings('敎會', ks.hanja_forms(Forms)), ['敎會', '敎会', '教會', '教会'])

    def test_a_name_that_spells_an_inflected_form_weighs_most(self):
        names = write(self.tmp.name, 'gen-proper.tsv', [
            'とうきょう	名詞/地名	*	도쿄	東京	0	P		11700	16',
            '東京	名詞/地名	*	도쿄		0	P',
            '神田	名詞/地名	*	간다		0	P',
            '春	名詞/人名	*	할		0	P',
        ])
        lex = FakeLexicon(cost={('도쿄', 'NNP'): 3000, ('할', 'NNP'): 7000})
        lex.inflected = {'간다': 1915, '할': -300}
        gen = ks.Generator(lex, self.japanese, set())
        gen.names(self.core, names)
        self.assertEqual(sorted(gen.lines()), ['간다\t名詞/地名\t0\t0\t神田\t\t\t\t\t16',
                                               '도쿄\t名詞/地名\t0\t0\t東京\t\t\t\t\t12',
                                               '할\t名詞/姓名\t0\t0\t春\t\t\t\t\t25'])


    def test_katakana_words_find_the_korean_spelling_mecab_ko_dic_has(self):
        names = write(self.tmp.name, 'gen-proper.tsv', [
            'シンガポール\t名詞/地名\t*\t싱가폴\t\t0\tP',
            'ドナルド\t名詞/人名\t*\t도날드\t\t0\tP',
        ])
        loans = write(self.tmp.name, 'gen-loan.tsv', [
            'フロント\t名詞/普通名詞\t*\t프론트\t\t0\tL',
            'プラント\t名詞/普通名詞\t*\t플랜트\t\t0\tL',
            'タッチ\t名詞/サ変名詞\t*\t태치\t\t0\tL',
            'キリン\t名詞/普通名詞\t*\t킬린\t\t0\tL',
            'アイドル\t名詞/普通名詞\t*\t아이돌\t\t0\tL',
        ])
        write(self.hand, 'native-5-nouns.tsv', ['아이\t名詞/普通名詞\t0\t0\t子供', '들\t接尾辞/名詞接尾辞\t0\t0\tたち'])
        lex = FakeLexicon(cost={('싱가포르', 'NNP'): 5000, ('도널드', 'NNP'): 3000, ('도날드', 'NNP'): 3000,
                                ('프런트', 'NNG'): 3000,
                                ('플랜트', 'NNG'): 3000, ('터치', 'NNG'): 3000, ('기린', 'NNG'): 3000, ('클린', 'NNG'): 3000,
                                ('의사', 'NNG'): 500, ('아이들', 'NNG'): 3000},
                          semantic={'터치': {'행위'}})
        gen = ks.Generator(lex, self.japanese, ks.hand_written_keys(self.hand))
        gen.hanja(self.hanja, {})
        gen.names(self.core, names)
        gen.jk_loanwords(loans)
        gen.foreign_spellings()
        lines = sorted(l for l in gen.lines() if not l.startswith(('싱가폴', '도날드', '의사')))
        # プラント is 플랜트, nearer than 프런트, which is フロント's; the short
        # word タッチ matches no 터치 by one sound (that is as often another
        # word), nor キリン 클린; a Sino-Korean word (의사) is never matched,
        # nor one that known words spell (아이들 = 아이 + 들, not アイドル).
        # A name has more than one spelling: 도널드 is ドナルド although
        # 도날드 is nearer.
        self.assertEqual(lines, ['도널드\t名詞/姓名\t0\t0\tドナルド\t\t\t\t\t12',
                                 '싱가포르\t名詞/地名\t0\t0\tシンガポール\t\t\t\t\t12',
                                 '프런트\t名詞/普通名詞\t0\t0\tフロント',
                                 '플랜트\t名詞/普通名詞\t0\t0\tプラント'])


    def test_adverbs_in_hi_latin_abbreviations_and_whole_words_before_their_single_kanji(self):
        write(self.core, 'core-79-latin.tsv', ['ＡＩ\t名詞/普通名詞\t*\tAI\t\t0\tL'])
        write(self.core, 'core-42-nouns.tsv', ['十分\t形容詞\tナ形容詞\t충분하다\t\t30\tC',
                                              '関\t名詞/普通名詞\t*\t관계\t\t0\tC'])
        self.japanese.na_stems.add('十分')
        self.japanese.nouns['関係'] = {'名詞/普通名詞'}
        lex = FakeLexicon(cost={('충분', 'XR'): 3000, ('충분히', 'MAG'): 3000, ('관계', 'NNG'): 900})
        gen = ks.Generator(lex, self.japanese, set())
        gen.core(self.core)
        gen.hanja(write(self.tmp.name, 'hanja2.txt', ['관계:關係:']), {'關': ['関']})
        lines = list(gen.lines())
        self.assertIn('충분히\t副詞/一般副詞\t0\t0\t十分に', lines)
        self.assertIn('ＡＩ\t名詞/普通名詞\t0\t0\tＡＩ', lines)
        self.assertEqual([l.split('\t')[4] for l in lines if l.startswith('관계\t')], ['関係', '関'])


    def test_a_sino_suru_noun_takes_hada_and_keeps_the_evidence_of_its_plain_noun_senses(self):
        write(self.core, 'core-43-nouns.tsv', ['ポジション\t名詞/普通名詞\t*\t위치\t\t0\tC',
                                              '位置\t名詞/普通名詞\t*\t위치\t\t0\tC'])
        self.japanese.nouns['位置'] = {'名詞/サ変名詞'}
        self.japanese.costs.update({'ポジション': 100, '位置': 5000})
        lex = FakeLexicon(cost={('위치', 'NNG'): 900})
        gen = ks.Generator(lex, self.japanese, set())
        gen.core(self.core)
        gen.hanja(write(self.tmp.name, 'hanja3.txt', ['위치:位置:']), {})
        lines = [l.split('\t') for l in gen.lines() if l.startswith('위치\t')]
        self.assertEqual([(c[1], c[4]) for c in lines], [('名詞/動化名詞', '位置'), ('名詞/動化名詞', 'ポジション')])


if __name__ == '__main__':
    unittest.main()
