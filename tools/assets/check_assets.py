#!/usr/bin/env python3
"""Checks the resources tree: every asset the game names exists, sounds have the agreed format, scene
documents follow the DeepFinScene format and fit the screen, and the sprite sheet's frames lie inside
its picture. Prints one line per problem and exits 1 if there is any.

Usage: check_assets.py [RESOURCES_ROOT]   (default: resources/ beside tools/)"""

import json
import os
import re
import struct
import sys
import wave
import xml.etree.ElementTree as ElementTree

from pngsize import png_size
from scene_rules import check_document, pictures_named

HERE = os.path.dirname(os.path.abspath(__file__))
PICTURE_DIR = "iphonehd"
SCENES = ("Bom.csb", "Tutorial.csb", "ShopScene.csb")
SHEET = "animation.plist"
SHEET_FRAMES = ["coin_animation_%d.png" % i for i in range(1, 7)]
EFFECT_MAX_S = 1.0
MUSIC_MIN_S = 60.0
MUSIC = ("menumusic", "gamemusic", "shopmusic")
FONT_MAGICS = (b"\x00\x01\x00\x00", b"true", b"OTTO")


def manifest():
    with open(os.path.join(HERE, "asset_names.txt"), encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def sound_exists(root, name):
    """As the game's audio finds a sound: a WAV name whose WAV is absent plays the Ogg file beside it."""
    ogg = name[:-4] + ".ogg" if name.endswith(".wav") else None
    return os.path.isfile(os.path.join(root, name)) or (ogg and os.path.isfile(os.path.join(root, ogg)))


def check_files_exist(root, problems):
    for name in manifest():
        found = sound_exists(root, name) if name.startswith("sounds/") else os.path.isfile(os.path.join(root, name))
        if not found:
            problems.append("missing: %s" % name)


def check_pictures(root, problems):
    folder = os.path.join(root, PICTURE_DIR)
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith(".png"):
            try:
                png_size(os.path.join(folder, name))
            except (OSError, ValueError) as e:
                problems.append("bad picture: %s" % e)


def check_sounds(root, problems):
    folder = os.path.join(root, "sounds")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not name.endswith(".wav"):
            continue
        path = os.path.join(folder, name)
        try:
            with wave.open(path, "rb") as w:
                width, rate, frames = w.getsampwidth(), w.getframerate(), w.getnframes()
        except (OSError, EOFError, wave.Error) as e:
            problems.append("sounds/%s: not a PCM WAV (%s)" % (name, e))
            continue
        if width != 2 or rate != 44100:
            problems.append("sounds/%s: %d-bit at %d Hz, needs 16-bit at 44100 Hz" % (name, width * 8, rate))
        length = frames / rate if rate else 0.0
        if length >= EFFECT_MAX_S:
            problems.append("sounds/%s: effect lasts %.2f s, needs under 1 s" % (name, length))
    for name in MUSIC:
        path = os.path.join(folder, name + ".ogg")
        if os.path.isfile(path):
            length = ogg_seconds(path)
            if length is None:
                problems.append("sounds/%s.ogg: not an Ogg Vorbis stream" % name)
            elif length < MUSIC_MIN_S:
                problems.append("sounds/%s.ogg: music lasts %.2f s, needs a minute or more" % (name, length))


def ogg_seconds(path):
    """The length of an Ogg Vorbis file: the last page's granule position (samples) over the rate in the
    identification header; None when the file is not one."""
    with open(path, "rb") as f:
        data = f.read()
    ident = data.find(b"\x01vorbis")
    last = data.rfind(b"OggS")
    if not data.startswith(b"OggS") or ident < 0 or last + 14 > len(data):
        return None
    rate = struct.unpack("<I", data[ident + 12:ident + 16])[0]
    granule = struct.unpack("<q", data[last + 6:last + 14])[0]
    return granule / rate if rate else None


def check_fonts(root, problems):
    for name in manifest():
        if name.endswith(".ttf") and os.path.isfile(os.path.join(root, name)):
            with open(os.path.join(root, name), "rb") as f:
                if f.read(4) not in FONT_MAGICS:
                    problems.append("%s: not a TrueType/OpenType font" % name)


def picture_size(root, name):
    path = os.path.join(root, PICTURE_DIR, name)
    try:
        return png_size(path)
    except (OSError, ValueError):
        return None


def check_bounds(file_name, root_dir, doc, problems):
    """For a document laid out on the whole screen: every picture node, and every authored or animated
    position of a node, lies inside the design size (rotation ignored)."""
    screen = doc.get("designSize")
    root = doc.get("root")
    if root.get("size") != screen:
        return
    origins = {}

    def visit(node, origin, scale):
        pos = node.get("position", [0, 0])
        anchor = node.get("anchor", [0, 0] if node.get("kind") == "node" else [0.5, 0.5])
        s = [scale[0] * node.get("scale", [1, 1])[0], scale[1] * node.get("scale", [1, 1])[1]]
        point = [origin[0] + scale[0] * pos[0], origin[1] + scale[1] * pos[1]]
        size = node.get("size")
        if size is None and node.get("kind") in ("sprite", "button"):
            size = picture_size(root_dir, node.get("picture", ""))
        size = size or (0, 0)
        low = [point[i] - anchor[i] * size[i] * s[i] for i in range(2)]
        high = [low[i] + size[i] * s[i] for i in range(2)]
        inside = all(-0.5 <= low[i] and high[i] <= screen[i] + 0.5 for i in range(2))
        if node.get("kind") in ("sprite", "button") and not inside:
            problems.append("%s: %s reaches outside %dx%d (%.0f,%.0f)-(%.0f,%.0f)" % (
                file_name, node.get("name", "a node"), *screen, *low, *high))
        if isinstance(node.get("name"), str):
            origins[node["name"]] = (origin, scale)
        for child in node.get("children", []):
            visit(child, low, s)

    visit(root, [0, 0], [1, 1])
    for t in doc.get("timeline", {}).get("tracks", []):
        if t.get("property") != "position" or t.get("target") not in origins:
            continue
        origin, scale = origins[t["target"]]
        for k in t.get("keyframes", []):
            x, y = (origin[i] + scale[i] * k["value"][i] for i in range(2))
            if not (0 <= x <= screen[0] and 0 <= y <= screen[1]):
                problems.append("%s: %s moves outside the screen at frame %d"
                                % (file_name, t["target"], k["frame"]))


def check_scenes(root, problems):
    for file_name in SCENES:
        path = os.path.join(root, file_name)
        if not os.path.isfile(path):
            continue
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            problems.append("%s: does not parse (%s)" % (file_name, e))
            continue
        before = len(problems)
        check_document(file_name, doc, problems)
        well_formed = len(problems) == before
        for picture in sorted(pictures_named(doc)):
            if not os.path.isfile(os.path.join(root, PICTURE_DIR, picture)):
                problems.append("%s: names a missing picture %s" % (file_name, picture))
        if well_formed:
            check_bounds(file_name, root, doc, problems)


def plist_dict(element):
    """The children of a plist <dict> as a Python dict of key text to value element."""
    items = list(element)
    return {items[i].text: items[i + 1] for i in range(0, len(items) - 1, 2) if items[i].tag == "key"}


def numbers(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", text or "")]


def check_sheet(root, problems):
    path = os.path.join(root, SHEET)
    if not os.path.isfile(path):
        return
    try:
        top = plist_dict(ElementTree.parse(path).getroot().find("dict"))
        frames = plist_dict(top["frames"])
        texture = top["metadata"] and plist_dict(top["metadata"])["textureFileName"].text
    except (ElementTree.ParseError, KeyError, AttributeError, TypeError) as e:
        problems.append("%s: not a sprite sheet property list (%s)" % (SHEET, e))
        return
    try:
        sheet_w, sheet_h = png_size(os.path.join(os.path.dirname(path), texture))
    except (OSError, ValueError) as e:
        problems.append("%s: sheet picture %s unreadable (%s)" % (SHEET, texture, e))
        return
    for name in SHEET_FRAMES:
        if name not in frames:
            problems.append("%s: frame %s missing" % (SHEET, name))
    for name, element in frames.items():
        fields = plist_dict(element)
        rect = numbers(fields["frame"].text) if "frame" in fields else []
        if len(rect) != 4:
            problems.append("%s: frame %s has no {{x,y},{w,h}} rectangle" % (SHEET, name))
            continue
        x, y, w, h = rect
        if "rotated" in fields and fields["rotated"].tag == "true":
            w, h = h, w
        if x < 0 or y < 0 or w <= 0 or h <= 0 or x + w > sheet_w or y + h > sheet_h:
            problems.append("%s: frame %s {{%g,%g},{%g,%g}} lies outside %s (%dx%d)" % (
                SHEET, name, x, y, w, h, texture, sheet_w, sheet_h))


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "resources"))
    problems = []
    for check in (check_files_exist, check_pictures, check_sounds, check_fonts, check_scenes, check_sheet):
        check(root, problems)
    for line in problems:
        print(line)
    if problems:
        return 1
    print("assets: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
