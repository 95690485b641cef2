"""Sound effects. Names follow the resource fields they fill: `acScore` is
"score", `acXiaoPoLie` is "xiao_po_lie", `MatchAudios[k]` is "match_k"."""

import numpy as np

import audio as A
from registry import CATALOGUE

N = A.note_hz
PENTA = ["C5", "D5", "E5", "G5", "A5", "C6", "D6"]


def menu():
    """A short, rounded pop."""
    x = A.sine(A.glide(1250, 700, 0.07, 0.6), 0.07) * A.decay_env(0.07, 0.022, 0.001)
    click = A.highpass(A.noise(0.07, 1), 3000) * A.decay_env(0.07, 0.003, 0.0005) * 0.25
    return A.finish(A.reverb(x + click, 0.12, 0.3, 0.08), 0.8)


def game_menu():
    """A soft two-note blip for toggles and locked presses."""
    a = A.sine(N("E5"), 0.09) * A.decay_env(0.09, 0.04)
    b = A.sine(N("B5"), 0.12) * A.decay_env(0.12, 0.05)
    return A.finish(A.reverb(A.seq(0.2, [(0, a), (0.06, b)]), 0.15, 0.4, 0.1), 0.75)


def hand():
    """Picking a piece up: a light upward swish and blip."""
    blip = A.sine(A.glide(520, 980, 0.1, 0.8), 0.1) * A.adsr(0.1, 0.01, 0.04, 0.5, 0.05)
    air = A.bandpass(A.noise(0.1, 2), 3500, 1.5) * A.adsr(0.1, 0.03, 0.03, 0.3, 0.04) * 0.3
    return A.finish(blip + air, 0.6)


def put():
    """Setting a piece down: a small woody knock."""
    d = 0.16
    body = A.sine(A.glide(240, 150, d, 0.5), d) * A.decay_env(d, 0.04, 0.001)
    knock = A.bandpass(A.noise(d, 3), 1800, 3) * A.decay_env(d, 0.008, 0.0005) * 0.8
    return A.finish(A.reverb(body + knock, 0.12, 0.3, 0.07), 0.8)


def start():
    """A rising bell arpeggio as the board fades in."""
    notes = ["C5", "E5", "G5", "C6", "E6"]
    ev = [(i * 0.075, A.bell(N(n), 1.0, 0.35, 0.7) * (0.7 + 0.06 * i)) for i, n in enumerate(notes)]
    return A.finish(A.reverb(A.seq(1.4, ev), 0.25, 1.0, 0.3))


def match(k):
    """Clear sound k: a glassy chord whose root climbs with k."""
    root = N(PENTA[min(k, len(PENTA) - 1)])
    ev = []
    for i, ratio in enumerate((1.0, 1.5, 2.0)):
        ev.append((i * 0.045, A.bell(root * ratio, 0.8, 0.28, 0.8) * (1.0 - 0.2 * i)))
    sparkle = A.highpass(A.noise(0.35, 10 + k), 6000) * A.decay_env(0.35, 0.07, 0.005) * 0.12
    ev.append((0.0, sparkle))
    return A.finish(A.reverb(A.seq(0.9, ev), 0.25, 0.9, 0.25, seed=20 + k))


def xiao_po_lie():
    """A big clear: a deep thump, shattering glass and a bright chord."""
    d = 1.4
    boom = A.sine(A.glide(110, 38, d, 0.4), d) * A.decay_env(d, 0.22, 0.002)
    thump = A.lowpass(A.noise(d, 4), 400) * A.decay_env(d, 0.06, 0.001) * 0.8
    shards = np.zeros(A.samples(d))
    rng = np.random.default_rng(5)
    for i in range(14):
        at = 0.02 + rng.uniform(0, 0.5) * (i / 14)
        f = rng.uniform(2500, 6500)
        A.place(shards, A.bell(f, 0.4, 0.08, 0.5) * rng.uniform(0.15, 0.35), at)
    crash = A.highpass(A.noise(d, 6), 2500) * A.decay_env(d, 0.18, 0.003) * 0.35
    chord = sum(A.bell(N(n), d, 0.5, 0.6) for n in ("C5", "G5", "C6", "E6")) * 0.3
    mix = boom * 0.9 + thump + shards + crash + A.seq(d, [(0.08, chord)])
    return A.finish(A.reverb(mix, 0.3, 1.4, 0.4))


def shake():
    """A power-up landing in its button: a short rattle."""
    d = 0.35
    t = A.times(d)
    rattle = A.bandpass(A.noise(d, 7), 900, 1.2) * (0.5 + 0.5 * np.tanh(4 * np.sin(2 * np.pi * 28 * t)))
    rattle *= A.adsr(d, 0.01, 0.1, 0.6, 0.2)
    thud = A.sine(A.glide(180, 90, d), d) * A.decay_env(d, 0.06)
    return A.finish(A.reverb(rattle * 0.7 + thud * 0.6, 0.15, 0.4, 0.1), 0.75)


def score():
    """Score counting up: quick climbing ticks."""
    ev = []
    for i in range(14):
        f = 900 * 2 ** (i / 18)
        ev.append((i * 0.045, A.sine(f, 0.05) * A.decay_env(0.05, 0.015) * (0.6 + 0.03 * i)))
    ev.append((14 * 0.045, A.bell(N("C6"), 0.5, 0.2, 0.6) * 0.9))
    return A.finish(A.reverb(A.seq(1.2, ev), 0.2, 0.6, 0.18))


def brass(freq, dur):
    vib = 1 + 0.006 * np.sin(2 * np.pi * 5.5 * A.times(dur)) * np.clip(A.times(dur) / 0.3, 0, 1)
    tone = A.additive(freq * vib, dur, [(k, 1.0 / k ** 1.3) for k in range(1, 12)])
    return A.lowpass(tone, 2600, 1) * A.adsr(dur, 0.03, 0.1, 0.75, 0.15)


def new_record():
    """A short fanfare."""
    ev = [(0.0, brass(N("G4"), 0.16)), (0.16, brass(N("C5"), 0.16)), (0.32, brass(N("E5"), 0.16))]
    for n in ("C5", "E5", "G5", "C6"):
        ev.append((0.5, brass(N(n), 0.9) * 0.6))
    ev.append((0.5, A.bell(N("C7"), 1.0, 0.3, 0.5) * 0.3))
    sparkle = A.highpass(A.noise(1.0, 8), 7000) * A.decay_env(1.0, 0.25) * 0.08
    ev.append((0.5, sparkle))
    return A.finish(A.reverb(A.seq(1.6, ev), 0.25, 1.2, 0.35))


def lose():
    """Game over: a slow, falling sigh."""
    ev = []
    for i, n in enumerate(("G4", "F#4", "F4", "E4")):
        d = 0.3 if i < 3 else 0.8
        vib = 1 + 0.012 * np.sin(2 * np.pi * 5 * A.times(d))
        tone = A.additive(N(n) * vib, d, [(1, 1.0), (2, 0.3), (3, 0.2), (5, 0.05)])
        ev.append((i * 0.28, tone * A.adsr(d, 0.02, 0.05, 0.8, 0.12 if i < 3 else 0.5)))
    return A.finish(A.reverb(A.lowpass(A.seq(1.8, ev), 2000), 0.25, 1.0, 0.3))


def over_1():
    """A hammer added: a metallic clink and a rising glitter."""
    clink = A.bell(1320, 0.6, 0.25, 0.9, ratios=(1.0, 2.32, 4.25, 6.63, 9.38))
    ev = [(0.0, clink)]
    for i, n in enumerate(("G5", "C6", "E6", "G6")):
        ev.append((0.08 + i * 0.05, A.bell(N(n), 0.4, 0.12, 0.5) * 0.4))
    return A.finish(A.reverb(A.seq(0.9, ev), 0.2, 0.6, 0.2))


def over_2():
    """A refresh or coins added: the classic two-step coin chime."""
    def chip(f, d):
        tone = A.additive(f, d, [(1, 1.0), (3, 0.25), (5, 0.1)])
        return tone * A.decay_env(d, d * 0.5, 0.002)
    ev = [(0.0, chip(N("B5"), 0.09)), (0.08, chip(N("E6"), 0.45))]
    return A.finish(A.reverb(A.seq(0.7, ev), 0.18, 0.5, 0.15), 0.8)


def register():
    snd = CATALOGUE.sound
    snd("start", start, "new board fades in (`audioStart`)")
    snd("score", score, "game-over score count-up (`acScore`)")
    snd("new_record", new_record, "new best score (`acNewRecord`)")
    snd("menu", menu, "menu click of buttons and the back key (`sMenu`)")
    snd("game_menu", game_menu, "pause dialog's sound switch, pressing an empty hammer (`acGameMenu`)")
    snd("lose", lose, "board darkens at game over (`acLose`)")
    snd("over_1", over_1, "hammer power-up added; award bar full (`acOver1`)")
    snd("over_2", over_2, "refresh power-up added; coins collected (`acOver2`)")
    snd("shake", shake, "won power-up lands in its button (`acShake`)")
    snd("xiao_po_lie", xiao_po_lie, "big clear of three or more lines (`acXiaoPoLie`)")
    snd("hand", hand, "a tray piece picked up (`acHand`)")
    snd("put", put, "a piece released (`acPut`)")
    for k in range(6):
        use = "not played by the board; keeps the list's numbering" if k == 0 else (
            f"the {k}{'st' if k == 1 else 'nd' if k == 2 else 'rd' if k == 3 else 'th'} clearing drop"
            + (" and every later one" if k == 5 else "") + ("; also the hammer strike" if k == 1 else ""))
        snd(f"match_{k}", lambda k=k: match(k), f"clear sound `MatchAudios[{k}]`: {use}")
