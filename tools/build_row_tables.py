#!/usr/bin/env python3
"""Builds the engine-code row tables HQ95-V3 (KS X 1001 -> engine code) and
HQV3-95 (engine code -> KS X 1001).

usage: build_row_tables.py --nearest data/ks_jis_nearest.tsv --ks-to-engine OUT --engine-to-ks OUT

A KS symbol goes to the Japanese code page 932 cell of the same character in
the engine rows the reverse table serves (1, 2, 3, 6, 8, 13). Failing that it
goes to a neighbouring Japanese character (ks_jis_nearest.tsv) still free, and
failing that to a free cell that only the reverse table gives meaning: KS rows
7 and 8 keep their cell in engine rows 107 and 108 (which the row move takes
back), box drawing of row 6 fills the unassigned end of engine row 8, and
everything else fills engine row 106 in code order. Every KS character that
finds a cell therefore comes back unchanged; the builder checks this and
lists the characters that found none (they become the full-width blank)."""
import argparse
import sys

import code_sources as cs

KS_ROWS = (1, 2, 3, 5, 6, 7, 8)          # rows of HQ95-V3, in table order
ENGINE_ROWS = (1, 2, 3, 6, 8, 13, 106)   # rows of HQV3-95, in table order
JAPANESE_ROWS = (1, 2, 3, 6, 8, 13)
PRIVATE_ROW = 106
ROW_MOVES_BACK = {7: 107, 8: 108}        # KS row -> engine row kept cell by cell
BLANK = 0x8140                           # full-width blank, in either code
CELLS = 94


def ks_code_in_sjis(row, cell):
    """A KS X 1001 row and cell (1-based, 0-based) written in Shift-JIS arithmetic."""
    return cs.sjis_from_row_cell(row, cell)


def build(nearest_pairs):
    ks_to_engine = {}    # (ks row, cell) -> engine code
    engine_to_ks = {}    # engine code -> (ks row, cell)
    pending = []         # KS cells still without an engine cell

    def take(ks, code):
        ks_to_engine[ks] = code
        engine_to_ks[code] = ks

    for row in KS_ROWS:
        for cell in range(CELLS):
            ch = cs.ks_char(row, cell + 1)
            if ch is None:
                continue
            code = cs.sjis_code(ch)
            if code is not None and code >= 0x8140 and cs.row_cell_from_sjis(code)[0] in JAPANESE_ROWS:
                take((row, cell), code)
            else:
                pending.append((row, cell, ch))

    nearest = dict(nearest_pairs)
    still = []
    for row, cell, ch in pending:
        target = cs.sjis_code(nearest[ch]) if ch in nearest else None
        if target is not None and target not in engine_to_ks \
                and cs.row_cell_from_sjis(target)[0] in JAPANESE_ROWS:
            take((row, cell), target)
        else:
            still.append((row, cell, ch))

    free_row8 = [cs.sjis_from_row_cell(8, c) for c in range(CELLS)
                 if cs.sjis_char(cs.sjis_from_row_cell(8, c)) is None]
    free_private = [cs.sjis_from_row_cell(PRIVATE_ROW, c) for c in range(CELLS)]
    lost = []
    for row, cell, ch in still:
        if row in ROW_MOVES_BACK:
            ks_to_engine[(row, cell)] = cs.sjis_from_row_cell(ROW_MOVES_BACK[row], cell)
            continue
        pool = free_row8 if row == 6 and free_row8 else free_private
        pool = [c for c in pool if c not in engine_to_ks]
        if not pool:
            lost.append(ch)
            ks_to_engine[(row, cell)] = BLANK
            continue
        take((row, cell), pool[0])
    return ks_to_engine, engine_to_ks, lost


def reverse_cell(engine_to_ks, code):
    """The KS code (Shift-JIS arithmetic) an engine cell of the reverse table holds."""
    if code in engine_to_ks:
        return ks_code_in_sjis(engine_to_ks[code][0], engine_to_ks[code][1])
    ch = cs.sjis_char(code)
    pos = cs.ks_position(ch) if ch else None
    if pos is not None:
        return ks_code_in_sjis(pos[0], pos[1] - 1)
    return BLANK


def row_block(title, codes):
    """One 210-byte row: title, CR LF, 96 slots in six lines of 16 ("??" at both ends)."""
    slots = [b'??'] + [bytes([c >> 8, c & 0xFF]) for c in codes] + [b'??']
    out = title.encode('ascii') + b'\r\n'
    for line in range(6):
        out += b''.join(slots[line * 16:(line + 1) * 16]) + b'\r\n'
    assert len(out) == 210
    return out


def title_of(row):
    return f'{row:02d}KU' if row < 100 else f'{row:03d}K'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--nearest', required=True)
    ap.add_argument('--ks-to-engine', required=True)
    ap.add_argument('--engine-to-ks', required=True)
    a = ap.parse_args()
    ks_to_engine, engine_to_ks, lost = build(cs.read_pairs_tsv(a.nearest))

    hq95 = b''.join(row_block(title_of(r), [ks_to_engine.get((r, c), BLANK) for c in range(CELLS)])
                    for r in KS_ROWS)
    hqv3 = b''.join(row_block(title_of(r), [reverse_cell(engine_to_ks, cs.sjis_from_row_cell(r, c))
                                            for c in range(CELLS)])
                    for r in ENGINE_ROWS)
    # Every KS character with a cell of its own must come back through the
    # reverse table or the row move.
    for (row, cell), code in ks_to_engine.items():
        if code == BLANK and (row, cell) not in engine_to_ks.values():
            continue
        erow = cs.row_cell_from_sjis(code)[0]
        back = engine_to_ks.get(code) if erow in ENGINE_ROWS else (erow - 100, cell)
        if back != (row, cell):
            sys.exit(f'KS row {row} cell {cell} does not come back ({back})')
    if lost:
        print('KS characters without an engine cell:', ' '.join(lost), file=sys.stderr)
    cs.write_if_changed(a.ks_to_engine, hq95)
    cs.write_if_changed(a.engine_to_ks, hqv3)


if __name__ == '__main__':
    main()
