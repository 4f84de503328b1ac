"""Packs the rendered pictures of each resolution folder into a few sprite sheets (atlases), grouped by
the screens that draw them, so that a frame draws from few textures and the renderer can batch its draws.

For every folder under resources/ that holds pictures (the 1x set in iphonehd/, a 2x set beside it) this
writes sheet_<group>.png and sheet_<group>.plist (the cocos2d plist format the engine's SpriteFrameCache
reads); each frame is named after the picture's file, so the game asks for "img_coin.png" as before and
gets the frame. The single pictures stay beside the sheets (the tools and the contact sheet read them).
Pictures too large to share a sheet (the full-screen backgrounds) stay single textures.

Each picture sits at least 2 transparent pixels from its neighbours (the renderer samples the nearest
texel, so a frame never shows a neighbour's pixels). The sheets are composed as SVG that embeds the PNG
files at whole-pixel places and rendered by rsvg-convert, which copies them exactly.

    python3 -m deepfin_art.atlas RESOURCES_DIR     (tools/art/build runs it after the pictures)
"""

import base64
import os
import sys

from . import render
from .pngsize import png_size
from .svg import Svg

SHEET_PREFIX = "sheet_"
# The game's moving pieces (also the menu's background sharks, rays and bubbles, drawn beneath its
# buttons); every other picture belongs to the screens' sheet (menus, popups, shop, tutorial).
PLAY_PREFIXES = ("ani_", "img_shark", "symbol_", "img_explosion", "img_toxic", "img_electric", "img_ice",
                 "img_freezed", "img_slow", "img_circle", "img_cicle", "img_bubble", "img_pearl", "img_star",
                 "img_coin", "img_board", "img_light", "bg_front", "btn_board")
GAP = 2
BASE_SHEET_SIDE = 2048
BASE_DESIGN_WIDTH = 1136


def group_of(name):
    return "play" if name.startswith(PLAY_PREFIXES) else "screens"


def folder_scale(sizes):
    """1 for the 1x set, 2 for the 2x set: the widest picture is a full-screen background."""
    widest = max(w for w, _ in sizes.values())
    return max(1, round(widest / BASE_DESIGN_WIDTH))


def packs_into_sheet(size, scale):
    w, h = size
    return w < 1024 * scale and h < 1024 * scale and w * h < 300_000 * scale * scale


def shelf_pack(names, sizes, side):
    """Places pictures (tallest first) on shelves of a side x side sheet; returns a list of sheets, each
    a list of (name, x, y), starting a new sheet when one is full."""
    order = sorted(names, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    sheets, placed = [], []
    x = y = GAP
    shelf = 0
    for name in order:
        w, h = sizes[name]
        if x + w + GAP > side:
            x, y, shelf = GAP, y + shelf + 2 * GAP, 0
        if y + h + GAP > side:
            sheets.append(placed)
            placed, x, y, shelf = [], GAP, GAP, 0
        placed.append((name, x, y))
        x += w + 2 * GAP
        shelf = max(shelf, h)
    if placed:
        sheets.append(placed)
    return sheets


def sheet_extent(placed, sizes):
    width = max(x + sizes[n][0] for n, x, _ in placed) + GAP
    height = max(y + sizes[n][1] for n, _, y in placed) + GAP
    return width, height


def image_element(data, x, y, w, h):
    return (f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" '
            f'href="data:image/png;base64,{data}"/>')


def sheet_svg(folder, placed, sizes):
    svg = Svg(*sheet_extent(placed, sizes))
    for name, x, y in placed:
        w, h = sizes[name]
        with open(os.path.join(folder, name), "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        svg.add(image_element(data, x, y, w, h))
    return svg


def plist_text(texture_name, placed, sizes, extent):
    entries = []
    for name, x, y in sorted(placed):
        w, h = sizes[name]
        entries.append(f"<key>{name}</key><dict>"
                       f"<key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>"
                       f"<key>offset</key><string>{{0,0}}</string><key>rotated</key><false/>"
                       f"<key>sourceSize</key><string>{{{w},{h}}}</string></dict>\n")
    width, height = extent
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>\n'
            + "".join(entries)
            + "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
            f"<key>textureFileName</key><string>{texture_name}</string>"
            f"<key>size</key><string>{{{width},{height}}}</string></dict></dict></plist>\n")


def pack_folder(folder):
    """Writes the sheets of one folder (replacing its old ones); returns their names."""
    for old in os.listdir(folder):
        if old.startswith(SHEET_PREFIX):
            os.remove(os.path.join(folder, old))
    pictures = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    if not pictures:
        return []
    sizes = {n: png_size(os.path.join(folder, n)) for n in pictures}
    scale = folder_scale(sizes)
    groups = {}
    for name in pictures:
        if packs_into_sheet(sizes[name], scale):
            groups.setdefault(group_of(name), []).append(name)
    written = []
    for group, names in sorted(groups.items()):
        for index, placed in enumerate(shelf_pack(names, sizes, BASE_SHEET_SIDE * scale)):
            stem = f"{SHEET_PREFIX}{group}" + (f"_{index + 1}" if index else "")
            render.render_one(sheet_svg(folder, placed, sizes), os.path.join(folder, stem + ".png"))
            with open(os.path.join(folder, stem + ".plist"), "w", encoding="utf-8") as f:
                f.write(plist_text(stem + ".png", placed, sizes, sheet_extent(placed, sizes)))
            written.append(stem)
    return written


def picture_folders(resources):
    """The folders directly under resources/ that hold pictures (one per resolution)."""
    folders = []
    for entry in sorted(os.listdir(resources)):
        path = os.path.join(resources, entry)
        if os.path.isdir(path) and any(n.endswith(".png") for n in os.listdir(path)):
            folders.append(path)
    return folders


def pack_all(resources):
    for folder in picture_folders(resources):
        pack_folder(folder)


if __name__ == "__main__":
    pack_all(sys.argv[1])
