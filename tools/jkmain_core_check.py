#!/usr/bin/env python3
"""Checks the hand-written system-dictionary sources against their conventions.

Usage: jkmain_core_check.py DATA_DIR

Reads every data/jkmain/core-*.tsv and phrases-*.tsv and reports each line that the dictionary
builder would misread or that breaks the conventions of CODES.md: a wrong
column count, an unknown part of speech or conjugation type, a headword that
does not end in its type's dictionary-form ending, a predicate whose Korean is
not a dictionary form, a word code that contradicts the part of speech, a
field over its byte limit, or the same translation twice. Exit status 1 when
anything is reported.
"""

import glob
import os
import sys

from source_check import check_source_files

POS_NAMES = {
    '特殊/句点', '特殊/読点', '特殊/括弧始', '特殊/括弧終', '特殊/記号', '特殊/空白',
    '動詞', '形容詞', '判定詞', '助動詞',
    '名詞/普通名詞', '名詞/サ変名詞', '名詞/固有名詞', '名詞/地名', '名詞/人名', '名詞/組織名',
    '名詞/数詞', '名詞/形式名詞', '名詞/副詞的名詞', '名詞/時相名詞',
    '指示詞/名詞形態指示詞', '指示詞/連体詞形態指示詞', '指示詞/副詞形態指示詞',
    '副詞', '助詞/格助詞', '助詞/副助詞', '助詞/接続助詞', '助詞/終助詞', '接続詞', '連体詞',
    '感動詞', '接頭辞/名詞接頭辞', '接頭辞/動詞接頭辞', '接頭辞/イ形容詞接頭辞',
    '接頭辞/ナ形容詞接頭辞', '接尾辞/名詞性述語接尾辞', '接尾辞/名詞性名詞接尾辞',
    '接尾辞/名詞性名詞助数辞', '接尾辞/名詞性特殊接尾辞', '接尾辞/形容詞性述語接尾辞',
    '接尾辞/形容詞性名詞接尾辞', '接尾辞/動詞性接尾辞',
}

# Conjugation types and the ending of their 基本形 (None: the headword is the stem).
BASIC_ENDINGS = {
    '母音動詞': 'る', '子音動詞カ行': 'く', '子音動詞カ行促音便形': 'く', '子音動詞ガ行': 'ぐ',
    '子音動詞サ行': 'す', '子音動詞タ行': 'つ', '子音動詞ナ行': 'ぬ', '子音動詞バ行': 'ぶ',
    '子音動詞マ行': 'む', '子音動詞ラ行': 'る', '子音動詞ラ行イ形': 'る', '子音動詞ワ行': 'う',
    '子音動詞ワ行文語音便形': 'う', 'カ変動詞': 'くる', 'カ変動詞来': '来る', 'サ変動詞': 'する',
    'ザ変動詞': 'ずる', 'イ形容詞アウオ段': 'い', 'イ形容詞イ段': 'い', 'イ形容詞イ段特殊': 'い',
    'ナ形容詞': None, 'ナノ形容詞': None, 'ナ形容詞特殊': None, 'タル形容詞': None,
    '判定詞': 'だ', '無活用型': '', '助動詞ぬ型': 'ぬ', '助動詞だろう型': 'だろう',
    '助動詞そうだ型': 'だ', '助動詞く型': 'し', '動詞性接尾辞ます型': 'ます',
    '動詞性接尾辞うる型': 'うる', '動詞性接尾辞得る型': '得る',
}
ADJECTIVE_TYPES = {'イ形容詞アウオ段', 'イ形容詞イ段', 'イ形容詞イ段特殊', 'ナ形容詞', 'ナノ形容詞',
                   'ナ形容詞特殊', 'タル形容詞'}
LIMITS = {0: 41, 3: 41, 4: 41, 5: 9, 6: 5, 8: 13}


def engine_bytes(text):
    return sum(1 if ord(c) < 0x80 else 2 for c in text)


def check_line(cols, compound_head=False):
    """Problems of one record, as texts.

    A compound's head may give no class of its own (`*`): its parts then
    connect as they are."""
    problems = []
    if not 4 <= len(cols) <= 10:
        return ['%d columns' % len(cols)]
    head, pos, conj, korean = cols[:4]
    code = cols[5] if len(cols) > 5 else ''
    if pos == '*' and compound_head:
        if conj != '*':
            problems.append('a compound head without a class has no conjugation type')
    elif pos not in POS_NAMES:
        problems.append('unknown part of speech ' + pos)
    # TYPE:FORM names a word stored in one fixed form of its type.
    conj_type = conj.split(':', 1)[0]
    if conj != '*' and conj_type not in BASIC_ENDINGS:
        problems.append('unknown conjugation type ' + conj)
    ending = BASIC_ENDINGS.get(conj)
    if ending and not head.endswith(ending):
        problems.append('headword lacks the ending ' + ending)
    for i, limit in LIMITS.items():
        if i < len(cols) and engine_bytes(cols[i]) > limit:
            problems.append('column %d longer than %d bytes' % (i + 1, limit))
    if pos == '動詞' or pos == '形容詞':
        if not korean.startswith('|') and not korean.endswith('다'):
            problems.append('predicate Korean not in dictionary form')
        # Japanese verbs may be Korean descriptive words (いる → 있다) and
        # Japanese adjectives Korean verbs (好き → 좋아하다).
        if not code or code[0] not in ('1', '3'):
            problems.append('word code %r does not fit %s' % (code, pos))
    if pos.startswith('名詞') and code and code[0] in '13':
        problems.append('noun with a predicate word code')
    if len(cols) > 7 and cols[7] and not cols[7].lstrip('-').isdigit():
        problems.append('mark not a number')
    if len(cols) > 9 and cols[9] and not cols[9].isdigit():
        problems.append('weight not a number')
    sem = cols[8] if len(cols) > 8 else ''
    if sem and not all(len(c) == 5 and c.isdigit() for c in sem.split('/')):
        problems.append('semantic codes %r' % sem)
    return problems


def main(argv):
    def check(cols, lines, no):
        head_of_parts = no < len(lines) and lines[no].startswith('+')
        return check_line(cols, head_of_parts)

    paths = sorted(glob.glob(os.path.join(argv[1], 'core-*.tsv')) + glob.glob(os.path.join(argv[1], 'phrases-*.tsv')))
    bad = check_source_files(paths, check, lambda cols: tuple(cols[:4]) + tuple(cols[5:6]))
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
