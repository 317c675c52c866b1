#!/usr/bin/env python3
"""Builds HANGLYMR, the romanised spelling of every engine-code Hangul cell.

usage: build_hanglymr.py --lower OUT --capitalised OUT

2,448 cells of five ASCII bytes, blank-padded: cells 0-93 the letters of KS
X 1001 row 4 (only its 51 modern letters are spelled), cells 94-2443 the
2,350 syllables of KS X 1001 rows 16-40 in code order, cells 2444-2447 blank.
A syllable is spelled by the letters of its initial, vowel and final. The
capitalised copy writes each cell's first letter in upper case and ends with
the byte 0x1A."""
import argparse
import sys

import code_sources as cs

INITIALS = 'k g n d w l m v b s q f j z c x t p h'.split()
VOWELS = 'a ai ya yai r ri yr yri o oa oai oi yo u ur uri ui yu e ei i'.split()
FINALS = [''] + 'k g ks n nj nh d l lk lm lv ls lt lp lh m v vs s q f j c x t p h'.split()
LETTERS = ('k g ks n nj nh d w l lk lm lv ls lt lp lh m v b vs s q f j z c x t p h '
           'a ai ya yai r ri yr yri o oa oai oi yo u ur uri ui yu e ei i').split()
# Syllables whose rule spelling would pass five letters, with their spelling.
SHORTENED = {'뢨': 'loaq'}
CELLS, CELL = 2448, 5


def syllable_spelling(ch):
    s = ord(ch) - 0xAC00
    spelled = INITIALS[s // 588] + VOWELS[(s // 28) % 21] + FINALS[s % 28]
    return SHORTENED.get(ch, spelled)


def spellings():
    cells = [''] * CELLS
    for cell in range(94):
        ch = cs.ks_char(4, cell + 1)
        if cell < len(LETTERS):
            assert ch is not None and 0x3131 + cell == ord(ch), (cell, ch)
            cells[cell] = LETTERS[cell]
    n = 94
    for row in range(16, 41):
        for cell in range(1, 95):
            ch = cs.ks_char(row, cell)
            if ch is None or not 0xAC00 <= ord(ch) <= 0xD7A3:
                sys.exit(f'KS row {row} cell {cell} is not a Hangul syllable')
            cells[n] = syllable_spelling(ch)
            n += 1
    assert n == 2444
    seen = {}
    for i, s in enumerate(cells):
        if not s:
            continue
        if len(s) > CELL:
            sys.exit(f'cell {i}: spelling {s} is longer than {CELL} letters')
        if s in seen:
            sys.exit(f'cells {seen[s]} and {i} are both spelled {s}')
        seen[s] = i
    return cells


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--lower', required=True)
    ap.add_argument('--capitalised', required=True)
    a = ap.parse_args()
    cells = spellings()
    lower = b''.join(s.ljust(CELL).encode('ascii') for s in cells)
    capital = b''.join((s[:1].upper() + s[1:]).ljust(CELL).encode('ascii') for s in cells) + b'\x1a'
    assert len(lower) == 12240 and len(capital) == 12241
    cs.write_if_changed(a.lower, lower)
    cs.write_if_changed(a.capitalised, capital)


if __name__ == '__main__':
    main()
