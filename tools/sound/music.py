"""A tiny loop sequencer: songs written as per-bar chord names and note grids, rendered into a circular
buffer. Every note is mixed with wrap-around, so release tails and echoes that pass the loop end
continue at its start and the file loops without a seam."""

import math
import random

from dsp import (MELLOW, SINE, SOFT_SAW, SOFT_SQUARE, adsr, bandpass, highpass, lowpass, mix_into, mul, noise,
                 normalise, note_hz, osc, perc, remove_dc, samples, soft_clip)

MUSIC_PEAK = 0.7
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


def parse_pitch(name):
    """'F#5' -> MIDI number; octave 4 holds middle C (60)."""
    pc = PITCH_CLASSES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pc += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pc + 12 * (int(rest) + 1)


def parse_chord(name):
    """'F#m7' -> (root pitch class, intervals)."""
    root = name[0]
    quality = name[1:]
    pc = PITCH_CLASSES[root]
    if quality[:1] in ("#", "b"):
        pc += 1 if quality[0] == "#" else -1
        quality = quality[1:]
    return pc % 12, CHORD_SHAPES[quality]


def grid_events(pattern, bar_steps):
    """Tokens of one bar spread evenly over bar_steps sixteenths: a symbol starts a note, '-' holds the
    previous one, '.' is a rest. Returns (start step, length in steps, symbol)."""
    tokens = pattern.split()
    unit = bar_steps // len(tokens)
    events = []
    for i, tok in enumerate(tokens):
        if tok == "-" and events:
            start, length, sym = events[-1]
            events[-1] = (start, length + unit, sym)
        elif tok not in ("-", "."):
            events.append((i * unit, unit, tok))
    return events


class Voices:
    """The instruments of one song; step is the length of a sixteenth in samples."""

    def __init__(self, step, lead_table, seed):
        self.step = step
        self.lead_table = lead_table
        rng = random.Random(seed)
        hat_n = samples(0.045)
        self.hat = mul(highpass(noise(hat_n, rng), 6000.0), perc(hat_n, 0.012))
        snare_n = samples(0.12)
        self.snare = mul(bandpass(noise(snare_n, rng), 1800.0, q=1.0), perc(snare_n, 0.035))
        kick_n = samples(0.2)
        kick_pitch = osc(SINE, lambda t: 45.0 + 90.0 * math.exp(-t * 30.0), kick_n)
        self.kick = mul(kick_pitch, perc(kick_n, 0.07, 0.003))
        blip_n = samples(0.08)
        self.blip = mul(osc(SINE, lambda t: 500.0 + 4000.0 * t, blip_n), perc(blip_n, 0.025))

    def bass(self, midi, steps):
        n = steps * self.step + samples(0.03)
        tone = osc(SOFT_SAW, note_hz(midi), n)
        tone = lowpass(tone, lambda t: 300.0 + 1500.0 * math.exp(-t * 12.0))
        return mul(tone, adsr(n, 0.006, 0.12, 0.6, 0.03))

    def pad(self, midis, steps):
        n = steps * self.step + samples(0.45)
        out = [0.0] * n
        for midi in midis:
            for detune in (0.997, 1.003):
                mix_into(out, osc(MELLOW, note_hz(midi) * detune, n, phase=detune % 1.0), 0)
        return mul(out, adsr(n, 0.25, 0.4, 0.7, 0.45))

    def lead(self, midi, steps):
        n = steps * self.step + samples(0.08)
        tone = osc(self.lead_table, note_hz(midi), n, vibrato_hz=5.0, vibrato_depth=0.004)
        return mul(lowpass(tone, 3500.0), adsr(n, 0.01, 0.12, 0.55, 0.08))


def render(song):
    beat = samples(60.0 / song["bpm"])
    step = beat // 4
    bar_steps = 16
    total = step * bar_steps * len(song["chords"])
    voices = Voices(step, song["lead"], song["seed"])
    bass, pad, lead, drums = ([0.0] * total for _ in range(4))

    for bar, chord in enumerate(song["chords"]):
        bar_start = bar * bar_steps * step
        root, shape = parse_chord(chord)
        pad_notes = [55 + (root + iv - 55) % 12 for iv in shape]
        mix_into(pad, voices.pad(pad_notes, bar_steps), bar_start, wrap=True)

        bass_root = 36 + root if root >= 4 else 48 + root
        offsets = {"R": 0, "5": 7, "8": 12}
        for start, length, sym in grid_events(song["bass"], bar_steps):
            mix_into(bass, voices.bass(bass_root + offsets[sym], length), bar_start + start * step, wrap=True)

        for start, length, sym in grid_events(song["melody"][bar], bar_steps):
            note = voices.lead(parse_pitch(sym), length)
            at = bar_start + start * step
            mix_into(lead, note, at, wrap=True)
            mix_into(lead, note, at + 3 * step, 0.3, wrap=True)

        hits = {"K": voices.kick, "S": voices.snare, "h": voices.hat, "b": voices.blip}
        for start, _, sym in grid_events(song["drums"], bar_steps):
            mix_into(drums, hits[sym], bar_start + start * step, wrap=True)

    levels = song["levels"]
    mix = [levels[0] * b + levels[1] * p + levels[2] * l + levels[3] * d
           for b, p, l, d in zip(bass, pad, lead, drums)]
    return normalise(soft_clip(remove_dc(normalise(mix, 1.0)), 1.2), MUSIC_PEAK)


MENU = {
    "bpm": 105, "seed": 101, "lead": MELLOW, "levels": (0.55, 0.22, 0.45, 0.5),
    "chords": ["C", "Am", "F", "G", "C", "Am", "F", "G7"],
    "melody": [
        "E5 - G5 - C6 - B5 A5", "G5 - E5 - - - . .", "F5 - A5 - C6 - A5 G5", "G5 - - - D5 - . .",
        "E5 - G5 - C6 - D6 E6", "D6 - C6 - A5 - G5 -", "A5 - G5 - F5 - E5 D5", "D5 - - - G5 - - .",
    ],
    "bass": "R - - 5 8 - 5 -",
    "drums": "K . . . h . . . S . . . h . b .",
}

GAME = {
    "bpm": 126, "seed": 202, "lead": SOFT_SQUARE, "levels": (0.6, 0.18, 0.4, 0.6),
    "chords": ["D", "Bm", "G", "A", "D", "Bm", "G", "A", "G", "A", "Bm", "A"],
    "melody": [
        "F#5 A5 D6 A5 F#5 A5 E5 F#5", "D5 - F#5 - B5 - A5 -",
        "G5 B5 D6 B5 G5 B5 A5 G5", "E5 - A5 - C#6 - - -",
        "F#5 A5 D6 A5 F#5 A5 E5 F#5", "B5 - A5 - F#5 - D5 E5", "G5 - B5 - D6 - E6 -", "C#6 - - A5 - - . .",
        "B5 - A5 G5 - B5 A5 -", "C#6 - B5 A5 - C#6 E6 -", "D6 - C#6 B5 - F#5 A5 -", "E5 - - - A5 - C#6 -",
    ],
    "bass": "R . 8 R . R 5 .",
    "drums": "K . h . S . h K K . h . S . h h",
}

SHOP = {
    "bpm": 100, "seed": 303, "lead": MELLOW, "levels": (0.55, 0.25, 0.42, 0.45),
    "chords": ["Fmaj7", "Am7", "Dm7", "C", "Bbmaj7", "Am7", "Gm7", "C7"],
    "melody": [
        "A5 - C6 A5 - G5 F5 -", "E5 - G5 - . E5 G5 -", "F5 - A5 F5 - E5 D5 -", "E5 - - - G5 - - .",
        "D6 - C6 A5 - Bb5 A5 -", "G5 - E5 - C5 - E5 -", "F5 - G5 - A5 - Bb5 -", "G5 - - - E5 - . .",
    ],
    "bass": "R - . 5 8 - 5 .",
    "drums": "K . . h . h K . . h . h S . h b",
}

SONGS = {"menumusic": MENU, "gamemusic": GAME, "shopmusic": SHOP}
