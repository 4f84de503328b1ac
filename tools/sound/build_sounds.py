"""Writes every game sound: the effects as WAV into resources/sounds/, the music as WAV into MUSIC_DIR
(a scratch folder: the music ships as Ogg Vorbis alone, encoded from there by tools/sound/encode).
Optional arguments name the sounds to rebuild (for example `slow menumusic`); without any, all are built.

usage: build_sounds.py MUSIC_DIR [NAME ...]"""

import os
import sys

from dsp import write_wav
from effects import EFFECTS
from music import SONGS, render


def makers(effects_dir, music_dir):
    for name, make in EFFECTS.items():
        yield name, make, effects_dir
    for name, song in SONGS.items():
        yield name, lambda song=song: render(song), music_dir


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    effects_dir = os.path.join(root, "resources", "sounds")
    music_dir = sys.argv[1]
    os.makedirs(effects_dir, exist_ok=True)
    only = set(sys.argv[2:])
    for name, make, out_dir in makers(effects_dir, music_dir):
        if only and name not in only:
            continue
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, make())
        print("sound:", name)


if __name__ == "__main__":
    main()
