#!/usr/bin/env python3
"""Finds the links of the play-through route that the pilot cannot walk.

    find_unwalkable.py --headless BIN --data DIR --manifest GAME.json [--fresh] [ARG...]

Plays the route make_route.py writes (with its own table of unwalkable
links, or none with --fresh) in wivel-headless; while a walking leg (an
exit or a door) is not done, adds it to the table and plays the route again.
Prints the links it added, to be written into make_route.py's UNWALKABLE
with their reasons.
Extra arguments go to wivel-headless (the scenario's own: --difficulty 0).
"""

import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_route  # noqa: E402

FAILED_LEG = re.compile(r":(\d+): (\d+) (exit \w+|door \d+): (.*)")


def main(argv):
    args = dict(zip(argv[1:7:2], argv[2:7:2]))
    if set(args) != {"--headless", "--data", "--manifest"}:
        raise SystemExit(__doc__)
    extra = argv[7:]
    if extra[:1] == ["--fresh"]:
        make_route.UNWALKABLE.clear()
        extra = extra[1:]
    with open(args["--manifest"], encoding="utf-8") as f:
        manifest = json.load(f)
    found = {}
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "route.txt")
        while True:
            route, _ = make_route.Build(manifest, make_route.LOAD_STAGE)
            make_route.Write(route, path)
            run = subprocess.run([args["--headless"], "--data", args["--data"], "--start", "new", "--route", path,
                                  "--invulnerable", "--no-pixels", "--frames", "10000000"] + extra,
                                 capture_output=True, text=True)
            if run.returncode == 0:
                break
            last = run.stderr.strip().splitlines()[-1] if run.stderr.strip() else "exit %d" % run.returncode
            match = FAILED_LEG.search(last)
            if not match:
                print("the route fails elsewhere: " + last)
                return 1
            key = (int(match.group(2)), match.group(3))
            if key in make_route.UNWALKABLE:
                print("a teleport fails: " + last)
                return 1
            make_route.UNWALKABLE[key] = match.group(4)
            found[key] = match.group(4)
    for (stage, leg), why in sorted(found.items()):
        print('    (%d, "%s"): "...",  # %s' % (stage, leg, why))
    print("the route plays through with %d unwalkable links" % len(make_route.UNWALKABLE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
