"""The diver hanging on his cable.

The game hangs the diver picture with its centre on the bottom-left corner of the cable picture, so
the cable line ends CABLE_BASE_X pixels right of that corner and the diver's tank valve sits right
above his picture centre, where the cable goes in.
"""

import math

from . import palette as pal
from .svg import Svg, circle, ellipse, group, outlined, path, polyline_d, rect, rotate_point, darker, lighter, smooth_d

DIVER_SIZE = (110, 150)
CABLE_SIZE = (22, 940)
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
    w, h = DIVER_SIZE
    cx = w / 2 + CABLE_BASE_X
    svg = Svg(w, h)
    rim = pal.OUTLINE
    suit = svg.linear([(0, lighter(SUIT, 0.2)), (1, darker(SUIT, 0.1))], x1=0, y1=0, x2=1, y2=0)
    kick = 16 * math.sin(phase)
    hip = (cx + 12, 98)
    legs = []
    for side, angle in ((0, 8 - kick), (1, 8 + kick)):
        knee = rotate_point((hip[0], hip[1] + 20), hip, angle)
        ankle = rotate_point((knee[0], knee[1] + 18), knee, angle * 0.6)
        shade = SUIT if side else darker(SUIT, 0.25)
        fin = [rotate_point(p, ankle, angle * 1.4) for p in
               ((ankle[0] - 6, ankle[1] - 2), (ankle[0] + 6, ankle[1] - 2), (ankle[0] + 12, ankle[1] + 24),
                (ankle[0] - 10, ankle[1] + 24))]
        legs.append(group([
            path(polyline_d([hip, knee, ankle]), stroke=rim, width=16),
            path(polyline_d([hip, knee, ankle]), stroke=shade, width=10),
            outlined(smooth_d(fin, closed=True, tension=0.4), FLIPPER if side else darker(FLIPPER, 0.25), rim, 3),
        ]))
    svg.add(legs[0])
    # Air tank on the back; the cable enters at its valve.
    svg.add(outlined(f"M{cx - 3},{31} h6 v8 h-6 z", "#9aa7b3", rim, 2.5),
            rect(cx - 11, 38, 22, 60, rx=10, fill=svg.linear([(0, lighter(TANK, 0.4)), (1, darker(TANK, 0.15))], x2=1, y2=0),
                 stroke=rim, width=3))
    torso = f"M{cx + 4},50 C{cx + 6},40 {cx + 34},40 {cx + 34},56 L{cx + 30},98 C{cx + 26},106 {cx + 6},106 {cx + 4},98 Z"
    svg.add(outlined(torso, suit, rim, 3),
            rect(cx + 3, 84, 31, 7, rx=2, fill="#283a52"), rect(cx + 16, 83, 8, 9, rx=2, fill=pal.GOLD, stroke=rim, width=1.5))
    svg.add(legs[1])
    # Head in a hood, mask facing right, regulator hose to the tank.
    head = (cx + 24, 30)
    svg.add(path(f"M{cx + 8},46 C{cx + 2},60 {cx + 30},58 {head[0] + 14},{head[1] + 12}", stroke=rim, width=6),
            path(f"M{cx + 8},46 C{cx + 2},60 {cx + 30},58 {head[0] + 14},{head[1] + 12}", stroke="#3a4a60", width=3),
            circle(head[0], head[1], 17, fill=darker(SUIT, 0.15), stroke=rim, width=3),
            ellipse(head[0] + 9, head[1] - 2, 11, 9, fill=pal.GOLD, stroke=rim, width=3),
            ellipse(head[0] + 10, head[1] - 2, 7.5, 6, fill=GLASS),
            path(f"M{head[0] + 6},{head[1] - 6} l5,-2", stroke=pal.WHITE, width=2.5),
            circle(head[0] + 14, head[1] + 12, 4.5, fill="#3a4a60", stroke=rim, width=2))
    # Arm reaching forward, hand open towards the sharks.
    wave = 3 * math.sin(phase + 1)
    shoulder, elbow, hand = (cx + 22, 56), (cx + 34, 66 + wave), (cx + 44, 60 + wave)
    svg.add(path(polyline_d([shoulder, elbow, hand]), stroke=rim, width=14),
            path(polyline_d([shoulder, elbow, hand]), stroke=SUIT, width=8),
            circle(hand[0], hand[1], 5.5, fill="#ffd9b0", stroke=rim, width=2.5))
    return svg


def pictures():
    out = {f"ani_cable_{i + 1}.png": cable_svg(s) for i, s in enumerate(CABLE_SWAYS)}
    for n in range(4):
        out[f"ani_diver_{n + 1}.png"] = diver_svg(2 * math.pi * n / 4)
    return out
