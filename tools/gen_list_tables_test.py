"""Tests of the header maker for the reviewed lists of data/."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'gen_list_tables.py')


class GenListTablesTest(unittest.TestCase):
    def run_script(self, text, *args):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, 'lists.tsv')
            header = os.path.join(folder, 'lists.h')
            with open(source, 'w', encoding='utf-8') as f:
                f.write(text)
            done = subprocess.run([sys.executable, SCRIPT, source, header, '--namespace', 'ns', *args],
                                  capture_output=True, text=True)
            if done.returncode != 0:
                return None, done.stderr
            with open(header, encoding='utf-8') as f:
                return f.read(), done.stderr

    def test_lists_become_named_arrays(self):
        header, _ = self.run_script('# a comment\n\nknowing_verb\t知る わかる\n',
                                    '--type', 'std::string_view', '--suffix', '_ec', '--include', 'a/b.h')
        self.assertIn('#include "a/b.h"', header)
        self.assertIn('inline constexpr std::string_view kKnowingVerb[] = {"知る"_ec, "わかる"_ec};', header)

    def test_pairs_become_one_array_of_records(self):
        header, _ = self.run_script('ア\tfa\nキャ\txya\n', '--type', 'P', '--pairs', 'kTable', '--prefix', 'u')
        self.assertIn('inline constexpr P kTable[] = {\n    {u"ア", "fa"},\n    {u"キャ", "xya"},\n};', header)

    def test_faults_name_their_line(self):
        cases = [
            ('person\t12 1x\n', ['--type', 'T', '--check', 'digits'], 'lists.tsv:1: 1x is not a code of digits'),
            ('a\t1\n\na\t2\n', ['--type', 'T'], 'lists.tsv:3: list a given twice'),
            ('Person\t1\n', ['--type', 'T'], 'lists.tsv:1: expected a lower-case name'),
            ('empty\t \n', ['--type', 'T'], 'lists.tsv:1: list empty is empty'),
            ('ア\tfa\nア\tfo\n', ['--type', 'T', '--pairs', 'k'], 'lists.tsv:2: ア given twice'),
            ('ア fa\n', ['--type', 'T', '--pairs', 'k'], 'lists.tsv:1: expected a key, a tab and a value'),
        ]
        for text, args, error in cases:
            with self.subTest(error=error):
                header, stderr = self.run_script(text, *args)
                self.assertIsNone(header)
                self.assertIn(error, stderr)


if __name__ == '__main__':
    unittest.main()
