#!/usr/bin/env python3
"""Writes the sweeps' tables (tests/app/rule_sweeps_<family>_rows.inc) from
the rows a run of the sweeps prints.

    DIMENSOR_SWEEP_ROWS=1 build/tests/app_tests --gtest_filter='Documents/*Sweep*' > out.txt
    tests/app/rule_sweeps_rows.py out.txt [more.txt ...]

With DIMENSOR_SWEEP_ROWS set every variant that needs a row prints it
("ROW <family> {...},"): the rows that still hold, and for each variant that
fails the row of what it does today (fails where the item fails naming the
object and slot, else a fault of today's exact outcome). Each table is
rewritten whole, grouped by the fault with a one-line comment; a fault row
names the issue that mends it. Default rows (a docs page and its value) are
kept from the table as it stands: they are written by hand.
"""
import collections
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
FAMILIES = ["absent", "impossible", "range", "text", "units"]
ROW = re.compile(r'^ROW (\w+) (\{.*\},)\s*$')
FIELDS = re.compile(r'"((?:[^"\\]|\\.)*)"|(k\w+)')


def fields(row):
    return [a if a or not b else b for a, b in FIELDS.findall(row)]


def issue_of(family, f):
    """The issue of this round that names the fault, by its place."""
    doc, unit, obj, slot, variant, kind, page, value = f
    if "run 2" in value:
        return "issue 83"
    if family == "impossible" and re.search(r"STAGE (VAPOR|LIQUID) FLOW RATES", slot):
        return "issue 83"
    if family == "range" and slot.endswith("_margin"):
        return "issue 83"
    if family == "impossible" and slot.startswith("CpDesign"):
        return "issue 83"
    if doc.endswith("vessel-horizontal") and obj.startswith("DRUM-") and "FLOW" in slot:
        return "issue 82"
    if doc.endswith("tower-shortcut") and obj == "BTMS" and slot == "TEMPERATURE":
        return "issue 82"
    if obj in ("HOT-CRUDE", "CRUDE") and slot in ("TEMPERATURE", "PRESSURE"):
        return "issue 82"
    if doc.endswith("tower-reactor") and slot in ("EXIT TEMPERATURE", "INLET PRESSURE"):
        return "issue 82"
    if doc.startswith("rotating/turb_steam") and slot == "PRESSURE":
        return "issue 82"
    if slot == "SOLID MASS FLOW" and ("CpCentrifugeDiameter" in value or "not sized" in value):
        return "issue 82"
    return "issue 81"


def group_of(family, f):
    kind, value = f[5], f[7]
    if kind == "kDefault":
        return "default: " + f[6] + " states the value that stands"
    if kind == "kFails":
        return "fails: the item is not sized, a message names the object and the slot"
    if "run 2" in value:
        return "fault: run 2 is not run 1"
    if "design falls" in value:
        return "fault: a design result falls below the base's"
    if "without it:" in value:
        return "fault: the document without the slot does not hold the absent rule"
    failed = " failed" in value
    if "no new message" in value:
        if failed:
            return "fault: the item fails naming neither the object nor the slot with its value"
        return "fault: the value is used or refused without a message naming object, slot and value"
    if failed:
        return "fault: the item fails naming neither the object nor the slot"
    if family == "units":
        return "fault: the same value in other units moves a figure"
    return "fault: a figure moves or drops where the base's should stand"


def main(paths):
    rows = collections.defaultdict(dict)
    for path in paths:
        for line in pathlib.Path(path).read_text(errors="replace").splitlines():
            m = ROW.match(line)
            if m:
                f = fields(m.group(2))
                rows[m.group(1)][tuple(f[:5])] = f
    for family in FAMILIES:
        groups = collections.defaultdict(list)
        for key in sorted(rows[family]):
            f = rows[family][key]
            if f[5] == "kFault":
                f[6] = issue_of(family, f)
            groups[(f[6] if f[5] == "kFault" else "", group_of(family, f))].append(f)
        out = []
        for (issue, title) in sorted(groups):
            out.append("// " + title + (" (" + issue + ")" if issue else ""))
            for f in groups[(issue, title)]:
                out.append('{"%s", "%s", "%s", "%s", "%s", %s, "%s", "%s"},' % tuple(f))
        (HERE / ("rule_sweeps_%s_rows.inc" % family)).write_text("\n".join(out) + ("\n" if out else ""))
        print(family, sum(len(g) for g in groups.values()), "rows")


if __name__ == "__main__":
    main(sys.argv[1:])
