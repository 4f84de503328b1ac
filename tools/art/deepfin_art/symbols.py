"""The ten gesture symbols shown on the sharks, drawn after the symbols.json that sits beside the checkout
(shared/symbols.json next to the repository folder; DEEPFIN_SYMBOLS_JSON names another).

A waypoint (x, y) of the unit box (y up) lands at pixel (MARGIN + x * SPAN, MARGIN + (1 - y) * SPAN)
of the SIZE x SIZE picture. Smooth paths are Catmull-Rom curves through their waypoints, the others
straight segments. Each picture says which way it is drawn: a white dot with a dark rim on the start and
an arrowhead at the end (so mirror pairs such as the two pig tails read by their direction).
"""

import json
import math
import os

from . import palette as pal
from .svg import Svg, circle, path, polyline_d, smooth_d, smooth_samples

SIZE = 70
MARGIN = 11.0
SPAN = SIZE - 2 * MARGIN
CORE = "#ffe04a"
CORE_WIDTH = 8.0
RIM = 3.0
START_DOT = 5.5
START_RIM = 2.5
# The arrowhead: from its base across the path to its tip past the path's end, and half its width.
ARROW_BACK = 9.0
ARROW_AHEAD = 5.0
ARROW_HALF_WIDTH = 8.5

_REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
SYMBOLS_JSON = os.environ.get(
    "DEEPFIN_SYMBOLS_JSON", os.path.join(_REPO, "..", "shared", "symbols.json"))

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


def stroke_points(symbol):
    """The drawn path as points in pixels: the waypoints, or dense samples of the smooth curve."""
    points = [to_pixels(p) for p in symbol["path"]]
    return smooth_samples(points) if symbol["smooth"] else points


def cut_before_end(points, length):
    """The polyline `points` shortened by `length` at its end."""
    out = list(points)
    while len(out) > 1:
        (x0, y0), (x1, y1) = out[-2], out[-1]
        step = math.hypot(x1 - x0, y1 - y0)
        if step > length:
            t = (step - length) / step
            out[-1] = (x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
            return out
        length -= step
        out.pop()
    return out


def arrowhead(points):
    """The triangle at the end of the path, pointing the way the last waypoint is reached: along the last
    segment, which is also the end tangent of the smooth curve."""
    (x0, y0), (x1, y1) = points[-2], points[-1]
    length = math.hypot(x1 - x0, y1 - y0)
    dx, dy = (x1 - x0) / length, (y1 - y0) / length
    tip = (x1 + dx * ARROW_AHEAD, y1 + dy * ARROW_AHEAD)
    base = (x1 - dx * ARROW_BACK, y1 - dy * ARROW_BACK)
    left = (base[0] - dy * ARROW_HALF_WIDTH, base[1] + dx * ARROW_HALF_WIDTH)
    right = (base[0] + dy * ARROW_HALF_WIDTH, base[1] - dx * ARROW_HALF_WIDTH)
    return polyline_d([tip, left, right], closed=True)


def symbol_svg(symbol):
    svg = Svg(SIZE, SIZE)
    waypoints = [to_pixels(p) for p in symbol["path"]]
    # The stroke stops under the arrowhead so its round end does not show past the tip.
    body = polyline_d(cut_before_end(stroke_points(symbol), ARROW_BACK * 0.6))
    arrow = arrowhead(waypoints)
    start = waypoints[0]
    # Both dark rims first, then both gold cores, so the arrow joins the stroke without a seam.
    svg.add(path(body, stroke=pal.OUTLINE, width=CORE_WIDTH + 2 * RIM),
            path(arrow, fill=pal.OUTLINE, stroke=pal.OUTLINE, width=2 * RIM),
            path(body, stroke=CORE, width=CORE_WIDTH),
            path(arrow, fill=CORE),
            path(body, stroke=pal.WHITE, width=CORE_WIDTH * 0.3, opacity=0.55),
            circle(start[0], start[1], START_DOT, fill=pal.WHITE, stroke=pal.OUTLINE, width=START_RIM))
    return svg


def pictures():
    return {PICTURE_NAMES[s["name"]]: symbol_svg(s) for s in load_symbols()}
