#!/usr/bin/env python3
"""Gathers the look-up dictionary's entry lists (data/lookup/FORMAT.md).

JKDIC, Japanese headwords: the system dictionary's records (data/jkmain/*.tsv,
loanwords.tsv and the generated build/jkmain/gen-*.tsv), one entry per
spelling and reading, keyed by both; each Korean translation is a record of
its own with a speaker link. KJDIC, Korean headwords: the same records turned
round, the Sino-Korean words of hanja.txt whose new-form spelling is a
Japanese word we know, and the Jōyō kanji under their Korean readings.
Icons are given only where a source states the fact. The output is sorted
and free of timestamps, so the same inputs give the same bytes.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jkmain_sources as js  # noqa: E402

MAX_KEY = 63
MAX_TRANSLATIONS = 8        # Korean translations shown for one Japanese entry
MAX_JAPANESE = 12           # Japanese words shown for one Korean entry

# Icons by part of speech (the grammar's names, as JUMAN gives them).
POS_ICONS = {'名詞': 19, '副詞': 33, '連体詞': 40, '感動詞': 34, '接頭辞': 39, '接尾辞': 38}
# Position 1 of the attribute column: the Korean stem's irregular class.
IRREGULAR_ICONS = {'1': 1, '2': 2, '3': 3, '4': 4, '6': 7, '7': 8, '8': 9, '9': 10}
ADJECTIVE, EXISTENTIAL, HA_ADJECTIVE = 27, 28, 17
# JUMAN names a verb's counterpart of the other transitivity
# (自他動詞:他:静める under 静まる): the verb itself is the other kind.
TRANSITIVITY_ICONS = {'他': 23, '自': 24}

FORBIDDEN = set('{}<>\t\n')


def icons_for(pos, attrs, korean, transitivity=None):
    icons = []
    major = pos.split('/')[0]
    if major in POS_ICONS:
        icons.append(POS_ICONS[major])
    if transitivity:
        icons.append(transitivity)
    if attrs[:1] == '3':
        if attrs[1:2] == 'A':
            icons.append(EXISTENTIAL)
        elif korean.endswith('하다'):
            icons.append(HA_ADJECTIVE)
        else:
            icons.append(ADJECTIVE)
    if attrs[1:2] in IRREGULAR_ICONS:
        icons.append(IRREGULAR_ICONS[attrs[1:2]])
    return icons


def encodable(text, codec):
    try:
        text.encode(codec)
        return True
    except UnicodeEncodeError:
        return False


def is_hangul_text(text):
    return bool(text) and all('\uac00' <= c <= '\ud7a3' or c == ' ' for c in text)


def is_kana(text):
    return bool(text) and all('\u3041' <= c <= '\u30fc' for c in text)


def clean(text):
    return bool(text) and not (set(text) & FORBIDDEN) and len(text) <= MAX_KEY


def read_records(paths, loanwords, generated=()):
    """(headword, pos, korean, attrs, rank) of every usable record, in source
    order. The rank is the place of the record's file among the sources: the
    hand-written files come first, in their order of frequency batches, then
    the loanwords, then the generated files; homographs sharing a reading are
    listed in that order."""
    out = []
    loan_rank = len([p for p in paths if p not in generated])
    for rank, path in enumerate(paths):
        rank = rank + 1 if path in generated else rank
        with open(path, encoding='utf-8') as f:
            for line in f:
                if not line.strip() or line.startswith('#') or line.startswith('+'):
                    continue
                cols = line.rstrip('\n').split('\t') + [''] * 6
                head, pos, korean, alt, attrs = cols[0], cols[1], cols[3], cols[4], cols[5]
                for k in (korean, alt):
                    if k and '|' not in k:
                        out.append((head, pos, k, attrs, rank))
    for head, korean in sorted(loanwords.items()):
        out.append((head, '名詞/普通名詞', korean, '0', loan_rank))
    return out


def juman_readings(juman_dir):
    """(spelling, major part of speech) → readings; every spelling JUMAN has;
    (verb spelling, reading) → its transitivity icon where JUMAN states it."""
    readings, spellings, transitivity = {}, set(), {}
    for name in ('ContentW.dic', 'Noun.hukusi.dic', 'Noun.koyuu.dic'):
        with open(os.path.join(juman_dir, name), encoding='utf-8') as f:
            for expr in js.parse_sexprs(f.read()):
                for pos, heads, conj, reading, info in js.juman_words(expr):
                    if not heads or not reading:
                        continue
                    if pos.startswith('形容詞') and conj in js.NA_TYPES and reading.endswith('だ'):
                        reading = reading[:-1]
                    pair = js.info_value(info, '自他動詞')
                    for head, _w in js.word_spellings(pos, heads, conj):
                        spellings.add(head)
                        if pos == '動詞' and pair and pair[:1] in TRANSITIVITY_ICONS:
                            transitivity[(head, reading)] = TRANSITIVITY_ICONS[pair[:1]]
                        lst = readings.setdefault((head, pos.split('/')[0]), [])
                        if reading not in lst:
                            lst.append(reading)
    return readings, spellings, transitivity


class Lists:
    """Entries of one direction by label: keys, bodies, in the order met."""

    def __init__(self):
        self.entries = {}

    def entry(self, label, rank=0):
        e = self.entries.setdefault(label, {'keys': [], 'bodies': [], 'rank': rank})
        e['rank'] = min(e['rank'], rank)
        return e

    def write(self, path):
        tmp = path + '.tmp'
        with open(tmp, 'w', encoding='utf-8', newline='\n') as f:
            f.write('# Generated by tools/lexora_sources.py; do not edit.\n')
            for label in sorted(self.entries):
                e = self.entries[label]
                f.write('E\t%s\t%d\n' % (label, e['rank']))
                for key, headword in e['keys']:
                    f.write('K\t%s\t%s\n' % (key, headword))
                for body in e['bodies']:
                    f.write('B\t%s\n' % body)
        os.replace(tmp, path)


def korean_item(korean, icons):
    marks = ''.join('{icon:%d}' % n for n in icons)
    speak = '{speak:%s}' % korean if is_hangul_text(korean) else ''
    return marks + korean + speak


def gather(records, readings, extra_words, hanja_words, forms, kanji_hangul, joyo, transitivity=None):
    transitivity = transitivity or {}
    jk, kj = Lists(), Lists()
    # Japanese entries: (spelling, reading) → translations with their icons.
    senses, kj_words, kj_icons = {}, {}, {}
    counts = {'jk-records': 0, 'kj-reversed': 0, 'kj-hanja': 0, 'kj-kanji': 0}
    ranks = {}
    for head, pos, korean, attrs, rank in records:
        if not clean(head) or not clean(korean) or not encodable(head, 'cp932') \
                or not encodable(korean, 'cp949'):
            continue
        counts['jk-records'] += 1
        found = readings.get((head, pos.split('/')[0]), [])
        kana = is_kana(head)
        for reading in ([''] if kana or not found else found):
            ranks[(head, reading)] = min(ranks.get((head, reading), rank), rank)
            lst = senses.setdefault((head, reading), [])
            if korean not in [k for k, _ in lst]:
                lst.append((korean, icons_for(pos, attrs, korean, transitivity.get((head, reading)))))
            words = kj_words.setdefault(korean, [])
            if (head, reading) not in words:
                words.append((head, reading))
        kj_icons.setdefault(korean, icons_for(pos, attrs, korean))
    # A kana spelling whose translations a word read that way already has is
    # that word written in kana: its reading key leads there.
    by_reading = {}
    for (head, reading), lst in senses.items():
        if reading:
            by_reading.setdefault(reading, set()).update(k for k, _ in lst)
    for key in [k for k in senses if not k[1] and k[0] in by_reading]:
        if {k for k, _ in senses[key]} <= by_reading[key[0]]:
            del senses[key]
    for (head, reading), lst in senses.items():
        shown = '%s【%s】' % (head, reading) if reading else head
        e = jk.entry('j:%s|%s' % (head, reading), ranks[(head, reading)])
        # The reading first: entries take their ids in the order of their
        # readings, as a dictionary of the language lists them.
        if reading and reading != head and clean(reading):
            e['keys'].append((reading, '%s【%s】' % (reading, head)))
        e['keys'].append((head, shown))
        for i, (korean, icons) in enumerate(lst[:MAX_TRANSLATIONS]):
            e['bodies'].append((shown if i == 0 else '') + '{kr}' + korean_item(korean, icons))
    counts['kj-reversed'] = len(kj_words)

    # Sino-Korean words: the Hanja word in its Japanese new form, kept when
    # Japanese has that word; each (Korean, Japanese) pair once.
    known = {h for h, _ in senses} | extra_words
    first_reading = {}
    for (h, _major), rs in sorted(readings.items()):
        first_reading.setdefault(h, rs[0])
    old_to_new = {}
    for ch in sorted({c for w in known for c in w if js.is_kanji(c)}):
        for old in forms.old_forms(ch):
            old_to_new.setdefault(old, ch)
    for hanja, hanguls in sorted(hanja_words.items()):
        if len(hanja) < 2 or not all(js.is_kanji(c) for c in hanja):
            continue
        new = ''.join(old_to_new.get(c, c) for c in hanja)
        if new not in known or not encodable(new, 'cp932'):
            continue
        for hangul in hanguls[:1]:
            if not is_hangul_text(hangul) or not clean(hangul):
                continue
            words = kj_words.setdefault(hangul, [])
            if not any(w == new for w, _ in words):
                words.append((new, first_reading.get(new, '')))
                counts['kj-hanja'] += 1
    for korean, words in kj_words.items():
        e = kj.entry('k:' + korean)
        e['keys'].append((korean, korean))
        shown = '、'.join('%s【%s】' % (w, r) if r else w for w, r in words[:MAX_JAPANESE])
        e['bodies'].append('{kr}' + korean_item(korean, kj_icons.get(korean, [])) + '{jp} ' + shown)

    # Single kanji under their Korean reading.
    by_reading = {}
    for ch in sorted(joyo & {c for w in known for c in w}):
        for reading in kanji_hangul.get(ch, [])[:1]:
            if is_hangul_text(reading) and encodable(ch, 'cp932'):
                by_reading.setdefault(reading, []).append(ch)
    for reading, chars in sorted(by_reading.items()):
        e = kj.entry('h:' + reading)
        e['keys'].append((reading, '%s【漢字】' % reading))
        e['bodies'].append('{kr}' + korean_item(reading, []) + '{jp} ' + ' '.join(chars))
        counts['kj-kanji'] += len(chars)
    return jk, kj, counts


def run(args):
    core = sorted(os.path.join(args.core_dir, n) for n in os.listdir(args.core_dir)
                  if n.endswith('.tsv'))
    records = read_records(core + args.generated, js.load_loanwords(args.loanwords), set(args.generated))
    readings, spellings, transitivity = juman_readings(args.juman_dir)
    forms = js.load_variants(args.unihan_dir, args.old_forms)
    hangul, _on = js.load_readings(args.unihan_dir)
    joyo, _education = js._unihan_sets(args.unihan_dir)
    jk, kj, counts = gather(records, readings, spellings, js.load_hanja_words(args.hanja),
                            forms, hangul, joyo, transitivity)
    os.makedirs(args.out_dir, exist_ok=True)
    jk.write(os.path.join(args.out_dir, 'jkdic.tsv'))
    kj.write(os.path.join(args.out_dir, 'kjdic.tsv'))
    print('look-up entries: JKDIC %d, KJDIC %d; %s' % (
        len(jk.entries), len(kj.entries), ', '.join('%s %d' % kv for kv in sorted(counts.items()))))
    return 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--juman-dir', default='/usr/share/juman/dic')
    ap.add_argument('--hanja', default='/usr/share/libhangul/hanja/hanja.txt')
    ap.add_argument('--unihan-dir', default='/usr/share/unicode')
    ap.add_argument('--core-dir', required=True)
    ap.add_argument('--loanwords', required=True)
    ap.add_argument('--old-forms', required=True)
    ap.add_argument('--generated', nargs='*', default=[])
    ap.add_argument('--out-dir', required=True)
    return run(ap.parse_args(argv))


if __name__ == '__main__':
    sys.exit(main())
