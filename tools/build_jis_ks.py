#!/usr/bin/env python3
"""Builds JIS-KS: for every Shift-JIS double-byte code with lead byte
0x81-0x9F or 0xE0-0xEF, the KS X 1001 character (EUC-KR, lead byte first)
that writes the same thing, or two blanks.

usage: build_jis_ks.py --old-forms data/kanji_old_forms.tsv --nearest data/ks_jis_nearest.tsv --output OUT

A character KS X 1001 has itself maps to itself. A symbol KS lacks takes the
KS symbol Japanese writes it for (ks_jis_nearest.tsv read backwards, first
pair wins). A kanji KS lacks takes its traditional form from the reviewed
list, or a variant of that form, or else a Unihan variant (see
code_sources.unihan_variants), the first that KS X 1001 has."""
import argparse

import code_sources as cs

LEADS = list(range(0x81, 0xA0)) + list(range(0xE0, 0xF0))
BLANK = b'  '


def ks_bytes(ch):
    pos = cs.ks_position(ch)
    return bytes([0xA0 + pos[0], 0xA0 + pos[1]]) if pos else None


def build(old_forms, nearest, variants):
    jis_to_ks_symbol = {}
    for ks, jis in nearest:
        jis_to_ks_symbol.setdefault(jis, ks)
    out = bytearray()
    for code in cs.sjis_double_byte_codes(LEADS):
        ch = cs.sjis_char(code)
        cell = None
        if ch is not None:
            candidates = [ch]
            if ch in jis_to_ks_symbol:
                candidates.append(jis_to_ks_symbol[ch])
            if ch in old_forms:
                old = old_forms[ch]
                candidates += [old] + variants.get(old, [])
            candidates += variants.get(ch, [])
            for cand in candidates:
                cell = ks_bytes(cand)
                if cell:
                    break
        out += cell or BLANK
    assert len(out) == 17672
    return bytes(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--old-forms', required=True)
    ap.add_argument('--nearest', required=True)
    ap.add_argument('--output', required=True)
    a = ap.parse_args()
    old_forms = {}
    for new, old in cs.read_pairs_tsv(a.old_forms):
        old_forms.setdefault(new, old)  # the first line of a new form is its usual old form
    table = build(old_forms, cs.read_pairs_tsv(a.nearest), cs.unihan_variants())
    cs.write_if_changed(a.output, table)


if __name__ == '__main__':
    main()
