"""Korean spelling of katakana loanwords and foreign names.

Korean writes a loanword after the sounds of its source word; katakana
keeps enough of them for rules to come close:

- Long vowels are not written (ボール 볼, チーム 팀), except エー, which is
  에이 (ゲーム 게임), and a closing -er after an a-sound, which is 어 (센터).
- Katakana adds a vowel to every consonant that stands alone in the source
  word (the ク of クリック, the ト of テスト). Korean writes such a consonant
  as a final where its rules let it, and with ㅡ elsewhere: ル is ㄹ (볼),
  ム is ㅁ (필름), ク and プ after a short vowel are ㄱ and ㅂ (택시, 콘셉트),
  ッ + ク/プ/ト closing a syllable are ㄱ/ㅂ/ㅅ (킥, 스킵, 로봇).
- ン is ㅁ before ㅂ ㅍ ㅁ, ㅇ before ㄱ ㅋ and in a closing ング (킹).
- Sounds Japanese lacks: ティ 티, ディ 디, ファ 파, フィ 피, フェ 페, フォ 포,
  ヴァ 바, ヴィ 비, ウィ 위, ウェ 웨, ウォ 워, シェ 셰, ジェ 제, チェ 체.
- An l between vowels is written ㄹㄹ (카탈루냐); katakana does not tell l
  from r, so the rules take l where it is the likelier.
- The a of a syllable closed by a consonant is mostly English [æ], 애
  (팩스, 캠프); the y of キャ, ギャ too (캐릭터).

`katakana_to_hangul` returns None for text that is not katakana.
"""

_SBASE = 0xAC00
_L = {c: i for i, c in enumerate('ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ')}
_V = {c: i for i, c in enumerate('ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ')}
_T = {c: i for i, c in enumerate(' ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ')}

_VOWELS = {'a': 'ㅏ', 'i': 'ㅣ', 'u': 'ㅜ', 'e': 'ㅔ', 'o': 'ㅗ', 'ya': 'ㅑ', 'yu': 'ㅠ',
           'yo': 'ㅛ', 'ye': 'ㅖ', 'wa': 'ㅘ', 'wi': 'ㅟ', 'we': 'ㅞ', 'wo': 'ㅝ', 'eu': 'ㅡ',
           'eo': 'ㅓ', 'yeo': 'ㅕ', 'ae': 'ㅐ', 'yae': 'ㅒ'}

# Plain kana: (initial, vowel).
_KANA = {}
for _row, _init in (('アイウエオ', 'ㅇ'), ('カキクケコ', 'ㅋ'), ('ガギグゲゴ', 'ㄱ'),
                    ('サシスセソ', 'ㅅ'), ('ザジズゼゾ', 'ㅈ'), ('タチツテト', 'ㅌ'),
                    ('ダヂヅデド', 'ㄷ'), ('ナニヌネノ', 'ㄴ'), ('ハヒフヘホ', 'ㅎ'),
                    ('バビブベボ', 'ㅂ'), ('パピプペポ', 'ㅍ'), ('マミムメモ', 'ㅁ'),
                    ('ラリルレロ', 'ㄹ')):
    for _kana, _vowel in zip(_row, 'aiueo'):
        _KANA[_kana] = (_init, _vowel)
_KANA.update({'チ': ('ㅊ', 'i'), 'ツ': ('ㅊ', 'eu'), 'フ': ('ㅍ', 'u'), 'ヂ': ('ㅈ', 'i'),
              'ヅ': ('ㅈ', 'eu'), 'ヤ': ('ㅇ', 'ya'), 'ユ': ('ㅇ', 'yu'), 'ヨ': ('ㅇ', 'yo'),
              'ワ': ('ㅇ', 'wa'), 'ヲ': ('ㅇ', 'o'), 'ヴ': ('ㅂ', 'u'), 'ヰ': ('ㅇ', 'i'),
              'ヱ': ('ㅇ', 'e')})

# Kana followed by a small vowel: sounds Japanese lacks.
_PAIRS = {
    'ティ': ('ㅌ', 'i'), 'ディ': ('ㄷ', 'i'), 'トゥ': ('ㅌ', 'u'), 'ドゥ': ('ㄷ', 'u'),
    'テュ': ('ㅌ', 'yu'), 'デュ': ('ㄷ', 'yu'),
    'ファ': ('ㅍ', 'a'), 'フィ': ('ㅍ', 'i'), 'フェ': ('ㅍ', 'e'), 'フォ': ('ㅍ', 'o'),
    'フュ': ('ㅍ', 'yu'),
    'ヴァ': ('ㅂ', 'a'), 'ヴィ': ('ㅂ', 'i'), 'ヴェ': ('ㅂ', 'e'), 'ヴォ': ('ㅂ', 'o'),
    'ヴュ': ('ㅂ', 'yu'),
    'ウィ': ('ㅇ', 'wi'), 'ウェ': ('ㅇ', 'we'), 'ウォ': ('ㅇ', 'wo'), 'ウァ': ('ㅇ', 'wa'),
    'イェ': ('ㅇ', 'ye'),
    'シェ': ('ㅅ', 'ye'), 'ジェ': ('ㅈ', 'e'), 'チェ': ('ㅊ', 'e'),
    'ツァ': ('ㅊ', 'a'), 'ツィ': ('ㅊ', 'i'), 'ツェ': ('ㅊ', 'e'), 'ツォ': ('ㅊ', 'o'),
    'クァ': ('ㅋ', 'wa'), 'クィ': ('ㅋ', 'wi'), 'クェ': ('ㅋ', 'we'), 'クォ': ('ㅋ', 'wo'),
    'グァ': ('ㄱ', 'wa'), 'グィ': ('ㄱ', 'wi'), 'グェ': ('ㄱ', 'we'), 'グォ': ('ㄱ', 'wo'),
    'スィ': ('ㅅ', 'i'), 'ズィ': ('ㅈ', 'i'),
    # The w of the source word written with a full-size vowel.
    'クイ': ('ㅋ', 'wi'), 'クエ': ('ㅋ', 'we'), 'クオ': ('ㅋ', 'wo'),
    'ホワ': ('ㅎ', 'wa'), 'ホウィ': ('ㅎ', 'wi'), 'ウイ': ('ㅇ', 'wi'), 'ウエ': ('ㅇ', 'we'),
    'ウオ': ('ㅇ', 'wo'),
}
# Vowels with a y or w glide and the vowel without it.
_WITHOUT_GLIDE = {'ㅑ': 'ㅏ', 'ㅒ': 'ㅐ', 'ㅕ': 'ㅓ', 'ㅖ': 'ㅔ', 'ㅛ': 'ㅗ', 'ㅠ': 'ㅜ', 'ㅘ': 'ㅏ', 'ㅙ': 'ㅐ',
                  'ㅝ': 'ㅓ', 'ㅞ': 'ㅔ', 'ㅟ': 'ㅣ'}
_SMALL_Y = {'ャ': 'a', 'ュ': 'u', 'ョ': 'o'}
_SMALL_VOWELS = {'ァ': 'a', 'ィ': 'i', 'ゥ': 'u', 'ェ': 'e', 'ォ': 'o'}
_DASHES = 'ー－―‐'

# Kana whose vowel is mostly one katakana added to a lone consonant.
_ADDED_VOWEL = set('クグスズツプブフヴルム')
_LIQUIDS = set('ラリルレロ')
# ッ + this kana closing a syllable: the final it becomes.
_STOP_FINAL = {'ク': 'ㄱ', 'キ': 'ㄱ', 'プ': 'ㅂ', 'ト': 'ㅅ'}
# A lone ク or プ after a short vowel: the final it becomes.
_SHORT_FINAL = {'ク': 'ㄱ', 'プ': 'ㅂ'}
# Consonants that keep an l in a cluster before a liquid (クラス 클래스):
# katakana does not tell l from r; these are the likelier l.
_L_CLUSTER = set('クスプ')
# The closing kana of an -er that technical writing writes without its
# long vowel after another long vowel (コンピュータ, メーカ, ユーザ); a
# タ needs two kana before it (ベータ, シータ are Greek letters).
_CLIPPED_ER = frozenset('タカザ')
# A kana and a full-size vowel that write a w (クイズ 퀴즈), except after ッ,
# where the consonant closes a word before a vowel (チェックイン).
_FULL_SIZE_W = frozenset({'クイ', 'クエ', 'クオ'})
# The a of -er written with these kana: 어, 워.
_ER_VOWELS = {'a': 'eo', 'ya': 'eo', 'wa': 'wo'}


def in_ks_x_1001(ch):
    """True when ch has a two-byte KS X 1001 code. Python's euc_kr codec also
    writes syllables outside KS X 1001 as eight-byte jamo sequences, which
    the dictionary cannot hold."""
    try:
        return len(ch.encode('euc_kr')) <= 2
    except UnicodeEncodeError:
        return False


class _Unit:
    """One katakana syllable: initial jamo, vowel key and its kana."""

    __slots__ = ('init', 'vowel', 'kana')

    def __init__(self, init, vowel, kana):
        self.init = init
        self.vowel = vowel
        self.kana = kana

    @property
    def special(self):
        return self.init is None

    @property
    def consonant(self):
        return self.init is not None and self.init != 'ㅇ'


def _units(word):
    """The katakana syllables of word, or None when word is not katakana."""
    units = []
    i = 0
    while i < len(word):
        c = word[i]
        three, two = word[i:i + 3], word[i:i + 2]
        if three in _PAIRS:
            units.append(_Unit(*_PAIRS[three], three))
            i += 3
        elif two in _PAIRS and not (two in _FULL_SIZE_W and i > 0 and word[i - 1] == 'ッ'):
            units.append(_Unit(*_PAIRS[two], two))
            i += 2
        elif c in _KANA and i + 1 < len(word) and word[i + 1] in _SMALL_Y and _KANA[c][1] == 'i':
            init = _KANA[c][0]
            vowel = 'y' + _SMALL_Y[word[i + 1]]
            if init in ('ㅈ', 'ㅊ'):
                vowel = vowel[1:]             # ジャ 자, チュ 추: the y is in the consonant
            elif init in ('ㅋ', 'ㄱ') and vowel == 'ya':
                vowel = 'ae'                  # キャンプ 캠프, ギャップ 갭
            units.append(_Unit(init, vowel, word[i:i + 2]))
            i += 2
        elif c in _KANA:
            init, vowel = _KANA[c]
            # A small vowel after a kana of its own column lengthens it (ドォ);
            # after another it replaces the vowel (ヂェ, ニェ).
            if i + 1 < len(word) and word[i + 1] in _SMALL_VOWELS:
                vowel = _SMALL_VOWELS[word[i + 1]]
                if c in 'シジチ' and vowel == 'e':
                    vowel = 'ye' if c == 'シ' else 'e'
                units.append(_Unit(init, vowel, word[i:i + 2]))
                i += 2
                continue
            units.append(_Unit(init, vowel, c))
            i += 1
        elif c in 'ンッ' or c in _DASHES:
            units.append(_Unit(None, 'ー' if c in _DASHES else c, c))
            i += 1
        elif c in _SMALL_VOWELS or c in _SMALL_Y or c in 'ヮヵヶ':
            # A small kana that joins nothing reads as its full-size kana.
            full = chr(ord(c) + 1) if c not in 'ヵヶ' else ('カ' if c == 'ヵ' else 'ケ')
            if full not in _KANA:
                return None
            units.append(_Unit(*_KANA[full], c))
            i += 1
        else:
            return None
    return units


class _Writer:
    """Hangul syllables under construction: [initial, vowel, final] jamo."""

    def __init__(self):
        self.syllables = []

    def add(self, init, vowel_key):
        self.syllables.append([init, _VOWELS[vowel_key], ' '])

    def open(self):
        return bool(self.syllables) and self.syllables[-1][2] == ' '

    def close(self, final):
        """Put final under the last syllable when it is open and the closed
        syllable is one of the common Hangul syllables (KS X 1001) that the
        engine can write: not 웨 + ㅅ (ウェット 웨트) nor 퀘 + ㄹ (クエリ 퀘리)."""
        if not self.open():
            return False
        init, vowel, _ = self.syllables[-1]
        if not in_ks_x_1001(chr(_SBASE + (_L[init] * 21 + _V[vowel]) * 28 + _T[final])):
            return False
        self.syllables[-1][2] = final
        return True

    def close_without_glide(self, final):
        """Close the last syllable with final, its vowel without the y or w
        glide, where only that makes a syllable Korean writes (キョン 콘,
        ウィークエンド 위켄드, not 쿄은, 위퀘은드)."""
        if not self.open() or self.syllables[-1][1] not in _WITHOUT_GLIDE:
            return False
        vowel = self.syllables[-1][1]
        self.syllables[-1][1] = _WITHOUT_GLIDE[vowel]
        if self.close(final):
            return True
        self.syllables[-1][1] = vowel
        return False

    def last_vowel(self):
        return self.syllables[-1][1] if self.syllables else None

    def set_vowel(self, vowel_key):
        self.syllables[-1][1] = _VOWELS[vowel_key]

    def text(self):
        return ''.join(chr(_SBASE + (_L[i] * 21 + _V[v]) * 28 + _T[t]) for i, v, t in self.syllables)


def _ends_consonant(unit):
    """True when unit, read as a lone consonant, stands where the source word has one."""
    return unit is None or unit.consonant or (unit.init == 'ㅇ' and unit.vowel.startswith('w'))


def katakana_to_hangul(word):
    """Hangul spelling of a katakana loanword or foreign name (ゲーム → 게임)."""
    units = _units(word)
    if not units:
        return None
    n = len(units)
    out = _Writer()
    skip = 0
    # Whether the last syllable written has a short vowel of its own (not
    # lengthened, not a diphthong's second half, not an added vowel).
    short = False
    doubled = False     # only the first l between vowels is taken for an l
    for k, u in enumerate(units):
        if skip:
            skip -= 1
            continue
        prev = units[k - 1] if k > 0 else None
        nxt = units[k + 1] if k + 1 < n else None
        after = units[k + 2] if k + 2 < n else None
        if u.special:
            if u.kana == 'ン':
                if nxt is not None and nxt.init in ('ㅂ', 'ㅍ', 'ㅁ') and nxt.kana[0] not in 'フヴ':
                    final = 'ㅁ'
                elif nxt is not None and nxt.init in ('ㄱ', 'ㅋ'):
                    final = 'ㅇ'
                    # キング 킹: the g of -ng is not written at the end or before -s.
                    if nxt.kana == 'グ' and (after is None or (after.kana == 'ス' and k + 3 == n)):
                        skip = 1
                else:
                    final = 'ㄴ'
                if not out.close(final) and not out.close_without_glide(final):
                    out.add('ㅇ', 'eu')
                    out.close(final)
            elif u.kana == 'ッ':
                # ピックルス 피클스, カップル 커플: before ル the consonant begins
                # the cluster of -ckle, -ple and closes nothing.
                if nxt is not None and nxt.kana in _STOP_FINAL and (
                        after is None or (after.consonant and after.kana != 'ル') or
                        after.kana in 'アイウエオ') and \
                        (nxt.kana != 'キ' or after is None) and out.close(_STOP_FINAL[nxt.kana]):
                    skip = 1
            elif out.last_vowel() in ('ㅔ', 'ㅞ') and out.open() and prev is not None and not prev.special:
                out.add('ㅇ', 'i')            # ゲーム 게임, テーブル 테이블
            short = False
            continue

        kana, init, vowel = u.kana, u.init, u.vowel
        lone = kana in _ADDED_VOWEL and _ends_consonant(nxt) and k > 0 or \
            kana in _ADDED_VOWEL and nxt is not None and nxt.consonant
        if kana in ('ト', 'ド'):
            # トマト 토마토: a ト before a vowel or after a short open syllable
            # is a real "to"; closing the word or a cluster it is 트.
            closed = prev is not None and (prev.special or prev.kana in ('イ', 'ウ') or
                                           (prev.kana in _ADDED_VOWEL))
            lone = nxt is None and (closed or k == 0) or \
                nxt is not None and (nxt.kana in _LIQUIDS or
                                     (closed and _ends_consonant(nxt) and nxt.kana != 'ー'))
        if kana == 'ム' and nxt is not None and nxt.init == 'ㅇ' and k > 0 and out.close('ㅁ'):
            continue                          # タイムアウト 타임아웃
        if kana == 'ル' and nxt is not None and nxt.kana in 'アイウエオ' and k > 1 and \
                prev.kana in ('ー', 'ト', 'ド') and out.close('ㄹ'):
            short = False
            continue                          # メールアドレス 메일어드레스: a word ends in the l
        if kana == 'ト' and nxt is not None and nxt.kana in 'アイウエオ' and prev is not None and \
                prev.kana in ('ル', 'ン') and k > 1:
            lone = True                       # ボルトアンペア 볼트암페어: a word ends in the t
        if kana == 'ル' and nxt is None and k > 1 and prev is not None and not prev.special \
                and prev.vowel == 'a' and out.open() and out.close('ㄹ'):
            out.syllables[-1][1] = _VOWELS['eo']   # デジタル 디지털, ケミカル 케미컬
            continue
        if lone:
            if kana == 'ズ' and nxt is None and prev is not None and prev.kana in ('ン', 'ル', 'ム'):
                init = 'ㅅ'                   # ジョーンズ 존스, チャールズ 찰스: a name's closing -s
            if kana == 'ト' and nxt is None and k > 1 and prev.kana == 'ウ' and \
                    units[k - 2].vowel == 'a' and out.close('ㅅ'):
                continue                      # アウト 아웃
            if kana == 'ル' and (out.close('ㄹ') or prev is not None and prev.kana in _L_CLUSTER and
                                 out.syllables[-1][2] == 'ㄹ'):
                short = False
                continue                      # ホテル 호텔; ピックルス 피클스 after the l of a cluster
            if kana == 'ム' and k > 0:
                if out.close('ㅁ'):
                    short = False
                    continue
                out.add('ㄹ' if out.syllables[-1][2] == 'ㄹ' else 'ㅇ', 'eu')
                out.close('ㅁ')
                short = False
                continue
            if kana in _SHORT_FINAL and short and nxt is not None and nxt.kana not in _LIQUIDS \
                    and nxt.consonant and out.close(_SHORT_FINAL[kana]):
                short = False
                continue
            if kana == 'ツ' and nxt is not None and nxt.kana in _LIQUIDS:
                init = 'ㅌ'                   # ツリー 트리
            out.add(init, 'eu')
            # スライド 슬라이드, クラス 클래스: the l of a cluster is ㄹㄹ.
            if nxt is not None and nxt.kana in _LIQUIDS and kana in _L_CLUSTER and \
                    (kana == 'ス' or k + 2 < n) and not (prev is not None and prev.kana == 'ス') and \
                    (kana != 'プ' or k == 0 and (nxt.kana == 'ラ' and (after is None or after.kana != 'イ') or
                                                 nxt.kana == 'レ' and after is not None and after.kana in 'イー')):
                out.close('ㄹ')
            short = False
            continue
        # ボウル, ショウ: ウ after an o is its long vowel.
        if kana == 'ウ' and prev is not None and not prev.special and prev.vowel in ('o', 'yo'):
            continue
        # スイッチ 스위치, ツイスト 트위스트: the w of a cluster.
        if kana in ('ス', 'ツ', 'ズ') and nxt is not None and nxt.kana in ('イ', 'エ', 'オ'):
            out.add('ㅌ' if kana == 'ツ' else init, 'eu')
            out.add('ㅇ', {'イ': 'wi', 'エ': 'we', 'オ': 'wo'}[nxt.kana])
            skip = 1
            short = True
            continue
        if kana == 'ツ' and nxt is not None and nxt.kana == 'ー':
            init, vowel = 'ㅌ', 'u'           # ツアー 투어, ツール 툴

        if kana == 'ワ' and nxt is not None and nxt.kana == 'ー':
            vowel = 'wo'                      # ネットワーク 네트워크, ワード 워드
        if kana == 'サ' and k == 0 and nxt is not None and (nxt.kana == 'ー' and after is not None or
                                                           nxt.kana == 'ブ' and after is not None and after.consonant):
            vowel = 'eo'                      # サーバー 서버, サービス 서비스, サブメニュー 서브메뉴: ser-, sur-, sub-
        if kana == 'ア' and nxt is not None and nxt.kana == 'ッ' and after is not None and \
                after.kana == 'プ' and (k + 3 == n or (units[k + 3].consonant and units[k + 3].kana != 'ル')):
            vowel = 'eo'                      # バックアップ 백업, アップデート 업데이트 (not アップル)
        if kana == 'ナ' and k > 0 and nxt is not None and nxt.kana == 'ス' and after is None:
            vowel = 'eo'                      # ボーナス 보너스, マイナス 마이너스: -nus
        if kana == 'ラ' and prev is not None and prev.kana == 'グ' and nxt is not None and \
                nxt.kana == 'ム' and after is None:
            vowel = 'ae'                      # プログラム 프로그램, キログラム 킬로그램: -gram
        if kana in _CLIPPED_ER and nxt is None and k > 1 and prev.kana == 'ー' and (kana != 'タ' or k > 2):
            vowel = 'eo'                      # コンピュータ 컴퓨터, メーカ 메이커: -er without its ー
        if vowel == 'e' and nxt is not None and nxt.kana == 'ー' and after is not None and \
                after.kana == 'ジ' and k + 3 == n and kana != 'ペ' and (prev is None or prev.kana != 'ス') and \
                any(not v.special and v.kana not in _ADDED_VOWEL for v in units[:k]):
            # イメージ 이미지, メッセージ 메시지: an unstressed -age; the page
            # and stage of ホームページ, バックステージ are stressed.
            vowel = 'i'
            skip = 1
        if kana == 'ホ' and nxt is not None and nxt.kana == 'ン' and after is None and k > 0:
            init = 'ㅍ'                       # ヘッドホン 헤드폰: the -phone
        if kana == 'チャ' and nxt is None and k > 1:
            vowel = 'eo'                      # アーキテクチャ 아키텍처
        if k > 1 and nxt is not None and nxt.kana == 'ン' and after is not None and \
                after.kana == 'ト' and k + 3 == n and kana in ('メ', 'タ', 'ダ', 'ジェ'):
            vowel = 'eo'                      # ドキュメント 도큐먼트, アシスタント 어시스턴트
        if k > 0 and kana in ('ソ', 'ズ', 'ブ', 'ト') and nxt is not None and nxt.kana == 'ン' and after is None:
            vowel = 'eo' if kana == 'ト' else 'eu'   # ジョンソン 존슨, シーズン 시즌, セブン 세븐, ボストン 보스턴
        if kana == 'オ' and k > 1 and prev is not None and not prev.special and prev.vowel == 'i' and \
                nxt is not None and nxt.kana == 'ン' and (after is None or after.consonant):
            vowel = 'eo'                      # ミリオン 밀리언, チャンピオン 챔피언: an unstressed -ion
        if kana == 'シュ' and nxt is None and k > 0:
            vowel = 'i'                       # フラッシュ 플래시, イングリッシュ 잉글리시
        if kana == 'キ' and nxt is None and prev is not None and prev.special and k > 1 and \
                units[k - 2].vowel == 'e':
            vowel = 'eu'                      # ケーキ 케이크, ブレーキ 브레이크
        long_a = nxt is not None and nxt.kana == 'ー' and vowel in _ER_VOWELS and \
            (init != 'ㅇ' or vowel != 'a')
        # スマート 스마트, カード 카드, パーク 파크, パーツ 파츠: before a
        # closing t, d, k, ts the long a is mostly an -ar; after s, z it is
        # the -cer, -ser of コンサート 콘서트, デザート 디저트.
        if long_a and k > 0 and not (after is not None and after.kana in ('ト', 'ド', 'ク', 'ツ') and
                                     vowel == 'a' and kana not in ('サ', 'ザ') and
                                     (k + 3 == n or units[k + 3].consonant)):
            vowel = _ER_VOWELS[vowel]        # センター 센터, インターネット 인터넷
        if kana == 'ア' and prev is not None and not prev.special and (
                prev.vowel in ('e', 'we', 'i') or prev.vowel == 'yu' and prev.kana != 'シュ'):
            vowel = 'eo'                      # ヘア 헤어, エリア 에리어
            if prev.vowel == 'i':
                vowel = 'a'                   # アジア 아시아, ピアノ 피아노
        elif kana == 'ア' and nxt is None and prev is not None and prev.kana in ('ト', 'ド', 'コ', 'ロ'):
            vowel = 'eo'                      # ストア 스토어, ドア 도어, スコア 스코어: -ore, -oor
        if k > 0 and nxt is not None and nxt.kana == 'ン' and kana in ('ショ', 'ジョ', 'チョ'):
            vowel = 'yeo' if kana == 'ショ' else 'eo'   # セッション 세션, ビジョン 비전
        if vowel in ('a', 'wa') and _closed(units, k) and init != "ㅇ":
            vowel = 'ae' if vowel == 'a' else vowel   # ファックス 팩스, キャンプ 캠프
        if kana in _LIQUIDS and k > 0 and out.open() and short and not doubled \
                and (nxt is not None or kana != 'ル'):
            out.close('ㄹ')                   # カタルーニャ 카탈루냐, ゴリラ 고릴라
            doubled = True
        out.add(init, vowel)
        short = nxt is None or nxt.kana != 'ー'
    return out.text() or None


def _closed(units, k):
    """True when the vowel of units[k] stands in a syllable closed by a consonant."""
    nxt = units[k + 1] if k + 1 < len(units) else None
    after = units[k + 2] if k + 2 < len(units) else None
    if nxt is None:
        return False
    if nxt.kana == 'ッ':
        return after is not None and after.kana[0] in 'クキプトチシツカ'
    if nxt.kana == 'ン':
        return after is not None and after.consonant
    return nxt.kana in ('ク', 'プ') and after is not None and after.consonant and \
        after.kana not in _LIQUIDS
