#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into CORPUS/<target>/.

Seeds come from the development sets (QVT_EVAL_DIR, else ../shared/eval
beside the source tree, when present), from the grammar tables and the system
dictionary the build made, and from the damaged dictionaries of the
dictionary faults found so far. Each seed is laid out as the target's
FuzzedDataProvider reads it: strings from the front (a backslash and another
byte end a random-length string), numbers and switches from the back.

usage: make_seeds.py BUILD CORPUS TARGET...
"""
import os
import random
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def eval_lines(name, count):
    folder = os.environ.get('QVT_EVAL_DIR') or os.path.join(HERE, '..', '..', 'shared', 'eval')
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return []
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n') for line in f][:count]


def random_length(data):
    """A string as ConsumeRandomLengthString reads it back."""
    return data.replace(b'\\', b'\\\\') + b'\\\x01'


def read(path):
    try:
        with open(path, 'rb') as f:
            return f.read()
    except OSError:
        return b''


def le32(v):
    return struct.pack('<I', v & 0xFFFFFFFF)


def patches(place, value_bytes):
    """Damage triples (place low, place high, value) for bytes at `place`."""
    out = b''
    for i, b in enumerate(value_bytes):
        out += bytes([(place + i) & 0xFF, (place + i) >> 8, b])
    return out


# Damages of a user dictionary (file index + 5 x kind, then its data):
# files .DDB .DIC .CCT .DB1 .DC1 (Korean to Japanese: .DDB .DIC, the index
# taken modulo 2); kinds: 0 bytes changed, 1 cut, 2 grown.
DAMAGES = [
    b'',
    bytes([0]) + patches(20, le32(0x80000000)),   # deleted count 00 00 00 80
    bytes([0]) + patches(16, le32(0x00010000)),   # record count beyond the records
    bytes([1]) + patches(4, le32(0x08000002)),    # index page count beyond the file
    bytes([1]) + patches(0, le32(0)),             # root page zero
    bytes([3]) + patches(16, le32(0x00010000)),   # character record count
    bytes([3 + 5]) + bytes([0, 0]),               # character data cut to nothing
    bytes([4 + 5]) + bytes([100, 0]),             # character index cut short
    bytes([0]) + patches(176, b'\xac\xa2'),       # record 1's headword no longer its key
    bytes([2 + 10]) + b'\x00' * 64,               # bitmap grown
]


def import_seeds(lines):
    """Bulk-registration texts, whole and into damaged dictionaries."""
    text = '\r\n'.join(lines).encode('utf-16-le')
    yield text + bytes([0, 1])
    for damage in DAMAGES[1:5]:
        yield damage[:32].ljust(32, b'\x00') + text + bytes([1, 1])


def seeds(target, build):
    rnd = random.Random(target)
    japanese = eval_lines('tatoeba-dev.jpn', 60) + eval_lines('ntrex-dev.jpn', 20) or ['本を読む。', '私は学生です。彼は先生です。']
    korean = eval_lines('tatoeba-dev.kor', 60) or ['책을 읽는다.']
    if target == 'transfer':
        for i, line in enumerate(japanese):
            text = line.encode('cp932', 'replace') if i % 3 else line.encode('utf-8')
            # from the back: mode, input page, output page, output size, capacity
            yield text + bytes([rnd.randrange(256) for _ in range(5)]) + bytes([0 if i % 3 else 1, i % 4])
        sentences = '私は学生です。彼は先生です。'.encode('cp932')
        for capacity in (1, 2, 3, 5, 100, 300):
            yield sentences + struct.pack('>H', capacity + 1) + b'\x10\x00' + bytes([2, 0, 1])
    elif target == 'kn_change':
        for line in korean:
            yield line.encode('cp949', 'replace') + bytes([rnd.randrange(256) for _ in range(5)])
    elif target in ('jpn_parse', 'han_moderate'):
        yield b'E\n'
        yield b'\t\x96\x7b\t\x96\x7b\t06010000\t\x96\x7b\t0\t\t\nE\n'
    elif target == 'user_dic':
        for damage in DAMAGES:
            for word in ('犬', '学校', '日本語を'):
                yield random_length(word.encode('cp932')) + damage + bytes([rnd.randrange(14)])
    elif target == 'user_dic_kj':
        for damage in DAMAGES:
            for word in ('개', '학교', '일본어를'):
                yield random_length(word.encode('cp949')) + damage + bytes([rnd.randrange(14)])
    elif target in ('merge', 'merge_kj'):
        for damage in DAMAGES:
            for first in (0, 1):
                yield damage + bytes([0, first])
    elif target == 'import':
        lines = ['犬\t普通名詞\t개', '学校\t普通名詞\t학교', '\t普通名詞\t빈', '空\t普通名詞\t', '走る\t動詞\t달리다',
                 '東京\t固有名詞\t도쿄\t漢字出力']
        yield from import_seeds(lines)
    elif target == 'import_kj':
        lines = ['개\t普通名詞\t犬', '학교\t普通名詞\t学校', '\t普通名詞\t空', '빈\t普通名詞\t', '달리다\t動詞\t走る',
                 '도쿄\t固有名詞\t東京\t余り']
        yield from import_seeds(lines)
    elif target == 'system_dic':
        # from the back: sealed, then Korean to Japanese
        for name, code, words, kj in (('JKMAIN', 'cp932', ('本', '日本語', '学校へ'), 0),
                                      ('KJMAIN', 'cp949', ('학교', '책', '일본어를'), 1)):
            records = read(os.path.join(build, 'bin', 'systemdic', name + '.DDB'))
            index = read(os.path.join(build, 'bin', 'systemdic', name + '.DIC'))
            if records and index and len(index) < (1 << 16):
                for word in words:
                    yield random_length(word.encode(code)) + random_length(index) + records + bytes([kj, 1])
            yield random_length(b'x') + random_length(b'\x00' * 1024) + b'\x00' * 400 + bytes([kj, 1])
    elif target == 'grammar_tables':
        tables = [read(os.path.join(build, 'grammar_jk', n)) for n in ('HINSI_TBL', 'KATUYOU_TBL', 'CON_TBL', 'CON_MTR')]
        if all(tables):
            yield b''.join(random_length(t) for t in tables[:3]) + tables[3]


def main():
    build, corpus, targets = sys.argv[1], sys.argv[2], sys.argv[3:]
    for target in targets:
        folder = os.path.join(corpus, target)
        os.makedirs(folder, exist_ok=True)
        for n, seed in enumerate(seeds(target, build)):
            with open(os.path.join(folder, 'seed-%03d' % n), 'wb') as f:
                f.write(seed)
    return 0


if __name__ == '__main__':
    sys.exit(main())
