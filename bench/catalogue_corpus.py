#!/usr/bin/env python3
"""Writes a larger text for the analysis benchmarks: the message catalogues
of one language that Debian packages install (/usr/share/locale/ja for
Japanese, /usr/share/locale/ko for Korean), one translated message line per
output line, deduplicated and sorted so that the text is the same on every
run of one system."""
import argparse
import glob
import gettext
import re

# Lines that hold the language's own script.
SCRIPTS = {
    "ja": re.compile("[\u3040-\u30ff\u4e00-\u9fff]"),
    "ko": re.compile("[\uac00-\ud7a3]"),
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("output")
    ap.add_argument("--language", choices=sorted(SCRIPTS), default="ja")
    ap.add_argument("--catalogues", help="the folder of .mo files (default: the language's)")
    ap.add_argument("--limit", type=int, default=20000)
    args = ap.parse_args()
    folder = args.catalogues or f"/usr/share/locale/{args.language}/LC_MESSAGES"
    script = SCRIPTS[args.language]
    lines = set()
    for path in sorted(glob.glob(folder + "/*.mo")):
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
                # Message lines of a sentence's size, in the language's script.
                if 4 <= len(line) <= 200 and script.search(line):
                    lines.add(line)
    chosen = sorted(lines)[: args.limit]
    with open(args.output, "w", encoding="utf-8") as out:
        out.write("\n".join(chosen) + "\n")
    print(f"{len(chosen)} lines")


if __name__ == "__main__":
    main()
