"""The three matching seabed sets (far water, middle reef, front floor strip), the light overlay,
seaweed, bubble, menu light ray and the pearl clam.

Far and middle pictures cover the 1136 x 640 screen; the front picture is only the floor strip
(FRONT_HEIGHT high): the game spawns sharks above it and stands the seaweed in it.
"""

import math

from . import palette as pal
from .svg import (Lcg, Svg, blob_points, circle, ellipse, group, outlined, path, rect, smooth_d,
                  star_points, darker, lighter, mix)

SCREEN = (1136, 640)
FRONT_HEIGHT = 130
PEARL_SIZE = (120, 96)


class Theme:
    """One matching set; `plant` names the reef growth of its middle layer."""

    def __init__(self, water_top, water_bottom, hills, reef, sand, rocks, corals, plant):
        self.water_top, self.water_bottom, self.hills, self.reef = water_top, water_bottom, hills, reef
        self.sand, self.rocks, self.corals, self.plant = sand, rocks, corals, plant


THEMES = (
    Theme("#7fe3f0", "#1b86c2", "#4cb2d6", "#2f8fbc", "#f3d08c", "#8fa3a8", ("#ff7b9c", "#ffa94d", "#b36bff"), "coral"),
    Theme("#8ff0d0", "#127a8c", "#47b8a6", "#2a8f86", "#e6c27e", "#6f8f7a", ("#ffcf4d", "#ff8a5c", "#5fdc8a"), "kelp"),
    Theme("#79b4ff", "#23307a", "#5674c8", "#3d4ea0", "#d7bde8", "#7e78a8", ("#ff6fc8", "#6fe3ff", "#ffd96f"), "anemone"),
)


def _ridge(width, base, amp, seed, step=48):
    """Points of a wavy skyline at height `base` (y down), across the whole width."""
    rng = Lcg(seed)
    return [(x, base - amp * (0.5 + 0.5 * math.sin(x / 170 + seed) * rng.uniform(0.6, 1.0)))
            for x in range(-step, width + 2 * step, step)]


def _hill_d(width, height, base, amp, seed):
    pts = _ridge(width, base, amp, seed)
    return smooth_d(pts) + f" L{width + 96},{height} L-96,{height} Z"


def far_svg(i):
    t = THEMES[i]
    w, h = SCREEN
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, fill=svg.linear([(0, t.water_top), (1, t.water_bottom)])))
    svg.add(rect(0, 0, w, 90, fill=svg.linear([(0, pal.WHITE, 0.45), (1, pal.WHITE, 0)])))
    for k, x in enumerate((140, 420, 760, 1010)):
        svg.add(path(f"M{x},0 L{x + 90},0 L{x + 260 + 40 * k},{h} L{x + 60 + 40 * k},{h} Z",
                     fill=svg.linear([(0, pal.WHITE, 0.22), (1, pal.WHITE, 0)]), opacity=0.8))
    svg.add(path(_hill_d(w, h, 470, 120, 3 + i), fill=mix(t.hills, t.water_bottom, 0.35), opacity=0.7),
            path(_hill_d(w, h, 540, 90, 7 + i), fill=mix(t.hills, t.water_bottom, 0.15), opacity=0.85))
    rng = Lcg(20 + i)
    for _ in range(26):
        x, y, r = rng.uniform(0, w), rng.uniform(60, 420), rng.uniform(1.5, 4)
        svg.add(circle(x, y, r, fill=pal.WHITE, opacity=0.35))
    return svg


def _coral_branch(x, base, height, colour, seed):
    """A branching coral drawn as thick round strokes."""
    rng = Lcg(seed)
    strokes = []

    def grow(p, angle, length, width, depth):
        end = (p[0] + length * math.cos(angle), p[1] - length * math.sin(angle))
        strokes.append((p, end, width))
        if depth > 0:
            for turn in (-0.45, 0.45):
                grow(end, angle + turn + rng.uniform(-0.15, 0.15), length * 0.7, width * 0.72, depth - 1)
    grow((x, base), math.pi / 2, height * 0.42, 16, 3)
    rim = darker(colour, 0.45)
    out = [path(f"M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f}", stroke=rim, width=wd + 5) for a, b, wd in strokes]
    out += [path(f"M{a[0]:.1f},{a[1]:.1f} L{b[0]:.1f},{b[1]:.1f}", stroke=colour, width=wd) for a, b, wd in strokes]
    return group(out)


def _kelp(x, base, height, colour, seed):
    """A few tall wavy kelp blades with leaf bumps."""
    rng = Lcg(seed)
    out = []
    for k in range(3):
        x0, tall = x + (k - 1) * 18, height * rng.uniform(0.75, 1.25)
        pts = [(x0 + 14 * math.sin(j * 0.9 + k + seed), base - tall * j / 8) for j in range(9)]
        blade = smooth_d(pts)
        out += [path(blade, stroke=darker(colour, 0.45), width=17), path(blade, stroke=colour, width=11)]
        out += [ellipse(px + 9, py, 9, 4, fill=colour, stroke=darker(colour, 0.45), width=2.5) for px, py in pts[2:-1:2]]
    return group(out)


def _anemone(x, base, height, colour, seed):
    """A round sea anemone on a stalk, tentacles waving."""
    rng = Lcg(seed)
    rim = darker(colour, 0.45)
    top = base - height * 0.45
    out = [path(f"M{x - 16},{base} C{x - 12},{top + 20} {x + 12},{top + 20} {x + 16},{base} Z", fill=lighter(colour, 0.2),
                stroke=rim, width=4)]
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        length = height * 0.22 * rng.uniform(0.8, 1.2)
        start = (x + 18 * math.cos(math.pi - a), top + 12)
        end = (start[0] - length * math.cos(a), start[1] - length * math.sin(a))
        out += [path(f"M{start[0]:.1f},{start[1]:.1f} Q{start[0]:.1f},{end[1]:.1f} {end[0]:.1f},{end[1]:.1f}", stroke=rim, width=11),
                path(f"M{start[0]:.1f},{start[1]:.1f} Q{start[0]:.1f},{end[1]:.1f} {end[0]:.1f},{end[1]:.1f}", stroke=colour, width=6),
                circle(end[0], end[1], 4, fill=lighter(colour, 0.5))]
    return group(out)


PLANTS = {"coral": _coral_branch, "kelp": _kelp, "anemone": _anemone}


def _rock(cx, base, rx, ry, colour, seed):
    pts = blob_points(cx, base, rx, ry, 9, 0.18, seed)
    pts = [(x, min(y, base + 8)) for x, y in pts]
    return outlined(smooth_d(pts, closed=True), colour, darker(colour, 0.5), 4)


def middle_svg(i):
    """The reef behind the game: softened colours so the sharks stand out in front of it."""
    t = THEMES[i]
    w, h = SCREEN
    svg = Svg(w, h)
    rng = Lcg(40 + i)
    items = []
    for k in range(9):
        x = 40 + k * 135 + rng.uniform(-30, 30)
        colour = mix(t.corals[k % 3], t.reef, 0.45)
        if k % 3 == 1:
            items.append(_rock(x, h - 150, rng.uniform(60, 90), rng.uniform(45, 70), mix(t.rocks, t.reef, 0.4), k + i))
        else:
            items.append(PLANTS[t.plant](x, h - 120, rng.uniform(150, 230), colour, 7 * k + i))
    svg.add(group(items))
    svg.add(path(_hill_d(w, h, h - 110, 40, 11 + i), fill=mix(t.sand, t.reef, 0.55)))
    return svg


def front_svg(i):
    """The floor strip in front of the game, with a flat ledge under the pearl (x 150..290)."""
    t = THEMES[i]
    w, h = SCREEN[0], FRONT_HEIGHT
    svg = Svg(w, h)
    rng = Lcg(60 + i)
    top = []
    for x in range(-40, w + 80, 40):
        top.append((x, 34 + 12 * math.sin(x / 90 + i) + rng.uniform(-5, 5)))
    sand = smooth_d(top) + f" L{w + 40},{h} L-40,{h} Z"
    svg.add(path(sand, fill=svg.linear([(0, lighter(t.sand, 0.15)), (1, darker(t.sand, 0.2))]),
                 stroke=darker(t.sand, 0.45), width=4))
    for _ in range(40):
        x, y = rng.uniform(0, w), rng.uniform(60, h - 6)
        svg.add(ellipse(x, y, rng.uniform(2, 5), rng.uniform(1.5, 3), fill=darker(t.sand, 0.25), opacity=0.6))
    svg.add(_rock(220, 30, 95, 26, t.rocks, 5 + i))
    svg.add(path("M140,22 C180,8 260,6 300,20", stroke=lighter(t.rocks, 0.4), width=5, opacity=0.7))
    for k, x in enumerate((470, 640, 860, 1060)):
        svg.add(_rock(x, 48, rng.uniform(30, 50), rng.uniform(20, 30), mix(t.rocks, t.corals[k % 3], 0.2), 30 + k + i))
    svg.add(_starfish(560, 86, 18, t.corals[0]), _starfish(980, 100, 14, t.corals[2]), _shell(380, 92, t.corals[1]),
            _shell(770, 104, lighter(t.corals[0], 0.3)))
    return svg


def _starfish(cx, cy, r, colour):
    return outlined(smooth_d(star_points(cx, cy, r, r * 0.45, 5), closed=True, tension=0.5), colour,
                    darker(colour, 0.5), 3)


def _shell(cx, cy, colour):
    rim = darker(colour, 0.5)
    fan = f"M{cx - 16},{cy} C{cx - 18},{cy - 22} {cx + 18},{cy - 22} {cx + 16},{cy} Z"
    ribs = "".join(f"M{cx},{cy} L{cx + dx},{cy - 16}" for dx in (-10, -4, 4, 10))
    return group([outlined(fan, colour, rim, 3), path(ribs, stroke=rim, width=1.8)])


def lightshun_svg():
    w, h = SCREEN
    svg = Svg(w, h)
    beam = svg.linear([(0, pal.WHITE, 0.35), (0.7, pal.WHITE, 0.05), (1, pal.WHITE, 0)])
    for x, spread in ((60, 160), (300, 120), (560, 200), (860, 140)):
        svg.add(path(f"M{x},0 L{x + 70},0 L{x + 70 + spread},{h} L{x + spread - 60},{h} Z", fill=beam))
    rng = Lcg(77)
    caustics = []
    for _ in range(34):
        x, y = rng.uniform(0, w), rng.uniform(4, 60)
        caustics.append(ellipse(x, y, rng.uniform(18, 40), rng.uniform(4, 8), stroke=pal.WHITE, width=2))
    svg.add(group(caustics, opacity=0.25))
    return svg


def light_ray_svg():
    svg = Svg(260, 640)
    svg.add(path("M95,0 L165,0 L260,640 L0,640 Z",
                 fill=svg.linear([(0, pal.WHITE, 0.75), (0.6, pal.WHITE, 0.2), (1, pal.WHITE, 0)])))
    return svg


def seaweed_svg(n):
    w, h = 80, 210
    svg = Svg(w, h)
    phase = 2 * math.pi * n / 4
    colour = "#3fc25a"
    for k, (x0, tall, shade) in enumerate(((30, 200, darker(colour, 0.2)), (46, 170, colour), (20, 140, lighter(colour, 0.1)))):
        pts = []
        for j in range(8):
            t = j / 7
            sway = 10 * t * t * math.sin(phase + k * 1.3 + t * 2.5)
            pts.append((x0 + sway + 5 * math.sin(t * 6 + k), h - t * tall))
        blade = smooth_d(pts)
        svg.add(path(blade, stroke=pal.OUTLINE, width=17), path(blade, stroke=shade, width=11),
                path(blade, stroke=lighter(shade, 0.35), width=3, opacity=0.6))
    return svg


def bubble_svg():
    svg = Svg(24, 24)
    svg.add(circle(12, 12, 10, fill=svg.radial([(0, "#e6fbff", 0.15), (0.8, "#bff0ff", 0.35), (1, pal.WHITE, 0.9)]),
                   stroke=pal.WHITE, width=1.5, stroke_opacity=0.9),
            ellipse(8.5, 8, 3, 2, fill=pal.WHITE, opacity=0.9))
    return svg


def pearl_svg(opened):
    w, h = PEARL_SIZE
    svg = Svg(w, h)
    shell, rim = "#f59fc8", "#7a2a55"
    fill = svg.linear([(0, lighter(shell, 0.3)), (1, darker(shell, 0.15))])
    lower = f"M8,{h - 34} C12,{h - 2} {w - 12},{h - 2} {w - 8},{h - 34} Z"
    if opened:
        lid = f"M10,{h - 40} C4,{h - 96} {w - 4},{h - 96} {w - 10},{h - 40} C{w - 40},{h - 50} 40,{h - 50} 10,{h - 40} Z"
        svg.add(outlined(lid, fill, rim, 4),
                path(f"M{w / 2},{h - 46} L{w / 2},{h - 84} M{w / 2 - 24},{h - 46} L{w / 2 - 34},{h - 78} "
                     f"M{w / 2 + 24},{h - 46} L{w / 2 + 34},{h - 78}", stroke=rim, width=2.5, opacity=0.6),
                ellipse(w / 2, h - 36, w / 2 - 12, 12, fill="#9b3d6f"),
                outlined(lower, fill, rim, 4),
                circle(w / 2, h - 40, 15, fill=svg.radial([(0, pal.WHITE), (0.7, "#f4ecff"), (1, "#c9b6e8")], fx=0.35, fy=0.35),
                       stroke=rim, width=2.5),
                circle(w / 2 - 5, h - 46, 4, fill=pal.WHITE))
    else:
        closed = f"M8,{h - 34} C6,{h - 74} {w - 6},{h - 74} {w - 8},{h - 34} C{w - 12},{h - 2} 12,{h - 2} 8,{h - 34} Z"
        svg.add(outlined(closed, fill, rim, 4),
                path(f"M10,{h - 34} C40,{h - 26} {w - 40},{h - 26} {w - 10},{h - 34}", stroke=rim, width=3),
                path(f"M{w / 2},{h - 32} L{w / 2},{h - 64} M{w / 2 - 26},{h - 33} L{w / 2 - 34},{h - 58} "
                     f"M{w / 2 + 26},{h - 33} L{w / 2 + 34},{h - 58}", stroke=rim, width=2.5, opacity=0.6))
    return svg


def star_svg():
    svg = Svg(40, 40)
    svg.add(path(smooth_d(star_points(20, 20, 19, 4, 4, rotation=-90), closed=True, tension=0.3),
                 fill="#fffbe0", stroke="#ffd84a", width=2),
            circle(20, 20, 5, fill=pal.WHITE))
    return svg


def pictures():
    out = {}
    for i in range(3):
        out[f"bg_back_{i + 1}.png"] = far_svg(i)
        out[f"bg_{i + 1}.png"] = middle_svg(i)
        out[f"bg_front_{i + 1}.png"] = front_svg(i)
    for n in range(4):
        out[f"ani_seaweed_{n + 1}.png"] = seaweed_svg(n)
    out["img_lightshun.png"] = lightshun_svg()
    out["img_light.png"] = light_ray_svg()
    out["img_bubble.png"] = bubble_svg()
    out["img_pearl_close.png"] = pearl_svg(False)
    out["img_pearl_open.png"] = pearl_svg(True)
    out["img_star.png"] = star_svg()
    return out
