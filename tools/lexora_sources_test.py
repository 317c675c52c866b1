"""The look-up dictionary's gatherer on a small fixture of every source:
core lines, a loanword, JUMAN entries, Hanja words and an old form give the
checked-in entry lists (tools/lexora/testdata/expected_*.tsv)."""

import os
import tempfile
import unittest

import lexora_sources as ls

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, 'lexora', 'testdata')


class GatherFixtureTest(unittest.TestCase):
    def test_fixture_gives_the_expected_lists(self):
        with tempfile.TemporaryDirectory() as out:
            ls.main(['--juman-dir', os.path.join(DATA, 'juman'), '--hanja', os.path.join(DATA, 'hanja.txt'),
                     '--core-dir', os.path.join(DATA, 'core'), '--loanwords', os.path.join(DATA, 'loanwords.tsv'),
                     '--old-forms', os.path.join(DATA, 'old_forms.tsv'), '--out-dir', out])
            for name in ('jkdic.tsv', 'kjdic.tsv'):
                with open(os.path.join(out, name), encoding='utf-8') as f:
                    got = f.read()
                with open(os.path.join(DATA, 'expected_' + name), encoding='utf-8') as f:
                    self.assertEqual(got, f.read(), name)

    def test_icons_only_where_a_source_states_them(self):
        self.assertEqual(ls.icons_for('名詞/普通名詞', '0', '학교'), [19])
        self.assertEqual(ls.icons_for('動詞', '17', '듣다'), [8])
        self.assertEqual(ls.icons_for('動詞', '10', '가다'), [])
        self.assertEqual(ls.icons_for('動詞', '10', '가다', 24), [24])
        self.assertEqual(ls.icons_for('形容詞', '3', '조용하다'), [17])
        self.assertEqual(ls.icons_for('形容詞', '3A', '없다'), [28])
        self.assertEqual(ls.icons_for('形容詞', '36', '춥다'), [27, 7])
        self.assertEqual(ls.icons_for('接尾辞/名詞性名詞接尾辞', '0', '님'), [38])


if __name__ == '__main__':
    unittest.main()
