#!/usr/bin/env python3
"""Lists a gtest program's tests and writes the ctest entries that run them in
a few processes each, instead of one process a test.

    tests/group_tests.py --executable EXE --name NAME --output FILE
                         [--costs FILE] [--budget SECONDS] [--working-dir DIR]
                         [--serial]

A process of the sanitizer build costs about half a second to start and end
(relocating the program, the leak check's scan of the globals at exit), far
more than most tests take, so the tests are run together: whole suites packed
into one entry up to about SECONDS (20) of estimated time, and a suite that
takes longer split into parts of about that. Each entry runs its tests with
--gtest_filter; when one fails, gtest's output names it.

The estimates come from FILE (tests/test_costs.txt: `Suite.Test SECONDS` a
line, `#` comments), measured by tests/measure_test_costs.py; a test it does
not name is taken as DEFAULT_COST. Each entry's estimate is its ctest COST,
so that the longest entries start first and none is left to run alone at the
end.

Entry names: NAME.SUITE for one suite, NAME.FIRST..LAST for several, and
NAME.SUITE.K for part K of a split suite. When the program cannot list its
tests, one entry NAME.listing fails in their place, saying why.
"""
import argparse
import os
import subprocess
import sys

DEFAULT_COST = 0.05   # seconds: most tests run in milliseconds
DEFAULT_BUDGET = 20.0
# A part of a split suite names its tests in --gtest_filter: kept well below
# the 128 KiB an argument may have.
MAX_FILTER = 32768


def ParseListing(text):
    """gtest's --gtest_list_tests output as [(suite, test)] in its order."""
    tests = []
    suite = None
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            # "Suite." or "Prefix/Suite.  # TypeParam = ..."; before the first,
            # what the program's main says ("Running main() from ...").
            name = line.split("#", 1)[0].strip()
            if not name.endswith(".") or " " in name:
                if suite is None:
                    continue
                raise ValueError("not a suite line: %r" % line)
            suite = name[:-1]
        else:
            if suite is None:
                raise ValueError("a test before any suite: %r" % line)
            name = line.split("#", 1)[0].strip()
            if name.startswith("DISABLED_") or suite.startswith("DISABLED_"):
                continue   # gtest does not run them unless asked
            tests.append((suite, name))
    return tests


def ReadCosts(path):
    costs = {}
    if not path or not os.path.exists(path):
        return costs
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if len(words) != 2:
                raise ValueError("%s:%d: expected 'Suite.Test SECONDS'" % (path, number))
            costs[words[0]] = float(words[1])
    return costs


class Entry:
    def __init__(self):
        self.tests = []         # [(suite, test)]
        self.cost = 0.0
        self.part = None        # (suite, k) for a part of a split suite

    def Suites(self):
        seen = []
        for suite, _ in self.tests:
            if not seen or seen[-1] != suite:
                seen.append(suite)
        return seen


def Group(tests, costs, budget):
    """The entries: whole suites packed in order up to the budget, a suite
    over the budget split into parts of it."""
    suites = []   # [(suite, [(suite, test, cost)])] in order
    for suite, test in tests:
        cost = costs.get("%s.%s" % (suite, test), DEFAULT_COST)
        if not suites or suites[-1][0] != suite:
            suites.append((suite, []))
        suites[-1][1].append((suite, test, cost))

    entries = []
    packing = None   # the entry whole suites are being packed into
    for suite, cases in suites:
        total = sum(c for _, _, c in cases)
        if total > budget:
            packing = None
            parts = []
            length = 0
            for s, t, c in cases:
                name = len(s) + len(t) + 2
                if not parts or (parts[-1].tests and (parts[-1].cost + c > budget or length + name > MAX_FILTER)):
                    parts.append(Entry())
                    length = 0
                parts[-1].tests.append((s, t))
                parts[-1].cost += c
                length += name
            for k, part in enumerate(parts, 1):
                part.part = (suite, k) if len(parts) > 1 else None
                entries.append(part)
            continue
        if packing is None or packing.cost + total > budget:
            packing = Entry()
            entries.append(packing)
        packing.tests += [(s, t) for s, t, _ in cases]
        packing.cost += total
    return entries


def Filter(entry, tests):
    """--gtest_filter for the entry: SUITE.* for a suite it holds whole, its
    tests by name otherwise."""
    whole = {}
    for suite, _ in tests:
        whole[suite] = whole.get(suite, 0) + 1
    held = {}
    for suite, _ in entry.tests:
        held[suite] = held.get(suite, 0) + 1
    patterns = []
    for suite in entry.Suites():
        if held[suite] == whole[suite]:
            patterns.append(suite + ".*")
        else:
            patterns += ["%s.%s" % (s, t) for s, t in entry.tests if s == suite]
    return ":".join(patterns)


def EntryName(name, entry):
    if entry.part:
        return "%s.%s.%d" % (name, entry.part[0], entry.part[1])
    suites = entry.Suites()
    if len(suites) == 1:
        return "%s.%s" % (name, suites[0])
    return "%s.%s..%s" % (name, suites[0], suites[-1])


def Bracket(text):
    return "[==[" + text + "]==]"


def CtestLines(name, executable, entries, tests, working_dir, serial):
    lines = []
    for entry in entries:
        test = Bracket(EntryName(name, entry))
        lines.append("add_test(%s %s %s)" % (test, Bracket(executable), Bracket("--gtest_filter=" + Filter(entry, tests))))
        properties = ["COST", "%.2f" % entry.cost, "LABELS", Bracket(name)]
        if working_dir:
            properties += ["WORKING_DIRECTORY", Bracket(working_dir)]
        if serial:
            properties += ["RUN_SERIAL", "TRUE"]
        lines.append("set_tests_properties(%s PROPERTIES %s)" % (test, " ".join(properties)))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--executable", required=True)
    parser.add_argument("--name", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--costs")
    parser.add_argument("--budget", type=float, default=DEFAULT_BUDGET)
    parser.add_argument("--working-dir")
    parser.add_argument("--serial", action="store_true")
    args = parser.parse_args()

    listing = subprocess.run([args.executable, "--gtest_list_tests"], cwd=args.working_dir or None,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace",
                             timeout=120)
    lines = []
    try:
        if listing.returncode != 0:
            raise ValueError("exit status %d: %s" % (listing.returncode, listing.stderr.strip()[-2000:]))
        tests = ParseListing(listing.stdout)
        lines = CtestLines(args.name, args.executable, Group(tests, ReadCosts(args.costs), args.budget), tests,
                           args.working_dir, args.serial)
        status = 0
    except ValueError as e:
        why = "group_tests: %s: cannot list the tests: %s" % (args.executable, e)
        print(why, file=sys.stderr)
        # An entry that fails, saying why, in place of the tests.
        lines = ["add_test(%s %s -c %s %s)" % (Bracket(args.name + ".listing"), Bracket(sys.executable),
                                               Bracket("import sys; sys.exit(sys.argv[1])"),
                                               Bracket(why.replace("]==]", "]=]")))]
        status = 1
    with open(args.output + ".part", "w") as f:
        f.write("# Written by tests/group_tests.py from %s --gtest_list_tests.\n" % args.executable)
        f.write("\n".join(lines) + "\n")
    os.replace(args.output + ".part", args.output)
    return status


if __name__ == "__main__":
    sys.exit(main())
