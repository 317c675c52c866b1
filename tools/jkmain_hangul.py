"""Hangul spelling helpers shared by the system-dictionary source converters.

Pure functions over str; no state. Four jobs: composing syllables from
jamo indices, the initial-sound law of Sino-Korean readings, writing
Japanese readings (proper nouns) and katakana loanwords in Hangul, and the
"can do" form of a Korean verb (쓰다 → 쓸 수 있다).
"""

_SBASE = 0xAC00
# Initial consonant indices of the composed-syllable arithmetic.
_L = {c: i for i, c in enumerate('ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ')}
_V = {c: i for i, c in enumerate('ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ')}
_T = {c: i for i, c in enumerate(' ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ')}


def is_syllable(ch):
    return 0xAC00 <= ord(ch) <= 0xD7A3


def split(ch):
    """(initial, vowel, final) indices of a composed syllable."""
    s = ord(ch) - _SBASE
    return s // 588, (s % 588) // 28, s % 28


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
# table of common words gives (loanwords.tsv); for the rest these rules come
# close. Katakana adds a vowel to every consonant that stands alone in the
# source word (ク, ト, ル in "クリック", "テスト", "ボール"); Korean writes such
# a consonant as a final where its spelling rules let it (ㄱ ㅂ ㅅ after a
# short vowel, ㄹ, ㅁ, ㅇ of ング) and with ㅡ elsewhere. Long vowels are not
# written, except エー as 에이; a closing ャー, ター, ダー ... is the English
# -er, 어.

_KATA = {}
for row, init in (('アイウエオ', 'ㅇ'), ('カキクケコ', 'ㅋ'), ('ガギグゲゴ', 'ㄱ'),
                  ('サシスセソ', 'ㅅ'), ('ザジズゼゾ', 'ㅈ'), ('タチツテト', 'ㅌ'),
                  ('ダヂヅデド', 'ㄷ'), ('ナニヌネノ', 'ㄴ'), ('ハヒフヘホ', 'ㅎ'),
                  ('バビブベボ', 'ㅂ'), ('パピプペポ', 'ㅍ'), ('マミムメモ', 'ㅁ'),
                  ('ラリルレロ', 'ㄹ')):
    for kana, v in zip(row, 'aiueo'):
        _KATA[kana] = (init, v)
_KATA.update({'チ': ('ㅊ', 'i'), 'ツ': ('ㅊ', 'u'), 'フ': ('ㅍ', 'u'), 'ヂ': ('ㅈ', 'i'),
              'ヅ': ('ㅈ', 'u'), 'ヤ': ('ㅇ', 'ya'), 'ユ': ('ㅇ', 'yu'), 'ヨ': ('ㅇ', 'yo'),
              'ワ': ('ㅇ', 'wa'), 'ヲ': ('ㅇ', 'o'), 'ヴ': ('ㅂ', 'u')})
_KATA_PAIRS = {
    'ティ': ('ㅌ', 'i'), 'ディ': ('ㄷ', 'i'), 'トゥ': ('ㅌ', 'u'), 'ドゥ': ('ㄷ', 'u'),
    'ファ': ('ㅍ', 'a'), 'フィ': ('ㅍ', 'i'), 'フェ': ('ㅍ', 'e'), 'フォ': ('ㅍ', 'o'),
    'ヴァ': ('ㅂ', 'a'), 'ヴィ': ('ㅂ', 'i'), 'ヴェ': ('ㅂ', 'e'), 'ヴォ': ('ㅂ', 'o'),
    'ウィ': ('ㅇ', 'wi'), 'ウェ': ('ㅇ', 'we'), 'ウォ': ('ㅇ', 'wo'), 'イェ': ('ㅇ', 'ye'),
    # ウイスキー, ウエスト, ウオーター: the w written with a full-size vowel.
    'ウイ': ('ㅇ', 'wi'), 'ウエ': ('ㅇ', 'we'), 'ウオ': ('ㅇ', 'wo'), 'ホワ': ('ㅎ', 'wa'),
    'シェ': ('ㅅ', 'ye'), 'ジェ': ('ㅈ', 'e'), 'チェ': ('ㅊ', 'e'), 'デュ': ('ㄷ', 'yu'),
    'テュ': ('ㅌ', 'yu'), 'クァ': ('ㅋ', 'wa'), 'クォ': ('ㅋ', 'wo'), 'グァ': ('ㄱ', 'wa'),
}
_LOAN_VOWELS = {'a': 'ㅏ', 'i': 'ㅣ', 'u': 'ㅜ', 'e': 'ㅔ', 'o': 'ㅗ', 'ya': 'ㅑ',
                'yu': 'ㅠ', 'yo': 'ㅛ', 'wa': 'ㅘ', 'wi': 'ㅟ', 'we': 'ㅞ', 'wo': 'ㅝ',
                'ye': 'ㅖ', 'eu': 'ㅡ', 'eo': 'ㅓ', 'yeo': 'ㅕ', 'ae': 'ㅐ'}
_SMALL = {'ャ': 'ya', 'ュ': 'yu', 'ョ': 'yo', 'ァ': 'a', 'ィ': 'i', 'ゥ': 'u', 'ェ': 'e', 'ォ': 'o'}
# Kana whose u is usually an added vowel of a consonant cluster.
_EPENTHETIC_U = set('クグスズツプブフヴ')
# The final a sound of -er, -or, -ar becomes 어 (센터, 플레이어, 타워).
_ER_VOWELS = {'a': 'eo', 'ya': 'eo', 'wa': 'wo'}
# ック, ップ, ット: the consonant that ッ doubles, as a final.
_GEMINATE_FINAL = {'ク': 'ㄱ', 'プ': 'ㅂ', 'ト': 'ㅅ'}
# Consonants before which a short-vowel stop stays a syllable of its own.
_SONORANT_INITIALS = ('ㄹ', 'ㄴ', 'ㅁ')


def _loan_units(word):
    """Cut a katakana word into units (initial, vowel key, kana)."""
    units = []
    i = 0
    while i < len(word):
        two = word[i:i + 2]
        c = word[i]
        if two in _KATA_PAIRS:
            init, v = _KATA_PAIRS[two]
            units.append((init, v, two))
            i += 2
        elif c in _KATA and i + 1 < len(word) and word[i + 1] in _SMALL and _KATA[c][1] == 'i':
            init = _KATA[c][0]
            v = _SMALL[word[i + 1]]
            if v in ('a', 'u', 'o'):
                v = 'y' + v
            if init in ('ㅈ', 'ㅊ') and v.startswith('y'):
                v = v[1]
            if init in ('ㅋ', 'ㄱ') and v == 'ya':
                v = 'ae'                # キャンプ 캠프, ギャップ 갭: the a of "camp"
            units.append((init, v, word[i:i + 2]))
            i += 2
        elif c in _KATA:
            units.append((_KATA[c][0], _KATA[c][1], c))
            i += 1
        elif c in 'ーンッ':
            units.append((None, c, c))
            i += 1
        else:
            return None
    return units


def _is_consonant(unit):
    return unit is not None and unit[0] not in (None, 'ㅇ')


def _is_w_glide(unit):
    return unit is not None and unit[0] == 'ㅇ' and unit[1] in ('wa', 'wi', 'we', 'wo')


def _is_plain_vowel(unit):
    return unit is not None and unit[0] == 'ㅇ' and unit[1] in ('a', 'i', 'u', 'e', 'o')


def _syllable_vowel(text):
    if text and is_syllable(text[-1]):
        return split(text[-1])[1]
    return None


def katakana_to_hangul(word):
    """Hangul spelling of a katakana loanword by rule (ゲーム → 게임)."""
    units = _loan_units(word)
    if not units:
        return None
    out = ''
    n = len(units)
    skip = False
    prev_vowel = None   # vowel key of the last unit written
    for k, (init, v, kana) in enumerate(units):
        if skip:
            skip = False
            continue
        nxt = units[k + 1] if k + 1 < n else None
        after = units[k + 2] if k + 2 < n else None
        last = nxt is None
        if init is None:
            if v == 'ン':
                if nxt is not None and nxt[0] in ('ㅂ', 'ㅍ', 'ㅁ'):
                    final = 'ㅁ'        # キャンプ, シャンプー, ガンマ, コンマ
                elif nxt is not None and nxt[0] in ('ㄱ', 'ㅋ'):
                    final = 'ㅇ'        # リンク, シングル, キング
                    if nxt[2] == 'グ' and after is None:
                        skip = True
                else:
                    final = 'ㄴ'
                out = add_final(out, final) or out + ('응' if final == 'ㅇ' else '은')
            elif v == 'ー':
                if _syllable_vowel(out) in (_V['ㅔ'], _V['ㅞ']) and split(out[-1])[2] == 0:
                    out += '이'         # ゲーム 게임, ハイウエー 하이웨이
            elif v == 'ッ' and nxt is not None:
                final = _GEMINATE_FINAL.get(nxt[2])
                if nxt[2] == 'キ' and after is None:
                    final = 'ㄱ'        # デッキ, ステッキ
                elif final and not (after is None or _is_plain_vowel(after) or
                                     (_is_consonant(after) and after[0] not in _SONORANT_INITIALS)):
                    final = None        # ヒット is 히트 before a vowel mark, スリッパ ...
                if final and add_final(out, final):
                    out = add_final(out, final)
                    skip = True
            prev_vowel = None if v != 'ー' else prev_vowel
            continue
        followed_by_consonant = _is_consonant(nxt)
        if kana == 'ル' and out and (last or followed_by_consonant):
            attached = add_final(out, 'ㄹ')
            if attached:
                out = attached
                continue
        if kana == 'ム' and out and (last or followed_by_consonant):
            attached = add_final(out, 'ㅁ')
            # フィルム 필름: after a final ㄹ the ㄹ is written twice.
            out = attached or out + ('름' if split(out[-1])[2] == _T['ㄹ'] else '음')
            prev_vowel = None
            continue
        # ボウル, ショウ: ウ after an o is the long vowel.
        if kana == 'ウ' and prev_vowel in ('o', 'yo'):
            continue
        if kana in ('ト', 'ド'):
            # After a short open syllable a medial ト is mostly a real "to"
            # (トマト, アトム, カトリック); after a long vowel, ン, ッ, a
            # diphthong or a cluster it closes a word inside the word.
            closed = k > 0 and (units[k - 1][0] is None or units[k - 1][2] in ('イ', 'ウ') or
                                units[k - 1][2] in _EPENTHETIC_U)
            if last:
                v = 'eu'
            elif nxt[2] in ('ラ', 'リ', 'レ', 'ロ'):
                v = 'eu'                # トラック, ドリンク
            elif closed and (followed_by_consonant or _is_w_glide(nxt)):
                v = 'eu'                # ハードル, ホワイトハウス, ソフトウェア
        if kana == 'ツ':
            if nxt is not None and nxt[1] == 'ー':
                init = 'ㅌ'             # ツアー 투어, ツール 툴
            elif nxt is not None and nxt[2] in ('ラ', 'リ', 'レ', 'ロ'):
                init, v = 'ㅌ', 'eu'    # ツリー 트리
        if kana == 'ワ' and nxt is not None and nxt[1] == 'ー':
            v = 'wo'                    # ワーク, ネットワーク
        # A closing -er (センター, プレーヤー, タワー) is 어 / 워.
        if k > 0 and v in _ER_VOWELS and init is not None and nxt is not None and \
                nxt[1] == 'ー' and after is None and (init != 'ㅇ' or v != 'a'):
            v = _ER_VOWELS[v]
        # ヘア, ペア, エア, ウェア: a after e is the -air, -ear of English.
        if kana == 'ア' and prev_vowel in ('e', 'we'):
            v = 'eo'
        # -tion, -sion: ション 션, ジョン 전 (the name ジョン stays 존).
        if k > 0 and nxt is not None and nxt[1] == 'ン':
            if kana == 'ショ':
                v = 'yeo'
            elif kana == 'ジョ':
                v = 'eo'
        if kana in _EPENTHETIC_U and (last or followed_by_consonant or _is_w_glide(nxt)):
            v = 'eu'
        out += join(_L[init], _V[_LOAN_VOWELS[v]])
        prev_vowel = v
    return out or None


def can_form(verb, stem_class='0'):
    """The Korean of a potential verb: the future adnominal of verb and 수 있다.

    verb ends in 다; stem_class is the second character of its word code,
    which says how the stem changes before 을 (듣다 → 들을, 돕다 → 도울,
    짓다 → 지을). None when verb is not a Korean predicate.
    """
    if not verb.endswith('다') or len(verb) < 2 or not is_syllable(verb[-2]):
        return None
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
