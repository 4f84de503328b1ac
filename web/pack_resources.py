#!/usr/bin/env python3
"""Copies the resources the web build packs into its data file, as small as they can be without visible
loss: every PNG through pngquant (256-colour palettes with dithering, kept only when the quality floor
holds and the file gets smaller), the sounds as their Ogg Vorbis copies only (no WAV), no READMEs.
Incremental: a file is redone only when its source is newer. Touches STAMP when anything changed.

    web/pack_resources.py RESOURCES OUT_DIR STAMP
"""

import os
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


def main(resources, out_dir, stamp):
    wanted = set()
    changed = False
    for folder, _, names in os.walk(resources):
        for name in names:
            if name.endswith(SKIPPED):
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
