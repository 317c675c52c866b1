"""Tests of the list of Korean compounds that are one word."""

import unittest

import korean_compounds


def noun(surface, semantic='*'):
    return (surface, 'NNG,%s,F,%s,*,*,*,*' % (semantic, surface))


class CompoundsTest(unittest.TestCase):
    def test_only_words_that_two_nouns_spell_are_listed(self):
        words = [noun('인공'), noun('지능'), noun('인공지능'),
                 noun('국회'), noun('의원'), ('국회의원', 'NNP,*,T,국회의원,Compound,*,*,국회/NNG/*+의원/NNG/*'),
                 noun('의학부'), noun('의학'), noun('부'),            # three syllables: never two words of two
                 noun('가나다라'),                                    # no nouns spell it
                 noun('김철'), noun('수영'), noun('김철수영', '인명'),  # a person's name
                 ('먹어보다', 'VV,*,F,먹어보다,*,*,*,*'), noun('먹어'), noun('보다'),  # no noun
                 noun('똠양'), noun('꿍국'), noun('똠양꿍국')]        # 똠 and 꿍 are no KS X 1001 syllables
        got = korean_compounds.compounds(words)
        self.assertEqual(sorted(got), sorted([korean_compounds.engine_code('인공지능'),
                                              korean_compounds.engine_code('국회의원')]))
        self.assertEqual(got, sorted(got))

    def test_engine_code_places_ks_rows_in_shift_jis_arithmetic(self):
        # 가 is KS X 1001 row 16 cell 1, 힝 the last syllable, row 40 cell 94.
        self.assertEqual(korean_compounds.engine_code('가'), bytes((0x88, 0x9f)))
        self.assertEqual(korean_compounds.engine_code('힝'), bytes((0x94, 0xfc)))
        self.assertEqual(korean_compounds.engine_code('각'), bytes((0x88, 0xa0)))
        self.assertIsNone(korean_compounds.engine_code('a가'))
        self.assertIsNone(korean_compounds.engine_code('똠'))

    def test_header_ends_each_word_and_gives_every_start(self):
        text = korean_compounds.header([b'\x88\x9f\x88\xa0', b'\x88\xa0\x88\x9f'])
        self.assertIn('-120,-97,-120,-96,10,-120,-96,-120,-97,10,', text)
        self.assertIn('0,5,\n    10};', text)


if __name__ == '__main__':
    unittest.main()
