"""Small sample-level building blocks for the synthesizer: oscillators, envelopes, filters, mixing and
16-bit mono WAV output. Signals are Python lists of floats in -1..1 at RATE samples per second."""

import array
import math
import sys
import wave

RATE = 44100
TABLE_SIZE = 2048


def seconds(n_samples):
    return n_samples / RATE


def samples(sec):
    return int(round(sec * RATE))


def wavetable(harmonics):
    """One band-limited cycle from (harmonic number, amplitude) pairs, normalised to peak 1."""
    table = [0.0] * (TABLE_SIZE + 1)
    for i in range(TABLE_SIZE):
        phase = 2.0 * math.pi * i / TABLE_SIZE
        table[i] = sum(a * math.sin(h * phase) for h, a in harmonics)
    peak = max(abs(v) for v in table) or 1.0
    table = [v / peak for v in table]
    table[TABLE_SIZE] = table[0]
    return table


SINE = wavetable([(1, 1.0)])
SOFT_SAW = wavetable([(h, 1.0 / h) for h in range(1, 9)])
SOFT_SQUARE = wavetable([(h, 1.0 / h) for h in range(1, 12, 2)])
MELLOW = wavetable([(1, 1.0), (2, 0.35), (3, 0.15), (4, 0.06)])


def osc(table, freq, n, phase=0.0, vibrato_hz=0.0, vibrato_depth=0.0):
    """Reads a wavetable at freq (Hz, a number or a per-sample function of time in seconds)."""
    out = [0.0] * n
    pos = phase * TABLE_SIZE
    variable = callable(freq)
    for i in range(n):
        f = freq(i / RATE) if variable else freq
        if vibrato_depth:
            f *= 1.0 + vibrato_depth * math.sin(2.0 * math.pi * vibrato_hz * i / RATE)
        k = int(pos)
        frac = pos - k
        out[i] = table[k] + (table[k + 1] - table[k]) * frac
        pos += f * TABLE_SIZE / RATE
        while pos >= TABLE_SIZE:
            pos -= TABLE_SIZE
    return out


def adsr(n, attack, decay, sustain, release):
    """Envelope over n samples: attack to 1, decay to sustain, hold, release to 0 at the last sample."""
    a, d, r = samples(attack), samples(decay), samples(release)
    r = min(r, n)
    a = min(a, n - r)
    d = min(d, n - r - a)
    env = [0.0] * n
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i >= n - r:
            v *= (n - 1 - i) / max(r - 1, 1)
        env[i] = v
    return env


def perc(n, decay, attack=0.002):
    """Percussive envelope: a short linear attack then an exponential fall with time constant decay (s)."""
    a = max(samples(attack), 1)
    k = math.exp(-1.0 / (decay * RATE))
    env = [0.0] * n
    v = 1.0
    for i in range(n):
        if i < a:
            env[i] = i / a
        else:
            v *= k
            env[i] = v
    return env


def mul(x, y):
    return [a * b for a, b in zip(x, y)]


def gain(x, g):
    return [a * g for a in x]


def mix_into(dest, src, offset, level=1.0, wrap=False):
    """Adds src into dest starting at offset; with wrap the part past the end continues at the start,
    which is how loop tails carry over the loop point."""
    n = len(dest)
    for i, v in enumerate(src):
        j = offset + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += v * level


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def bandpass(x, center, q=2.0):
    """State-variable band-pass; center is Hz, a number or a per-sample function of time in seconds."""
    out = [0.0] * len(x)
    low = band = 0.0
    variable = callable(center)
    damp = 1.0 / q
    for i, v in enumerate(x):
        fc = center(i / RATE) if variable else center
        f = 2.0 * math.sin(math.pi * min(fc, RATE / 6.0) / RATE)
        high = v - low - damp * band
        band += f * high
        low += f * band
        out[i] = band
    return out


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff is Hz, a number or a per-sample function of time in seconds."""
    out = [0.0] * len(x)
    y = 0.0
    variable = callable(cutoff)
    for i, v in enumerate(x):
        fc = cutoff(i / RATE) if variable else cutoff
        a = 1.0 - math.exp(-2.0 * math.pi * fc / RATE)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def fade_edges(x, fade_in=0.003, fade_out=0.015):
    """Linear fades at both ends so an effect starts and stops at silence (no click)."""
    n = len(x)
    a, r = min(samples(fade_in), n // 2), min(samples(fade_out), n // 2)
    for i in range(a):
        x[i] *= i / a
    for i in range(r):
        x[n - 1 - i] *= i / r
    return x


def normalise(x, peak):
    top = max((abs(v) for v in x), default=0.0) or 1.0
    return [v * peak / top for v in x]


def soft_clip(x, drive=1.0):
    """Gentle saturation; pointwise, so it keeps a loop seamless."""
    t = math.tanh(drive)
    return [math.tanh(v * drive) / t for v in x]


def remove_dc(x):
    mean = sum(x) / len(x) if x else 0.0
    return [v - mean for v in x]


def write_wav(path, x):
    """Writes 16-bit PCM mono at RATE; values are clamped to -1..1 and rounded."""
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in x))
    if sys.byteorder != "little":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)
