"""Katakana nouns and names of the IPA dictionary (Debian mecab-ipadic).

The dictionary's sources are CSV files in EUC-JP, one word a line:
surface, left and right context ids, word cost, part of speech in four
levels, conjugation type and form, base form, reading, pronunciation.
Only the noun files are read; a lower cost means a more frequent word.
"""

import os
import re

KATAKANA_WORD = re.compile(r'^[ァ-ヴー]+$')
# Words of full-width Latin letters (ＡＴＭ, ＤＮＡ), digits allowed after a letter.
LATIN_WORD = re.compile(r'^[Ａ-Ｚａ-ｚ][Ａ-Ｚａ-ｚ０-９]*$')

# Noun files and the part of speech each gives in the grammar of the
# system dictionary, keyed by the CSV's second and third levels.
NOUN_FILES = ('Noun.csv', 'Noun.verbal.csv', 'Noun.proper.csv', 'Noun.name.csv',
              'Noun.place.csv', 'Noun.org.csv')
POS_NAMES = {
    ('一般', '*'): '名詞/普通名詞',
    ('サ変接続', '*'): '名詞/サ変名詞',
    ('固有名詞', '一般'): '名詞/固有名詞',
    ('固有名詞', '人名'): '名詞/人名',
    ('固有名詞', '地域'): '名詞/地名',
    ('固有名詞', '組織'): '名詞/組織名',
}
# Kanji nouns, keyed by the CSV's second level: common, サ変 and ナ-adjective
# stems and nouns used as adverbs.
KANJI_POS = {'一般': '名詞/普通名詞', 'サ変接続': '名詞/サ変名詞', '形容動詞語幹': '形容詞',
             '副詞可能': '名詞/普通名詞'}
KANJI_FILES = ('Noun.csv', 'Noun.verbal.csv', 'Noun.adjv.csv', 'Noun.adverbal.csv')
KANJI_WORD = re.compile(r'^[一-龥々]{2,}$')
# Files read only for the readings of words written otherwise.
READING_FILES = NOUN_FILES + ('Noun.adverbal.csv', 'Noun.adjv.csv', 'Adverb.csv')


def _rows(ipadic_dir, names):
    """(file name, columns) of every line of the named files that exist."""
    for name in names:
        path = os.path.join(ipadic_dir, name)
        if not os.path.exists(path):
            continue
        with open(path, encoding='euc_jp', errors='replace') as f:
            for line in f:
                cols = line.rstrip('\n').split(',')
                if len(cols) >= 12:
                    yield name, cols


def read_katakana_nouns(ipadic_dir):
    """(headword, pos, cost) of the noun files' katakana and Latin-letter words, the
    lowest cost of each pair, and the readings of the words written otherwise."""
    words = {}
    other_readings = set()
    for name, cols in _rows(ipadic_dir, READING_FILES):
        surface, cost, reading = cols[0], cols[3], cols[11]
        if not KATAKANA_WORD.match(surface) and not LATIN_WORD.match(surface):
            other_readings.add(reading)
            continue
        pos = POS_NAMES.get((cols[5], cols[6])) if name in NOUN_FILES else None
        if pos is None or not cost.lstrip('-').isdigit():
            continue
        key = (surface, pos)
        words[key] = min(int(cost), words.get(key, int(cost)))
    return sorted((h, p, c) for (h, p), c in words.items()), other_readings


def read_reading_spellings(ipadic_dir):
    """Katakana reading → the spellings in Kanji or hiragana of the noun files'
    words read so (ホコリ → {埃, ほこり})."""
    spellings = {}
    for _name, cols in _rows(ipadic_dir, READING_FILES):
        surface, reading = cols[0], cols[11]
        if not KATAKANA_WORD.match(surface) and not LATIN_WORD.match(surface):
            spellings.setdefault(reading, set()).add(surface)
    return spellings


def read_kanji_nouns(ipadic_dir):
    """(headword, pos, cost, hiragana reading) of the kanji nouns of two characters or
    more, the lowest cost of each headword and pos."""
    words = {}
    for _name, cols in _rows(ipadic_dir, KANJI_FILES):
        surface, cost, reading = cols[0], cols[3], cols[11]
        pos = KANJI_POS.get(cols[5])
        if pos is None or not KANJI_WORD.match(surface) or not cost.lstrip('-').isdigit():
            continue
        hiragana = ''.join(chr(ord(c) - 0x60) if 'ァ' <= c <= 'ヶ' else c for c in reading)
        key = (surface, pos)
        if key not in words or int(cost) < words[key][0]:
            words[key] = (int(cost), hiragana)
    return sorted((h, p, c, r) for (h, p), (c, r) in words.items())


# Files whose words the frequency look-up covers: nouns, verbs, adjectives, adverbs.
COST_FILES = READING_FILES + ('Verb.csv', 'Adj.csv')


def read_base_costs(ipadic_dir):
    """Headword in dictionary form → its lowest cost (lower is more frequent).

    Verbs and adjectives count in their dictionary form (基本形) only."""
    costs = {}
    for _name, cols in _rows(ipadic_dir, COST_FILES):
        surface, cost = cols[0], cols[3]
        if cols[9] not in ('*', '基本形') or not cost.lstrip('-').isdigit():
            continue
        if surface not in costs or int(cost) < costs[surface]:
            costs[surface] = int(cost)
    return costs
