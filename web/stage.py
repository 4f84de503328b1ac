#!/usr/bin/env python3
"""Puts the web build's site together: the page (web/shell) around the game's deepfin.js, .wasm and .data,
with the service worker's version and file list filled in and a gzip copy of every file beside it.

    web/stage.py BUILD_DIR      writes BUILD_DIR/site and prints the download size

Fails when a visit would download more than DOWNLOAD_BUDGET bytes gzipped (a phone on a slow network).
"""

import gzip
import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHELL = os.path.join(HERE, "shell")
GAME_FILES = ("deepfin.js", "deepfin.wasm", "deepfin.data")
# What a visit downloads (and the service worker keeps), in the order the page asks for it.
SITE_FILES = ("./", "index.html", "page.css", "page.js", "manifest.webmanifest", "icons/icon-192.png",
              "icons/icon-512.png", "icons/icon-maskable-512.png") + GAME_FILES
DOWNLOAD_BUDGET = 8_000_000


def copy_shell(site):
    for folder, _, names in os.walk(SHELL):
        for name in names:
            source = os.path.join(folder, name)
            target = os.path.join(site, os.path.relpath(source, SHELL))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)


def version_of(site):
    digest = hashlib.sha256()
    for name in SITE_FILES[1:]:
        with open(os.path.join(site, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    return digest.hexdigest()[:16]


def write_service_worker(site, version):
    path = os.path.join(site, "sw.js")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", version).replace("@FILES@", json.dumps(list(SITE_FILES)))
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def compress_all(site):
    """Writes NAME.gz beside every file (deterministic: no name, no time); returns {name: (raw, gzipped)}."""
    sizes = {}
    for folder, _, names in os.walk(site):
        for name in names:
            if name.endswith(".gz"):
                continue
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                raw = f.read()
            packed = gzip.compress(raw, compresslevel=9, mtime=0)
            with open(path + ".gz", "wb") as f:
                f.write(packed)
            sizes[os.path.relpath(path, site)] = (len(raw), len(packed))
    return sizes


def main(build_dir):
    site = os.path.join(build_dir, "site")
    shutil.rmtree(site, ignore_errors=True)
    copy_shell(site)
    for name in GAME_FILES:
        shutil.copyfile(os.path.join(build_dir, name), os.path.join(site, name))
    version = version_of(site)
    write_service_worker(site, version)
    sizes = compress_all(site)
    with open(os.path.join(site, "sizes.json"), "w", encoding="utf-8") as f:
        json.dump({"version": version, "files": sizes}, f, indent=1, sort_keys=True)
    downloaded = [name for name in sizes if name in SITE_FILES or name == "sw.js"]
    raw = sum(sizes[name][0] for name in downloaded)
    packed = sum(sizes[name][1] for name in downloaded)
    for name in GAME_FILES:
        print(f"web: {name:14s} {sizes[name][0] / 1e6:6.2f} MB, {sizes[name][1] / 1e6:6.2f} MB gzipped")
    print(f"web: download     {raw / 1e6:6.2f} MB, {packed / 1e6:6.2f} MB gzipped (version {version})")
    if packed > DOWNLOAD_BUDGET:
        print(f"web: the download is over its budget of {DOWNLOAD_BUDGET / 1e6:.2f} MB gzipped", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
