"""Katakana words of the EDRDG word lists (Debian edict and enamdict).

Both files are EUC-JP, one entry a line: the headwords (several joined by
`;`, each may carry a tag in parentheses such as `(P)`), then, for a word
written in Kanji or hiragana, its reading in brackets, then the senses
between slashes, each sense list opened by its tags in parentheses:

    ドラマー /(n) drummer/
    ダウンロード /(n,vs) download/
    アーカート /(s) Urquhart/
    ネコ;ねこ [...] /...

Only entries written in katakana alone are read: an entry with a reading is
a Japanese word that also has a katakana spelling. The lists are licensed
under Creative Commons Attribution-ShareAlike 3.0 by the Electronic
Dictionary Research and Development Group (README says so where the sources
are listed).
"""

import re

KATAKANA_WORD = re.compile(r'^[ァ-ヴー]+$')
_HEAD_TAG = re.compile(r'\([^)]*\)')
_SENSE_TAGS = re.compile(r'^\(([^)]*)\)')

# Name tags of enamdict and the part of speech each gives: person names
# (surname, given, male, female, full, unclassified, mostly persons),
# places and stations, companies and organisations, products.
NAME_CLASSES = {
    's': '名詞/人名', 'g': '名詞/人名', 'm': '名詞/人名', 'f': '名詞/人名', 'h': '名詞/人名',
    'u': '名詞/人名', 'p': '名詞/地名', 'st': '名詞/地名', 'c': '名詞/組織名', 'o': '名詞/組織名',
    'pr': '名詞/固有名詞',
}
# Tags of an edict sense that make the word a noun: a common noun, and one
# that takes する.
NOUN_TAGS = frozenset({'n', 'vs', 'adj-no', 'adj-na', 'n-adv', 'n-t'})


def _entries(path):
    """(katakana headwords, tags of the first sense) of each katakana-only entry."""
    with open(path, encoding='euc_jp', errors='replace') as f:
        for line in f:
            heads, sep, senses = line.partition(' /')
            if not sep or '[' in heads:
                continue
            words = [_HEAD_TAG.sub('', h) for h in heads.split(';')]
            words = [w for w in words if KATAKANA_WORD.match(w)]
            m = _SENSE_TAGS.match(senses)
            if words and m:
                yield words, m.group(1).split(',')


# Words of a gloss too common to tie a compound to its parts.
_GLOSS_STOP_WORDS = frozenset({'a', 'an', 'the', 'of', 'to', 'in', 'on', 'for', 'and', 'or', 'by', 'with', 'etc',
                               'e', 'g', 'i', 's', 'one', 'be', 'as', 'at'})
_GLOSS_WORD = re.compile(r'[a-z]+')
# A tag of a sense ((n,vs), (uk), (2)) has no blank; a note in parentheses
# ((wasei: game soft(ware))) is part of the gloss.
_SENSE_TAG = re.compile(r'\([^)\s]*\)')


def read_glosses(path):
    """The English words of the senses of each katakana headword (tags left
    out), so that a compound can be told from a word that
    only happens to be spelled by two others: スマートホーム "smart home"
    holds the glosses of スマート and ホーム, シークレット "secret" neither
    "seek" nor "let"."""
    glosses = {}
    with open(path, encoding='euc_jp', errors='replace') as f:
        for line in f:
            heads, sep, senses = line.partition(' /')
            if not sep or '[' in heads:
                continue
            words = set(_GLOSS_WORD.findall(_SENSE_TAG.sub(' ', senses).lower())) - _GLOSS_STOP_WORDS
            for head in heads.split(';'):
                head = _HEAD_TAG.sub('', head)
                if KATAKANA_WORD.match(head):
                    glosses.setdefault(head, set()).update(words)
    return glosses


# A sense that says the word names a person: "person who ...", "someone who
# ...", or one English word of a doer in -ist (guitarist, journalist). Words
# in -list name lists (checklist) unless in -alist (journalist, finalist);
# a few verbs end so too (assist).
_PERSON_PHRASE = re.compile(r'\b(?:person|someone|one) (?:who|whose|in charge)\b')
_IST_DOER = re.compile(r'^[a-z]{3,}ist$')
_IST_VERBS = frozenset({'assist', 'consist', 'desist', 'exist', 'insist', 'persist', 'resist', 'subsist'})


def _names_a_person(sense):
    gloss = _SENSE_TAG.sub(' ', sense).strip().lower()
    if _PERSON_PHRASE.search(gloss):
        return True
    return bool(_IST_DOER.match(gloss)) and gloss not in _IST_VERBS and \
        (not gloss.endswith('list') or gloss.endswith('alist'))


def read_person_nouns(path):
    """The katakana headwords whose first sense names a person, so that the
    generator treats them as persons (に after one is 에게): ギタリスト
    "guitarist", トレーナー "trainer (someone who works with athletes)"."""
    persons = set()
    with open(path, encoding='euc_jp', errors='replace') as f:
        for line in f:
            heads, sep, senses = line.partition(' /')
            if not sep or '[' in heads or not _names_a_person(senses.split('/', 1)[0]):
                continue
            persons.update(w for w in (_HEAD_TAG.sub('', h) for h in heads.split(';')) if KATAKANA_WORD.match(w))
    return persons


def read_names(path):
    """(headword, pos) of the katakana names, the first class an entry names
    for each headword, in file order."""
    seen = {}
    for words, tags in _entries(path):
        pos = next((NAME_CLASSES[t] for t in tags if t in NAME_CLASSES), None)
        if pos is None:
            continue
        for w in words:
            seen.setdefault(w, pos)
    return sorted(seen.items())


def read_nouns(path):
    """(headword, pos) of the katakana nouns; a noun one of whose entries takes
    する is a サ変 noun."""
    seen = {}
    for words, tags in _entries(path):
        if not NOUN_TAGS.intersection(tags):
            continue
        pos = '名詞/サ変名詞' if 'vs' in tags else '名詞/普通名詞'
        for w in words:
            if seen.get(w) != '名詞/サ変名詞':
                seen[w] = pos
    return sorted(seen.items())
