"""Bomb icons shared by the torpedoes, the item board buttons and the shop: one drawing per kind,
centred on (cx, cy) within radius r."""

import math

from . import palette as pal
from .svg import circle, group, outlined, path, rect, rotate_point, smooth_d, darker, lighter

KINDS = ("slow", "ice", "toxic", "electric")
# The battery's charge: a bright green that reads on the yellow electric button and torpedo.
CHARGE = "#3fbf3f"


def icon(kind, cx, cy, r, rim=pal.OUTLINE):
    return {"slow": _spiral, "ice": _snowflake, "toxic": _skull, "electric": _battery}[kind](cx, cy, r, rim)


def _spiral(cx, cy, r, rim):
    pts = []
    for i in range(40):
        t = i / 39
        a = t * 2.6 * math.pi
        pts.append((cx + r * 0.85 * t * math.cos(a), cy + r * 0.85 * t * math.sin(a)))
    d = smooth_d(pts)
    return group([path(d, stroke=rim, width=r * 0.34), path(d, stroke=pal.WHITE, width=r * 0.18)])


def _snowflake(cx, cy, r, rim):
    arms = []
    for k in range(6):
        a = math.radians(90 + 60 * k)
        tip = (cx + r * math.cos(a), cy - r * math.sin(a))
        mid = (cx + r * 0.55 * math.cos(a), cy - r * 0.55 * math.sin(a))
        arms.append(f"M{cx},{cy} L{tip[0]:.1f},{tip[1]:.1f}")
        for turn in (-40, 40):
            end = rotate_point(tip, mid, turn)
            end = (mid[0] + (end[0] - mid[0]) * 0.6, mid[1] + (end[1] - mid[1]) * 0.6)
            arms.append(f"M{mid[0]:.1f},{mid[1]:.1f} L{end[0]:.1f},{end[1]:.1f}")
    d = " ".join(arms)
    return group([path(d, stroke=rim, width=r * 0.26), path(d, stroke=pal.WHITE, width=r * 0.12)])


def _skull(cx, cy, r, rim):
    head = f"M{cx - r * 0.8},{cy} C{cx - r * 0.8},{cy - r * 1.05} {cx + r * 0.8},{cy - r * 1.05} {cx + r * 0.8},{cy} " \
           f"C{cx + r * 0.8},{cy + r * 0.35} {cx + r * 0.5},{cy + r * 0.4} {cx + r * 0.45},{cy + r * 0.75} " \
           f"L{cx - r * 0.45},{cy + r * 0.75} C{cx - r * 0.5},{cy + r * 0.4} {cx - r * 0.8},{cy + r * 0.35} {cx - r * 0.8},{cy} Z"
    return group([outlined(head, pal.WHITE, rim, r * 0.12),
                  circle(cx - r * 0.33, cy - r * 0.05, r * 0.22, fill=rim),
                  circle(cx + r * 0.33, cy - r * 0.05, r * 0.22, fill=rim),
                  path(f"M{cx - r * 0.2},{cy + r * 0.75} v-{r * 0.2} M{cx + r * 0.2},{cy + r * 0.75} v-{r * 0.2}",
                       stroke=rim, width=r * 0.1)])


def _battery(cx, cy, r, rim):
    """A charged battery standing upright: a white cell with a terminal on top and three charge bars.
    (A lightning bolt would read like the Custom1 symbol the sharks carry.)"""
    w, h = r * 1.05, r * 1.6
    x, y = cx - w / 2, cy - h / 2 + r * 0.12
    line = max(1.5, r * 0.13)
    bars = []
    for k in range(3):
        bar_h = h * 0.2
        bar_y = y + h - (k + 1) * (bar_h + h * 0.07) - h * 0.02
        bars.append(rect(x + w * 0.2, bar_y, w * 0.6, bar_h, rx=r * 0.06, fill=CHARGE))
    return group([rect(cx - w * 0.22, y - r * 0.24, w * 0.44, r * 0.3, rx=r * 0.08, fill=rim),
                  rect(x, y, w, h, rx=r * 0.2, fill=pal.WHITE, stroke=rim, width=line)] + bars)


def button_disc(svg, cx, cy, r, colour, rim=pal.OUTLINE):
    """The glossy round face shared by every round button."""
    face = svg.radial([(0, lighter(colour, 0.2)), (0.75, colour), (1, darker(colour, 0.3))], fx=0.4, fy=0.3)
    return group([circle(cx, cy + r * 0.06, r, fill=darker(colour, 0.5)),
                  circle(cx, cy, r * 0.94, fill=face, stroke=rim, width=max(3, r * 0.08)),
                  path(f"M{cx - r * 0.6},{cy - r * 0.35} C{cx - r * 0.45},{cy - r * 0.8} {cx + r * 0.45},{cy - r * 0.8} "
                       f"{cx + r * 0.6},{cy - r * 0.35}", stroke=pal.WHITE, width=r * 0.12, opacity=0.5)])
