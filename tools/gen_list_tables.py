#!/usr/bin/env python3
"""Turns a reviewed list file of data/ into a C++ header of constant arrays.

A list file holds one list a line: its name, a tab, then its items separated
by blanks; lines starting with "#" and blank lines are passed over. Each list
becomes

    inline constexpr TYPE kName[] = {ITEM, ...};

where kName is the name in CamelCase behind a "k" (person_noun: kPersonNoun)
and each item is written as a string literal with the given prefix and
suffix (for example the suffix _ec, which turns the literal into engine code
while compiling).

With --pairs, every line holds two columns instead, a key and a value, and
the file becomes one array NAME of {key, value} records of type TYPE.
"""
import argparse
import sys


def fail(path, line_no, message):
    sys.exit(f"{path}:{line_no}: {message}")


def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def constant_name(name):
    return 'k' + ''.join(part.capitalize() for part in name.split('_'))


def read_lines(path):
    with open(path, encoding='utf-8') as f:
        for line_no, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            yield line_no, line


def lists(path, item_type, prefix, suffix, check):
    out = []
    seen = set()
    for line_no, line in read_lines(path):
        name, tab, items = line.partition('\t')
        if not tab or not name.isidentifier() or not name.islower():
            fail(path, line_no, 'expected a lower-case name, a tab and the items')
        if name in seen:
            fail(path, line_no, f'list {name} given twice')
        seen.add(name)
        words = items.split()
        if not words:
            fail(path, line_no, f'list {name} is empty')
        for w in words:
            if check == 'digits' and not w.isdigit():
                fail(path, line_no, f'{w} is not a code of digits')
        literals = ', '.join(prefix + c_string(w) + suffix for w in words)
        out.append(f'inline constexpr {item_type} {constant_name(name)}[] = {{{literals}}};')
    return out


def pairs(path, name, record_type, key_prefix, value_prefix):
    rows = []
    keys = set()
    for line_no, line in read_lines(path):
        cols = line.split('\t')
        if len(cols) != 2 or not cols[0] or not cols[1]:
            fail(path, line_no, 'expected a key, a tab and a value')
        if cols[0] in keys:
            fail(path, line_no, f'{cols[0]} given twice')
        keys.add(cols[0])
        rows.append(f'    {{{key_prefix}{c_string(cols[0])}, {value_prefix}{c_string(cols[1])}}},')
    return [f'inline constexpr {record_type} {name}[] = {{', *rows, '};']


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('input')
    p.add_argument('output')
    p.add_argument('--namespace', required=True)
    p.add_argument('--include', action='append', default=[],
                   help='a header the arrays need: <name> for a system header, else a project path')
    p.add_argument('--type', required=True, help='the item type, or with --pairs the record type')
    p.add_argument('--prefix', default='', help='before each literal (with --pairs: before each key)')
    p.add_argument('--suffix', default='', help='after each literal')
    p.add_argument('--value-prefix', default='', help='with --pairs: before each value')
    p.add_argument('--check', choices=['digits'], help='what every item must be')
    p.add_argument('--pairs', metavar='NAME', help='one array NAME of key-value records')
    a = p.parse_args()
    if a.pairs:
        body = pairs(a.input, a.pairs, a.type, a.prefix, a.value_prefix)
    else:
        body = lists(a.input, a.type, a.prefix, a.suffix, a.check)
    source = 'data/' + a.input.split('/data/')[-1] if '/data/' in a.input else a.input
    head = ['#pragma once', f'// Made by tools/gen_list_tables.py from {source}; do not edit.']
    head += [f'#include {h}' if h.startswith(('<', '"')) else f'#include "{h}"' for h in a.include]
    text = '\n'.join(head + ['', f'namespace {a.namespace} {{', '', *body, '', f'}}  // namespace {a.namespace}', ''])
    with open(a.output, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
