"""Colour-blind marks: every gem again with a symbol of its own colour on its
table, and the pause dialog's switch for them.

The six symbols differ in outline, not in detail, so that they still read
on a tray piece, where a cell is drawn about 23 pixels wide: a disc, a
triangle, a square, a plus, a diamond and a star, each white on a dark rim
of the gem's own hue, filling half the stone.
"""

import numpy as np

import gems
import icons
import palette as P
import raster as R
import style
from registry import CATALOGUE

CELL = gems.CELL
# Half the stone, so the symbol survives the tray's 0.42 scale.
R_SYM = 18.5


def _disc(c, cx, cy):
    return R.circle(c, cx, cy, R_SYM * 0.82)


def _triangle(c, cx, cy):
    r = R_SYM * 1.12
    pts = [(cx, cy - r), (cx + r * 0.94, cy + r * 0.62), (cx - r * 0.94, cy + r * 0.62)]
    return R.polygon(c, [(x, y + 2) for x, y in pts]) - 1.0


def _square(c, cx, cy):
    s = R_SYM * 1.42
    return R.round_rect(c, cx, cy, s, s, 2.5)


def _plus(c, cx, cy):
    arm, w = R_SYM * 0.95, R_SYM * 0.62
    return R.union(R.round_rect(c, cx, cy, 2 * arm, w, 1.5), R.round_rect(c, cx, cy, w, 2 * arm, 1.5))


def _diamond(c, cx, cy):
    r = R_SYM * 1.08
    return R.polygon(c, [(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)]) - 0.6


def _star(c, cx, cy):
    return R.polygon(c, R.star_pts(cx, cy + 1, R_SYM * 1.12, R_SYM * 0.55, 5)) - 0.6


# By colour key; the same order as the gems.
SYMBOLS = {
    "gem_00": ("disc", _disc),
    "gem_01": ("triangle", _triangle),
    "gem_02": ("square", _square),
    "gem_03": ("plus", _plus),
    "gem_04": ("diamond", _diamond),
    "gem_05": ("star", _star),
}


def draw_symbol(c, sdf, base):
    """White symbol on a rim of the gem's darkest shade, lifted by a drop."""
    ink = gems.shadow_of(base, 0.7, 30)
    style.drop_shadow(c, sdf - 3.2, dy=1.4, sigma=1.2, alpha=0.5)
    c.fill(sdf - 3.2, ink)
    c.fill(sdf, R.vertical(c, CELL / 2 - R_SYM, CELL / 2 + R_SYM,
                           [(0.0, (1, 1, 1, 1)), (1.0, R.lighten(base, 0.78))]))


def marked_gem(key, base):
    c = R.Canvas(CELL, CELL, 4)
    m = CELL / 2
    gems.draw_gem(c, m, m, gems.TILE, base)
    draw_symbol(c, SYMBOLS[key][1](c, m, m), base)
    return c.image()


def marks_switch(on):
    """The pause dialog's switch: three of the symbols, struck out when off."""
    c = icons._canvas(icons.B)
    cx, cy = icons.round_button(c, R.hexc("#4f6bff"))
    k = 0.5
    parts = [R.circle(c, cx - 13, cy - 11, 9.5 * k * 2 * 0.82),
             R.polygon(c, [(cx + 13, cy - 23), (cx + 24, cy - 3), (cx + 2, cy - 3)]),
             R.round_rect(c, cx - 13, cy + 13, 19, 19, 2),
             R.polygon(c, R.star_pts(cx + 13, cy + 14, 12, 6, 5))]
    sdf = R.union(*parts)
    if on:
        style.glyph(c, sdf)
    else:
        style.glyph(c, sdf, color=(1, 1, 1, 0.45))
        style.glyph(c, R.capsule(c, cx - 22, cy + 22, cx + 22, cy - 22, 3.6))
    return c.image()


def register():
    for key, base in P.GEMS.items():
        name = SYMBOLS[key][0]
        CATALOGUE.sprite(f"mark_{key}", (CELL, CELL), lambda k=key, b=base: marked_gem(k, b),
                         f"gem of \"{key}\" with its colour-blind mark, a {name} (`MarkedGems` entry {int(key[-1]) + 1})")
    CATALOGUE.sprite("icon_marks_on", (icons.B, icons.B), lambda: marks_switch(True),
                     "colour-blind marks switch, on (`btnMarks` toggle graphic)")
    CATALOGUE.sprite("icon_marks_off", (icons.B, icons.B), lambda: marks_switch(False),
                     "colour-blind marks switch, off (`btnMarks` background)")
