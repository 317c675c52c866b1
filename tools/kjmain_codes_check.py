#!/usr/bin/env python3
"""Checks the Korean-to-Japanese system-dictionary sources against CODES.md.

Usage: kjmain_codes_check.py GRAMMAR_FILE KJMDF_DIR SOURCE...

SOURCE is a KJMAIN source file or a folder whose *.tsv are read. Reports
each line that the dictionary builder would refuse or that breaks the codes
of data/kjmain/CODES.md: a wrong column count, a part of speech the grammar
does not name, a condition or fourth code out of place, a headword that
begins with a bare letter where its class cannot attach to the word before
it, Japanese that code page 932 cannot hold or whose "||", "#" and "$" are
misplaced, form letters that do not fit the class, a marker, mark, key or
weight outside its values, an expression key kjmdf does not hold, and the
same translation twice. Exit status 1 when anything is reported.
"""

import glob
import os
import re
import sys

from source_check import check_source_files

# Groups whose words attach to the word before them (a bare first letter is
# a final consonant there).
ATTACHING = {4, 6, 7, 9, 10} | set(range(17, 34))
PREDICATES = {2, 3, 4, 25, 26, 27, 28}
ENDINGS = {6, 7} | set(range(17, 25)) | set(range(29, 34))
NEGATION = (14, 3)
PARTICLES = 10
# The particle keys the generator's rules read without an expression.
GOVERNED_KEYS = {'48922', '48923', '132444'}

FORM_CODE = '[0-9A]'
PREDICATE_FORM = re.compile(r'^(8(1|s|k|5[0-5])|d[av]|e)( ?.*)?$')
ENDING_FORM = re.compile(r'^(9%s?|g%s?|u%s%s)?$' % (FORM_CODE, FORM_CODE, FORM_CODE, FORM_CODE))
JAMO_LETTERS = {chr(c) for c in range(0x3131, 0x3164)}
LIMITS = {'japanese': 81, 'attributes': 9, 'aux_code': 5, 'aux_text': 13}


def grammar_names(path):
    """The part-of-speech names of a grammar source, each with (group, entry)."""
    names, groups = {}, {}
    group = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            cols = line.rstrip('\n').split('\t')
            if cols[0] == 'group':
                group = int(cols[1])
                groups[group] = cols[2]
                names[cols[2]] = (group, 0)
            elif cols[0] == 'entry' and group is not None:
                names[groups[group] + '/' + cols[2]] = (group, int(cols[1]))
            elif cols[0] == 'include-entries':
                group = int(cols[1])
                groups[group] = cols[3]
                names[cols[3]] = (group, 0)
                for name, (g, e) in list(names.items()):
                    if g == int(cols[2]) and e > 0:
                        names[cols[3] + '/' + name.split('/', 1)[1]] = (group, e)
    return names


def kjmdf_keys(folder):
    keys = set()
    for path in sorted(glob.glob(os.path.join(folder, '*.txt'))):
        with open(path, encoding='utf-8') as f:
            for line in f:
                cols = line.rstrip('\n').split('\t')
                # Expression keys, and the keys their words must carry.
                if cols[0] and not cols[0].startswith('#') and len(cols) in (2, 7):
                    keys.add(cols[0])
    return keys


def cp932_bytes(text):
    try:
        return len(text.encode('cp932'))
    except UnicodeEncodeError:
        return None


def check_japanese(japanese, form, punctuation=False):
    problems = []
    if '||' in japanese[2:] or (japanese.startswith('||') and japanese[2:] not in ('', 'P', '#')):
        problems.append('"||" only at the start, alone or with P or #')
    if '#' in japanese and not japanese.startswith('||') and not form.startswith('u'):
        problems.append('"#" in the Japanese of an ending not marked u')
    # Punctuation is the same after a verb and after an adjective.
    if form.startswith('u') and '#' not in japanese and not punctuation:
        problems.append('an ending marked u without "#"')
    for alt in japanese.split('$')[1:]:
        if not alt or not re.match(FORM_CODE, alt[0]):
            problems.append('"$" not followed by a form code')
    return problems


def check_form(group, minor, form):
    if (group, minor) == NEGATION:
        return [] if form in ('X', 'Y') else ['안 and 못 take X or Y']
    if group in PREDICATES:
        if not PREDICATE_FORM.match(form):
            return ['predicate form %r is not 8 + type, da, dv or e' % form]
        return []
    if group in ENDINGS:
        return [] if ENDING_FORM.match(form) else ['ending form %r is not 9, g or u with codes' % form]
    if group == 1 and minor == 1:
        # Sentence-final punctuation asks a bare predicate for its dictionary form.
        return [] if ENDING_FORM.match(form) else ['punctuation form %r is not 9, g or u with codes' % form]
    if group == PARTICLES:
        # K at position 2: another particle may follow (에 + 만, 만 + 을).
        return [] if form in ('', '--K') else ['particle form %r is not empty or --K' % form]
    return [] if form in ('', 'Z', 'A', 'B') else ['form %r on a word that does not inflect' % form]


def check_line(cols, names, keys):
    if not 5 <= len(cols) <= 10:
        return ['%d columns' % len(cols)]
    cols = cols + [''] * (10 - len(cols))
    head, pos, cond, fourth, japanese, form, aux_code, mark, aux_text, weight = cols
    problems = []
    part = head.startswith('+')
    head = head[1:] if part else head
    if not head:
        problems.append('empty headword')
    if pos == '*':
        return problems
    if pos not in names:
        return problems + ['unknown part of speech ' + pos]
    group, minor = names[pos]
    if cond not in ('0', '2', '3', '4', '5'):
        problems.append('condition %r is not 0, 2, 3, 4 or 5' % cond)
    elif cond != '0' and group not in ATTACHING:
        problems.append('a condition on a word that does not attach')
    if fourth != '0':
        problems.append('fourth code %r is not 0' % fourth)
    if head[:1] in JAMO_LETTERS and group not in ATTACHING:
        problems.append('a bare first letter on a word that does not attach')
    for name, value in (('japanese', japanese), ('attributes', form), ('aux_code', aux_code),
                        ('aux_text', aux_text)):
        size = cp932_bytes(value)
        if size is None:
            problems.append('%s not in code page 932' % name)
        elif size > LIMITS[name]:
            problems.append('%s longer than %d bytes' % (name, LIMITS[name]))
    problems += check_japanese(japanese, form, (group, minor) == (1, 1))
    problems += check_form(group, minor, form)
    if aux_code and not re.match(r'^([-MZPU]([NTSK])?)$', aux_code):
        problems.append('marker %r is not M, Z, P, U and N, T, S, K' % aux_code)
    if mark not in ('', '0'):
        problems.append('mark %r is not empty' % mark)
    if aux_text and aux_text not in keys and aux_text not in GOVERNED_KEYS:
        problems.append('expression key %s is not in kjmdf' % aux_text)
    if weight and not (weight.isdigit() and int(weight) <= 127):
        problems.append('weight %r is not 0-127' % weight)
    return problems


def source_files(args):
    for a in args:
        if os.path.isdir(a):
            yield from sorted(glob.glob(os.path.join(a, '*.tsv')))
        else:
            yield a


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().split('\n\n')[1], file=sys.stderr)
        return 2
    names = grammar_names(argv[1])
    keys = kjmdf_keys(argv[2])
    bad = check_source_files(source_files(argv[3:]), lambda cols, lines, no: check_line(cols, names, keys),
                             lambda cols: tuple(cols[:5]))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
