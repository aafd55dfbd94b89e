#!/usr/bin/env python3
"""Deterministic placeholder data set for wivel.

Writes every picture, block map, background, sound and music track the game
loads, in the sizes the game cuts them, using only the standard library:

    make_demo_data.py --manifest GAME.json OUTDIR
        generate OUTDIR/{gr,effect,block,title,back,stage,sddata}
    make_demo_data.py --manifest GAME.json --check OUTDIR
        verify a generated data set against the plan and its own manifest

GAME.json is what `wivel-headless --manifest` writes: the files the game
loads (every sheet with its cut, the single pictures, sounds and music), every
room's header, doors and placements, and the pictures the game draws without
transparency.  Only how things are drawn (and the sizes of whole pictures)
is chosen here.

The block maps make room for what the rooms place: no solid cell is left in
an enemy's or a block's box, rising spike traps get a solid cell to stand
on and upward springs a one-way one (a body walking under them passes it),
a block lying where a door's ledge is has room to step off, and a pit has
room above it to be jumped across.  The floor row stays whole under enemies (an enemy
box that reaches into it is a fault of the room); a block that reaches into
it stands where its room has a pit, which the floor opens for.  --check
fails, naming the stage, pool, kind and box, when a placed box holds a solid
cell, a placed block lies over the cell from which stairs are stepped onto
(the stairs between such rooms stand elsewhere: STAIRS_SHIFTED_LEFT) or an
updraft reaches a player on the stairs; and when the game manifest's
arrivals by the stairs do not stand where the stairs are.

The asset folders are rebuilt from scratch on every run; OUTDIR/file (saves and
records) and OUTDIR/config.ini are never touched, and an empty OUTDIR/file is
created when it is missing.  OUTDIR/.demo-data-manifest.txt lists every file
with its dimensions and cut, one file a line, for tools and tests.

Sprites and the screens' pictures are drawn by looks.py on the key colour
(0, 255, 0): the words and digits a player reads (menus, choices, labels,
names, counters), each from a table that names the cell's role, and a look
for each role of sprite (the party, each member in its own colour; enemies;
shots; items; doors; blocks), facing left but for the members' and the
enemies' sheets, which face right, with a bobbing body so animation shows.
Pictures the game draws without transparency get an opaque background
instead of the key colour.  Block maps use the map colour table; near
backgrounds draw the terrain of their block map (the block map itself is never
drawn by the game), far backgrounds are 8-bit palette bands with mountains and
posts so the parallax is visible.  Sounds are short generated tones; music
tracks are short loops.
"""

import array
import colorsys
import json
import math
import os
import shutil
import struct
import sys
import zlib

import looks

KEY = (0, 255, 0)
ASSET_FOLDERS = ("gr", "effect", "block", "title", "back", "stage", "sddata")
MANIFEST = ".demo-data-manifest.txt"
SAMPLE_RATE = 22050

# The size chosen here for each whole picture, by file stem, and how it is
# drawn: (width, height, style).  Member portraits are PORTRAIT_SIZE.
PORTRAIT_SIZE = (320, 480)
SINGLE_PICTURES = {
    "nakamani": (256, 48, "caption"),
    "oshimai": (256, 64, "caption"),
    # The prologue picture rises about one pixel every 4.23 frames for up to
    # 2050 frames under a 384-pixel window that starts at y 48.
    "opening": (640, 960, "backdrop"),
    # Splash logo, drawn at (192, 163): centred on the screen.
    "murol": (256, 154, "logo"),
    # The final picture of the ending on the hardest difficulty.
    "endt": (640, 480, "backdrop"),
}

# Sheets that are full-screen backdrops, masks or opaque text strips rather
# than sprites.
SHEET_STYLES = {
    "titlehaik": "backdrop",
    "titlehaikkumo": "clouds",
    "whitelight": "light",
    "file": "backdrop",
    "op": "caption",
    "staff": "caption",
    "thank": "caption",
}

# The ending's loads, by the game function that makes them (the manifest's
# "loader"): rooms' backgrounds, which it flashes through and scrolls, its
# captions (the other pictures of the title folder that no size above is
# chosen for) and its final picture.
ENDING_LOADERS = ("LoadEndingFlashPictures", "LoadEndingSlidePictures", "LoadEndingFinalPicture")
ENDING_CAPTION_SIZE = (320, 48)
# The ending scrolls the near layer two pixels a frame and the far layer one
# pixel a frame for 650 frames.
ENDING_NEAR_MIN_WIDTH = 640 + 2 * 650
ENDING_FAR_MIN_WIDTH = 640 + 650


# ---------------------------------------------------------------- the game's manifest

class GameManifest:
    """What wivel-headless --manifest says the game loads."""

    def __init__(self, path):
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            raise SystemExit("make_demo_data.py: cannot read the game manifest %s: %s" % (path, e))
        if not isinstance(data, dict) or data.get("format") != 1:
            raise SystemExit("make_demo_data.py: %s is not a format 1 game manifest" % path)
        try:
            self.sheets = [(s["file"], int(s["cells"]), int(s["perRow"]), int(s["rows"]),
                            int(s["cellW"]), int(s["cellH"]), looks.SheetRole(s))
                           for s in data["sheets"]]
            self.pictures = [(p["file"], p["handle"], p["loader"]) for p in data["pictures"]]
            looks.LearnMemberNames(self.pictures)
            self.sounds = [(s["file"], int(s["loads"])) for s in data["sounds"]]
            self.music = [(m["file"], int(m["number"])) for m in data["music"]]
            self.rooms = {}
            for r in data["rooms"]:
                self.rooms[int(r["stage"])] = Room(r)
            for d in data["doors"]:
                room = self.rooms.get(int(d["stage"]))
                if room is not None:
                    room.doors.append((int(d["x"]), int(d["y"])))
            for r in data["placements"]:
                room = self.rooms.get(int(r["stage"]))
                if room is not None:
                    room.placed.extend(Placed(p) for p in r["placed"])
                    room.arrivals.update((a["name"], float(a["x"])) for a in r.get("arrivals", ()))
            files = data["stageFiles"]
            self.near_files = files["nearBackground"]
            self.far_files = files["farBackground"]
            self.opaque = {f for entry in data["drawnOpaque"] for f in entry["files"]}
        except (KeyError, TypeError, ValueError) as e:
            raise SystemExit("make_demo_data.py: malformed game manifest %s: %r" % (path, e))


class Room:
    """A room's scroll limits, exits and files.  `exits` holds a letter (L, R,
    U, D) for every side that has an exit or may open one (an exit that opens
    once a member has joined)."""

    def __init__(self, entry):
        self.lo = int(entry["cameraMinX"])
        self.hi = int(entry["cameraMaxX"])
        views = (entry, entry["allJoined"])
        self.exits = "".join(letter for letter, key in (
            ("L", "exitLeft"), ("R", "exitRight"), ("U", "exitUp"), ("D", "exitDown"))
            if any(int(v[key]) != 0 for v in views))
        self.near = entry["nearBackground"]
        self.far = entry["farBackground"]
        self.block_map = entry["blockMap"]
        self.far_parallax = float(entry["farParallax"])
        self.boss = int(entry["bossRoom"]) != 0
        self.doors = []   # (x, y) of every door and arrival point of the room
        self.placed = []  # a Placed for everything its handler places
        self.arrivals = {}  # the x of each way in, by name ("top", "bottom", "door 0", ...)


class Placed:
    """Something a room's handler places: its pool, kind, box (left, top,
    right, bottom in stage pixels) and, for what stands on the floor, the
    point its picture stands on."""

    def __init__(self, entry):
        self.pool = str(entry["pool"])
        self.kind = int(entry["kind"])
        self.box = tuple(float(v) for v in entry["box"])
        stands = entry.get("standsAt")
        self.stands_at = (float(stands[0]), float(stands[1])) if stands is not None else None
        if len(self.box) != 4 or not all(math.isfinite(v) for v in self.box + (self.stands_at or ())):
            raise ValueError("not a box of four finite numbers: %r" % (entry,))

    def KeptClear(self):
        """Enemies and blocks spawned in a wall are stuck there."""
        return self.pool in ("enemies", "blocks")

    def Describe(self):
        return "%s kind %d box (%g, %g)-(%g, %g)" % ((self.pool, self.kind) + self.box)


def SplitGamePath(game_path):
    folder, _, name = game_path.partition("\\")
    if folder not in ASSET_FOLDERS or not name or "\\" in name or "/" in name or name.startswith("."):
        raise SystemExit("make_demo_data.py: unexpected file in the game manifest: %r" % game_path)
    return folder, name


# 3x5 digits, rows top to bottom, bit 2 is the left column.
DIGITS = (
    (7, 5, 5, 5, 7), (2, 6, 2, 2, 7), (7, 1, 7, 4, 7), (7, 1, 7, 1, 7), (5, 5, 7, 1, 1),
    (7, 4, 7, 1, 7), (7, 4, 7, 5, 7), (7, 1, 1, 2, 2), (7, 5, 7, 5, 7), (7, 5, 7, 1, 7),
)


def StageName(stage):
    return "%03d" % stage


def HashOf(text):
    return zlib.crc32(text.encode("ascii")) & 0xFFFFFFFF


def ColourOf(text, saturation=0.75, value=0.9):
    """A stable colour for a name, never the key colour."""
    h = HashOf(text)
    # Skip the greens around the key colour's hue so figures stand out.
    hue = h % 300
    if hue >= 90:
        hue += 60
    r, g, b = colorsys.hsv_to_rgb(hue / 360.0, saturation, value)
    rgb = (int(r * 255), int(g * 255), int(b * 255))
    return (rgb[0], min(rgb[1], 250), rgb[2]) if rgb == KEY else rgb


def Dark(rgb, div=3):
    return (rgb[0] // div, rgb[1] // div, rgb[2] // div)


# ---------------------------------------------------------------- files

def WriteBmp24(path, width, height, rows):
    """rows: top-down list of height byte strings of width * 3 bytes (B, G, R)."""
    assert len(rows) == height
    pad = b"\0" * ((4 - (width * 3) % 4) % 4)
    stride = width * 3 + len(pad)
    image = pad.join(reversed(rows)) + pad if pad else b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + stride * height, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, stride * height, 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info)
        f.write(image)


def WriteBmp8(path, width, height, palette, rows):
    """rows: top-down list of height byte strings of width palette indexes."""
    assert len(rows) == height and len(palette) <= 256
    pad = b"\0" * ((4 - width % 4) % 4)
    stride = width + len(pad)
    image = pad.join(reversed(rows)) + pad if pad else b"".join(reversed(rows))
    table = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
    table += b"\0" * (4 * (256 - len(palette)))
    offset = 54 + 1024
    header = struct.pack("<2sIHHI", b"BM", offset + stride * height, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, stride * height, 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table)
        f.write(image)


def WriteWav(path, samples):
    """samples: array('h'), mono 16-bit at SAMPLE_RATE."""
    if sys.byteorder != "little":
        samples = array.array("h", samples)
        samples.byteswap()
    data = samples.tobytes()
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1,
                         SAMPLE_RATE, SAMPLE_RATE * 2, 2, 16, b"data", len(data))
    with open(path, "wb") as f:
        f.write(header + data)


def ReadBmpHeader(path):
    with open(path, "rb") as f:
        head = f.read(54)
    if len(head) < 54 or head[:2] != b"BM":
        return None
    width, height, _, bits = struct.unpack("<iiHH", head[18:30])
    return width, height, bits, os.path.getsize(path)


def ReadWavHeader(path):
    with open(path, "rb") as f:
        head = f.read(44)
    if len(head) < 44 or head[:4] != b"RIFF" or head[8:12] != b"WAVE":
        return None
    channels, rate = struct.unpack("<HI", head[22:28])
    bits, = struct.unpack("<H", head[34:36])
    size, = struct.unpack("<I", head[40:44])
    return channels, rate, bits, size // 2


# ---------------------------------------------------------------- pixels

def Bgr(rgb):
    return bytes((rgb[2], rgb[1], rgb[0]))


class Canvas:
    """A 24-bit picture as top-down rows of BGR bytearrays."""

    def __init__(self, width, height, rgb=KEY):
        self.width = width
        self.height = height
        line = Bgr(rgb) * width
        self.rows = [bytearray(line) for _ in range(height)]

    def Span(self, y, x0, x1, rgb):
        """Fill pixels x0..x1-1 of row y, clipped."""
        if y < 0 or y >= self.height:
            return
        x0 = max(x0, 0)
        x1 = min(x1, self.width)
        if x1 > x0:
            self.rows[y][x0 * 3:x1 * 3] = Bgr(rgb) * (x1 - x0)

    def Box(self, x0, y0, x1, y1, rgb):
        for y in range(max(y0, 0), min(y1, self.height)):
            self.Span(y, x0, x1, rgb)

    def Ellipse(self, cx, cy, rx, ry, fill, outline, thick):
        """Filled ellipse with an outline of about thick pixels."""
        if rx <= 0 or ry <= 0:
            return
        for y in range(int(cy - ry), int(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1.0:
                continue
            half = rx * math.sqrt(1.0 - dy * dy)
            x0 = int(round(cx - half))
            x1 = int(round(cx + half))
            if x1 <= x0:
                continue
            edge = abs(y + 0.5 - cy) > ry - thick
            self.Span(y, x0, x1, outline if edge else fill)
            if not edge:
                self.Span(y, x0, x0 + thick, outline)
                self.Span(y, x1 - thick, x1, outline)

    def Number(self, value, x, y, scale, rgb, shadow):
        """Digits in the 3x5 font with the top-left corner at (x, y)."""
        text = str(value)
        for pos, ch in enumerate(text):
            glyph = DIGITS[ord(ch) - 48]
            gx = x + pos * 4 * scale
            for row, bits in enumerate(glyph):
                for col in range(3):
                    if bits & (4 >> col):
                        px = gx + col * scale
                        py = y + row * scale
                        if shadow is not None:
                            self.Box(px + 1, py + 1, px + scale + 1, py + scale + 1, shadow)
                        self.Box(px, py, px + scale, py + scale, rgb)

    @staticmethod
    def NumberWidth(value, scale):
        return len(str(value)) * 4 * scale - scale

    def Bytes(self):
        return [bytes(r) for r in self.rows]


def GradientCanvas(w, h, name):
    """An opaque backdrop: vertical gradient with a few shapes and the name's hash."""
    top = ColourOf(name, 0.5, 0.35)
    bottom = ColourOf(name + "#", 0.6, 0.85)
    c = Canvas(w, h)
    for y in range(h):
        t = y / max(1, h - 1)
        rgb = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        c.Span(y, 0, w, rgb)
    accent = ColourOf(name + "@", 0.8, 0.6)
    step = max(64, w // 6)
    for i, x in enumerate(range(step // 2, w, step)):
        size = step // 3
        cy = h // 2 + ((i * 37) % 5 - 2) * h // 12
        c.Ellipse(x, cy, size, size, accent, Dark(accent), max(1, size // 10))
    return c


def CaptionCanvas(w, h, index, name):
    """An opaque text strip: black with pale word bars and its number, or
    its words when looks names them."""
    c = Canvas(w, h, (0, 0, 0))
    if name in looks.LABELS:
        looks.LabelCell(c, looks.LABELS[name], index, (0, 0, 0))
        return c
    bar = (230, 230, 230)
    scale = max(1, min(3, (h - 8) // 6))
    c.Number(index, 6, (h - 5 * scale) // 2, scale, (255, 220, 120), None)
    x = 6 + Canvas.NumberWidth(index, scale) + 12
    seed = HashOf(name) + index * 7919
    bar_h = max(2, h // 5)
    y0 = (h - bar_h) // 2
    while x < w - 12:
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        word = 12 + seed % 48
        c.Box(x, y0, min(x + word, w - 12), y0 + bar_h, bar)
        x += word + 8
    return c


def CloudCanvas(w, h, name):
    """Dark with pale blobs: drawn additively, so black adds nothing."""
    c = Canvas(w, h, (0, 0, 0))
    seed = HashOf(name)
    for _ in range(14):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % w
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % (h // 2)
        rx = 40 + seed % 60
        grey = 50 + seed % 40
        c.Ellipse(x, y, rx, rx // 3, (grey, grey, grey), (grey, grey, grey), 1)
    return c


def LightCanvas(w, h):
    """A light mask: white in the middle, falling to black at the edges."""
    c = Canvas(w, h, (0, 0, 0))
    cx, cy = w / 2.0, h / 2.0
    radius = min(w, h) / 2.0
    for y in range(h):
        row = bytearray(w * 3)
        dy = (y + 0.5 - cy) / radius
        for x in range(w):
            dx = (x + 0.5 - cx) / radius
            d = math.sqrt(dx * dx + dy * dy)
            v = 255 if d < 0.6 else max(0, int(255 * (1.0 - (d - 0.6) / 0.4)))
            row[x * 3:x * 3 + 3] = bytes((v, v, v))
        c.rows[y] = row
    return c


def LogoCanvas(w, h):
    c = Canvas(w, h, (255, 255, 255))
    colour = (40, 60, 160)
    c.Ellipse(w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, (235, 240, 255), colour, 4)
    scale = 6
    c.Number(0, int(w / 2 - Canvas.NumberWidth(0, scale) / 2), int(h / 2 - 15), scale, colour, None)
    return c


def OpaqueBackground(name):
    """The background of a sprite the game draws without transparency."""
    return ColourOf(name + "~", 0.35, 0.35)


def SheetRows(name, cells, per_row, rows, w, h, style, role, opaque):
    """The sheet's rows of pixels. role is what the game's manifest says of
    it (looks.SheetRole); sprites, words and digits are drawn by looks."""
    background = OpaqueBackground(name) if opaque else KEY
    if style == "sprite" or name in looks.OWN_LOOK:
        canvases = looks.SheetCells(name, cells, per_row, w, h, role, Canvas, HashOf(name), background)
    elif style == "caption":
        canvases = [CaptionCanvas(w, h, i, name) for i in range(cells)]
    elif style == "backdrop":
        canvases = [GradientCanvas(w, h, name + str(i)) for i in range(cells)]
    elif style == "clouds":
        canvases = [CloudCanvas(w, h, name + str(i)) for i in range(cells)]
    else:
        canvases = [LightCanvas(w, h) for _ in range(cells)]
    blank = Bgr(background) * w
    out = []
    for grid_row in range(rows):
        cells_here = [canvases[grid_row * per_row + k].rows if grid_row * per_row + k < cells else None
                      for k in range(per_row)]
        for y in range(h):
            out.append(b"".join(bytes(c[y]) if c is not None else blank for c in cells_here))
    return out


def PortraitCanvas(member, name, opaque):
    w, h = PORTRAIT_SIZE
    c = Canvas(w, h, OpaqueBackground(name) if opaque else KEY)
    looks.PortraitLook(c, member)
    return c


# ---------------------------------------------------------------- rooms

EMPTY, SOLID, ONE_WAY, MUD, SLICK, UP_A, DOWN_A = 0, 1, 2, 3, 4, 5, 7
MAP_COLOURS = {
    EMPTY: (0, 0, 0),
    SOLID: (255, 255, 255),
    ONE_WAY: (0, 255, 0),
    MUD: (128, 0, 0),
    SLICK: (0, 0, 128),
    UP_A: (255, 0, 0),
    DOWN_A: (255, 0, 255),
}
MAP_W, MAP_H = 320, 15
FLOOR_ROW = 14
# Stairs to the room above start on the floor at this column and rise to the
# right through the top edge; stairs to the room below start at the other
# column and sink to the left through the floor.  A 45-degree stair that
# leaves the top of one room at stage x X enters the bottom of the room above
# at X and reaches that room's floor 15 columns to the right of where it left
# the lower room's floor, so the upper room's stair-end cell is 15 columns
# right of the lower room's.  Both lie in the screen from stage x 640, which
# every room has, so a room and the room above or below it always meet.
STAIR_UP_COLUMN = 22
STAIR_DOWN_COLUMN = 37
STAIR_SCREEN = 1
# Stairs between two rooms that stand a few columns left of the usual ones:
# (room above, room below) -> how many.  The room above places a block on
# its floor over the usual head of its stairs down, where nobody could step
# onto them.
STAIRS_SHIFTED_LEFT = {(1100, 1101): 2}


def StairColumns(stage):
    """(column of the foot of the stairs up, column of the head of the
    stairs down) in room `stage`."""
    up, down = STAIR_UP_COLUMN, STAIR_DOWN_COLUMN
    for (above, below), shift in STAIRS_SHIFTED_LEFT.items():
        if stage == above:
            down -= shift
        if stage == below:
            up -= shift
    return up, down


# A door's arrival point is 13 px below its centre and a standing player's
# feet 30 px below that: the ledge under a door is the first cell row at or
# below door y + 43. It is a one-way floor two cells wide, so that a player
# walking along the room's floor passes under it and one walking off it
# drops to the floor; the two rows above it are cleared a little wider, so
# that whoever stands on it is free to step off; a ledge higher than a jump
# from the floor has steps up to it. Arrival points near the top
# of a room are drops and get none; a door whose arrival point stands on the
# floor needs none, and doors lower than that stand at the room's foot and
# catch falling players (FootDoorOpenings).
DOOR_FEET_DROP = 43
DOOR_LEDGE_MIN_Y = 100
DOOR_CLEAR_ROWS = 2
DOOR_CLEAR_HALF_CELLS = 3
# Three rows (96 px) are within the lowest jump of any member who jumps
# (about 105 px).
DOOR_STEP_ROWS = 3


def DoorLedges(grid, doors, first, last, placed=()):
    for x, y in doors:
        row = (y + DOOR_FEET_DROP + 31) // 32
        if y < DOOR_LEDGE_MIN_Y or row >= FLOOR_ROW:
            continue
        centre = x // 32
        spans = [(centre - DOOR_CLEAR_HALF_CELLS, centre + DOOR_CLEAR_HALF_CELLS)]
        # A block the room lays where the ledge is widens what its arrivals
        # stand on: the rows above it are cleared to a cell beyond its ends.
        for p in placed:
            left, top, right, _ = p.box
            if p.pool == "blocks" and MapIndex(top) == row and MapIndex(left) <= centre <= MapIndex(right):
                spans.append((MapIndex(left) - 1, MapIndex(right) + 2))
        for r in range(max(0, row - DOOR_CLEAR_ROWS), row):
            for lo, hi in spans:
                for col in range(lo, hi):
                    if first <= col <= last and grid[r][col] in (SOLID, ONE_WAY):
                        grid[r][col] = EMPTY
        for col in (centre - 1, centre):
            if first <= col <= last:
                grid[row][col] = ONE_WAY
        # A ledge more than a jump above the floor gets steps beside it, one
        # jump apart, each with room to stand on it.
        below = FLOOR_ROW
        while below - row > DOOR_STEP_ROWS:
            step = below - DOOR_STEP_ROWS
            for r in range(max(0, step - DOOR_CLEAR_ROWS), step):
                for col in range(centre + 1, centre + 4):
                    if first <= col <= last and grid[r][col] in (SOLID, ONE_WAY):
                        grid[r][col] = EMPTY
            for col in (centre + 1, centre + 2):
                if first <= col <= last:
                    grid[step][col] = ONE_WAY
            below = step


# A door lower than one whose arrival point stands on the floor stands at the
# room's foot, where it takes a player who falls into it and none who walks
# by. The floor cell under its centre is open, one cell wide: a body falling
# in (22 pixels wide in 32) stays within the door's reach, whose touch box
# meets the door's box while their centres are less than 14 pixels apart, so
# the door's centre lies within 7 pixels of the cell's middle. A player walks
# into the opening or jumps it, with ground at both ends. Where the door's
# box reaches up to the touch box of a player standing on the floor (down to
# y 438, crouched), the cells beside the opening rise one row: whoever stands
# at its edge stands above the door.
FOOT_DOOR_REACH = 14
BODY_HALF_WIDTH = 11
DOOR_HALF_HEIGHT = 11.5
STANDING_TOUCH_BOTTOM = 438
# The opening keeps this many cells from the stairs and the room's ends, where
# players arrive.
FOOT_DOOR_CLEAR_CELLS = 3


def IsFootDoor(y):
    return y + DOOR_FEET_DROP > FLOOR_ROW * 32 - 1


def NeedsRaisedEdges(y):
    return y - DOOR_HALF_HEIGHT < STANDING_TOUCH_BOTTOM


def FootDoorOpenings(grid, doors, first, last):
    for x, y in doors:
        col = x // 32
        if not IsFootDoor(y) or not first <= col <= last:
            continue
        for row in (FLOOR_ROW - 1, FLOOR_ROW):
            grid[row][col] = EMPTY
        if NeedsRaisedEdges(y):
            for side in (col - 1, col + 1):
                if first <= side <= last:
                    grid[FLOOR_ROW - 1][side] = SOLID


SOLID_CELLS = (SOLID, MUD, SLICK)


def MapIndex(v):
    """The cell column (or row, before clamping) the game reads for stage
    coordinate v: truncated toward zero, then divided by 32 toward zero."""
    t = int(v)
    return t // 32 if t >= 0 else -(-t // 32)


def CellAt(x, y):
    """(row, column) of the cell holding the stage point, rows clamped to the
    map as the game clamps them; None for a column outside the map."""
    col = MapIndex(x)
    if col < 0 or col >= MAP_W:
        return None
    return min(max(MapIndex(y), 0), MAP_H - 1), col


def BoxCells(box):
    """Every (row, column) a box holds: the cells its edges and inside fall in,
    as the game's map probes read them (an edge on a cell border reads the
    cell beyond it)."""
    left, top, right, bottom = box
    if right < left or bottom < top:
        return
    rows = range(min(max(MapIndex(top), 0), MAP_H - 1), min(max(MapIndex(bottom), 0), MAP_H - 1) + 1)
    for row in rows:
        for col in range(max(MapIndex(left), 0), min(MapIndex(right), MAP_W - 1) + 1):
            yield row, col


def IsUpwardSpring(p):
    return p.pool == "stageObjects" and 33000 <= p.kind <= 33099 and p.kind % 4 == 0


def StandOnFloor(grid, placed):
    """A cell under each upward spring and rising spike trap, where the cell
    is empty (a floor, wall or platform already holds them): solid under a
    trap, a one-way floor under a spring, which whoever walks under the
    spring passes through (springs stand in rows and fields above the floor,
    where solid cells would wall off the way along it)."""
    for p in placed:
        if p.stands_at is None:
            continue
        cell = CellAt(*p.stands_at)
        if cell is not None and grid[cell[0]][cell[1]] == EMPTY:
            grid[cell[0]][cell[1]] = ONE_WAY if IsUpwardSpring(p) else SOLID


def ClearPlacedBoxes(grid, placed):
    """No solid cell in an enemy's or a block's box.  The floor row stays
    whole under an enemy: an enemy reaching into it is the room's fault, which
    --check names.  A block reaching into it marks a pit of its room (the
    footholds the easier difficulties add, the pillars of a timed run), so the
    floor opens under it.  Door ledges are one-way cells, never solid, so they
    stay too."""
    for p in placed:
        if not p.KeptClear():
            continue
        for row, col in BoxCells(p.box):
            if (row != FLOOR_ROW or p.pool == "blocks") and grid[row][col] in SOLID_CELLS:
                grid[row][col] = EMPTY


# The rows over a pit kept clear of solid cells: a jump's height and a body's
# (105 and 52 pixels) above the floor.
PIT_CLEAR_ROWS = 5


def PitHeadroom(grid, placed, first, last):
    """No solid cell in the rows a jump across a pit flies through, over the
    pit and a cell beyond each end: a platform there would stop the jump, and
    nobody could cross.  A pit is where a placed block reaches into the floor
    row; the cells things stand on stay."""
    kept = {CellAt(*p.stands_at) for p in placed if p.stands_at is not None}
    for p in placed:
        if p.pool != "blocks":
            continue
        cols = sorted({col for row, col in BoxCells(p.box) if row == FLOOR_ROW})
        if not cols:
            continue
        for row in range(FLOOR_ROW - PIT_CLEAR_ROWS, FLOOR_ROW):
            for col in range(max(cols[0] - 1, first), min(cols[-1] + 1, last) + 1):
                if (row, col) not in kept and grid[row][col] in SOLID_CELLS:
                    grid[row][col] = EMPTY


def BuildBlockMap(stage, room, doors=(), placed=(), boss=False):
    """The room's cells: a floor, platforms, a one-way patch, mud, slick
    floor, walls at the edges, stairs at the upper and lower exits, a cell
    under what stands on the floor, a ledge under every door (before which those cells give way), room for the
    placed enemies and blocks, room over the pits they open, and an
    opening under every door at the room's foot.  A boss room is its floor
    and walls alone: its boss leaps, hovers and fires from where its
    timeline puts it, with nothing to land on but the floor."""
    lo, hi, exits = room
    grid = [[EMPTY] * MAP_W for _ in range(MAP_H)]
    first = lo // 32
    last = min(MAP_W - 1, (hi + 640) // 32 - 1)
    for col in range(MAP_W):
        grid[FLOOR_ROW][col] = SOLID
    stairs = "U" in exits or "D" in exits
    for screen in range(lo // 640, (hi + 640) // 640) if not boss else ():
        base = screen * 20
        if base + 19 > MAP_W - 1:
            break
        for col in range(base + 1, base + 4):
            grid[FLOOR_ROW][col] = MUD
        for col in range(base + 14, base + 18):
            grid[FLOOR_ROW][col] = SLICK
        if stairs and screen == STAIR_SCREEN:
            continue
        shift = (stage + screen) % 3
        for col in range(base + 3 + shift, base + 7 + shift):
            grid[10][col] = SOLID
        for col in range(base + 10 + shift, base + 14 + shift):
            grid[7][col] = ONE_WAY
        if screen % 2 == 1:
            for col in range(base + 12, base + 16):
                grid[11][col] = SOLID
    # Walls just beyond both edges.  Loading the room copies the edge column
    # over the wall on a side that has an exit (outside boss rooms, which stay
    # closed until their boss opens them); a room starting at x 0 has no
    # column left of it, so its wall stands inside, and only when it has no
    # exit there.
    left_wall = first - 1 if first > 0 else (0 if "L" not in exits else None)
    right_wall = last + 1 if last + 1 < MAP_W else (last if "R" not in exits else None)
    for wall in (left_wall, right_wall):
        if wall is not None:
            for row in range(MAP_H):
                grid[row][wall] = SOLID
    up_col, down_col = StairColumns(stage)
    if "U" in exits:
        grid[FLOOR_ROW - 1][up_col] = UP_A
    if "D" in exits:
        grid[FLOOR_ROW - 1][down_col] = DOWN_A
    StandOnFloor(grid, placed)
    DoorLedges(grid, doors, max(first, 0), last, placed)
    ClearPlacedBoxes(grid, placed)
    PitHeadroom(grid, placed, max(first, 0), last)
    FootDoorOpenings(grid, doors, max(first, 0), last)
    return grid


def StairCells(stage, exits):
    """Cells the drawn stairs cross (drawing only; stairs ignore the map)."""
    up_col, down_col = StairColumns(stage)
    cells = set()
    if "U" in exits:
        for k in range(FLOOR_ROW):
            cells.add((FLOOR_ROW - 1 - k, up_col + k))
    if "D" in exits:
        cells.add((FLOOR_ROW - 1, down_col))
        cells.add((FLOOR_ROW, down_col - 1))
    return cells


def BlockMapRows(grid):
    lookup = {code: Bgr(rgb) for code, rgb in MAP_COLOURS.items()}
    return [b"".join(lookup[c] for c in row) for row in grid]


# Palette indexes of the near background.
N_KEY, N_FACE, N_EDGE, N_LIGHT, N_PLANK, N_PLANK_EDGE, N_MUD, N_MUD_DARK, N_SLICK, \
    N_SLICK_LIGHT, N_STAIR, N_STAIR_EDGE, N_MARK, N_LABEL, N_SHADOW = range(15)


def NearPalette(stage):
    face = ColourOf("area%d" % (stage // 10), 0.35, 0.55)
    return [
        KEY, face, Dark(face, 2), tuple(min(255, v + 70) for v in face),
        (150, 100, 50), (80, 50, 20), (110, 60, 30), (60, 30, 10), (120, 180, 230),
        (220, 240, 255), (170, 140, 90), (90, 70, 40), (220, 40, 40), (255, 255, 255), (20, 20, 20),
    ]


def TilePatterns():
    """32 rows of 32 palette indexes for every kind of cell drawn."""
    def Tile(fn):
        return [bytes(fn(x, y) for x in range(32)) for y in range(32)]

    def Solid(x, y):
        if x < 2 or y >= 30 or x >= 30:
            return N_EDGE
        if y < 3:
            return N_LIGHT
        return N_EDGE if (y == 16 and x % 16 < 14) else N_FACE

    def Plank(x, y):
        if y < 6:
            return N_PLANK_EDGE if (y == 5 or x % 16 == 0) else N_PLANK
        return N_KEY

    def Mud(x, y):
        return N_MUD_DARK if (y < 2 or (x * 7 + y * 13) % 23 == 0) else N_MUD

    def Slick(x, y):
        return N_SLICK_LIGHT if (y < 2 or (x + y) % 16 < 2) else N_SLICK

    def Stair(x, y):
        d = x - (31 - y)
        if 0 <= d < 6:
            return N_STAIR_EDGE if d == 0 or d == 5 else N_STAIR
        return N_KEY

    def Mark(x, y):
        return N_MARK if (y >= 24 and abs(x - 16) < (y - 22)) else N_KEY

    return {
        "empty": [bytes([N_KEY]) * 32] * 32,
        SOLID: Tile(Solid),
        ONE_WAY: Tile(Plank),
        MUD: Tile(Mud),
        SLICK: Tile(Slick),
        "stair": Tile(Stair),
        "mark": Tile(Mark),
    }


def NearBackgroundRows(stage, grid, exits, width, tiles):
    """The terrain from stage x 640 on, where the game draws this picture."""
    stairs = StairCells(stage, exits)
    columns = (width + 31) // 32
    rows = []
    for row in range(MAP_H):
        patterns = []
        for k in range(columns):
            col = 20 + k
            code = grid[row][col] if col < MAP_W else EMPTY
            if (row, col) in stairs:
                patterns.append(tiles["stair"])
            elif code in (UP_A, DOWN_A):
                patterns.append(tiles["mark"])
            else:
                patterns.append(tiles.get(code, tiles["empty"]))
        for y in range(32):
            rows.append(bytearray(b"".join(p[y] for p in patterns)[:width]))
    # The stage number in the top-left corner of the picture.
    scale = 4
    text = StageName(stage)
    for pos, ch in enumerate(text):
        glyph = DIGITS[ord(ch) - 48]
        for gy, bits in enumerate(glyph):
            for gx in range(3):
                if bits & (4 >> gx):
                    x = 12 + pos * 4 * scale + gx * scale
                    for yy in range(12 + gy * scale, 12 + (gy + 1) * scale):
                        rows[yy + 1][x + 1:x + 1 + scale] = bytes([N_SHADOW]) * scale
                        rows[yy][x:x + scale] = bytes([N_LABEL]) * scale
    return [bytes(r) for r in rows]


# Far background: 12 sky bands, two mountain ranges, a ground band with posts.
FAR_PERIOD = 320


def FarPalette(stage):
    sky_top = ColourOf("sky%d" % (stage // 10), 0.45, 0.45)
    sky_low = ColourOf("sky%d" % (stage // 10), 0.25, 0.95)
    palette = []
    for i in range(12):
        t = i / 11.0
        palette.append(tuple(int(sky_top[k] + (sky_low[k] - sky_top[k]) * t) for k in range(3)))
    hill = ColourOf("hill%d" % stage, 0.4, 0.5)
    palette += [hill, Dark(hill, 2), (70, 60, 50), (40, 32, 28), (200, 200, 190)]
    return palette


F_HILL_FAR, F_HILL_NEAR, F_GROUND, F_POST, F_SNOW = 12, 13, 14, 15, 16


def FarPeriodRows():
    """One period (FAR_PERIOD pixels) of each of the 480 rows, as indexes."""
    rows = []
    for y in range(480):
        band = min(11, y * 12 // 400)
        row = bytearray([band]) * FAR_PERIOD
        if y >= 400:
            row = bytearray([F_GROUND]) * FAR_PERIOD
            for x in range(0, FAR_PERIOD, 80):
                row[x:x + 10] = bytes([F_POST]) * 10
        else:
            for x in range(FAR_PERIOD):
                # far range: period 320, peaks at 160 px height
                d = abs((x % 320) - 160)
                top_far = 200 + d * 1.1
                d2 = abs(((x + 90) % 160) - 80)
                top_near = 300 + d2 * 1.2
                if y >= top_near:
                    row[x] = F_HILL_NEAR
                elif y >= top_far:
                    row[x] = F_SNOW if y < top_far + 12 and d < 40 else F_HILL_FAR
        rows.append(bytes(row))
    return rows


def FarBackgroundRows(width, period_rows):
    reps = width // FAR_PERIOD + 1
    return [(r * reps)[:width] for r in period_rows]


# ---------------------------------------------------------------- sounds

def Tone(seed, duration):
    """A short effect: a square or triangle tone with a pitch sweep and decay."""
    n = int(SAMPLE_RATE * duration)
    freq0 = 180.0 + (seed % 97) * 13.0
    sweep = ((seed >> 8) % 5 - 2) * 0.6
    square = (seed >> 12) & 1
    out = array.array("h", bytes(2 * n))
    phase = 0.0
    for i in range(n):
        t = i / n
        freq = freq0 * (1.0 + sweep * t)
        phase = (phase + max(40.0, freq) / SAMPLE_RATE) % 1.0
        if square:
            v = 1.0 if phase < 0.5 else -1.0
        else:
            v = 4.0 * abs(phase - 0.5) - 1.0
        env = (1.0 - t) * min(1.0, i / 64.0)
        out[i] = int(v * env * 9000)
    return out


def MusicLoop(number):
    """A loop of 16 notes over a bass line, a few seconds long."""
    seed = (number * 2654435761 + 12345) & 0xFFFFFFFF
    scale = (0, 2, 4, 7, 9, 12, 14, 16)
    root = 196.0 * (2.0 ** (((number * 5) % 12) / 12.0))
    bpm = 110 + (number * 7) % 50
    note_len = int(SAMPLE_RATE * 60.0 / bpm / 2)
    notes = []
    for _ in range(16):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        notes.append(scale[(seed >> 8) % len(scale)])
    out = array.array("h", bytes(2 * note_len * 16))
    melody_phase = 0.0
    bass_phase = 0.0
    i = 0
    for k, step in enumerate(notes):
        freq = root * (2.0 ** (step / 12.0))
        bass = root / 2.0 * (2.0 ** (scale[(k // 4) % 4] / 12.0))
        dm = freq / SAMPLE_RATE
        db = bass / SAMPLE_RATE
        for j in range(note_len):
            melody_phase = (melody_phase + dm) % 1.0
            bass_phase = (bass_phase + db) % 1.0
            env = 1.0 - j / note_len
            m = 4.0 * abs(melody_phase - 0.5) - 1.0
            b = 1.0 if bass_phase < 0.5 else -1.0
            out[i] = int(m * env * 7000 + b * 2500)
            i += 1
    return out


# ---------------------------------------------------------------- data set

def GamePath(folder, file_name):
    return folder + "\\" + file_name


def PortraitMember(handle):
    """The member of a "memberPortraits[m]" handle, or None."""
    prefix = "memberPortraits["
    if handle.startswith(prefix) and handle.endswith("]") and handle[len(prefix):-1].isdigit():
        return int(handle[len(prefix):-1])
    return None


def BuildPlan(game):
    """Everything to write: a list of (kind, folder, file name, info dict)."""
    plan = []
    for game_path, cells, per_row, rows, w, h, role in game.sheets:
        folder, name = SplitGamePath(game_path)
        plan.append(("sheet", folder, name, {
            "cells": cells, "per_row": per_row, "rows": rows, "cell_w": w, "cell_h": h,
            "width": per_row * w, "height": rows * h, "bits": 24,
            "style": SHEET_STYLES.get(name[:-4], "sprite"),
            "role": role, "opaque": game_path in game.opaque}))
    # A background the ending loads is a stage's own near or far layer.
    near_of, far_of = {}, {}
    for stage, (near, far) in enumerate(zip(game.near_files, game.far_files)):
        near_of.setdefault(near, stage)
        far_of.setdefault(far, stage)
    ending_near, ending_far = set(), set()
    seen = set()
    captions = 0
    for game_path, handle, loader in game.pictures:
        if game_path in seen:
            continue
        seen.add(game_path)
        folder, name = SplitGamePath(game_path)
        member = PortraitMember(handle)
        if loader in ENDING_LOADERS and game_path in near_of:
            ending_near.add(near_of[game_path])
            continue
        if loader in ENDING_LOADERS and game_path in far_of:
            ending_far.add(far_of[game_path])
            continue
        if member is not None:
            info = {"width": PORTRAIT_SIZE[0], "height": PORTRAIT_SIZE[1], "bits": 24, "member": member}
        elif name[:-4] in SINGLE_PICTURES:
            w, h, style = SINGLE_PICTURES[name[:-4]]
            info = {"width": w, "height": h, "bits": 24, "style": style}
        elif loader in ENDING_LOADERS and folder == "title":
            info = {"width": ENDING_CAPTION_SIZE[0], "height": ENDING_CAPTION_SIZE[1], "bits": 24,
                    "style": "caption", "index": captions}
            captions += 1
        else:
            raise SystemExit("make_demo_data.py: no size is chosen for the picture %s" % game_path)
        info["opaque"] = game_path in game.opaque
        plan.append(("picture", folder, name, info))
    rooms = game.rooms
    near_stages = set(rooms) | ending_near
    far_stages = set(rooms) | ending_far
    for stage in sorted(set(rooms) | near_stages | far_stages):
        room = rooms.get(stage)
        lo, hi, exits = (room.lo, room.hi, room.exits) if room else (640, 640, "")
        doors = tuple(room.doors) if room else ()
        placed = tuple(room.placed) if room else ()
        if room:
            folder, name = SplitGamePath(room.block_map)
            plan.append(("map", folder, name, {
                "width": MAP_W, "height": MAP_H, "bits": 24, "stage": stage, "room": (lo, hi, exits),
                "doors": doors, "placed": placed, "boss": room.boss}))
        if stage in near_stages:
            w = max(hi, 640)
            if stage in ending_near:
                w = max(w, ENDING_NEAR_MIN_WIDTH)
            folder, name = SplitGamePath(room.near if room else game.near_files[stage])
            plan.append(("near", folder, name, {
                "width": w, "height": 480, "bits": 8, "stage": stage, "room": (lo, hi, exits)}))
        if stage in far_stages:
            w = 640 + (int(math.ceil(room.far_parallax * (hi - lo))) if room else 0) + 2
            if stage in ending_far:
                w = max(w, ENDING_FAR_MIN_WIDTH)
            folder, name = SplitGamePath(room.far if room else game.far_files[stage])
            plan.append(("far", folder, name, {"width": w, "height": 480, "bits": 8, "stage": stage}))
    for game_path, loads in game.sounds:
        folder, name = SplitGamePath(game_path)
        plan.append(("sound", folder, name, {"handles": loads, "bits": 16}))
    for game_path, number in game.music:
        folder, name = SplitGamePath(game_path)
        plan.append(("music", folder, name, {"number": number, "bits": 16}))
    return plan


def Summary(plan, game):
    sheets = [p for p in plan if p[0] == "sheet"]
    return {
        "sheets": len(sheets),
        "cells": sum(p[3]["cells"] for p in sheets),
        # Pictures the start-up loads one by one: portraits, nakamani, oshimai, opening.
        "startup_pictures": sum(1 for _, _, loader in game.pictures if loader == "LoadAllResources"),
        "sound_handles": sum(p[3].get("handles", 0) for p in plan if p[0] == "sound"),
        "rooms": sum(1 for p in plan if p[0] == "map"),
        "files": len(plan),
    }


def Generate(game, outdir):
    plan = BuildPlan(game)
    os.makedirs(outdir, exist_ok=True)
    for folder in ASSET_FOLDERS:
        path = os.path.join(outdir, folder)
        if os.path.isdir(path):
            shutil.rmtree(path)
        os.makedirs(path)
    os.makedirs(os.path.join(outdir, "file"), exist_ok=True)

    tiles = TilePatterns()
    far_rows = FarPeriodRows()
    grids = {}
    manifest = []
    for kind, folder, name, info in plan:
        path = os.path.join(outdir, folder, name)
        w, h = info.get("width"), info.get("height")
        if kind == "sheet":
            stem = name[:-4]
            rows = SheetRows(stem, info["cells"], info["per_row"], info["rows"], info["cell_w"],
                             info["cell_h"], info["style"], info["role"], info["opaque"])
            WriteBmp24(path, w, h, rows)
        elif kind == "picture":
            stem = name[:-4]
            if "member" in info:
                canvas = PortraitCanvas(info["member"], stem, info["opaque"])
            elif info["style"] == "caption":
                canvas = CaptionCanvas(w, h, info.get("index", 0), stem)
            elif info["style"] == "logo":
                canvas = LogoCanvas(w, h)
            else:
                canvas = GradientCanvas(w, h, stem)
            WriteBmp24(path, w, h, canvas.Bytes())
        elif kind == "map":
            grid = BuildBlockMap(info["stage"], info["room"], info["doors"], info["placed"], info["boss"])
            grids[info["stage"]] = grid
            WriteBmp24(path, w, h, BlockMapRows(grid))
        elif kind == "near":
            stage = info["stage"]
            grid = grids.get(stage) or BuildBlockMap(stage, info["room"])
            rows = NearBackgroundRows(stage, grid, info["room"][2], w, tiles)
            WriteBmp8(path, w, h, NearPalette(stage), rows)
        elif kind == "far":
            WriteBmp8(path, w, h, FarPalette(info["stage"]), FarBackgroundRows(w, far_rows))
        elif kind == "sound":
            seed = HashOf(name)
            WriteWav(path, Tone(seed, 0.12 + (seed >> 16) % 5 * 0.05))
        elif kind == "music":
            WriteWav(path, MusicLoop(info["number"]))
        manifest.append(ManifestLine(kind, folder, name, info))
    summary = Summary(plan, game)
    with open(os.path.join(outdir, MANIFEST), "w", newline="\n") as f:
        f.write("# wivel placeholder data set: kind, game path, then key=value fields\n")
        f.write("# summary " + " ".join("%s=%d" % kv for kv in summary.items()) + "\n")
        for line in manifest:
            f.write(line + "\n")
    return summary


def ManifestLine(kind, folder, name, info):
    # What the game says of a file (a member's own sheet, drawn without
    # transparency) shows in the pictures, not in these lines.
    fields = ["%s=%s" % (k, v) for k, v in info.items()
              if k not in ("room", "doors", "placed", "role", "opaque", "boss")]
    if "room" in info:
        lo, hi, exits = info["room"]
        fields.append("camera=%d-%d" % (lo, hi))
        fields.append("exits=%s" % (exits or "-"))
    return "%s %s %s" % (kind, GamePath(folder, name), " ".join(fields))


def HasKeyPixel(path, width, height):
    """True when a 24-bit BMP holds a pixel of the key colour."""
    key = Bgr(KEY)
    stride = (width * 3 + 3) // 4 * 4
    with open(path, "rb") as f:
        f.seek(54)
        for _ in range(height):
            row = f.read(stride)[:width * 3]
            at = row.find(key)
            while at >= 0:
                if at % 3 == 0:
                    return True
                at = row.find(key, at + 1)
    return False


# The colours the game reads as solid cells (its map colour rule): solid,
# mud, slick, deadly and solid without respawn, the half levels both ways.
SOLID_COLOURS = {(255, 255, 255), (127, 0, 0), (128, 0, 0), (0, 0, 127), (0, 0, 128), (0, 127, 0),
                 (0, 128, 0), (200, 0, 0)}


def ReadSolidCells(path):
    """A 24-bit block map as rows of booleans, True where a cell is solid;
    None when the file is not such a map (its own check says why)."""
    head = ReadBmpHeader(path)
    if head is None or head[:3] != (MAP_W, MAP_H, 24):
        return None
    stride = (MAP_W * 3 + 3) // 4 * 4
    with open(path, "rb") as f:
        f.seek(54)
        data = f.read(stride * MAP_H)
    if len(data) < stride * MAP_H:
        return None
    rows = []
    for y in range(MAP_H):
        row = data[(MAP_H - 1 - y) * stride:][:MAP_W * 3]
        rows.append([(row[i + 2], row[i + 1], row[i]) in SOLID_COLOURS for i in range(0, MAP_W * 3, 3)])
    return rows


def PlacementProblems(stage, solid, placed):
    """One line per enemy or block whose box holds a solid cell of the map."""
    problems = []
    for p in placed:
        if not p.KeptClear():
            continue
        held = [(row, col) for row, col in BoxCells(p.box) if solid[row][col]]
        if held:
            row, col = held[0]
            where = " (the floor row)" if row == FLOOR_ROW else ""
            problems.append("stage %d: %s holds a solid cell, column %d row %d%s" %
                            (stage, p.Describe(), col, row, where))
    return problems


def LabelledCuts(plan):
    """(stem, cells, cell width, cell height) of every picture of the plan."""
    cuts = []
    for kind, _, name, info in plan:
        if kind == "sheet":
            cuts.append((name[:-4], info["cells"], info["cell_w"], info["cell_h"]))
        elif kind == "picture":
            cuts.append((name[:-4], 1, info["width"], info["height"]))
    return cuts


def FootDoorProblems(stage, solid, room, doors):
    """One line per door at the room's foot without its opening: the cell
    under it solid, its centre out of reach of a body in the opening, no
    ground (raised where the door needs it) at both ends, or the opening
    near the stairs, the room's ends or another door's arrival point."""
    problems = []
    lo, hi, exits = room
    first = lo // 32
    last = min(MAP_W - 1, (hi + 640) // 32 - 1)
    up_col, down_col = StairColumns(stage)
    stair_cols = ([up_col] if "U" in exits else []) + ([down_col] if "D" in exits else [])
    for x, y in doors:
        if not IsFootDoor(y):
            continue
        col = x // 32
        name = "stage %d: the door at (%d, %d) at the room's foot" % (stage, x, y)
        if solid[FLOOR_ROW][col] or solid[FLOOR_ROW - 1][col]:
            problems.append("%s has floor under it, column %d" % (name, col))
        reach = FOOT_DOOR_REACH - (32 // 2 - BODY_HALF_WIDTH)
        if abs(x - (col * 32 + 16)) >= reach:
            problems.append("%s stands out of reach of a body falling in column %d" % (name, col))
        edge_row = FLOOR_ROW - 1 if NeedsRaisedEdges(y) else FLOOR_ROW
        if not all(0 <= c < MAP_W and solid[edge_row][c] for c in (col - 1, col + 1)):
            problems.append("%s has no ground at both ends of its opening (row %d)" % (name, edge_row))
        near = [c for c in stair_cols + [first, last] if abs(c - col) < FOOT_DOOR_CLEAR_CELLS]
        near += [ox // 32 for ox, oy in doors if (ox, oy) != (x, y) and abs(ox // 32 - col) < FOOT_DOOR_CLEAR_CELLS]
        if near:
            problems.append("%s opens the floor within %d cells of stairs, an end of the room or an arrival point"
                            % (name, FOOT_DOOR_CLEAR_CELLS))
    return problems


def StairProblems(stage, room, placed):
    """One line per block placed over the cell from which its room's stairs
    are stepped onto: nobody reaches them."""
    exits = room[2]
    up_col, down_col = StairColumns(stage)
    ends = ([("up", up_col)] if "U" in exits else []) + ([("down", down_col)] if "D" in exits else [])
    problems = []
    for p in placed:
        if p.pool != "blocks":
            continue
        cells = set(BoxCells(p.box))
        for way, col in ends:
            if (FLOOR_ROW - 1, col) in cells:
                problems.append("stage %d: %s stands over the stairs %s in column %d" % (stage, p.Describe(), way, col))
    return problems


# A player on stairs is held there by neither gravity nor the map, but an
# updraft it touches throws it off them into the air, and stairs carry only
# a player standing on them: whoever an updraft catches on the stairs hangs
# there for good. The touch boxes of all the members on a stair step lie in
# this box about the step's centre (left, top, right, bottom).
STAIR_TOUCH_BOX = (-4.0, -10.0, 4.0, 16.0)
# A player standing on the floor: its centre 31 px above the floor row.
STANDING_Y = FLOOR_ROW * 32 - 31
UPDRAFT_KIND = 34500


def StairCentres(room):
    """The centres a player takes walking the room's stairs, a pixel apart:
    the stairs rise to the right at 45 degrees between the floor (a standing
    player's centre at y STANDING_Y) and the edge the stairs lead through."""
    lines = []
    if "top" in room.arrivals:
        lines.append((room.arrivals["top"], 0))
    if "bottom" in room.arrivals:
        lines.append((room.arrivals["bottom"] + MAP_H * 32, MAP_H * 32))
    for c, edge in lines:
        lo, hi = sorted((edge, STANDING_Y))
        for y in range(lo, hi + 1):
            yield c - y, y


def UpdraftOverStairsProblems(stage, room, placed):
    """One line per updraft that a player on the room's stairs touches."""
    problems = []
    drafts = [p for p in placed if p.pool == "stageObjects" and p.kind == UPDRAFT_KIND]
    for p in drafts:
        left, top, right, bottom = p.box
        for x, y in StairCentres(room):
            if (x + STAIR_TOUCH_BOX[0] < right and left < x + STAIR_TOUCH_BOX[2] and
                    y + STAIR_TOUCH_BOX[1] < bottom and top < y + STAIR_TOUCH_BOX[3]):
                problems.append("stage %d: the updraft %s catches a player on its stairs at (%d, %d)" %
                                (stage, p.Describe(), x, y))
                break
    return problems


def StairArrivalProblems(rooms):
    """One line per room whose arrivals by the stairs (the game manifest's,
    where the headless tool puts a player coming up or down them) do not lie
    where this room's stairs are: every room's arrival from below stands as
    far from the head of its stairs down, and from above from the foot of its
    stairs up, as every other room's."""
    problems = []
    for name, which, ends in (("bottom", 1, "down"), ("top", 0, "up")):
        offsets = {}
        for stage, room in sorted(rooms.items()):
            if name in room.arrivals:
                offsets.setdefault(room.arrivals[name] - 32 * StairColumns(stage)[which], []).append(stage)
        if len(offsets) > 1:
            usual = max(offsets, key=lambda k: len(offsets[k]))
            for offset, stages in sorted(offsets.items()):
                if offset != usual:
                    problems += ["stage %d: the arrival from the %s is not where the stairs %s stand" %
                                 (stage, "room below" if name == "bottom" else "room above", ends) for stage in stages]
    return problems


def Check(game, outdir):
    """Verify every file of the plan against the manifest and the file headers,
    that pictures drawn without transparency hold no key colour, that no
    placed enemy or block has a solid cell of its room's map in its box, and
    that the words of the screens (looks.py) fit the cuts the game loads."""
    if not os.path.isdir(outdir):
        print("check: FAILED, no folder %s" % outdir, file=sys.stderr)
        return 1
    plan = BuildPlan(game)
    problems = []
    manifest_path = os.path.join(outdir, MANIFEST)
    listed = set()
    if not os.path.isfile(manifest_path):
        problems.append("missing manifest " + MANIFEST)
    else:
        with open(manifest_path) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                listed.add(line.split()[1])
    for kind, folder, name, info in plan:
        game_path = GamePath(folder, name)
        if listed and game_path not in listed:
            problems.append("not in manifest: " + game_path)
        path = os.path.join(outdir, folder, name)
        if not os.path.isfile(path):
            problems.append("missing: " + game_path)
            continue
        if name.endswith(".bmp"):
            head = ReadBmpHeader(path)
            if head is None:
                problems.append("not a BMP: " + game_path)
                continue
            w, h, bits, size = head
            stride = (w * bits // 8 + 3) // 4 * 4
            want = (info["width"], info["height"], info["bits"])
            if (w, h, bits) != want:
                problems.append("%s is %dx%d %d-bit, expected %dx%d %d-bit" % ((game_path, w, h, bits) + want))
            elif size < stride * h + 54:
                problems.append("truncated: " + game_path)
            elif info.get("opaque") and bits == 24 and HasKeyPixel(path, w, h):
                problems.append("drawn without transparency but holds the key colour: " + game_path)
            elif kind == "map":
                solid = ReadSolidCells(path)
                if solid is not None:
                    problems += PlacementProblems(info["stage"], solid, info["placed"])
                    problems += FootDoorProblems(info["stage"], solid, info["room"], info["doors"])
                    problems += StairProblems(info["stage"], info["room"], info["placed"])
                    problems += UpdraftOverStairsProblems(info["stage"], game.rooms[info["stage"]], info["placed"])
        else:
            head = ReadWavHeader(path)
            if head is None or head[:3] != (1, SAMPLE_RATE, 16) or head[3] == 0:
                problems.append("bad WAV: " + game_path)
    for folder in ASSET_FOLDERS:
        expected = {name for _, f, name, _ in plan if f == folder}
        path = os.path.join(outdir, folder)
        if os.path.isdir(path):
            for extra in sorted(set(os.listdir(path)) - expected):
                problems.append("unexpected file: " + GamePath(folder, extra))
    if not os.path.isdir(os.path.join(outdir, "file")):
        problems.append("missing folder: file")
    problems += looks.TableProblems(LabelledCuts(plan))
    problems += StairArrivalProblems(game.rooms)
    summary = Summary(plan, game)
    for p in problems[:100]:
        print("check: " + p, file=sys.stderr)
    if len(problems) > 100:
        print("check: ... and %d more" % (len(problems) - 100), file=sys.stderr)
    print("check: %s, %s" % ("FAILED" if problems else "ok",
                             " ".join("%s=%d" % kv for kv in summary.items())))
    return 1 if problems else 0


def main(argv):
    args = argv[1:]
    if len(args) not in (3, 4) or args[0] != "--manifest" or (len(args) == 4 and args[2] != "--check") \
            or args[-1].startswith("-"):
        print("usage: make_demo_data.py --manifest GAME.json [--check] OUTDIR", file=sys.stderr)
        return 2
    game = GameManifest(args[1])
    if len(args) == 4:
        return Check(game, args[3])
    summary = Generate(game, args[2])
    print("demo data: " + " ".join("%s=%d" % kv for kv in summary.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
