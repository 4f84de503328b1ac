"""The ten gesture symbols shown on the sharks, drawn after /work/shared/symbols.json.

A waypoint (x, y) of the unit box (y up) lands at pixel (MARGIN + x * SPAN, MARGIN + (1 - y) * SPAN)
of the SIZE x SIZE picture. Smooth paths are Catmull-Rom curves through their waypoints, the others
straight segments. The start of each path carries a small light dot.
"""

import json
import os

from . import palette as pal
from .svg import Svg, bold_stroke, circle, polyline_d, smooth_d

SIZE = 70
MARGIN = 11.0
SPAN = SIZE - 2 * MARGIN
CORE = "#ffe04a"
CORE_WIDTH = 8.0
RIM = 3.0

SYMBOLS_JSON = os.environ.get("DEEPFIN_SYMBOLS_JSON", "/work/shared/symbols.json")

# Gesture name -> picture file, as the shark looks pictures up.
PICTURE_NAMES = {
    "V": "symbol_v.png",
    "W": "symbol_w.png",
    "M": "symbol_m.png",
    "Backslash": "symbol_lineDownDiagonal.png",
    "Caret": "symbol_caret.png",
    "Custom1": "symbol_custom1.png",
    "Ziczac1": "symbol_ziczac1.png",
    "Ziczac2": "symbol_ziczac2.png",
    "PigTail": "symbol_pig-tail1.png",
    "PigTail2": "symbol_pig-tail2.png",
}


def load_symbols(file_name=SYMBOLS_JSON):
    with open(file_name, encoding="utf-8") as f:
        return json.load(f)["symbols"]


def to_pixels(point):
    return (MARGIN + point[0] * SPAN, MARGIN + (1 - point[1]) * SPAN)


def symbol_d(symbol):
    points = [to_pixels(p) for p in symbol["path"]]
    return smooth_d(points) if symbol["smooth"] else polyline_d(points)


def symbol_svg(symbol):
    svg = Svg(SIZE, SIZE)
    start = to_pixels(symbol["path"][0])
    svg.add(bold_stroke(symbol_d(symbol), CORE, CORE_WIDTH, pal.OUTLINE, rim=RIM, highlight=pal.WHITE),
            circle(start[0], start[1], CORE_WIDTH * 0.32, fill=pal.WHITE))
    return svg


def pictures():
    return {PICTURE_NAMES[s["name"]]: symbol_svg(s) for s in load_symbols()}
