"""Gem tiles and the board cell sprites.

A gem is a cut stone seen from above: a dark girdle outline, four bevel
facets lit from the top left, a flat table with a soft sheen, a glossy
highlight and a small glint. Every gem shares the cut; only the hue changes.
"""

import numpy as np

import palette as P
import raster as R
from registry import CATALOGUE

CELL = 72  # one board cell, in pixels (1 pixel = 1 canvas unit)
TILE = 68  # the stone leaves a 2-pixel margin so neighbours read apart


def shadow_of(base, t, turn=24):
    return R.darken(R.hue_toward(base, 270, turn), t)


def facet_colors(base):
    return {
        "top": R.lighten(base, 0.55),
        "left": R.lighten(base, 0.22),
        "right": shadow_of(base, 0.18, 16),
        "bottom": shadow_of(base, 0.38),
    }


def draw_gem(c, cx, cy, size, base, flash=0.0, shadow=True, glow=0.0):
    """Draw one gem centred at (cx, cy), `size` pixels wide."""
    k = size / TILE
    r = 12 * k
    if shadow:
        sh = R.soft_mask(c, R.round_rect(c, cx, cy + 1.6 * k, size, size, r), 1.2 * k)
        c.paint(sh, (0, 0, 0, 0.38))
    if glow > 0:
        g = R.soft_mask(c, R.round_rect(c, cx, cy, size, size, r), 6 * k)
        c.paint(g * glow, R.with_alpha(R.lighten(base, 0.6), 1.0), mode="add")
    layer = c.blank()
    outer = R.round_rect(c, cx, cy, size, size, r)
    layer.fill(outer, shadow_of(base, 0.6, 30))
    body = R.round_rect(c, cx, cy, size - 2.6 * k, size - 2.6 * k, r - 1.3 * k)
    layer.paint(c.cov(body), _facets(c, cx, cy, base))
    bevel = 11.5 * k
    ts = size - 2 * bevel
    table = R.round_rect(c, cx, cy, ts, ts, 4.5 * k)
    _table(layer, c, cx, cy, ts, table, base, k)
    _edges(layer, c, cx, cy, size, r, k)
    if flash > 0:
        layer.paint(c.cov(outer) * flash, (1, 1, 1, 1), mode="atop")
    c.stamp(layer)


def _facets(c, cx, cy, base):
    f = facet_colors(base)
    dx, dy = c.X - cx, c.Y - cy
    vert = c.cov(np.abs(dx) - np.abs(dy))[..., None]
    up = c.cov(dy)[..., None]
    left = c.cov(dx)[..., None]
    col = lambda name: np.array(f[name] + (1.0,), np.float32)
    out = vert * (up * col("top") + (1 - up) * col("bottom"))
    out += (1 - vert) * (left * col("left") + (1 - left) * col("right"))
    # A gentle fall-off toward the bottom right keeps the facets from
    # looking flat.
    shade = 1.0 - 0.10 * np.clip((dx + dy) / (TILE * 0.9) + 0.5, 0, 1)
    out[..., :3] *= shade[..., None]
    return out


def _table(layer, c, cx, cy, ts, table, base, k):
    grad = R.vertical(c, cy - ts / 2, cy + ts / 2,
                      [(0.0, R.lighten(base, 0.22)), (1.0, shadow_of(base, 0.08, 12))])
    layer.fill(table, grad)
    sheen = R.radial(c, cx - 0.2 * ts, cy - 0.25 * ts, 0.8 * ts,
                     [(0.0, R.lighten(base, 0.55) + (0.75,)), (1.0, R.lighten(base, 0.3) + (0.0,))])
    layer.fill(table, sheen)
    tmask = c.cov(table)
    gloss = R.ellipse(c, cx - 3 * k, cy - 10.5 * k, 21 * k, 9.5 * k)
    ggrad = R.vertical(c, cy - 20 * k, cy - 2 * k, [(0.0, (1, 1, 1, 0.55)), (1.0, (1, 1, 1, 0.04))])
    layer.paint(c.cov(gloss, soft=0.8 * k) * tmask, ggrad)
    # A lit rim on the table's upper-left edge, a shaded one lower right.
    edge = c.cov(np.abs(table) - 0.7 * k)
    dx, dy = c.X - cx, c.Y - cy
    lit = np.clip(-(dx + dy) / (ts * 0.7), 0, 1)
    layer.paint(edge * lit, (1, 1, 1, 0.42))
    layer.paint(edge * np.clip((dx + dy) / (ts * 0.7), 0, 1), R.darken(base, 0.55) + (0.5,))


def _edges(layer, c, cx, cy, size, r, k):
    dx, dy = c.X - cx, c.Y - cy
    inner = R.round_rect(c, cx, cy, size - 3.6 * k, size - 3.6 * k, r - 1.8 * k)
    rim = c.cov(np.abs(inner) - 0.55 * k)
    top_left = np.clip(-(dx + dy) / (size * 0.8) + 0.15, 0, 1)
    layer.paint(rim * top_left, (1, 1, 1, 0.55))
    gx, gy = cx - size * 0.19, cy - size * 0.2
    glint = R.polygon(c, R.star_pts(gx, gy, 5.5 * k, 1.1 * k, 4))
    layer.fill(glint, (1, 1, 1, 0.9), soft=0.3 * k)
    layer.fill(R.circle(c, gx, gy, 1.5 * k), (1, 1, 1, 1))


def gem_image(base):
    c = R.Canvas(CELL, CELL, 4)
    draw_gem(c, CELL / 2, CELL / 2, TILE, base)
    return c.image()


def light_cell():
    """The line highlight: a white-hot stone with a warm halo, brighter than
    any gem colour so a line about to clear reads at a glance."""
    c = R.Canvas(CELL, CELL, 4)
    m = CELL / 2
    halo = R.soft_mask(c, np.abs(R.round_rect(c, m, m, TILE + 2, TILE + 2, 13)) - 1.0, 1.6)
    c.paint(halo, (1.0, 0.85, 0.4, 0.9))
    draw_gem(c, m, m, TILE, P.GEM_LIGHT, shadow=False, flash=0.35)
    tile = c.cov(R.round_rect(c, m, m, TILE, TILE, 12))
    c.paint(tile, R.radial(c, m - 6, m - 8, 44, [(0.0, (1, 1, 1, 0.55)), (1.0, (1, 1, 1, 0.0))]), mode="add")
    return c.image()


def empty_cell():
    """A recessed slot: darker at the top where the lip shades it."""
    c = R.Canvas(CELL, CELL, 4)
    m = CELL / 2
    outer = R.round_rect(c, m, m, TILE, TILE, 12)
    c.fill(outer, R.vertical(c, 2, 70, [(0.0, P.CELL_DEEP), (1.0, P.CELL)]))
    inner_shadow = 1.0 - R.soft_mask(c, R.round_rect(c, m, m + 3, TILE - 2, TILE - 4, 11), 2.2)
    c.paint(inner_shadow * c.cov(outer), (0.02, 0.02, 0.08, 0.55))
    lip = c.cov(np.abs(R.round_rect(c, m, m, TILE - 1, TILE - 1, 11.5)) - 0.5)
    c.paint(lip * np.clip((c.Y - 40) / 30, 0, 1), (0.55, 0.62, 1.0, 0.30))
    c.paint(lip * np.clip((32 - c.Y) / 30, 0, 1), (0.0, 0.0, 0.0, 0.35))
    dot = R.round_rect(c, m, m, 10, 10, 3)
    c.fill(dot, (0.45, 0.52, 0.95, 0.07))
    return c.image()


def cover():
    """Darkening laid over a gem; the gem stays faintly visible."""
    c = R.Canvas(CELL, CELL, 4)
    m = CELL / 2
    c.fill(R.round_rect(c, m, m, TILE, TILE, 12), (0.03, 0.03, 0.09, 0.66))
    return c.image()


def register():
    for key, base in P.GEMS.items():
        CATALOGUE.sprite(key, (CELL, CELL), lambda b=base: gem_image(b),
                         f"gem of colour key \"{key}\" (`Gems` entry {int(key[-1]) + 1})")
    CATALOGUE.sprite("gem_default", (CELL, CELL), lambda: gem_image(P.GEM_FALLBACK),
                     "fallback gem for an unknown colour key (`Gems` entry 0)")
    CATALOGUE.sprite("cell_light", (CELL, CELL), light_cell,
                     "line highlight shown on cells of a line about to clear (`eleLight`)")
    CATALOGUE.sprite("cell_empty", (CELL, CELL), empty_cell,
                     "empty board cell, the image on the cell template's own node")
    CATALOGUE.sprite("cell_cover", (CELL, CELL), cover,
                     "dark overlay of a cell: game-over darkening, hammer target, unplaceable piece (`cover`)")
