"""Icons. Objects (hammer, refresh, coin, ...) are colourful stickers on a
transparent 128x128 square; actions (sound, pause, restart, ...) are white
glyphs on a round candy button of 104x104."""

import numpy as np

import palette as P
import raster as R
import style
from registry import CATALOGUE

S = 128
B = 104


def _canvas(size=S):
    return R.Canvas(size, size, 4)


def _glint(c, x, y, r):
    c.fill(R.polygon(c, R.star_pts(x, y, r, r * 0.22, 4)), (1, 1, 1, 0.95), soft=0.3)


# -- object icons ------------------------------------------------------------
def draw_coin(c, cx, cy, r):
    disc = R.circle(c, cx, cy, r)
    style.sticker(c, disc, P.GOLD, outline=max(2.0, r * 0.08), ink=R.darken(P.GOLD_DARK, 0.45), gloss=0.3)
    face = R.circle(c, cx, cy, r * 0.72)
    c.fill(face - r * 0.05, R.darken(P.GOLD, 0.28) + (0.9,))
    c.fill(face, R.vertical(c, cy - r, cy + r, [(0.0, R.darken(P.GOLD, 0.12)), (1.0, R.lighten(P.GOLD, 0.25))]))
    h, w = r * 0.46, r * 0.32
    top, bot = (cx, cy - h), (cx, cy + h)
    left, right = (cx - w, cy), (cx + w, cy)
    c.fill(R.polygon(c, [top, right, bot, left]) - r * 0.05, R.darken(P.GOLD_DARK, 0.2))
    c.fill(R.polygon(c, [top, (cx, cy), left]), R.lighten(P.GOLD, 0.75))
    c.fill(R.polygon(c, [top, right, (cx, cy)]), R.lighten(P.GOLD, 0.35))
    c.fill(R.polygon(c, [left, (cx, cy), bot]), R.lighten(P.GOLD, 0.1))
    c.fill(R.polygon(c, [(cx, cy), right, bot]), R.darken(P.GOLD, 0.18))
    _glint(c, cx - r * 0.5, cy - r * 0.5, r * 0.28)


def coin():
    c = _canvas()
    draw_coin(c, 64, 64, 50)
    return c.image()


def coins():
    c = _canvas()
    draw_coin(c, 44, 52, 33)
    draw_coin(c, 86, 48, 31)
    draw_coin(c, 62, 80, 38)
    return c.image()


def hammer():
    c = _canvas()
    X, Y = R.rotated(c, 64, 64, 40)
    handle = R.round_rect(c, 64, 84, 18, 78, 8, X, Y)
    style.sticker(c, handle, P.WOOD, outline=3, ink=R.darken(P.WOOD, 0.6))
    for y in (100, 110):
        band = R.intersect(R.round_rect(c, 64, y, 20, 5, 2, X, Y), handle)
        c.fill(band, R.darken(P.WOOD, 0.35))
    head = R.round_rect(c, 64, 40, 84, 36, 8, X, Y)
    style.sticker(c, head, P.STEEL, outline=3.2, ink=R.hexc("#2c3250"))
    for x in (27, 101):
        c.fill(R.round_rect(c, x, 40, 10, 36, 4, X, Y) + 1.5, R.lighten(P.STEEL, 0.45))
    collar = R.round_rect(c, 64, 40, 26, 38, 5, X, Y)
    c.fill(collar - 1.2, R.hexc("#2c3250"))
    c.fill(collar, R.vertical(c, 20, 64, [(0.0, R.hexc("#ffd34d")), (1.0, R.hexc("#d8861a"))]))
    _glint(c, 40, 28, 8)
    return c.image()


def draw_refresh(c, cx, cy, rad, width, color, outline=3.0, ink=None, sticker=True):
    ang = R.angle_from_top(c, cx, cy)
    arcs, heads = [], []
    for start, end in ((25, 150), (205, 330)):
        wedge = c.cov(np.abs(((ang - start) % 360) - (end - start) / 2) - (end - start) / 2, soft=0) > 0.5
        arc = np.where(wedge, R.ring(c, cx, cy, rad, width), 1e3)
        arcs.append(arc)
        t = np.radians(end)
        px, py = cx + rad * np.sin(t), cy - rad * np.cos(t)
        tx, ty = np.cos(t), np.sin(t)
        nx, ny = np.sin(t), -np.cos(t)
        hw = width * 1.15
        pts = [(px + nx * hw, py + ny * hw), (px - nx * hw, py - ny * hw),
               (px + tx * width * 1.4, py + ty * width * 1.4)]
        heads.append(R.polygon(c, pts))
    # A rounded tail end for each arc.
    for start in (25, 205):
        t = np.radians(start)
        heads.append(R.circle(c, cx + rad * np.sin(t), cy - rad * np.cos(t), width / 2))
    sdf = R.union(*arcs, *heads)
    if sticker:
        style.sticker(c, sdf, color, outline=outline, ink=ink)
    else:
        style.glyph(c, sdf)


def refresh():
    c = _canvas()
    draw_refresh(c, 64, 64, 36, 17, R.hexc("#27d3a2"), outline=3.2)
    return c.image()


def wheel():
    c = _canvas()
    cx, cy = 64, 68
    style.drop_shadow(c, R.circle(c, cx, cy, 52), dy=3, alpha=0.35)
    c.fill(R.circle(c, cx, cy, 55), R.darken(P.GOLD_DARK, 0.5))
    c.fill(R.circle(c, cx, cy, 52), R.vertical(c, 14, 120, [(0.0, R.lighten(P.GOLD, 0.3)), (1.0, P.GOLD_DARK)]))
    ang = R.angle_from_top(c, cx, cy)
    sector = (((ang + 22.5) % 360) // 45).astype(int)
    cols = np.array([R.hexc(h) for h in ("#7b5cff", "#ffcf3a", "#29c7b0", "#ffcf3a",
                                          "#ff5a86", "#ffcf3a", "#3d8bff", "#ffcf3a")], np.float32)
    inner = R.circle(c, cx, cy, 43)
    c.paint(c.cov(inner), cols[sector])
    c.paint(c.cov(inner) * np.clip(1 - np.hypot(c.X - cx, c.Y - cy) / 43, 0, 1), (1, 1, 1, 0.35))
    q = (ang + 22.5) % 45
    seam = np.minimum(q, 45 - q) * np.hypot(c.X - cx, c.Y - cy) * np.pi / 180 - 0.8
    c.paint(c.cov(seam) * c.cov(inner), (1, 1, 1, 0.7))
    for i in range(8):
        t = np.radians(i * 45 + 22.5)
        c.fill(R.circle(c, cx + 48 * np.sin(t), cy - 48 * np.cos(t), 2.6), (1, 0.98, 0.8, 1))
    c.fill(R.circle(c, cx, cy, 11), R.darken(P.GOLD_DARK, 0.4))
    c.fill(R.circle(c, cx, cy, 9), R.vertical(c, cy - 9, cy + 9, [(0, R.lighten(P.GOLD, 0.5)), (1, P.GOLD_DARK)]))
    pin = R.polygon(c, [(cx - 11, 6), (cx + 11, 6), (cx, 30)])
    style.sticker(c, pin, P.RED, outline=2.5, shadow=False)
    return c.image()


def quest():
    c = _canvas()
    board = R.round_rect(c, 64, 70, 84, 100, 12)
    style.sticker(c, board, R.hexc("#8a5cf0"), outline=3.2)
    paper = R.round_rect(c, 64, 74, 66, 80, 6)
    c.fill(paper, R.vertical(c, 34, 114, [(0.0, R.hexc("#fffaf0")), (1.0, R.hexc("#e9e0cf"))]))
    clip = R.round_rect(c, 64, 24, 40, 20, 7)
    style.sticker(c, clip, P.GOLD, outline=2.5, shadow=False, gloss=0.4)
    c.fill(R.circle(c, 64, 21, 4), R.darken(P.GOLD_DARK, 0.4))
    for i, y in enumerate((52, 74, 96)):
        box = R.round_rect(c, 44, y, 14, 14, 4)
        c.fill(box - 1.2, R.hexc("#c9bfae"))
        c.fill(box, (1, 1, 1, 1))
        if i < 2:
            tick = R.union(R.capsule(c, 39, y, 43.5, y + 5, 2.6), R.capsule(c, 43.5, y + 5, 52, y - 7, 2.6))
            c.fill(tick - 1.2, R.darken(P.BUTTONS["green"], 0.5))
            c.fill(tick, P.BUTTONS["green"])
        c.fill(R.capsule(c, 58, y, 84, y, 3.2), R.hexc("#b9ad98"))
    return c.image()


def crown():
    c = _canvas()
    body = R.polygon(c, [(20, 92), (14, 42), (42, 64), (64, 28), (86, 64), (114, 42), (108, 92)])
    band = R.round_rect(c, 64, 98, 92, 20, 6)
    tips = [R.circle(c, x, y, 8) for x, y in ((14, 40), (64, 25), (114, 40))]
    shape = R.union(body, band, *tips)
    style.sticker(c, shape, P.GOLD, outline=3.5, ink=R.darken(P.GOLD_DARK, 0.45))
    c.fill(np.abs(c.Y - 88) - 1.2 + (np.abs(c.X - 64) > 44) * 99, R.darken(P.GOLD_DARK, 0.1) + (0.6,))
    for x, key in ((40, "gem_04"), (64, "gem_00"), (88, "gem_03")):
        gem = R.polygon(c, [(x, 90), (x + 8, 98), (x, 106), (x - 8, 98)])
        c.fill(gem - 1.5, R.darken(P.GEMS[key], 0.55))
        c.fill(gem, R.vertical(c, 90, 106, [(0, R.lighten(P.GEMS[key], 0.45)), (1, P.GEMS[key][:3])]))
    _glint(c, 44, 54, 9)
    return c.image()


def video():
    c = _canvas()
    pink = R.hexc("#ff5a7e")
    body = R.round_rect(c, 54, 66, 80, 62, 14)
    lens = R.polygon(c, [(86, 58), (118, 40), (118, 92), (86, 74)])
    lens = R.union(lens, R.round_rect(c, 110, 66, 14, 56, 5))
    style.sticker(c, R.union(body, lens), pink, outline=3.2)
    play = R.polygon(c, [(44, 50), (72, 66), (44, 82)])
    style.glyph(c, play - 1.5)
    return c.image()


def _heart_pts(cx, cy, s):
    t = np.linspace(0, 2 * np.pi, 120, endpoint=False)
    x = 16 * np.sin(t) ** 3
    y = 13 * np.cos(t) - 5 * np.cos(2 * t) - 2 * np.cos(3 * t) - np.cos(4 * t)
    return list(zip(cx + x * s, cy - y * s))


def heart():
    c = _canvas()
    sdf = R.polygon(c, _heart_pts(64, 62, 3.1))
    style.sticker(c, sdf, R.hexc("#ff3f5e"), outline=3.5)
    c.fill(R.ellipse(c, 44, 44, 10, 6), (1, 1, 1, 0.75), soft=1.0)
    return c.image()


def draw_gift(c, cx, cy, s):
    red, gold = R.hexc("#ff4f6d"), P.GOLD
    box = R.round_rect(c, cx, cy + 14 * s, 80 * s, 54 * s, 6 * s)
    lid = R.round_rect(c, cx, cy - 14 * s, 92 * s, 22 * s, 6 * s)
    loops = [R.ellipse(c, cx - 14 * s, cy - 32 * s, 15 * s, 10 * s),
             R.ellipse(c, cx + 14 * s, cy - 32 * s, 15 * s, 10 * s)]
    style.sticker(c, R.union(*loops), gold, outline=3 * s, ink=R.darken(P.GOLD_DARK, 0.45))
    c.fill(R.ellipse(c, cx - 14 * s, cy - 32 * s, 6 * s, 4 * s), R.darken(P.GOLD_DARK, 0.2))
    c.fill(R.ellipse(c, cx + 14 * s, cy - 32 * s, 6 * s, 4 * s), R.darken(P.GOLD_DARK, 0.2))
    style.sticker(c, R.union(box, lid), red, outline=3 * s)
    strap = R.intersect(R.round_rect(c, cx, cy, 18 * s, 100 * s, 2), R.union(box, lid))
    c.fill(strap, R.vertical(c, cy - 25 * s, cy + 41 * s, [(0, R.lighten(gold, 0.4)), (1, P.GOLD_DARK)]))
    c.fill(np.abs(c.Y - (cy - 3 * s)) - 1.5 * s + (np.abs(c.X - cx) > 40 * s) * 99, R.darken(red, 0.5) + (0.6,))
    c.fill(R.circle(c, cx, cy - 30 * s, 7 * s), R.darken(P.GOLD_DARK, 0.3))
    c.fill(R.circle(c, cx, cy - 30 * s, 5.5 * s), R.lighten(gold, 0.2))


def gift(size):
    c = _canvas(size)
    draw_gift(c, size / 2, size / 2 + 4 * size / 128, size / 128)
    return c.image()


# -- action glyphs on round buttons ------------------------------------------
def round_button(c, base):
    style.drop_shadow(c, R.circle(c, B / 2, B / 2 + 2, 46), dy=2, alpha=0.4)
    body = R.circle(c, B / 2, B / 2 - 3, 44)
    under = R.circle(c, B / 2, B / 2 + 3, 44)
    c.fill(R.union(body, under) - 2.5, R.darken(base, 0.62))
    c.fill(under, R.darken(base, 0.32))
    c.fill(body, R.vertical(c, 5, 93, [(0.0, R.lighten(base, 0.35)), (0.55, base[:3]), (1.0, R.darken(base, 0.1))]))
    c.fill(R.ellipse(c, B / 2, 27, 30, 14), R.vertical(c, 13, 41, [(0, (1, 1, 1, 0.45)), (1, (1, 1, 1, 0.04))]))
    return B / 2, B / 2 - 3


def _speaker(c, cx, cy):
    return R.union(R.round_rect(c, cx - 14, cy, 14, 20, 3),
                   R.polygon(c, [(cx - 9, cy - 10), (cx + 5, cy - 21), (cx + 5, cy + 21), (cx - 9, cy + 10)]))


def sound(on):
    c = _canvas(B)
    cx, cy = round_button(c, R.hexc("#4f6bff"))
    sx = cx - 8
    sdf = _speaker(c, sx, cy)
    if on:
        ang = R.angle_from_top(c, sx + 6, cy)
        side = np.abs(ang - 90) < 48
        for rad in (13, 24):
            sdf = np.minimum(sdf, np.where(side, R.ring(c, sx + 6, cy, rad, 5.5), 1e3))
    else:
        d = 8
        x0, y0 = sx + 22, cy
        sdf = R.union(sdf, R.capsule(c, x0 - d, y0 - d, x0 + d, y0 + d, 3.2),
                      R.capsule(c, x0 + d, y0 - d, x0 - d, y0 + d, 3.2))
    style.glyph(c, sdf)
    return c.image()


def pause():
    c = _canvas(B)
    cx, cy = round_button(c, R.hexc("#4f6bff"))
    sdf = R.union(R.round_rect(c, cx - 10, cy, 12, 38, 4), R.round_rect(c, cx + 10, cy, 12, 38, 4))
    style.glyph(c, sdf)
    return c.image()


def restart():
    c = _canvas(B)
    cx, cy = round_button(c, R.hexc("#4f6bff"))
    ang = R.angle_from_top(c, cx, cy)
    start, end = 60, 340
    wedge = np.abs(((ang - start) % 360) - (end - start) / 2) < (end - start) / 2
    sdf = np.where(wedge, R.ring(c, cx, cy, 20, 8), 1e3)
    t = np.radians(end)
    px, py = cx + 20 * np.sin(t), cy - 20 * np.cos(t)
    tx, ty, nx, ny = np.cos(t), np.sin(t), np.sin(t), -np.cos(t)
    head = R.polygon(c, [(px + nx * 11, py + ny * 11), (px - nx * 11, py - ny * 11), (px + tx * 13, py + ty * 13)])
    tail = R.circle(c, cx + 20 * np.sin(np.radians(start)), cy - 20 * np.cos(np.radians(start)), 4)
    style.glyph(c, R.union(sdf, head, tail))
    return c.image()


def play():
    c = _canvas(B)
    cx, cy = round_button(c, P.BUTTONS["green"])
    tri = R.polygon(c, [(cx - 11, cy - 18), (cx + 17, cy), (cx - 11, cy + 18)])
    style.glyph(c, tri - 2.5)
    return c.image()


def rank():
    c = _canvas(B)
    cx, cy = round_button(c, R.hexc("#ffb21f"))
    bowl = R.intersect(R.circle(c, cx, cy - 12, 17), (cy - 16) - c.Y)
    rim = R.round_rect(c, cx, cy - 16, 34, 8, 2)
    handles = [np.where(c.X < cx - 10, R.ring(c, cx - 15, cy - 10, 7, 3.5), 1e3),
               np.where(c.X > cx + 10, R.ring(c, cx + 15, cy - 10, 7, 3.5), 1e3)]
    stem = R.round_rect(c, cx, cy + 10, 7, 14, 1)
    base = R.round_rect(c, cx, cy + 19, 28, 8, 3)
    style.glyph(c, R.union(bowl, rim, *handles, stem, base))
    return c.image()


def like():
    c = _canvas(B)
    cx, cy = round_button(c, R.hexc("#ff5a7e"))
    cuff = R.round_rect(c, cx - 16, cy + 6, 11, 28, 3)
    palm = R.round_rect(c, cx + 4, cy + 6, 26, 28, 7)
    thumb = R.capsule(c, cx - 2, cy - 6, cx + 4, cy - 21, 6)
    style.glyph(c, R.union(cuff, palm, thumb))
    for y in (cy + 1, cy + 9):
        c.fill(R.capsule(c, cx + 9, y, cx + 17, y, 0.9), R.hexc("#ff5a7e"))
    return c.image()


def share():
    c = _canvas(B)
    cx, cy = round_button(c, P.BUTTONS["green"])
    a, b, d = (cx - 13, cy), (cx + 12, cy - 13), (cx + 12, cy + 13)
    sdf = R.union(R.circle(c, *a, 7.5), R.circle(c, *b, 7.5), R.circle(c, *d, 7.5),
                  R.capsule(c, *a, *b, 2.6), R.capsule(c, *a, *d, 2.6))
    style.glyph(c, sdf)
    return c.image()


def register():
    sp = CATALOGUE.sprite
    sp("icon_hammer", (S, S), hammer, "hammer power-up: button icon, flying icon, market and prize picture")
    sp("icon_refresh", (S, S), refresh, "refresh power-up: button icon, flying icon, market and prize picture")
    sp("icon_coin", (S, S), coin, "coin: counter, price, prize picture (`icons` index 0)")
    sp("icon_coins", (S, S), coins, "pile of coins: large coin prizes on the wheel")
    sp("icon_wheel", (S, S), wheel, "lucky wheel button")
    sp("icon_quest", (S, S), quest, "quest button; quest dialog header")
    sp("icon_best", (S, S), crown, "best score crown beside `lblBest`")
    sp("icon_video", (S, S), video, "rewarded video marker on video buttons; quest 4 row")
    sp("icon_revive", (S, S), heart, "revive: revive dialog and quest 3 row")
    sp("icon_gift", (S, S), lambda: gift(S), "gift box: award dialog header")
    sp("award_bar_marker", (72, 72), lambda: gift(72), "marker riding along the award bar (`icon`)")
    sp("icon_sound_on", (B, B), lambda: sound(True), "sound switch, on (`ToggleImage.open`)")
    sp("icon_sound_off", (B, B), lambda: sound(False), "sound switch, off (`ToggleImage.close`)")
    sp("icon_pause", (B, B), pause, "pause button")
    sp("icon_restart", (B, B), restart, "restart button")
    sp("icon_play", (B, B), play, "resume / play-again round button")
    sp("icon_rank", (B, B), rank, "game-over rank button (`btnRank`)")
    sp("icon_like", (B, B), like, "game-over like button (`btnLike`)")
    sp("icon_share", (B, B), share, "game-over share button (`btnShare`)")
