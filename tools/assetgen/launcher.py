"""The app's launcher icon for Android, in every density the launcher asks for.

Not a game sprite (it is not in the catalogue or the manifest): the Android
project's resources, written by `generate.py --android-icons DIR`. The icon is
the game in small: four gems of a 2 x 2 block on the night-blue board, on a
rounded square so that it reads on light and dark home screens alike.
"""

import os

import palette as P
import raster as R
from gems import draw_gem

# Launcher icon sizes by density, in pixels (48 dp).
DENSITIES = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}
_BLOCK = ("gem_00", "gem_04", "gem_03", "gem_02")


def icon(size):
    c = R.Canvas(size, size)
    half = size / 2
    plate = R.round_rect(c, half, half, size * 0.92, size * 0.92, size * 0.2)
    c.paint(c.cov(plate), R.vertical(c, 0, size, [(0, P.BG_TOP), (1, P.BG_BOTTOM)]))
    board = R.round_rect(c, half, half, size * 0.7, size * 0.7, size * 0.1)
    c.fill(board, P.CELL_DEEP)
    gem = size * 0.3
    for i, name in enumerate(_BLOCK):
        cx = half + (gem * 0.52) * (1 if i % 2 else -1)
        cy = half + (gem * 0.52) * (1 if i // 2 else -1)
        draw_gem(c, cx, cy, gem, P.GEMS[name])
    return c.image()


def write_android_icons(res_dir):
    for density, size in DENSITIES.items():
        out = os.path.join(res_dir, "mipmap-" + density)
        os.makedirs(out, exist_ok=True)
        icon(size).save(os.path.join(out, "ic_launcher.png"), optimize=True)
        print(f"icon   mipmap-{density:8s} {size}x{size}")
