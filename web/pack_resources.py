#!/usr/bin/env python3
"""Copies the resources the web build packs into its data file, as small as they can be without visible
loss: every PNG through pngquant (256-colour palettes with dithering, kept only when the quality floor
holds and the file gets smaller), the sounds as their Ogg Vorbis copies only (no WAV), no READMEs, and
no single picture that the sprite sheets already hold (the game looks a picture up in the sheets first).
Incremental: a file is redone only when its source is newer. Touches STAMP when anything changed.

    web/pack_resources.py RESOURCES OUT_DIR STAMP
"""

import glob
import os
import plistlib
import shutil
import subprocess
import sys

SKIPPED = (".wav", ".md")


def pack_png(source, target):
    # Exit 98/99: quantizing would not shrink the file or would fall below the quality floor.
    result = subprocess.run(["pngquant", "--quality=80-100", "--speed=1", "--strip", "--force",
                             "--output", target, "--", source], capture_output=True)
    if result.returncode in (98, 99):
        shutil.copyfile(source, target)
    elif result.returncode != 0:
        raise RuntimeError(f"pngquant failed on {source}: {result.stderr.decode(errors='replace')}")


def sheet_frames(folder):
    """The picture names the sprite sheets (sheet_*.plist) of one folder hold."""
    frames = set()
    for plist in glob.glob(os.path.join(folder, "sheet_*.plist")):
        with open(plist, "rb") as f:
            frames |= set(plistlib.load(f)["frames"])
    return frames


def held_by_every_sheet_set(resources):
    """Names held by the sheets of every folder that has sheets: whichever density folder the start-up picks,
    its sheets then serve the picture, so its single file is never read."""
    sets = [sheet_frames(folder) for folder, _, _ in os.walk(resources)]
    sets = [frames for frames in sets if frames]
    return set.intersection(*sets) if sets else set()


def main(resources, out_dir, stamp):
    wanted = set()
    changed = False
    held = held_by_every_sheet_set(resources)
    for folder, _, names in os.walk(resources):
        for name in names:
            if name.endswith(SKIPPED) or name in held:
                continue
            source = os.path.join(folder, name)
            relative = os.path.relpath(source, resources)
            target = os.path.join(out_dir, relative)
            wanted.add(relative)
            if os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source):
                continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if name.endswith(".png"):
                pack_png(source, target)
            else:
                shutil.copyfile(source, target)
            changed = True
    for folder, _, names in os.walk(out_dir):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.relpath(path, out_dir) not in wanted:
                os.remove(path)
                changed = True
    if changed or not os.path.exists(stamp):
        with open(stamp, "w", encoding="utf-8") as f:
            f.write("packed\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
