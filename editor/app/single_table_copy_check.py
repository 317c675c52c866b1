#!/usr/bin/env python3
"""Checks that a linked program carries each code table exactly once: the
editor reaches the engines' tables through engine/common and must not embed
copies of its own. Only the sections loaded at run time count (debug
information may spell a constant array out once more).

usage: single_table_copy_check.py PROGRAM TABLE [TABLE ...]
"""
import struct
import sys

SHF_ALLOC = 0x2
SHT_NOBITS = 8


def loaded_sections(image):
    """The bytes of every section an ELF64 little-endian program loads."""
    if image[:4] != b'\x7fELF' or image[4] != 2 or image[5] != 1:
        raise SystemExit('not a 64-bit little-endian ELF file')
    shoff, = struct.unpack_from('<Q', image, 0x28)
    shentsize, shnum = struct.unpack_from('<HH', image, 0x3A)
    for i in range(shnum):
        _, sh_type, flags, _, offset, size = struct.unpack_from('<IIQQQQ', image, shoff + i * shentsize)
        if flags & SHF_ALLOC and sh_type != SHT_NOBITS:
            yield image[offset:offset + size]


def main():
    program, tables = sys.argv[1], sys.argv[2:]
    with open(program, 'rb') as f:
        sections = list(loaded_sections(f.read()))
    failed = False
    for table in tables:
        with open(table, 'rb') as f:
            data = f.read()
        count = sum(section.count(data) for section in sections)
        if count != 1:
            print(f'{program}: {count} copies of {table}, expected 1')
            failed = True
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
