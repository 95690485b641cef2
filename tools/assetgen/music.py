"""Background music: a calm 20-second loop (8 bars at 96 bpm).

Every note is mixed into a circular buffer, so tails that run past the end
come back in at the start, and the reverb is circular too: the loop point
is seamless by construction.
"""

import numpy as np

import audio as A
from registry import CATALOGUE

N = A.note_hz
BPM = 96
BEAT = 60.0 / BPM
BAR = 4 * BEAT
BARS = 8
LENGTH = BARS * BAR  # 20 s

CHORDS = [  # bass, pad tones, arpeggio tones; two bars each
    ("C3", ["C4", "E4", "G4", "B4"], ["C5", "E5", "G5", "B5", "D6"]),
    ("A2", ["A3", "C4", "E4", "G4"], ["A4", "C5", "E5", "G5", "C6"]),
    ("F2", ["F3", "A3", "C4", "E4"], ["F4", "A4", "C5", "E5", "A5"]),
    ("G2", ["G3", "B3", "D4", "E4"], ["G4", "B4", "D5", "E5", "B5"]),
]
ARP = [0, 2, 1, 3, 2, 4, 3, 1]  # eighth notes through the chord tones
RESTS = {(1, 7), (3, 5), (5, 3), (7, 7)}  # (bar, eighth) left silent
MELODY = [(1, 2.0, "E6"), (1, 3.0, "D6"), (3, 2.0, "C6"), (3, 3.5, "E6"),
          (5, 2.0, "A5"), (5, 3.0, "C6"), (7, 2.0, "D6"), (7, 2.5, "B5"), (7, 3.0, "G5")]


def pad_voice(names, dur):
    out = np.zeros(A.samples(dur))
    for i, n in enumerate(names):
        f = N(n)
        for det in (-0.0018, 0.0, 0.0021):
            out += A.additive(f * (1 + det), dur, [(1, 1.0), (2, 0.18), (3, 0.05)])
    out = A.lowpass(out, 1400, 1)
    return out * A.adsr(dur, 1.4, 0.5, 0.85, 1.8)


def render():
    buf = np.zeros(A.samples(LENGTH))
    rng = np.random.default_rng(96)
    for ci, (bass, pad, arp) in enumerate(CHORDS):
        t0 = ci * 2 * BAR
        A.place(buf, pad_voice(pad, 2 * BAR + 1.2) * 0.05, t0, wrap=True)
        for bar in range(2):
            for beat in (0, 2):
                b = A.pluck(N(bass), 1.6, 0.8) * 0.32
                A.place(buf, A.lowpass(b, 600), t0 + bar * BAR + beat * BEAT, wrap=True)
            for e, idx in enumerate(ARP):
                if (ci * 2 + bar, e) in RESTS:
                    continue
                vel = 0.11 + 0.03 * rng.uniform() + (0.03 if e % 2 == 0 else 0.0)
                note = A.pluck(N(arp[idx]), 1.4, 0.45) * vel
                A.place(buf, note, t0 + bar * BAR + e * BEAT / 2, wrap=True)
    for bar, beat, n in MELODY:
        A.place(buf, A.bell(N(n), 2.5, 0.9, 0.45) * 0.09, bar * BAR + beat * BEAT, wrap=True)
    wet = A.reverb_circular(buf, mix=0.35, length=2.5, tau=0.7)
    return A.normalize(wet, 0.6)


def register():
    CATALOGUE.sound("music_bg", render, "background music, loops seamlessly (20 s)", loop=True)
