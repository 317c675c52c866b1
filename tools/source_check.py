"""The loop both dictionary-source checkers share: every word line of the
source files is checked, the same translation written twice is a problem, and
each problem is printed as "file:line: problem" so that it can be found."""
import os


def check_source_files(paths, check, key_of):
    """Checks the word lines of `paths` (TAB-separated, '#' lines and empty
    lines skipped). `check(cols, lines, no)` returns the line's problems;
    `key_of(cols)` is what two lines must not share. Returns how many problems
    were printed."""
    bad = 0
    seen = {}
    for path in paths:
        name = os.path.basename(path)
        with open(path, encoding='utf-8') as f:
            lines = [line.rstrip('\n') for line in f]
        for no, line in enumerate(lines, 1):
            if not line or line.startswith('#'):
                continue
            cols = line.split('\t')
            problems = check(cols, lines, no)
            key = key_of(cols)
            # The parts of different compounds may well be the same word.
            if key in seen and not cols[0].startswith('+'):
                problems.append('same translation as %s' % seen[key])
            seen[key] = '%s:%d' % (name, no)
            for p in problems:
                print('%s:%d: %s' % (name, no, p))
                bad += 1
    return bad
