"""The placeholder pictures' words and looks: digit cells that read what the
screens show, the word tables held to the game's cuts, member names from the
portraits, colours that tell the members from one another and the first
member from the enemies, sprites without text, and the portraits drawn both
ways reading right both ways."""

import os
import sys
import unittest
import zlib

sys.dont_write_bytecode = True   # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "demo_data"))
import make_demo_data as demo  # noqa: E402
import looks  # noqa: E402

WHITE = bytes((255, 255, 255))


def WhitePixels(canvas, rows):
    """(x, y) of every white pixel in the given rows."""
    return {(i // 3, y) for y in rows for i in range(0, canvas.width * 3, 3)
            if canvas.rows[y][i:i + 3] == WHITE}


def Shifted(points):
    """The points moved so that their bounding box starts at (0, 0)."""
    x0 = min(x for x, _ in points)
    y0 = min(y for _, y in points)
    return {(x - x0, y - y0) for x, y in points}


class KeepsTheNames(unittest.TestCase):
    def setUp(self):
        self.names = list(looks.MEMBER_NAMES)

    def tearDown(self):
        looks.MEMBER_NAMES[:] = self.names
        looks.Refresh()


class WordsTest(KeepsTheNames):
    def testDigitCellsShowWhatTheScreensMean(self):
        cases = [
            # The slot select shows cell k for slot k + 1; row 2 is player 2's.
            ("padnum", 0, 10, ("1", 0)), ("padnum", 9, 10, ("10", 0)), ("padnum", 13, 10, ("4", 1)),
            # Digits by column, the times sign and the slash after them, the
            # colour set by row.
            ("number", 7, 12, ("7", 0)), ("number", 10, 12, ("*", 0)), ("number", 23, 12, ("/", 1)),
            ("numberm", 36, 12, ("0", 3)), ("numberb", 9, 10, ("9", 0)),
            # The timed blocks' count, one digit a cell in one column.
            ("suujired", 7, 1, ("7", 0)), ("suujiblue", 0, 1, ("0", 0)),
        ]
        for stem, index, per_row, want in cases:
            self.assertEqual(looks.DigitText(stem, index, per_row), want, (stem, index))

    def testTheTablesAreHeldToTheCuts(self):
        fits = [(stem, len(words.texts), 640, 480) for stem, words in looks.LABELS.items()]
        self.assertEqual(looks.TableProblems(fits), [])
        cuts = [c for c in fits if c[0] != "menu"]
        cuts = [(s, 3, w, h) if s == "levels" else (s, n, 16, 8) if s == "hozonn" else (s, n, w, h)
                for s, n, w, h in cuts]
        looks.LABELS["probe"] = looks.Words(("A~",))
        cuts.append(("probe", 1, 64, 32))
        self.assertEqual(looks.TableProblems(cuts), [
            "hozonn cell 0: 'RESUME' does not fit 16x8",
            "hozonn cell 1: 'AREA MAP' does not fit 16x8",
            "hozonn cell 2: 'QUIT TO TITLE' does not fit 16x8",
            "hozonn cell 3: 'RETRY' does not fit 16x8",
            "hozonn cell 4: 'BOSS SELECT' does not fit 16x8",
            "4 words for levels, which has 3 cells",
            "words for menu, which the game does not load",
            "probe cell 0: no glyph for '~'",
        ])
        del looks.LABELS["probe"]

    def testMemberNamesComeFromThePortraits(self):
        looks.LearnMemberNames([
            ("title\\tosekp.bmp", "memberPortraits[0]", "LoadAllResources"),
            ("title\\x~p.bmp", "memberPortraits[1]", "LoadAllResources"),     # no glyph for it
            ("title\\brel.bmp", "memberPortraits[2]", "LoadAllResources"),    # not a portrait's name
            ("title\\zorpp.bmp", "memberPortraits[99]", "LoadAllResources"),  # no such member
            ("title\\ulmp.bmp", "nakamani", "LoadAllResources"),
        ])
        self.assertEqual(looks.MEMBER_NAMES[:3], ["TOSEK", self.names[1], self.names[2]])
        # The tables that name members follow.
        self.assertEqual(looks.LABELS["name"].texts[0], "TOSEK")
        self.assertEqual(looks.LABELS["name"].texts[looks.MEMBER_COUNT], "TOSEK")


class LooksTest(KeepsTheNames):
    def testMembersDifferAndTheFirstIsNoEnemysColour(self):
        colours = [looks.MemberColour(m) for m in range(looks.MEMBER_COUNT)]
        for a in range(len(colours)):
            for b in range(a + 1, len(colours)):
                distance = sum(abs(colours[a][k] - colours[b][k]) for k in range(3))
                self.assertGreater(distance, 60, (a, b))
        seeds = [zlib.crc32(("kedama%d" % v).encode()) for v in range(1, 9)] + list(range(0, 20000, 7))
        for seed in seeds:
            r, g, b = looks.EnemyColour(seed)
            hue = demo.colorsys.rgb_to_hsv(r / 255.0, g / 255.0, b / 255.0)[0] * 360
            self.assertGreaterEqual(abs(hue - looks.FIRST_MEMBER_HUE), 35, seed)

    def testSpritesShowTheirAnimationNotTheirCellNumber(self):
        # The game mirrors and turns these: a cell number on them would read
        # as another glyph, so a cell looks like the cell of its phase.
        # Blocks have no animation: every cell is alike.
        for stem, role, animated in (("tosek", ("member", 0), True), ("kedama1", ("enemy", 1), True),
                                     ("tamab", ("sheet", "effect"), True), ("block32", ("sheet", "block"), False)):
            cells = looks.SheetCells(stem, 8, 4, 32, 32, role, demo.Canvas, demo.HashOf(stem), demo.KEY)
            for i in range(4):
                self.assertTrue(cells[i].rows == cells[i + 4].rows, (stem, i))
            self.assertEqual(cells[0].rows != cells[1].rows, animated, stem)

    def testAPortraitDrawnBothWaysReadsRightBothWays(self):
        looks.LearnMemberNames([("title\\tosekp.bmp", "memberPortraits[0]", ""),
                                ("title\\lentrop.bmp", "memberPortraits[18]", ""),
                                ("title\\ulmp.bmp", "memberPortraits[21]", "")])
        for member in looks.MIRRORED_PORTRAITS + (0,):
            portrait = demo.PortraitCanvas(member, "portrait", False)
            turned = demo.PortraitCanvas(member, "portrait", False)
            looks.Mirror(turned)
            name = looks.MEMBER_NAMES[member]
            scale = looks.FitScale(name, 200, 40, 5)
            probe = demo.Canvas(looks.TextWidth(name, scale), looks.TextHeight(name, scale))
            looks.DrawText(probe, name, 0, 0, scale, (255, 255, 255), outline=None)
            ink = Shifted(WhitePixels(probe, range(probe.height)))
            # The name at the top reads right as drawn; in two portraits the
            # name at the foot reads right when the picture is mirrored.
            self.assertEqual(Shifted(WhitePixels(portrait, range(120))), ink, member)
            foot = WhitePixels(turned, range(300, 480))
            if member in looks.MIRRORED_PORTRAITS:
                self.assertEqual(Shifted(foot), ink, member)
            else:
                self.assertEqual(foot, set(), member)


if __name__ == "__main__":
    unittest.main()
