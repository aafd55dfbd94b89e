"""The placeholder block maps against what the rooms place: boxes made clear
of solid cells (the floor row only under blocks), a cell under what stands
on the floor, door ledges first, openings under the doors at a room's foot,
boss rooms bare, stairs clear of blocks, room around blocks on door ledges
and over pits, and --check naming a box that still holds a solid cell, a foot
door without its opening, a block over stairs or an updraft that catches a
player on them."""

import os
import sys
import unittest

sys.dont_write_bytecode = True   # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "demo_data"))
import make_demo_data as demo  # noqa: E402

ROOM = (640, 1280, "LR")   # camera 640 to 1280: columns 20 to 59
STAGE = 11


def Placed(pool, kind, box, stands_at=None):
    entry = {"pool": pool, "kind": kind, "box": list(box)}
    if stands_at is not None:
        entry["standsAt"] = list(stands_at)
    return demo.Placed(entry)


def Solid(grid, row, col):
    return grid[row][col] in demo.SOLID_CELLS


class PlacementsInTheMapTest(unittest.TestCase):
    def setUp(self):
        self.plain = demo.BuildBlockMap(STAGE, ROOM)

    def FindSolid(self, row, cols):
        for col in cols:
            if self.plain[row][col] == demo.SOLID:
                return col
        self.fail("no solid cell in row %d" % row)

    def testBoxesAreClearedAndOnlyABlockOpensTheFloorRow(self):
        # A platform cell of row 10 and the floor under it.
        col = self.FindSolid(10, range(20, 40))
        x = col * 32
        enemy = Placed("enemies", 4, (x + 4, 320 + 4, x + 20, 320 + 20))
        walker = Placed("enemies", 1, (x + 1, 448 - 20, x + 31, 448 + 10))
        grid = demo.BuildBlockMap(STAGE, ROOM, (), (enemy, walker))
        self.assertEqual(grid[10][col], demo.EMPTY)
        self.assertTrue(Solid(grid, demo.FLOOR_ROW, col))
        # Only the boxes' cells change.
        changed = [(r, c) for r in range(demo.MAP_H) for c in range(demo.MAP_W) if grid[r][c] != self.plain[r][c]]
        self.assertEqual(changed, [(10, col)])
        problems = demo.PlacementProblems(STAGE, [[Solid(grid, r, c) for c in range(demo.MAP_W)]
                                                  for r in range(demo.MAP_H)], (enemy, walker))
        self.assertEqual(problems, ["stage 11: enemies kind 1 box (%d, 428)-(%d, 458) holds a solid cell, "
                                    "column %d row 14 (the floor row)" % (x + 1, x + 31, col)])
        # A block there stands over a pit: the floor opens under its box
        # alone, and the rows a jump across the pit flies through, a cell
        # beyond its ends, hold no solid cell (here the platform over it).
        block = Placed("blocks", 18, (x + 1, 448 + 1, x + 127, 448 + 31))
        grid = demo.BuildBlockMap(STAGE, ROOM, (), (block,))
        changed = [(r, c) for r in range(demo.MAP_H) for c in range(demo.MAP_W) if grid[r][c] != self.plain[r][c]]
        self.assertEqual([rc for rc in changed if rc[0] == demo.FLOOR_ROW],
                         [(demo.FLOOR_ROW, c) for c in range(col, col + 4)])
        over = [rc for rc in changed if rc[0] != demo.FLOOR_ROW]
        self.assertTrue(over)
        self.assertTrue(all(demo.FLOOR_ROW - demo.PIT_CLEAR_ROWS <= r < demo.FLOOR_ROW and col - 1 <= c <= col + 4
                            and self.plain[r][c] in demo.SOLID_CELLS for r, c in over), over)
        for r in range(demo.FLOOR_ROW - demo.PIT_CLEAR_ROWS, demo.FLOOR_ROW):
            for c in range(col - 1, col + 5):
                self.assertNotIn(grid[r][c], demo.SOLID_CELLS, (r, c))
        self.assertEqual(demo.PlacementProblems(STAGE, [[Solid(grid, r, c) for c in range(demo.MAP_W)]
                                                        for r in range(demo.MAP_H)], (block,)), [])

    def testAnEdgeOnACellBorderHoldsTheCellBeyond(self):
        # A box whose bottom edge lies on the floor's top reads the floor, as
        # the game's probes do; one pixel higher it stands clear.
        on = Placed("enemies", 1, (700, 420, 720, 448))
        above = Placed("enemies", 1, (700, 419, 720, 447))
        solid = [[Solid(self.plain, r, c) for c in range(demo.MAP_W)] for r in range(demo.MAP_H)]
        self.assertEqual(len(demo.PlacementProblems(STAGE, solid, (on,))), 1)
        self.assertEqual(demo.PlacementProblems(STAGE, solid, (above,)), [])

    def testStageObjectsAreNotClearedButStandOnACell(self):
        spring = Placed("stageObjects", 33000, (784, 368, 816, 400), stands_at=(800, 416))
        trap = Placed("stageObjects", 32000, (1552, 368, 1584, 400), stands_at=(1568, 416))
        col = self.FindSolid(10, range(20, 40))
        machine = Placed("stageObjects", 30000, (col * 32 + 4, 324, col * 32 + 28, 344))
        grid = demo.BuildBlockMap(STAGE, ROOM, (), (spring, trap, machine))
        self.assertEqual(self.plain[13][25], demo.EMPTY)
        self.assertEqual(self.plain[13][49], demo.EMPTY)
        # A spring stands on a one-way cell, which a body walking along the
        # floor under it passes; a trap on a solid one.
        self.assertEqual(grid[13][25], demo.ONE_WAY)
        self.assertEqual(grid[13][49], demo.SOLID)
        changed = [(r, c) for r in range(demo.MAP_H) for c in range(demo.MAP_W) if grid[r][c] != self.plain[r][c]]
        self.assertEqual(changed, [(13, 25), (13, 49)])
        # On the floor itself, or on mud, nothing changes.
        for x in (800, 32 * 21):
            on_floor = Placed("stageObjects", 32000, (x, 448, x, 448), stands_at=(x, 448))
            self.assertEqual(demo.BuildBlockMap(STAGE, ROOM, (), (on_floor,)), self.plain)

    def testADoorsLedgeAndRoomComeFirst(self):
        # The ledge of a door at (1024, 300) is row 11, columns 31 and 32, and
        # rows 9 and 10 above it are kept clear: a spring standing on the
        # ledge, or in that room, gets no solid cell, and an enemy's box over
        # the ledge leaves it as it is.
        door = (1024, 300)
        with_door = demo.BuildBlockMap(STAGE, ROOM, (door,))
        self.assertEqual(self.plain[10][30], demo.EMPTY)
        on_ledge = Placed("stageObjects", 33000, (1008, 304, 1040, 336), stands_at=(1024, 352))
        above = Placed("stageObjects", 33000, (944, 272, 976, 304), stands_at=(960, 320))
        enemy = Placed("enemies", 4, (1000, 340, 1050, 380))
        grid = demo.BuildBlockMap(STAGE, ROOM, (door,), (on_ledge, above, enemy))
        self.assertEqual(grid[11][31], demo.ONE_WAY)
        self.assertEqual(grid[11][32], demo.ONE_WAY)
        self.assertEqual(grid, with_door)

    def testABlockOnADoorsLedgeHasRoomToStepOffItsEnds(self):
        # Stage 1313 lays a block from x 881 to 1007 where the ledge of its
        # door at (960, 340) is (row 12); a platform of its map ends at
        # column 26, beside the block's left end, just past the cells cleared
        # for the ledge alone.
        room, doors = (640, 640, "L"), ((960, 340),)
        block = Placed("blocks", 1, (881, 385, 1007, 415))
        self.assertEqual(demo.BuildBlockMap(1313, room, doors)[10][26], demo.SOLID)
        grid = demo.BuildBlockMap(1313, room, doors, (block,))
        for row in (10, 11):
            for col in range(26, 33):
                self.assertEqual(grid[row][col], demo.EMPTY, (row, col))

    def testALedgeAboveAJumpHasStepsUpToIt(self):
        # Jumps rise three rows: a door at y 212 has its ledge in row 8, six
        # rows above the floor (row 14), and gets one step in row 11 beside it,
        # with room to stand above the step; a door at y 308 (ledge in row
        # 11) needs none, and a ledge in row 5 gets steps in rows 11 and 8.
        def OneWays(grid, cols):
            # The rows the door made one-way floor in those columns.
            return [r for r in range(demo.FLOOR_ROW)
                    if all(grid[r][c] == demo.ONE_WAY and self.plain[r][c] != demo.ONE_WAY for c in cols)]

        for door_y, ledge_row, steps in ((212, 8, [11]), (308, 11, []), (100, 5, [8, 11])):
            grid = demo.BuildBlockMap(STAGE, ROOM, ((1024, door_y),))
            self.assertEqual(OneWays(grid, (31, 32)), [ledge_row], door_y)
            self.assertEqual(OneWays(grid, (33, 34)), steps, door_y)
            for step in steps:
                for row in (step - 1, step - 2):
                    for col in (33, 34, 35):
                        self.assertEqual(grid[row][col], demo.EMPTY, (door_y, row, col))

    def testADoorAtTheFootStandsOverAnOpening(self):
        # A door in the floor (y 468) opens the cell under its centre alone;
        # one whose box reaches up to a standing player's (y 436) also raises
        # the cells beside the opening, where a player stands above it.
        def Solids(grid):
            return [[Solid(grid, r, c) for c in range(demo.MAP_W)] for r in range(demo.MAP_H)]

        low = demo.BuildBlockMap(STAGE, ROOM, ((880, 468),))
        changed = [(r, c) for r in range(demo.MAP_H) for c in range(demo.MAP_W) if low[r][c] != self.plain[r][c]]
        self.assertEqual(changed, [(demo.FLOOR_ROW, 27)])
        self.assertEqual(demo.FootDoorProblems(STAGE, Solids(low), ROOM, ((880, 468),)), [])
        high = demo.BuildBlockMap(STAGE, ROOM, ((1232, 436),))
        changed = [(r, c) for r in range(demo.MAP_H) for c in range(demo.MAP_W) if high[r][c] != self.plain[r][c]]
        self.assertEqual(changed, [(13, 37), (13, 39), (demo.FLOOR_ROW, 38)])
        self.assertEqual(demo.FootDoorProblems(STAGE, Solids(high), ROOM, ((1232, 436),)), [])
        # The check names a foot door with floor under it, one on a cell's
        # edge (a body in the opening could fall past it) and one by the stairs.
        self.assertEqual(demo.FootDoorProblems(STAGE, Solids(self.plain), ROOM, ((880, 468),)),
                         ["stage 11: the door at (880, 468) at the room's foot has floor under it, column 27"])
        edge = demo.BuildBlockMap(STAGE, ROOM, ((896, 468),))
        self.assertEqual(demo.FootDoorProblems(STAGE, Solids(edge), ROOM, ((896, 468),)),
                         ["stage 11: the door at (896, 468) at the room's foot stands out of reach of a body "
                          "falling in column 28"])
        stairs = (640, 1280, "LRU")
        by_stairs = demo.BuildBlockMap(STAGE, stairs, ((784, 468),))
        self.assertEqual(len(demo.FootDoorProblems(STAGE, Solids(by_stairs), stairs, ((784, 468),))), 1)

    def testStairsAreSteppedOntoClearOfBlocksAndMeetTheRoomBelow(self):
        # A block lying on the floor over the head of the stairs down keeps
        # everyone off them; the check names it.
        room = (640, 1280, "LRD")
        block = Placed("blocks", 1, (1185, 417, 1311, 447))
        self.assertEqual(demo.StairProblems(STAGE, room, [block]),
                         ["stage 11: blocks kind 1 box (1185, 417)-(1311, 447) stands over the stairs down in "
                          "column 37"])
        self.assertEqual(demo.StairProblems(STAGE, room, [Placed("enemies", 1, (1185, 417, 1311, 447))]), [])
        # Where stairs are moved off such a block, the foot in the room below
        # moves with the head in the room above: a 45-degree stair leaving
        # one room's floor reaches the other's 15 columns away.
        for (above, below), _ in demo.STAIRS_SHIFTED_LEFT.items():
            self.assertEqual(demo.StairColumns(below)[0], demo.StairColumns(above)[1] - 15, (above, below))
            grid = demo.BuildBlockMap(above, (640, 2560, "UD"))
            self.assertEqual(grid[demo.FLOOR_ROW - 1][demo.StairColumns(above)[1]], demo.DOWN_A)
            grid = demo.BuildBlockMap(below, (640, 640, "U"))
            self.assertEqual(grid[demo.FLOOR_ROW - 1][demo.StairColumns(below)[0]], demo.UP_A)

    def testTheManifestsArrivalsByTheStairsMoveWithThem(self):
        class Arrivals:
            def __init__(self, **x):
                self.arrivals = x
        (above, below), shift = next(iter(demo.STAIRS_SHIFTED_LEFT.items()))
        rooms = {11: Arrivals(bottom=1139.0, top=1134.0), 12: Arrivals(bottom=1139.0),
                 above: Arrivals(bottom=1139.0 - 32 * shift, top=1134.0), below: Arrivals(top=1134.0 - 32 * shift)}
        self.assertEqual(demo.StairArrivalProblems(rooms), [])
        rooms[below].arrivals["top"] = 1134.0
        self.assertEqual(demo.StairArrivalProblems(rooms),
                         ["stage %d: the arrival from the room above is not where the stairs up stand" % below])

    def testNoUpdraftCatchesAPlayerOnTheStairs(self):
        # Stairs up whose top is stepped onto at x 1134: a player on them
        # passes (915, 219) on the way down. An updraft there holds it in the
        # air over the stairs for good; one over the floor beside the foot
        # of the stairs, or above their top, lets it by.
        class Arrivals:
            arrivals = {"top": 1134.0}
        draft = lambda x, y: Placed("stageObjects", demo.UPDRAFT_KIND, (x - 48, y - 96, x + 48, y + 96))
        self.assertEqual(demo.UpdraftOverStairsProblems(STAGE, Arrivals, [draft(864, 256)]),
                         ["stage 11: the updraft stageObjects kind 34500 box (816, 160)-(912, 352) catches a "
                          "player on its stairs at (915, 219)"])
        self.assertEqual(demo.UpdraftOverStairsProblems(STAGE, Arrivals, [draft(704, 256), draft(1088, 256)]), [])
        current = Placed("stageObjects", 34000, (816, 160, 912, 352))
        self.assertEqual(demo.UpdraftOverStairsProblems(STAGE, Arrivals, [current]), [])
        # Stairs down from the floor: only the cells they sink through.
        class Below:
            arrivals = {"bottom": 1139.0}
        self.assertEqual(len(demo.UpdraftOverStairsProblems(STAGE, Below, [draft(1170, 420)])), 1)
        self.assertEqual(demo.UpdraftOverStairsProblems(STAGE, Below, [draft(1170, 256)]), [])

    def testABossRoomIsItsFloorAndWalls(self):
        grid = demo.BuildBlockMap(STAGE, (640, 640, "LR"), ((896, 404),), (), boss=True)
        for row in range(demo.MAP_H):
            for col in range(20, 40):
                self.assertEqual(grid[row][col], demo.SOLID if row == demo.FLOOR_ROW else demo.EMPTY, (row, col))
        self.assertEqual(grid[5][19], demo.SOLID)
        self.assertEqual(grid[5][40], demo.SOLID)

    def testTheMapIsTheSameWhateverTheOrder(self):
        col = self.FindSolid(10, range(20, 40))
        things = [Placed("enemies", 4, (col * 32, 300, col * 32 + 40, 330)),
                  Placed("stageObjects", 33000, (col * 32, 280, col * 32 + 32, 312), stands_at=(col * 32 + 16, 328)),
                  Placed("blocks", 1, (900, 200, 962, 230))]
        first = demo.BuildBlockMap(STAGE, ROOM, (), things)
        self.assertEqual(demo.BuildBlockMap(STAGE, ROOM, (), list(reversed(things))), first)
        # The enemy's box clears the platform cell the spring stood on.
        self.assertEqual(first[10][col], demo.EMPTY)


if __name__ == "__main__":
    unittest.main()
