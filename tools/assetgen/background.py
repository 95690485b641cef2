"""The play screen's backdrop: a calm night-blue gradient with a soft glow
behind the board, faint facets and a few out-of-focus gem lights."""

import numpy as np

import palette as P
import raster as R
from registry import CATALOGUE

W, H = 720, 1280


def background():
    c = R.Canvas(W, H, 1)
    c.paint(np.ones(c.X.shape, np.float32),
            R.vertical(c, 0, H, [(0.0, P.BG_TOP), (0.55, P.BG_MID), (1.0, P.BG_BOTTOM)]))
    c.paint(np.ones(c.X.shape, np.float32),
            R.radial(c, W / 2, 560, 640, [(0.0, (0.32, 0.38, 0.95, 0.30)), (1.0, (0.32, 0.38, 0.95, 0.0))]))
    # Faint diamond lattice, strongest in the middle band.
    u = (c.X + c.Y) % 120
    v = (c.X - c.Y) % 120
    lines = np.minimum(np.abs(u - 60), np.abs(v - 60))
    lat = c.cov(lines - 0.6, soft=0.8) * np.exp(-((c.Y - 600) / 520) ** 2)
    c.paint(lat, (0.6, 0.68, 1.0, 0.045))
    rng = np.random.default_rng(2024)
    hues = [(0.55, 0.62, 1.0), (0.45, 0.82, 1.0), (0.74, 0.56, 1.0)]
    for i in range(16):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.uniform(14, 70)
        col = hues[i % len(hues)]
        c.fill(R.circle(c, x, y, r), col + (rng.uniform(0.03, 0.065),), soft=r * 0.25)
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        c.fill(R.circle(c, x, y, rng.uniform(0.6, 1.4)), (0.85, 0.9, 1.0, rng.uniform(0.15, 0.45)))
    vign = np.clip(np.hypot((c.X - W / 2) / (W * 0.75), (c.Y - H * 0.45) / (H * 0.7)), 0, 1) ** 2
    c.paint(vign, (0.0, 0.0, 0.04, 0.55))
    return c.image()


def register():
    CATALOGUE.sprite("bg_main", (W, H), background, "play screen background (720x1280 reference canvas)")
