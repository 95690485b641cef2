"""Praise banners, the hammer's target frame and smash burst, the tutorial
hand and a few soft light sprites."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import palette as P
import raster as R
import style
from registry import CATALOGUE

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FONT_SC = 2  # the Simplified Chinese face of the collection
TARGET = 216  # the hammer frame: 3 cell centres per axis fit, 4 span 219

PRAISE = [  # (text, gradient top to bottom) by the number of lines minus two
    ("精彩！", ["#e6fbff", "#7fe3ff", "#2f8cff"]),
    ("太棒了！", ["#fff8c8", "#ffcf2e", "#ff7a1a"]),
    ("完美！", ["#ffe3f6", "#ff5fc0", "#9b45f0"]),
]


def text_masks(c, text, px, strokes):
    """Coverage masks of `text` centred on the canvas: the plain glyphs and
    one per stroke width (output pixels)."""
    s = c.ss
    font = ImageFont.truetype(FONT, int(px * s), index=FONT_SC)
    size = (c.w * s, c.h * s)
    probe = ImageDraw.Draw(Image.new("L", size))
    x0, y0, x1, y1 = probe.textbbox((0, 0), text, font=font)
    org = ((size[0] - (x1 - x0)) / 2 - x0, (size[1] - (y1 - y0)) / 2 - y0)
    out = []
    for w in [0] + list(strokes):
        img = Image.new("L", size)
        ImageDraw.Draw(img).text(org, text, font=font, fill=255, stroke_width=int(w * s), stroke_fill=255)
        out.append(np.asarray(img, np.float32) / 255.0)
    top = (org[1] + y0) / s
    return out, top, top + (y1 - y0) / s


def draw_title(c, text, px, stops, ink=P.INK, outer=9, inner=4.5):
    """Outlined title text: drop shadow, dark rim, white inner rim, a
    gradient fill and a shine over its upper part."""
    (fill, mid, out), top, bottom = text_masks(c, text, px, (inner, outer))
    c.paint(style.shifted(R.blur(out, 2.5 * c.ss), 0, 5, c.ss), (0, 0, 0, 0.5))
    c.paint(out, ink)
    c.paint(mid, (1, 1, 1, 1))
    grad = R.vertical(c, top, bottom, [(i / (len(stops) - 1), R.hexc(h)) for i, h in enumerate(stops)])
    c.paint(fill, grad)
    band = fill * np.clip((top + (bottom - top) * 0.45 - c.Y) / 3.0, 0, 1)
    c.paint(band, (1, 1, 1, 0.35))


def praise(i):
    text, stops = PRAISE[i]
    c = R.Canvas(440, 180, 3)
    draw_title(c, text, 104, stops)
    rng = np.random.default_rng(300 + i)
    for k in range(5):
        x = 30 + rng.uniform(0, 380)
        y = 20 + rng.uniform(0, 140) if k % 2 else (22 if k < 3 else 158)
        r = rng.uniform(7, 13)
        c.fill(R.polygon(c, R.star_pts(x, y, r, r * 0.22, 4)), (1, 1, 1, 0.95), soft=0.4)
    return c.image()


def new_record():
    c = R.Canvas(260, 96, 3)
    pill = R.round_rect(c, 130, 48, 244, 72, 24)
    style.sticker(c, pill, R.hexc("#ff4f6d"), outline=3.5)
    (fill, out), _, _ = text_masks(c, "新纪录", 44, (3.5,))
    c.paint(style.shifted(out, 0, 2, c.ss), R.darken(R.hexc("#ff4f6d"), 0.6))
    c.paint(out, R.darken(R.hexc("#ff4f6d"), 0.6))
    c.paint(fill, R.vertical(c, 26, 70, [(0, (1, 1, 1, 1)), (1, R.hexc("#ffe2a8"))]))
    for x, y in ((24, 20), (238, 74)):
        c.fill(R.polygon(c, R.star_pts(x, y, 10, 2.2, 4)), (1, 1, 0.85, 1))
    return c.image()


def hammer_target():
    s = TARGET
    c = R.Canvas(s, s, 4)
    box = R.round_rect(c, s / 2, s / 2, s - 16, s - 16, 18)
    c.fill(box, (1.0, 0.35, 0.2, 0.14))
    glow = R.soft_mask(c, np.abs(box) - 2, 3.5)
    c.paint(glow, (1.0, 0.45, 0.2, 0.9), mode="add")
    c.fill(np.abs(box) - 1.6, (1.0, 0.7, 0.45, 1))
    arm = 38
    m = 8
    for sx in (1, -1):
        for sy in (1, -1):
            x0 = s / 2 - sx * (s / 2 - m)
            y0 = s / 2 - sy * (s / 2 - m)
            br = R.union(R.capsule(c, x0, y0, x0 + sx * arm, y0, 4.5), R.capsule(c, x0, y0, x0, y0 + sy * arm, 4.5))
            c.fill(br - 2, (0.35, 0.05, 0.05, 0.8))
            c.fill(br, R.vertical(c, 0, s, [(0, (1, 0.95, 0.8, 1)), (1, (1, 0.75, 0.5, 1))]))
    return c.image()


def smash():
    s = 240
    c = R.Canvas(s, s, 3)
    m = s / 2
    rng = np.random.default_rng(77)
    c.paint(np.ones(c.X.shape, np.float32),
            R.radial(c, m, m, 118, [(0, (1, 0.9, 0.5, 0.9)), (0.6, (1, 0.5, 0.15, 0.35)), (1, (1, 0.4, 0.1, 0))]))
    for k in range(10):
        a = np.radians(k * 36 + rng.uniform(-8, 8))
        r0, r1 = 70, rng.uniform(96, 114)
        c.fill(R.capsule(c, m + np.cos(a) * r0, m + np.sin(a) * r0, m + np.cos(a) * r1, m + np.sin(a) * r1,
                         rng.uniform(2, 3.5)), (1, 0.95, 0.75, 0.9))
    spikes = []
    for i in range(24):
        r = (rng.uniform(74, 92) if i % 2 == 0 else rng.uniform(40, 50))
        a = np.radians(i * 15 - 90)
        spikes.append((m + r * np.cos(a), m + r * np.sin(a)))
    burst = R.polygon(c, spikes)
    c.fill(burst - 3.5, R.hexc("#a8280e"))
    c.fill(burst, R.radial(c, m, m, 90, [(0, R.hexc("#fff6c0")), (0.45, R.hexc("#ffc62e")), (1, R.hexc("#ff6a1a"))]))
    core = R.polygon(c, R.star_pts(m, m, 46, 26, 8, -67.5))
    c.fill(core, (1, 1, 0.92, 0.95), soft=2)
    for k in range(9):
        a = rng.uniform(0, 2 * np.pi)
        r = rng.uniform(58, 100)
        x, y = m + np.cos(a) * r, m + np.sin(a) * r
        size = rng.uniform(5, 9)
        chip = R.polygon(c, R.rot_pts([(x, y - size), (x + size, y), (x, y + size * 0.8), (x - size * 0.9, y)],
                                      x, y, rng.uniform(0, 90)))
        key = f"gem_0{k % 6}"
        c.fill(chip - 1.5, R.darken(P.GEMS[key], 0.55))
        c.fill(chip, R.lighten(P.GEMS[key], 0.15))
    return c.image()


HAND_TILT = -24
HAND_TIP = (58.0, 13.0)


def hand():
    w, h = 128, 152
    c = R.Canvas(w, h, 4)
    cx, cy = 64, 84
    X, Y = R.rotated(c, cx, cy, HAND_TILT)
    R_ = lambda *a: R.round_rect(c, *a, X=X, Y=Y)

    def cap(x0, y0, x1, y1, r):
        px, py = X - x0, Y - y0
        dx, dy = x1 - x0, y1 - y0
        t = np.clip((px * dx + py * dy) / (dx * dx + dy * dy), 0, 1)
        return np.hypot(px - t * dx, py - t * dy) - r

    finger = cap(58, 20, 58, 74, 11)
    palm = R_(72, 100, 54, 52, 18)
    knuckles = [cap(70, 74, 88, 74, 10), cap(72, 88, 92, 88, 10), cap(72, 102, 90, 102, 9.5)]
    thumb = cap(50, 100, 38, 80, 9.5)
    skin = R.union(finger, palm, *knuckles, thumb)
    cuff = R_(76, 132, 50, 24, 7)
    style.sticker(c, cuff, R.hexc("#3a8dff"), outline=3.2, ink=P.INK)
    style.sticker(c, skin, R.hexc("#fff4ea"), outline=3.5, ink=P.INK, light=0.3, dark=0.12, gloss=0.2)
    for k in knuckles[:2]:  # creases between the curled fingers
        c.fill(np.maximum(np.abs(k) - 0.9, 68 - X), R.hexc("#d9b9a6"))
    (nx, ny), = R.rot_pts([(53.0, 26.0)], cx, cy, HAND_TILT)
    nail = R.ellipse(c, nx, ny, 3.2, 6)
    c.fill(R.intersect(nail, finger + 3), (1, 1, 1, 0.85), soft=0.8)
    return c.image()


def hand_hotspot():
    (x, y), = R.rot_pts([HAND_TIP], 64, 84, HAND_TILT)
    return int(round(x)), int(round(y))


def sparkle():
    c = R.Canvas(64, 64, 4)
    c.paint(np.ones(c.X.shape, np.float32), R.radial(c, 32, 32, 30, [(0, (1, 1, 1, 0.55)), (1, (1, 1, 1, 0))]))
    c.fill(R.polygon(c, R.star_pts(32, 32, 30, 5, 4)), (1, 1, 1, 1), soft=0.5)
    return c.image()


def glow_soft():
    c = R.Canvas(128, 128, 2)
    t = lambda a: (1, 1, 1, a)
    c.paint(np.ones(c.X.shape, np.float32), R.radial(c, 64, 64, 64, [(0, t(1)), (0.35, t(0.55)), (1, t(0))]))
    return c.image()


def glow_rays():
    s = 512
    c = R.Canvas(s, s, 2)
    ang = R.angle_from_top(c, s / 2, s / 2)
    rays = c.cov(np.abs((ang % 30) - 15) - 6.5, soft=1.2)
    fade = np.clip(1 - np.hypot(c.X - s / 2, c.Y - s / 2) / (s / 2), 0, 1) ** 1.3
    c.paint(rays * fade, (1.0, 0.9, 0.55, 0.55))
    c.paint(np.ones(c.X.shape, np.float32),
            R.radial(c, s / 2, s / 2, s / 2, [(0, (1, 0.95, 0.7, 0.7)), (0.4, (1, 0.85, 0.5, 0.15)), (1, (1, 1, 1, 0))]))
    return c.image()


def register():
    sp = CATALOGUE.sprite
    for i, (text, _) in enumerate(PRAISE):
        sp(f"praise_{i}", (440, 180), lambda i=i: praise(i),
           f"praise image {i} (`scoreTipText[{i}]`): \"{text}\" for {i + 2}{'+' if i == 2 else ''} lines")
    sp("badge_new_record", (260, 96), new_record, "\"新纪录\" badge of the game-over dialog")
    sp("hammer_target", (TARGET, TARGET), hammer_target, "hammer's target frame over 3x3 cells (`clearTip`)",
       border=(50, 50, 50, 50))
    sp("hammer_smash", (240, 240), smash, "smash burst after a hammer strike (`animBomb`)")
    sp("hand_pointer", (128, 152), hand, "tutorial hand (`hand`); hotspot is the fingertip",
       hotspot=hand_hotspot())
    sp("sparkle", (64, 64), sparkle, "white four-point sparkle for tinted effects")
    sp("glow_soft", (128, 128), glow_soft, "soft white glow for tinted effects")
    sp("glow_rays", (512, 512), glow_rays, "rotating light rays behind prizes and records")
