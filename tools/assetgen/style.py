"""Shared looks: the glossy "sticker" fill of icons and the candy buttons."""

import numpy as np

import palette as P
import raster as R


def shifted(mask, dx, dy, ss):
    """Move a mask by (dx, dy) output pixels, filling with zeros."""
    sx, sy = int(round(dx * ss)), int(round(dy * ss))
    out = np.zeros_like(mask)
    h, w = mask.shape
    ys, yd = (slice(0, h - sy), slice(sy, h)) if sy >= 0 else (slice(-sy, h), slice(0, h + sy))
    xs, xd = (slice(0, w - sx), slice(sx, w)) if sx >= 0 else (slice(-sx, w), slice(0, w + sx))
    out[yd, xd] = mask[ys, xs]
    return out


def bbox(c, sdf):
    inside = sdf < 0
    ys = np.where(inside.any(axis=1))[0]
    xs = np.where(inside.any(axis=0))[0]
    if len(ys) == 0:
        return 0, 0, c.w, c.h
    s = c.ss
    return xs[0] / s, ys[0] / s, (xs[-1] + 1) / s, (ys[-1] + 1) / s


def drop_shadow(c, sdf, dy=3.0, sigma=2.5, alpha=0.45, grow=0.0):
    m = R.blur(c.cov(sdf - grow), sigma * c.ss)
    c.paint(shifted(m, 0, dy, c.ss), (0, 0, 0, alpha))


def sticker(c, sdf, base, outline=3.0, ink=None, shadow=True, gloss=0.38, light=0.35, dark=0.28):
    """Fill a shape as a glossy sticker: dark outline, vertical gradient,
    a gloss over the upper part and a thin lit rim."""
    ink = ink or R.darken(base, 0.62)
    if shadow:
        drop_shadow(c, sdf - outline, dy=2.5, sigma=2.0, alpha=0.35)
    if outline > 0:
        c.fill(sdf - outline, ink)
    x0, y0, x1, y1 = bbox(c, sdf)
    h = max(y1 - y0, 1)
    grad = R.vertical(c, y0, y1, [(0.0, R.lighten(base, light)), (0.55, base[:3]), (1.0, R.darken(base, dark))])
    c.fill(sdf, grad)
    if gloss > 0:
        band = c.cov(sdf + max(1.5, h * 0.06)) * c.cov(c.Y - (y0 + h * 0.45), soft=h * 0.08)
        c.paint(band, R.vertical(c, y0, y0 + h * 0.45, [(0.0, (1, 1, 1, gloss)), (1.0, (1, 1, 1, gloss * 0.15))]))
    rim = c.cov(np.abs(sdf + 1.2) - 0.5)
    c.paint(rim * np.clip((y0 + h * 0.6 - c.Y) / (h * 0.6), 0, 1), (1, 1, 1, 0.45))


def candy(c, x0, y0, x1, y1, r, base, lip=8.0, outline=3.0):
    """A candy button: rounded body on a darker lip, outlined, glossy."""
    cx, w = (x0 + x1) / 2, x1 - x0
    body_h = y1 - y0 - lip
    body = R.round_rect(c, cx, y0 + body_h / 2, w, body_h, r)
    under = R.round_rect(c, cx, y0 + lip + body_h / 2, w, body_h, r)
    both = R.union(body, under)
    c.fill(both, R.darken(base, 0.62))
    c.fill(under + outline, R.darken(base, 0.32))
    inner = body + outline
    c.fill(inner, R.vertical(c, y0, y0 + body_h, [(0.0, R.lighten(base, 0.32)), (0.5, base[:3]),
                                                 (1.0, R.darken(base, 0.1))]))
    gh = body_h * 0.42
    gloss = R.round_rect(c, cx, y0 + outline + 3 + gh / 2, w - 2 * outline - 12, gh, min(r - 6, gh / 2))
    c.fill(gloss, R.vertical(c, y0 + outline + 3, y0 + outline + 3 + gh,
                             [(0.0, (1, 1, 1, 0.5)), (1.0, (1, 1, 1, 0.08))]))
    c.fill(R.ellipse(c, x0 + outline + r * 0.55, y0 + outline + body_h * 0.22, r * 0.22, r * 0.13),
           (1, 1, 1, 0.8), soft=0.6)


def glyph(c, sdf, color=P.WHITE, shadow_col=None):
    """A flat glyph with a soft dark drop, for icons on round buttons."""
    shadow_col = shadow_col or (0.05, 0.05, 0.2, 0.45)
    m = R.blur(c.cov(sdf), 1.0 * c.ss)
    c.paint(shifted(m, 0, 2.2, c.ss), shadow_col)
    c.fill(sdf, color)
