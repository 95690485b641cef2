"""Clearing animation: ten frames per colour in which the gem swells, flashes
and bursts into shards and sparkles.

Frames are 144x144 so the debris may fly past the 72x72 cell; the gem of
frame 0 sits exactly where the cell's gem was.
"""

import numpy as np

import gems
import palette as P
import raster as R
from registry import CATALOGUE

SIZE = 144
FRAMES = 10
M = SIZE / 2


def _plan(seed):
    rng = np.random.default_rng(seed)
    shards = []
    for i in range(11):
        ang = (i + rng.uniform(-0.3, 0.3)) * 2 * np.pi / 11
        shards.append({
            "ang": ang,
            "r0": rng.uniform(4, 14),
            "dist": rng.uniform(34, 56),
            "size": rng.uniform(10, 16),
            "rot0": rng.uniform(0, 360),
            "spin": rng.uniform(-160, 160),
            "face": ("top", "left", "right", "top")[i % 4],
            "shape": rng.uniform(0.55, 1.0, 3),
        })
    sparks = []
    for i in range(9):
        ang = rng.uniform(0, 2 * np.pi)
        sparks.append({
            "x": M + np.cos(ang) * rng.uniform(22, 60),
            "y": M + np.sin(ang) * rng.uniform(22, 60),
            "start": rng.integers(2, 6),
            "life": rng.integers(3, 5),
            "size": rng.uniform(6, 11),
        })
    return shards, sparks


def _gem_phase(c, f, base):
    if f > 1:
        return
    scale = (1.0, 1.12)[f]
    layer = c.blank()
    gems.draw_gem(layer, M, M, gems.TILE * scale, base, flash=(0.12, 0.5)[f], shadow=f == 0,
                  glow=(0.45, 1.0)[f])
    c.stamp(layer)


def _flash(c, f, base):
    strength = {1: 0.45, 2: 1.0, 3: 0.4, 4: 0.12}.get(f, 0.0)
    if strength == 0:
        return
    rad = 34 + 6 * f
    glow = R.radial(c, M, M, rad, [(0.0, (1, 1, 1, strength)),
                                   (0.35, R.lighten(base, 0.45) + (strength * 0.8,)),
                                   (1.0, R.lighten(base, 0.2) + (0.0,))])
    c.paint(np.ones(c.X.shape, np.float32), glow, mode="add")


def _ring(c, f, base):
    if not 2 <= f <= 6:
        return
    u = (f - 2) / 4
    rad = 26 + 40 * (1 - (1 - u) ** 2)
    width = 6 * (1 - u) + 1.2
    c.fill(R.ring(c, M, M, rad, width), R.lighten(base, 0.5) + (0.9 * (1 - u) ** 1.2,), soft=0.6, mode="add")


def _shards(c, f, base, shards):
    if f < 2:
        return
    u = (f - 2) / (FRAMES - 3)
    ease = 1 - (1 - u) ** 2.2
    cols = gems.facet_colors(base)
    for s in shards:
        r = s["r0"] + s["dist"] * ease
        x = M + np.cos(s["ang"]) * r
        y = M + np.sin(s["ang"]) * r + 12 * u * u  # a hint of gravity
        size = s["size"] * (1 - 0.55 * u)
        alpha = 1.0 if u < 0.55 else max(0.0, 1 - (u - 0.55) / 0.45)
        if alpha <= 0 or size < 1:
            continue
        a, b, d = s["shape"]
        pts = [(x, y - size * a), (x + size * b * 0.8, y - size * 0.1),
               (x + size * 0.2, y + size * d * 0.7), (x - size * 0.75, y + size * 0.2)]
        pts = R.rot_pts(pts, x, y, s["rot0"] + s["spin"] * u)
        sdf = R.polygon(c, pts)
        c.fill(sdf, R.darken(base, 0.5) + (alpha,))
        c.fill(sdf + 0.9, cols[s["face"]] + (alpha,))
        hx, hy = (pts[0][0] + pts[3][0] + x) / 3, (pts[0][1] + pts[3][1] + y) / 3
        c.fill(R.circle(c, hx, hy, size * 0.16), (1, 1, 1, alpha * 0.85), soft=0.4)


def _sparks(c, f, base, sparks):
    for s in sparks:
        age = f - s["start"]
        if age < 0 or age >= s["life"]:
            continue
        k = np.sin(np.pi * (age + 0.5) / s["life"])
        size = s["size"] * (0.45 + 0.55 * k)
        halo = R.radial(c, s["x"], s["y"], size * 1.3,
                        [(0.0, R.lighten(base, 0.5) + (0.6 * k,)), (1.0, R.lighten(base, 0.5) + (0.0,))])
        c.paint(np.ones(c.X.shape, np.float32), halo, mode="add")
        c.fill(R.polygon(c, R.star_pts(s["x"], s["y"], size, size * 0.2, 4)), (1, 1, 1, 0.95 * k + 0.05))


def frame(color_index, f):
    key = f"gem_0{color_index}"
    base = P.GEMS[key]
    shards, sparks = _plan(1000 + color_index)
    c = R.Canvas(SIZE, SIZE, 3)
    _flash(c, f, base)
    _ring(c, f, base)
    _gem_phase(c, f, base)
    _shards(c, f, base, shards)
    _sparks(c, f, base, sparks)
    return c.image()


def register():
    for k in range(6):
        for f in range(FRAMES):
            CATALOGUE.sprite(f"anim_gem_0{k}_0{f}", (SIZE, SIZE), lambda k=k, f=f: frame(k, f),
                             f"clearing animation of \"gem_0{k}\", frame {f} (`GemFrames`)")
