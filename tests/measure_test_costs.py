#!/usr/bin/env python3
"""Measures every gtest program of a build, test by test, and writes the
estimates tests/group_tests.py packs the ctest entries by.

    tests/measure_test_costs.py [--build DIR] [--jobs N] [--at-least SECONDS]
                                [--output FILE]

DIR is the sanitizer build (build/test by default); each program under
DIR/tests runs whole with --gtest_output=json, N at a time (2), and every test
that took at least SECONDS (0.2) is written to FILE (tests/test_costs.txt by
default) as `Suite.Test SECONDS`, the longest first. The figures are only
compared with each other: measure on a machine as quiet as can be had, and
rerun after adding a slow test.
"""
import argparse
import concurrent.futures
import glob
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def Measure(program, scratch):
    report = os.path.join(scratch, os.path.basename(program) + ".json")
    run = subprocess.run([program, "--gtest_output=json:" + report], cwd=os.path.dirname(program),
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace")
    if not os.path.exists(report):
        return program, run.returncode, {}, []
    with open(report) as f:
        data = json.load(f)
    times = {}
    failures = []
    for suite in data.get("testsuites", []):
        for test in suite.get("testsuite", []):
            name = "%s.%s" % (suite["name"], test["name"])
            times[name] = float(test.get("time", "0s").rstrip("s"))
            if test.get("failures"):
                failures.append(name)
    return program, run.returncode, times, failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "test"))
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--at-least", type=float, default=0.2)
    parser.add_argument("--output", default=os.path.join(ROOT, "tests", "test_costs.txt"))
    parser.add_argument("programs", nargs="*", help="only these programs (headless_tests ...)")
    args = parser.parse_args()
    programs = sorted(p for p in glob.glob(os.path.join(args.build, "tests", "*_tests")) if os.access(p, os.X_OK)
                      and (not args.programs or os.path.basename(p) in args.programs))
    if not programs:
        sys.exit("measure_test_costs: no test programs in %s/tests (build them first)" % args.build)
    times = {}
    failed = []
    with tempfile.TemporaryDirectory(prefix="wivel-costs-") as scratch:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(args.jobs, 1)) as pool:
            for program, status, measured, failures in pool.map(lambda p: Measure(p, scratch), programs):
                print("%s: %d tests, %.0f s%s" % (os.path.basename(program), len(measured), sum(measured.values()),
                                                  "" if status == 0 else ", exit status %d" % status))
                for name in failures:
                    print("  failed: %s" % name)
                if status != 0:
                    failed.append(os.path.basename(program))
                times.update(measured)
    slow = sorted(((t, name) for name, t in times.items() if t >= args.at_least), reverse=True)
    with open(args.output, "w") as f:
        f.write("# Seconds each test took in its program on the sanitizer build, written by\n"
                "# tests/measure_test_costs.py (tests not named take a few milliseconds).\n"
                "# tests/group_tests.py packs the ctest entries by these.\n")
        for t, name in slow:
            f.write("%s %.1f\n" % (name, t))
    print("%d of %d tests took %.1f s or more: %s" % (len(slow), len(times), args.at_least, args.output))
    if failed:
        print("failed: %s (their tests are measured all the same)" % ", ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
