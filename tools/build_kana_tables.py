#!/usr/bin/env python3
"""Builds the data blocks of the kana converter: HAN-JP, HAN2-JP, KS-JIS,
FSHAN-JP, LHAN-JP and KNTRAN (HQ95-V3 and HQV3-95 come from
build_row_tables.py).

usage: build_kana_tables.py --data data --out-dir DIR

HAN-JP, FSHAN-JP, LHAN-JP and the HAN2-JP syllables come from the text
files in data/kana/; KS-JIS pairs every KS X 1001 character with the same
Japanese character (through iconv), a neighbouring symbol
(ks_jis_nearest.tsv) or 〓, and every Hanja with its Japanese new form
(kanji_old_forms.tsv read backwards, then Unihan variants); KNTRAN follows
the half-width katakana of code page 932."""
import argparse
import os
import sys
import unicodedata

import code_sources as cs

VOWELS = 21
INITIAL_ORDER = 'ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ'
FINAL_ORDER = 'ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ'
GETA, BLANK = 0x81AC, 0x8140
NO_READING = '–'


def lines(path):
    with open(path, encoding='utf-8') as f:
        return [l.rstrip('\n') for l in f if l.strip() and not l.startswith('#')]


def sjis(text):
    out = b''
    for ch in text:
        code = cs.sjis_code(ch)
        if code is None:
            sys.exit(f'{text}: {ch} has no Shift-JIS code')
        out += bytes([code >> 8, code & 0xFF])
    return out


def cell(text, width):
    b = sjis(text) if text else b''
    if len(b) > width:
        sys.exit(f'{text} does not fit a cell of {width} bytes')
    return b.ljust(width, b' ')


def matrix(path):
    rows = {}
    for l in lines(path):
        initial, readings = l.split('\t')
        readings = readings.split()
        if len(readings) != VOWELS:
            sys.exit(f'{path}: {initial} has {len(readings)} readings')
        rows[initial] = readings
    if ''.join(rows) != INITIAL_ORDER:
        sys.exit(f'{path}: initials are not {INITIAL_ORDER}')
    return [rows[i] for i in INITIAL_ORDER]


def decompose(ch):
    s = ord(ch) - 0xAC00
    return s // 588, (s // 28) % 21, s % 28


def han_jp(data):
    syllables = matrix(os.path.join(data, 'han_jp_syllables.txt'))
    finals = {}
    for l in lines(os.path.join(data, 'han_jp_finals.txt')):
        jamo, reading = l.split('\t')
        for j in jamo:
            finals[FINAL_ORDER.index(j) + 1] = reading
    exceptions = dict(l.split('\t') for l in lines(os.path.join(data, 'han_jp_exceptions.txt')))
    out = b''
    used = set()
    for row in range(16, 41):
        cells = [b'??'.ljust(10)]
        for c in range(1, 95):
            ch = cs.ks_char(row, c)
            i, v, f = decompose(ch)
            base = syllables[i][v]
            if ch in exceptions:
                reading = exceptions[ch]
                used.add(ch)
            elif base == NO_READING:
                sys.exit(f'{ch} has no reading and is not an exception')
            else:
                reading = base + finals.get(f, '')
            cells.append(cell(reading, 10))
        cells.append(b'??'.ljust(10))
        block = f'{row}KU'.encode() + b'\r\n'
        for line in range(6):
            block += b''.join(cells[line * 16:(line + 1) * 16]) + b'\r\n'
        assert len(block) == 978
        out += block
    if used != set(exceptions):
        sys.exit(f'exceptions that are no KS X 1001 syllable: {set(exceptions) - used}')
    assert len(out) == 24450
    return out


def fshan_jp(data):
    out = b''
    for readings in matrix(os.path.join(data, 'fshan_jp.txt')):
        out += b''.join(cell(r, 10) for r in readings) + b'\r\n'
    assert len(out) == 4028
    return out, matrix(os.path.join(data, 'fshan_jp.txt'))


def lhan_jp(data):
    entries = [l.split('\t') for l in lines(os.path.join(data, 'lhan_jp.txt'))]
    if ''.join(j for j, _ in entries) != FINAL_ORDER:
        sys.exit('lhan_jp.txt: finals are not in order')
    out = b''.join(cell(r, 6) for _, r in entries) + cell('', 6)
    assert len(out) == 168
    return out


def han2_jp(data, fshan):
    firsts = ''.join(lines(os.path.join(data, 'han2_jp_first_syllables.txt')))
    ni = cs.ks_position('니')
    records = []
    for ch in firsts:
        pos = cs.ks_position(ch)
        i, v, f = decompose(ch)
        if pos is None or FINAL_ORDER[f - 1] != 'ㅂ':
            sys.exit(f'{ch} is no KS X 1001 syllable ending in ㅂ')
        reading = fshan[i][v] + 'ムニ'
        records.append(bytes([0xA0 + pos[0], 0xA0 + pos[1], 0xA0 + ni[0], 0xA0 + ni[1]]) + cell(reading, 12))
    if len(records) != 206 or records != sorted(records, key=lambda r: r[:2]):
        sys.exit('HAN2-JP needs 206 first syllables in code order')
    return b''.join(records)


def new_forms(data):
    """{KS Hanja: Japanese new form}."""
    out = {}
    for new, old in cs.read_pairs_tsv(os.path.join(data, 'kanji_old_forms.tsv')):
        if new != old and cs.ks_position(old) and cs.sjis_code(new):
            out.setdefault(old, new)
    variants = cs.unihan_variants()
    # New forms are common kanji: Unihan pairs count only for the first JIS
    # level, where the rest are variants of rare characters.
    for code in cs.sjis_double_byte_codes(range(0x88, 0x99)):
        if not 0x889F <= code <= 0x9872:
            continue
        new = cs.sjis_char(code)
        if not new or cs.ks_position(new):
            continue
        for old in variants.get(new, []):
            if cs.ks_position(old):
                out.setdefault(old, new)
                break
    return out


def ks_jis(data):
    nearest = dict(cs.read_pairs_tsv(os.path.join(data, 'ks_jis_nearest.tsv')))
    forms = new_forms(data)
    out = b''
    with_new_form = 0
    for row in range(1, 95):
        for c in range(1, 95):
            ch = cs.ks_char(row, c)
            first, second = BLANK, BLANK
            if ch is not None and 16 <= row <= 40:
                first = GETA  # Hangul goes through HAN-JP
            elif ch is not None:
                first = cs.sjis_code(ch)
                if first is None and ch in nearest:
                    first = cs.sjis_code(nearest[ch])
                if ch in forms:
                    second = cs.sjis_code(forms[ch])
                    with_new_form += 1
                    if first is None:
                        first = second
                if first is None:
                    first = GETA
            out += bytes([first >> 8, first & 0xFF, second >> 8, second & 0xFF])
    assert len(out) == 35344
    return out, with_new_form


def kntran():
    out = b''
    for code in range(0x8340, 0x8397):
        ch = cs.sjis_char(code) if code != 0x837F else None
        half = unicodedata.normalize('NFKD', ch) if ch else ''
        narrow = ''
        for part in half:
            if part == '\u3099':
                narrow += '\uff9e'
            elif part == '\u309a':
                narrow += '\uff9f'
            else:
                narrow += {v: k for k, v in _HALF_WIDTH.items()}.get(part, '')
        b = b''.join(bytes([_sjis_single(n)]) for n in narrow) if narrow and len(narrow) == len(half) else b''
        out += b.ljust(2, b' ') if b else b'~ '
    assert len(out) == 174
    return out


# Half-width katakana U+FF66-U+FF9D and what they stand for.
_HALF_WIDTH = {chr(c): unicodedata.normalize('NFKC', chr(c)) for c in range(0xFF66, 0xFF9E)}


def _sjis_single(ch):
    b = ch.encode('cp932')
    assert len(b) == 1
    return b[0]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--data', required=True, help='the data/ folder')
    ap.add_argument('--out-dir', required=True)
    ap.add_argument('--new-forms', type=int, required=True,
                    help='how many KS-JIS cells carry a Japanese new form (a guard against silent drift)')
    a = ap.parse_args()
    kana = os.path.join(a.data, 'kana')
    fshan, fshan_rows = fshan_jp(kana)
    ksjis, count = ks_jis(a.data)
    if count != a.new_forms:
        sys.exit(f'KS-JIS: {count} Hanja with a Japanese new form, expected {a.new_forms}')
    blocks = {
        'HAN-JP': han_jp(kana),
        'HAN2-JP': han2_jp(kana, fshan_rows),
        'KS-JIS': ksjis,
        'FSHAN-JP': fshan,
        'LHAN-JP': lhan_jp(kana),
        'KNTRAN': kntran(),
    }
    os.makedirs(a.out_dir, exist_ok=True)
    for name, data in blocks.items():
        cs.write_if_changed(os.path.join(a.out_dir, name), data)


if __name__ == '__main__':
    main()
