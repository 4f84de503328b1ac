"""The enemy sharks: four kinds in two sizes, swim and bite frames, poison and shock looks,
the background silhouette, the menu logo shark and the game-over shark.

Every shark is drawn in one 260 x 150 design box facing left (it swims left), then scaled to its
picture size; a pose bends the body and tail (swim) and turns the lower jaw about its hinge (bite).
"""

import math

from . import palette as pal
from .shapes import d, quad_at, warp
from .svg import Svg, circle, ellipse, group, outlined, path, polyline_d, rotate_point, darker, lighter

SMALL_SIZE = (170, 100)
LARGE_SIZE = (260, 150)
BOX = (260.0, 150.0)

# Body outline; the underside runs back along the upper jaw line from the hinge to the snout.
HINGE = (64.0, 90.0)
SNOUT_LOW = (13.0, 80.0)
JAW_CTRL = (38.0, 86.0)
BODY_RIM = [("M", (216, 83)), ("C", (192, 95), (152, 110), (104, 110)), ("C", (86, 110), (72, 102), HINGE),
            ("Q", JAW_CTRL, SNOUT_LOW), ("C", (8, 78), (6, 74), (8, 70)), ("C", (12, 46), (50, 31), (102, 31)),
            ("C", (152, 31), (194, 50), (216, 65))]
BODY = BODY_RIM + [("Z",)]  # the closing edge is where the tail joins: filled but not outlined
LOWER_JAW = [("M", SNOUT_LOW), ("Q", JAW_CTRL, HINGE), ("C", (62, 100), (44, 103), (30, 99)),
             ("C", (20, 96), (13, 89), SNOUT_LOW), ("Z",)]
BELLY = [("M", (4, 78)), ("C", (40, 74), (70, 80), (104, 84)), ("C", (150, 90), (190, 80), (222, 74)),
         ("L", (222, 130)), ("L", (4, 130)), ("Z",)]
TAIL = [("M", (206, 62)), ("C", (224, 50), (240, 30), (256, 10)), ("C", (252, 40), (245, 60), (238, 74)),
        ("C", (247, 90), (253, 112), (255, 134)), ("C", (236, 118), (222, 100), (206, 86)), ("Z",)]
DORSAL = [("M", (92, 34)), ("C", (102, 20), (112, 8), (134, 2)), ("C", (130, 16), (132, 28), (146, 37)), ("Z",)]
PECTORAL = [("M", (86, 98)), ("C", (98, 114), (112, 130), (130, 143)), ("C", (128, 124), (122, 108), (114, 99)),
            ("Z",)]
PELVIC = [("M", (168, 96)), ("C", (174, 106), (180, 112), (190, 116)), ("C", (190, 106), (188, 98), (186, 92)),
          ("Z",)]
STRIPES = [[("M", (x, 26)), ("L", (x + 16, 26)), ("L", (x + 2, 64)), ("Z",)] for x in (118, 146, 172)]
GILLS = [[("M", (x, 62)), ("Q", (x - 5, 72), (x, 84))] for x in (70, 78, 86)]
EYE = (40.0, 58.0)
TAIL_COINS = ((238, 36, 6.5), (246, 108, 6.5), (226, 72, 5.5))


class Look:
    """Colours of one shark look."""

    def __init__(self, top, fin, belly, stripes=None, gold=False, rim=pal.OUTLINE):
        self.top, self.fin, self.belly, self.stripes, self.gold, self.rim = top, fin, belly, stripes, gold, rim


SMALL = Look("#3f9be0", "#2b7cc4", "#f2fbff")
LARGE = Look("#7b6bc7", "#5e4fae", "#f4f0ff", stripes="#4b3d92")
SICK = Look("#7cc043", "#5a9a2c", "#e2f5b8", rim="#23401a")
SHOCK_BRIGHT = Look("#fff27a", "#ffe03a", "#fffbe0", rim="#2a2440")
SHOCK_DARK = Look("#27335e", "#1b2447", "#47558a", rim="#ffe84a")


def kind_look(kind):
    base = LARGE if kind > 2 else SMALL
    return Look(base.top, base.fin, base.belly, base.stripes, gold=kind in (2, 4))


class Pose:
    """sway in -1..1 bends the rear body and narrows the tail; jaw in 0..1 opens the mouth."""

    def __init__(self, sway=0.0, jaw=0.0, fin=0.0, tail_width=1.0):
        self.sway, self.jaw, self.fin, self.tail_width = sway, jaw, fin, tail_width


def swim_pose(n):
    phase = 2 * math.pi * n / 4
    return Pose(sway=math.sin(phase), fin=math.cos(phase), tail_width=0.84 + 0.16 * math.cos(phase))


ATTACK_JAWS = (0.3, 0.75, 1.0, 0.55)


def attack_pose(n):
    return Pose(sway=0.35 * math.sin(math.pi * n / 2), jaw=ATTACK_JAWS[n], fin=-0.5)


def _bend(pose):
    """The body warp: the rear half follows the sway, the snout moves a little against it."""
    def fn(p):
        x, y = p
        if x > 150:
            k = (x - 150) / 110
            y += pose.sway * 16 * k * k
        if x > 208:
            x = 208 + (x - 208) * pose.tail_width
        if x < 90:
            y -= pose.sway * 3 * (90 - x) / 90
        return (x, y)
    return fn


def _turn(shape, centre, degrees):
    return warp(shape, lambda p: rotate_point(p, centre, degrees))


def _jaw_line(samples=8):
    return [quad_at(HINGE, JAW_CTRL, SNOUT_LOW, i / samples) for i in range(samples + 1)]


def _teeth(line, length, pointing, skip_ends=1):
    """Small triangles along a jaw line; pointing = +1 hangs them down, -1 points them up."""
    out = []
    for a, b in zip(line[skip_ends:-1 - skip_ends], line[skip_ends + 1:-skip_ends]):
        tip = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + pointing * length)
        out.append(polyline_d([a, tip, b], closed=True))
    return out


def shark_group(svg, look, pose, sick=False, skeleton=False, fierce=False):
    """The shark in the 260 x 150 design box; returns one SVG group string."""
    bend = _bend(pose)
    rim = look.rim
    fin_fill = svg.linear([(0, pal.GOLD_LIGHT), (1, pal.GOLD_DARK)]) if look.gold else look.fin
    fin_rim = darker(pal.GOLD_DARK, 0.3) if look.gold else rim
    body_fill = svg.linear([(0, lighter(look.top, 0.25)), (0.6, look.top), (1, darker(look.top, 0.15))])
    jaw_angle = -36 * pose.jaw
    out = []
    fin_turn = 6 * pose.fin
    far_fin = _turn(PECTORAL, (100, 100), -14 + fin_turn)
    out.append(outlined(d(warp(warp(far_fin, lambda p: (p[0] + 18, p[1] - 4)), bend)), darker(look.fin, 0.25), rim))
    tail = warp(TAIL, bend)
    out.append(outlined(d(tail), fin_fill, fin_rim, 4))
    if look.gold:
        for cx, cy, r in TAIL_COINS:
            c = bend((cx, cy))
            out.append(_coin_spot(c, r))
    out.append(outlined(d(warp(DORSAL, bend)), fin_fill, fin_rim, 4))
    out.append(outlined(d(warp(PELVIC, bend)), fin_fill, fin_rim, 3))

    jaw = warp(_turn(LOWER_JAW, HINGE, jaw_angle), bend)
    if pose.jaw > 0:
        upper = _jaw_line()
        lower = [rotate_point(p, HINGE, jaw_angle) for p in reversed(upper)]
        mouth = [bend(p) for p in upper + lower]
        out.append(path(polyline_d(mouth, closed=True), fill="#7a1f33", stroke=rim, width=3))
        out.append(ellipse(*bend((40, 92 + 10 * pose.jaw)), 16, 6 * pose.jaw + 2, fill="#e0607a"))
        for t in _teeth([bend(p) for p in upper], 7 + 3 * pose.jaw, 1):
            out.append(path(t, fill=pal.WHITE, stroke=rim, width=1.5))
        for t in _teeth([bend(p) for p in reversed(lower)], 6 + 3 * pose.jaw, -1):
            out.append(path(t, fill=pal.WHITE, stroke=rim, width=1.5))
    out.append(outlined(d(jaw), look.top, rim, 4))
    out.append(path(d(jaw), fill=look.belly, clip_path=svg.clip(d(warp(BELLY, bend)))))
    out.append(path(d(jaw), stroke=rim, width=4))

    body = warp(BODY, bend)
    clip = svg.clip(d(body))
    inner = [path(d(body), fill=body_fill)]
    if look.stripes:
        inner += [path(d(warp(s, bend)), fill=look.stripes, opacity=0.8) for s in STRIPES]
    inner.append(path(d(warp(BELLY, bend)), fill=look.belly))
    inner.append(path(d(warp([("M", (30, 44)), ("C", (70, 30), (130, 30), (176, 46))], bend)),
                      stroke=pal.WHITE, width=5, opacity=0.35))
    out.append(group(inner, clip_path=clip))
    if skeleton:
        out.append(_skeleton(bend, rim))
    out.append(path(d(warp(BODY_RIM, bend)), stroke=rim, width=4))
    for g in GILLS:
        out.append(path(d(warp(g, bend)), stroke=darker(look.top, 0.45), width=2.5))
    if pose.jaw == 0 and fierce:
        for t in _teeth([bend(p) for p in _jaw_line(6)], 5, 1, skip_ends=1):
            out.append(path(t, fill=pal.WHITE, stroke=rim, width=1.2))
    near_fin = _turn(PECTORAL, (100, 100), fin_turn)
    out.append(outlined(d(warp(near_fin, bend)), fin_fill, fin_rim, 4))
    out.append(_eye(bend(EYE), rim, sick=sick, angry=fierce or pose.jaw > 0, x_ray=skeleton))
    if sick:
        out.append(_tongue(bend, rim))
    return group(out)


def _coin_spot(c, r):
    return group([circle(c[0], c[1], r, fill=pal.GOLD, stroke=darker(pal.GOLD_DARK, 0.3), width=1.8),
                  circle(c[0], c[1], r * 0.55, stroke=pal.GOLD_DARK, width=1.2),
                  circle(c[0] - r * 0.35, c[1] - r * 0.35, r * 0.22, fill=pal.WHITE, opacity=0.8)])


def _eye(c, rim, sick=False, angry=False, x_ray=False):
    x, y = c
    if sick:
        # Dizzy crossed eyes of a poisoned shark.
        k = 7
        return group([circle(x, y, 10, fill="#f6ffe0", stroke=rim, width=2.5),
                      path(f"M{x - k},{y - k} L{x + k},{y + k} M{x + k},{y - k} L{x - k},{y + k}", stroke=rim, width=3.5)])
    parts = [circle(x, y, 10, fill=pal.WHITE, stroke=rim, width=2.5)]
    if x_ray:
        parts.append(circle(x, y, 3, fill=rim))
    else:
        parts += [circle(x - 2.5, y + 1, 5.5, fill="#101820"), circle(x - 4.5, y - 1.5, 2, fill=pal.WHITE)]
    if angry:
        parts.append(path(f"M{x - 14},{y - 8} L{x + 12},{y - 15}", stroke=rim, width=5))
    return group(parts)


def _tongue(bend, rim):
    a, b = bend((22, 84)), bend((36, 86))
    return path(f"M{a[0]:.1f},{a[1]:.1f} C{a[0] - 2:.1f},{a[1] + 16:.1f} {b[0] + 4:.1f},{b[1] + 16:.1f} {b[0]:.1f},{b[1]:.1f}Z",
                fill="#f07890", stroke=rim, width=2.5)


def _skeleton(bend, rim):
    spine = [bend((x, 70 - 6 * math.sin(x / 40))) for x in range(70, 216, 8)]
    parts = [path(polyline_d(spine), stroke=rim, width=5)]
    for i, x in enumerate(range(90, 200, 16)):
        top, mid, bottom = bend((x + 6, 44 + i * 2)), bend((x, 70 - 6 * math.sin(x / 40))), bend((x + 6, 98 - i * 2))
        parts.append(path(polyline_d([top, mid, bottom]), stroke=rim, width=3.5))
    parts.append(path(d(warp([("M", (24, 60)), ("C", (30, 40), (60, 40), (66, 62)), ("C", (66, 80), (40, 84), (24, 60))], bend)),
                      stroke=rim, width=3.5))
    return group(parts, opacity=0.85)


def _picture(size, content):
    svg = Svg(*size)
    sx, sy = size[0] / BOX[0], size[1] / BOX[1]
    svg.add(group([content(svg)], transform=f"scale({sx:.5f},{sy:.5f})"))
    return svg


def _size(kind):
    return LARGE_SIZE if kind > 2 else SMALL_SIZE


def pictures():
    out = {}
    for kind in (1, 2, 3, 4):
        look, size, fierce = kind_look(kind), _size(kind), kind > 2
        for n in range(4):
            out[f"ani_shark_{kind}_{n + 1}.png"] = _picture(
                size, lambda svg, p=swim_pose(n): shark_group(svg, look, p, fierce=fierce))
            out[f"ani_shark_{kind}_attack_{n + 1}.png"] = _picture(
                size, lambda svg, p=attack_pose(n): shark_group(svg, look, p, fierce=True))
    for group_kind in (1, 3):
        size = _size(group_kind)
        out[f"img_shark_{group_kind}_poison.png"] = _picture(
            size, lambda svg: shark_group(svg, SICK, Pose(sway=-0.3), sick=True))
        out[f"img_shark_{group_kind}_elec_1.png"] = _picture(
            size, lambda svg: shark_group(svg, SHOCK_BRIGHT, Pose(sway=0.4, jaw=0.6), skeleton=True))
        out[f"img_shark_{group_kind}_elec_2.png"] = _picture(
            size, lambda svg: shark_group(svg, SHOCK_DARK, Pose(sway=-0.4, jaw=0.9)))
    out["img_shark.png"] = _silhouette((240, 138))
    for n in (1, 2):
        out[f"ani_shark_logo_{n}.png"] = _picture(
            (300, 173), lambda svg, n=n: shark_group(svg, SMALL, Pose(sway=0.5 * (-1) ** n, jaw=0.25 + 0.5 * (n - 1)), fierce=True))
        out[f"ani_shark_over_{n}.png"] = _picture(
            (520, 300), lambda svg, n=n: shark_group(svg, LARGE, Pose(sway=0.8 * (-1) ** n), fierce=True))
    return out


def _silhouette(size):
    """A far-away shark: one soft dark-blue shape, drawn behind the middle seabed."""
    def content(svg):
        shade = "#1c5a8c"
        bend = _bend(Pose(sway=0.3))
        shapes = [TAIL, DORSAL, BODY, LOWER_JAW, PECTORAL, PELVIC]
        return group([path(d(warp(s, bend)), fill=shade) for s in shapes], opacity=0.55)
    return _picture(size, content)
