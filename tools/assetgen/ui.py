"""Buttons, panels, bars, badges and the board frame.

Stretchable sprites declare their 9-slice border (left, bottom, right, top);
everything inside the border is uniform along the stretched direction.
"""

import numpy as np

import palette as P
import raster as R
import style
from registry import CATALOGUE

BTN_W, BTN_H = 240, 100
BTN_BORDER = (44, 48, 44, 40)


def button(base):
    c = R.Canvas(BTN_W, BTN_H, 4)
    style.drop_shadow(c, R.round_rect(c, BTN_W / 2, BTN_H / 2 + 1, BTN_W - 8, BTN_H - 8, 32), dy=2, alpha=0.35)
    style.candy(c, 4, 3, BTN_W - 4, BTN_H - 4, 32, base)
    return c.image()


def dialog_panel():
    w, h, r = 600, 720, 46
    c = R.Canvas(w, h, 2)
    outer = R.round_rect(c, w / 2, h / 2, w - 8, h - 8, r)
    style.drop_shadow(c, outer, dy=4, sigma=3, alpha=0.5)
    c.fill(outer, P.PANEL_EDGE)
    c.fill(outer + 3, R.vertical(c, 4, h - 4, [(0.0, P.PANEL_RIM), (1.0, R.darken(P.PANEL_RIM, 0.45))]))
    body = outer + 10
    c.fill(body, R.vertical(c, 14, h - 14, [(0.0, P.PANEL_TOP), (1.0, P.PANEL_BOTTOM)]))
    inner_shadow = 1 - R.soft_mask(c, R.round_rect(c, w / 2, h / 2 + 4, w - 28, h - 32, r - 10), 4)
    c.paint(inner_shadow * c.cov(body), (0.02, 0.02, 0.1, 0.45))
    c.fill(np.abs(outer + 22) - 1.0, (1, 1, 1, 0.10))
    top_line = c.cov(np.abs(body + 1.2) - 0.8) * np.clip((120 - c.Y) / 100, 0, 1)
    c.paint(top_line, (1, 1, 1, 0.35))
    return c.image()


def panel_inner():
    w, h = 240, 160
    c = R.Canvas(w, h, 4)
    box = R.round_rect(c, w / 2, h / 2, w - 4, h - 4, 24)
    c.fill(box, R.vertical(c, 2, h - 2, [(0.0, R.darken(P.INNER, 0.25)), (1.0, P.INNER)]))
    shade = 1 - R.soft_mask(c, R.round_rect(c, w / 2, h / 2 + 4, w - 10, h - 14, 21), 3)
    c.paint(shade * c.cov(box), (0, 0, 0.05, 0.5))
    rim = c.cov(np.abs(box + 0.6) - 0.6)
    c.paint(rim * np.clip((c.Y - 40) / (h - 40), 0, 1), (0.6, 0.7, 1.0, 0.35))
    return c.image()


def pill(w, h, fill, rim_alpha=0.16):
    c = R.Canvas(w, h, 4)
    box = R.round_rect(c, w / 2, h / 2, w - 2, h - 2, h / 2 - 1)
    c.fill(box, fill)
    c.fill(np.abs(box + 1.0) - 0.7, (1, 1, 1, rim_alpha))
    return c.image()


def ribbon():
    w, h = 540, 128
    c = R.Canvas(w, h, 4)
    red = R.hexc("#ff4f7d")
    ink = R.darken(red, 0.65)
    tail_l = [(6, 44), (96, 44), (96, 118), (6, 118), (30, 81)]
    tail_r = [(w - x, y) for x, y in tail_l]
    for pts in (tail_l, tail_r):
        sdf = R.polygon(c, pts)
        style.drop_shadow(c, sdf, dy=3, alpha=0.35)
        c.fill(sdf - 2.5, ink)
        c.fill(sdf, R.vertical(c, 44, 118, [(0.0, R.darken(red, 0.18)), (1.0, R.darken(red, 0.4))]))
    band = R.round_rect(c, w / 2, 56, w - 140, 84, 10)
    style.drop_shadow(c, band, dy=3, alpha=0.4)
    c.fill(band - 3, ink)
    c.fill(band, R.vertical(c, 14, 98, [(0.0, R.lighten(red, 0.3)), (0.55, red[:3]), (1.0, R.darken(red, 0.2))]))
    for pts in ([(72, 97), (97, 97), (97, 119)], [(w - 72, 97), (w - 97, 97), (w - 97, 119)]):
        c.fill(R.polygon(c, pts) - 1.5, ink)
        c.fill(R.polygon(c, pts), R.darken(red, 0.62))
    c.fill(R.round_rect(c, w / 2, 32, w - 156, 26, 8), R.vertical(c, 19, 45, [(0, (1, 1, 1, 0.45)), (1, (1, 1, 1, 0.05))]))
    for y in (22, 90):
        c.fill(np.abs(c.Y - y) - 0.8 + np.maximum(0, np.abs(c.X - w / 2) - (w / 2 - 84)) * 10, (1, 0.85, 0.9, 0.45))
    return c.image()


def close_button():
    s = 84
    c = R.Canvas(s, s, 4)
    disc = R.circle(c, s / 2, s / 2 - 1, 35)
    style.sticker(c, disc, P.RED, outline=3.5)
    d = 12
    x = R.union(R.capsule(c, s / 2 - d, s / 2 - 1 - d, s / 2 + d, s / 2 - 1 + d, 5.5),
                R.capsule(c, s / 2 + d, s / 2 - 1 - d, s / 2 - d, s / 2 - 1 + d, 5.5))
    style.glyph(c, x)
    return c.image()


def board_frame():
    s, r = 696, 30
    c = R.Canvas(s, s, 2)
    outer = R.round_rect(c, s / 2, s / 2, s - 6, s - 6, r)
    style.drop_shadow(c, outer, dy=3, sigma=3, alpha=0.55)
    c.fill(outer, R.vertical(c, 3, s - 3, [(0.0, P.BOARD_RIM_TOP), (1.0, P.BOARD_RIM_BOTTOM)]))
    c.fill(outer + 2.5, P.PANEL_EDGE)
    body = outer + 5
    c.fill(body, P.BOARD)
    shade = 1 - R.soft_mask(c, R.round_rect(c, s / 2, s / 2 + 5, s - 18, s - 24, r - 6), 5)
    c.paint(shade * c.cov(body), (0, 0, 0.04, 0.55))
    c.fill(np.abs(outer + 13) - 0.8, (0.62, 0.7, 1.0, 0.12))
    return c.image()


def tray_slot():
    s = 200
    c = R.Canvas(s, s, 4)
    box = R.round_rect(c, s / 2, s / 2, s - 4, s - 4, 34)
    c.fill(box, R.radial(c, s / 2, s / 2, s * 0.7, [(0.0, (0.45, 0.55, 1.0, 0.10)), (1.0, (0.45, 0.55, 1.0, 0.03))]))
    c.fill(np.abs(box + 1) - 1.0, (0.7, 0.78, 1.0, 0.16))
    return c.image()


def bar_bg(w, h):
    c = R.Canvas(w, h, 4)
    box = R.round_rect(c, w / 2, h / 2, w - 2, h - 2, h / 2 - 1)
    c.fill(box, (0.02, 0.03, 0.1, 0.85))
    c.fill(box + 2, (0.09, 0.1, 0.26, 1))
    shade = 1 - R.soft_mask(c, R.round_rect(c, w / 2, h / 2 + 2, w - 6, h - 8, h / 2 - 4), 2)
    c.paint(shade * c.cov(box + 2), (0, 0, 0, 0.55))
    c.paint(c.cov(np.abs(box + 0.5) - 0.5) * np.clip((c.Y - h * 0.5) / (h * 0.5), 0, 1), (0.7, 0.78, 1.0, 0.4))
    return c.image()


def bar_fill(w, h, base, stripes=True):
    c = R.Canvas(w, h, 4)
    box = R.round_rect(c, w / 2, h / 2, w - 2, h - 2, h / 2 - 1)
    c.fill(box, R.darken(base, 0.45))
    body = box + 1.5
    c.fill(body, R.vertical(c, 0, h, [(0.0, R.lighten(base, 0.35)), (0.5, base[:3]), (1.0, R.darken(base, 0.18))]))
    if stripes:
        phase = ((c.X + c.Y) % 24) / 24
        c.paint(c.cov(body) * c.cov(np.abs(phase - 0.5) * 24 - 5, soft=0.8), (1, 1, 1, 0.14))
    gl = R.round_rect(c, w / 2, h * 0.3, w - h * 0.6, h * 0.28, h * 0.14)
    c.fill(gl, (1, 1, 1, 0.42))
    return c.image()


def red_dot():
    s = 34
    c = R.Canvas(s, s, 4)
    disc = R.circle(c, s / 2, s / 2, 13)
    c.fill(disc - 2.5, (1, 1, 1, 1))
    style.sticker(c, disc, P.RED, outline=0, shadow=False)
    return c.image()


def badge_add():
    s = 52
    c = R.Canvas(s, s, 4)
    disc = R.circle(c, s / 2, s / 2, 20)
    c.fill(disc - 3, (1, 1, 1, 1))
    style.sticker(c, disc, P.BUTTONS["green"], outline=0, shadow=False)
    plus = R.union(R.capsule(c, s / 2 - 9, s / 2, s / 2 + 9, s / 2, 3.6),
                   R.capsule(c, s / 2, s / 2 - 9, s / 2, s / 2 + 9, 3.6))
    style.glyph(c, plus)
    return c.image()


def prop_button():
    s = 136
    c = R.Canvas(s, s, 4)
    disc = R.circle(c, s / 2, s / 2, 60)
    style.drop_shadow(c, disc, dy=4, sigma=3, alpha=0.5)
    c.fill(disc, R.vertical(c, 8, s - 8, [(0.0, R.hexc("#ffe27a")), (1.0, R.hexc("#c9781a"))]))
    inner = R.circle(c, s / 2, s / 2, 54)
    c.fill(inner, R.vertical(c, 14, s - 14, [(0.0, R.hexc("#5b63d8")), (1.0, R.hexc("#2a2d8c"))]))
    shade = 1 - R.soft_mask(c, R.circle(c, s / 2, s / 2 + 4, 50), 3)
    c.paint(shade * c.cov(inner), (0, 0, 0.1, 0.45))
    c.fill(R.ellipse(c, s / 2, 40, 34, 16), R.vertical(c, 24, 56, [(0, (1, 1, 1, 0.3)), (1, (1, 1, 1, 0.0))]))
    return c.image()


def timer_ring():
    s = 180
    c = R.Canvas(s, s, 4)
    c.fill(R.circle(c, s / 2, s / 2, 84), (0.03, 0.04, 0.12, 0.7))
    c.fill(R.ring(c, s / 2, s / 2, 74, 14), (0.2, 0.23, 0.5, 1))
    ring = R.ring(c, s / 2, s / 2, 74, 10)
    col = R.linear(c, 0, 0, s, s, [(0.0, R.hexc("#7ef0ff")), (1.0, R.hexc("#5a6bff"))])
    c.fill(ring, col)
    c.fill(R.ring(c, s / 2, s / 2, 77, 2), (1, 1, 1, 0.35))
    return c.image()


def help_target():
    s = 168
    c = R.Canvas(s, s, 4)
    box = R.round_rect(c, s / 2, s / 2, s - 24, s - 24, 16)
    glow = R.soft_mask(c, np.abs(box) - 3, 4)
    c.paint(glow, R.with_alpha(P.GOLD, 0.8), mode="add")
    c.fill(np.abs(box) - 2.5, R.lighten(P.GOLD, 0.4) + (1,))
    c.fill(box, (1.0, 0.9, 0.5, 0.12))
    return c.image()


def white(size):
    c = R.Canvas(size, size, 1)
    c.px[:] = 1.0
    return c.image()


def white_round():
    c = R.Canvas(64, 64, 4)
    c.fill(R.round_rect(c, 32, 32, 64, 64, 18), P.WHITE)
    return c.image()


def white_circle():
    c = R.Canvas(64, 64, 4)
    c.fill(R.circle(c, 32, 32, 31.5), P.WHITE)
    return c.image()


def register():
    for name, base in P.BUTTONS.items():
        CATALOGUE.sprite(f"btn_{name}", (BTN_W, BTN_H), lambda b=base: button(b),
                         f"{name} rounded button, stretchable", border=BTN_BORDER)
    sp = CATALOGUE.sprite
    sp("dialog_panel", (600, 720), dialog_panel, "dialog window background (every dialog's panel)",
       border=(64, 64, 64, 64))
    sp("dialog_ribbon", (540, 128), ribbon, "dialog title ribbon; stretches between its tails",
       border=(110, 0, 110, 0))
    sp("panel_inner", (240, 160), panel_inner, "recessed box inside dialogs: score box, quest rows",
       border=(30, 30, 30, 30))
    sp("btn_close", (84, 84), close_button, "dialog close button")
    sp("toast_bg", (400, 96), lambda: pill(400, 96, (0.03, 0.04, 0.11, 0.80), 0.12),
       "toast layout background, dark translucent", border=(48, 48, 48, 48))
    sp("pill_dark", (180, 60), lambda: pill(180, 60, (0.03, 0.04, 0.14, 0.55)),
       "label backdrop: score, best score, coin counter", border=(30, 30, 30, 30))
    sp("count_pill", (80, 40), lambda: pill(80, 40, (0.05, 0.05, 0.16, 0.85), 0.3),
       "power-up count backdrop (\"x{0}\")", border=(20, 20, 20, 20))
    sp("board_frame", (696, 696), board_frame, "frame around the 9x9 board (656 units of cells)",
       border=(44, 44, 44, 44))
    sp("tray_slot", (200, 200), tray_slot, "resting place of one tray piece", border=(40, 40, 40, 40))
    sp("award_bar_bg", (440, 44), lambda: bar_bg(440, 44), "award bar track (`AwardMgr`)",
       border=(22, 22, 22, 22))
    sp("award_bar_fill", (428, 32), lambda: bar_fill(428, 32, R.hexc("#5fe04a")),
       "award bar fill, a horizontally filled image (`bar`)")
    sp("quest_bar_bg", (300, 30), lambda: bar_bg(300, 30), "quest progress track", border=(15, 15, 15, 15))
    sp("quest_bar_fill", (292, 22), lambda: bar_fill(292, 22, R.hexc("#38c2ff")),
       "quest progress fill, a horizontally filled image")
    sp("red_dot", (34, 34), red_dot, "red dot badge on the quest and wheel buttons (`redTipQuest`, `redTipWheel`)")
    sp("badge_add", (52, 52), badge_add, "get-more badge of an empty power-up (button child 0)")
    sp("prop_button", (136, 136), prop_button, "round base of the hammer and refresh buttons")
    sp("timer_ring", (180, 180), timer_ring, "revive countdown ring around the number")
    sp("help_target", (168, 168), help_target, "tutorial target marker", border=(40, 40, 40, 40))
    sp("white", (4, 4), lambda: white(4), "plain white, tinted by the game (dimmers, masks)")
    sp("white_round", (64, 64), white_round, "white rounded square for tinting", border=(20, 20, 20, 20))
    sp("white_circle", (64, 64), white_circle, "white disc for tinting")
