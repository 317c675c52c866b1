"""Character sources shared by the code-table builders.

Conversions go through glibc iconv (the same converter the libraries use at
run time), so a table built here agrees with what the code-page layer of the
system does with the same bytes. Also reads the Unihan variant data and the
reviewed list of Japanese new-form kanji in data/kanji_old_forms.tsv."""
import bz2
import ctypes
import ctypes.util
import os

UNIHAN_VARIANTS = '/usr/share/unicode/Unihan_Variants.txt.bz2'

_libc = ctypes.CDLL(ctypes.util.find_library('c'), use_errno=True)
_libc.iconv_open.restype = ctypes.c_void_p
_libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_libc.iconv.restype = ctypes.c_size_t
_libc.iconv.argtypes = [ctypes.c_void_p,
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                        ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
_libc.iconv_close.argtypes = [ctypes.c_void_p]


class _Iconv:
    def __init__(self, to_code, from_code):
        self.cd = _libc.iconv_open(to_code.encode(), from_code.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value):
            raise OSError(f'iconv cannot convert {from_code} to {to_code}')

    def __call__(self, data):
        """The whole of `data` converted, or None when any of it does not convert."""
        _libc.iconv(self.cd, None, None, None, None)
        inbuf = ctypes.create_string_buffer(data, len(data))
        out = ctypes.create_string_buffer(64)
        inp = ctypes.c_char_p(ctypes.addressof(inbuf))
        outp = ctypes.c_char_p(ctypes.addressof(out))
        inleft = ctypes.c_size_t(len(data))
        outleft = ctypes.c_size_t(64)
        r = _libc.iconv(self.cd, ctypes.byref(inp), ctypes.byref(inleft),
                        ctypes.byref(outp), ctypes.byref(outleft))
        if r == ctypes.c_size_t(-1).value or inleft.value:
            return None
        r = _libc.iconv(self.cd, None, None, ctypes.byref(outp), ctypes.byref(outleft))
        if r == ctypes.c_size_t(-1).value:
            return None
        return out.raw[:64 - outleft.value]


_ks_to_utf8 = _Iconv('UTF-8', 'EUC-KR')
_utf8_to_ks = _Iconv('EUC-KR', 'UTF-8')
_sjis_to_utf8 = _Iconv('UTF-8', 'CP932')
_utf8_to_sjis = _Iconv('CP932', 'UTF-8')


def ks_char(row, cell):
    """The character of KS X 1001 row and cell (both 1-94), or None."""
    b = _ks_to_utf8(bytes([0xA0 + row, 0xA0 + cell]))
    return b.decode() if b else None


def ks_position(ch):
    """(row, cell) of a character in KS X 1001, or None."""
    b = _utf8_to_ks(ch.encode())
    if b is None or len(b) != 2 or not (0xA1 <= b[0] <= 0xFE and 0xA1 <= b[1] <= 0xFE):
        return None
    return b[0] - 0xA0, b[1] - 0xA0


def sjis_char(code):
    """The character of a code page 932 double-byte code, or None."""
    b = _sjis_to_utf8(bytes([code >> 8, code & 0xFF]))
    return b.decode() if b else None


def sjis_code(ch):
    """The code page 932 double-byte code of a character, or None."""
    b = _utf8_to_sjis(ch.encode())
    if b is None or len(b) != 2:
        return None
    return (b[0] << 8) | b[1]


def sjis_from_row_cell(row, cell):
    """Shift-JIS byte arithmetic: row 1-120, cell 0-93 to a double-byte code."""
    lead = (row - 1) // 2 + (0x81 if row < 63 else 0xC1)
    if row % 2 == 0:
        trail = cell + 0x9F
    else:
        trail = cell + 0x40
        if trail >= 0x7F:
            trail += 1
    return (lead << 8) | trail


def row_cell_from_sjis(code):
    """The inverse of sjis_from_row_cell for lead bytes 0x81-0x9F, 0xE0-0xFC."""
    lead, trail = code >> 8, code & 0xFF
    row = 2 * (lead - (0x81 if lead <= 0x9F else 0xC1)) + 1
    if trail >= 0x9F:
        return row + 1, trail - 0x9F
    return row, trail - 0x40 - (1 if trail >= 0x80 else 0)


def sjis_double_byte_codes(leads):
    """Every double-byte code of the given lead bytes, in code order."""
    for lead in leads:
        for trail in range(0x40, 0xFD):
            if trail != 0x7F:
                yield (lead << 8) | trail


def unihan_variants(path=UNIHAN_VARIANTS):
    """{character: [variant, ...]}: the variants of a character that write the
    same word, best first. Z variants (the same character drawn differently)
    always count; a traditional variant only for a character that is purely a
    simplified form (one that is also its own traditional form has kept a
    meaning of its own, as 叶 has in Japanese); a semantic variant only when at
    least two dictionaries attest it, since single attestations include
    readings that Japanese does not share (咲 for 笑)."""
    by_field = {'kZVariant': {}, 'kTraditionalVariant': {}, 'kSemanticVariant': {}}
    with bz2.open(path, 'rt', encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            cp, field, value = line.rstrip('\n').split('\t', 2)
            if field not in by_field:
                continue
            ch = chr(int(cp[2:], 16))
            values = []
            for item in value.split():
                code, _, sources = item.partition('<')
                values.append((chr(int(code[2:], 16)), len(sources.split(',')) if sources else 0))
            if field == 'kTraditionalVariant' and any(v == ch for v, _ in values):
                continue
            if field == 'kSemanticVariant':
                values = [(v, n) for v, n in values if n >= 2]
            by_field[field][ch] = [v for v, _ in values]
    out = {}
    for field in by_field.values():
        for ch, vs in field.items():
            lst = out.setdefault(ch, [])
            lst.extend(v for v in vs if v not in lst and v != ch)
    return out


def read_pairs_tsv(path):
    """Lines "a<TAB>b" of a UTF-8 file; '#' lines and blank lines are skipped."""
    pairs = []
    with open(path, encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != 2 or len(parts[0]) != 1 or len(parts[1]) != 1:
                raise SystemExit(f'{path}:{n}: expected two characters separated by a TAB')
            pairs.append((parts[0], parts[1]))
    return pairs


def write_if_changed(path, data):
    """Writes bytes only when they differ, so that dependants are not rebuilt."""
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    except OSError:
        pass
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
