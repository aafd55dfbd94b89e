"""How the placeholder pictures look: the words and digits a player reads,
and a look for each role of the sprites.

make_demo_data.py decides which files exist and how they are cut; this module
decides what each cell shows.  Everything here draws onto a canvas that the
generator hands in (Box, Span, Ellipse, rows of BGR bytes), so the pictures
stay deterministic and the generator stays the one place that writes files.

Roles, by sheet:
  - words: the menus, choices, labels and captions of the screens, one text
    per cell (LABELS), drawn on a dark plate; digit sheets draw their digits,
    the slot numbers read 1 to 10;
  - the party: the members' sheets, each member in its own colour (the same
    on its portrait, face, name and window), an upright figure with a head
    and a white outline;
  - enemies: a spiky body with red eyes, never in the first member's colour;
  - shots: glowing discs and beams without eyes;
  - items: a bright-rimmed tile with what it gives written on it;
  - doors: a framed door that opens over its cells;
  - blocks: bevelled bricks.
Sprites drawn mirrored or rotated (members, enemies, shots, blocks, doors)
carry no text, since a turned label reads as another glyph; the few labels
that a mirrored draw shows (two portraits) are written both ways.
"""

import colorsys
import math

KEY = (0, 255, 0)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
PLATE = (24, 26, 48)
PLATE_EDGE = (190, 196, 236)
SHADOW = (10, 10, 20)

# ---------------------------------------------------------------- the font

# 5 x 7 capitals, digits and the few signs the labels use; '#' is ink.
GLYPHS = {
    "A": (".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    "B": ("####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."),
    "C": (".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."),
    "D": ("####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."),
    "E": ("#####", "#....", "#....", "####.", "#....", "#....", "#####"),
    "F": ("#####", "#....", "#....", "####.", "#....", "#....", "#...."),
    "G": (".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"),
    "H": ("#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    "I": (".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "J": ("..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."),
    "K": ("#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"),
    "L": ("#....", "#....", "#....", "#....", "#....", "#....", "#####"),
    "M": ("#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"),
    "N": ("#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"),
    "O": (".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "P": ("####.", "#...#", "#...#", "####.", "#....", "#....", "#...."),
    "Q": (".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"),
    "R": ("####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"),
    "S": (".####", "#....", "#....", ".###.", "....#", "....#", "####."),
    "T": ("#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."),
    "U": ("#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    "V": ("#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    "W": ("#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."),
    "X": ("#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"),
    "Y": ("#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."),
    "Z": ("#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"),
    "0": (".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."),
    "1": ("..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "2": (".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"),
    "3": ("####.", "....#", "....#", ".###.", "....#", "....#", "####."),
    "4": ("...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."),
    "5": ("#####", "#....", "####.", "....#", "....#", "#...#", ".###."),
    "6": (".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."),
    "7": ("#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."),
    "8": (".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."),
    "9": (".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."),
    " ": (".....",) * 7,
    "?": (".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."),
    "%": ("##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"),
    "/": ("....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."),
    "+": (".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."),
    "-": (".....", ".....", ".....", "#####", ".....", ".....", "....."),
    ".": (".....", ".....", ".....", ".....", ".....", ".##..", ".##.."),
    ",": (".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."),
    ":": (".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."),
    "'": ("..#..", "..#..", ".#...", ".....", ".....", ".....", "....."),
    "!": ("..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."),
    # The times sign of the counters, smaller than an X.
    "*": (".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"),
}
GLYPH_W, GLYPH_H = 5, 7


def TextWidth(text, scale):
    """Pixels the widest line of text takes at scale (one blank column
    between letters)."""
    return max(len(line) for line in text.split("\n")) * (GLYPH_W + 1) * scale - scale


def TextHeight(text, scale):
    lines = text.count("\n") + 1
    return lines * (GLYPH_H + 2) * scale - 2 * scale


def FitScale(text, width, height, largest):
    """The largest scale up to `largest` at which text fits width x height, or
    0 when it does not fit even at scale 1."""
    for scale in range(largest, 0, -1):
        if TextWidth(text, scale) <= width and TextHeight(text, scale) <= height:
            return scale
    return 0


def DrawText(c, text, x, y, scale, rgb, outline=SHADOW):
    """Text with its top-left corner at (x, y), each line left-aligned; a dark
    rim around the ink keeps it legible on any background."""
    rim = 0 if outline is None else max(1, scale // 2)
    for pass_colour, grow in ((outline, rim), (rgb, 0)):
        if pass_colour is None:
            continue
        for line_no, line in enumerate(text.split("\n")):
            top = y + line_no * (GLYPH_H + 2) * scale
            for pos, ch in enumerate(line):
                glyph = GLYPHS[ch]
                gx = x + pos * (GLYPH_W + 1) * scale
                for row, bits in enumerate(glyph):
                    for col, bit in enumerate(bits):
                        if bit == "#":
                            px, py = gx + col * scale, top + row * scale
                            c.Box(px - grow, py - grow, px + scale + grow, py + scale + grow, pass_colour)


def Mirror(c):
    """The canvas turned left for right, in place."""
    for y, row in enumerate(c.rows):
        pixels = [row[i:i + 3] for i in range(0, len(row), 3)]
        c.rows[y] = bytearray(b"".join(reversed(pixels)))


# ---------------------------------------------------------------- colours

def Hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, s, v)
    return (int(r * 255), int(g * 255), int(b * 255))


def Darker(rgb, div=3):
    return tuple(v // div for v in rgb)


def Lighter(rgb, amount=0.5):
    return tuple(int(v + (255 - v) * amount) for v in rgb)


MEMBER_COUNT = 25
# Each member's own colour: its sprites, portrait, face, name and window
# share it.  Chosen by hand to be told apart at a glance; the first member's
# blue is kept away from the enemies' colours (EnemyColour).
MEMBER_COLOURS = (
    (40, 110, 230), (220, 40, 50), (250, 200, 40), (150, 60, 200), (240, 130, 30),
    (40, 190, 200), (230, 100, 170), (120, 80, 40), (60, 150, 70), (200, 200, 210),
    (30, 50, 120), (170, 220, 60), (130, 20, 50), (255, 170, 150), (90, 90, 100),
    (100, 200, 255), (250, 240, 160), (180, 120, 220), (0, 130, 130), (200, 150, 60),
    (255, 80, 120), (150, 200, 190), (190, 60, 20), (240, 240, 240), (80, 110, 60),
)
FIRST_MEMBER_HUE = colorsys.rgb_to_hsv(*(v / 255.0 for v in MEMBER_COLOURS[0]))[0] * 360


def MemberColour(member):
    if not 0 <= member < MEMBER_COUNT:
        return (160, 160, 160)
    return MEMBER_COLOURS[member]


def EnemyColour(seed):
    """An enemy's colour from its sheet's name: any hue but the greens and
    those near the first member's, whom the small enemies meet first."""
    hue = ((seed * 2654435761) >> 13) % 220
    # 0..220 spread over the reds, oranges and yellows (below 75) and from
    # cyan on through the blues and purples to the pinks.
    hue = hue + 90 if hue >= 75 else hue
    if abs(hue - FIRST_MEMBER_HUE) < 40:
        hue = (hue + 80) % 360
    return Hsv(hue, 0.8, 0.75)


# ---------------------------------------------------------------- members

MEMBER_NAMES = ["MEMBER %d" % m for m in range(MEMBER_COUNT)]


def LearnMemberNames(pictures):
    """Names from the portraits the game loads: "title\\xp.bmp" into
    memberPortraits[m] is member m, named X."""
    prefix = "memberPortraits["
    for path, handle, _ in pictures:
        if handle.startswith(prefix) and handle.endswith("]") and handle[len(prefix):-1].isdigit():
            member = int(handle[len(prefix):-1])
            stem = path.rpartition("\\")[2][:-4]
            if 0 <= member < MEMBER_COUNT and stem.endswith("p") and len(stem) > 1:
                name = stem[:-1].upper()
                if all(ch in GLYPHS for ch in name):
                    MEMBER_NAMES[member] = name
    Refresh()


# Members whose portrait the game draws mirrored on some screens and plain on
# others (their portrait placement says mirrored): their name is written both
# ways, one line reading right whichever way it is drawn.
MIRRORED_PORTRAITS = (18, 21)

# ---------------------------------------------------------------- the words

DIFFICULTIES = ("EASY", "NORMAL", "HARD", "EXPERT")
ACTIONS = ("ATTACK", "JUMP", "SHOOT", "MEMBERS", "STATUS")


class Words:
    """The texts of a sheet's cells, one per cell ('' draws an empty cell),
    and how they sit: left-aligned after `margin` pixels or centred, within
    the cell's first `width` pixels when something is drawn beside them, at
    most at `largest` times the font."""

    def __init__(self, texts, align="left", margin=6, width=None, largest=4, plate=True, ink=WHITE,
                 edge=PLATE_EDGE, members=False):
        self.texts = tuple(texts)
        self.align = align
        self.margin = margin
        self.width = width
        self.largest = largest
        self.plate = plate
        self.ink = ink
        self.edge = edge
        # Cells by member (a second set from cell 25 on): the plate's edge in
        # the member's colour, the second set's words in gold.
        self.members = members


def MemberWords(fmt, count=MEMBER_COUNT):
    return [fmt % MEMBER_NAMES[m] for m in range(count)]


# By file stem.  Positions and neighbours come from the screens that draw
# them: the main menu (title\menu, whose cell 4 is also the options' back),
# slot select (filen with the slot digit drawn 80 px in, newgame, delete,
# level, the areas and score labels of toutatu 2 and 3), the difficulty
# choice (levelmenu, its cursor 10 px inside the cell), the options, key
# configuration and pad screens (optionmenu, padmenu, padmenu2, pad with the
# pad digit 46 px in), the extra menu (exdata) and boss select (levels,
# hatena), the medal viewer (tasseiritu), the status and practice menus
# (hozonn), the counters (toutatu 0 and 1), the pause panel (hprp, its
# digits 60 px in), the HUD (stagem with the area number beyond it, boss),
# the area card (stage, rank, rankabcd) and the game over.
def LabelTable():
    return {
        "title": Words(("WIVEL",), align="centre", largest=16, plate=False, ink=(255, 236, 170)),
        "menu": Words(("1 PLAYER", "2 PLAYERS", "EXTRA", "OPTIONS", "EXIT"), largest=3),
        "exdata": Words(("BOSS PRACTICE", "MEDALS"), largest=3),
        "filen": Words(("SLOT",), width=78, largest=3),
        "newgame": Words(("NEW GAME",), align="centre", largest=3),
        "delete": Words(("HOLD DELETE TO ERASE",), align="centre", largest=2),
        "level": Words(DIFFICULTIES, largest=3),
        "levelmenu": Words(DIFFICULTIES, margin=40, largest=6),
        "levels": Words(DIFFICULTIES, align="centre", margin=2, largest=2),
        "hatena": Words(("?",), align="centre", largest=6),
        "tasseiritu": Words(("COMPLETE", "%"), largest=3),
        "optionmenu": Words(("WINDOW MODE", "CAMERA", "KEY CONFIG", "FULL SCREEN", "WINDOW",
                             "BOTH", "PLAYER 1", "MUSIC", "SOUND", "PRESS A BUTTON", "PADS",
                             "PAD"), width=212, largest=2),
        "padmenu": Words(("PLAYER 1", "PLAYER 2") + ACTIONS + ("RESET",), align="centre", margin=0, largest=2),
        "padmenu2": Words(("PLAYER 1", "PLAYER 2") + ACTIONS + ("RESET",), align="centre", margin=0, largest=2),
        "pad": Words(("PAD", "PAD"), margin=2, width=44, largest=2),
        "hozonn": Words(("RESUME", "AREA MAP", "QUIT TO TITLE", "RETRY", "BOSS SELECT"), margin=0, largest=2),
        "toutatu": Words(("AREAS", "SCORE", "AREAS", "SCORE"), largest=3),
        "gameover": Words(("GAME OVER",), align="centre", largest=5, edge=(230, 80, 80)),
        "stage": Words(("AREA",), align="centre", largest=4),
        "stagem": Words(("AREA",), margin=3, largest=2),
        "boss": Words(("BOSS",), align="centre", largest=2, edge=(230, 80, 80)),
        "rank": Words(("RANK",), align="centre", largest=3),
        "rankabcd": Words(("A", "B", "C", "D", "E"), align="centre", largest=14, plate=False,
                          ink=(255, 220, 90)),
        "hprp": Words(("HP", "GAUGE", "", "SKILL"), margin=0, largest=2),
        "tenn": Words(("PTS",), align="centre", margin=1, largest=2, plate=False, ink=(255, 240, 120)),
        "1up": Words(("1UP",), align="centre", largest=4, plate=False, ink=(255, 240, 120)),
        "name": Words(MemberWords("%s") * 2, align="centre", largest=3, members=True),
        "nou": Words(MemberWords("%s'S SPECIAL"), largest=2),
        "setu": Words(("HOLD ATTACK TO CHARGE, RELEASE TO FIRE",) * MEMBER_COUNT, margin=2, largest=2),
        "medaldata": Words(["MEDAL %d" % (m + 1) for m in range(79)], largest=3),
        "nakamani": Words(("JOINED THE PARTY",), align="centre", largest=2),
        "oshimai": Words(("THE END",), align="centre", largest=5),
    }


LABELS = LabelTable()


def Refresh():
    """Rebuild the tables after the member names are learnt."""
    LABELS.clear()
    LABELS.update(LabelTable())


def LabelCell(c, words, index, background):
    """Cell `index` of a labelled sheet on canvas c."""
    text = words.texts[index] if index < len(words.texts) else ""
    if not text:
        return
    w, h = c.width, c.height
    scale = FitScale(text, *WordsArea(words, w, h), words.largest) or 1
    tw, th = TextWidth(text, scale), TextHeight(text, scale)
    if words.align == "centre":
        x = (min(w, words.width or w) - tw) // 2
    else:
        x = max(0, min(words.margin + 2 + scale, min(w, words.width or w) - 1 - tw))
    y = (h - th) // 2
    edge, ink = words.edge, words.ink
    if words.members:
        edge = MemberColour(index % MEMBER_COUNT)
        ink = (255, 220, 90) if index >= MEMBER_COUNT else ink
    if words.plate:
        pad = max(2, scale + 1)
        x0, y0 = max(0, x - pad), max(0, y - pad)
        x1, y1 = min(w, x + tw + pad), min(h, y + th + pad)
        Plate(c, x0, y0, x1, y1, PLATE, edge, background)
        if words.members:
            c.Box(x0 + 1, y1 - 3, x1 - 1, y1 - 1, edge)
    DrawText(c, text, x, y, scale, ink)


def Plate(c, x0, y0, x1, y1, fill, edge, background):
    """A filled box with a one-pixel edge and clipped corners."""
    c.Box(x0, y0, x1, y1, edge)
    c.Box(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)
    for x, y in ((x0, y0), (x1 - 1, y0), (x0, y1 - 1), (x1 - 1, y1 - 1)):
        c.Box(x, y, x + 1, y + 1, background)


# ---------------------------------------------------------------- digits

# Colour sets of the digit sheets, by row: 0 is the map's "every treasure
# taken" red, 3 its grey, 1 and 2 the pair a blinking number alternates.
DIGIT_INKS = ((255, 96, 72), (255, 232, 96), (255, 255, 255), (190, 190, 200))
# Columns beyond the ten digits: 10 the times sign, 11 the slash.
DIGIT_SIGNS = ("*", "/")


def DigitText(stem, index, per_row):
    """What a cell of a digit sheet shows, and its colour set."""
    if stem.startswith("suuji"):
        # The count-down digits of the timed blocks, one a cell.
        return str(index % 10), 0
    if stem == "padnum":
        # The slot select shows cell k for slot k + 1, so the cells read 1
        # to 10. The key configuration draws the same cells as if they read
        # 0 to 9 (the pad number, then cell 0 and the button's cell side by
        # side as a two-digit button number); the slot select, which every
        # player sees, wins. The second row is player 2's, in the second
        # colour.
        return str(index % 10 + 1), (0, 1)[min(index // 10, 1)]
    column, row = index % per_row, index // per_row
    if column < 10:
        return str(column), row
    return DIGIT_SIGNS[column - 10] if column - 10 < len(DIGIT_SIGNS) else "", row


DIGIT_SHEETS = {"number", "numberm", "numberb", "padnum", "suujired", "suujiblue"}


def DigitCell(c, stem, index, per_row):
    text, row = DigitText(stem, index, per_row)
    if stem == "suujired":
        ink = (255, 80, 60)
    elif stem == "suujiblue":
        ink = (90, 150, 255)
    else:
        ink = DIGIT_INKS[row % len(DIGIT_INKS)]
    w, h = c.width, c.height
    inset = max(1, min(w, h) // 10)
    scale = FitScale(text, w - 2 * inset, h - 2 * inset, 16) or 1
    tw, th = TextWidth(text, scale), TextHeight(text, scale)
    DrawText(c, text, (w - tw) // 2, (h - th) // 2, scale, ink)


# ---------------------------------------------------------------- shapes

def Polygon(c, points, rgb):
    """A filled polygon (even-odd rule over pixel centres)."""
    ys = [p[1] for p in points]
    for y in range(max(0, int(min(ys))), min(c.height, int(math.ceil(max(ys))) + 1)):
        yc = y + 0.5
        xs = []
        for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
            if (ya <= yc < yb) or (yb <= yc < ya):
                xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
        xs.sort()
        for k in range(0, len(xs) - 1, 2):
            c.Span(y, int(round(xs[k])), int(round(xs[k + 1])), rgb)


def Star(c, cx, cy, outer, inner, turn, rgb):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + k * 36 - 90)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    Polygon(c, points, rgb)


def Arrow(c, cx, cy, size, direction, rgb, rim=SHADOW):
    """A solid triangle pointing left, right, up or down."""
    s = size
    shapes = {
        "left": [(cx - s, cy), (cx + s * 0.7, cy - s), (cx + s * 0.7, cy + s)],
        "right": [(cx + s, cy), (cx - s * 0.7, cy - s), (cx - s * 0.7, cy + s)],
        "up": [(cx, cy - s), (cx - s, cy + s * 0.7), (cx + s, cy + s * 0.7)],
        "down": [(cx, cy + s), (cx - s, cy - s * 0.7), (cx + s, cy - s * 0.7)],
    }
    if rim is not None:
        grown = [(x + (x - cx) * 0.25, y + (y - cy) * 0.25) for x, y in shapes[direction]]
        Polygon(c, grown, rim)
    Polygon(c, shapes[direction], rgb)


def Bevel(c, x0, y0, x1, y1, rgb, depth):
    """A raised brick: light top and left, dark bottom and right."""
    c.Box(x0, y0, x1, y1, Darker(rgb, 2))
    c.Box(x0, y0, x1 - depth, y1 - depth, Lighter(rgb, 0.45))
    c.Box(x0 + depth, y0 + depth, x1 - depth, y1 - depth, rgb)


# ---------------------------------------------------------------- roles

def PartyFigure(c, rgb, phase):
    """An upright figure facing left: a head, a body, a white outline."""
    w, h = c.width, c.height
    if w < 8 or h < 8:
        c.Box(0, 0, w, h, rgb)
        return
    bob = (phase % 4 - 1.5) * h / 128.0
    size = min(w, h)
    cx = w / 2.0
    head_r = size * 0.12
    body_rx, body_ry = size * 0.14, size * 0.22
    body_cy = h / 2.0 + size * 0.08 + bob
    head_cy = body_cy - body_ry - head_r * 0.6
    rim = max(1, size // 48)
    c.Ellipse(cx, body_cy, body_rx + rim, body_ry + rim, WHITE, WHITE, 1)
    c.Ellipse(cx, head_cy, head_r + rim, head_r + rim, WHITE, WHITE, 1)
    c.Ellipse(cx, body_cy, body_rx, body_ry, rgb, Darker(rgb), max(1, rim))
    c.Ellipse(cx, head_cy, head_r, head_r, Lighter(rgb, 0.35), Darker(rgb), max(1, rim))
    # The face looks left: an eye and a pointed nose on that side.
    eye = max(1, int(head_r / 3))
    ex, ey = int(cx - head_r * 0.45), int(head_cy - head_r * 0.15)
    c.Box(ex - eye, ey - eye, ex + eye, ey + eye, WHITE)
    c.Box(ex - eye, ey - eye // 2, ex, ey + eye // 2 + 1, BLACK)
    Polygon(c, [(cx - head_r - rim - head_r * 0.5, head_cy + head_r * 0.2),
                (cx - head_r * 0.8, head_cy - head_r * 0.1), (cx - head_r * 0.8, head_cy + head_r * 0.5)],
            Darker(rgb))
    # Feet that step with the animation.
    foot = max(1, int(size / 32))
    step = (phase % 4 - 1.5) * body_rx / 2
    fy = int(body_cy + body_ry)
    for fx in (cx - body_rx / 2 + step, cx + body_rx / 2 - step):
        c.Box(int(fx) - 2 * foot, fy - foot, int(fx) + 2 * foot, fy + foot, Darker(rgb))


def EnemyFigure(c, rgb, phase):
    """A spiky body with a red eye facing left."""
    w, h = c.width, c.height
    if w < 8 or h < 8:
        c.Box(0, 0, w, h, rgb)
        return
    size = min(w, h)
    bob = (phase % 4 - 1.5) * size / 48.0
    cx, cy = w / 2.0, h / 2.0 + bob
    rx, ry = w * 0.34, h * 0.30
    spikes = []
    for k in range(16):
        r = 1.35 if k % 2 == 0 else 1.0
        a = math.radians(k * 22.5 + phase * 6)
        spikes.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    Polygon(c, spikes, Darker(rgb, 2))
    c.Ellipse(cx, cy, rx, ry, rgb, Darker(rgb), max(1, size // 32))
    eye = max(1, int(min(rx, ry) / 3.5))
    ex, ey = int(cx - rx * 0.45), int(cy - ry * 0.2)
    c.Box(ex - eye, ey - eye, ex + eye, ey + eye, (255, 230, 230))
    c.Box(ex - eye, ey - eye // 2, ex, ey + eye // 2 + 1, (200, 0, 0))
    # A frowning brow over the eye.
    for i in range(max(1, eye)):
        c.Span(ey - eye - 1 - i // 2, ex - eye + i, ex + eye + 1, BLACK)


def ShotFigure(c, rgb, phase):
    """A glowing disc, or a beam for a long cell: rim, body, white core."""
    w, h = c.width, c.height
    if w < 4 or h < 4:
        c.Box(0, 0, w, h, Lighter(rgb, 0.5))
        return
    cx, cy = w / 2.0, h / 2.0
    pulse = 1.0 - (phase % 4) * 0.06
    rx, ry = (w / 2.0 - 1) * pulse, (h / 2.0 - 1) * pulse
    c.Ellipse(cx, cy, rx, ry, Darker(rgb, 2), Darker(rgb, 2), 1)
    c.Ellipse(cx, cy, rx * 0.8, ry * 0.8, rgb, rgb, 1)
    c.Ellipse(cx, cy, rx * 0.5, ry * 0.5, Lighter(rgb, 0.6), Lighter(rgb, 0.6), 1)
    c.Ellipse(cx, cy, rx * 0.25, ry * 0.25, WHITE, WHITE, 1)


ITEM_WORDS = {
    "itemlm": "HP", "itemlb": "HP", "itemsm": "G", "itemsb": "G", "itemrm": "S", "itemrb": "S",
    "itemf": "FULL", "item1up": "1UP", "titem": "HP\nUP", "ritem": "G\nUP", "nitem": "PW\nUP",
    "tmitem": "HP", "rmitem": "G", "nmitem": "PW", "upitem": "1UP", "litem": "HP", "sitem": "G",
    "fitem": "FULL", "blitem": "HP", "bsitem": "G", "takara": "",
}
# The level-up items blink between cell 0 and cell 1 when they are the
# party's: cell 1 says so.
PARTY_ITEMS = {"titem": "ALL\nHP", "ritem": "ALL\nG", "tmitem": "ALL", "rmitem": "ALL"}
ITEM_COLOURS = {"HP": (220, 50, 70), "G": (50, 110, 230), "S": (40, 170, 90), "PW": (230, 140, 30),
                "1UP": (230, 190, 40), "FULL": (200, 60, 200)}
TREASURE_COLOURS = ((230, 190, 40), (200, 200, 215), (80, 200, 230), (230, 80, 160))


def ItemFigure(c, stem, index, background):
    """A tile with a bright rim and what the item gives; treasures are gems."""
    w, h = c.width, c.height
    if stem == "takara":
        rgb = TREASURE_COLOURS[index % len(TREASURE_COLOURS)]
        cx, cy, r = w / 2.0, h / 2.0, min(w, h) * 0.42
        Polygon(c, [(cx, cy - r), (cx + r, cy - r * 0.2), (cx, cy + r), (cx - r, cy - r * 0.2)], Darker(rgb, 2))
        Polygon(c, [(cx, cy - r * 0.75), (cx + r * 0.72, cy - r * 0.2), (cx, cy + r * 0.72),
                    (cx - r * 0.72, cy - r * 0.2)], rgb)
        Polygon(c, [(cx, cy - r * 0.75), (cx + r * 0.3, cy - r * 0.2), (cx - r * 0.3, cy - r * 0.2)],
                Lighter(rgb, 0.6))
        return
    text = PARTY_ITEMS.get(stem, "") if index % 4 == 1 and stem in PARTY_ITEMS else ITEM_WORDS.get(stem, "")
    first = ITEM_WORDS.get(stem, "").split("\n")[0]
    rgb = ITEM_COLOURS.get(first, (150, 150, 150))
    # The picked-up items cycle through their cells: the rim brightens and dims.
    glow = 0.25 + 0.5 * abs((index % 10) - 5) / 5.0
    inset = max(1, min(w, h) // 12)
    Plate(c, inset, inset, w - inset, h - inset, rgb, Lighter(rgb, glow + 0.2), background)
    if text:
        scale = FitScale(text, w - 2 * inset - 4, h - 2 * inset - 4, 4) or 1
        tw, th = TextWidth(text, scale), TextHeight(text, scale)
        DrawText(c, text, (w - tw) // 2, (h - th) // 2, scale, WHITE)


DOOR_COLOURS = {"doora": (150, 100, 60), "doorb": (90, 110, 170), "doorc": (160, 70, 70),
                "doord": (110, 110, 120)}


def DoorFigure(c, stem, index, cells):
    """A framed door whose panel slides aside over the sheet's cells."""
    w, h = c.width, c.height
    rgb = DOOR_COLOURS.get(stem, (120, 90, 60))
    x0, x1, y0, y1 = int(w * 0.22), int(w * 0.78), int(h * 0.08), h - 2
    c.Box(x0 - 4, y0 - 4, x1 + 4, y1, Darker(rgb, 2))
    c.Box(x0, y0, x1, y1, (16, 12, 10))
    if stem == "doorback":
        return
    open_part = (x1 - x0) * index / max(1, cells)
    px1 = int(x1 - open_part)
    if px1 > x0:
        Bevel(c, x0, y0, px1, y1, rgb, 3)
        knob = max(2, w // 32)
        kx, ky = px1 - 4 * knob, (y0 + y1) // 2
        c.Box(kx - knob, ky - knob, kx + knob, ky + knob, (240, 210, 90))


# Switch colours of the coloured blocks (cell mod 4), their off look from
# cell 4 on.
SWITCH_COLOURS = ((220, 60, 60), (60, 100, 230), (230, 200, 50), (200, 80, 220))
ARROW_DIRECTIONS = ("up", "down", "right", "left")


def BlockFigure(c, stem, index, rgb, background):
    w, h = c.width, c.height
    if stem.startswith("yajirusi"):
        ink = (255, 80, 60) if stem.endswith("red") else (90, 150, 255)
        size = min(w, h) * (0.34 + 0.04 * (index % 4))
        Arrow(c, w / 2.0, h / 2.0, size, ARROW_DIRECTIONS[(index // 4) % 4], ink)
        return
    if stem.startswith("colorblock"):
        colour = SWITCH_COLOURS[index % 4]
        if index % 8 >= 4:
            # Switched off: the outline alone.
            c.Box(0, 0, w, h, Darker(colour, 2))
            c.Box(2, 2, w - 2, h - 2, background)
            return
        Bevel(c, 0, 0, w, h, colour, max(2, min(w, h) // 8))
        return
    depth = max(1, min(w, h) // 8)
    Bevel(c, 0, 0, w, h, rgb, depth)
    if stem.startswith("belt"):
        # Chevrons that move along with the cells.
        shift = index * 4
        for x in range(-h + shift % 16, w, 16):
            Polygon(c, [(x, depth), (x + 6, h / 2.0), (x, h - depth), (x + 3, h - depth),
                        (x + 9, h / 2.0), (x + 3, depth)], Darker(rgb, 2))
    elif w >= 32 and h >= 32:
        # Mortar lines of a brick wall.
        for y in range(16, h, 16):
            c.Span(y, depth, w - depth, Darker(rgb, 2))


def UiFigure(c, stem, index, cells, background):
    """The screens' small pictures that are shapes rather than words.
    True when the stem is one of them."""
    w, h = c.width, c.height
    if stem == "onnmyou":
        # The cursor turns: two halves of a disc in two colours.
        r = min(w, h) / 2.0 - 1
        c.Ellipse(w / 2.0, h / 2.0, r, r, (230, 60, 60), SHADOW, 1)
        for y in range(h):
            c.Span(y, int(w / 2.0), int(w / 2.0 + math.sqrt(max(0.0, r * r - (y + 0.5 - h / 2.0) ** 2)) - 1),
                   (245, 245, 245))
        c.Ellipse(w / 4.0 + 1, h / 2.0, r / 4, r / 4, (245, 245, 245), (245, 245, 245), 1)
        return True
    if stem == "titleya":
        Arrow(c, w / 2.0, h / 2.0, min(w, h) * 0.4, ("left", "right")[index % 2], (255, 240, 150))
        return True
    if stem == "player12":
        # 0, 1: the slots' marks, 2, 3 their blink; 4, 5 the left edge
        # marker, 6, 7 the right one (6 is also the key screen's pointer).
        if index < 4:
            ink = ((255, 120, 120), (130, 170, 255))[index % 2]
            if index >= 2:
                ink = Lighter(ink, 0.5)
            DrawText(c, ("1P", "2P")[index % 2], 5, 9, 2, ink)
        else:
            ink = (255, 240, 150) if index % 2 == 0 else (255, 255, 255)
            Arrow(c, w / 2.0, h / 2.0, min(w, h) * 0.38, "left" if index < 6 else "right", ink)
        return True
    if stem in ("stars", "starsm"):
        turn = index * 24
        r = min(w, h) / 2.0 - 1
        Star(c, w / 2.0, h / 2.0, r, r * 0.45, turn, SHADOW)
        Star(c, w / 2.0, h / 2.0, r - 2, r * 0.45 - 1, turn, (255, 210, 60))
        return True
    if stem == "medal":
        rgb = ((205, 127, 50), (200, 200, 215), (240, 200, 60))[index % 3]
        r = min(w, h) / 2.0 - 2
        c.Ellipse(w / 2.0, h / 2.0, r, r, rgb, Darker(rgb), 2)
        Star(c, w / 2.0, h / 2.0, r * 0.6, r * 0.28, 0, Lighter(rgb, 0.6))
        return True
    if stem == "vol":
        c.Box(4, h // 2 - 3, w - 4, h // 2 + 3, (90, 90, 110))
        for step in range(11):
            x = 16 + 20 * step
            c.Box(x - 1, h // 2 - 8, x + 1, h // 2 + 8, PLATE_EDGE)
        return True
    if stem == "volp":
        r = min(w, h) / 2.0 - 3
        c.Ellipse(w / 2.0, h / 2.0, r, r, (255, 220, 90), SHADOW, 2)
        return True
    if stem in ("lifeb", "lifemb", "life", "lifem"):
        # A frame over the bars, open in the middle.
        c.Box(0, 0, w, 2, (230, 230, 240))
        c.Box(0, h - 2, w, h, (90, 90, 110))
        return True
    if stem == "lifed":
        # Added over the bars: a shine along their top.
        c.Box(0, 0, w, 3, (120, 120, 120))
        c.Box(0, 3, w, 5, (50, 50, 50))
        return True
    if stem == "lifec":
        x0, x1 = (2, w) if index == 0 else (0, w - 2)
        c.Box(x0, 0, x1, h, (230, 230, 240))
        c.Box(x0 + 1 if index == 0 else 0, 2, x1 - 1 if index == 1 else x1, h - 2, (60, 60, 80))
        return True
    if stem in ("playerwin", "playerwin2"):
        # The cursor window: its slot's colour around a black middle, which
        # adds nothing when it is drawn additively.
        ink = ((255, 90, 90), (90, 140, 255))[index % 2]
        c.Box(0, 0, w, h, ink)
        c.Box(3, 3, w - 3, h - 3, BLACK)
        return True
    if stem in ("colorhalf", "colorhalft"):
        # Bands the area card tints: diagonal stripes.
        for y in range(h):
            for x0 in range(-h + (y % 24), w, 24):
                c.Span(y, x0, x0 + 8, (200, 200, 200))
        return True
    if stem == "charawindow":
        if index >= MEMBER_COUNT:
            c.Box(0, 0, w, h, (40, 40, 44))
            DrawText(c, "---", 8, (h - 7) // 2, 1, (120, 120, 120))
            return True
        rgb = MemberColour(index)
        c.Box(0, 0, w, h, (20, 20, 30))
        c.Box(0, 0, 50, h, Darker(rgb, 2))
        c.Box(0, 0, 4, h, rgb)
        name = MEMBER_NAMES[index]
        scale = FitScale(name, 44, h - 4, 1) or 1
        DrawText(c, name[:7], 6, (h - 7) // 2, scale, WHITE)
        return True
    if stem == "facet":
        FaceCell(c, index, background)
        return True
    if stem == "file":
        # The panel under the slot summary and the medals: plain, so that
        # what is drawn on it reads.
        Plate(c, 0, 0, w, h, (30, 34, 64), PLATE_EDGE, background)
        c.Box(6, 6, w - 6, 8, (70, 76, 120))
        return True
    if stem in ("charawin", "itemwin"):
        Plate(c, 0, 0, w, h, PLATE, PLATE_EDGE, background)
        return True
    return False


def FaceCell(c, member, background):
    """A member's face for the HUD and the slot summary: its colour and name."""
    w, h = c.width, c.height
    rgb = MemberColour(member)
    r = min(w, h) * 0.36
    c.Ellipse(w / 2.0, h * 0.42, r, r, rgb, Darker(rgb), 2)
    ex, ey, eye = int(w / 2.0 - r * 0.4), int(h * 0.38), max(2, w // 16)
    c.Box(ex - eye, ey - eye, ex + eye, ey + eye, WHITE)
    c.Box(ex - eye, ey - eye // 2, ex, ey + eye // 2 + 1, BLACK)
    name = MEMBER_NAMES[member] if member < MEMBER_COUNT else ""
    if name:
        scale = FitScale(name, w - 2, 9, 1) or 1
        tw = TextWidth(name, scale)
        DrawText(c, name, max(1, (w - tw) // 2), h - 10, scale, WHITE)


def PortraitLook(c, member):
    """A member's portrait: a large figure in its colour under its name.  The
    screens draw portraits from about 74 px left of the screen's edge, so
    what must show keeps to the right part of the picture."""
    rgb = MemberColour(member)
    w, h = c.width, c.height
    cx = w * 0.62
    c.Ellipse(cx, h * 0.66, w * 0.30, h * 0.27, rgb, Darker(rgb), 4)
    c.Ellipse(cx, h * 0.36, w * 0.19, w * 0.19, Lighter(rgb, 0.3), Darker(rgb), 4)
    eye = w // 24
    ex, ey = int(cx - w * 0.09), int(h * 0.34)
    c.Box(ex - eye, ey - eye, ex + eye, ey + eye, WHITE)
    c.Box(ex - eye, ey - eye // 2, ex, ey + eye // 2 + 1, BLACK)
    name = MEMBER_NAMES[member] if 0 <= member < MEMBER_COUNT else ""
    left = 90
    scale = FitScale(name, w - left - 8, 40, 5) or 1
    tw, th = TextWidth(name, scale), TextHeight(name, scale)
    x = left + (w - left - tw) // 2
    DrawText(c, name, x, 60, scale, WHITE)
    if member in MIRRORED_PORTRAITS:
        # The same name turned, at the foot: a mirrored draw reads it right.
        rim = max(1, scale // 2)
        turned = type(c)(tw + 2 * rim, th + 2 * rim, KEY)
        DrawText(turned, name, rim, rim, scale, WHITE)
        Mirror(turned)
        Overlay(c, turned, w - x - tw - rim, h - 60 - turned.height, KEY)


def Overlay(dst, src, x, y, transparent):
    """src's pixels but those of the transparent colour onto dst at (x, y)."""
    clear = bytes((transparent[2], transparent[1], transparent[0]))
    for k, row in enumerate(src.rows):
        if not 0 <= y + k < dst.height:
            continue
        for i in range(src.width):
            pixel = row[i * 3:i * 3 + 3]
            if pixel != clear and 0 <= x + i < dst.width:
                dst.rows[y + k][(x + i) * 3:(x + i) * 3 + 3] = pixel


# Role of the sheets the game's manifest does not tag as a member's or an
# enemy's, by stem; the rest of effect\ are shots, of block\ blocks.
ITEM_SHEETS = set(ITEM_WORDS)
DOOR_SHEETS = {"doora", "doorb", "doorc", "doord", "doorback"}
# Sheets drawn here whatever style the generator gives them.
OWN_LOOK = {"file"}
BLOCK_LIKE = {"switch", "switchb", "bane", "banetoumei", "machinem", "machineb", "ringswitch"}


def SheetRole(entry):
    """What the game's manifest says of a sheet: ("member", m) for a
    member's sheet (a boss drawn with it too), ("enemy", kind) for an
    enemy's, else ("sheet", folder)."""
    if "member" in entry:
        return ("member", int(entry["member"]))
    if "enemyKind" in entry:
        return ("enemy", int(entry["enemyKind"]))
    return ("sheet", str(entry["file"]).partition("\\")[0])


def RoleOf(stem, role):
    """The look of a sheet: its manifest role for the members' and enemies'
    sheets (a door sheet that an enemy kind draws with too stays a door),
    else by stem and folder."""
    if stem in DOOR_SHEETS:
        return "door"
    if role[0] in ("member", "enemy"):
        return role[0]
    if stem in LABELS or stem in DIGIT_SHEETS or stem in OWN_LOOK:
        return "words"
    if stem in ITEM_SHEETS:
        return "item"
    if stem in BLOCK_LIKE or role[1] == "block":
        return "block"
    if role[1] == "gr":
        return "enemy"
    return "shot"


def SheetCells(stem, cells, per_row, w, h, role, new_canvas, name_hash, background):
    """Every cell of a sheet as canvases, facing as the game draws them
    (members' and enemies' sheets face right, the rest left)."""
    look = RoleOf(stem, role)
    out = []
    bases = {}
    for i in range(cells):
        c = new_canvas(w, h, background)
        if UiFigure(c, stem, i, cells, background):
            pass
        elif stem in DIGIT_SHEETS:
            DigitCell(c, stem, i, per_row)
        elif stem in LABELS:
            LabelCell(c, LABELS[stem], i, background)
        elif look == "item":
            ItemFigure(c, stem, i, background)
        elif look == "door":
            DoorFigure(c, stem, i, cells)
        elif look == "block":
            BlockFigure(c, stem, i, Hsv(name_hash % 360 if not 75 <= name_hash % 360 < 165 else 30, 0.35, 0.7),
                        background)
        else:
            phase = i % 4
            if phase not in bases:
                b = new_canvas(w, h, background)
                if look == "member":
                    PartyFigure(b, MemberColour(role[1]), phase)
                elif look == "enemy":
                    EnemyFigure(b, EnemyColour(name_hash), phase)
                else:
                    ShotFigure(b, Hsv(name_hash % 300 + (60 if name_hash % 300 >= 75 else 0), 0.75, 0.95),
                               phase)
                if role[0] in ("member", "enemy"):
                    Mirror(b)
                bases[phase] = b
            c.rows = [bytearray(r) for r in bases[phase].rows]
        out.append(c)
    return out


def WordsArea(words, w, h):
    """The width and height a cell's text may take."""
    return min(w, words.width or w) - 2 * words.margin - 2, h - 6


def TableProblems(cuts):
    """One line per fault of the word tables against what the game loads:
    a stem it loads no picture of, a count of texts that is not the sheet's
    count of cells, a text that does not fit its cell or has a letter the
    font lacks.  cuts: (stem, cells, cell width, cell height) per file."""
    by_stem = {}
    for stem, cells, w, h in cuts:
        by_stem.setdefault(stem, (cells, w, h))
    problems = []
    for stem, words in sorted(LABELS.items()):
        if stem not in by_stem:
            problems.append("words for %s, which the game does not load" % stem)
            continue
        cells, w, h = by_stem[stem]
        if len(words.texts) != cells:
            problems.append("%d words for %s, which has %d cells" % (len(words.texts), stem, cells))
        for index, text in enumerate(words.texts):
            missing = sorted({ch for ch in text if ch != "\n" and ch not in GLYPHS})
            if missing:
                problems.append("%s cell %d: no glyph for %s" % (stem, index, " ".join(repr(ch) for ch in missing)))
            elif text and not FitScale(text, *WordsArea(words, w, h), 1):
                problems.append("%s cell %d: %r does not fit %dx%d" % (stem, index, text, w, h))
    return problems
