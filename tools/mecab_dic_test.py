"""Tests of the compiled MeCab dictionary reader on small dictionaries written here."""

import os
import struct
import tempfile
import unittest

import mecab_dic


def write_dic(path, words, magic_fix=0, version=102):
    """A sys.dic of words [(surface, cost, feature)], keys in a double array."""
    by_key = {}
    for surface, cost, feature in words:
        by_key.setdefault(surface.encode('utf-8'), []).append((cost, feature))
    keys = sorted(by_key)
    tokens, features, values = [], b'', {}
    for k in keys:
        values[k] = (len(tokens) << 8) | len(by_key[k])
        for cost, feature in by_key[k]:
            tokens.append(struct.pack('<HHHhII', 1, 2, 0, cost, len(features), 0))
            features += feature.encode('utf-8') + b'\0'
    # The trie: node → children bytes; a node ends a key when the key is in values.
    base, check = {0: 1}, {0: 0}
    used, bases = {0}, set()

    def place(prefix, b_parent_unit):
        children = sorted({k[len(prefix)] for k in keys if len(k) > len(prefix) and k.startswith(prefix)})
        terminal = prefix in values
        b = 1
        while b in bases or (terminal and b in used) or any(b + c + 1 in used for c in children):
            b += 1
        bases.add(b)
        base[b_parent_unit] = b
        if terminal:
            used.add(b)
            base[b], check[b] = -values[prefix] - 1, b
        for c in children:
            used.add(b + c + 1)
            check[b + c + 1] = b
        for c in children:
            place(prefix + bytes([c]), b + c + 1)

    place(b'', 0)
    size = max(used) + 1
    da = b''.join(struct.pack('<iI', base.get(i, 0), check.get(i, 0)) for i in range(size))
    tk = b''.join(tokens)
    total = 72 + len(da) + len(tk) + len(features)
    header = struct.pack('<10I32s', (total ^ 0xef718f77) + magic_fix, version, 0, len(tokens), 3, 3,
                         len(da), len(tk), len(features), 0, b'UTF-8')
    with open(path, 'wb') as f:
        f.write(header + da + tk + features)


WORDS = [
    ('가', 3000, 'VV,*,F,가,*,*,*,*'),
    ('가', 1200, 'JKS,*,F,가,*,*,*,*'),
    ('가다', 2500, 'NNG,*,F,가다,*,*,*,*'),
    ('도와', 491, 'VV+EC,*,F,도와,Inflect,VV,EC,돕/VV/*+아/EC/*'),
    ('경제', 108, 'NNG,*,F,경제,*,*,*,*'),
    (',', 788, 'SC,*,*,*,*,*,*,*'),
]


class ReadWords(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.tmp.name, 'sys.dic')

    def tearDown(self):
        self.tmp.cleanup()

    def test_every_word_with_its_cost_and_feature_in_key_order(self):
        write_dic(self.path, WORDS)
        got = [(w.surface, w.cost, w.feature) for w in mecab_dic.read_words(self.path)]
        self.assertEqual(got, sorted(WORDS, key=lambda w: w[0].encode('utf-8')))

    def test_feature_fields_and_breakdown(self):
        write_dic(self.path, WORDS)
        words = {w.surface: w for w in mecab_dic.read_words(self.path)}
        f = mecab_dic.parse_feature(words['도와'].feature)
        self.assertEqual((f.pos, f.final, f.reading, f.kind), ('VV+EC', 'F', '도와', 'Inflect'))
        self.assertEqual(mecab_dic.breakdown(f), [('돕', 'VV'), ('아', 'EC')])
        self.assertEqual(mecab_dic.breakdown(mecab_dic.parse_feature(words['경제'].feature)), [])

    def test_refuses_what_is_no_dictionary(self):
        cases = [('a wrong magic', dict(magic_fix=1)), ('another version', dict(version=101))]
        for name, kw in cases:
            with self.subTest(name):
                write_dic(self.path, WORDS, **kw)
                with self.assertRaises(mecab_dic.DicFormatError):
                    list(mecab_dic.read_words(self.path))
        with open(self.path, 'wb') as f:
            f.write(b'\0' * 40)
        with self.assertRaises(mecab_dic.DicFormatError):
            list(mecab_dic.read_words(self.path))

    def test_a_double_array_that_loops_is_refused(self):
        # One node whose byte ',' leads back to itself.
        da = struct.pack('<iI', 1, 0) + struct.pack('<iI', 0, 0) * 45 + struct.pack('<iI', 1, 1)
        da += struct.pack('<iI', 0, 0) * 2
        total = 72 + len(da)
        with open(self.path, 'wb') as f:
            f.write(struct.pack('<10I32s', total ^ 0xef718f77, 102, 0, 0, 3, 3, len(da), 0, 0, 0, b'UTF-8') + da)
        with self.assertRaises(mecab_dic.DicFormatError):
            list(mecab_dic.read_words(self.path))


if __name__ == '__main__':
    unittest.main()
