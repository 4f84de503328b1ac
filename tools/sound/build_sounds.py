"""Writes every game sound into resources/sounds/: the effects, then the three music loops.
Optional arguments name the sounds to rebuild (for example `slow menumusic`); without any, all are built."""

import os
import sys

from dsp import write_wav
from effects import EFFECTS
from music import SONGS, render


def makers():
    yield from EFFECTS.items()
    for name, song in SONGS.items():
        yield name, lambda song=song: render(song)


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    out_dir = os.path.join(root, "resources", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    only = set(sys.argv[1:])
    for name, make in makers():
        if only and name not in only:
            continue
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, make())
        print("sound:", os.path.relpath(path, root))


if __name__ == "__main__":
    main()
