"""The coin sprite sheet: six spin frames packed in one row of animation.png, described by
animation.plist (frame rectangles in pixels from the sheet's top-left corner)."""

import os

from . import render, ui
from .svg import Svg

FRAMES = 6
CELL = 50
GAP = 2


def frame_rects():
    return [(GAP + n * (CELL + GAP), GAP, CELL, CELL) for n in range(FRAMES)]


def sheet_size():
    return (GAP + FRAMES * (CELL + GAP), CELL + 2 * GAP)


def plist_text():
    entries = []
    for n, (x, y, w, h) in enumerate(frame_rects()):
        entries.append(f"<key>coin_animation_{n + 1}.png</key><dict>"
                       f"<key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>"
                       f"<key>offset</key><string>{{0,0}}</string><key>rotated</key><false/>"
                       f"<key>sourceSize</key><string>{{{w},{h}}}</string></dict>\n")
    width, height = sheet_size()
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>\n'
            + "".join(entries)
            + "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
            f"<key>textureFileName</key><string>animation.png</string><key>size</key><string>{{{width},{height}}}</string>"
            "</dict></dict></plist>\n")


def build(resources):
    sheet = Svg(*sheet_size())
    for n, (x, y, _, _) in enumerate(frame_rects()):
        sheet.embed(ui.coin_frame(n), x, y)
    render.render_one(sheet, os.path.join(resources, "animation.png"))
    with open(os.path.join(resources, "animation.plist"), "w", encoding="utf-8") as f:
        f.write(plist_text())
