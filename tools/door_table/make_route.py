#!/usr/bin/env python3
"""Writes the route of the play-through scenario from the world's links.

    make_route.py --manifest GAME.json OUT.txt

GAME.json is what `wivel-headless --manifest` writes: every room's exits
(and, under `allJoined`, the exits once every member has joined), which
rooms are boss rooms, and the door table's rows.  The route (the format of
`wivel-headless --route`) starts from a new game in stage 10, beats every
boss on the way, the last boss of 2001 last, plays the ending to the title,
loads slot 1 and goes on to 1001, where the variant boss waits for the party
the slot brought back.

Each step to the next boss is a shortest walk over the links a player can
take: the edges, and the doors that stand in a room from its start (a door
that appears only once its link is known is left out).  A boss room met on
the way is fought through.  Links the pilot cannot walk are teleports,
listed below with their reason.  The output is deterministic; rerun the
script when the links change and commit the route.
"""

import collections
import json
import sys

START = 10
LAST_BOSS = 2001
VARIANT_BOSS = 1001
SLOT = 1
# Where the slot the ending saved puts the party.
LOAD_STAGE = 2001

# Door states that stand in a room from its start: closed, open, sealed
# (opened by a shot) and the doors at a room's foot that catch a fall.
WALKABLE_DOOR_STATES = {1, 3, 5, 6}

# Each edge, and where a player who leaves through it arrives (the height of
# a player standing on the placeholder maps' floor, or the stairs' column).
STANDING_Y = 417
STAIRS_X = 720
EDGES = (("exitLeft", "left", "right,%d" % STANDING_Y), ("exitRight", "right", "left,%d" % STANDING_Y),
         ("exitUp", "up", "bottom,%d" % STAIRS_X), ("exitDown", "down", "top,%d" % STAIRS_X))

# Links the pilot cannot walk: (stage, leg) -> the reason.  The route takes
# them as a teleport to where the link arrives.  find_unwalkable.py finds
# them by playing the route.  None today.
UNWALKABLE = {
}

# Edges a room has but never opens before the ending: (stage, leg).
# The beaten boss of 1991 leaves by itself and opens only the right edge, and
# the room holds its boss again whenever it is entered until then.
CLOSED_BEFORE_THE_ENDING = {(1991, "exit left")}

# Fights the pilot cannot win on the placeholder data, with the hit points
# the boss is given as the fight begins (the party still strikes the last
# blow) and the reason: {stage: (hp, reason)}.  None today: the pilot fires
# at a boss that guards against its swings, and strikes each of the figures
# a boss leaves to tell the boss from its copies.
BOSS_HP = {}


def Fail(text):
    raise SystemExit("make_route.py: " + text)


class World:
    def __init__(self, manifest, joined_view):
        self.rooms = {int(r["stage"]): r for r in manifest["rooms"]}
        self.bosses = sorted(s for s, r in self.rooms.items() if int(r["bossRoom"]) != 0)
        self.links = collections.defaultdict(list)   # stage -> [(dest, leg)]
        for stage, room in sorted(self.rooms.items()):
            view = room["allJoined"] if joined_view else room
            for key, name, arrival in EDGES:
                dest = int(view[key])
                if (stage, "exit " + name) in CLOSED_BEFORE_THE_ENDING and not joined_view:
                    continue
                if dest != 0 and dest in self.rooms:
                    self.links[stage].append((dest, "exit " + name, arrival))
        for d in manifest["doors"]:
            stage, dest = int(d["stage"]), int(d["destStage"])
            if int(d["state"]) in WALKABLE_DOOR_STATES and dest != stage and dest in self.rooms:
                self.links[stage].append((dest, "door %d" % int(d["door"]), "door,%d" % int(d["destDoor"])))

    def Walk(self, start, goal, avoid):
        """The shortest list of (stage, leg, dest, arrival) from start to goal, never
        through a room in avoid; None when there is none."""
        came = {start: None}
        queue = collections.deque([start])
        while queue:
            stage = queue.popleft()
            if stage == goal:
                break
            for dest, leg, arrival in self.links[stage]:
                if dest not in came and (dest not in avoid or dest == goal):
                    came[dest] = (stage, leg, arrival)
                    queue.append(dest)
        if goal not in came:
            return None
        steps = []
        stage = goal
        while came[stage] is not None:
            prev, leg, arrival = came[stage]
            steps.append((prev, leg, stage, arrival))
            stage = prev
        return steps[::-1]


class Route:
    def __init__(self):
        self.lines = []
        self.beaten = []

    def Leg(self, stage, leg, dest, arrival):
        reason = UNWALKABLE.get((stage, leg))
        if reason is not None:
            self.lines.append("%d teleport %d %s # %s" % (stage, dest, arrival, reason))
        else:
            self.lines.append("%d %s" % (stage, leg))

    def Walk(self, world, start, steps, fought):
        """Walks the steps, fighting through every boss room not yet fought."""
        for stage, leg, dest, arrival in steps:
            if stage in world.bosses and stage not in fought and stage != start:
                self.Boss(stage, fought)
            self.Leg(stage, leg, dest, arrival)

    def Boss(self, stage, fought):
        if stage in BOSS_HP:
            hp, reason = BOSS_HP[stage]
            self.lines.append("%d boss hp %d # %s" % (stage, hp, reason))
        else:
            self.lines.append("%d boss" % stage)
        fought.add(stage)
        self.beaten.append(stage)


def Visit(world, route, here, bosses, fought, avoid):
    """Beats the bosses, nearest first, from here; the room it ends in."""
    while True:
        left = [b for b in bosses if b not in fought]
        if not left:
            return here
        best = None
        for boss in left:
            steps = world.Walk(here, boss, avoid)
            if steps is not None and (best is None or len(steps) < len(best[1])):
                best = (boss, steps)
        if best is None:
            Fail("no walk from %d reaches bosses %s" % (here, left))
        boss, steps = best
        route.Walk(world, here, steps, fought)
        if boss not in fought:
            route.Boss(boss, fought)
        here = boss


def Build(manifest, load_stage):
    world = World(manifest, joined_view=False)
    route = Route()
    fought = set()
    route.lines.append("# From a new game in stage %d: every boss the last one's room does not" % START)
    route.lines.append("# stand in front of, then the last one.")
    later = {b for b in world.bosses if not world.Walk(START, b, {LAST_BOSS})}
    first = [b for b in world.bosses if b not in later and b != LAST_BOSS]
    here = Visit(world, route, START, first, fought, {LAST_BOSS})
    Visit(world, route, here, [LAST_BOSS], fought, set())
    route.lines.append("ending")
    route.lines.append("# The slot the game saved: on through the last boss's room to the bosses")
    route.lines.append("# beyond it, then to %d, where every member but one has joined." % VARIANT_BOSS)
    route.lines.append("title load %d" % SLOT)
    world = World(manifest, joined_view=True)
    fought = set(fought) - {VARIANT_BOSS}
    here = Visit(world, route, load_stage, sorted(later), fought, set())
    Visit(world, route, here, [VARIANT_BOSS], fought, set())
    return route, world


def Write(route, path):
    with open(path, "w", encoding="utf-8") as f:
        f.write("# Written by tools/door_table/make_route.py from the door table and the\n")
        f.write("# rooms' exits: rerun it when the links change.\n")
        f.write("\n".join(route.lines) + "\n")


def main(argv):
    if len(argv) != 4 or argv[1] != "--manifest":
        Fail("usage: make_route.py --manifest GAME.json OUT.txt")
    with open(argv[2], encoding="utf-8") as f:
        manifest = json.load(f)
    route, _ = Build(manifest, LOAD_STAGE)
    Write(route, argv[3])
    teleports = sum(1 for line in route.lines if " teleport " in line)
    print("make_route.py: %d legs, %d teleports, bosses in order: %s" %
          (len(route.lines), teleports, " ".join(map(str, route.beaten))))


if __name__ == "__main__":
    main(sys.argv)
