#!/usr/bin/env python3
"""Two builds of the look-up data give the same bytes: gathers the entry lists,
packs them and draws the icons again into a temporary folder and compares
every file with what the build made.

usage: lexora_reproducible_test.py LEXORA_PACK LEXORA_ICONS SOURCE_DIR BINARY_DIR
       -- GATHERER_ARGS... -- EXAMPLES...
"""

import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def same_tree(a, b):
    names = sorted(n for n in os.listdir(a) if not n.startswith('.'))
    if names != sorted(n for n in os.listdir(b) if not n.startswith('.')):
        return 'different files in %s' % a
    for n in names:
        pa, pb = os.path.join(a, n), os.path.join(b, n)
        if os.path.isdir(pa):
            err = same_tree(pa, pb)
            if err:
                return err
        elif not filecmp.cmp(pa, pb, shallow=False):
            return '%s differs' % pa
    return ''


def main(argv):
    pack, icons, source, binary = argv[:4]
    rest = argv[5:]
    split = rest.index('--')
    gatherer_args, examples = rest[:split], rest[split + 1:]
    built = os.path.join(binary, 'bin', 'LXDICDATA')
    with tempfile.TemporaryDirectory() as tmp:
        lists = os.path.join(tmp, 'lists')
        subprocess.run([sys.executable, os.path.join(HERE, 'lexora_sources.py')] + gatherer_args +
                       ['--out-dir', lists], check=True, stdout=subprocess.DEVNULL)
        for name in ('jkdic.tsv', 'kjdic.tsv'):
            if not filecmp.cmp(os.path.join(lists, name), os.path.join(binary, 'lexora', name), shallow=False):
                print('%s differs' % name)
                return 1
        data = os.path.join(tmp, 'LXDICDATA')
        subprocess.run([pack, data, os.path.join(lists, 'jkdic.tsv'), os.path.join(lists, 'kjdic.tsv')] + examples,
                       check=True, stdout=subprocess.DEVNULL)
        subprocess.run([icons, os.path.join(source, 'data', 'lookup', 'icons.tsv'),
                        os.path.join(data, 'html', 'Images')], check=True, stdout=subprocess.DEVNULL)
        err = same_tree(data, built)
        if err:
            print(err)
            return 1
    print('1 passed, 0 failed')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
