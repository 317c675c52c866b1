"""Tests of matching katakana words with Korean spellings by sound."""

import unittest

import loanword_match as lm


class SoundsTest(unittest.TestCase):
    def test_sounds_and_skeleton(self):
        self.assertEqual(lm.sounds('싱가포르'), ('s', 'i', 'ng', 'g', 'a', 'p', 'o', 'r', 'eu'))
        self.assertIsNone(lm.sounds('AI'))
        # A consonant written twice in a row counts once, and the g after ng
        # is left out; ㅈ, ㅊ and ㅅ share a key (워터즈, 워터스).
        self.assertEqual(lm.skeleton(lm.sounds('벨리')), lm.skeleton(lm.sounds('버리')))
        self.assertEqual(lm.skeleton(lm.sounds('리빙그스턴')), lm.skeleton(lm.sounds('리빙스턴')))
        self.assertEqual(lm.skeleton(lm.sounds('워터즈')), lm.skeleton(lm.sounds('워터스')))
        # Only a consonant doubled without a vowel between is one: 트위터 keeps both t.
        self.assertEqual(lm.skeleton(lm.sounds('트위터')), 'tt')

    def test_distance_weighs_how_alike_the_sounds_are(self):
        d = lambda a, b: round(lm.distance(lm.sounds(a), lm.sounds(b)), 2)
        self.assertEqual(d('도날드', '도널드'), 0.3)     # ㅏ and the schwa ㅓ
        self.assertEqual(d('싱가폴', '싱가포르'), 0.3)   # an added ㅡ
        self.assertEqual(d('세인즈벨리', '세인즈버리'), 0.5)  # ㅔ/ㅓ and a doubled l
        self.assertGreaterEqual(d('키린', '기린'), 1.5)  # another consonant
        # The limit stops the count early with some value above it.
        self.assertGreater(lm.distance(lm.sounds('가나다라'), lm.sounds('마바사아'), 0.5), 0.5)


class SpellingIndexTest(unittest.TestCase):
    def test_near_spellings_of_long_words_and_exact_ones_of_short_words(self):
        index = lm.SpellingIndex(['싱가포르', '도널드', '버지니아', '와이더', '와이드', '패스', '파스', '학교'])
        self.assertEqual(index.spellings('シンガポール'), [(0.3, '싱가포르')])
        self.assertEqual(index.spellings('ドナルド'), [(0.3, '도널드')])
        self.assertEqual(index.spellings('バージニア'), [(0.3, '버지니아')])
        # A short word takes only its own spelling: ワイド is 와이드, never 와이더.
        self.assertEqual(index.spellings('ワイド'), [(0.0, '와이드')])
        self.assertEqual(index.spellings('パス'), [(0.0, '파스')])
        self.assertEqual(index.spellings('ガッコウ'), [])
        self.assertEqual(index.spellings('がっこう'), [])

    def test_a_long_final_a_column_sound_keeps_the_korean_eo(self):
        index = lm.SpellingIndex(['엥코다', '스파이다', '스파이더', '벤다', '캐나다'])
        self.assertEqual(index.spellings('エンコーダー'), [])
        self.assertEqual(index.spellings('ベンダー'), [])
        self.assertEqual(index.spellings('スパイダー'), [(0.0, '스파이더')])
        # Without the long mark the ending is ア as the word says (カナダ 캐나다).
        self.assertEqual(index.spellings('カナダ'), [(0.3, '캐나다')])


if __name__ == '__main__':
    unittest.main()
