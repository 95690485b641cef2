"""The lucky wheel: a disc of eight sectors and the pointer that turns over it.

Sector i is centred i x 45 degrees clockwise from the top, matching a pointer
whose local angle is i x -45. Four hues repeat around the disc, chosen so
the prize laid over each sector stands out: violet under the refreshes (0,
4), sky blue under the hammers (2, 6), raspberry and teal under the coins.
The prize pictures and captions are laid over the sectors by the game.
"""

import numpy as np

import palette as P
import raster as R
import style
from registry import CATALOGUE

D = 600
SECTORS = ["#7f5cff", "#ee4a80", "#3e9cff", "#1fb89c", "#7f5cff", "#ee4a80", "#3e9cff", "#1fb89c"]
POINTER_W, POINTER_H = 120, 340


def disc():
    c = R.Canvas(D, D, 2)
    m = D / 2
    style.drop_shadow(c, R.circle(c, m, m, 292), dy=5, sigma=4, alpha=0.5)
    c.fill(R.circle(c, m, m, 296), R.darken(P.GOLD_DARK, 0.6))
    c.fill(R.circle(c, m, m, 292), R.linear(c, 0, 0, D, D, [(0, R.lighten(P.GOLD, 0.45)), (0.5, P.GOLD[:3]),
                                                             (1, P.GOLD_DARK[:3])]))
    c.fill(R.circle(c, m, m, 264), R.darken(P.GOLD_DARK, 0.6))
    _sectors(c, m)
    _bulbs(c, m)
    c.fill(R.circle(c, m, m, 70), R.darken(P.GOLD_DARK, 0.6))
    c.fill(R.circle(c, m, m, 66), R.radial(c, m, m, 66, [(0, R.hexc("#3a3f8f")), (1, R.hexc("#1c1f52"))]))
    gloss = R.vertical(c, 10, m, [(0, (1, 1, 1, 0.16)), (1, (1, 1, 1, 0))])
    c.paint(c.cov(R.circle(c, m, m, 260)) * c.cov(R.circle(c, m - 40, m - 60, 240), soft=40), gloss)
    return c.image()


def _sectors(c, m):
    ang = R.angle_from_top(c, m, m)
    idx = (((ang + 22.5) % 360) // 45).astype(int)
    rad = np.hypot(c.X - m, c.Y - m)
    base = np.array([R.hexc(h) for h in SECTORS], np.float32)[idx]
    shade = np.clip(0.72 + 0.28 * rad / 260, 0, 1)[..., None]
    col = base.copy()
    col[..., :3] = base[..., :3] * shade + (1 - shade) * 0.08
    # Alternate a lighter inner band to give each sector some depth.
    band = np.clip(1 - np.abs(rad - 205) / 40, 0, 1)[..., None] * 0.12
    col[..., :3] = col[..., :3] + (1 - col[..., :3]) * band
    inside = R.circle(c, m, m, 260)
    c.paint(c.cov(inside), col)
    q = (ang + 22.5) % 45
    dist_to_seam = np.minimum(q, 45 - q) * rad * np.pi / 180
    c.paint(c.cov(dist_to_seam - 2.2) * c.cov(inside), R.darken(P.GOLD_DARK, 0.45))
    c.paint(c.cov(dist_to_seam - 1.2) * c.cov(inside), R.lighten(P.GOLD, 0.5))
    c.fill(R.ring(c, m, m, 259, 3), R.darken(P.GOLD_DARK, 0.45))


def _bulbs(c, m):
    for i in range(24):
        t = np.radians(i * 15 + 7.5)
        x, y = m + 278 * np.sin(t), m - 278 * np.cos(t)
        lit = i % 2 == 0
        col = (1.0, 0.98, 0.85) if lit else (1.0, 0.75, 0.35)
        c.fill(R.circle(c, x, y, 8.5), R.darken(P.GOLD_DARK, 0.55))
        c.fill(R.circle(c, x, y, 6.5), R.radial(c, x - 2, y - 2, 8, [(0, (1, 1, 1)), (1, col)]))
        if lit:
            c.fill(R.circle(c, x, y, 12), (1, 0.95, 0.7, 0.35), soft=6, mode="add")


def pointer():
    c = R.Canvas(POINTER_W, POINTER_H, 4)
    mx, my = POINTER_W / 2, POINTER_H / 2
    needle = R.polygon(c, [(mx, 10), (mx + 30, my - 20), (mx, my + 10), (mx - 30, my - 20)])
    style.sticker(c, needle, P.RED, outline=3.5, gloss=0)
    half = R.intersect(needle, c.X - mx)
    c.fill(half, (1, 1, 1, 0.22))
    c.fill(R.intersect(needle + 6, mx - c.X), (0, 0, 0, 0.12))
    hub = R.circle(c, mx, my, 44)
    style.sticker(c, hub, P.GOLD, outline=3.5, ink=R.darken(P.GOLD_DARK, 0.5))
    c.fill(R.circle(c, mx, my, 30), R.darken(P.GOLD_DARK, 0.45))
    c.fill(R.circle(c, mx, my, 27), R.radial(c, mx - 8, my - 8, 36, [(0, R.lighten(P.RED, 0.5)), (1, R.darken(P.RED, 0.3))]))
    c.fill(R.ellipse(c, mx - 8, my - 10, 10, 6), (1, 1, 1, 0.7), soft=1)
    return c.image()


def register():
    CATALOGUE.sprite("wheel_disc", (D, D), disc,
                     "lucky wheel: eight prize sectors, sector i centred i*45 degrees clockwise from the top")
    CATALOGUE.sprite("wheel_pointer", (POINTER_W, POINTER_H), pointer,
                     "wheel pointer (`pointer`); turns about its centre, the hub; the tip points up at angle 0")
