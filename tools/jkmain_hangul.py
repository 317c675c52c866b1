"""Hangul spelling helpers shared by the system-dictionary source converters.

Pure functions over str; no state. Four jobs: composing syllables from
jamo indices, the initial-sound law of Sino-Korean readings, writing
Japanese readings (proper nouns) and katakana loanwords in Hangul, and the
"can do" form of a Korean verb (쓰다 → 쓸 수 있다).
"""

import loanword_spelling

_SBASE = 0xAC00
# Initial consonant indices of the composed-syllable arithmetic.
_L = {c: i for i, c in enumerate('ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ')}
_V = {c: i for i, c in enumerate('ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ')}
_T = {c: i for i, c in enumerate(' ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ')}
_LETTERS_L = {i: c for c, i in _L.items()}
_LETTERS_V = {i: c for c, i in _V.items()}
_LETTERS_T = {i: c for c, i in _T.items()}


def is_syllable(ch):
    return 0xAC00 <= ord(ch) <= 0xD7A3


def split(ch):
    """(initial, vowel, final) indices of a composed syllable."""
    s = ord(ch) - _SBASE
    return s // 588, (s % 588) // 28, s % 28


def letters(text):
    """The jamo of a Hangul text in writing order, the silent initial ㅇ left
    out; characters that are no syllable stay as they are."""
    out = []
    for ch in text:
        if not is_syllable(ch):
            out.append(ch)
            continue
        l, v, t = split(ch)
        if l != _L['ㅇ']:
            out.append(_LETTERS_L[l])
        out.append(_LETTERS_V[v])
        if t:
            out.append(_LETTERS_T[t])
    return ''.join(out)


def join(l, v, t=0):
    return chr(_SBASE + (l * 21 + v) * 28 + t)


def add_final(text, final_jamo):
    """Put a final consonant under the last syllable of text when it is open."""
    if text and is_syllable(text[-1]):
        l, v, t = split(text[-1])
        if t == 0:
            return text[:-1] + join(l, v, _T[final_jamo])
    return None


# Vowels after which a word-initial ㄹ/ㄴ is dropped (ㅣ ㅑ ㅕ ㅛ ㅠ ㅖ).
_Y_VOWELS = {_V[c] for c in 'ㅣㅑㅕㅛㅠㅖ'}


def initial_sound_law(syllable):
    """Word-initial form of a Sino-Korean syllable: 리 → 이, 료 → 요, 로 → 노, 녀 → 여."""
    if not is_syllable(syllable):
        return syllable
    l, v, t = split(syllable)
    if l == _L['ㄹ']:
        l = _L['ㅇ'] if v in _Y_VOWELS else _L['ㄴ']
    elif l == _L['ㄴ'] and v in _Y_VOWELS:
        l = _L['ㅇ']
    return join(l, v, t)


def medial_ryeol_ryul(prev, syllable):
    """렬 and 률 after a vowel or ㄴ are written 열 and 율 (비율, 선열)."""
    if syllable not in ('렬', '률') or not is_syllable(prev):
        return syllable
    if split(prev)[2] in (0, _T['ㄴ']):
        return '열' if syllable == '렬' else '율'
    return syllable


# --- Japanese readings (proper nouns) ------------------------------------
# Korean writes Japanese names by their sound: voiceless stops are plain at
# the start of a word and aspirated inside it, long vowels are not written,
# ん is ㄴ and っ is ㅅ.

_KANA_VOWEL = {'a': 'ㅏ', 'i': 'ㅣ', 'u': 'ㅜ', 'e': 'ㅔ', 'o': 'ㅗ'}
_YA_VOWEL = {'a': 'ㅑ', 'u': 'ㅠ', 'o': 'ㅛ'}

# hiragana → (initial when word-initial, initial inside a word, vowel key)
_NAME_SYLLABLES = {}


def _def(kana, init0, init1, vowel):
    _NAME_SYLLABLES[kana] = (init0, init1, vowel)


for kana, v in zip('あいうえお', 'aiueo'):
    _def(kana, 'ㅇ', 'ㅇ', v)
for row, i0, i1 in (('かきくけこ', 'ㄱ', 'ㅋ'), ('がぎぐげご', 'ㄱ', 'ㄱ'),
                    ('さしすせそ', 'ㅅ', 'ㅅ'), ('ざじずぜぞ', 'ㅈ', 'ㅈ'),
                    ('たちつてと', 'ㄷ', 'ㅌ'), ('だぢづでど', 'ㄷ', 'ㄷ'),
                    ('なにぬねの', 'ㄴ', 'ㄴ'), ('はひふへほ', 'ㅎ', 'ㅎ'),
                    ('ばびぶべぼ', 'ㅂ', 'ㅂ'), ('ぱぴぷぺぽ', 'ㅍ', 'ㅍ'),
                    ('まみむめも', 'ㅁ', 'ㅁ'), ('らりるれろ', 'ㄹ', 'ㄹ')):
    for kana, v in zip(row, 'aiueo'):
        _def(kana, i0, i1, v)
_def('ち', 'ㅈ', 'ㅊ', 'i')
_def('つ', 'ㅆ', 'ㅆ', 'u_')
_def('す', 'ㅅ', 'ㅅ', 'u_')
_def('ず', 'ㅈ', 'ㅈ', 'u_')
_def('づ', 'ㅈ', 'ㅈ', 'u_')
_def('ぢ', 'ㅈ', 'ㅈ', 'i')
for kana, v in zip('やゆよ', ('ya', 'yu', 'yo')):
    _def(kana, 'ㅇ', 'ㅇ', v)
_def('わ', 'ㅇ', 'ㅇ', 'wa')
_def('を', 'ㅇ', 'ㅇ', 'o')
_SMALL_Y = {'ゃ': 'a', 'ゅ': 'u', 'ょ': 'o'}
# The vowel ㅡ of す, ず, つ: Korean writes these 스, 즈, 쓰.
_U_BAR = 'ㅡ'


def _vowel(key):
    if key == 'u_':
        return _V[_U_BAR]
    if key == 'wa':
        return _V['ㅘ']
    if key.startswith('y'):
        return _V[_YA_VOWEL[key[1]]]
    return _V[_KANA_VOWEL[key]]


def _vowel_letter(key):
    return key[-1] if key != 'u_' else 'u'


def japanese_reading_to_hangul(reading):
    """Hangul spelling of a Japanese name from its hiragana reading (東京 とうきょう → 도쿄)."""
    reading = ''.join(chr(ord(c) - 0x60) if 'ァ' <= c <= 'ヶ' else c for c in reading)
    out = ''
    prev_vowel = None
    i = 0
    while i < len(reading):
        c = reading[i]
        if c == 'ん':
            out = add_final(out, 'ㄴ') or out + '은'
            prev_vowel = None
            i += 1
            continue
        if c == 'っ':
            out = add_final(out, 'ㅅ') or out
            prev_vowel = None
            i += 1
            continue
        if c == 'ー':
            i += 1
            continue
        if c not in _NAME_SYLLABLES:
            return None
        init0, init1, key = _NAME_SYLLABLES[c]
        if i + 1 < len(reading) and reading[i + 1] in _SMALL_Y and key[-1] == 'i':
            key = 'y' + _SMALL_Y[reading[i + 1]]
            if init0 in ('ㅅ', 'ㅈ', 'ㅊ', 'ㅆ'):
                # し, じ, ち already carry the y: しゃ 샤, じゃ 자, ちゃ 자/차.
                key = _SMALL_Y[reading[i + 1]] if init0 != 'ㅅ' else key
            i += 1
        letter = _vowel_letter(key)
        # Long vowels: おう, おお, うう, いい are written once.
        if c in 'うおい' and prev_vowel is not None and (
                (c == 'う' and prev_vowel in 'ou') or
                (c == 'お' and prev_vowel == 'o') or
                (c == 'い' and prev_vowel == 'i')):
            i += 1
            continue
        init = init0 if not out else init1
        out += join(_L[init], _vowel(key))
        prev_vowel = letter
        i += 1
    return out or None


# --- Katakana loanwords ----------------------------------------------------
# Korean spells a loanword after the word of its source language, which a
# table of common words gives (loanwords.tsv); for the rest the rules of
# loanword_spelling come close.

katakana_to_hangul = loanword_spelling.katakana_to_hangul


def can_form(verb, stem_class='0'):
    """The Korean of a potential verb: the future adnominal of verb and 수 있다.

    verb ends in 다; stem_class is the second character of its word code,
    which says how the stem changes before 을 (듣다 → 들을, 돕다 → 도울,
    짓다 → 지을). None when verb is not a Korean predicate.
    """
    if not verb.endswith('다') or len(verb) < 2 or not is_syllable(verb[-2]):
        return None
    # 갖다, the short form of 가지다, takes the long one's 가질.
    if verb.endswith('갖다'):
        return verb[:-2] + '가질 수 있다'
    stem = verb[:-1]
    l, v, t = split(stem[-1])
    if stem_class == '7' and t == _T['ㄷ']:
        stem = stem[:-1] + join(l, v, _T['ㄹ']) + '을'
    elif stem_class == '6' and t == _T['ㅂ']:
        stem = stem[:-1] + join(l, v) + '울'
    elif stem_class == '8' and t == _T['ㅅ']:
        stem = stem[:-1] + join(l, v) + '을'
    elif t == 0:
        stem = stem[:-1] + join(l, v, _T['ㄹ'])
    elif t != _T['ㄹ']:
        stem += '을'
    return stem + ' 수 있다'
