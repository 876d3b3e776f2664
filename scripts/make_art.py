#!/usr/bin/env python3
"""Draws the game's sprites: content/Art/<Name>.svg for every name in content/Scenes/Sprites.json.

    python3 scripts/make_art.py            # writes every sprite, then lists any name it cannot draw
    python3 scripts/make_art.py --check    # only lists names without a drawing (exit 1 if any)

One style for everything: flat shapes from a small warm palette, rounded corners and caps, a
dark warm outline, and a soft ground shadow under free-standing icons. Icons and map buildings
are 256 x 256; the logo is wide; bars are long and low.

The SVG stays within what small loaders draw (the desktop host's SDL_image uses one): plain
shapes and paths with fill, stroke, opacity and transforms. No text, filters, masks, <use>
or CSS, so the letters of the logo are drawn as strokes.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")

# --- palette -------------------------------------------------------------------------------
OUT = "#4a3426"      # the outline of everything
SHADOW = "#4a3426"   # ground shadows (drawn faint)
CREAM = "#fff4dc"
SAND = "#f3d9a4"
SAND_D = "#dcb878"
ORANGE = "#f0913a"
ORANGE_D = "#c96a24"
RED = "#e05a47"
RED_D = "#b23e31"
BRICK = "#c8623f"
BRICK_L = "#e08a5e"
WOOD = "#b77944"
WOOD_D = "#8a5530"
WOOD_L = "#dcaa6e"
GREEN = "#76b852"
GREEN_D = "#4f8f3a"
GRASS = "#a5d46f"
GRASS_D = "#8cc25a"
GREY = "#b9b2aa"
GREY_D = "#8c847c"
GREY_L = "#ddd7cf"
COAL = "#4b4441"
COAL_L = "#716865"
BLUE = "#6cc3e8"
BLUE_D = "#3f95c2"
BLUE_L = "#c9ecf8"
GOLD = "#f7c843"
GOLD_D = "#d99a1e"
GOLD_L = "#ffe89a"
PURPLE = "#9a6bc9"
PURPLE_D = "#74489f"
SKIN = "#f6cfa4"
RUST = "#d9772b"
STEEL = "#a9bccb"
STEEL_D = "#73889a"
WHITE = "#ffffff"
DARK = "#3d302a"
DARK_L = "#5a4a40"
WATER = "#7fcbe6"

W = 6  # outline width on a 256 sprite


class Art:
    """A list of SVG elements in drawing order."""

    def __init__(self, width=256, height=256):
        self.width = width
        self.height = height
        self.items = []

    def _add(self, tag, attrs, fill, outline, width, opacity=None, extra=None):
        a = dict(attrs)
        a["fill"] = fill if fill else "none"
        if outline:
            a["stroke"] = OUT if outline is True else outline
            a["stroke-width"] = width
            a["stroke-linejoin"] = "round"
            a["stroke-linecap"] = "round"
        if opacity is not None:
            a["opacity"] = opacity
        if extra:
            a.update(extra)
        self.items.append((tag, a))
        return self

    def rect(self, x, y, w, h, r=0, fill=WHITE, outline=True, width=W, opacity=None):
        return self._add("rect", {"x": x, "y": y, "width": w, "height": h, "rx": r, "ry": r}, fill, outline, width, opacity)

    def circle(self, cx, cy, r, fill=WHITE, outline=True, width=W, opacity=None):
        return self._add("circle", {"cx": cx, "cy": cy, "r": r}, fill, outline, width, opacity)

    def ellipse(self, cx, cy, rx, ry, fill=WHITE, outline=True, width=W, opacity=None):
        return self._add("ellipse", {"cx": cx, "cy": cy, "rx": rx, "ry": ry}, fill, outline, width, opacity)

    def poly(self, points, fill=WHITE, outline=True, width=W, opacity=None):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        return self._add("polygon", {"points": pts}, fill, outline, width, opacity)

    def path(self, d, fill=WHITE, outline=True, width=W, opacity=None):
        return self._add("path", {"d": d}, fill, outline, width, opacity)

    def line(self, points, color=OUT, width=W, opacity=None):
        """An open stroke through the points, round at the ends."""
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        return self._add("polyline", {"points": pts}, None, color, width, opacity)

    def stroke(self, d, color=OUT, width=W, opacity=None):
        return self._add("path", {"d": d}, None, color, width, opacity)

    def shadow(self, cx, cy, rx, ry=None):
        """The soft shadow an icon casts on the ground."""
        return self.ellipse(cx, cy, rx, ry if ry is not None else rx * 0.18, SHADOW, False, opacity=0.18)

    def group(self, transform, build):
        """Elements drawn by build(art) under a transform."""
        start = len(self.items)
        build(self)
        inner = self.items[start:]
        del self.items[start:]
        self.items.append(("g", {"transform": transform, "_children": inner}))
        return self

    def svg(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
               f'viewBox="0 0 {self.width} {self.height}">']
        out += [element(tag, a, 1) for tag, a in self.items]
        out.append("</svg>")
        return "\n".join(out) + "\n"


def fmt(v):
    if isinstance(v, float):
        text = f"{v:.2f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(v)


def element(tag, a, depth):
    pad = "  " * depth
    if tag == "g":
        inner = "\n".join(element(t, c, depth + 1) for t, c in a["_children"])
        return f'{pad}<g transform="{a["transform"]}">\n{inner}\n{pad}</g>'
    attrs = " ".join(f'{k}="{fmt(v)}"' for k, v in a.items())
    return f"{pad}<{tag} {attrs}/>"


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        ang = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return pts


def gear_path(cx, cy, outer, inner, teeth, hole):
    """A gear outline with `teeth` flat teeth and a round hole (even-odd path)."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, r in ((-0.30, inner), (-0.18, outer), (0.18, outer), (0.30, inner)):
            pts.append((cx + r * math.cos(a + da * step * 1.6), cy + r * math.sin(a + da * step * 1.6)))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z"
    d += f" M{fmt(cx + hole)},{fmt(cy)} A{hole},{hole} 0 1 0 {fmt(cx - hole)},{fmt(cy)} A{hole},{hole} 0 1 0 {fmt(cx + hole)},{fmt(cy)} Z"
    return d


def arc_point(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


# --- shared pieces ---------------------------------------------------------------------------

def log_piece(a, x, y, length, r, angle=0):
    """A log lying sideways: body and a ringed cut end on the left."""
    def build(b):
        b.rect(0, -r, length, 2 * r, r, WOOD)
        b.line([(r + 12, -r * 0.35), (length - r, -r * 0.35)], WOOD_D, 4)
        b.line([(r + 24, r * 0.35), (length - r - 10, r * 0.35)], WOOD_D, 4)
        b.circle(r * 0.2 + 2, 0, r, WOOD_L)
        b.circle(r * 0.2 + 2, 0, r * 0.55, None, WOOD_D, 4)
        b.circle(r * 0.2 + 2, 0, r * 0.15, WOOD_D, False)
    a.group(f"translate({fmt(x)},{fmt(y)}) rotate({angle})", build)


def rock(a, cx, cy, rx, ry, fill=GREY, light=GREY_L):
    a.path(f"M{cx - rx},{cy + ry * 0.6} Q{cx - rx * 1.05},{cy - ry * 0.5} {cx - rx * 0.35},{cy - ry} "
           f"Q{cx + rx * 0.5},{cy - ry * 1.15} {cx + rx},{cy - ry * 0.2} Q{cx + rx * 1.1},{cy + ry * 0.8} "
           f"{cx + rx * 0.3},{cy + ry} Q{cx - rx * 0.6},{cy + ry * 1.1} {cx - rx},{cy + ry * 0.6} Z", fill)
    a.path(f"M{cx - rx * 0.55},{cy - ry * 0.45} Q{cx - rx * 0.1},{cy - ry * 0.85} {cx + rx * 0.35},{cy - ry * 0.6}",
           None, light, 7)


def coin(a, cx, cy, r):
    a.circle(cx, cy, r, GOLD)
    a.circle(cx, cy, r * 0.72, None, GOLD_D, max(3, r * 0.09))
    # a raised star in the middle
    a.poly(star_points(cx, cy, r * 0.42, r * 0.18), GOLD_L, GOLD_D, 3)


def gem(a, cx, cy, s):
    top = cy - s * 0.55
    a.poly([(cx - s, top), (cx - s * 0.5, cy - s), (cx + s * 0.5, cy - s), (cx + s, top), (cx, cy + s)], BLUE)
    a.poly([(cx - s, top), (cx + s, top), (cx, cy + s)], BLUE_D, OUT, 4)
    a.poly([(cx - s * 0.5, cy - s), (cx - s * 0.25, top), (cx, cy - s)], BLUE_L, False)
    a.poly([(cx - s * 0.45, top), (cx + s * 0.1, top), (cx - s * 0.05, cy + s * 0.6)], BLUE, False)
    a.poly([(cx - s, top), (cx - s * 0.5, cy - s), (cx + s * 0.5, cy - s), (cx + s, top), (cx, cy + s)], None)


def bulb(a, cx, cy, s):
    a.path(f"M{cx - s * 0.36},{cy + s * 0.55} Q{cx - s * 0.4},{cy + s * 0.2} {cx - s * 0.62},{cy - s * 0.05} "
           f"A{s * 0.78},{s * 0.78} 0 1 1 {cx + s * 0.62},{cy - s * 0.05} "
           f"Q{cx + s * 0.4},{cy + s * 0.2} {cx + s * 0.36},{cy + s * 0.55} Z", GOLD)
    a.stroke(f"M{cx - s * 0.4},{cy - s * 0.55} A{s * 0.5},{s * 0.5} 0 0 1 {cx - s * 0.05},{cy - s * 0.85}", GOLD_L, 9)
    a.rect(cx - s * 0.4, cy + s * 0.55, s * 0.8, s * 0.36, s * 0.1, GREY_L)
    a.line([(cx - s * 0.4, cy + s * 0.73), (cx + s * 0.4, cy + s * 0.73)], GREY_D, 4)
    a.rect(cx - s * 0.22, cy + s * 0.91, s * 0.44, s * 0.16, s * 0.08, GREY_D)
    a.line([(cx - s * 0.18, cy + s * 0.4), (cx - s * 0.18, cy + s * 0.05), (cx, cy + s * 0.22),
            (cx + s * 0.18, cy + s * 0.05), (cx + s * 0.18, cy + s * 0.4)], GOLD_D, 5)


def flask(a, cx, cy, s, liquid=GREEN):
    neck = s * 0.22
    top = cy - s
    body = (f"M{cx - neck},{top} L{cx - neck},{cy - s * 0.3} L{cx - s * 0.8},{cy + s * 0.7} "
            f"Q{cx - s * 0.88},{cy + s * 0.9} {cx - s * 0.6},{cy + s * 0.9} L{cx + s * 0.6},{cy + s * 0.9} "
            f"Q{cx + s * 0.88},{cy + s * 0.9} {cx + s * 0.8},{cy + s * 0.7} L{cx + neck},{cy - s * 0.3} "
            f"L{cx + neck},{top} Z")
    a.path(body, BLUE_L)
    a.path(f"M{cx - s * 0.52},{cy + s * 0.2} L{cx + s * 0.52},{cy + s * 0.2} L{cx + s * 0.8},{cy + s * 0.7} "
           f"Q{cx + s * 0.88},{cy + s * 0.9} {cx + s * 0.6},{cy + s * 0.9} L{cx - s * 0.6},{cy + s * 0.9} "
           f"Q{cx - s * 0.88},{cy + s * 0.9} {cx - s * 0.8},{cy + s * 0.7} Z", liquid, False)
    a.circle(cx - s * 0.2, cy + s * 0.55, s * 0.09, WHITE, False, opacity=0.8)
    a.circle(cx + s * 0.18, cy + s * 0.38, s * 0.06, WHITE, False, opacity=0.8)
    a.path(body, None)
    a.rect(cx - neck - s * 0.1, top - s * 0.12, (neck + s * 0.1) * 2, s * 0.18, s * 0.08, GREY_L)


def hammer(a, x, y, angle, s=1.0):
    def build(b):
        b.rect(-8 * s, -10 * s, 16 * s, 120 * s, 7 * s, WOOD)
        b.rect(-38 * s, -34 * s, 76 * s, 34 * s, 8 * s, GREY)
        b.rect(-38 * s, -34 * s, 20 * s, 34 * s, 6 * s, GREY_D)
    a.group(f"translate({fmt(x)},{fmt(y)}) rotate({angle})", build)


def wrench(a, x, y, angle, s=1.0):
    def build(b):
        b.path(f"M{-9 * s},{-70 * s} L{9 * s},{-70 * s} L{9 * s},{60 * s} A{18 * s},{18 * s} 0 1 1 {-9 * s},{60 * s} Z", STEEL)
        b.path(f"M{-26 * s},{-78 * s} A{30 * s},{30 * s} 0 1 0 {26 * s},{-78 * s} L{12 * s},{-78 * s} L{12 * s},{-100 * s} "
               f"L{-12 * s},{-100 * s} L{-12 * s},{-78 * s} Z", STEEL)
        b.circle(0, 66 * s, 6 * s, STEEL_D, False)
    a.group(f"translate({fmt(x)},{fmt(y)}) rotate({angle})", build)


def house(a, x, base, w, h, wall=CREAM, roof=RED, door=WOOD, window=BLUE, roof_h=None):
    """A small house with a gable roof, its front wall from x to x+w standing on `base`."""
    roof_h = roof_h if roof_h is not None else w * 0.55
    top = base - h
    a.rect(x, top, w, h, 4, wall)
    a.poly([(x - w * 0.12, top + 4), (x + w / 2, top - roof_h), (x + w * 1.12, top + 4)], roof)
    dw = w * 0.26
    a.rect(x + w * 0.5 - dw / 2, base - h * 0.55, dw, h * 0.55, 3, door)
    if w > 50:
        ws = w * 0.18
        a.rect(x + w * 0.12, top + h * 0.22, ws, ws, 2, window)
        a.rect(x + w * 0.88 - ws, top + h * 0.22, ws, ws, 2, window)


def pad(a, fill=GRASS):
    """The patch of ground every map building stands on."""
    a.ellipse(128, 206, 118, 42, GRASS_D if fill == GRASS else fill, OUT, 5)
    a.ellipse(128, 200, 112, 36, fill, False)


def block(a, x, base, w, h, depth, front, side_top, roofed=False):
    """A box seen from the front and slightly above: the front face, and the flat top behind it
    unless a roof will be drawn over it."""
    top = base - h
    if not roofed:
        a.poly([(x, top), (x + depth * 0.6, top - depth), (x + w + depth * 0.6, top - depth), (x + w, top)], side_top)
    a.rect(x, top, w, h, 3, front)


def chimney(a, x, top, w, h, fill=BRICK, smoke=True):
    a.rect(x, top, w, h, 3, fill)
    a.rect(x - 4, top - 4, w + 8, 12, 3, DARK_L)
    if smoke:
        a.circle(x + w / 2 + 6, top - 16, 11, GREY_L, OUT, 4)
        a.circle(x + w / 2 + 24, top - 28, 13, GREY_L, OUT, 4)
        a.circle(x + w / 2 + 44, top - 34, 10, GREY_L, OUT, 4)


def cart(a, cx, base, load, load_light):
    a.poly([(cx - 40, base - 44), (cx + 40, base - 44), (cx + 32, base - 12), (cx - 32, base - 12)], GREY_D)
    a.path(f"M{cx - 36},{base - 44} Q{cx - 20},{base - 74} {cx},{base - 62} Q{cx + 22},{base - 78} {cx + 36},{base - 44} Z", load)
    a.circle(cx - 10, base - 56, 6, load_light, False)
    a.circle(cx + 14, base - 60, 5, load_light, False)
    a.circle(cx - 20, base - 8, 10, DARK)
    a.circle(cx + 20, base - 8, 10, DARK)


# --- resources: icons -----------------------------------------------------------------------

def resource_wood():
    a = Art()
    a.shadow(128, 214, 100)
    log_piece(a, 40, 168, 180, 30)
    log_piece(a, 70, 110, 160, 28)
    a.path("M150,92 Q166,60 190,58 Q178,80 160,96 Z", GREEN)
    return a


def resource_stone():
    a = Art()
    a.shadow(128, 212, 104)
    rock(a, 84, 168, 58, 40)
    rock(a, 172, 172, 54, 36, GREY_D, GREY)
    rock(a, 128, 110, 56, 40)
    return a


def resource_planks():
    a = Art()
    a.shadow(128, 214, 104)
    for i, (x, y) in enumerate([(36, 164), (48, 126), (30, 88)]):
        a.rect(x, y, 190, 34, 8, WOOD_L if i % 2 == 0 else WOOD)
        a.line([(x + 20, y + 12), (x + 90, y + 12)], WOOD_D, 4)
        a.line([(x + 110, y + 22), (x + 170, y + 22)], WOOD_D, 4)
    return a


def resource_coal():
    a = Art()
    a.shadow(128, 212, 104)
    rock(a, 88, 166, 56, 42, COAL, COAL_L)
    rock(a, 170, 170, 50, 38, COAL, COAL_L)
    rock(a, 130, 112, 52, 40, COAL, COAL_L)
    return a


def resource_iron_ore():
    a = Art()
    a.shadow(128, 212, 104)
    rock(a, 128, 140, 96, 66, GREY_D, GREY)
    for cx, cy, r in [(96, 140, 16), (150, 122, 12), (160, 168, 15), (112, 178, 9), (186, 140, 8)]:
        a.circle(cx, cy, r, RUST, OUT, 4)
    return a


def resource_iron():
    a = Art()
    a.shadow(128, 214, 104)

    def ingot(x, y, w=106):
        a.poly([(x, y + 44), (x + 14, y), (x + w - 14, y), (x + w, y + 44)], STEEL)
        a.poly([(x + 14, y), (x + w - 14, y), (x + w - 22, y + 14), (x + 22, y + 14)], GREY_L, OUT, 4)
    ingot(22, 160)
    ingot(128, 160)
    ingot(75, 116)
    return a


def resource_tools():
    a = Art()
    a.shadow(128, 218, 96)
    wrench(a, 150, 130, 40, 0.9)
    hammer(a, 104, 104, -35)
    return a


def resource_clay():
    a = Art()
    a.shadow(128, 214, 100)
    a.path("M40,196 Q36,120 92,104 Q128,70 170,100 Q222,120 216,196 Z", BRICK)
    a.stroke("M78,140 Q100,118 128,126", BRICK_L, 9)
    a.stroke("M148,160 Q168,150 184,164", "#a64c30", 6)
    a.path("M40,196 Q128,212 216,196", None)
    return a


def resource_bricks():
    a = Art()
    a.shadow(128, 216, 104)
    rows = [(176, [(28, 96), (132, 96)]), (136, [(28, 44), (80, 96), (184, 44)]), (96, [(48, 76), (132, 76)])]
    for y, bricks in rows:
        for x, w in bricks:
            a.rect(x, y, w, 36, 6, BRICK)
            a.line([(x + 10, y + 10), (x + w * 0.45, y + 10)], BRICK_L, 5)
    return a


def resource_sand():
    a = Art()
    a.shadow(128, 212, 108)
    a.path("M22,200 Q60,120 128,80 Q196,120 234,200 Z", SAND)
    a.stroke("M96,112 Q128,88 146,96", "#fbeac4", 9)
    for x, y in [(100, 160), (140, 140), (170, 176), (80, 186), (126, 184), (156, 118)]:
        a.circle(x, y, 4, SAND_D, False)
    return a


def resource_glass():
    a = Art()
    a.shadow(128, 222, 92)
    a.rect(50, 40, 156, 170, 14, BLUE_L)
    a.line([(80, 96), (124, 60)], WHITE, 12)
    a.line([(84, 140), (164, 74)], WHITE, 8)
    a.rect(50, 40, 156, 170, 14, None)
    return a


def resource_windows():
    a = Art()
    a.shadow(128, 224, 96)
    a.rect(40, 32, 176, 184, 12, WOOD)
    a.rect(60, 52, 60, 66, 4, BLUE_L)
    a.rect(136, 52, 60, 66, 4, BLUE_L)
    a.rect(60, 132, 60, 66, 4, BLUE_L)
    a.rect(136, 132, 60, 66, 4, BLUE_L)
    for x, y in [(70, 86), (146, 86), (70, 166), (146, 166)]:
        a.line([(x, y), (x + 22, y - 20)], WHITE, 7)
    return a


def resource_furniture():
    a = Art()
    a.shadow(128, 224, 90)
    a.rect(72, 30, 20, 190, 8, WOOD)
    a.rect(72, 30, 110, 24, 8, WOOD_L)
    a.rect(88, 74, 90, 16, 6, WOOD_D)
    a.rect(72, 118, 118, 26, 8, WOOD_L)
    a.rect(166, 140, 20, 80, 8, WOOD)
    a.rect(86, 140, 18, 80, 8, WOOD_D)
    return a


def resource_house():
    a = Art()
    a.shadow(128, 222, 100)
    a.rect(158, 54, 20, 50, 3, BRICK)
    house(a, 58, 212, 140, 110)
    return a


def resource_steel():
    a = Art()
    a.shadow(128, 216, 104)
    # an I-beam: its cut end in front, the length running back to the right
    a.poly([(102, 118), (182, 68), (182, 120), (102, 170)], STEEL_D)
    a.poly([(140, 170), (220, 120), (220, 142), (140, 192)], STEEL_D)
    a.poly([(140, 96), (220, 46), (220, 68), (140, 118)], STEEL_D)
    a.poly([(40, 96), (120, 46), (220, 46), (140, 96)], GREY_L)
    a.poly([(40, 96), (140, 96), (140, 118), (102, 118), (102, 170), (140, 170), (140, 192), (40, 192),
            (40, 170), (78, 170), (78, 118), (40, 118)], STEEL)
    a.line([(50, 104), (128, 104)], WHITE, 5, 0.7)
    return a


def resource_concrete():
    a = Art()
    a.shadow(128, 214, 104)
    a.poly([(36, 100), (80, 64), (222, 64), (178, 100)], GREY_L)
    a.poly([(178, 100), (222, 64), (222, 164), (178, 200)], GREY_D)
    a.rect(36, 100, 142, 100, 4, GREY)
    a.rect(56, 120, 40, 60, 6, GREY_D)
    a.rect(118, 120, 40, 60, 6, GREY_D)
    return a


def resource_machinery():
    a = Art()
    a.shadow(128, 220, 100)
    a.path(gear_path(150, 112, 78, 60, 10, 22), GREY)
    a.path(gear_path(82, 170, 52, 38, 8, 14), ORANGE)
    return a


def resource_workshop():
    a = Art()
    a.shadow(128, 222, 106)
    a.rect(36, 100, 184, 112, 6, SAND)
    a.poly([(28, 104), (74, 52), (120, 104)], ORANGE)
    a.poly([(120, 104), (166, 52), (212, 104)], ORANGE)
    a.rect(96, 140, 64, 72, 4, WOOD)
    a.line([(96, 164), (160, 164)], WOOD_D, 4)
    a.line([(96, 188), (160, 188)], WOOD_D, 4)
    a.path(gear_path(66, 140, 20, 14, 8, 6), GREY)
    a.path(gear_path(190, 140, 20, 14, 8, 6), GREY)
    return a


def resource_bridge():
    a = Art()
    a.shadow(128, 218, 110)
    a.path("M20,120 L236,120 L236,200 L204,200 Q200,140 128,136 Q56,140 52,200 L20,200 Z", BRICK)
    a.rect(12, 100, 232, 24, 6, GREY)
    for x in (40, 84, 128, 172, 216):
        a.rect(x - 6, 70, 12, 32, 4, GREY_D)
    a.line([(34, 76), (222, 76)], OUT, 6)
    a.stroke("M70,190 Q84,154 128,150 Q172,154 186,190", "#a64c30", 5)
    return a


def resource_tractor():
    a = Art()
    a.shadow(128, 222, 108)
    a.rect(40, 118, 150, 56, 10, RED)
    a.rect(112, 62, 72, 66, 8, RED_D)
    a.rect(124, 74, 48, 38, 4, BLUE_L)
    a.rect(52, 90, 14, 34, 3, DARK)
    a.circle(168, 176, 44, DARK)
    a.circle(168, 176, 18, GOLD)
    a.circle(68, 188, 28, DARK)
    a.circle(68, 188, 11, GOLD)
    return a


def resource_apartments():
    a = Art()
    a.shadow(128, 226, 84)
    a.rect(62, 28, 132, 192, 6, SAND)
    a.rect(56, 20, 144, 18, 5, ORANGE_D)
    for row in range(5):
        for col in range(3):
            a.rect(76 + col * 38, 50 + row * 30, 26, 20, 3, BLUE)
    a.rect(112, 192, 32, 28, 3, WOOD)
    return a


def resource_town():
    a = Art()
    a.shadow(128, 222, 112)
    a.rect(104, 44, 48, 120, 4, SAND)
    a.poly([(98, 48), (128, 16), (158, 48)], BLUE_D)
    a.rect(120, 64, 16, 20, 3, BLUE)
    house(a, 30, 212, 80, 70, CREAM, RED)
    house(a, 146, 212, 80, 80, SAND, ORANGE_D)
    house(a, 92, 218, 72, 54, CREAM, BRICK)
    return a


# --- resources: map buildings ------------------------------------------------------------------

def building_wood():
    a = Art()
    pad(a)
    a.circle(54, 104, 26, GREEN_D)
    a.poly([(54, 40), (24, 110), (84, 110)], GREEN)
    a.rect(48, 110, 12, 24, 3, WOOD_D)
    block(a, 88, 186, 120, 70, 24, WOOD, WOOD_D, roofed=True)
    a.poly([(80, 120), (108, 76), (196, 76), (216, 120)], RED)
    a.rect(130, 142, 40, 44, 3, WOOD_D)
    a.path(gear_path(104, 150, 20, 16, 12, 5), GREY_L)
    log_piece(a, 36, 186, 70, 13)
    log_piece(a, 44, 164, 60, 12)
    return a


def building_stone():
    a = Art()
    pad(a)
    # a pit cut in steps into grey rock
    a.ellipse(128, 176, 92, 34, GREY_D)
    a.ellipse(128, 168, 70, 24, GREY)
    a.ellipse(128, 162, 46, 14, GREY_D)
    rock(a, 54, 120, 34, 24)
    rock(a, 196, 124, 30, 22, GREY_D, GREY)
    rock(a, 170, 96, 24, 18)
    # a cart of stone on the rim
    cart(a, 112, 126, GREY_L, WHITE)
    return a


def building_planks():
    a = Art()
    pad(a)
    block(a, 40, 170, 110, 70, 22, WOOD_L, WOOD, roofed=True)
    a.poly([(32, 104), (60, 64), (150, 64), (158, 104)], GREEN_D)
    a.rect(70, 124, 48, 46, 3, WOOD_D)
    for i, y in enumerate([196, 180, 164, 148]):
        a.rect(150 - i * 4, y - 14, 76, 14, 4, WOOD_L if i % 2 == 0 else WOOD, OUT, 4)
    return a


def building_coal():
    a = Art()
    pad(a)
    a.path("M24,200 Q40,80 128,66 Q216,80 232,200 Z", GREY_D)
    a.path("M88,196 L88,140 Q128,104 168,140 L168,196 Z", DARK)
    a.rect(80, 134, 14, 64, 3, WOOD)
    a.rect(162, 134, 14, 64, 3, WOOD)
    a.rect(76, 124, 104, 16, 4, WOOD_L)
    a.line([(100, 200), (156, 200)], OUT, 4)
    cart(a, 196, 204, COAL, COAL_L)
    rock(a, 60, 100, 18, 12, COAL, COAL_L)
    return a


def building_iron_ore():
    a = Art()
    pad(a)
    a.path("M24,200 Q34,92 110,70 Q150,58 190,84 Q230,112 232,200 Z", "#9c8a80")
    for cx, cy, r in [(70, 130, 10), (170, 104, 9), (196, 150, 11), (120, 92, 7)]:
        a.circle(cx, cy, r, RUST, OUT, 4)
    a.path("M92,196 L92,146 Q124,116 156,146 L156,196 Z", DARK)
    a.rect(84, 140, 14, 58, 3, WOOD)
    a.rect(150, 140, 14, 58, 3, WOOD)
    a.rect(80, 130, 88, 16, 4, WOOD_L)
    cart(a, 58, 206, RUST, GOLD_L)
    return a


def building_iron():
    a = Art()
    pad(a)
    chimney(a, 158, 58, 30, 90)
    block(a, 40, 186, 150, 80, 22, BRICK, "#a64c30")
    a.path("M84,186 L84,150 Q110,124 136,150 L136,186 Z", DARK)
    a.path("M94,186 L94,158 Q110,142 126,158 L126,186 Z", ORANGE)
    a.circle(110, 170, 8, GOLD_L, False)
    a.rect(150, 132, 28, 24, 3, BLUE)
    a.poly([(190, 196), (206, 176), (236, 176), (224, 196)], STEEL, OUT, 5)
    return a


def building_tools():
    a = Art()
    pad(a)
    block(a, 44, 184, 140, 78, 22, SAND, SAND_D, roofed=True)
    a.poly([(34, 112), (64, 70), (180, 70), (196, 112)], BLUE_D)
    a.rect(64, 134, 42, 50, 3, WOOD)
    a.rect(128, 130, 40, 30, 3, BLUE)
    # a sign with a hammer on it
    a.rect(154, 42, 64, 50, 8, CREAM)
    a.line([(186, 92), (186, 106)], OUT, 6)
    hammer(a, 188, 66, -35, 0.38)
    # an anvil by the door
    a.poly([(196, 176), (238, 176), (230, 186), (204, 186)], COAL)
    a.rect(208, 186, 18, 16, 3, COAL)
    return a


def building_clay():
    a = Art()
    pad(a)
    a.ellipse(118, 172, 82, 28, BRICK)
    a.ellipse(118, 170, 60, 18, "#a64c30", False)
    a.ellipse(140, 170, 26, 9, WATER, OUT, 4)
    a.path("M36,150 Q60,110 92,132 Q70,152 36,150 Z", BRICK_L)
    # a shovel stuck in the ground and a small shed
    a.line([(200, 178), (214, 110)], WOOD, 9)
    a.path("M192,176 L210,174 L206,200 Q196,204 190,198 Z", GREY)
    block(a, 150, 112, 70, 50, 14, WOOD_L, WOOD, roofed=True)
    a.poly([(144, 66), (160, 46), (222, 46), (226, 66)], RED)
    return a


def building_bricks():
    a = Art()
    pad(a)
    chimney(a, 66, 56, 26, 70)
    a.path("M36,188 L36,120 Q36,70 110,70 Q184,70 184,120 L184,188 Z", BRICK)
    for y in (96, 122, 148):
        a.line([(44, y), (176, y)], "#a64c30", 4)
    a.path("M84,188 L84,152 Q110,128 136,152 L136,188 Z", DARK)
    a.path("M94,188 L94,160 Q110,146 126,160 L126,188 Z", ORANGE)
    for i, (x, y) in enumerate([(190, 190), (214, 190), (202, 172)]):
        a.rect(x - 12, y - 14, 24, 14, 2, BRICK, OUT, 4)
    return a


def building_sand():
    a = Art()
    pad(a, "#e9d59a")
    a.path("M30,196 Q70,116 120,112 Q160,116 190,196 Z", SAND)
    a.path("M130,196 Q170,140 200,140 Q226,150 236,196 Z", SAND_D)
    # a conveyor carrying sand up onto the heap
    a.line([(54, 200), (150, 100)], GREY_D, 12)
    a.line([(54, 200), (150, 100)], GREY, 5)
    a.rect(144, 88, 36, 18, 4, ORANGE)
    a.circle(56, 198, 8, DARK)
    for x, y in [(90, 156), (112, 170), (76, 182), (170, 170)]:
        a.circle(x, y, 4, SAND_D, False)
    return a


def building_glass():
    a = Art()
    pad(a)
    # a cone furnace and a hall with big blue panes
    a.poly([(140, 188), (168, 60), (196, 60), (224, 188)], BRICK)
    a.rect(160, 50, 44, 14, 4, DARK_L)
    a.path("M166,188 L166,160 Q182,144 198,160 L198,188 Z", ORANGE)
    block(a, 30, 190, 116, 76, 20, CREAM, GREY_L, roofed=True)
    a.poly([(24, 118), (40, 94), (140, 94), (152, 118)], BLUE_D)
    for x in (44, 80, 114):
        a.rect(x, 130, 24, 40, 3, BLUE_L)
        a.line([(x + 5, 150), (x + 16, 138)], WHITE, 4)
    return a


def building_windows():
    a = Art()
    pad(a)
    block(a, 36, 190, 184, 100, 24, SAND, SAND_D, roofed=True)
    a.poly([(28, 94), (52, 62), (212, 62), (228, 94)], ORANGE_D)
    for col in range(4):
        x = 50 + col * 42
        a.rect(x, 108, 30, 36, 3, WOOD)
        a.rect(x + 4, 112, 22, 28, 2, BLUE_L, OUT, 3)
        a.line([(x + 15, 112), (x + 15, 140)], WOOD, 3)
    a.rect(104, 154, 48, 36, 3, WOOD_D)
    return a


def building_furniture():
    a = Art()
    pad(a)
    block(a, 40, 188, 140, 84, 22, WOOD_L, WOOD, roofed=True)
    a.poly([(30, 108), (60, 66), (176, 66), (192, 108)], GREEN_D)
    a.rect(60, 132, 44, 56, 3, WOOD_D)
    a.rect(124, 126, 40, 32, 3, BLUE)
    # a chair by the door
    a.rect(194, 124, 10, 76, 4, WOOD_D)
    a.rect(194, 160, 42, 12, 4, WOOD)
    a.rect(226, 166, 10, 34, 4, WOOD_D)
    return a


def building_house():
    a = Art()
    pad(a)
    # a house going up, with a crane beside it
    a.line([(204, 196), (204, 40)], ORANGE_D, 10)
    a.line([(150, 44), (238, 44)], ORANGE_D, 10)
    a.line([(170, 44), (170, 100)], OUT, 3)
    a.rect(160, 100, 20, 14, 2, WOOD_L, OUT, 4)
    house(a, 50, 196, 110, 84, CREAM, RED)
    a.rect(186, 176, 40, 20, 3, BRICK, OUT, 4)
    return a


def building_steel():
    a = Art()
    pad(a)
    chimney(a, 60, 52, 24, 70)
    chimney(a, 100, 66, 24, 56, BRICK, False)
    block(a, 28, 192, 200, 86, 24, STEEL, STEEL_D)
    a.rect(56, 132, 50, 60, 3, DARK)
    a.rect(62, 150, 38, 42, 2, ORANGE, False)
    for x in (130, 170):
        a.rect(x, 130, 28, 24, 3, BLUE)
    a.line([(28, 168), (228, 168)], STEEL_D, 5)
    return a


def building_concrete():
    a = Art()
    pad(a)
    # silo, hopper and a mixer drum
    a.rect(46, 46, 60, 130, 28, GREY_L)
    a.rect(40, 38, 72, 18, 8, GREY)
    a.poly([(52, 176), (100, 176), (86, 196), (66, 196)], GREY_D)
    a.rect(108, 120, 116, 72, 6, GREY)
    # the mixer drum, lying on its frame
    a.rect(146, 84, 84, 50, 25, ORANGE)
    for x in (168, 188, 208):
        a.line([(x, 90), (x + 10, 128)], ORANGE_D, 6)
    a.rect(146, 84, 84, 50, 25, None)
    a.rect(122, 140, 36, 52, 3, DARK_L)
    return a


def building_machinery():
    a = Art()
    pad(a)
    a.rect(32, 104, 192, 90, 4, GREY_L)
    for i in range(4):
        x = 32 + i * 48
        a.poly([(x, 104), (x, 66), (x + 48, 104)], BLUE_D)
        a.poly([(x + 2, 72), (x + 12, 80), (x + 12, 104), (x + 2, 104)], BLUE_L, False)
    a.rect(80, 136, 56, 58, 3, DARK_L)
    a.path(gear_path(184, 146, 28, 21, 9, 8), ORANGE)
    return a


def building_workshop():
    a = Art()
    pad(a)
    block(a, 34, 192, 188, 92, 22, CREAM, SAND, roofed=True)
    a.path("M24,102 Q128,40 232,102 Z", GREEN_D)
    a.path("M82,192 L82,140 Q128,110 174,140 L174,192 Z", WOOD)
    a.line([(128, 124), (128, 192)], WOOD_D, 4)
    a.line([(86, 160), (170, 160)], WOOD_D, 4)
    wrench(a, 196, 140, 30, 0.28)
    a.path(gear_path(58, 140, 14, 10, 8, 4), GREY)
    return a


def building_bridge():
    a = Art()
    pad(a)
    a.path("M36,190 Q128,172 220,190 Q128,214 36,190 Z", WATER, OUT, 4)
    a.path("M24,168 L232,168 L232,194 L204,194 Q196,150 128,148 Q60,150 52,194 L24,194 Z", BRICK)
    a.rect(16, 150, 224, 22, 6, GREY)
    for x in (40, 84, 128, 172, 216):
        a.rect(x - 5, 118, 10, 34, 3, GREY_D)
    a.line([(32, 124), (224, 124)], OUT, 5)
    # a crane for the spans still to come
    a.line([(60, 118), (60, 36), (150, 36)], ORANGE_D, 8)
    a.line([(130, 36), (130, 76)], OUT, 3)
    a.rect(112, 76, 36, 10, 2, GREY, OUT, 4)
    return a


def building_tractor():
    a = Art()
    pad(a)
    block(a, 30, 176, 130, 86, 22, SAND, SAND_D, roofed=True)
    a.poly([(22, 92), (46, 62), (156, 62), (168, 92)], RED_D)
    a.rect(52, 112, 86, 64, 4, DARK_L)
    a.line([(52, 132), (138, 132)], GREY_D, 4)
    a.line([(52, 152), (138, 152)], GREY_D, 4)

    def small_tractor(b):
        b.rect(0, 30, 60, 24, 5, RED, OUT, 5)
        b.rect(30, 6, 30, 28, 4, RED_D, OUT, 5)
        b.rect(36, 12, 18, 14, 2, BLUE_L, OUT, 3)
        b.circle(48, 56, 18, DARK, OUT, 5)
        b.circle(48, 56, 7, GOLD, False)
        b.circle(8, 60, 12, DARK, OUT, 5)
    a.group("translate(156,136)", small_tractor)
    return a


def building_apartments():
    a = Art()
    pad(a)
    block(a, 56, 198, 110, 160, 24, SAND, SAND_D)
    a.rect(52, 34, 118, 12, 4, ORANGE_D)
    for row in range(5):
        for col in range(3):
            a.rect(68 + col * 32, 56 + row * 24, 20, 14, 2, BLUE, OUT, 4)
    a.rect(96, 178, 30, 20, 2, WOOD)
    a.rect(166, 120, 44, 78, 4, CREAM)
    a.poly([(166, 120), (180, 106), (224, 106), (210, 120)], GREY_L)
    for y in (132, 156):
        a.rect(178, y, 20, 14, 2, BLUE, OUT, 4)
    return a


def building_town():
    a = Art()
    pad(a)
    a.rect(106, 56, 44, 110, 4, SAND)
    a.poly([(100, 60), (128, 24), (156, 60)], BLUE_D)
    a.circle(128, 84, 10, CREAM, OUT, 4)
    house(a, 30, 180, 70, 56, CREAM, RED)
    house(a, 158, 184, 72, 64, SAND, ORANGE_D)
    house(a, 60, 212, 62, 46, GREY_L, BRICK)
    house(a, 130, 214, 66, 48, CREAM, RED_D)
    a.circle(226, 140, 14, GREEN, OUT, 5)
    return a


# --- map ------------------------------------------------------------------------------------------

def map_ground():
    a = Art()
    a.rect(0, 0, 256, 256, 0, GRASS, False)
    # tufts and flecks well inside the tile, so tiles meet without a seam
    for x, y in [(40, 50), (170, 36), (110, 120), (210, 150), (60, 196), (150, 212)]:
        a.line([(x - 8, y + 6), (x - 4, y - 4)], GRASS_D, 5)
        a.line([(x, y + 6), (x + 1, y - 8)], GRASS_D, 5)
        a.line([(x + 8, y + 6), (x + 6, y - 3)], GRASS_D, 5)
    for x, y in [(90, 70), (200, 90), (30, 130), (130, 176), (220, 220), (86, 236)]:
        a.circle(x, y, 4, "#b9df86", False)
    return a


def map_road():
    a = Art()
    a.rect(0, 0, 256, 256, 0, GRASS, False)
    a.rect(0, 56, 256, 144, 0, "#d9c08c", False)
    a.rect(0, 56, 256, 10, 0, "#bfa370", False)
    a.rect(0, 190, 256, 10, 0, "#bfa370", False)
    for x in (16, 144):
        a.rect(x, 122, 96, 12, 6, "#f3e2b8", False)
    for x, y in [(60, 90), (190, 160), (120, 170), (230, 84)]:
        a.circle(x, y, 4, "#c4a774", False)
    return a


def building_slot():
    a = Art()
    a.ellipse(128, 200, 112, 38, "#c9a877", OUT, 5)
    a.ellipse(128, 196, 92, 28, "#d8bb8c", False)
    for x, y in [(44, 196), (212, 196), (128, 166), (128, 230)]:
        a.line([(x, y), (x, y - 34)], WOOD, 8)
        a.poly([(x, y - 34), (x + 22, y - 28), (x, y - 22)], ORANGE, OUT, 4)
    a.stroke("M60,200 Q128,176 196,200 Q128,222 60,200", WOOD_D, 4)
    return a


def production_ring():
    a = Art()
    a.circle(128, 128, 110, None, OUT, 30)
    a.circle(128, 128, 110, None, WHITE, 18)
    return a


def lock():
    a = Art()
    a.shadow(128, 226, 80)
    a.path("M78,116 L78,82 A50,50 0 0 1 178,82 L178,116 L154,116 L154,84 A26,26 0 0 0 102,84 L102,116 Z", GREY_L)
    a.rect(52, 110, 152, 112, 18, GOLD)
    a.rect(52, 110, 152, 26, 12, GOLD_L, False)
    a.rect(52, 110, 152, 112, 18, None)
    a.circle(128, 156, 15, DARK)
    a.rect(121, 160, 14, 34, 6, DARK)
    return a


def badge(fill, dark, symbol):
    a = Art()
    a.circle(128, 128, 104, fill, OUT, 10)
    a.circle(128, 128, 86, None, dark, 8)
    symbol(a)
    return a


def surplus_ok():
    def up(a):
        a.poly([(128, 56), (190, 126), (152, 126), (152, 196), (104, 196), (104, 126), (66, 126)], WHITE, OUT, 8)
    return badge(GREEN, GREEN_D, up)


def surplus_warn():
    def bang(a):
        a.rect(110, 52, 36, 100, 18, WHITE, OUT, 8)
        a.circle(128, 186, 20, WHITE, OUT, 8)
    return badge(RED, RED_D, bang)


# --- nine-slice panels and buttons ------------------------------------------------------------------
# Each keeps every feature inside its border (written in Sprites.json) or uniform along the
# edges, so the sliced middle stretches cleanly.

def panel():
    a = Art()
    a.rect(4, 4, 248, 248, 30, "#e2d4b8", OUT, 6)
    a.rect(7, 7, 242, 236, 27, CREAM, False)
    return a


def panel_dark():
    a = Art()
    a.rect(4, 4, 248, 248, 30, "#2c221d", "#1f1814", 6)
    a.rect(7, 7, 242, 236, 27, DARK, False)
    a.rect(16, 10, 224, 10, 5, DARK_L, False)
    return a


def window_frame():
    a = Art()
    a.rect(4, 4, 248, 248, 44, ORANGE_D, OUT, 6)
    a.rect(8, 8, 240, 234, 40, ORANGE, False)
    a.rect(26, 26, 204, 204, 24, CREAM, OUT, 5)
    return a


def window_header():
    a = Art()
    a.rect(4, 4, 248, 248, 30, ORANGE_D, OUT, 6)
    a.rect(7, 7, 242, 232, 27, ORANGE, False)
    a.rect(18, 12, 220, 14, 7, "#f7b46c", False)
    return a


def sliced_button(face, lip, light):
    a = Art()
    a.rect(4, 10, 248, 242, 32, lip, OUT, 6)
    a.rect(7, 7, 242, 228, 30, face, False)
    a.rect(4, 4, 248, 234, 32, None, OUT, 6)
    a.rect(20, 14, 216, 14, 7, light, False)
    return a


def button():
    return sliced_button(ORANGE, ORANGE_D, "#f7b46c")


def button_green():
    return sliced_button(GREEN, GREEN_D, "#9fd27f")


def button_grey():
    return sliced_button(GREY, GREY_D, GREY_L)


def button_round():
    a = Art()
    a.circle(128, 136, 116, "#d8c7a6", OUT, 8)
    a.circle(128, 124, 108, CREAM, False)
    a.circle(128, 128, 116, None, OUT, 8)
    return a


def close():
    a = Art()
    a.circle(128, 134, 110, RED_D, OUT, 8)
    a.circle(128, 124, 104, RED, False)
    a.circle(128, 128, 110, None, OUT, 8)
    a.line([(86, 86), (170, 170)], OUT, 40)
    a.line([(170, 86), (86, 170)], OUT, 40)
    a.line([(86, 86), (170, 170)], WHITE, 26)
    a.line([(170, 86), (86, 170)], WHITE, 26)
    return a


def bar_back():
    a = Art(256, 64)
    a.rect(3, 3, 250, 58, 16, "#3d302a", OUT, 5)
    a.rect(8, 8, 240, 10, 5, "#2c221d", False)
    return a


def bar_fill():
    # Near white, so the builder's tint gives it its colour; the darker lower half shades it.
    a = Art(256, 64)
    a.rect(3, 3, 250, 58, 16, "#e6e6e6", False)
    a.rect(3, 3, 250, 34, 16, WHITE, False)
    a.rect(16, 10, 224, 8, 4, WHITE, False)
    return a


def white():
    a = Art()
    a.rect(0, 0, 256, 256, 0, WHITE, False)
    return a


# --- currencies and boosters -------------------------------------------------------------------

def coins():
    a = Art()
    a.shadow(128, 222, 100)
    a.ellipse(96, 190, 70, 26, GOLD_D)
    a.ellipse(96, 178, 70, 26, GOLD)
    a.ellipse(96, 164, 70, 26, GOLD_D)
    a.ellipse(96, 152, 70, 26, GOLD)
    coin(a, 156, 112, 74)
    a.stroke("M110,86 A52,52 0 0 1 140,58", WHITE, 8, 0.8)
    return a


def gems():
    a = Art()
    a.shadow(128, 222, 90)
    gem(a, 128, 124, 96)
    return a


def knowledge_points():
    a = Art()
    a.shadow(128, 226, 70)
    bulb(a, 128, 140, 88)
    for ang in (-165, -130, -50, -15):
        x1, y1 = arc_point(128, 95, 84, ang)
        x2, y2 = arc_point(128, 95, 100, ang)
        a.line([(x1, y1), (x2, y2)], GOLD_D, 8)
    return a


def research_points():
    a = Art()
    a.shadow(128, 226, 84)
    flask(a, 128, 126, 100)
    return a


def booster_card(fill, dark, draw_symbol):
    a = Art()
    a.rect(24, 14, 208, 228, 28, dark, OUT, 8)
    a.rect(28, 18, 200, 212, 24, fill, False)
    a.rect(24, 14, 208, 228, 28, None, OUT, 8)
    a.circle(128, 108, 74, CREAM, OUT, 6)
    draw_symbol(a)
    # "x2" in strokes along the bottom
    a.line([(92, 176), (120, 212)], OUT, 20)
    a.line([(120, 176), (92, 212)], OUT, 20)
    a.stroke("M136,184 Q140,172 154,172 Q170,172 170,186 Q170,196 136,212 L172,212", OUT, 20)
    a.line([(92, 176), (120, 212)], WHITE, 10)
    a.line([(120, 176), (92, 212)], WHITE, 10)
    a.stroke("M136,184 Q140,172 154,172 Q170,172 170,186 Q170,196 136,212 L172,212", WHITE, 10)
    return a


def booster_coins():
    return booster_card(ORANGE, ORANGE_D, lambda a: coin(a, 128, 108, 52))


def booster_research():
    return booster_card(GREEN, GREEN_D, lambda a: flask(a, 128, 110, 52))


def booster_knowledge():
    return booster_card(PURPLE, PURPLE_D, lambda a: bulb(a, 128, 100, 48))


def merchant_cart(a, s, ox, oy):
    def build(b):
        b.line([(20, 100), (-10, 70)], WOOD_D, 10)
        b.rect(14, 70, 160, 50, 8, WOOD)
        b.line([(30, 84), (158, 84)], WOOD_D, 4)
        b.rect(30, 34, 46, 40, 4, SAND)
        b.rect(84, 24, 50, 50, 4, WOOD_L)
        b.line([(84, 48), (134, 48)], WOOD_D, 4)
        b.circle(154, 54, 20, RED)
        b.circle(60, 130, 26, DARK)
        b.circle(60, 130, 9, GOLD, False)
        b.circle(140, 130, 26, DARK)
        b.circle(140, 130, 9, GOLD, False)
    a.group(f"translate({fmt(ox)},{fmt(oy)}) scale({s})", build)


def booster_auto_trade():
    return booster_card(BLUE_D, "#2f7aa2", lambda a: merchant_cart(a, 0.5, 80, 66))


def merchant():
    a = Art()
    a.shadow(128, 222, 100)
    merchant_cart(a, 1.0, 40, 56)
    return a


def auto_building():
    a = Art()
    a.shadow(128, 226, 96)
    a.rect(60, 200, 70, 20, 4, GREY_D)
    a.line([(94, 200), (94, 50)], OUT, 22)
    a.line([(94, 200), (94, 50)], GOLD, 12)
    for y in range(70, 200, 26):
        a.line([(88, y), (100, y + 14)], GOLD_D, 4)
    a.line([(40, 52), (226, 52)], OUT, 22)
    a.line([(40, 52), (226, 52)], GOLD, 12)
    a.rect(46, 44, 34, 34, 4, GREY)
    a.line([(196, 52), (196, 132)], OUT, 4)
    a.stroke("M196,132 q12,6 6,18 q-6,10 -16,2", OUT, 6)
    a.rect(156, 152, 64, 40, 4, BRICK)
    return a


def plus():
    a = Art()
    a.circle(128, 128, 108, GREEN, OUT, 8)
    a.line([(128, 68), (128, 188)], OUT, 44)
    a.line([(68, 128), (188, 128)], OUT, 44)
    a.line([(128, 68), (128, 188)], WHITE, 28)
    a.line([(68, 128), (188, 128)], WHITE, 28)
    return a


def minus():
    a = Art()
    a.circle(128, 128, 108, ORANGE, OUT, 8)
    a.line([(68, 128), (188, 128)], OUT, 44)
    a.line([(68, 128), (188, 128)], WHITE, 28)
    return a


def multiplier():
    a = Art()
    a.rect(8, 44, 240, 168, 84, PURPLE_D, OUT, 8)
    a.rect(12, 40, 232, 160, 80, PURPLE, False)
    a.rect(8, 44, 240, 168, 84, None, OUT, 8)
    a.rect(50, 52, 156, 18, 9, "#b993dd", False)
    return a


# --- HUD and window icons ---------------------------------------------------------------------------

def calendar(a, x, y, w, h):
    a.rect(x, y, w, h, 20, CREAM)
    a.rect(x, y, w, h * 0.28, 18, RED)
    a.rect(x, y + h * 0.16, w, h * 0.12, 0, RED, False)
    a.line([(x, y + h * 0.28), (x + w, y + h * 0.28)], OUT, W)
    for rx in (x + w * 0.28, x + w * 0.72):
        a.rect(rx - 8, y - 18, 16, 36, 8, GREY_L)


def daily_bonus():
    a = Art()
    a.shadow(128, 230, 96)
    calendar(a, 30, 40, 196, 182)
    a.poly(star_points(128, 150, 54, 24), GOLD, OUT, 6)
    return a


def settings():
    a = Art()
    a.shadow(128, 228, 90)
    a.path(gear_path(128, 124, 104, 80, 8, 34), GREY)
    a.circle(128, 124, 58, None, GREY_D, 8)
    return a


def shop():
    a = Art()
    a.shadow(128, 230, 96)
    a.stroke("M88,96 L88,70 A40,40 0 0 1 168,70 L168,96", OUT, 20)
    a.stroke("M88,96 L88,70 A40,40 0 0 1 168,70 L168,96", WOOD_L, 9)
    a.path("M44,92 L212,92 L228,216 Q228,226 218,226 L38,226 Q28,226 28,216 Z", ORANGE)
    a.rect(44, 92, 168, 20, 6, ORANGE_D, False)
    a.path("M44,92 L212,92 L228,216 Q228,226 218,226 L38,226 Q28,226 28,216 Z", None)
    a.poly(star_points(128, 162, 38, 17), GOLD_L, OUT, 5)
    return a


def research():
    a = Art()
    a.shadow(128, 230, 90)
    flask(a, 112, 126, 98, BLUE)
    a.path(gear_path(184, 176, 44, 33, 8, 13), GREY)
    return a


def built_list():
    a = Art()
    a.shadow(128, 232, 84)
    a.rect(44, 24, 168, 204, 16, SAND)
    a.rect(88, 12, 80, 30, 10, GREY_D)
    for i, roof in enumerate([RED, BLUE_D, GREEN_D]):
        y = 66 + i * 52
        a.rect(70, y + 10, 30, 24, 2, CREAM, OUT, 4)
        a.poly([(64, y + 12), (85, y - 6), (106, y + 12)], roof, OUT, 4)
        a.line([(120, y + 18), (190, y + 18)], WOOD_D, 10)
    return a


def prestige():
    a = Art()
    a.shadow(128, 230, 90)
    a.poly(star_points(128, 128, 116, 52), GOLD, OUT, 8)
    a.poly(star_points(128, 128, 62, 28), GOLD_L, False)
    return a


def language():
    a = Art()
    a.shadow(128, 232, 86)
    a.circle(128, 124, 100, BLUE)
    a.path("M60,84 Q80,60 112,66 Q124,90 104,108 Q84,112 86,134 Q70,140 52,122 Z", GREEN, OUT, 5)
    a.path("M140,60 Q176,58 200,92 Q196,112 172,108 Q160,124 176,150 Q166,182 140,200 Q128,172 138,150 "
           "Q122,132 140,114 Q132,88 140,60 Z", GREEN, OUT, 5)
    a.stroke("M28,124 L228,124 M128,24 Q70,124 128,224 M128,24 Q186,124 128,224", BLUE_L, 5, 0.8)
    a.circle(128, 124, 100, None)
    return a


def music():
    a = Art()
    a.shadow(128, 230, 86)
    a.path("M96,60 L208,32 L208,166 L192,166 L192,76 L112,96 L112,186 L96,186 Z", PURPLE)
    a.ellipse(86, 190, 40, 30, PURPLE)
    a.ellipse(182, 170, 40, 30, PURPLE)
    a.stroke("M72,178 Q80,170 92,172", "#c8a4ea", 7)
    return a


def sound():
    a = Art()
    a.shadow(128, 226, 86)
    a.path("M30,96 L74,96 L134,44 L134,212 L74,160 L30,160 Z", GREY_L)
    a.rect(30, 96, 44, 64, 8, GREY)
    a.stroke("M160,96 Q180,128 160,160", OUT, 16)
    a.stroke("M188,70 Q226,128 188,186", OUT, 16)
    a.stroke("M160,96 Q180,128 160,160", BLUE, 8)
    a.stroke("M188,70 Q226,128 188,186", BLUE, 8)
    return a


def watch_ad():
    a = Art()
    a.shadow(128, 228, 100)
    a.rect(24, 44, 208, 146, 20, DARK)
    a.rect(38, 58, 180, 118, 10, BLUE_D, False)
    a.poly([(108, 84), (108, 150), (164, 117)], WHITE, OUT, 6)
    a.rect(96, 196, 64, 22, 8, GREY)
    return a


def chest_body(a):
    a.rect(34, 116, 188, 104, 14, WOOD)
    a.rect(34, 150, 188, 14, 0, GOLD_D, False)
    a.rect(34, 116, 188, 104, 14, None)
    a.rect(48, 116, 20, 104, 4, GOLD_D, OUT, 4)
    a.rect(188, 116, 20, 104, 4, GOLD_D, OUT, 4)


def chest():
    a = Art()
    a.shadow(128, 228, 106)
    chest_body(a)
    a.path("M30,124 L30,96 Q30,48 128,48 Q226,48 226,96 L226,124 Z", WOOD_L)
    a.rect(48, 52, 20, 72, 4, GOLD_D, OUT, 4)
    a.rect(188, 52, 20, 72, 4, GOLD_D, OUT, 4)
    a.rect(108, 104, 40, 48, 8, GOLD)
    a.circle(128, 122, 7, DARK, False)
    return a


def chest_open():
    a = Art()
    a.shadow(128, 228, 106)
    a.path("M40,118 L58,30 Q128,8 198,30 L216,118 Z", WOOD_D)
    a.path("M62,110 L76,44 Q128,28 180,44 L194,110 Z", "#6b3f22", False)
    for ang, r in [(-60, 120), (-90, 130), (-120, 120)]:
        x, y = arc_point(128, 128, r, ang)
        a.line([(128 + (x - 128) * 0.45, 128 + (y - 128) * 0.45), (x, y)], GOLD_L, 10)
    a.ellipse(128, 118, 90, 24, GOLD, OUT, 5)
    coin(a, 96, 108, 22)
    coin(a, 150, 104, 24)
    gem(a, 124, 96, 20)
    chest_body(a)
    a.rect(108, 116, 40, 30, 8, GOLD)
    return a


def calendar_cell(face, edge, mark):
    a = Art()
    a.rect(10, 10, 236, 236, 34, edge, OUT, 8)
    a.rect(26, 26, 204, 204, 24, face, False)
    mark(a)
    return a


def calendar_cell_claimed():
    def tick(a):
        a.line([(76, 132), (112, 168), (184, 92)], OUT, 40)
        a.line([(76, 132), (112, 168), (184, 92)], GREEN, 24)
    return calendar_cell("#efe6d2", "#d9ccb0", tick)


def calendar_cell_today():
    def glow(a):
        a.rect(10, 10, 236, 236, 34, None, GOLD_L, 6)
        a.poly(star_points(128, 130, 40, 18), GOLD, OUT, 5)
    return calendar_cell(CREAM, ORANGE, glow)


def calendar_cell_future():
    return calendar_cell("#ddd3c2", "#c4b8a4", lambda a: None)


def offer_badge():
    a = Art()
    a.poly([(8, 96), (54, 96), (54, 176), (8, 176), (26, 136)], RED_D)
    a.poly([(248, 96), (202, 96), (202, 176), (248, 176), (230, 136)], RED_D)
    a.poly([(38, 164), (54, 176), (54, 164)], "#7d2a21", OUT, 4)
    a.poly([(218, 164), (202, 176), (202, 164)], "#7d2a21", OUT, 4)
    a.rect(38, 72, 180, 92, 10, RED)
    a.rect(46, 80, 164, 14, 7, "#ef8b7c", False)
    a.poly(star_points(128, 120, 26, 12), GOLD_L, OUT, 4)
    return a


def tap_hand():
    a = Art()
    a.path("M104,40 Q104,20 122,20 Q140,20 140,40 L140,110 Q150,96 164,102 Q176,108 174,122 Q186,112 198,120 "
           "Q208,128 204,144 Q216,142 222,156 L214,200 Q206,236 168,240 L124,240 Q96,238 82,214 L50,160 "
           "Q42,144 56,136 Q70,130 82,144 L104,172 Z", SKIN)
    a.stroke("M140,110 L140,148 M174,122 L172,150 M204,144 L200,162", OUT, 5)
    a.rect(96, 226, 124, 26, 8, BLUE_D)
    a.stroke("M84,38 Q78,14 96,4 M150,8 Q168,16 160,40", GOLD_D, 7)
    return a


def dialog_bubble():
    a = Art()
    # the tail stays inside the lower left corner cell, so slicing never stretches it
    a.path("M10,248 L14,206 L38,220 Z", CREAM, OUT, 6)
    a.rect(4, 4, 248, 222, 30, CREAM, OUT, 6)
    a.path("M14,238 L17,212 L33,221 Z", CREAM, False)
    return a


def check():
    a = Art()
    a.line([(48, 132), (104, 188), (212, 72)], OUT, 52)
    a.line([(48, 132), (104, 188), (212, 72)], GREEN, 34)
    return a


def clock():
    a = Art()
    a.shadow(128, 232, 86)
    a.rect(112, 10, 32, 24, 6, GREY)
    a.circle(128, 132, 100, GREY_D)
    a.circle(128, 132, 82, CREAM, OUT, 5)
    for h in range(12):
        x1, y1 = arc_point(128, 132, 70, h * 30)
        x2, y2 = arc_point(128, 132, 60 if h % 3 == 0 else 66, h * 30)
        a.line([(x1, y1), (x2, y2)], OUT, 6 if h % 3 == 0 else 4)
    a.line([(128, 132), (128, 80)], OUT, 10)
    a.line([(128, 132), (166, 152)], RED, 8)
    a.circle(128, 132, 9, OUT, False)
    return a


# --- logo and application icon ------------------------------------------------------------------------

def mark(a, cx, cy, s):
    """The game's mark: a gear with a chain link through it."""
    a.path(gear_path(cx, cy, 100 * s, 78 * s, 10, 36 * s), ORANGE, OUT, 8 * s)
    a.circle(cx, cy, 56 * s, None, ORANGE_D, 8 * s)
    def link(b):
        b.rect(-70 * s, -24 * s, 88 * s, 48 * s, 24 * s, None, OUT, 26 * s)
        b.rect(-70 * s, -24 * s, 88 * s, 48 * s, 24 * s, None, GREY_L, 12 * s)
        b.rect(-18 * s, -24 * s, 88 * s, 48 * s, 24 * s, None, OUT, 26 * s)
        b.rect(-18 * s, -24 * s, 88 * s, 48 * s, 24 * s, None, STEEL, 12 * s)
        b.line([(-22 * s, -24 * s), (8 * s, -24 * s)], GREY_L, 12 * s)
    a.group(f"translate({fmt(cx)},{fmt(cy)}) rotate(-30)", link)


# Single-stroke letters on a grid: x-height 100, baseline 0, widths in units; drawn scaled.
LETTERS = {
    "C": (104, "M98,-128 A66,66 0 1 0 98,-20"),
    "h": (78, "M10,-150 L10,0 M10,-60 A34,34 0 0 1 78,-60 L78,0"),
    "a": (84, "M76,-100 L76,0 M76,-50 A36,46 0 1 0 76,-49"),
    "i": (20, "M10,-100 L10,0 M10,-138 L10,-136"),
    "n": (78, "M10,-100 L10,0 M10,-60 A34,34 0 0 1 78,-60 L78,0"),
    "w": (118, "M6,-100 L32,0 L60,-76 L88,0 L114,-100"),
    "o": (92, "M46,-100 A40,50 0 1 0 46.1,-100"),
    "r": (62, "M10,-100 L10,0 M10,-56 A40,40 0 0 1 62,-92"),
    "k": (74, "M10,-150 L10,0 M70,-100 L12,-44 M34,-62 L74,0"),
    "s": (70, "M64,-88 Q54,-102 36,-102 Q8,-102 8,-76 Q8,-56 36,-50 Q66,-44 66,-24 Q66,2 36,2 Q14,2 4,-14"),
}


def word(a, text, x, base, scale, color, width, outline, opacity=None):
    """The text in the stroke letters: an outline pass under a colour pass (with no colour,
    only the outline pass, as for a shadow)."""
    passes = [(outline, width + 14)] + ([(color, width)] if color else [])
    for stroke_color, stroke_width in passes:
        pos = x
        for ch in text:
            adv, d = LETTERS[ch]
            a.group(f"translate({fmt(pos)},{fmt(base)}) scale({scale})",
                    lambda b, d=d: b.stroke(d, stroke_color, stroke_width, opacity))
            pos += (adv + 26) * scale


def logo():
    a = Art(1280, 256)
    mark(a, 128, 128, 1.0)
    word(a, "Chainworks", 274, 204, 0.95, None, 24, SHADOW, opacity=0.2)
    word(a, "Chainworks", 268, 198, 0.95, CREAM, 24, OUT)
    return a


def app_icon():
    a = Art()
    a.rect(8, 8, 240, 240, 52, ORANGE_D, OUT, 6)
    a.rect(12, 12, 232, 224, 48, GOLD, False)
    a.rect(8, 8, 240, 240, 52, None, OUT, 6)
    mark(a, 128, 124, 0.9)
    return a


# --- the table ----------------------------------------------------------------------------------------

DRAWINGS = {name: fn for name, fn in globals().items()
            if callable(fn) and (name.startswith(("resource_", "building_")) or name in {
                "logo", "app_icon", "map_ground", "map_road", "production_ring", "lock", "surplus_ok",
                "surplus_warn", "panel", "panel_dark", "window_frame", "window_header", "button",
                "button_green", "button_grey", "button_round", "close", "bar_back", "bar_fill", "white",
                "coins", "gems", "knowledge_points", "research_points", "booster_coins", "booster_research",
                "booster_auto_trade", "booster_knowledge", "merchant", "auto_building", "plus", "minus",
                "multiplier", "daily_bonus", "settings", "shop", "research", "built_list", "prestige",
                "language", "music", "sound", "watch_ad", "chest", "chest_open", "calendar_cell_claimed",
                "calendar_cell_today", "calendar_cell_future", "offer_badge", "tap_hand", "dialog_bubble",
                "check", "clock"})}


def sprite_names():
    with open(os.path.join(CONTENT, "Scenes", "Sprites.json"), encoding="utf-8") as f:
        return [entry["Name"] for entry in json.load(f)["Sprites"]]


def main():
    names = sprite_names()
    missing = [n for n in names if n not in DRAWINGS]
    if "--check" not in sys.argv:
        folder = os.path.join(CONTENT, "Art")
        os.makedirs(folder, exist_ok=True)
        for name in names:
            if name in DRAWINGS:
                with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
                    f.write(DRAWINGS[name]().svg())
        print(f"{len(names) - len(missing)} sprites written to content/Art/")
    for name in missing:
        print(f"no drawing for sprite {name}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
