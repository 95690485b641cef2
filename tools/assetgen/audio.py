"""Sound synthesis primitives: oscillators, envelopes, FFT filters, reverb.

All signals are float64 numpy arrays at RATE samples per second, mono.
Filters work on the whole signal in the frequency domain (zero phase), which
is simple and exact for offline rendering.
"""

import numpy as np

RATE = 44100


def samples(dur):
    return int(round(dur * RATE))


def times(dur):
    return np.arange(samples(dur)) / RATE


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


def phase_of(freq, n):
    """Phase (radians) of an oscillator whose frequency may vary per sample."""
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,))
    return 2 * np.pi * np.cumsum(f) / RATE


def sine(freq, dur):
    return np.sin(phase_of(freq, samples(dur)))


def additive(freq, dur, partials):
    """Sum of harmonics: partials is a list of (ratio, amplitude)."""
    ph = phase_of(freq, samples(dur))
    return sum(a * np.sin(r * ph) for r, a in partials)


def glide(f0, f1, dur, curve=1.0):
    t = np.linspace(0, 1, samples(dur))
    return f0 * (f1 / f0) ** (t ** curve)


def decay_env(dur, tau, attack=0.002):
    t = times(dur)
    env = np.exp(-t / tau)
    if attack > 0:
        env *= np.clip(t / attack, 0, 1)
    return fade(env, 0, min(0.02, dur / 4))  # never end on a step


def adsr(dur, a, d, s, r):
    t = times(dur)
    env = np.interp(t, [0, a, a + d, max(a + d, dur - r), dur], [0, 1, s, s, 0])
    return env


def bell(freq, dur, tau=0.6, bright=1.0, ratios=(1.0, 2.0, 2.76, 5.4, 8.93)):
    """A struck glass or bell: inharmonic partials, the higher ones dying
    faster."""
    t = times(dur)
    out = np.zeros_like(t)
    amps = (1.0, 0.45, 0.35, 0.18, 0.08)
    for k, (r, a) in enumerate(zip(ratios, amps)):
        if freq * r > 16000:
            continue
        out += a * (bright ** k) * np.sin(2 * np.pi * freq * r * t) * np.exp(-t * (1 + 1.6 * k) / tau)
    return fade(out * np.clip(t / 0.0015, 0, 1), 0, min(0.05, dur / 3))


def pluck(freq, dur, tau=0.5):
    """Soft mallet: a fundamental with a quickly fading octave and twelfth."""
    t = times(dur)
    f = 2 * np.pi * freq * t
    body = np.sin(f) + 0.3 * np.sin(2 * f) * np.exp(-t / (tau * 0.3)) + 0.12 * np.sin(3 * f) * np.exp(-t / (tau * 0.15))
    return fade(body * np.exp(-t / tau) * np.clip(t / 0.004, 0, 1), 0, min(0.05, dur / 3))


def noise(dur, seed):
    return np.random.default_rng(seed).standard_normal(samples(dur))


def freq_filter(x, gain_fn):
    """Filter by a real gain over frequency (Hz)."""
    n = len(x)
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1.0 / RATE)
    return np.fft.irfft(spectrum * gain_fn(f), n)


def lowpass(x, fc, order=2):
    return freq_filter(x, lambda f: 1.0 / np.sqrt(1 + (f / fc) ** (2 * order)))


def highpass(x, fc, order=2):
    return freq_filter(x, lambda f: 1.0 / np.sqrt(1 + (fc / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(x, fc, q=2.0):
    return freq_filter(x, lambda f: 1.0 / np.sqrt(1 + (q * (f / fc - fc / np.maximum(f, 1e-3))) ** 2))


def reverb_ir(length, tau, seed, damp=5000.0):
    t = np.arange(samples(length)) / RATE
    ir = np.random.default_rng(seed).standard_normal(len(t)) * np.exp(-t / tau)
    ir = lowpass(ir, damp, 1)
    ir[: samples(0.008)] = 0  # pre-delay keeps the dry attack clear
    return ir / np.sqrt(np.sum(ir ** 2))


def reverb(x, mix=0.2, length=1.2, tau=0.35, seed=11, tail=True):
    """Convolve with a synthetic room; with tail the output grows by length."""
    ir = reverb_ir(length, tau, seed)
    n = len(x) + (len(ir) if tail else 0)
    size = 1 << int(np.ceil(np.log2(len(x) + len(ir))))
    wet = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)[:n]
    dry = np.pad(x, (0, n - len(x)))
    return dry * (1 - mix) + wet * mix


def reverb_circular(x, mix=0.25, length=2.0, tau=0.6, seed=12):
    """Reverb whose tail wraps to the start: for seamless loops."""
    ir = reverb_ir(length, tau, seed)
    ir = np.pad(ir, (0, max(0, len(x) - len(ir))))[: len(x)]
    wet = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(ir), len(x))
    return x * (1 - mix) + wet * mix


def place(buf, x, at, wrap=False):
    """Add x into buf starting at time `at` (s); wrap around for loops."""
    start = samples(at)
    if wrap:
        idx = (start + np.arange(len(x))) % len(buf)
        np.add.at(buf, idx, x)
        return buf
    end = min(len(buf), start + len(x))
    if end > start:
        buf[start:end] += x[: end - start]
    return buf


def seq(total, events):
    """Mix (time, signal) events into a buffer of `total` seconds."""
    buf = np.zeros(samples(total))
    for at, x in events:
        place(buf, x, at)
    return buf


def fade(x, fade_in=0.002, fade_out=0.01):
    x = x.copy()
    a, b = samples(fade_in), samples(fade_out)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def normalize(x, peak=0.89):
    m = np.max(np.abs(x))
    return x if m == 0 else x * (peak / m)


def trim(x, floor_db=-40.0):
    """Cut the tail once it stays below floor_db of the peak, with a short
    fade so the cut is inaudible."""
    block = samples(0.01)
    n = len(x) // block
    if n == 0:
        return x
    env = np.abs(x[: n * block]).reshape(n, block).max(axis=1)
    loud = np.where(env > np.max(env) * 10 ** (floor_db / 20))[0]
    end = min(len(x), (loud[-1] + 1) * block) if len(loud) else len(x)
    return fade(x[:end], 0, min(0.06, end / RATE / 4))


def finish(x, peak=0.89):
    return normalize(trim(fade(x)), peak)
