"""Each code rule of kjmain_codes_check.py against one line that breaks it."""
import os
import unittest

import kjmain_codes_check as c

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = c.grammar_names(os.path.join(HERE, '..', 'data', 'grammar_kj', 'korean.grammar'))
KEYS = {'20001'}


def problems(line):
    return c.check_line(line.split('\t'), NAMES, KEYS)


class CodesCheckTest(unittest.TestCase):
    def test_lines_that_follow_the_codes(self):
        for line in ['먹\t動詞/規則動詞語幹\t0\t0\t食べる\t81',
                     '듣\t動詞/変則動詞語幹\t0\t0\t聞く\t851',
                     '좋\t形容詞/規則形容詞語幹\t0\t0\t良い\tda',
                     'ㄴ다\t動詞語尾/終止形\t3\t0\t\t94',
                     '습니다\t動詞語尾/終止形\t2\t0\tます#です\tu27',
                     '었\t共通語尾/連体形\t2\t0\t||P',
                     '을\t助詞/格助詞\t2\t0\tを\t\t\t\t48922',
                     '수\t名詞/普通名詞\t0\t0\tこと\t\t\t\t20001',
                     '만나\t動詞/規則動詞語幹\t0\t0\t会う\t852\t-N',
                     '사람\t名詞/普通名詞\t0\t0\t人\t\tM',
                     '안\t接頭辞/用言接頭辞\t0\t0\t\tX',
                     '\u3000\t特殊/空白\t0\t0\t',
                     '사\t動詞/Ｌ変則動詞語幹\t0\t0\t住む\t853\t\t\t\t11']:
            self.assertEqual(problems(line), [], line)

    def test_each_broken_rule_is_named(self):
        cases = [
            ('먹\t動詞/語幹\t0\t0\t食べる\t81', 'unknown part of speech'),
            ('먹\t動詞/規則動詞語幹\t0\t0\t食べる', 'predicate form'),
            ('먹\t動詞/規則動詞語幹\t0\t0\t食べる\t86', 'predicate form'),
            ('학교\t名詞/普通名詞\t2\t0\t学校', 'condition on a word that does not attach'),
            ('을\t助詞/格助詞\t6\t0\tを', 'condition'),
            ('을\t助詞/格助詞\t2\t1\tを', 'fourth code'),
            ('ㄴ\t名詞/普通名詞\t0\t0\t学校', 'bare first letter'),
            ('다\t動詞語尾/終止形\t0\t0\t#\t94', '"#" in the Japanese'),
            ('다\t動詞語尾/終止形\t0\t0\tです\tu27', 'without "#"'),
            ('다\t動詞語尾/終止形\t0\t0\tです\td', 'ending form'),
            ('다\t動詞語尾/終止形\t0\t0\tます$\t92', '"$" not followed'),
            ('었\t共通語尾/連体形\t2\t0\t||Q', '"||" only at the start'),
            ('학교\t名詞/普通名詞\t0\t0\t학교', 'japanese not in code page 932'),
            ('학교\t名詞/普通名詞\t0\t0\t' + '学' * 41, 'japanese longer than 81 bytes'),
            ('학교\t名詞/普通名詞\t0\t0\t学校\t81', 'does not inflect'),
            ('학교\t名詞/普通名詞\t0\t0\t学校\t\tQ', 'marker'),
            ('학교\t名詞/普通名詞\t0\t0\t学校\t\t\t3', 'mark'),
            ('학교\t名詞/普通名詞\t0\t0\t学校\t\t\t\t99999', 'expression key 99999'),
            ('학교\t名詞/普通名詞\t0\t0\t学校\t\t\t\t\t200', 'weight'),
            ('못\t接頭辞/用言接頭辞\t0\t0\t\t', '안 and 못'),
            ('학교\t名詞/普通名詞\t0', '3 columns'),
        ]
        for line, expected in cases:
            found = problems(line)
            self.assertTrue(any(expected in p for p in found), '%s: %s' % (line, found))


if __name__ == '__main__':
    unittest.main()
