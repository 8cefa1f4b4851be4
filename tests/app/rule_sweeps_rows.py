#!/usr/bin/env python3
"""Takes out of the sweeps' tables (tests/app/rule_sweeps_<family>_rows.inc)
the rows a run of the sweeps found letting nothing through.

    DIMENSOR_SWEEP_ROWS=1 build/tests/app_tests --gtest_filter='Documents/*Sweep*' > out.txt
    tests/app/rule_sweeps_rows.py out.txt [more.txt ...]

The run prints each row that lets nothing through ("UNUSED <family>
{...},"): the tool takes it away, and a comment left with no row under it.
A variant that fails prints the fails row that would hold, if one would
("NEW <family> {...},"): the tool only shows it, for a person to judge and
write by hand, since a row written from what a regression does today would
turn a red sweep green. So the tool never writes a row, nor changes one: a
row whose own check fails stays, and its variant stays red until the fault
or the row is mended by hand.
"""
import collections
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
FAMILIES = ["absent", "impossible", "range", "text", "units"]
LINE = re.compile(r'^(UNUSED|NEW) (\w+) (\{.*\},)\s*$')
FIELDS = re.compile(r'"((?:[^"\\]|\\.)*)"|(k\w+)')


def fields(row):
    return tuple(a if a or not b else b for a, b in FIELDS.findall(row))


def main(paths):
    unused = collections.defaultdict(set)  # family: row fields
    new = collections.defaultdict(set)     # family: row texts
    for path in paths:
        for line in pathlib.Path(path).read_text(errors="replace").splitlines():
            m = LINE.match(line)
            if m:
                if m.group(1) == "UNUSED":
                    unused[m.group(2)].add(fields(m.group(3)))
                else:
                    new[m.group(2)].add(m.group(3))
    for family in FAMILIES:
        path = HERE / ("rule_sweeps_%s_rows.inc" % family)
        if not path.exists():
            continue
        out, taken, comment = [], 0, None
        for text in path.read_text().splitlines():
            stripped = text.strip()
            if not stripped.startswith("{"):
                comment = text if stripped else comment
                continue
            if fields(stripped) in unused[family]:
                taken += 1
                continue
            if comment is not None:
                out.append(comment)
                comment = None
            out.append(text)
        path.write_text("\n".join(out) + ("\n" if out else ""))
        kept = sum(1 for t in out if t.lstrip().startswith("{"))
        print("%s: %d rows kept, %d that let nothing through taken away" % (family, kept, taken))
        for text in sorted(new[family]):
            print("  new, for a person to judge (not written): " + text)


if __name__ == "__main__":
    main(sys.argv[1:])
