"""Supersampled RGBA canvas with signed-distance shapes.

Coordinates are given in output pixels (x right, y down); the canvas keeps a
grid `ss` times finer and box-filters it down in `image()`, so every edge is
anti-aliased twice: analytically by the distance field and by the downsample.
Pixels are stored premultiplied, as float32 in [0, 1].
"""

import numpy as np
from PIL import Image


class Canvas:
    def __init__(self, w, h, ss=4):
        self.w, self.h, self.ss = w, h, ss
        self.px = np.zeros((h * ss, w * ss, 4), np.float32)
        ys = (np.arange(h * ss, dtype=np.float32) + 0.5) / ss
        xs = (np.arange(w * ss, dtype=np.float32) + 0.5) / ss
        self.X, self.Y = np.meshgrid(xs, ys)
        self.aa = 1.0 / ss  # one fine pixel, in output units

    def blank(self):
        """A transparent canvas of the same geometry (shares the grid)."""
        other = Canvas.__new__(Canvas)
        other.w, other.h, other.ss = self.w, self.h, self.ss
        other.X, other.Y, other.aa = self.X, self.Y, self.aa
        other.px = np.zeros_like(self.px)
        return other

    # -- coverage ---------------------------------------------------------
    def cov(self, sdf, soft=0.0):
        """Coverage of the region sdf < 0; `soft` widens the edge (blur-like)."""
        width = self.aa + soft
        return np.clip(0.5 - sdf / width, 0.0, 1.0).astype(np.float32)

    # -- painting ---------------------------------------------------------
    def paint(self, mask, color, mode="over"):
        """Paint `color` (an RGBA tuple or an HxWx4 straight-alpha array)
        through `mask` (coverage in [0, 1])."""
        col = _as_rgba(color, mask.shape)
        a = col[..., 3] * mask
        src = np.empty_like(self.px)
        src[..., :3] = col[..., :3] * a[..., None]
        src[..., 3] = a
        composite(self.px, src, mode)

    def fill(self, sdf, color, soft=0.0, mode="over"):
        self.paint(self.cov(sdf, soft), color, mode)

    def stamp(self, other, mode="over", alpha=1.0):
        """Composite another canvas of the same geometry onto this one."""
        src = other.px if alpha == 1.0 else other.px * alpha
        composite(self.px, src, mode)

    def mask_alpha(self, mask):
        """Multiply the whole canvas by a coverage mask (clip to a shape)."""
        self.px *= mask[..., None]

    def alpha(self):
        return self.px[..., 3]

    # -- output -----------------------------------------------------------
    def image(self):
        s = self.ss
        p = self.px.reshape(self.h, s, self.w, s, 4).mean(axis=(1, 3))
        return to_image(p)


def to_image(p):
    """Premultiplied float HxWx4 -> straight-alpha 8-bit RGBA image."""
    a = p[..., 3:4]
    rgb = np.where(a > 1e-6, p[..., :3] / np.maximum(a, 1e-6), 0.0)
    out = np.concatenate([rgb, a], axis=-1)
    out = np.clip(out * 255.0 + 0.5, 0, 255).astype(np.uint8)
    # Fully transparent pixels carry no colour, which keeps PNGs small.
    out[out[..., 3] == 0] = 0
    return Image.fromarray(out, "RGBA")


def composite(dst, src, mode):
    if mode == "over":
        dst *= 1.0 - src[..., 3:4]
        dst += src
    elif mode == "add":  # light: colours add up, never past the coverage
        sa = src[..., 3:4]
        dst[..., 3:4] += sa * (1.0 - dst[..., 3:4])
        dst[..., :3] = np.minimum(dst[..., :3] + src[..., :3], dst[..., 3:4])
    elif mode == "atop":  # paint only where the destination already is
        da = dst[..., 3:4].copy()
        dst *= 1.0 - src[..., 3:4]
        dst += src * da
    else:
        raise ValueError(mode)


def _as_rgba(color, shape):
    if isinstance(color, np.ndarray):
        return color
    c = np.array(color, np.float32)
    if c.shape[0] == 3:
        c = np.append(c, 1.0)
    return np.broadcast_to(c, shape + (4,))


# -- signed distance fields (negative inside) -----------------------------
def circle(c, cx, cy, r):
    return np.hypot(c.X - cx, c.Y - cy) - r


def ellipse(c, cx, cy, rx, ry):
    # Cheap approximation, exact on the axes; good enough for soft shapes.
    k = np.hypot((c.X - cx) / rx, (c.Y - cy) / ry)
    return (k - 1.0) * min(rx, ry)


def round_rect(c, cx, cy, w, h, r, X=None, Y=None):
    X = c.X if X is None else X
    Y = c.Y if Y is None else Y
    qx = np.abs(X - cx) - (w / 2 - r)
    qy = np.abs(Y - cy) - (h / 2 - r)
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    inside = np.minimum(np.maximum(qx, qy), 0)
    return outside + inside - r


def capsule(c, x0, y0, x1, y1, r):
    """A segment with round caps of radius r."""
    px, py = c.X - x0, c.Y - y0
    dx, dy = x1 - x0, y1 - y0
    t = np.clip((px * dx + py * dy) / max(dx * dx + dy * dy, 1e-9), 0, 1)
    return np.hypot(px - t * dx, py - t * dy) - r


def polygon(c, pts):
    """Exact distance to a closed polygon (even-odd inside test)."""
    pts = np.asarray(pts, np.float32)
    X, Y = c.X, c.Y
    d = np.full(X.shape, np.inf, np.float32)
    inside = np.zeros(X.shape, bool)
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        ex, ey = x1 - x0, y1 - y0
        wx, wy = X - x0, Y - y0
        t = np.clip((wx * ex + wy * ey) / max(ex * ex + ey * ey, 1e-9), 0, 1)
        d = np.minimum(d, np.hypot(wx - ex * t, wy - ey * t))
        cond = (y0 > Y) != (y1 > Y)
        xcross = x0 + (Y - y0) * ex / (ey if ey != 0 else 1e-9)
        inside ^= cond & (X < xcross)
    return np.where(inside, -d, d)


def ring(c, cx, cy, r, width):
    return np.abs(np.hypot(c.X - cx, c.Y - cy) - r) - width / 2


def angle_from_top(c, cx, cy):
    """Clockwise angle in degrees from straight up, in [0, 360)."""
    return np.degrees(np.arctan2(c.X - cx, cy - c.Y)) % 360.0


def union(*ds):
    return np.minimum.reduce(ds)


def intersect(*ds):
    return np.maximum.reduce(ds)


def rotated(c, cx, cy, deg):
    """Grid coordinates rotated by -deg about (cx, cy), for drawing a shape
    rotated by +deg (clockwise on screen)."""
    t = np.radians(deg)
    ct, st = np.cos(t), np.sin(t)
    dx, dy = c.X - cx, c.Y - cy
    return cx + dx * ct + dy * st, cy - dx * st + dy * ct


def rot_pts(pts, cx, cy, deg):
    t = np.radians(deg)
    ct, st = np.cos(t), np.sin(t)
    return [(cx + (x - cx) * ct - (y - cy) * st, cy + (x - cx) * st + (y - cy) * ct) for x, y in pts]


def star_pts(cx, cy, r_out, r_in, n, start_deg=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = np.radians(start_deg + i * 180.0 / n)
        pts.append((cx + r * np.cos(a), cy + r * np.sin(a)))
    return pts


# -- gradients (straight-alpha HxWx4 arrays) -------------------------------
def _ramp(t, stops):
    t = np.clip(t, 0.0, 1.0)
    pos = np.array([s[0] for s in stops], np.float32)
    cols = np.array([_rgba(s[1]) for s in stops], np.float32)
    out = np.empty(t.shape + (4,), np.float32)
    for k in range(4):
        out[..., k] = np.interp(t, pos, cols[:, k])
    return out


def _rgba(col):
    return tuple(col) + (1.0,) if len(col) == 3 else tuple(col)


def linear(c, x0, y0, x1, y1, stops):
    dx, dy = x1 - x0, y1 - y0
    t = ((c.X - x0) * dx + (c.Y - y0) * dy) / max(dx * dx + dy * dy, 1e-9)
    return _ramp(t, stops)


def vertical(c, y0, y1, stops):
    return _ramp((c.Y - y0) / max(y1 - y0, 1e-9), stops)


def radial(c, cx, cy, r, stops):
    return _ramp(np.hypot(c.X - cx, c.Y - cy) / r, stops)


# -- blur ------------------------------------------------------------------
def blur(a, sigma_px):
    """Gaussian-like blur (three box passes) of a 2-D float array; sigma is
    in array pixels."""
    if sigma_px <= 0.3:
        return a
    w = int(round(np.sqrt(4 * sigma_px * sigma_px + 1)))
    w += (w + 1) % 2  # odd width keeps the image centred
    out = a.astype(np.float32)
    for axis in (0, 1):
        for _ in range(3):
            out = _box(out, w, axis)
    return out


def _box(a, w, axis):
    r = w // 2
    pad = [(0, 0), (0, 0)]
    pad[axis] = (r + 1, r)
    p = np.pad(a, pad)
    cs = np.cumsum(p, axis=axis, dtype=np.float64)
    if axis == 0:
        res = cs[w:] - cs[:-w]
    else:
        res = cs[:, w:] - cs[:, :-w]
    return (res / w).astype(np.float32)


def soft_mask(c, sdf, sigma):
    """Coverage of sdf < 0 blurred by sigma output pixels (for shadows)."""
    return blur(c.cov(sdf), sigma * c.ss)


# -- colour helpers --------------------------------------------------------
def lighten(col, t):
    return tuple(v + (1.0 - v) * t for v in col[:3])


def darken(col, t):
    return tuple(v * (1.0 - t) for v in col[:3])


def hue_toward(col, target_deg, step_deg):
    """Turn a colour's hue up to step_deg toward target_deg the short way
    round; shadows that drift toward violet read richer than plain dark."""
    import colorsys
    h, s, v = colorsys.rgb_to_hsv(*col[:3])
    diff = ((target_deg - h * 360 + 180) % 360) - 180
    h = (h * 360 + max(-step_deg, min(step_deg, diff))) % 360 / 360
    return colorsys.hsv_to_rgb(h, s, v)


def hexc(s, a=1.0):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (a,)


def with_alpha(col, a):
    return tuple(col[:3]) + (a,)
