"""Finds the Korean spelling of a katakana loanword or foreign name among
the Hangul nouns of a Korean word list.

The rules of loanword_spelling.py give one spelling of a katakana word;
Korean dictionaries often write another (シンガポール: the rules give 싱가폴,
the usual spelling is 싱가포르; ドナルド 도날드 and 도널드). Both spellings
come from one source word, so they differ only where katakana hides a sound
of it: the vowel of an unstressed syllable (ㅏ, ㅓ, ㅐ, ㅔ), a vowel added
to a lone consonant (ㅡ), an l written once or twice (벨리 and 버리), a
voiced or unvoiced final -s (즈 and 스). A Korean noun is taken for the
spelling of a katakana word when it sounds the same up to such differences,
weighed by a small edit distance over their sounds.

Pure functions and one read-only index; no state beyond it.
"""

import collections

import jkmain_hangul as hg
import loanword_spelling

# Sounds of the initial and final consonants, by their jamo index. A final
# stands for the consonant of the source word that closes the syllable
# (택시 ㄱ k, 로봇 ㅅ t); ㅇ as a final is ng.
_INITIALS = ('g', 'k', 'n', 'd', 't', 'r', 'm', 'b', 'p', 's', 's', '', 'j', 'j', 'c', 'k', 't', 'p', 'h')
_FINALS = (None, 'k', 'k', 'k', 'n', 'n', 'n', 't', 'r', 'k', 'm', 'r', 'r', 'r', 'p', 'r', 'm',
           'p', 'p', 't', 't', 'ng', 't', 't', 'k', 't', 'p', 't')
_VOWELS = ('a', 'ae', 'ya', 'yae', 'eo', 'e', 'yeo', 'ye', 'o', 'wa', 'wae', 'we', 'yo', 'u', 'wo',
           'we', 'wi', 'yu', 'eu', 'ui', 'i')
_VOWEL_SET = frozenset(_VOWELS)
# Vowels that spell one source vowel in one language and the other: ㅓ is
# the schwa Korean writes where katakana has ア, エ or オ.
_NEAR_VOWELS = ({'a', 'eo', 'ae'}, {'e', 'ae', 'eo'}, {'o', 'eo'}, {'u', 'eu', 'eo'}, {'o', 'eu'},
                {'yeo', 'ye', 'yo'}, {'wo', 'o'}, {'ya', 'yae'})
_NEAR_CONSONANTS = ({'s', 'j'}, {'j', 'c'}, {'n', 'ng'})
NEAR_VOWEL, NEAR_CONSONANT = 0.3, 0.4
OTHER_VOWEL, OTHER_CONSONANT = 1.0, 1.5
ADDED_VOWEL, OTHER_VOWEL_GAP, DOUBLED, OTHER_GAP = 0.3, 0.8, 0.2, 1.2
# A spelling of MIN_SOUNDS_NEAR sounds or more is taken when it differs by
# at most PER_SOUND a sound (and MAX_DISTANCE in all); a shorter one only
# when it is the same, for one near sound of a short word is as often
# another word (ワイド 와이드, not 와이더).
PER_SOUND, MAX_DISTANCE, MIN_SOUNDS_NEAR = 0.08, 0.7, 6


def sounds(hangul):
    """The sounds of a Hangul word, consonants and vowels in order, or None."""
    out = []
    for ch in hangul:
        if not hg.is_syllable(ch):
            return None
        l, v, t = hg.split(ch)
        if _INITIALS[l]:
            out.append(_INITIALS[l])
        out.append(_VOWELS[v])
        if _FINALS[t]:
            out.append(_FINALS[t])
    return tuple(out)


def skeleton(units):
    """The consonants of a word's sounds, a consonant written twice in a row
    (the l of 벨리) once and the g after ng (리빙그스턴) left out: the key
    under which spellings of one source word meet."""
    out = []
    last = None
    for s in units:
        if s in _VOWEL_SET:
            last = None
            continue
        c = 'n' if s == 'ng' else ('s' if s in ('j', 'c') else s)
        if c != last and not (c == 'g' and last == 'n'):
            out.append(c)
        last = c
    return ''.join(out)


def _near(a, b, groups):
    return any(a in g and b in g for g in groups)


def _substitution(a, b):
    if a == b:
        return 0.0
    if (a in _VOWEL_SET) != (b in _VOWEL_SET):
        return None
    if a in _VOWEL_SET:
        return NEAR_VOWEL if _near(a, b, _NEAR_VOWELS) else OTHER_VOWEL
    return NEAR_CONSONANT if _near(a, b, _NEAR_CONSONANTS) else OTHER_CONSONANT


def _gap(units, i):
    s = units[i]
    before = units[i - 1] if i > 0 else None
    if s == 'eu':
        return ADDED_VOWEL
    if s in _VOWEL_SET:
        return OTHER_VOWEL_GAP
    if s == before or (s == 'g' and before == 'ng'):
        return DOUBLED
    return OTHER_GAP


def gaps(units):
    """What leaving out each sound of a word costs."""
    return [_gap(units, i) for i in range(len(units))]


_SOUNDS = sorted(_VOWEL_SET | set(_INITIALS) | set(_FINALS) - {None, ''})
_SUBSTITUTIONS = {(a, b): _substitution(a, b) for a in _SOUNDS for b in _SOUNDS}


def distance(a, b, limit=float('inf'), gaps_b=None):
    """Edit distance of two sound sequences, weighed by how alike the sounds
    are; once every path costs more than limit, some value above it."""
    gaps_b = gaps_b or gaps(b)
    prev = [0.0]
    for g in gaps_b:
        prev.append(prev[-1] + g)
    for i in range(len(a)):
        gap_a = _gap(a, i)
        row = [prev[0] + gap_a]
        for j in range(len(b)):
            best = min(prev[j + 1] + gap_a, row[j] + gaps_b[j])
            sub = _SUBSTITUTIONS[(a[i], b[j])]
            if sub is not None:
                best = min(best, prev[j] + sub)
            row.append(best)
        if min(row) > limit:
            return min(row)
        prev = row
    return prev[-1]


def max_distance(n):
    """The largest distance between spellings of n sounds (the shorter one's)
    that still says one source word."""
    return min(MAX_DISTANCE, PER_SOUND * n) if n >= MIN_SOUNDS_NEAR else 0.0


class SpellingIndex:
    """Korean nouns by the consonant skeleton of their sounds."""

    def __init__(self, words):
        self.by_skeleton = collections.defaultdict(list)
        for word in words:
            units = sounds(word)
            if units:
                self.by_skeleton[skeleton(units)].append((word, units, gaps(units)))

    def spellings(self, katakana):
        """(distance, Korean) of the nouns that spell a katakana word, nearest first."""
        ruled = loanword_spelling.katakana_to_hangul(katakana)
        units = sounds(ruled) if ruled else None
        if not units:
            return []
        # A long ア-column sound at the end is the English -er, which Korean
        # writes 어 (ベンダー 벤더, エンコーダー 인코더): a noun ending in 아
        # there is another word.
        er_ending = katakana.endswith('ー') and units[-1] == 'eo'
        found = []
        for word, other, other_gaps in self.by_skeleton.get(skeleton(units), ()):
            if abs(len(other) - len(units)) > 3 or (er_ending and other[-1] == 'a'):
                continue
            most = max_distance(min(len(units), len(other)))
            d = distance(units, other, most, other_gaps)
            if d <= most + 1e-9:
                found.append((round(d, 2), word))
        return sorted(found)
