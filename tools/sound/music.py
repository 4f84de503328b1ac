"""A small loop sequencer: each song is a form of sections (each with its own chords, melody, bass, drums,
lead voice and arpeggio), written as per-bar chord names and note grids and rendered into one circular
buffer. Every note is mixed with wrap-around, so release tails and echoes that pass the loop end
continue at its start and the piece loops without a seam."""

import functools
import math
import random

from dsp import (MELLOW, SINE, SOFT_SAW, SOFT_SQUARE, adsr, bandpass, highpass, lowpass, mix_into, mul, noise,
                 normalise, note_hz, osc, perc, remove_dc, samples, soft_clip)

MUSIC_PEAK = 0.7
BAR_STEPS = 16
PITCH_CLASSES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
LEADS = {"mellow": MELLOW, "square": SOFT_SQUARE, "saw": SOFT_SAW}
PARTS = ("bass", "pad", "lead", "drums", "arp")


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
    if not tokens:
        return []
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
    """The instruments of one song; step is the length of a sixteenth in samples. Notes are cached: a
    song plays the same few notes many times over."""

    def __init__(self, step, seed):
        self.step = step
        rng = random.Random(seed)
        hat_n = samples(0.045)
        self.hat = mul(highpass(noise(hat_n, rng), 6000.0), perc(hat_n, 0.012))
        open_n = samples(0.2)
        self.open_hat = mul(highpass(noise(open_n, rng), 5000.0), [0.6 * v for v in perc(open_n, 0.06)])
        snare_n = samples(0.12)
        self.snare = mul(bandpass(noise(snare_n, rng), 1800.0, q=1.0), perc(snare_n, 0.035))
        kick_n = samples(0.2)
        kick_pitch = osc(SINE, lambda t: 45.0 + 90.0 * math.exp(-t * 30.0), kick_n)
        self.kick = mul(kick_pitch, perc(kick_n, 0.07, 0.003))
        blip_n = samples(0.08)
        self.blip = mul(osc(SINE, lambda t: 500.0 + 4000.0 * t, blip_n), perc(blip_n, 0.025))
        self.hits = {"K": self.kick, "S": self.snare, "h": self.hat, "o": self.open_hat, "b": self.blip}

    @functools.lru_cache(maxsize=None)
    def bass(self, midi, steps):
        n = steps * self.step + samples(0.03)
        tone = osc(SOFT_SAW, note_hz(midi), n)
        tone = lowpass(tone, lambda t: 300.0 + 1500.0 * math.exp(-t * 12.0))
        return mul(tone, adsr(n, 0.006, 0.12, 0.6, 0.03))

    @functools.lru_cache(maxsize=None)
    def pad(self, midis, steps):
        n = steps * self.step + samples(0.45)
        out = [0.0] * n
        for midi in midis:
            for detune in (0.997, 1.003):
                mix_into(out, osc(MELLOW, note_hz(midi) * detune, n, phase=detune % 1.0), 0)
        return mul(out, adsr(n, 0.25, 0.4, 0.7, 0.45))

    @functools.lru_cache(maxsize=None)
    def lead(self, lead_name, midi, steps):
        n = steps * self.step + samples(0.08)
        tone = osc(LEADS[lead_name], note_hz(midi), n, vibrato_hz=5.0, vibrato_depth=0.004)
        return mul(lowpass(tone, 3500.0), adsr(n, 0.01, 0.12, 0.55, 0.08))

    @functools.lru_cache(maxsize=None)
    def pluck(self, midi):
        n = self.step * 2 + samples(0.1)
        tone = osc(MELLOW, note_hz(midi), n)
        return mul(lowpass(tone, 2500.0), perc(n, 0.09, 0.003))


def section_bars(song):
    """(section, bar within it) for every bar of the song's form, in playing order."""
    return [(song["sections"][name], k) for name in song["form"]
            for k in range(len(song["sections"][name]["chords"]))]


def seconds_of(song):
    step = samples(60.0 / song["bpm"]) // 4
    return step * BAR_STEPS * len(section_bars(song)) / 44100.0


def render(song):
    beat = samples(60.0 / song["bpm"])
    step = beat // 4
    bars = section_bars(song)
    total = step * BAR_STEPS * len(bars)
    voices = Voices(step, song["seed"])
    parts = {part: [0.0] * total for part in PARTS}

    for bar, (section, k) in enumerate(bars):
        bar_start = bar * BAR_STEPS * step
        # A section may play parts softer (a breakdown); a note keeps its section's level to its tail.
        soft = section.get("levels", {})
        root, shape = parse_chord(section["chords"][k])
        chord_notes = [55 + (root + iv - 55) % 12 for iv in shape]
        mix_into(parts["pad"], voices.pad(tuple(chord_notes), BAR_STEPS), bar_start, soft.get("pad", 1.0),
                 wrap=True)

        bass_root = 36 + root if root >= 4 else 48 + root
        offsets = {"R": 0, "5": 7, "8": 12}
        for start, length, sym in grid_events(section["bass"], BAR_STEPS):
            mix_into(parts["bass"], voices.bass(bass_root + offsets[sym], length), bar_start + start * step,
                     soft.get("bass", 1.0), wrap=True)

        for start, length, sym in grid_events(section["melody"][k], BAR_STEPS):
            note = voices.lead(section["lead"], parse_pitch(sym), length)
            at = bar_start + start * step
            mix_into(parts["lead"], note, at, soft.get("lead", 1.0), wrap=True)
            mix_into(parts["lead"], note, at + 3 * step, 0.3 * soft.get("lead", 1.0), wrap=True)

        # The arpeggio climbs the chord an octave above the pad: digit n is the n-th chord note, counted
        # on into the next octave.
        for start, _, sym in grid_events(section.get("arp", ""), BAR_STEPS):
            index = int(sym) - 1
            midi = chord_notes[index % len(chord_notes)] + 12 * (1 + index // len(chord_notes))
            mix_into(parts["arp"], voices.pluck(midi), bar_start + start * step, soft.get("arp", 1.0), wrap=True)

        last_bar = k == len(section["chords"]) - 1
        drums = section.get("fill", section["drums"]) if last_bar else section["drums"]
        for start, _, sym in grid_events(drums, BAR_STEPS):
            mix_into(parts["drums"], voices.hits[sym], bar_start + start * step, soft.get("drums", 1.0),
                     wrap=True)

    levels = song["levels"]
    mix = [0.0] * total
    for part in PARTS:
        signal = parts[part]
        level = levels[part]
        for i, v in enumerate(signal):
            mix[i] += level * v
    return normalise(soft_clip(remove_dc(normalise(mix, 1.0)), 1.2), MUSIC_PEAK)


# The songs. Each lasts a minute or more: a form of sections, the first one the original theme, the others
# with their own melody, bass line, drums, lead voice and arpeggio; the last section leads back into the
# first, so the loop point falls on a phrase boundary.

MENU = {
    "bpm": 105, "seed": 101, "levels": {"bass": 0.55, "pad": 0.22, "lead": 0.45, "drums": 0.5, "arp": 0.2},
    "form": ["theme", "bridge", "theme_arp", "calm"],
    "sections": {
        "theme": {
            "lead": "mellow",
            "chords": ["C", "Am", "F", "G", "C", "Am", "F", "G7"],
            "melody": [
                "E5 - G5 - C6 - B5 A5", "G5 - E5 - - - . .", "F5 - A5 - C6 - A5 G5", "G5 - - - D5 - . .",
                "E5 - G5 - C6 - D6 E6", "D6 - C6 - A5 - G5 -", "A5 - G5 - F5 - E5 D5", "D5 - - - G5 - - .",
            ],
            "bass": "R - - 5 8 - 5 -",
            "drums": "K . . . h . . . S . . . h . b .",
            "fill": "K . . . h . . . S . S . S h S S",
        },
        "bridge": {
            "lead": "square",
            "chords": ["F", "G", "Em", "Am", "Dm", "G", "Em", "G7"],
            "melody": [
                "A5 - C6 - F6 - E6 C6", "D6 - B5 - G5 - - .", "G5 - B5 - E6 - D6 B5", "C6 - - - A5 - . .",
                "F5 - A5 - D6 - C6 A5", "B5 - D6 - G6 - F6 D6", "E6 - D6 - B5 - G5 -", "F5 - - - D5 - G5 .",
            ],
            "bass": "R - 5 - 8 - 5 R",
            "drums": "K . h . S . h . K . h h S . h b",
            "arp": "1 . 2 . 3 . 2 . 1 . 2 . 3 . 4 .",
        },
        "theme_arp": {
            "lead": "mellow",
            "chords": ["C", "Am", "F", "G", "C", "Am", "F", "G7"],
            "melody": [
                "E5 - G5 - C6 - B5 A5", "G5 - E5 - - - . .", "F5 - A5 - C6 - A5 G5", "G5 - - - B5 - . .",
                "C6 - E6 - G6 - F6 E6", "D6 - C6 - A5 - E6 -", "F6 - E6 - D6 - C6 B5", "D6 - - - G5 - - .",
            ],
            "bass": "R . 8 5 R - 5 8",
            "drums": "K . h . S . h o K . h . S . h b",
            "arp": "1 2 3 4 3 2 1 2 1 2 3 4 5 4 3 2",
        },
        "calm": {
            "lead": "mellow", "levels": {"drums": 0.4, "bass": 0.8},
            "chords": ["Am", "F", "C", "G"],
            "melody": ["E6 - - - - - - -", "C6 - - - A5 - - -", "G5 - - - E5 - - -", "D5 - - - - - . ."],
            "bass": "R - - - - - - -",
            "drums": "K . . . . . . . h . . . . . . .",
            "fill": "K . . . . . . . S . . . S . S .",
            "arp": "1 . 3 . 2 . 4 . 3 . 5 . 4 . 2 .",
        },
    },
}

GAME = {
    "bpm": 126, "seed": 202, "levels": {"bass": 0.6, "pad": 0.18, "lead": 0.4, "drums": 0.6, "arp": 0.18},
    "form": ["theme", "chase", "theme_drive", "breath"],
    "sections": {
        "theme": {
            "lead": "square",
            "chords": ["D", "Bm", "G", "A", "D", "Bm", "G", "A", "G", "A", "Bm", "A"],
            "melody": [
                "F#5 A5 D6 A5 F#5 A5 E5 F#5", "D5 - F#5 - B5 - A5 -",
                "G5 B5 D6 B5 G5 B5 A5 G5", "E5 - A5 - C#6 - - -",
                "F#5 A5 D6 A5 F#5 A5 E5 F#5", "B5 - A5 - F#5 - D5 E5", "G5 - B5 - D6 - E6 -", "C#6 - - A5 - - . .",
                "B5 - A5 G5 - B5 A5 -", "C#6 - B5 A5 - C#6 E6 -", "D6 - C#6 B5 - F#5 A5 -", "E5 - - - A5 - C#6 -",
            ],
            "bass": "R . 8 R . R 5 .",
            "drums": "K . h . S . h K K . h . S . h h",
            "fill": "K . h . S . h K K . S . S S S S",
        },
        "chase": {
            "lead": "saw",
            "chords": ["Bm", "G", "D", "A", "Bm", "G", "Em", "A"],
            "melody": [
                "D6 - C#6 B5 - F#5 B5 -", "D6 - B5 - G5 - B5 D6", "F#6 - E6 D6 - A5 D6 -", "C#6 - - - E6 - - -",
                "B5 - D6 - F#6 - E6 D6", "B5 - - D6 - - G6 -", "E6 - D6 B5 - G5 B5 -", "C#6 - E6 - A6 - - .",
            ],
            "bass": "R R 8 R R 8 5 R",
            "drums": "K h h h S h h K K h h h S h K h",
            "arp": "1 2 3 2 1 2 3 2 1 2 3 2 1 2 3 4",
        },
        "theme_drive": {
            "lead": "saw",
            "chords": ["D", "Bm", "G", "A", "D", "Bm", "G", "A", "G", "A", "Bm", "A"],
            "melody": [
                "F#5 A5 D6 A5 F#5 A5 E5 F#5", "D5 - F#5 - B5 - A5 -",
                "G5 B5 D6 B5 G5 B5 A5 G5", "E5 - A5 - C#6 - - -",
                "A5 D6 F#6 D6 A5 D6 E6 F#6", "D6 - C#6 - B5 - A5 B5", "G5 - B5 - D6 - G6 -", "E6 - - C#6 - - . .",
                "D6 - B5 G5 - B5 D6 -", "E6 - C#6 A5 - C#6 E6 -", "F#6 - D6 B5 - D6 F#6 -", "E6 - - - C#6 - A5 -",
            ],
            "bass": "R . 8 R 5 R 8 5",
            "drums": "K . h o S . h K K . h o S . h h",
            "arp": "1 . 2 3 . 2 1 . 1 . 2 3 . 4 3 .",
        },
        "breath": {
            "lead": "square", "levels": {"drums": 0.5},
            "chords": ["G", "A", "Bm", "A"],
            "melody": ["B5 - - - D6 - - -", "C#6 - - - E6 - - -", "D6 - - - F#6 - - -", "E6 - - - C#6 - A5 -"],
            "bass": "R - - - 5 - - -",
            "drums": "K . . . . . . . S . . . . . . .",
            "fill": "K . . . S . . . S . S . S S S S",
            "arp": "1 2 3 4 1 2 3 4 1 2 3 4 1 2 3 4",
        },
    },
}

SHOP = {
    "bpm": 100, "seed": 303, "levels": {"bass": 0.55, "pad": 0.25, "lead": 0.42, "drums": 0.45, "arp": 0.2},
    "form": ["theme", "stroll", "theme_arp", "window"],
    "sections": {
        "theme": {
            "lead": "mellow",
            "chords": ["Fmaj7", "Am7", "Dm7", "C", "Bbmaj7", "Am7", "Gm7", "C7"],
            "melody": [
                "A5 - C6 A5 - G5 F5 -", "E5 - G5 - . E5 G5 -", "F5 - A5 F5 - E5 D5 -", "E5 - - - G5 - - .",
                "D6 - C6 A5 - Bb5 A5 -", "G5 - E5 - C5 - E5 -", "F5 - G5 - A5 - Bb5 -", "G5 - - - E5 - . .",
            ],
            "bass": "R - . 5 8 - 5 .",
            "drums": "K . . h . h K . . h . h S . h b",
        },
        "stroll": {
            "lead": "square",
            "chords": ["Dm7", "Gm7", "C7", "Fmaj7", "Bbmaj7", "Am7", "Gm7", "C7"],
            "melody": [
                "F5 - A5 - C6 - A5 -", "Bb5 - D6 - F6 - D6 -", "E6 - D6 C6 - Bb5 G5 -", "A5 - - - C6 - . .",
                "D6 - F6 - A6 - F6 D6", "E6 - C6 - A5 - G5 -", "F5 - G5 - Bb5 - D6 -", "C6 - - - Bb5 - G5 -",
            ],
            "bass": "R - 5 - 8 - 5 -",
            "drums": "K . h h S . h . K . h h S . h b",
            "arp": "1 . 3 . 2 . 4 . 1 . 3 . 2 . 4 .",
        },
        "theme_arp": {
            "lead": "mellow",
            "chords": ["Fmaj7", "Am7", "Dm7", "C", "Bbmaj7", "Am7", "Gm7", "C7"],
            "melody": [
                "A5 - C6 A5 - G5 F5 -", "E5 - G5 - . E5 G5 -", "F5 - A5 F5 - E5 D5 -", "E5 - - - G5 - - .",
                "F6 - E6 C6 - D6 C6 -", "A5 - G5 - E5 - G5 -", "A5 - Bb5 - C6 - D6 -", "C6 - - - E5 - . .",
            ],
            "bass": "R . 8 5 R - 5 .",
            "drums": "K . . h . h K . . h . o S . h b",
            "arp": "1 2 3 4 3 2 1 2 1 2 3 4 5 4 3 2",
        },
        "window": {
            "lead": "mellow", "levels": {"drums": 0.35},
            "chords": ["Bbmaj7", "Am7", "Gm7", "C7"],
            "melody": ["F6 - - - D6 - - -", "E6 - - - C6 - - -", "D6 - - - Bb5 - - -", "G5 - - - E5 - . ."],
            "bass": "R - - - 5 - - -",
            "drums": "K . . . . . . . h . . . . . . .",
            "fill": "K . . . . . . . S . . . S . S S",
            "arp": "1 . 2 . 3 . 4 . 3 . 2 . 1 . 2 .",
        },
    },
}

SONGS = {"menumusic": MENU, "gamemusic": GAME, "shopmusic": SHOP}
