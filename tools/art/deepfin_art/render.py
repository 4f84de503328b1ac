"""Turns the pictures of every family into PNG files with rsvg-convert."""

import concurrent.futures
import os
import subprocess
import tempfile


def render_all(pictures, out_dir, workers=8, zoom=1):
    """Render {file name: Svg} into out_dir, `zoom` pixels per picture unit (2 for the double-density
    set); removes PNGs there that no family produces."""
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="deepfin_art_") as work:
        jobs = []
        for name, picture in sorted(pictures.items()):
            source = os.path.join(work, name[:-4] + ".svg")
            with open(source, "w", encoding="utf-8") as f:
                f.write(picture.text())
            jobs.append((source, os.path.join(out_dir, name), zoom))
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            for result in pool.map(lambda job: _convert(*job), jobs):
                result.check_returncode()
    for stale in sorted(set(os.listdir(out_dir)) - set(pictures)):
        if stale.endswith(".png"):
            os.remove(os.path.join(out_dir, stale))


def render_one(picture, target):
    with tempfile.TemporaryDirectory(prefix="deepfin_art_") as work:
        source = os.path.join(work, "picture.svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(picture.text())
        _convert(source, target).check_returncode()


def _convert(source, target, zoom=1):
    return subprocess.run(["rsvg-convert", "--format=png", f"--zoom={zoom}", "-o", target, source],
                          capture_output=True)
