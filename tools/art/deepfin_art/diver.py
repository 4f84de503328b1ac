"""The diver hanging on his cable.

The game hangs the diver picture with its centre on the bottom-left corner of the cable picture, so
the cable line ends CABLE_BASE_X pixels right of that corner: straight above the diver's harness
ring, and on down behind his body to the picture centre.
"""

import math

from . import palette as pal
from .svg import Svg, circle, ellipse, group, outlined, path, polyline_d, rect, rotate_point, darker, lighter, smooth_d

DIVER_SIZE = (124, 180)
RING_Y = 42.0       # harness ring, above the picture centre; the cable runs on behind the body
FIGURE_SCALE = 1.15
CABLE_SIZE = (22, 880)
CABLE_BASE_X = 6.0
CABLE_SWAYS = (7.0, 2.5)
SUIT = "#ff7a1a"
TANK = "#ffd23f"
FLIPPER = "#1fb8b0"
GLASS = "#bff3ff"


def cable_svg(sway):
    w, h = CABLE_SIZE
    points = []
    for i in range(0, 48):
        t = i / 47
        rise = t * h  # distance above the bottom end
        x = CABLE_BASE_X + sway * math.sin(math.pi * min(rise, 760) / 760)
        points.append((x, h - rise))
    svg = Svg(w, h)
    line = smooth_d(points)
    svg.add(path(line, stroke=pal.OUTLINE, width=9),
            path(line, stroke="#f2e2b8", width=5),
            path(line, stroke="#b99a5e", width=5, stroke_dasharray="4,5", stroke_linecap="butt"))
    return svg


def diver_svg(phase):
    """One kick frame; the figure is drawn around its harness ring, which the cable reaches."""
    w, h = DIVER_SIZE
    svg = Svg(w, h)
    rim = pal.OUTLINE
    suit = svg.linear([(0, lighter(SUIT, 0.2)), (1, darker(SUIT, 0.1))], x1=0, y1=0, x2=1, y2=0)
    # Scissor kick: the thighs swing with sin(phase), the knees bend with cos(phase), so every frame differs.
    swing, bend = 16 * math.sin(phase), 14 * math.cos(phase)
    hip = (8, 56)
    legs = []
    for side, sign in ((0, -1), (1, 1)):
        thigh = 10 + sign * swing
        shin = thigh + sign * bend
        knee = rotate_point((hip[0], hip[1] + 19), hip, thigh)
        ankle = rotate_point((knee[0], knee[1] + 16), knee, shin)
        angle = shin
        shade = SUIT if side else darker(SUIT, 0.25)
        fin = [rotate_point(p, ankle, angle * 1.4) for p in
               ((ankle[0] - 7, ankle[1] - 2), (ankle[0] + 7, ankle[1] - 2), (ankle[0] + 13, ankle[1] + 22),
                (ankle[0] - 11, ankle[1] + 22))]
        legs.append(group([
            path(polyline_d([hip, knee, ankle]), stroke=rim, width=17),
            path(polyline_d([hip, knee, ankle]), stroke=shade, width=11),
            outlined(smooth_d(fin, closed=True, tension=0.4), FLIPPER if side else darker(FLIPPER, 0.25), rim, 3),
        ]))
    tank_fill = svg.linear([(0, lighter(TANK, 0.4)), (1, darker(TANK, 0.15))], x2=1, y2=0)
    head = (20, -17)
    hose = f"M-19,-10 C-22,-36 30,-30 {head[0] + 12},{head[1] + 13}"
    wave = 3 * math.sin(phase + 1)
    shoulder, elbow, hand = (14, 10), (30, 24 + wave), (44, 14 + wave)
    figure = [
        legs[0],
        outlined("M-22,-16 h6 v9 h-6 z", "#9aa7b3", rim, 2.5),
        rect(-31, -8, 24, 64, rx=11, fill=tank_fill, stroke=rim, width=3),
        outlined("M-8,4 C-6,-6 24,-6 24,10 L20,56 C16,64 -4,64 -6,56 Z", suit, rim, 3),
        rect(-7, 38, 30, 7, rx=2, fill="#283a52"),
        rect(5, 37, 8, 9, rx=2, fill=pal.GOLD, stroke=rim, width=1.5),
        legs[1],
        path(hose, stroke=rim, width=6), path(hose, stroke="#3a4a60", width=3),
        circle(head[0], head[1], 17, fill=darker(SUIT, 0.15), stroke=rim, width=3),
        ellipse(head[0] + 9, head[1] - 2, 11, 9, fill=pal.GOLD, stroke=rim, width=3),
        ellipse(head[0] + 10, head[1] - 2, 7.5, 6, fill=GLASS),
        path(f"M{head[0] + 6},{head[1] - 6} l5,-2", stroke=pal.WHITE, width=2.5),
        circle(head[0] + 13, head[1] + 13, 4.5, fill="#3a4a60", stroke=rim, width=2),
        path(polyline_d([shoulder, elbow, hand]), stroke=rim, width=15),
        path(polyline_d([shoulder, elbow, hand]), stroke=SUIT, width=9),
        circle(hand[0], hand[1], 6, fill="#ffd9b0", stroke=rim, width=2.5),
        circle(0, 0, 4, fill="#c9d3dc", stroke=rim, width=2),
    ]
    ring = (w / 2 + CABLE_BASE_X, RING_Y)
    svg.add(group(figure, transform=f"translate({ring[0]},{ring[1]}) scale({FIGURE_SCALE})"))
    return svg


def pictures():
    out = {f"ani_cable_{i + 1}.png": cable_svg(s) for i, s in enumerate(CABLE_SWAYS)}
    for n in range(4):
        out[f"ani_diver_{n + 1}.png"] = diver_svg(2 * math.pi * n / 4)
    return out
