#!/usr/bin/env python3
"""Draws the decoration skins 4 to 9 of every kind, with their icons and templates.

Skins 1 to 3 are drawn by hand. Each later skin is a theme: its colours and motifs below make its wall, floor, awning,
counter, table top, shelf, rug and ornament, so that each kind looks different in every theme. Run it after a change:

    tools/art/decorations.py
"""

import math
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "assets"
SPRITES = ROOT / "Sprites" / "Avatar"
TEMPLATES = ROOT / "Prefabs" / "Scene" / "Avatar"
SNACKS = ROOT / "Sprites" / "Snacks"
INK = "#4a2c2a"

THEMES = {
    4: dict(  # Lemon Drop
        wall="#fff1b0", stripe="#ffe88a", motif="lemon", motif_colour="#fffaf0",
        floor=("#fffaf0", "#ffe9a0"), tiles="checker", awning=("#ffd24a", "#fffaf0"), hem="round",
        counter=("#f2b437", "#d99420", "#f8d27a"), top=("#ffe08a", "#f2bf48", "#fff3c2"),
        shelf=("#ffd24a", "#e89a1c"), rug="flower", rug_colours=("#ffe27a", "#fff6c8"), ornament="sunflower",
        snacks=("07", "09")),
    5: dict(  # Cocoa
        wall="#ecd5c0", stripe="#e2c5aa", motif="dots", motif_colour="#f6e6d6",
        floor=("#c99468", "#b88256"), tiles="planks", awning=("#8a5236", "#f6e6d6"), hem="flat",
        counter=("#7a4630", "#5e331f", "#9c6444"), top=("#b07a50", "#8f5d38", "#c99468"),
        shelf=("#8a5236", "#6b3d26"), rug="bar", rug_colours=("#8a5236", "#a86d45"), ornament="mug",
        snacks=("10", "12")),
    6: dict(  # Grape Soda
        wall="#e8deff", stripe="#dccfff", motif="bubbles", motif_colour="#ffffff",
        floor=("#f1ebff", "#dfd2ff"), tiles="dots", awning=("#b58cf7", "#fffaf0"), hem="point",
        counter=("#7d55cf", "#6543b0", "#9b78e0"), top=("#c9b3ff", "#a98ce8", "#e3d7ff"),
        shelf=("#9b6fe6", "#7d55cf"), rug="bubble", rug_colours=("#c9b3ff", "#e8deff"), ornament="soda",
        snacks=("13", "14")),
    7: dict(  # Matcha
        wall="#dcf0cd", stripe="#cfe9bb", motif="leaves", motif_colour="#b9dca0",
        floor=("#eef7dd", "#d6ebbd"), tiles="large", awning=("#7ddb57", "#fffaf0"), hem="round",
        counter=("#5f9e4a", "#4a8538", "#86c06f"), top=("#bfe3a4", "#95c97a", "#dff2cf"),
        shelf=("#7ddb57", "#47a530"), rug="leaf", rug_colours=("#9fdc7e", "#d2f0bf"), ornament="cactus",
        snacks=("15", "16")),
    8: dict(  # Strawberry
        wall="#ffdde5", stripe=None, motif="hearts", motif_colour="#ffc2d0",
        floor=("#fff3f5", "#ffcbd6"), tiles="small", awning=("#f0453e", "#fffaf0"), hem="zigzag",
        counter=("#e85a6a", "#c94454", "#f58a96"), top=("#ffc2cc", "#f095a5", "#ffe0e6"),
        shelf=("#f0453e", "#cc2f36"), rug="heart", rug_colours=("#ff9fb3", "#ffd3dd"), ornament="strawberry",
        snacks=("17", "18")),
    9: dict(  # Cotton Candy
        wall="#ffe3f1", stripe="#dcefff", motif="sprinkles", motif_colour=None,
        floor=("#dcefff", "#ffe3f1"), tiles="checker", awning=("#ff8fb8", "#5cc3f7"), hem="round",
        counter=("#5cc3f7", "#2b8fd0", "#8fd6fa"), top=("#fde7f3", "#f2bcd9", "#ffffff"),
        shelf=("#5cc3f7", "#2b8fd0"), rug="cloud", rug_colours=("#bfe4ff", "#ffd9ec"), ornament="candyfloss",
        snacks=("19", "20")),
}
SPRINKLES = ("#ff8fb8", "#5cc3f7", "#ffd24a", "#7ddb57", "#b58cf7")


def f(value):
    """Short and exact enough."""
    return f"{value:.1f}".rstrip("0").rstrip(".")


class Picture:
    """One SVG, with its gradients numbered in order."""

    def __init__(self, width, height, pivot=None, border=None):
        self.width, self.height, self.pivot, self.border = width, height, pivot, border
        self.defs, self.lines = [], []

    def add(self, line):
        self.lines.append(line)

    def shade(self, face, lip, start, end, at=0.8, across=False):
        """A face with its darker lip below (or to the right), kept inside the shape by two stops almost on top of
        each other."""
        name = f"g{len(self.defs) + 1}"
        if across:
            ends = f'x1="{f(start)}" y1="0" x2="{f(end)}" y2="0"'
        else:
            ends = f'x1="0" y1="{f(start)}" x2="0" y2="{f(end)}"'
        self.defs.append(f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" {ends}><stop offset="{at}" '
                         f'stop-color="{face}"/><stop offset="{at + 0.008:.3f}" stop-color="{lip}"/></linearGradient>')
        return f"url(#{name})"

    def text(self):
        head = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}"'
                + (f' data-pivot="{self.pivot}"' if self.pivot else "")
                + (f' data-border="{self.border}"' if self.border else "") + ">"]
        if self.defs:
            head += ["<defs>", *self.defs, "</defs>"]
        body = [f'<g stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">', *self.lines,
                "</g>", "</svg>"]
        return "\n".join(head + body) + "\n"


# Motifs, each drawn in a box of the given size around a centre.

def heart(x, y, size):
    s = size / 2
    return (f"M{f(x)} {f(y + s * 0.9)}C{f(x - s * 1.3)} {f(y)} {f(x - s * 0.7)} {f(y - s)} {f(x)} {f(y - s * 0.35)}"
            f"C{f(x + s * 0.7)} {f(y - s)} {f(x + s * 1.3)} {f(y)} {f(x)} {f(y + s * 0.9)}z")


def leaf(x, y, size, angle=0):
    s = size / 2
    dx, dy = math.cos(math.radians(angle)) * s, math.sin(math.radians(angle)) * s
    nx, ny = -dy * 0.55, dx * 0.55
    return (f"M{f(x - dx)} {f(y - dy)}Q{f(x + nx)} {f(y + ny)} {f(x + dx)} {f(y + dy)}"
            f"Q{f(x - nx)} {f(y - ny)} {f(x - dx)} {f(y - dy)}z")


def star(x, y, outer, inner, points=5, turn=-90):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / points)
        corners.append(f"{f(x + radius * math.cos(angle))} {f(y + radius * math.sin(angle))}")
    return "M" + "L".join(corners) + "z"


def motif_shapes(kind, colour, x0, y0, width, height, step):
    """The wall's small repeated pictures, as SVG lines, in a staggered grid of `step`."""
    lines = []
    row = 0
    y = y0 + step * 0.6
    while y < y0 + height - step * 0.3:
        x = x0 + step * (0.5 if row % 2 == 0 else 1.0)
        while x < x0 + width:
            size = step * 0.26
            if kind == "lemon":
                lines.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size)}" fill="{colour}" stroke="#ffd24a" '
                             f'stroke-width="{f(size * 0.3)}"/>')
                lines.append(f'<path d="M{f(x - size * 0.6)} {f(y)}h{f(size * 1.2)}M{f(x)} {f(y - size * 0.6)}'
                             f'v{f(size * 1.2)}" fill="none" stroke="#ffe27a" stroke-width="{f(size * 0.16)}"/>')
            elif kind == "dots":
                lines.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * 0.55)}" fill="{colour}" stroke="none"/>')
            elif kind == "bubbles":
                lines.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * (0.6 + 0.4 * (row % 2)))}" fill="none" '
                             f'stroke="{colour}" stroke-width="{f(size * 0.18)}" opacity="0.8"/>')
            elif kind == "leaves":
                lines.append(f'<path d="{leaf(x, y, size * 2, -35 + 70 * (row % 2))}" fill="{colour}" stroke="none"/>')
            elif kind == "hearts":
                lines.append(f'<path d="{heart(x, y, size * 1.6)}" fill="{colour}" stroke="none"/>')
            elif kind == "sprinkles":
                tint = SPRINKLES[(row * 3 + int(x / step)) % len(SPRINKLES)]
                angle = math.radians(35 + 60 * ((row + int(x / step)) % 3))
                dx, dy = math.cos(angle) * size * 0.6, math.sin(angle) * size * 0.6
                lines.append(f'<path d="M{f(x - dx)} {f(y - dy)}L{f(x + dx)} {f(y + dy)}" fill="none" '
                             f'stroke="{tint}" stroke-width="{f(size * 0.35)}"/>')
            x += step
        y += step * 0.7
        row += 1
    return lines


def stripes(colour, x0, y0, width, height, step):
    bars = "".join(f"M{f(x)} {f(y0)}h{f(step / 2)}v{f(height)}h{f(-step / 2)}z"
                   for x in [x0 + step / 4 + i * step for i in range(int(width / step) + 1)] if x < x0 + width)
    return f'<path d="{bars}" fill="{colour}" stroke="none"/>'


def tiles(kind, colours, x0, y0, width, height, unit):
    """The floor's pattern over its plain colour."""
    light, dark = colours
    lines = [f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(width)}" height="{f(height)}" fill="{light}" stroke="none"/>']
    cells = []
    if kind in ("checker", "small", "large"):
        w = unit * {"checker": 1.0, "small": 0.75, "large": 1.5}[kind]
        h = w * 0.75
        for row in range(int(height / h) + 1):
            for column in range(int(width / w) + 1):
                if (row + column) % 2 == 0 and y0 + row * h < y0 + height:
                    cw = min(w, x0 + width - (x0 + column * w))
                    ch = min(h, y0 + height - (y0 + row * h))
                    if cw > 0 and ch > 0:
                        cells.append(f"M{f(x0 + column * w)} {f(y0 + row * h)}h{f(cw)}v{f(ch)}h{f(-cw)}z")
        lines.append(f'<path d="{"".join(cells)}" fill="{dark}" stroke="none"/>')
    elif kind == "planks":
        h = unit * 0.5
        joints = []
        for row in range(int(height / h) + 1):
            y = y0 + row * h
            joints.append(f"M{f(x0)} {f(y)}h{f(width)}")
            offset = (row % 3) * unit * 0.9
            x = x0 + offset
            while x < x0 + width:
                joints.append(f"M{f(x)} {f(y)}v{f(min(h, y0 + height - y))}")
                x += unit * 2.7
        lines[0] = lines[0].replace(light, dark)
        lines.append(f'<path d="{"".join(joints)}" fill="none" stroke="{light}" stroke-width="{f(unit * 0.06)}"/>')
    elif kind == "dots":
        for row in range(int(height / unit) + 1):
            for column in range(int(width / unit) + 2):
                x = x0 + column * unit + (unit / 2 if row % 2 else 0)
                y = y0 + row * unit + unit / 2
                if x < x0 + width and y < y0 + height:
                    cells.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(unit * 0.3)}" fill="{dark}" stroke="none"/>')
        lines += cells
    return lines


# The pieces.

def wall(theme):
    p = Picture(1080, 1100, pivot="0.5 0")
    p.add(f'<rect x="0" y="0" width="1080" height="1100" fill="{theme["wall"]}" stroke="none"/>')
    if theme["stripe"]:
        p.add(stripes(theme["stripe"], 0, 0, 1080, 1100, 180 if theme["motif"] == "sprinkles" else 90))
    if theme["motif_colour"] or theme["motif"] == "sprinkles":
        p.lines += motif_shapes(theme["motif"], theme["motif_colour"], 0, 0, 1080, 1050, 120)
    trim = theme["top"][2]
    p.add(f'<rect x="0" y="1058" width="1080" height="42" fill="{theme["top"][0]}" stroke="none"/>')
    p.add(f'<rect x="0" y="1058" width="1080" height="8" fill="{trim}" stroke="none"/>')
    p.add(f'<rect x="0" y="1094" width="1080" height="6" fill="{INK}" stroke="none"/>')
    return p


def floor(theme):
    p = Picture(1080, 900, pivot="0.5 1")
    p.lines += tiles(theme["tiles"], theme["floor"], 0, 0, 1080, 900, 120)
    p.add(f'<rect x="0" y="0" width="1080" height="18" fill="{INK}" stroke="none" opacity="0.1"/>')
    return p


def hem(kind, x, width, bottom, top=-10, depth=52):
    """A strip of the awning, from its top to its hem."""
    half = width / 2
    side = f"M{f(x)} {f(top)}h{f(width)}v{f(bottom - top)}"
    if kind == "round":
        return f"{side}a{f(half)} {f(depth)} 0 0 1 {f(-width)} 0z"
    if kind == "point":
        return f"{side}l{f(-half)} {f(depth * 0.92)}l{f(-half)} {f(-depth * 0.92)}z"
    if kind == "zigzag":
        quarter, tooth = width / 4, depth * 0.7
        teeth = f"l{f(-quarter)} {f(tooth)}l{f(-quarter)} {f(-tooth)}"
        return f"{side}{teeth}{teeth}z"
    return f"{side}v{f(depth * 0.7)}q{f(-half)} {f(depth * 0.35)} {f(-width)} 0z"


def awning(theme):
    p = Picture(1080, 744, pivot="0.5 0")
    first, second = theme["awning"]
    fills = [p.shade(first, first, 640, 642, 0), p.shade(second, second, 640, 642, 0)]
    width = 120
    for i in range(9):
        p.add(f'<path d="{hem(theme["hem"], i * width, width, 690)}" fill="{INK}" stroke="none" opacity="0.12"/>')
    for i in range(9):
        p.add(f'<path d="{hem(theme["hem"], i * width, width, 680)}" fill="{fills[i % 2]}" stroke-width="7"/>')
    return p


def counter(theme):
    face, line, lip = theme["counter"]
    p = Picture(1080, 1500, pivot="0.5 1")
    p.add(f'<rect x="0" y="0" width="1080" height="1500" fill="{face}" stroke="none"/>')
    if theme["tiles"] == "planks":
        path = "".join(f"M0 {y}H1080" for y in range(120, 1500, 120))
    else:
        path = "".join(f"M{x} 30V1500" for x in range(135, 1080, 135))
    p.add(f'<path d="{path}" fill="none" stroke="{line}" stroke-width="5" opacity="0.6"/>')
    p.add(f'<rect x="0" y="0" width="1080" height="20" fill="{lip}" stroke="none"/>')
    p.add(f'<rect x="0" y="0" width="1080" height="7" fill="{INK}" stroke="none"/>')
    return p


def corner_marks(theme, corners, size):
    """The motif in each corner of a table top."""
    lines = []
    for x, y in corners:
        motif = theme["motif"]
        if motif == "hearts":
            lines.append(f'<path d="{heart(x, y, size)}" fill="#ff8fb8" stroke-width="4"/>')
        elif motif == "leaves":
            lines.append(f'<path d="{leaf(x, y, size * 1.3, -40)}" fill="#7ddb57" stroke-width="4"/>')
        elif motif == "bubbles":
            lines.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * 0.4)}" fill="#fffaf0" stroke-width="4"/>')
        elif motif == "lemon":
            lines.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(size * 0.45)}" fill="#fff6c8" stroke="#ffd24a" '
                         f'stroke-width="6"/>')
        elif motif == "sprinkles":
            lines.append(f'<path d="{star(x, y, size * 0.55, size * 0.25)}" fill="#ffd24a" stroke-width="4"/>')
        else:
            lines.append(f'<rect x="{f(x - size * 0.4)}" y="{f(y - size * 0.4)}" width="{f(size * 0.8)}" '
                         f'height="{f(size * 0.8)}" rx="6" fill="#6b3d26" stroke-width="4"/>')
    return lines


def table(theme):
    face, lip, line = theme["top"]
    p = Picture(1040, 620, border="72 72 72 88")
    p.add(f'<rect x="4" y="4" width="1032" height="612" rx="44" fill="{p.shade(face, lip, 4, 616, 0.958)}" '
          f'stroke-width="7"/>')
    p.add(f'<rect x="22" y="20" width="996" height="558" rx="28" fill="none" stroke="{line}" stroke-width="5"/>')
    p.lines += corner_marks(theme, [(44, 42), (996, 42), (44, 556), (996, 556)], 34)
    return p


def shelf(theme):
    face, lip = theme["shelf"]
    p = Picture(260, 76, pivot="0.5 0.9")
    for flip in (False, True):
        bracket = f'<path d="M36 34h30q0 26-30 32z" fill="{lip}" stroke-width="5"/>'
        p.add(f'<g transform="translate(260 0) scale(-1 1)">\n{bracket}\n</g>' if flip else bracket)
    p.add(f'<rect x="5" y="8" width="250" height="28" rx="13" fill="{p.shade(face, lip, 8, 36, 0.62)}"/>')
    p.add('<path d="M22 17h50" fill="none" stroke="#fff" stroke-width="4" opacity="0.5"/>')
    p.lines += corner_marks(theme, [(130, 22)], 18)
    return p


def rug_outline(kind, cx, cy, rx, ry):
    if kind == "flower":
        points = []
        for i in range(16):
            angle = math.radians(i * 22.5)
            radius = 1.0 if i % 2 == 0 else 0.86
            points.append((cx + rx * radius * math.cos(angle), cy + ry * radius * math.sin(angle)))
        path = f"M{f(points[0][0])} {f(points[0][1])}"
        for i in range(1, 17):
            x, y = points[i % 16]
            px, py = points[i - 1]
            path += f"Q{f((px + x) / 2 + (px + x - 2 * cx) * 0.08)} {f((py + y) / 2 + (py + y - 2 * cy) * 0.08)} " \
                    f"{f(x)} {f(y)}"
        return path + "z"
    if kind == "heart":
        return (f"M{f(cx)} {f(cy + ry)}C{f(cx - rx * 1.25)} {f(cy + ry * 0.1)} {f(cx - rx * 0.75)} {f(cy - ry * 1.35)} "
                f"{f(cx)} {f(cy - ry * 0.45)}C{f(cx + rx * 0.75)} {f(cy - ry * 1.35)} {f(cx + rx * 1.25)} "
                f"{f(cy + ry * 0.1)} {f(cx)} {f(cy + ry)}z")
    if kind == "leaf":
        return (f"M{f(cx - rx)} {f(cy)}Q{f(cx - rx * 0.2)} {f(cy - ry * 1.45)} {f(cx + rx)} {f(cy)}"
                f"Q{f(cx - rx * 0.2)} {f(cy + ry * 1.45)} {f(cx - rx)} {f(cy)}z")
    if kind == "cloud":
        bumps = [(-0.72, 0.1, 0.36), (-0.42, -0.35, 0.42), (0.0, -0.5, 0.46), (0.42, -0.35, 0.42),
                 (0.72, 0.1, 0.36), (0.4, 0.45, 0.42), (0.0, 0.55, 0.44), (-0.4, 0.45, 0.42)]
        return "".join(f"M{f(cx + bx * rx - br * rx)} {f(cy + by * ry)}a{f(br * rx)} {f(br * ry * 1.6)} 0 1 0 "
                       f"{f(2 * br * rx)} 0a{f(br * rx)} {f(br * ry * 1.6)} 0 1 0 {f(-2 * br * rx)} 0z"
                       for bx, by, br in bumps)
    if kind == "bar":
        return f"M{f(cx - rx)} {f(cy - ry)}h{f(2 * rx)}v{f(2 * ry)}h{f(-2 * rx)}z"
    return f"M{f(cx - rx)} {f(cy)}a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0z"


def rug(theme):
    outer, inner = theme["rug_colours"]
    kind = theme["rug"]
    p = Picture(680, 240)
    if kind == "cloud":
        p.add(f'<ellipse cx="340" cy="120" rx="300" ry="88" fill="{outer}" stroke="none"/>')
    p.add(f'<path d="{rug_outline(kind, 340, 120, 318, 98)}" fill="{outer}" stroke="none"/>')
    if kind == "bar":
        for column in range(6):
            for row in range(2):
                p.add(f'<rect x="{48 + column * 98}" y="{44 + row * 80}" width="84" height="68" rx="12" '
                      f'fill="{inner}" stroke="none"/>')
                p.add(f'<path d="M{60 + column * 98} {58 + row * 80}h30" fill="none" stroke="#fff" stroke-width="5" '
                      f'opacity="0.35"/>')
    else:
        scale = {"heart": 0.72, "leaf": 0.74}.get(kind, 0.8)
        middle = "oval" if kind in ("flower", "cloud", "bubble") else kind
        p.add(f'<path d="{rug_outline(middle, 340, 120, 318 * scale, 98 * scale)}" fill="{inner}" stroke="none"/>')
        if kind == "leaf":
            p.add('<path d="M80 120Q340 100 600 120M240 112l-60 -40M360 108l-50 -50M240 128l-60 40M360 132l-50 50"'
                  ' fill="none" stroke="#fff" stroke-width="7" opacity="0.8"/>')
        elif kind == "bubble":
            for x, y, r in [(170, 100, 26), (250, 150, 18), (420, 90, 22), (500, 145, 30), (340, 120, 14)]:
                p.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#fff" stroke-width="6"/>')
        else:
            p.add(f'<path d="{rug_outline("oval", 340, 120, 318 * scale - 24, 98 * scale - 12)}" fill="none" '
                  f'stroke="#fff" stroke-width="6"/>')
    return p


def ornament(theme):
    """An ornament 200 wide, standing on the floor at 304."""
    p = Picture(200, 320, pivot="0.5 0.05")
    p.add(f'<ellipse cx="100" cy="304" rx="70" ry="12" fill="{INK}" stroke="none" opacity="0.15"/>')
    kind = theme["ornament"]
    pot = p.shade("#f0a25a", "#d97f3a", 230, 300)
    if kind == "sunflower":
        p.add('<path d="M100 220V110" fill="none" stroke-width="14"/>')
        p.add('<path d="M100 220V110" fill="none" stroke="#7ddb57" stroke-width="6"/>')
        p.add(f'<path d="{leaf(72, 178, 56, 20)}" fill="#7ddb57" stroke-width="5"/>')
        p.add(f'<path d="{leaf(128, 160, 56, -20)}" fill="#7ddb57" stroke-width="5"/>')
        for i in range(12):
            angle = math.radians(i * 30)
            p.add(f'<path d="{leaf(100 + 50 * math.cos(angle), 84 + 50 * math.sin(angle), 52, i * 30)}" '
                  f'fill="#ffd24a" stroke-width="5"/>')
        p.add('<circle cx="100" cy="84" r="34" fill="#8a5236" stroke-width="6"/>')
        p.add('<path d="M86 84q6 8 14 0M100 84q6 8 14 0" fill="none" stroke="#ffd24a" stroke-width="4"/>')
        p.add('<circle cx="88" cy="72" r="6" fill="#fff" stroke="none" opacity="0.6"/>')
    elif kind == "mug":
        p.add('<path d="M74 70q-12-16 0-30t0-30M100 66q-12-16 0-30t0-30M126 70q-12-16 0-30t0-30" fill="none" '
              'stroke="#fff" stroke-width="8" opacity="0.9"/>')
        p.add('<path d="M146 120q40 0 40 36t-40 36" fill="none" stroke-width="16"/>')
        p.add('<path d="M146 120q40 0 40 36t-40 36" fill="none" stroke="#ff8fb8" stroke-width="7"/>')
        body = p.shade("#ff8fb8", "#e0558c", 100, 230, 0.8)
        p.add(f'<path d="M42 100h116v110q0 20-20 20h-76q-20 0-20-20z" fill="{body}"/>')
        p.add('<ellipse cx="100" cy="100" rx="58" ry="14" fill="#8a5236" stroke-width="6"/>')
        p.add('<circle cx="82" cy="98" r="9" fill="#fffaf0" stroke-width="4"/><circle cx="112" cy="96" r="8" '
              'fill="#fffaf0" stroke-width="4"/>')
        p.add(f'<path d="{heart(100, 164, 40)}" fill="#fffaf0" stroke-width="5"/>')
        p.add('<path d="M56 124v54" fill="none" stroke="#fff" stroke-width="8" opacity="0.6"/>')
        p.add('<rect x="60" y="230" width="80" height="70" rx="12" fill="#8a5236" stroke-width="6"/>')
        p.add('<path d="M40 300h120" fill="none" stroke-width="8"/>')
    elif kind == "soda":
        glass = p.shade("#b58cf7", "#7d55cf", 60, 300, 0.82)
        p.add('<path d="M114 60L136 10" fill="none" stroke-width="14"/>')
        p.add('<path d="M114 60L136 10" fill="none" stroke="#ff8fb8" stroke-width="6"/>')
        p.add(f'<path d="M78 40h44v34q26 20 26 54v152q0 20-20 20h-56q-20 0-20-20v-152q0-34 26-54z" fill="{glass}"/>')
        p.add('<rect x="70" y="26" width="60" height="22" rx="8" fill="#f0453e" stroke-width="6"/>')
        p.add('<rect x="52" y="160" width="96" height="64" rx="10" fill="#fffaf0" stroke-width="5"/>')
        p.add(f'<path d="{star(100, 192, 22, 10)}" fill="#ffd24a" stroke-width="4"/>')
        for x, y, r in [(74, 120, 8), (122, 134, 6), (96, 252, 7), (120, 272, 5)]:
            p.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#fff" stroke-width="4"/>')
        p.add('<path d="M66 130v100" fill="none" stroke="#fff" stroke-width="8" opacity="0.5"/>')
    elif kind == "cactus":
        body = p.shade("#7ddb57", "#47a530", 40, 240, 0.82)
        p.add(f'<path d="M52 150q-22 0-22-26v-30q0-12 12-12t12 12v28h14v28z" fill="{body}" stroke-width="5"/>')
        p.add(f'<path d="M148 130q22 0 22-26v-24q0-12-12-12t-12 12v22h-14v28z" fill="{body}" stroke-width="5"/>')
        p.add(f'<rect x="66" y="40" width="68" height="200" rx="34" fill="{body}"/>')
        p.add('<path d="M100 60v160" fill="none" stroke="#47a530" stroke-width="4" opacity="0.7"/>')
        p.add('<path d="M80 70v60" fill="none" stroke="#fff" stroke-width="8" opacity="0.6"/>')
        for i in range(5):
            p.add(f'<path d="M{f(72 + (14 * i) % 56)} {70 + 32 * i}l-6 -4" fill="none" stroke="#fffaf0" '
                  f'stroke-width="3"/>')
        p.add(f'<path d="{star(100, 38, 20, 10, 6)}" fill="#ff8fb8" stroke-width="5"/>')
        p.add('<circle cx="100" cy="38" r="6" fill="#ffd24a" stroke="none"/>')
        p.add(f'<path d="M54 232h92l-10 64q-2 8-10 8h-52q-8 0-10-8z" fill="{pot}"/>')
        p.add('<rect x="48" y="222" width="104" height="22" rx="9" fill="#f0a25a"/>')
    elif kind == "strawberry":
        p.add('<path d="M100 200v96" fill="none" stroke-width="14"/>')
        p.add('<path d="M100 200v96" fill="none" stroke="#fffaf0" stroke-width="6"/>')
        p.add('<ellipse cx="100" cy="298" rx="48" ry="10" fill="#7ddb57" stroke-width="6"/>')
        berry = p.shade("#f0453e", "#cc2f36", 40, 220, 0.8)
        p.add(f'<path d="M100 212C30 170 30 80 60 58Q100 40 140 58C170 80 170 170 100 212z" fill="{berry}"/>')
        for x, y in [(72, 90), (100, 82), (128, 90), (84, 120), (116, 120), (70, 150), (100, 150), (130, 150),
                     (86, 178), (114, 178)]:
            p.add(f'<ellipse cx="{x}" cy="{y}" rx="3.5" ry="5" fill="#ffe27a" stroke="none"/>')
        for angle in (-60, -20, 20, 60):
            a = math.radians(angle - 90)
            p.add(f'<path d="{leaf(100 + 26 * math.cos(a), 52 + 14 * math.sin(a), 44, angle - 90)}" fill="#7ddb57" '
                  f'stroke-width="5"/>')
        p.add('<path d="M100 44v-22" fill="none" stroke-width="8"/>')
        p.add('<path d="M62 96q4-22 22-30" fill="none" stroke="#fff" stroke-width="8" opacity="0.7"/>')
    else:  # candyfloss
        p.add('<path d="M100 150v146" fill="none" stroke-width="16"/>')
        p.add('<path d="M100 150v146" fill="none" stroke="#fffaf0" stroke-width="7"/>')
        p.add('<ellipse cx="100" cy="298" rx="40" ry="9" fill="#5cc3f7" stroke-width="6"/>')
        p.add(f'<path d="{rug_outline("cloud", 100, 100, 84, 56)}" fill="#ffc2dd" stroke="none"/>')
        p.add(f'<path d="{rug_outline("cloud", 88, 90, 56, 38)}" fill="#bfe4ff" stroke="none"/>')
        p.add(f'<path d="{rug_outline("cloud", 110, 112, 40, 24)}" fill="#ffe3f1" stroke="none"/>')
        p.add('<circle cx="68" cy="74" r="8" fill="#fff" stroke="none" opacity="0.8"/>')
    return p


# Icons, 200 x 200.

def embedded(picture_text, prefix):
    """An SVG's body, with its gradients renamed so that several can share a picture."""
    body = picture_text[picture_text.index(">", picture_text.index("<svg")) + 1:picture_text.rindex("</svg>")]
    defs = re.findall(r"<defs>(.*?)</defs>", body, re.S)
    body = re.sub(r"<defs>.*?</defs>", "", body, flags=re.S)

    def rename(text):
        text = re.sub(r'id="(g\d+)"', rf'id="{prefix}\1"', text)
        return re.sub(r"url\(#(g\d+)\)", rf"url(#{prefix}\1)", text).strip()

    return [rename(d) for d in defs], rename(body)


def icon(pieces):
    """Pieces are (svg text, transform)."""
    p = Picture(200, 200)
    for i, (text, transform) in enumerate(pieces):
        defs, body = embedded(text, f"p{i}")
        p.defs += defs
        p.add(f'<g transform="{transform}">\n{body}\n</g>')
    return p


def floor_icon(theme):
    p = Picture(200, 200)
    p.add(f'<rect x="16" y="16" width="168" height="84" fill="{theme["wall"]}" stroke="none"/>')
    if theme["stripe"]:
        p.add(stripes(theme["stripe"], 16, 16, 168, 84, 34))
    p.lines += motif_shapes(theme["motif"], theme["motif_colour"], 16, 30, 168, 70, 42)
    p.lines += tiles(theme["tiles"], theme["floor"], 16, 100, 168, 84, 28)
    p.add('<path d="M16 100h168" fill="none" stroke-width="4"/>')
    first, second = theme["awning"]
    for i in range(5):
        p.add(f'<path d="{hem(theme["hem"], 16 + i * 33.6, 33.6, 34, 16, 14)}" fill="{(first, second)[i % 2]}" '
              f'stroke-width="4"/>')
    p.add('<rect x="15" y="15" width="170" height="170" rx="8" fill="none" stroke-width="8"/>')
    return p


def table_icon(theme):
    face, lip, line = theme["top"]
    leg, leg_lip = theme["counter"][0], theme["counter"][1]
    p = Picture(200, 200)
    legs = p.shade(leg, leg_lip, 30, 54, 0.6, across=True)
    for flip in (False, True):
        one = f'<rect x="30" y="120" width="24" height="58" rx="7" fill="{legs}"/>'
        p.add(f'<g transform="translate(200 0) scale(-1 1)">\n{one}\n</g>' if flip else one)
    p.add(f'<rect x="14" y="100" width="172" height="36" rx="10" fill="{p.shade(leg, leg_lip, 100, 136)}"/>')
    p.add(f'<rect x="10" y="22" width="180" height="100" rx="18" fill="{p.shade(face, lip, 22, 122, 0.86)}"/>')
    p.add(f'<rect x="20" y="30" width="160" height="80" rx="12" fill="none" stroke="{line}" stroke-width="4"/>')
    for x in (64, 136):
        p.add(f'<ellipse cx="{x}" cy="66" rx="30" ry="14" fill="#fffaf0" stroke-width="4"/>')
        p.add(f'<ellipse cx="{x}" cy="66" rx="18" ry="7" fill="#f3e4c8" stroke="none"/>')
    p.lines += corner_marks(theme, [(28, 38), (172, 38)], 18)
    return p


def main():
    for number, theme in THEMES.items():
        pieces = {"wall": wall(theme), "floor": floor(theme), "awning": awning(theme), "counter": counter(theme),
                  "table": table(theme), "shelf": shelf(theme), "carpet": rug(theme), "item": ornament(theme)}
        for name, picture in pieces.items():
            (SPRITES / f"{name}_{number}.svg").write_text(picture.text())
        snacks = [(SNACKS / f"snack_{n}.svg").read_text() for n in theme["snacks"]]
        shelf_text = pieces["shelf"].text()
        icons = {
            "shelf": icon([(snacks[0], "translate(60 124) scale(0.46) translate(-100 -189)"),
                           (snacks[1], "translate(140 124) scale(0.46) translate(-100 -189)"),
                           (shelf_text, "translate(4 116) scale(0.74)")]),
            "table": table_icon(theme),
            "floor": floor_icon(theme),
            "carpet": icon([(pieces["carpet"].text(), "translate(3 40) scale(0.285 0.5)")]),
            "item": icon([(pieces["item"].text(), "translate(37.5 0) scale(0.625)")]),
        }
        for name, picture in icons.items():
            (SPRITES / f"icon_{name}_{number}.svg").write_text(picture.text())
        for kind in ("Shelf", "Table", "Floor", "Carpet", "Item"):
            template = f'<Object name="{kind}" use="Prefabs/Scene/Avatar/{kind}1" skin="{number}"/>\n'
            (TEMPLATES / f"{kind}{number}.xml").write_text(template)


if __name__ == "__main__":
    main()
