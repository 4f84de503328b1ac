"""The game's sound effects, each a function returning a list of samples (under one second).
Every effect uses its own fixed random seed, so the output never changes between builds."""

import math
import random

from dsp import (MELLOW, SINE, SOFT_SAW, SOFT_SQUARE, bandpass, fade_edges, gain, highpass, lowpass,
                 mix_into, mul, noise, normalise, note_hz, osc, perc, samples)

EFFECT_PEAK = 0.8


def finish(x):
    return fade_edges(normalise(x, EFFECT_PEAK))


def tone(table, freq, length, decay, attack=0.002):
    n = samples(length)
    return mul(osc(table, freq, n), perc(n, decay, attack))


def bubble(length, start_hz, rise):
    """A single bubble: a sine whose pitch climbs quickly as it decays."""
    return tone(SINE, lambda t: start_hz * (1.0 + rise * t / length), length, length * 0.35)


def button():
    rng = random.Random(11)
    n = samples(0.08)
    out = tone(SINE, lambda t: 1500.0 - 6000.0 * t, 0.08, 0.018)
    tick = mul(highpass(noise(samples(0.006), rng), 3000.0), perc(samples(0.006), 0.0015, 0.0005))
    mix_into(out, tick, 0, 0.5)
    return finish(out[:n])


def slashed():
    rng = random.Random(22)
    length = 0.32
    n = samples(length)
    sweep = bandpass(noise(n, rng), lambda t: 600.0 + 5200.0 * (t / length) ** 1.5, q=1.6)
    env = [math.sin(math.pi * min(1.0, i / n * 1.15)) ** 2 for i in range(n)]
    return finish(mul(sweep, env))


def slow():
    rng = random.Random(33)
    length = 0.7
    n = samples(length)
    wobble = osc(MELLOW, lambda t: 150.0 + 35.0 * math.sin(2.0 * math.pi * 7.0 * t) - 40.0 * t, n)
    out = mul(wobble, perc(n, 0.28, 0.01))
    for k in range(6):
        start = samples(0.05 + 0.09 * k + rng.uniform(0.0, 0.03))
        mix_into(out, bubble(0.07, rng.uniform(260.0, 420.0), 1.2), start, 0.45)
    return finish(out)


def ice():
    length = 0.85
    n = samples(length)
    out = [0.0] * n
    for k, midi in enumerate((88, 95, 100, 103)):
        f = note_hz(midi)
        strike = [0.0] * n
        for ratio, level in ((1.0, 1.0), (2.76, 0.4), (5.40, 0.18)):
            mix_into(strike, tone(SINE, f * ratio, length - 0.06 * k, 0.22 / ratio ** 0.5), 0, level)
        mix_into(out, strike, samples(0.06 * k), 0.9 ** k)
    return finish(out)


def toxic():
    rng = random.Random(44)
    length = 0.7
    n = samples(length)
    out = gain(lowpass(lowpass(noise(n, rng), 500.0), 500.0), 2.0)
    out = mul(out, perc(n, 0.3, 0.02))
    t = 0.0
    while t < length - 0.12:
        size = rng.uniform(0.04, 0.1)
        mix_into(out, bubble(size, rng.uniform(140.0, 320.0), rng.uniform(0.8, 2.0)), samples(t), 0.8)
        t += rng.uniform(0.03, 0.07)
    return finish(out)


def electric():
    rng = random.Random(55)
    length = 0.5
    n = samples(length)
    jitter = [rng.uniform(-1.0, 1.0) for _ in range(64)]

    def buzz(t):
        return 110.0 + 60.0 * jitter[int(t * 120.0) % 64] + 500.0 * math.exp(-t * 18.0)

    out = osc(SOFT_SAW, buzz, n)
    crackle = highpass(noise(n, rng), 2500.0)
    gate = [1.0 if jitter[(i // 700) % 64] > -0.4 else 0.25 for i in range(n)]
    out = [a * 0.7 + b * 0.5 * g for a, b, g in zip(out, crackle, gate)]
    return finish(mul(out, perc(n, 0.2, 0.003)))


def money():
    rng = random.Random(66)
    length = 0.55
    n = samples(length)
    out = [0.0] * n
    mix_into(out, tone(SOFT_SQUARE, note_hz(83), 0.08, 0.05), 0, 0.6)
    mix_into(out, tone(SOFT_SQUARE, note_hz(88), 0.45, 0.14), samples(0.07), 0.6)
    ring = [0.0] * n
    for ratio in (1.0, 1.51, 2.13):
        mix_into(ring, tone(SINE, note_hz(100) * ratio, 0.4, 0.09), 0, 0.25)
    mix_into(out, ring, samples(0.07))
    chink = mul(highpass(noise(samples(0.05), rng), 5000.0), perc(samples(0.05), 0.012))
    mix_into(out, chink, samples(0.07), 0.35)
    return finish(out)


def bonus():
    length = 0.75
    out = [0.0] * samples(length)
    notes = (72, 76, 79, 84, 88, 91)
    for k, midi in enumerate(notes):
        f = note_hz(midi)
        last = k == len(notes) - 1
        note = tone(SOFT_SQUARE, f, 0.35 if last else 0.12, 0.15 if last else 0.06)
        mix_into(out, gain(note, 0.7), samples(0.065 * k))
        mix_into(out, tone(SINE, f * 2.0, 0.2, 0.05), samples(0.065 * k), 0.2)
    return finish(out)


def launched():
    rng = random.Random(77)
    length = 0.75
    n = samples(length)
    hiss = bandpass(noise(n, rng), lambda t: 2500.0 * math.exp(-t * 3.0) + 300.0, q=1.2)
    env = [min(1.0, i / samples(0.03)) * math.exp(-i / samples(0.25)) for i in range(n)]
    out = mul(hiss, env)
    thump = tone(SINE, lambda t: 90.0 * math.exp(-t * 6.0) + 40.0, 0.3, 0.09, 0.004)
    mix_into(out, thump, 0, 0.9)
    for k in range(8):
        start = samples(0.1 + 0.07 * k + rng.uniform(0.0, 0.02))
        mix_into(out, bubble(0.06, rng.uniform(380.0, 700.0), 1.0), start, 0.25)
    return finish(out)


def sagging(freq, length):
    """A pitch that sinks by 6 % over a note after its first 0.1 s: the sad droop of the last phrase."""
    return lambda t: freq * (1.0 - 0.06 * max(0.0, t - 0.1) / length)


def gameover():
    length = 0.95
    out = [0.0] * samples(length)
    phrase = ((67, 0.0, 0.16), (66, 0.16, 0.16), (65, 0.32, 0.16), (64, 0.48, 0.45))
    for midi, start, dur in phrase:
        f = note_hz(midi)
        note = tone(SOFT_SQUARE, sagging(f, dur), dur, dur * 0.6)
        mix_into(out, note, samples(start), 0.8)
        mix_into(out, tone(SINE, f / 2.0, dur, dur * 0.6), samples(start), 0.5)
    return finish(out)


EFFECTS = {
    "button": button,
    "slashed": slashed,
    "slow": slow,
    "ice": ice,
    "toxic": toxic,
    "electric": electric,
    "money": money,
    "bonus": bonus,
    "launched": launched,
    "gameover": gameover,
}
