"""Bombs (torpedoes), their board buttons and cool-down circles, the ice block, the toxic and
electric overlays on a stricken shark, the explosion frames and the coin pack."""

import math

from . import palette as pal
from .icons import KINDS, button_disc, icon
from .svg import (Lcg, Svg, circle, ellipse, group, outlined, path, polyline_d, rect, smooth_d,
                  star_points, darker, lighter)

TORPEDO_SIZE = (110, 50)
BUTTON_SIZE = 90
OVERLAY_SIZE = (210, 136)
ICE_SIZE = (120, 76)
EXPLOSION_SIZE = 200
# The shop's showcase slow bomb: the torpedo drawn this much larger than img_slow.png, inside a halo
# margin. The shop puts img_slow.png behind the showcase, centred, at up to 1.2x the showcase's scale;
# drawn larger than that, the showcase bomb hides the copy's outline and only the halo reads as glow.
SHOWCASE_BOMB_SCALE = 1.25
SHOWCASE_HALO = 9
BUTTON_FILES = {"slow": "btn_slow.png", "ice": "btn_ice.png", "toxic": "btn_toxic.png", "electric": "btn_elec.png"}
CIRCLE_FILES = {"slow": "img_circle_slow.png", "ice": "img_circle_ice.png", "toxic": "img_circle_toxic.png",
                "electric": "img_cicle_electric.png"}


def torpedo_outlines(cy):
    """Path data of a torpedo's tail fins and body on a TORPEDO_SIZE canvas, centred on height cy."""
    fins = f"M22,{cy - 4} L8,{cy - 20} L2,{cy - 20} L8,{cy} L2,{cy + 20} L8,{cy + 20} L22,{cy + 4} Z"
    body = (f"M16,{cy - 15} L78,{cy - 15} C100,{cy - 15} 108,{cy - 6} 108,{cy} C108,{cy + 6} 100,{cy + 15} "
            f"78,{cy + 15} L16,{cy + 15} C10,{cy + 15} 10,{cy - 15} 16,{cy - 15} Z")
    return fins, body


def torpedo_svg(kind):
    w, h = TORPEDO_SIZE
    colour = pal.BOMB[kind]
    svg = Svg(w, h)
    rim = pal.OUTLINE
    cy = h / 2
    body_fill = svg.linear([(0, lighter(colour, 0.5)), (0.45, colour), (1, darker(colour, 0.35))])
    fins, body = torpedo_outlines(cy)
    svg.add(outlined(fins, darker(colour, 0.3), rim, 3),
            outlined(body, body_fill, rim, 3.5),
            rect(70, cy - 15, 8, 30, fill=darker(colour, 0.45), opacity=0.8),
            circle(46, cy, 13.5, fill=darker(colour, 0.4), stroke=rim, width=2.5),
            icon(kind, 46, cy, 10),
            path(f"M22,{cy - 9} L90,{cy - 9}", stroke=pal.WHITE, width=3, opacity=0.5))
    return svg


def showcase_svg(kind):
    """The shop's showcase bomb: the torpedo enlarged over a soft light halo, with a bright gloss along
    its top and sparkles at nose and tail."""
    tw, th = TORPEDO_SIZE
    k = SHOWCASE_BOMB_SCALE
    w, h = math.ceil(tw * k + 2 * SHOWCASE_HALO), math.ceil(th * k + 2 * SHOWCASE_HALO)
    svg = Svg(w, h)
    ox, oy = (w - tw * k) / 2, (h - th * k) / 2
    place = f"translate({ox:.2f},{oy:.2f}) scale({k})"
    halo_colour = lighter(pal.BOMB[kind], 0.4)
    halo = group([path(d, fill=halo_colour, stroke=halo_colour, width=8) for d in torpedo_outlines(th / 2)],
                 transform=place)
    svg.add(group([halo], filter=svg.blur(3.5), opacity=0.85))
    svg.embed(torpedo_svg(kind), transform=place)
    gloss = f"M{ox + 24 * k:.2f},{oy + (th / 2 - 10) * k:.2f} L{ox + 88 * k:.2f},{oy + (th / 2 - 10) * k:.2f}"
    svg.add(path(gloss, stroke=pal.WHITE, width=3.5, opacity=0.9))
    for x, y, r in ((ox + 100 * k, oy + 10 * k, 8), (ox + 14 * k, oy + (th - 6) * k, 6), (ox + 64 * k, oy + 5 * k, 5)):
        svg.add(path(smooth_d(star_points(x, y, r, r * 0.3, 4), closed=True, tension=0.2), fill=pal.GOLD_LIGHT,
                     stroke=pal.GOLD_DARK, width=1.2))
    return svg


def button_svg(kind):
    s = BUTTON_SIZE
    svg = Svg(s, s)
    svg.add(button_disc(svg, s / 2, s / 2 - 2, s / 2 - 3, pal.BOMB[kind]), icon(kind, s / 2, s / 2 - 2, s * 0.27))
    return svg


def cooldown_svg(kind):
    """A dark veil of the button's size, swept by the radial progress while the bomb reloads."""
    s = BUTTON_SIZE
    svg = Svg(s, s)
    svg.add(circle(s / 2, s / 2 - 2, s / 2 - 5, fill=darker(pal.BOMB[kind], 0.75), opacity=0.65))
    return svg


def ice_svg():
    w, h = ICE_SIZE
    svg = Svg(w, h)
    rim = "#3a78a8"
    face = svg.linear([(0, "#f2fcff", 0.9), (1, "#8fd6f5", 0.75)], x2=1, y2=1)
    svg.add(path(f"M14,4 L{w - 4},4 L{w - 14},16 L4,16 Z", fill="#ffffff", opacity=0.9, stroke=rim, width=2.5),
            rect(4, 14, w - 18, h - 18, rx=6, fill=face, stroke=rim, width=3),
            path(f"M{w - 14},16 L{w - 4},4 L{w - 4},{h - 16} L{w - 14},{h - 4} Z", fill="#b9e9fb", opacity=0.85,
                 stroke=rim, width=2.5),
            path("M14,24 L34,24 M14,32 L22,32", stroke=pal.WHITE, width=4, opacity=0.9),
            path(f"M{w * 0.55},20 L{w * 0.5},36 L{w * 0.6},44 L{w * 0.54},{h - 10}", stroke=rim, width=1.5, opacity=0.6))
    return svg


def toxic_svg(frame):
    """Green gas puffs and bubbles around the shark (the middle stays clear)."""
    w, h = OVERLAY_SIZE
    svg = Svg(w, h)
    rng = Lcg(90 + frame)
    gas = svg.radial([(0, "#b8ff6a", 0.85), (0.7, "#6fd23a", 0.6), (1, "#3f8f1f", 0.0)])
    for k in range(9):
        a = 2 * math.pi * (k / 9 + frame * 0.05)
        cx, cy = w / 2 + 78 * math.cos(a), h / 2 + 46 * math.sin(a)
        r = rng.uniform(20, 30) * (1.1 if (k + frame) % 2 else 0.9)
        svg.add(circle(cx, cy, r, fill=gas))
    for k in range(7):
        x, y, r = rng.uniform(20, w - 20), rng.uniform(14, h - 14), rng.uniform(3, 7)
        svg.add(circle(x, y - frame * 8, r, fill="#d9ffb0", opacity=0.7, stroke="#3f8f1f", width=1.5))
    svg.add(group([icon("toxic", w / 2 + 70 - frame * 140, 24 + frame * 4, 11)], opacity=0.9))
    return svg


def electric_svg(frame):
    """Zig-zag sparks crawling over the shark, a white core in a yellow glow."""
    w, h = OVERLAY_SIZE
    svg = Svg(w, h)
    rng = Lcg(120 + frame)
    glow = svg.blur(3)
    bolts = []
    for k in range(6):
        a = 2 * math.pi * (k / 6) + frame * 0.5
        start = (w / 2 + 30 * math.cos(a), h / 2 + 18 * math.sin(a))
        pts = [start]
        for j in range(1, 6):
            t = j / 5
            pts.append((start[0] + (70 * t) * math.cos(a) + rng.uniform(-10, 10),
                        start[1] + (44 * t) * math.sin(a) + rng.uniform(-10, 10)))
        bolts.append(polyline_d(pts))
    d = " ".join(bolts)
    svg.add(path(d, stroke="#ffe84a", width=10, filter=glow, opacity=0.9),
            path(d, stroke="#ffd21f", width=5), path(d, stroke=pal.WHITE, width=2))
    return svg


def explosion_svg(frame):
    s = EXPLOSION_SIZE
    c = s / 2
    svg = Svg(s, s)
    grow = (0.35, 0.7, 1.0, 1.05)[frame]
    fade = (1.0, 1.0, 0.8, 0.4)[frame]
    rng = Lcg(150 + frame)
    if frame >= 2:
        for k in range(8):
            a = 2 * math.pi * k / 8 + frame
            r = 62 * grow
            svg.add(circle(c + r * math.cos(a), c + r * math.sin(a), rng.uniform(16, 26) * grow,
                           fill="#eef6ff", opacity=0.7 * fade, stroke="#9fc4e0", width=2))
    burst = smooth_d(star_points(c, c, 92 * grow, 58 * grow, 11, rotation=frame * 13), closed=True, tension=0.35)
    inner = smooth_d(star_points(c, c, 60 * grow, 38 * grow, 9, rotation=frame * 21), closed=True, tension=0.35)
    svg.add(group([outlined(burst, "#ff8a1f", "#a8320f", 4), path(inner, fill="#ffd84a"),
                   circle(c, c, 24 * grow, fill="#fffbe8")], opacity=fade))
    if frame >= 1:
        for k in range(6):
            x, y = c + rng.uniform(-80, 80) * grow, c + rng.uniform(-80, 80) * grow
            svg.add(circle(x, y, rng.uniform(4, 8), stroke=pal.WHITE, width=2, opacity=0.8 * fade))
    return svg


def coinpack_svg():
    w, h = 84, 80
    svg = Svg(w, h)
    rim = pal.OUTLINE
    sack = "M20,30 C4,48 6,76 42,76 C78,76 80,48 64,30 Z"
    svg.add(outlined(sack, svg.linear([(0, "#e8b86a"), (1, "#a8702a")]), rim, 3.5),
            outlined("M26,30 C20,18 30,14 34,22 L42,12 L50,22 C54,14 64,18 58,30 Z", "#d9a24f", rim, 3),
            path("M24,30 L60,30", stroke="#7a3a12", width=5),
            circle(42, 54, 14, fill=pal.GOLD, stroke=pal.GOLD_DARK, width=3),
            path("M38,48 L42,44 L42,62 M38,62 L46,62", stroke=pal.GOLD_DARK, width=3))
    for x, y in ((16, 24), (68, 22), (42, 6)):
        svg.add(path(smooth_d(star_points(x, y, 6, 1.5, 4), closed=True, tension=0.2), fill=pal.WHITE))
    return svg


SLOW_BADGE_SIZE = 46
SLOW_GLOW_SIZE = (230, 150)


SLOW_BADGE_FRAMES = 6


def slow_badge_svg(frame):
    """Frame `frame` of the badge a slowed shark carries: the slow bomb's spiral on its colour, turned a
    sixth further each frame. Turning frames stay crisp where a rotated sprite would show jagged edges."""
    s = SLOW_BADGE_SIZE
    svg = Svg(s, s)
    colour = pal.BOMB["slow"]
    face = svg.radial([(0, lighter(colour, 0.35)), (0.8, colour), (1, darker(colour, 0.25))], fx=0.4, fy=0.35)
    turn = -360 * frame / SLOW_BADGE_FRAMES
    svg.add(circle(s / 2, s / 2, s / 2 - 2.5, fill=face, stroke=pal.OUTLINE, width=3),
            group([icon("slow", s / 2, s / 2, s * 0.34)], transform=f"rotate({turn:.1f} {s / 2} {s / 2})"))
    return svg


def slow_glow_svg():
    """The soft blue-green light behind a slowed (small) shark; the game scales it for the large kinds."""
    w, h = SLOW_GLOW_SIZE
    svg = Svg(w, h)
    light = svg.radial([(0, lighter(pal.BOMB["slow"], 0.5)), (0.55, pal.BOMB["slow"]), (1, pal.BOMB["slow"])])
    svg.add(group([ellipse(w / 2, h / 2, w / 2 - 20, h / 2 - 20, fill=light)], filter=svg.blur(9), opacity=0.95))
    return svg


def pictures():
    out = {}
    for kind in KINDS:
        out[f"img_{kind}.png"] = torpedo_svg(kind)
        out[BUTTON_FILES[kind]] = button_svg(kind)
        out[CIRCLE_FILES[kind]] = cooldown_svg(kind)
    out["img_freezed.png"] = ice_svg()
    for n in (1, 2):
        out[f"ani_toxic_torpedo_{n}.png"] = toxic_svg(n - 1)
        out[f"ani_electric_{n}.png"] = electric_svg(n - 1)
    for n in range(4):
        out[f"img_explosion_{n + 1}.png"] = explosion_svg(n)
    out["coinpack.png"] = coinpack_svg()
    out["img_slow_showcase.png"] = showcase_svg("slow")
    for n in range(SLOW_BADGE_FRAMES):
        out[f"img_slow_badge_{n + 1}.png"] = slow_badge_svg(n)
    out["img_slow_glow.png"] = slow_glow_svg()
    return out
