#!/usr/bin/env python3
"""Writes the door table, src/world/door_rows.cpp, from the links below.

    make_door_table.py --manifest GAME.json OUT.cpp

GAME.json is what `wivel-headless --manifest` writes; it gives every room's
scroll limits, exits and boss-room flag, and where player 1 arrives through
each edge.  The world map places come from src/save/areas.cpp.

The table is level data: where each door stands, where it leads and how it
starts.  The links the level design fixes are written out below (FIXED: whole
entries; LINKS: doors from room to room, each answered by a door back unless
it is listed one way).  The rest of the world is joined by this script: every
area that the fixed links and the exits leave apart is joined to its nearest
neighbour on the world map, through rooms without doors first, and doors are
placed along each room on the floor line, away from the room's edges.  In a
room that places things by player 1's arrival point (GATES), the doors go
where each outcome of its tests is met by some way in, a door more where the
edges leave an outcome unmet, and no door arrives on a test's line.  The
output is deterministic; rerun the script after changing the links and
commit both.
"""

import json
import os
import re
import sys

# ---------------------------------------------------------------- fixed entries

# (stage, door, x, y, destStage, destDoor, type, state); state 7 is a door
# that exists only once the destination's area knows the link to this area.
# A type of -1 takes its look in turn with the doors the links make.
IF_LINK_KNOWN = 7
FIXED = [
    # Arrival points only.
    (1, 0, 1296, 340, 1, 0, 0, 0),
    (10, 0, 1296, 340, 10, 0, 0, 0),
    (42, 1, 784, -12, 10, 0, 0, 0),
    (60, 0, 1728, 20, 10, 0, 0, 0),
    (71, 2, 1632, 20, 10, 0, 0, 0),
    (82, 1, 1152, -12, 10, 0, 0, 0),
    (110, 1, 1152, 20, 10, 0, 0, 0),
    (140, 1, 1344, 20, 10, 0, 0, 0),
    (220, 1, 768, 20, 10, 0, 0, 0),
    (630, 0, 1056, 52, 10, 0, 0, 0),
    (1230, 0, 736, 372, 1231, 0, 0, 0),
    # The return doors of the first area, one per far area.
    (10, 1, 1504, 340, 120, 1, 2, IF_LINK_KNOWN),
    (10, 2, 1600, 340, 270, 1, 0, IF_LINK_KNOWN),
    (10, 3, 1056, 340, 430, 1, 1, IF_LINK_KNOWN),
    (10, 4, 960, 340, 302, 0, 2, IF_LINK_KNOWN),
    (10, 5, 864, 340, 690, 1, 1, IF_LINK_KNOWN),
    (10, 6, 768, 340, 830, 1, 2, IF_LINK_KNOWN),
    (10, 7, 1696, 340, 1191, 2, 1, IF_LINK_KNOWN),
    (10, 8, 1792, 340, 1500, 1, 1, IF_LINK_KNOWN),
    (10, 9, 1888, 340, 1790, 1, 1, IF_LINK_KNOWN),
    (10, 10, 1408, 340, 1892, 1, 3, IF_LINK_KNOWN),
    (10, 11, 1152, 340, 1490, 1, 1, IF_LINK_KNOWN),
    (302, 1, 896, 340, 402, 0, 0, IF_LINK_KNOWN),
    (302, 2, 800, 340, 1050, 1, 2, IF_LINK_KNOWN),
    (302, 3, 704, 340, 1150, 2, 2, IF_LINK_KNOWN),
    (302, 4, 992, 340, 572, 1, 2, IF_LINK_KNOWN),
    (1191, 1, 800, 340, 1292, 2, 2, IF_LINK_KNOWN),
    (1500, 2, 1600, 148, 1632, 0, 2, IF_LINK_KNOWN),
    (1632, 3, 1280, 244, 2102, 1, 3, IF_LINK_KNOWN),
    (1892, 2, 928, 276, 2110, 1, 3, IF_LINK_KNOWN),
    # 1781's door to 1890 stands high at the room's right end, past the line
    # beyond which the room places no timed run.
    (1781, 0, 2496, 84, 1890, 1, -1, 1),
    # Doors at the foot of a room, into the top of another.
    (12, 1, 620, 436, 110, 1, 1, 6),
    # A door that stands open.
    (201, 2, 1440, 372, 260, 0, 1, 3),
]

# Doors at the foot of rooms that catch a falling player, into the arrival
# points near the top of other rooms: (room, destination stage, door).  They
# stand in the floor, their box below the height a standing player's reaches,
# over the middle of a floor cell that the placeholder map leaves open (a hole
# one cell wide holds a falling body within a door's reach).
FOOT_DOORS = [(81, 60, 0), (620, 630, 0), (31, 42, 1), (52, 71, 2), (92, 82, 1), (133, 140, 1),
              (232, 220, 1)]

FOOT_DOOR_Y = 468
CELL = 32
# A foot door's opening keeps this far from what a room places low in it
# (stage objects and blocks reaching below y 352), where a player stands or
# which the placeholder map stands on a cell of its own.
FOOT_DOOR_CLEAR = 64
LOW_PLACEMENT_Y = 352

# Every fixed door but the foot doors is answered by a door back at the
# number it names.

# Doors from room to room.  A link (a, b) is a door in a that leads to b; it
# is answered by a door in b leading back, unless b lists a door to a itself
# (then the two answer each other) or the link is in ONE_WAY.
LINKS = [
    (1320, 1313), (1320, 1331), (1320, 1390),
    (1360, 1352), (1360, 1332), (1360, 1370), (1360, 1030),
    (700, 750), (700, 850), (840, 550), (840, 590), (880, 190), (1010, 911), (1010, 800),
    (1010, 1200), (1020, 480), (1020, 1120), (1030, 890), (1030, 1360), (1040, 1490),
    (1040, 1170), (1120, 1020), (1120, 1062), (1140, 1111), (1170, 1240), (1170, 1310),
    (1170, 1040),
    (1151, 1400), (1401, 1410), (1411, 1420), (1422, 1430), (1431, 1450), (1421, 191),
    (1440, 1460), (1440, 1331),
    (1450, 1431), (1450, 1470), (1450, 1470), (1460, 1471), (1460, 1440), (1470, 1450),
    (1470, 1450), (1470, 1480), (1471, 1460), (1480, 1470), (1482, 1490), (1490, 1482),
    (1490, 1221), (1490, 1040), (1221, 1230), (1500, 1392), (1502, 1520), (1502, 1780),
    (1520, 1502), (1522, 1530), (1530, 1522), (1530, 1540), (1540, 1530), (1541, 1550),
    (1550, 1541), (1550, 1560), (1560, 1550), (1561, 1570), (1561, 1590), (1510, 1370),
    (1820, 1811), (1820, 1812), (1820, 1840), (1820, 1910), (1830, 1850), (1840, 1820),
    (1841, 1850), (1841, 1850), (1850, 1841), (1850, 1841), (1850, 1830), (1850, 1860),
    (1860, 1850), (1862, 1870), (1870, 1862), (1870, 1880), (1880, 1870), (1880, 1890),
    (1890, 1880), (1892, 1900), (1900, 1892), (1901, 1920), (1901, 1002),
    (1910, 1820), (1920, 1901), (1921, 1930), (1930, 1921), (1931, 1940),
    (2060, 2052), (2060, 2080), (2070, 101), (2070, 2030), (2080, 2060), (2082, 2090),
    (2090, 2082), (2090, 2100), (2100, 2090), (2102, 1970), (2110, 2002), (2111, 2120),
    (2120, 2111), (2120, 2130),
    (2130, 2120), (2130, 2140), (2140, 2130), (2140, 2150), (2150, 2140), (2151, 2160),
    (2160, 2151), (2160, 2170), (2170, 2160), (2170, 2180), (2180, 2170), (2180, 2190),
    (2190, 2180), (2190, 2200), (2200, 2190), (2202, 940),
    # The rooms without exits of the first areas.
    (60, 50), (110, 100), (110, 130), (110, 90), (120, 130), (120, 20), (120, 131), (150, 160),
    (210, 200), (220, 230), (310, 300), (320, 330), (320, 290), (350, 340), (360, 370),
    (410, 400), (420, 431), (440, 450), (480, 470), (520, 510), (520, 491), (530, 500),
    (530, 540), (540, 550), (550, 560), (560, 570), (580, 571), (580, 590), (590, 600),
    (600, 610), (680, 670),
]

# Ways out of rooms that the exits and the links above leave a player shut
# in, joined once the areas are (which the doors at a room's foot join as if
# one could climb back up them): (room, room the door leads to).
WAY_OUT_LINKS = [
    # 1992 opens its left exit only once member 23 has joined, which happens
    # at the ending; before that its door back to 1680, the room 1990's door
    # leads to, is its way out.
    (1992, 1680),
    # 630 and 631 lead only to each other, and the one way in is the fall
    # through 620's foot door: 631's door to 640, in the nearest area, is
    # their way out.
    (631, 640),
]

# Links with no door back: the way in is elsewhere; the traveller arrives at
# the destination's door 0.
ONE_WAY = {(2202, 940), (840, 590), (1010, 800), (1502, 1780), (1221, 1230), (1170, 1310), (1020, 480),
           (1030, 890)}

# Rooms into which nothing leads and which hold no door.
NO_DOORS = {1, 173, 174, 175, 176, 177}

# Doors that start sealed: the far side of these links is sealed until shot.
SEALED = 36
OPEN_STATE, SEALED_STATE, FOOT_STATE, CLOSED_STATE = 3, 5, 6, 1

# What rooms test of player 1's arrival point as they are set up: (axis,
# threshold), read from their handlers in src/stages.  Every boss room tests
# x against 960 besides (where the boss stands).  A door placed in one of
# these rooms keeps its arrival point CLEARANCE off each threshold, so that
# it falls plainly on one side (in x by more than a player's width; in y
# off the line, arrival points lying 13 below the 32-pixel door grid), and
# the doors placed there first go where no edge or door brings player 1
# yet: each side of each test is met by some way into the room.
GATES = {
    50: [("x", 1280)], 81: [("x", 960)], 141: [("x", 960)], 201: [("y", 160)], 372: [("x", 960)],
    461: [("x", 864)], 641: [("x", 1120)], 790: [("x", 1920)], 901: [("x", 960)], 920: [("x", 1600)],
    931: [("x", 1600)], 1091: [("y", 320)], 1112: [("x", 960)], 1240: [("x", 1280)], 1241: [("x", 2368)],
    1290: [("x", 1920)], 1330: [("x", 1600)], 1332: [("x", 1600)], 1360: [("x", 1600)], 1371: [("x", 1280)],
    1390: [("x", 1280)], 1450: [("y", 320)], 1460: [("x", 1280)], 1470: [("x", 1920)], 1500: [("x", 1280)],
    1520: [("x", 960)], 1540: [("x", 1280)], 1580: [("x", 1280)], 1692: [("x", 1600)], 1771: [("x", 960)],
    1781: [("x", 1280)], 1841: [("x", 960)], 1850: [("x", 1920)], 1861: [("x", 960)], 1890: [("x", 1600)],
    1900: [("x", 1280)], 1901: [("x", 960)], 1930: [("x", 960)], 1931: [("x", 960)], 1961: [("x", 1920)],
    2020: [("x", 1120), ("x", 2560)], 2050: [("x", 1248)], 2051: [("x", 1248)], 2052: [("x", 1312)],
    2070: [("x", 1280)], 2130: [("x", 1280)],
}
BOSS_ROOM_GATE = ("x", 960)
# A boss room's doors stand on its floor (their arrival points on the
# placeholder floor, y 417), so that no ledge under them stands in the space
# the boss moves in.
BOSS_ROOM_DOOR_Y = 404
CLEARANCE = {"x": 64, "y": 16}
ARRIVAL_DROP = 13        # an arrival point lies this far below its door's y
EDGE_ARRIVALS = ("left", "right", "top", "bottom")

ROOMS_WITH_DOORS = 374
ENTRY_COUNT = 611
TYPE_COUNTS = {0: 210, 1: 164, 2: 143, 3: 94}
DOOR_Y = (340, 340, 340, 308, 340, 276, 372, 340, 212, 340, 244, 340)
MIN_X, MAX_X = 592, 3152
EDGE = 96
SPACING = 112


def Fail(text):
    raise SystemExit("make_door_table.py: " + text)


def ReadRooms(path):
    """The rooms' scroll limits and exits, their tests of the arrival point
    and where player 1 arrives through their edges."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rooms, gates, edges, boss_rooms, low = {}, {}, {}, set(), {}
    for r in data["rooms"]:
        stage = int(r["stage"])
        exits = set()
        for view in (r, r["allJoined"]):
            for key in ("exitLeft", "exitRight", "exitUp", "exitDown"):
                if int(view[key]) != 0:
                    exits.add(int(view[key]))
        rooms[stage] = (int(r["cameraMinX"]), int(r["cameraMaxX"]), exits)
        gates[stage] = GATES.get(stage, []) + ([BOSS_ROOM_GATE] if int(r["bossRoom"]) != 0 else [])
        if int(r["bossRoom"]) != 0:
            boss_rooms.add(stage)
    for room in data["placements"]:
        edges[int(room["stage"])] = [(float(a["x"]), float(a["y"])) for a in room["arrivals"]
                                     if a["name"] in EDGE_ARRIVALS]
        low[int(room["stage"])] = [(float(p["box"][0]), float(p["box"][2])) for p in room["placed"]
                                   if p["pool"] in ("stageObjects", "blocks") and
                                   max(float(p["box"][3]), float((p.get("standsAt") or [0, 0])[1])) >= LOW_PLACEMENT_Y]
    return rooms, gates, edges, boss_rooms, low


def ReadAreaPlaces(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    table = text[text.index("AREA_TABLE"):]
    rows = re.findall(r"\{(-?\d+), (-?\d+), (-?\d+)\}", table)[:220]
    if len(rows) != 220:
        Fail("cannot read the 220 area places of " + path)
    return {k + 1: (int(x), int(y)) for k, (x, y, _) in enumerate(rows)}


class Table:
    def __init__(self, rooms, gates, edges, boss_rooms=frozenset(), low=None):
        self.rooms = rooms
        self.boss_rooms = boss_rooms
        self.low = low or {}     # stage -> [(left, right)] of what it places low
        self.gates = gates       # stage -> [(axis, threshold)]
        self.edges = edges       # stage -> [(x, y)] of player 1 arriving through an edge
        self.entries = {}        # (stage, door) -> [x, y, destStage, destDoor, type, state]

    def Doors(self, stage):
        return sorted(d for (s, d) in self.entries if s == stage)

    def FreeDoor(self, stage, first=0):
        used = self.Doors(stage)
        door = first
        while door in used:
            door += 1
        if door > 15:
            Fail("stage %d has more than 16 doors" % stage)
        return door

    def Arrivals(self, stage):
        return self.edges.get(stage, []) + [(float(self.entries[(stage, d)][0]),
                                             float(self.entries[(stage, d)][1] + ARRIVAL_DROP))
                                            for d in self.Doors(stage)]

    def UnmetSides(self, stage):
        """The sides of the room's tests that no way in meets yet: (axis,
        threshold, below).  An arrival on the threshold meets neither side."""
        sides = []
        for axis, threshold in self.gates.get(stage, []):
            values = [a[0] if axis == "x" else a[1] for a in self.Arrivals(stage)]
            for below in (True, False):
                if not any(v < threshold if below else v > threshold for v in values):
                    sides.append((axis, threshold, below))
        return sides

    def ClearOfGates(self, stage, axis, value):
        return all(abs(value - t) >= CLEARANCE[axis] for a, t in self.gates.get(stage, []) if a == axis)

    def ClearOfLowPlacements(self, stage, x):
        return all(x <= left - FOOT_DOOR_CLEAR or x >= right + FOOT_DOOR_CLEAR for left, right in self.low.get(stage, []))

    def PlaceX(self, stage, probe=False, mid_cell=False):
        """The x of a new door; with mid_cell (a foot door), over the middle of
        a map cell and clear of what the room places low."""
        lo, hi, _ = self.rooms[stage]
        left = max(MIN_X, lo + EDGE)
        right = min(MAX_X, hi + 640 - EDGE)
        taken = [self.entries[(stage, d)][0] for d in self.Doors(stage)]
        # Spread the doors: the free place farthest from the doors already there,
        # searched from the middle of the room outwards, clear of the room's
        # tests of x; on the side of a test that no way in meets yet, if any.
        middle = (left + right) // 2 // 16 * 16
        places = []
        for offset in range(0, right - left + 16, 16):
            for x in (middle - offset, middle + offset):
                if left <= x <= right and self.ClearOfGates(stage, "x", x) and x not in places and \
                        (not mid_cell or (x % CELL == CELL // 2 and self.ClearOfLowPlacements(stage, x))):
                    places.append(x)
        gaps = {x: min((abs(x - t) for t in taken), default=10 ** 6) for x in places}
        places = [x for x in places if gaps[x] >= SPACING]
        for axis, threshold, below in self.UnmetSides(stage):
            wanted = [x for x in places if axis == "x" and (x < threshold if below else x > threshold)]
            if wanted:
                places = wanted
                break
        if not places:
            if probe:
                return None
            Fail("no room for another door in stage %d: %s" % (stage, [(d, self.entries[(stage, d)]) for d in self.Doors(stage)]))
        return max(places, key=lambda x: gaps[x])

    def PlaceY(self, stage, door):
        """The door's y: on the floor in a boss room; elsewhere the one its
        number gives, or the nearest to it on the door grid that stands clear
        of the room's tests of y and, while a side of one is met by no way in,
        on that side."""
        if stage in self.boss_rooms:
            return BOSS_ROOM_DOOR_Y
        usual = DOOR_Y[(stage * 7 + door * 5) % len(DOOR_Y)]
        grid = [y for y in range(-12, 373, 32) if self.ClearOfGates(stage, "y", y + ARRIVAL_DROP)]
        for axis, threshold, below in self.UnmetSides(stage):
            wanted = [y for y in grid if axis == "y" and (y + ARRIVAL_DROP < threshold if below
                                                          else y + ARRIVAL_DROP > threshold)]
            if wanted:
                grid = wanted
                break
        return min(grid, key=lambda y: (abs(y - usual), y))

    def Add(self, stage, door, x, y, dest, dest_door, kind, state):
        if stage not in self.rooms:
            Fail("stage %d has no room" % stage)
        if (stage, door) in self.entries:
            Fail("stage %d door %d twice" % (stage, door))
        self.entries[(stage, door)] = [x, y, dest, dest_door, kind, state]


def Build(rooms, gates, edges, places, boss_rooms=frozenset(), low=None):
    table = Table(rooms, gates, edges, boss_rooms, low)
    for stage, door, x, y, dest, dest_door, kind, state in FIXED:
        table.Add(stage, door, x, y, dest, dest_door, kind, state)

    # A door is (stage, door); its destination stage is known, its door number
    # is filled in once the answering door exists.
    def NewDoor(stage, dest, state=CLOSED_STATE, y=None, mid_cell=False, first=0):
        door = table.FreeDoor(stage, first)
        if y is None:
            y = table.PlaceY(stage, door)
        table.Add(stage, door, table.PlaceX(stage, mid_cell=mid_cell), y, dest, -1, -1, state)
        return door

    def Answer(stage, door, dest, dest_door):
        table.entries[(stage, door)][3] = dest_door
        if table.entries[(dest, dest_door)][2] != stage:
            Fail("door %d d%d does not lead to %d" % (dest, dest_door, stage))

    for stage, door, x, y, dest, dest_door, kind, state in FIXED:
        if state not in (0, FOOT_STATE) and (dest, dest_door) not in table.entries:
            table.Add(dest, dest_door, table.PlaceX(dest), table.PlaceY(dest, dest_door), stage, door, -1,
                      CLOSED_STATE)

    # Links: each door is paired with the one leading back.
    open_doors = {}       # (a, b) -> doors in a leading to b and waiting for an answer
    for a, b in LINKS:
        open_doors.setdefault((a, b), []).append(NewDoor(a, b))

    def Pair():
        for (a, b), doors in list(open_doors.items()):
            back = open_doors.get((b, a), [])
            while doors and back:
                da, db = doors.pop(0), back.pop(0)
                ea, eb = table.entries[(a, da)], table.entries[(b, db)]
                if ea[3] < 0:
                    ea[3] = db
                if eb[3] < 0:
                    eb[3] = da
                if ea[3] != db or eb[3] != da:
                    Fail("doors %d d%d and %d d%d do not answer each other" % (a, da, b, db))

    Pair()
    for (a, b), doors in list(open_doors.items()):
        for door in list(doors):
            entry = table.entries[(a, door)]
            if (a, b) in ONE_WAY:
                entry[3] = 0
                doors.remove(door)
                continue
            if entry[3] >= 0 and table.entries.get((b, entry[3]), [0, 0, -1])[2] == a:
                doors.remove(door)
                continue
            # No door back yet: make it.
            back = NewDoor(b, a)
            open_doors.setdefault((b, a), []).append(back)
    Pair()
    # Door 0 of an area's first room is where member 13's warp arrives, which
    # a door in the floor cannot be.
    for room, dest, dest_door in FOOT_DOORS:
        door = NewDoor(room, dest, FOOT_STATE, y=FOOT_DOOR_Y, mid_cell=True, first=1 if room % 10 == 0 else 0)
        table.entries[(room, door)][3] = dest_door

    # Join what the exits and the links leave apart: areas in groups, each
    # group joined to the nearest area of another group on the world map.
    def Groups():
        parent = {}

        def Find(a):
            while parent.setdefault(a, a) != a:
                a = parent[a]
            return a

        for stage, (_, _, exits) in rooms.items():
            if stage in NO_DOORS:
                continue
            Find(stage // 10)
            for e in exits:
                if e // 10 != stage // 10 and e not in NO_DOORS and stage not in NO_DOORS:
                    parent[Find(stage // 10)] = Find(e // 10)
        for (stage, door), e in table.entries.items():
            if e[5] != 0 and e[2] // 10 != stage // 10:
                parent[Find(stage // 10)] = Find(e[2] // 10)
        groups = {}
        for area in {s // 10 for s in rooms if s not in NO_DOORS}:
            groups.setdefault(Find(area), set()).add(area)
        return list(groups.values())

    def RoomFor(area):
        # Room 0 of the area first, then a room without doors, then the room
        # with the fewest.
        candidates = sorted(s for s in rooms if s // 10 == area and s not in NO_DOORS)
        for s in candidates:
            if s % 10 == 0 and not table.Doors(s):
                return s
        for s in candidates:
            if not table.Doors(s):
                return s
        return min(candidates, key=lambda s: (len(table.Doors(s)), s))

    def Link(a, b):
        da = NewDoor(a, b)
        db = NewDoor(b, a)
        table.entries[(a, da)][3] = db
        table.entries[(b, db)][3] = da

    def Distance(a, b):
        pa, pb = places.get(a, (0, 0)), places.get(b, (0, 0))
        return (pa[0] - pb[0]) ** 2 + (pa[1] - pb[1]) ** 2

    # The rooms whose doors the links list in full take no more.
    complete = {a for a, _ in LINKS} | {10, 302, 1191, 1500, 1632, 1892}

    def Roomy(stage):
        return (stage not in complete and table.PlaceX(stage, probe=True) is not None
                and len(table.Doors(stage)) < 12)

    while True:
        groups = Groups()
        if len(groups) == 1:
            break
        groups.sort(key=lambda g: (len(g), min(g)))
        small = groups[0]
        others = [a for g in groups[1:] for a in g]
        for a, b in sorted(((a, b) for a in small for b in others), key=lambda p: (Distance(*p), p)):
            ra, rb = RoomFor(a), RoomFor(b)
            if Roomy(ra) and Roomy(rb):
                Link(ra, rb)
                break
        else:
            Fail("cannot join the areas %s" % sorted(small))

    # Every room of an area that holds doors keeps a door 0 (the arrival of a
    # warp into the area); room 0 of every area gets one, and a room whose
    # numbers start above 0 is joined once more.
    for area in sorted({s // 10 for s in rooms if s not in NO_DOORS}):
        first = area * 10
        if first in rooms and first not in NO_DOORS and (first, 0) not in table.entries:
            near = min((b for b in places if b != area and b * 10 in rooms and Roomy(RoomFor(b))),
                       key=lambda b: (Distance(area, b), b))
            Link(first, RoomFor(near))
    for stage in sorted(rooms):
        while table.Doors(stage) and FillGap(table, stage):
            near = min((b for b in places if b != stage // 10 and b * 10 in rooms and Roomy(RoomFor(b))),
                       key=lambda b: (Distance(stage // 10, b), b))
            Link(stage, RoomFor(near))

    for a, b in WAY_OUT_LINKS:
        Link(a, b)

    # More rooms get doors, rooms spread over the world, each joined to the
    # nearest area it is not joined to yet; then more doors join neighbouring
    # areas, until the table holds its full count.
    def Joined(a, b):
        return any(s // 10 == a and e[2] // 10 == b for (s, _), e in table.entries.items())

    def NearestUnjoined(area, want_empty):
        # want_empty: True takes a room without doors where the area has one,
        # False only a room that has doors already.
        best = None
        for b in sorted(places, key=lambda b: (Distance(area, b), b)):
            if b == area or b * 10 not in rooms or Joined(area, b):
                continue
            rb = RoomFor(b)
            if not Roomy(rb) or (want_empty is False and not table.Doors(rb)):
                continue
            best = rb
            break
        return best

    # A room without doors whose tests of the arrival point no edge meets on
    # one side gets a door on that side, joined as the rooms below are.
    for stage in sorted(table.gates):
        if not table.Doors(stage) and table.UnmetSides(stage):
            other = NearestUnjoined(stage // 10, True)
            if other is not None:
                Link(stage, other)

    spread = sorted((s for s in rooms if s not in NO_DOORS), key=lambda s: ((s * 2654435761) % 4093, s))
    for stage in spread:
        if len({s for s, _ in table.entries}) >= ROOMS_WITH_DOORS:
            break
        if table.Doors(stage):
            continue
        room_count = len({s for s, _ in table.entries})
        other = NearestUnjoined(stage // 10, True if room_count + 2 <= ROOMS_WITH_DOORS else False)
        if other is not None:
            Link(stage, other)
    for stage in spread:
        if len(table.entries) >= ENTRY_COUNT:
            break
        if not table.Doors(stage) or not Roomy(stage) or len(table.Doors(stage)) > 1:
            continue
        other = NearestUnjoined(stage // 10, False)
        if other is not None:
            Link(stage, other)

    for (stage, door), e in table.entries.items():
        if e[5] != 0 and (e[2], e[3]) not in table.entries:
            Fail("%d d%d leads to %d d%d, which does not exist" % (stage, door, e[2], e[3]))
    return table


def FillGap(table, stage):
    """True while the room's door numbers do not run 0, 1, 2, ... without a gap."""
    doors = table.Doors(stage)
    return any(d not in doors for d in range(max(doors) + 1))


def Finish(table):
    entries = table.entries
    # Sealed doors: the answering side of links whose first door sits in a
    # room with other doors, taken in stage order, skipping fixed entries.
    fixed = {(s, d) for s, d, *_ in FIXED}
    sealed = 0
    for (stage, door) in sorted(entries, key=lambda k: ((k[0] * 31 + k[1] * 17) % 101, k)):
        if sealed == SEALED:
            break
        e = entries[(stage, door)]
        if (stage, door) in fixed or e[5] != CLOSED_STATE or door == 0:
            continue
        e[5] = SEALED_STATE
        sealed += 1
    # One more door stands open, at the foot of the room's floor line.
    for (stage, door) in sorted(entries, key=lambda k: ((k[0] * 13 + k[1] * 7) % 97, k)):
        e = entries[(stage, door)]
        if (stage, door) not in fixed and e[5] == CLOSED_STATE and door != 0:
            e[5] = OPEN_STATE
            e[1] = 372
            break
    # Looks: the fixed ones stand; the others share out what is left in turn.
    left = dict(TYPE_COUNTS)
    for e in entries.values():
        if e[4] >= 0:
            left[e[4]] -= 1
    order = []
    while any(v > 0 for v in left.values()):
        for kind in sorted(left):
            if left[kind] > 0:
                order.append(kind)
                left[kind] -= 1
    k = 0
    for key in sorted(entries):
        if entries[key][4] < 0:
            entries[key][4] = order[k % len(order)] if order else 0
            k += 1


def Write(table, path):
    lines = [
        "// The door table's rows: every door and arrival point of the world.",
        "// Made by tools/door_table/make_door_table.py from the links it lists;",
        "// change the links there and run it again rather than editing this file.",
        '#include "world/door_table.h"',
        "",
        "const DoorRow DOOR_ROWS[] = {",
        "    // stage, door, x, y, destStage, destDoor, type, state",
    ]
    for (stage, door) in sorted(table.entries):
        x, y, dest, dest_door, kind, state = table.entries[(stage, door)]
        state_text = "DOOR_ROW_IF_LINK_KNOWN" if state == IF_LINK_KNOWN else str(state)
        lines.append("    {%d, %d, %d, %d, %d, %d, %d, %s}," % (stage, door, x, y, dest, dest_door, kind,
                                                              state_text))
    lines += ["};", "", "const int DOOR_ROW_COUNT = static_cast<int>(sizeof DOOR_ROWS / sizeof DOOR_ROWS[0]);", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def Summary(table):
    entries = table.entries
    rooms = {s for s, _ in entries}
    states, types, numbers = {}, {}, {}
    for (s, d), e in entries.items():
        states[e[5]] = states.get(e[5], 0) + 1
        types[e[4]] = types.get(e[4], 0) + 1
        numbers[d] = numbers.get(d, 0) + 1
    doors = [(k, e) for k, e in entries.items() if e[5] != 0]
    answered = sum(1 for (s, d), e in doors if entries.get((e[2], e[3]), [0, 0, -1, -1])[2:4] == [s, d])
    print("entries %d in %d rooms; states %s; types %s; door numbers %s; %d of %d doors answered" % (
        len(entries), len(rooms), dict(sorted(states.items())), dict(sorted(types.items())),
        dict(sorted(numbers.items())), answered, len(doors)))
    for stage in sorted(table.gates):
        for axis, threshold, below in table.UnmetSides(stage):
            print("stage %d: no way in arrives at %s %s %d" % (stage, axis, "<" if below else ">", threshold))


def main(argv):
    if len(argv) != 4 or argv[1] != "--manifest":
        Fail("usage: make_door_table.py --manifest GAME.json OUT.cpp")
    here = os.path.dirname(os.path.abspath(__file__))
    places = ReadAreaPlaces(os.path.join(here, "..", "..", "src", "save", "areas.cpp"))
    rooms, gates, edges, boss_rooms, low = ReadRooms(argv[2])
    table = Build(rooms, gates, edges, places, boss_rooms, low)
    Finish(table)
    Write(table, argv[3])
    Summary(table)


if __name__ == "__main__":
    main(sys.argv)
