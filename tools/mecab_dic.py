#!/usr/bin/env python3
"""Reads the words of a compiled MeCab system dictionary (sys.dic).

The file is a 72-byte header of ten little-endian uint32 (magic, version,
type, word count, left and right context sizes, then the byte sizes of the
double array, the token array and the feature texts, and one spare) and a
32-byte character-set name, followed by those three parts:

- the double array: units of (int32 base, uint32 check). A node is named by
  its base b; the byte c leads to the unit b + c + 1 when that unit's check
  is b; the unit b itself, when its check is b and its base negative, ends a
  key whose value is -base - 1. The value holds the index of the key's first
  token shifted left by 8 and the number of its tokens in the low 8 bits.
- the tokens: 16 bytes each (uint16 left context, uint16 right context,
  uint16 part-of-speech id, int16 cost, uint32 feature offset, uint32 spare).
- the features: zero-terminated comma-separated texts.

The Korean dictionary's feature is: part of speech, semantic class, final
consonant (T, F or *), reading, type (Inflect, Compound, Preanalysis or *),
first and last part of speech, and the breakdown ("가/VV/*+ㅂ니다/EC/*").
Only reading is needed here, so the module has no other dependency.
"""

import array
import collections
import struct
import sys

HEADER = struct.Struct('<10I32s')
TOKEN = struct.Struct('<HHHhII')
MAGIC_MASK = 0xef718f77
# Longer keys only come from a damaged double array whose nodes lead in a circle.
MAX_KEY_BYTES = 1024

Word = collections.namedtuple('Word', 'surface left right pos_id cost feature')
Feature = collections.namedtuple('Feature', 'pos semantic final reading kind first last breakdown')


class DicFormatError(Exception):
    pass


def read_words(path):
    """Every (surface, token) of the dictionary, in key order, tokens in file order."""
    with open(path, 'rb') as f:
        data = f.read()
    if len(data) < HEADER.size:
        raise DicFormatError('%s: shorter than a dictionary header' % path)
    magic, version, _kind, count, _ls, _rs, dsize, tsize, fsize, _r, charset = HEADER.unpack_from(data)
    if magic ^ MAGIC_MASK != len(data):
        raise DicFormatError('%s: not a compiled MeCab dictionary (size does not match its magic)' % path)
    if version != 102:
        raise DicFormatError('%s: dictionary version %d, not 102' % (path, version))
    if HEADER.size + dsize + tsize + fsize != len(data) or dsize % 8 or tsize != count * TOKEN.size:
        raise DicFormatError('%s: part sizes do not add up to the file' % path)
    encoding = charset.split(b'\0')[0].decode('ascii') or 'utf-8'
    units = array.array('i')
    units.frombytes(data[HEADER.size:HEADER.size + dsize])
    if sys.byteorder != 'little':
        units.byteswap()
    tokens_at = HEADER.size + dsize
    features_at = tokens_at + tsize
    features = data[features_at:features_at + fsize]
    for key, value in _keys(units, path):
        first, n = value >> 8, value & 0xff
        if first + n > count:
            raise DicFormatError('%s: a key names tokens past the token array' % path)
        surface = key.decode(encoding)
        for i in range(first, first + n):
            left, right, pos_id, cost, offset, _ = TOKEN.unpack_from(data, tokens_at + i * TOKEN.size)
            end = features.find(b'\0', offset)
            if offset >= fsize or end < 0:
                raise DicFormatError('%s: a token\'s feature lies outside the feature texts' % path)
            yield Word(surface, left, right, pos_id, cost, features[offset:end].decode(encoding))


def _keys(units, path):
    """(key bytes, value) of every key of the double array, in byte order."""
    size = len(units) // 2
    base = units[0::2]
    check = units[1::2]
    children = collections.defaultdict(list)
    for p in range(1, size):
        b = check[p]
        if 0 < b <= p:
            children[b].append(p)
    stack = [(b'', base[0])]
    while stack:
        key, b = stack.pop()
        if len(key) > MAX_KEY_BYTES:
            raise DicFormatError('%s: a key longer than %d bytes: the double array loops' % (path, MAX_KEY_BYTES))
        found = []
        for p in children.get(b, ()):
            if p == b:
                if base[p] < 0:
                    yield key, -base[p] - 1
            elif p - b - 1 < 256:
                found.append((key + bytes([p - b - 1]), base[p]))
        # Reversed onto the stack, so keys come out in byte order.
        stack.extend(reversed(found))


def parse_feature(text):
    """The Korean dictionary's fields of a feature text (missing ones are '*')."""
    cols = text.split(',')
    # A breakdown may itself hold commas (a comma is a word of its own).
    if len(cols) > 8:
        cols = cols[:7] + [','.join(cols[7:])]
    cols += ['*'] * (8 - len(cols))
    return Feature(*cols)


def breakdown(feature):
    """The parts of an Inflect, Compound or Preanalysis word: [(surface, pos)]."""
    if feature.breakdown in ('', '*'):
        return []
    out = []
    for part in feature.breakdown.split('+'):
        bits = part.split('/')
        if len(bits) >= 2:
            out.append((bits[0], bits[1]))
    return out


def main(argv):
    if len(argv) != 2:
        sys.stderr.write('usage: mecab_dic.py SYS.DIC\n')
        return 2
    out = sys.stdout
    for w in read_words(argv[1]):
        out.write('%s\t%d\t%s\n' % (w.surface, w.cost, w.feature))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
