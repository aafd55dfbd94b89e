#!/usr/bin/env python3
"""What start-up and room changes cost, measured through wivel-headless.

    bench/play_costs.py [--build DIR] [--runs N] [--sweep-report REPORT]

DIR is a build folder holding wivel-headless and the packed placeholder data
set (data/); build/release by default: measure on a release build
(RelWithDebInfo). Each case runs N times (5 by default) and keeps the fastest
run, since a shared machine only ever makes a run slower.

Reported:
  start-up      launch to the first presented frame, with every sheet, picture
                and sound loaded from the packed archives (--start new), as a
                ratio to the 300 ms goal; page faults and heap calls before the
                first frame.
  room changes  the frame that begins stage 11 after stage 10 and the frames
                that begin the widest room (stage 342, from 341), as shares of
                the 16.7 ms frame (the slowest run beside: a room larger than
                any before touches fresh pages of the picture buffers); the
                heap calls of every frame after the first room of each walk.
  trace         what --trace adds to a frame of play: the median processor
                time of the first area's frames after its first room, with and
                without --trace, as shares of the 16.7 ms frame.
  bosses        each boss timeline written so far (src/boss/timeline_*.cpp)
                at difficulty 3 with invulnerable players, through one period
                outside the last third and one inside it: --frame-counts finds
                the 300 frames with the most bullets flying, and the mean
                processor time of those frames, with and without --no-pixels,
                is given as shares of the 16.7 ms frame (goals: under 0.05
                without pixels, under 0.20 with them).
  rooms         the ten heaviest rooms of the world sweep's report (REPORT:
                by default build/sweep.tsv, which the whole sweep writes, else
                build/sweep-slice.tsv, the slice scripts/test plays; the most
                live objects in one frame at difficulty 3; without a report
                the run stops at once with exit status 1), each from the way
                in that gave its peak:
                600 frames of the route pilot's wait (walking away from the
                arrival, jumping, firing) with invulnerable players, the mean
                processor time of the wait's frames, with and without
                --no-pixels, as shares of the 16.7 ms frame (goals: under 0.05
                without pixels, under 0.20 with them).
Figures are printed, never compared with a goal here.

    bench/play_costs.py --bosses-only    the boss section alone
    bench/play_costs.py --rooms-only [--sweep-report REPORT]   the rooms alone
"""
import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
FRAME_MS = 1000.0 / 60.0
STARTUP_GOAL_MS = 300.0
SCREEN_ROOM_CHANGE = 1
ROOM_SETUP_TIMER = 16   # the room-change frame that runs the new room's set-up

WALKS = {
    "area 1": ("walk_area1.txt", ["--start", "new", "--frames", "1800"]),
    "widest room": ("walk_largest.txt",
                    ["--start", "new", "--stage", "341", "--entry", "2400,300", "--frames", "640"]),
}


def ReadCosts(path):
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            v = [int(x) for x in line.split()]
            rows.append({"frame": v[0], "time": v[1], "cpu": v[2], "calls": v[3], "bytes": v[4], "takes": v[5],
                         "faults": v[6], "state": v[7], "timer": v[8], "stage": v[9]})
    return rows


def Median(values):
    values = sorted(values)
    return values[len(values) // 2] if values else 0


def RunHeadless(build, data, options, workdir):
    """One run in a fresh copy of the data set's archives (so saves start
    empty); returns (time before launch, frame costs)."""
    game = os.path.join(workdir, "game")
    shutil.rmtree(game, ignore_errors=True)
    os.makedirs(os.path.join(game, "file"))
    for name in os.listdir(data):
        if name.endswith(".dat"):
            os.symlink(os.path.join(data, name), os.path.join(game, name))
    costs = os.path.join(workdir, "costs.txt")
    command = [os.path.join(build, "wivel-headless"), "--data", game, "--frame-costs", costs] + options
    launched = time.monotonic_ns()
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    return launched, ReadCosts(costs)


# Every timeline's boss room: the stage, the arrival point's y (the practice
# rooms'), the period, and the options its room needs (the second timeline
# of kind 213 wants every member but 13 joined).
BOSS_ROOMS = {
    "213_variant": (1001, 368, 1850, ["--joined", "0-12,14-24"]), "213": (1001, 368, 1740, []),
    "224": (2201, 368, 2600, []), "219": (2101, 368, 1740, []), "223_variant": (2001, 368, 2310, []),
    "223": (1991, 368, 1810, []), "222": (1891, 368, 1810, []), "221": (1762, 368, 1700, []),
    "218": (1631, 368, 1700, []), "217": (1581, 368, 1700, []), "216": (1391, 368, 1700, []),
    "215": (1351, 368, 1700, []), "36": (1291, 368, 1700, []), "35": (921, 336, 1700, []),
    "220": (791, 368, 1700, []), "214": (512, 368, 1350, []), "212": (1481, 368, 3800, []),
    "34": (1131, 368, 1320, []), "33": (671, 368, 1320, []), "32": (401, 400, 1320, []),
    "31": (301, 368, 1100, []), "210": (91, 368, 1100, []), "29": (161, 368, 1100, []),
    "211": (241, 336, 1100, []), "30": (252, 368, 1100, []),
}
BUSIEST_FRAMES = 300
FIGHT_START_AGE = 130


def ReadCounts(path):
    rows = []
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            v = [int(x) for x in line.split()]
            rows.append({"frame": v[0], "stage": v[1], "age": v[2], "phase": v[3], "hp": v[4], "gauge": v[5],
                         "third": v[6], "fired": v[7], "live": v[8]})
    return rows


def BossFigures(build, data, work, runs):
    """(timeline, part, load, busiest-frame mean live bullets, ms without pixels, ms with)"""
    leave = os.path.join(HERE, "scenarios", "leave_area_card.txt")
    counts = os.path.join(work, "counts.txt")
    figures = []
    for timeline, (stage, y, period, extra) in BOSS_ROOMS.items():
        if not os.path.exists(os.path.join(HERE, "..", "src", "boss", "timeline_%s.cpp" % timeline)):
            continue
        base = ["--start", "new", "--stage", str(stage), "--entry", "736,%d" % y, "--difficulty", "3",
                "--invulnerable", "--input", leave] + extra
        # The frame the fight begins, and the boss's full hit points.
        RunHeadless(build, data, base + ["--frames", "400", "--frame-counts", counts], work)
        rows = ReadCounts(counts)
        start = next(r["frame"] for r in rows if r["age"] == FIGHT_START_AGE)
        hp = next(r["hp"] for r in rows if r["age"] == FIGHT_START_AGE)
        frames = str(start + period)
        # The last third from the fight's first frame on: a gauge one below a third.
        lastThirdHp = ((hp // 20) // 3 - 1) * 20
        for part, options in (("outside the last third", []),
                              ("in the last third", ["--boss-hp", "%d:%d" % (start, lastThirdHp)])):
            run = base + options + ["--frames", frames]
            RunHeadless(build, data, run + ["--frame-counts", counts], work)
            rows = [r for r in ReadCounts(counts) if r["frame"] >= start]
            busiest = sorted(rows, key=lambda r: -r["live"])[:BUSIEST_FRAMES]
            chosen = set(r["frame"] for r in busiest)
            live = sum(r["live"] for r in busiest) / max(len(busiest), 1)
            means = MeanFrameMs(build, data, run, lambda costs: [c for c in costs if c["frame"] in chosen], work,
                                runs)
            figures.append((timeline, part, os.getloadavg()[0], live, means[False], means[True]))
    return figures


def MeanFrameMs(build, data, run, picked, work, runs):
    """{pixels: ms}: the mean processor time of the frames that `picked`
    keeps of a run's costs, without pixels (False) and with them (True), the
    lowest of the runs."""
    means = {}
    for pixels in (False, True):
        for _ in range(runs):
            _, costs = RunHeadless(build, data, run + ([] if pixels else ["--no-pixels"]), work)
            kept = [c["cpu"] for c in picked(costs)]
            ms = sum(kept) / max(len(kept), 1) / 1e6
            means[pixels] = min(means.get(pixels, ms), ms)
    return means


HEAVIEST_ROOMS = 10
ROOM_FRAMES = 600


def HeaviestRooms(report):
    """The rooms with the most live objects in one frame at difficulty 3 in
    the sweep's report, each with the way in and the members that gave its
    peak: [(stage, entry, peak live, members)]."""
    with open(report) as f:
        rows = [r for r in csv.DictReader(f, delimiter="\t") if r["difficulty"] == "3" and r["mode"] == "first"
                and r["peakLive"]]
    best = {}
    for r in rows:
        stage = int(r["room"])
        if stage not in best or int(r["peakLive"]) > best[stage][2]:
            best[stage] = (stage, r["entry"], int(r["peakLive"]), r.get("members", "0,1"))
    return sorted(best.values(), key=lambda b: -b[2])[:HEAVIEST_ROOMS]


def RoomFigures(build, data, work, runs, report):
    """(stage, entry, peak live, load, ms without pixels, ms with)"""
    route = os.path.join(work, "route.txt")
    log = os.path.join(work, "route-log.txt")
    figures = []
    for stage, entry, live, members in HeaviestRooms(report):
        with open(route, "w") as f:
            f.write("%d wait %d\n" % (stage, ROOM_FRAMES))
        where = [] if entry == "new" else ["--stage", str(stage), "--entry", entry]
        run = ["--start", "new", "--difficulty", "3", "--invulnerable", "--members", members, "--route", route,
               "--route-log", log] + where

        def InTheWait(costs):
            # The wait's frames: after its begin (past the area card), in the room.
            with open(log) as f:
                begin = next(int(line.split()[2]) for line in f if " begin " in line)
            return [c for c in costs if c["frame"] > begin and c["stage"] == stage]

        means = MeanFrameMs(build, data, run, InTheWait, work, runs)
        figures.append((stage, entry, live, os.getloadavg()[0], means[False], means[True]))
    return figures


SWEEP_REPORTS = [os.path.join(HERE, "..", "build", "sweep.tsv"), os.path.join(HERE, "..", "build", "sweep-slice.tsv")]


def FindSweepReport(given, defaults=SWEEP_REPORTS):
    """The report the rooms are read from: the one given, else the first of
    the defaults that exists; (path, None), or (None, the line that says
    why there is none)."""
    candidates = [given] if given else defaults
    for path in candidates:
        if os.path.isfile(path):
            return os.path.normpath(path), None
    return None, ("play_costs: no sweep report at %s (run scripts/sweep or scripts/test, or give --sweep-report)"
                  % " nor ".join(os.path.normpath(p) for p in candidates))


def PrintRooms(build, data, work, runs, report):
    print("rooms: from %s" % report)
    print("rooms at difficulty 3, the %d with the most live objects in the sweep, %d frames of the pilot's wait, "
          "mean processor time:" % (HEAVIEST_ROOMS, ROOM_FRAMES))
    for stage, entry, live, load, bare, drawn in RoomFigures(build, data, work, runs, report):
        print("  room %-5d %-11s %4d live  no pixels %.3f ms = %.3f of a frame  with pixels %.3f ms = %.3f  "
              "(load %.1f)" % (stage, entry, live, bare, bare / FRAME_MS, drawn, drawn / FRAME_MS, load))


def RoomBeginFrames(rows):
    """The frames whose room change ran a new room's set-up: (index, stage)."""
    return [(i, r["stage"]) for i, r in enumerate(rows)
            if r["state"] == SCREEN_ROOM_CHANGE and r["timer"] == ROOM_SETUP_TIMER]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build", "release"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--bosses-only", action="store_true")
    parser.add_argument("--rooms-only", action="store_true")
    parser.add_argument("--sweep-report", default=None,
                        help="the sweep's report the rooms come from (default: build/sweep.tsv, else "
                             "build/sweep-slice.tsv)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    data = os.path.join(build, "data")
    if not os.path.exists(os.path.join(data, "gr.dat")):
        sys.exit("play_costs: no packed data set in %s (build the demo-data target)" % data)
    # The rooms need a report: found out before anything is measured.
    report = None
    if not args.bosses_only:
        report, missing = FindSweepReport(args.sweep_report)
        if missing:
            sys.exit(missing)

    with tempfile.TemporaryDirectory(prefix="wivel-costs-") as work:
        if args.bosses_only:
            PrintBosses(build, data, work, args.runs)
            return
        if args.rooms_only:
            PrintRooms(build, data, work, args.runs, report)
            return
        best = None
        cpu = None
        for _ in range(args.runs):
            launched, rows = RunHeadless(build, data, ["--start", "new", "--frames", "1"], work)
            first = rows[0]
            ms = (first["time"] - launched) / 1e6
            cpu = min(cpu or first["cpu"], first["cpu"])
            if best is None or ms < best[0]:
                best = (ms, first["faults"], first["calls"], first["bytes"])
        ms, faults, calls, heapBytes = best
        print("start-up: launch to first frame %.1f ms = %.2f of the %.0f ms goal (processor time %.1f ms); "
              "before it %d page faults, %d heap calls (%.1f MiB)"
              % (ms, ms / STARTUP_GOAL_MS, STARTUP_GOAL_MS, cpu / 1e6, faults, calls, heapBytes / 2**20))

        for name, (script, options) in WALKS.items():
            fastest = {}
            allocations = None
            for _ in range(args.runs):
                _, rows = RunHeadless(build, data, options + ["--input", os.path.join(HERE, "scenarios", script)],
                                      work)
                begins = RoomBeginFrames(rows)
                for k, (i, stage) in enumerate(begins[1:]):
                    ms = (rows[i]["time"] - rows[i - 1]["time"]) / 1e6
                    key = (k, rows[begins[k][0]]["stage"], stage)
                    wall, cpu, slowest = fastest.get(key, (ms, rows[i]["cpu"] / 1e6, ms))
                    fastest[key] = (min(wall, ms), min(cpu, rows[i]["cpu"] / 1e6), max(slowest, ms))
                after = rows[begins[0][0] + 1:] if begins else []
                allocations = (len(after), sum(r["calls"] for r in after), sum(r["bytes"] for r in after),
                               max((r["calls"] for r in after), default=0))
            print("room changes, %s:" % name)
            for (k, before, stage), (ms, cpu, slowest) in sorted(fastest.items()):
                print("  %4d -> %-4d %6.2f ms = %.2f of a frame (processor time %.2f ms; slowest run %.2f ms)"
                      % (before, stage, ms, ms / FRAME_MS, cpu, slowest))
            frames, calls, heapBytes, most = allocations
            print("  heap after the first room: %d calls, %d bytes in %d frames (at most %d in a frame)"
                  % (calls, heapBytes, frames, most))

        # The trace hashes every presented frame and the whole game state;
        # the same walk with and without it, the median frame of each run,
        # the lowest of the runs.
        script, options = WALKS["area 1"]
        options = options + ["--input", os.path.join(HERE, "scenarios", script)]
        medians = {}
        for traced in (False, True):
            extra = ["--trace", os.path.join(work, "trace.txt")] if traced else []
            for _ in range(args.runs):
                _, rows = RunHeadless(build, data, options + extra, work)
                begins = RoomBeginFrames(rows)
                after = rows[begins[0][0] + 1:] if begins else rows[1:]
                ms = Median([r["cpu"] for r in after]) / 1e6
                medians[traced] = min(medians.get(traced, ms), ms)
        plain, traced = medians[False], medians[True]
        print("trace: a frame of play %.3f ms = %.3f of a frame; traced %.3f ms; the trace adds %.3f ms = %.3f of "
              "a frame (%.1fx an untraced frame)"
              % (plain, plain / FRAME_MS, traced, traced - plain, (traced - plain) / FRAME_MS,
                 traced / plain if plain else 0))

        PrintBosses(build, data, work, args.runs)
        PrintRooms(build, data, work, args.runs, report)


def PrintBosses(build, data, work, runs):
    print("bosses at difficulty 3, the %d frames with the most bullets flying, mean processor time:"
          % BUSIEST_FRAMES)
    for timeline, part, load, live, bare, drawn in BossFigures(build, data, work, runs):
        print("  %-12s %-22s %5.0f bullets  no pixels %.3f ms = %.3f of a frame  with pixels %.3f ms = %.3f  "
              "(load %.1f)" % (timeline, part, live, bare, bare / FRAME_MS, drawn, drawn / FRAME_MS, load))


if __name__ == "__main__":
    main()
