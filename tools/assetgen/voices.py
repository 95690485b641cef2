"""Cheering voice lines, synthesised with a source-filter model.

The voice is a sum of harmonics of a moving pitch; each harmonic is weighted
by the response of three formant resonances that glide between vowels, so
the vowels and their transitions come out directly without any per-sample
filtering. Consonants are shaped noise bursts.

voice_0 "好!" (hao), voice_1 "棒!" (bang), voice_2 "哇哦!" (wa-o): growing
excitement for two, three and four lines.
"""

import numpy as np

import audio as A
from registry import CATALOGUE

VOWELS = {  # F1, F2, F3 (Hz) of a bright, young voice
    "a": (900, 1350, 2900),
    "o": (520, 880, 2700),
    "u": (360, 780, 2600),
    "ng": (300, 1150, 2500),
}
BANDWIDTHS = (90, 120, 180)


def _track(points, n):
    """Piecewise-linear values over n samples from (time, value) points."""
    t = np.arange(n) / A.RATE
    xs = [p[0] for p in points]
    return np.interp(t, xs, [p[1] for p in points])


def _resonance(f, fc, bw):
    r = f / fc
    return 1.0 / np.sqrt((1 - r * r) ** 2 + (f * bw / (fc * fc)) ** 2)


def voiced(dur, pitch, vowels, amp, seed):
    """pitch and amp: [(time, value)]; vowels: [(time, vowel name)]."""
    n = A.samples(dur)
    rng = np.random.default_rng(seed)
    f0 = _track(pitch, n)
    t = np.arange(n) / A.RATE
    vib = 1 + 0.012 * np.sin(2 * np.pi * 5.6 * t) + 0.004 * A.lowpass(rng.standard_normal(n), 30)
    f0 = f0 * vib
    formants = [_track([(tm, VOWELS[v][i]) for tm, v in vowels], n) for i in range(3)]
    phase = A.phase_of(f0, n)
    out = np.zeros(n)
    for k in range(1, int(6000 / f0.min())):
        fk = k * f0
        gain = np.ones(n)
        for fc, bw in zip(formants, BANDWIDTHS):
            gain *= _resonance(fk, fc, bw)
        out += gain / k ** 0.8 * np.sin(k * phase) * (fk < 9000)
    out /= np.max(np.abs(out)) + 1e-9
    breath = A.bandpass(rng.standard_normal(n), 2500, 0.7) * 0.04
    return (out + breath) * _track(amp, n)


def aspiration(dur, vowel, seed):
    """An 'h': breath noise coloured by the following vowel."""
    x = A.noise(dur, seed)
    f1, f2, f3 = VOWELS[vowel]
    shaped = A.bandpass(x, f1, 2) + A.bandpass(x, f2, 2) * 0.8 + A.bandpass(x, f3, 3) * 0.4
    return shaped / (np.max(np.abs(shaped)) + 1e-9) * A.adsr(dur, dur * 0.4, 0.0, 1.0, dur * 0.3)


def hao():
    d = 0.5
    v = voiced(d, [(0, 330), (0.12, 370), (0.45, 235)], [(0, "a"), (0.2, "a"), (0.36, "u")],
               [(0, 0), (0.06, 0.2), (0.1, 1), (0.34, 0.8), (0.5, 0)], 1)
    h = aspiration(0.09, "a", 2) * 0.35
    return A.finish(A.reverb(A.seq(d + 0.05, [(0.0, h), (0.03, v)]), 0.15, 0.6, 0.15), 0.9)


def bang():
    d = 0.5
    v = voiced(d, [(0, 400), (0.1, 410), (0.48, 250)], [(0, "u"), (0.03, "a"), (0.27, "a"), (0.36, "ng")],
               [(0, 0), (0.012, 1), (0.28, 0.9), (0.38, 0.35), (0.5, 0)], 3)
    burst = A.lowpass(A.noise(0.02, 4), 1200) * A.decay_env(0.02, 0.005) * 0.5
    return A.finish(A.reverb(A.seq(d + 0.05, [(0.0, burst), (0.012, v)]), 0.15, 0.6, 0.15), 0.9)


def wa_o():
    d = 0.9
    pitch = [(0, 280), (0.14, 410), (0.34, 395), (0.46, 340), (0.6, 390), (0.88, 250)]
    vowels = [(0, "u"), (0.09, "a"), (0.34, "a"), (0.46, "o"), (0.9, "u")]
    amp = [(0, 0), (0.05, 0.5), (0.1, 1), (0.36, 0.85), (0.44, 0.55), (0.52, 0.9), (0.78, 0.6), (0.9, 0)]
    v = voiced(d, pitch, vowels, amp, 5)
    return A.finish(A.reverb(v, 0.18, 0.7, 0.18), 0.9)


def register():
    snd = CATALOGUE.sound
    snd("voice_0", hao, "voice \"好!\" for a two-line clear (`MatchVoices[0]`)")
    snd("voice_1", bang, "voice \"棒!\" for a three-line clear (`MatchVoices[1]`)")
    snd("voice_2", wa_o, "voice \"哇哦!\" for four or more lines (`MatchVoices[2]`)")
