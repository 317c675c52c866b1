#!/usr/bin/env python3
"""Writes a larger Japanese text for the analysis benchmark: the Japanese
message catalogues that Debian packages install (/usr/share/locale/ja), one
translated message line per output line, deduplicated and sorted so that the
text is the same on every run of one system."""
import argparse
import glob
import gettext
import re

JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff]")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("output")
    ap.add_argument("--catalogues", default="/usr/share/locale/ja/LC_MESSAGES")
    ap.add_argument("--limit", type=int, default=20000)
    args = ap.parse_args()
    lines = set()
    for path in sorted(glob.glob(args.catalogues + "/*.mo")):
        try:
            with open(path, "rb") as f:
                catalogue = gettext.GNUTranslations(f)
        except (OSError, UnicodeDecodeError, gettext.error if hasattr(gettext, "error") else Exception):
            continue
        for text in catalogue._catalog.values():
            if not isinstance(text, str):
                continue
            for line in text.splitlines():
                line = line.strip()
                # Message lines of a sentence's size, that hold Japanese.
                if 4 <= len(line) <= 200 and JAPANESE.search(line):
                    lines.add(line)
    chosen = sorted(lines)[: args.limit]
    with open(args.output, "w", encoding="utf-8") as out:
        out.write("\n".join(chosen) + "\n")
    print(f"{len(chosen)} lines")


if __name__ == "__main__":
    main()
