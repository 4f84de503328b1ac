"""Buttons, icons, panels and screen pictures of the menu, pause, continue, game over and shop,
the coins, the tutorial hand and bubble, and the splash and menu backgrounds."""

import math

from . import palette as pal
from . import seabed, sharks
from .icons import button_disc
from .svg import (Svg, bold_stroke, circle, rounded_rect_d, ellipse, group, outlined, path, polyline_d, rect, smooth_d, star_points, text,
                  darker, lighter, mix)

FACE = "Comfortaa"
RIM = pal.OUTLINE
# Centre of the picture ring at the left end of the shop row plate (tools/scenes/shop.py centres each
# row's picture on it).
SHOP_ROW_RING_X = 66


# Shared pieces ------------------------------------------------------------------------------

def round_button(size, colour, pressed=False):
    """A glossy round button; the pressed look is darker and sits 3 pixels lower."""
    svg = Svg(size, size)
    shade = darker(colour, 0.2) if pressed else colour
    svg.add(button_disc(svg, size / 2, size / 2 - 2 + (3 if pressed else 0), size / 2 - 4, shade))
    return svg


def icon_picture(size, draw, pressed=False):
    """An icon drawn by draw(svg, cx, cy, r); the pressed look is slightly darker."""
    svg = Svg(size, size)
    svg.add(group([draw(svg, size / 2, size / 2, size * 0.42)], opacity=0.8 if pressed else None))
    return svg


def panel(svg, x, y, w, h, colour=pal.PANEL, inner=pal.PANEL_INNER, radius=28, inner_opacity=1.0, border=14):
    """A rounded framed board: a coloured frame around a light face (which may be see-through)."""
    hole = rounded_rect_d(x + border, y + border, w - 2 * border, h - 2 * border - 6, radius * 0.6)
    frame = rounded_rect_d(x + 2, y + 2, w - 4, h - 8, radius) + " " + hole
    shadow = rounded_rect_d(x, y + 6, w, h - 6, radius) + " " + hole
    return group([path(shadow, fill=darker(colour, 0.45), fill_rule="evenodd"),
                  path(frame, fill=svg.linear([(0, lighter(colour, 0.25)), (1, colour)]), fill_rule="evenodd",
                       stroke=RIM, width=4),
                  path(hole, fill=inner, opacity=inner_opacity),
                  path(hole, stroke=darker(colour, 0.35), width=3)])


def label(x, y, content, size, fill=pal.WHITE, outline=RIM, anchor="middle"):
    return text(x, y, content, size, fill, family=FACE, stroke=outline, width=size * 0.16, anchor=anchor)


def coin(svg, cx, cy, r, squeeze=1.0, edge_side=1):
    """A gold coin; squeeze < 1 narrows it as it turns (the spin frames), its rim showing on edge_side."""
    rx = max(r * abs(squeeze), r * 0.12)
    edge = 0 if abs(squeeze) > 0.98 else (r * 0.14 * (1 - abs(squeeze)) + 1) * edge_side
    face = svg.linear([(0, pal.GOLD_LIGHT), (0.5, pal.GOLD), (1, pal.GOLD_DARK)], x2=1, y2=1)
    parts = []
    if edge:
        parts.append(ellipse(cx + edge, cy, rx, r, fill=pal.GOLD_DARK, stroke=darker(pal.GOLD_DARK, 0.4), width=2))
    parts += [ellipse(cx, cy, rx, r, fill=face, stroke=darker(pal.GOLD_DARK, 0.4), width=2.5),
              ellipse(cx, cy, rx * 0.68, r * 0.68, stroke=pal.GOLD_DARK, width=2)]
    if abs(squeeze) > 0.45:
        parts.append(path(smooth_d(star_points(cx, cy, r * 0.42, r * 0.18, 5), closed=True, tension=0.2),
                          fill=pal.GOLD_LIGHT, stroke=pal.GOLD_DARK, width=1.2, transform=f"translate({cx * (1 - squeeze):.2f},0) scale({squeeze:.3f},1)"))
    parts.append(ellipse(cx - rx * 0.4, cy - r * 0.45, rx * 0.2, r * 0.14, fill=pal.WHITE, opacity=0.8))
    return group(parts)


# Icons (drawn white with a dark rim so they read on any button colour) -------------------------

def _rimmed(d, width):
    return group([path(d, stroke=RIM, width=width + 6), path(d, stroke=pal.WHITE, width=width)])


def draw_play(svg, cx, cy, r):
    return outlined(f"M{cx - r * 0.55},{cy - r * 0.8} L{cx + r * 0.85},{cy} L{cx - r * 0.55},{cy + r * 0.8} Z",
                    pal.WHITE, RIM, r * 0.14)


def draw_bag(svg, cx, cy, r):
    return group([_rimmed(f"M{cx - r * 0.35},{cy - r * 0.3} C{cx - r * 0.35},{cy - r * 0.95} {cx + r * 0.35},{cy - r * 0.95} {cx + r * 0.35},{cy - r * 0.3}", r * 0.12),
                  outlined(f"M{cx - r * 0.75},{cy - r * 0.35} L{cx + r * 0.75},{cy - r * 0.35} L{cx + r * 0.65},{cy + r * 0.85} L{cx - r * 0.65},{cy + r * 0.85} Z",
                           pal.WHITE, RIM, r * 0.12),
                  coin(svg, cx, cy + r * 0.25, r * 0.32)])


def draw_trophy(svg, cx, cy, r):
    cup = (f"M{cx - r * 0.6},{cy - r * 0.8} L{cx + r * 0.6},{cy - r * 0.8} C{cx + r * 0.6},{cy + r * 0.1} {cx + r * 0.2},{cy + r * 0.25} "
           f"{cx + r * 0.12},{cy + r * 0.35} L{cx + r * 0.12},{cy + r * 0.55} L{cx + r * 0.45},{cy + r * 0.62} L{cx + r * 0.45},{cy + r * 0.85} "
           f"L{cx - r * 0.45},{cy + r * 0.85} L{cx - r * 0.45},{cy + r * 0.62} L{cx - r * 0.12},{cy + r * 0.55} L{cx - r * 0.12},{cy + r * 0.35} "
           f"C{cx - r * 0.2},{cy + r * 0.25} {cx - r * 0.6},{cy + r * 0.1} {cx - r * 0.6},{cy - r * 0.8} Z")
    handles = (f"M{cx - r * 0.58},{cy - r * 0.6} C{cx - r * 1.05},{cy - r * 0.6} {cx - r * 0.95},{cy} {cx - r * 0.45},{cy - r * 0.05} "
               f"M{cx + r * 0.58},{cy - r * 0.6} C{cx + r * 1.05},{cy - r * 0.6} {cx + r * 0.95},{cy} {cx + r * 0.45},{cy - r * 0.05}")
    return group([_rimmed(handles, r * 0.1), outlined(cup, pal.GOLD_LIGHT, RIM, r * 0.12),
                  path(smooth_d(star_points(cx, cy - r * 0.35, r * 0.25, r * 0.1, 5), closed=True, tension=0.2), fill=pal.GOLD_DARK)])


def draw_gear(svg, cx, cy, r):
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        rr = r * (0.95 if (i // 2) % 2 == 0 else 0.72)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return group([outlined(polyline_d(pts, closed=True), pal.WHITE, RIM, r * 0.1),
                  circle(cx, cy, r * 0.3, fill=mix(pal.BUTTON["blue"], RIM, 0.3), stroke=RIM, width=r * 0.08)])


def draw_speaker(svg, cx, cy, r):
    body = (f"M{cx - r * 0.8},{cy - r * 0.3} L{cx - r * 0.4},{cy - r * 0.3} L{cx + r * 0.1},{cy - r * 0.8} "
            f"L{cx + r * 0.1},{cy + r * 0.8} L{cx - r * 0.4},{cy + r * 0.3} L{cx - r * 0.8},{cy + r * 0.3} Z")
    waves = (f"M{cx + r * 0.35},{cy - r * 0.35} C{cx + r * 0.55},{cy - r * 0.15} {cx + r * 0.55},{cy + r * 0.15} {cx + r * 0.35},{cy + r * 0.35} "
             f"M{cx + r * 0.6},{cy - r * 0.65} C{cx + r * 0.95},{cy - r * 0.3} {cx + r * 0.95},{cy + r * 0.3} {cx + r * 0.6},{cy + r * 0.65}")
    return group([_rimmed(waves, r * 0.13), outlined(body, pal.WHITE, RIM, r * 0.12)])


def draw_note(svg, cx, cy, r):
    return group([_rimmed(f"M{cx - r * 0.25},{cy + r * 0.55} L{cx - r * 0.25},{cy - r * 0.75} L{cx + r * 0.6},{cy - r * 0.9} L{cx + r * 0.6},{cy + r * 0.4}", r * 0.14),
                  ellipse(cx - r * 0.45, cy + r * 0.6, r * 0.3, r * 0.24, fill=pal.WHITE, stroke=RIM, width=r * 0.1),
                  ellipse(cx + r * 0.4, cy + r * 0.45, r * 0.3, r * 0.24, fill=pal.WHITE, stroke=RIM, width=r * 0.1)])


def draw_pause(svg, cx, cy, r):
    return group([rect(cx - r * 0.55, cy - r * 0.7, r * 0.38, r * 1.4, rx=r * 0.1, fill=pal.WHITE, stroke=RIM, width=r * 0.12),
                  rect(cx + r * 0.17, cy - r * 0.7, r * 0.38, r * 1.4, rx=r * 0.1, fill=pal.WHITE, stroke=RIM, width=r * 0.12)])


def draw_replay(svg, cx, cy, r):
    """A circular arrow running clockwise, its head at the upper left."""
    ring = r * 0.62
    arc = [(cx + ring * math.cos(math.radians(a)), cy + ring * math.sin(math.radians(a))) for a in range(-80, 206, 15)]
    end = math.radians(210)
    base = (cx + ring * math.cos(end), cy + ring * math.sin(end))
    along, out = (-math.sin(end), math.cos(end)), (math.cos(end), math.sin(end))
    k = r * 0.34
    head = [(base[0] + along[0] * k * 1.3, base[1] + along[1] * k * 1.3), (base[0] + out[0] * k, base[1] + out[1] * k),
            (base[0] - out[0] * k, base[1] - out[1] * k)]
    return group([_rimmed(smooth_d(arc), r * 0.2), outlined(polyline_d(head, closed=True), pal.WHITE, RIM, r * 0.1)])


def draw_home(svg, cx, cy, r):
    house = (f"M{cx},{cy - r * 0.9} L{cx + r * 0.9},{cy - r * 0.05} L{cx + r * 0.62},{cy - r * 0.05} L{cx + r * 0.62},{cy + r * 0.8} "
             f"L{cx - r * 0.62},{cy + r * 0.8} L{cx - r * 0.62},{cy - r * 0.05} L{cx - r * 0.9},{cy - r * 0.05} Z")
    return group([outlined(house, pal.WHITE, RIM, r * 0.13),
                  rect(cx - r * 0.18, cy + r * 0.25, r * 0.36, r * 0.55, fill=mix(pal.BUTTON["orange"], RIM, 0.2))])


def draw_share(svg, cx, cy, r):
    a, b, c = (cx + r * 0.5, cy - r * 0.55), (cx - r * 0.5, cy), (cx + r * 0.5, cy + r * 0.55)
    return group([_rimmed(polyline_d([a, b, c]), r * 0.12)] +
                 [circle(p[0], p[1], r * 0.25, fill=pal.WHITE, stroke=RIM, width=r * 0.1) for p in (a, b, c)])


def draw_sliders(svg, cx, cy, r):
    """Three sliders with their knobs at different places: the way to every setting."""
    parts = []
    for i, knob in enumerate((-0.35, 0.4, -0.05)):
        y = cy + (i - 1) * r * 0.62
        parts.append(bold_stroke(f"M{cx - r * 0.8:.1f},{y:.1f} L{cx + r * 0.8:.1f},{y:.1f}", pal.WHITE, r * 0.16, RIM))
        parts.append(circle(cx + knob * r, y, r * 0.2, fill=pal.WHITE, stroke=RIM, width=r * 0.09))
    return group(parts)


def draw_practice_stroke(svg, cx, cy, r):
    """A drawn stroke with the dot where it starts: the practice screen."""
    d = (f"M{cx - r * 0.75:.1f},{cy - r * 0.45:.1f} L{cx - r * 0.25:.1f},{cy + r * 0.5:.1f} "
         f"L{cx + r * 0.2:.1f},{cy - r * 0.3:.1f} L{cx + r * 0.75:.1f},{cy + r * 0.5:.1f}")
    return group([bold_stroke(d, pal.WHITE, r * 0.2, RIM),
                  circle(cx - r * 0.75, cy - r * 0.45, r * 0.2, fill=pal.BUTTON["orange"], stroke=RIM, width=r * 0.08)])


def draw_letter(content):
    def draw(svg, cx, cy, r):
        return label(cx, cy + r * 0.42, content, r * 1.3)
    return draw


def draw_mask(svg, cx, cy, r):
    """A diving mask and snorkel: the continue ("scuba") button."""
    return group([_rimmed(f"M{cx + r * 0.7},{cy - r * 0.9} L{cx + r * 0.7},{cy + r * 0.3} C{cx + r * 0.7},{cy + r * 0.7} {cx + r * 0.3},{cy + r * 0.7} {cx + r * 0.2},{cy + r * 0.45}", r * 0.14),
                  rect(cx - r * 0.85, cy - r * 0.45, r * 1.4, r * 0.75, rx=r * 0.3, fill=pal.GOLD, stroke=RIM, width=r * 0.1),
                  rect(cx - r * 0.72, cy - r * 0.33, r * 0.55, r * 0.5, rx=r * 0.18, fill="#bff3ff"),
                  rect(cx - r * 0.08, cy - r * 0.33, r * 0.55, r * 0.5, rx=r * 0.18, fill="#bff3ff"),
                  path(f"M{cx - r * 0.62},{cy - r * 0.2} l{r * 0.2},-{r * 0.06}", stroke=pal.WHITE, width=r * 0.08)])


def draw_cross(svg, cx, cy, r):
    k = r * 0.5
    return _rimmed(f"M{cx - k},{cy - k} L{cx + k},{cy + k} M{cx + k},{cy - k} L{cx - k},{cy + k}", r * 0.22)


def draw_plus(svg, cx, cy, r):
    k = r * 0.55
    return _rimmed(f"M{cx - k},{cy} L{cx + k},{cy} M{cx},{cy - k} L{cx},{cy + k}", r * 0.24)


def draw_minus(svg, cx, cy, r):
    k = r * 0.55
    return _rimmed(f"M{cx - k},{cy} L{cx + k},{cy}", r * 0.24)


def draw_torpedo(svg, cx, cy, r):
    """A torpedo flying right, tilted up a little: the weapons tab's sign."""
    body = (f"M{cx - r * 0.75:.1f},{cy - r * 0.32:.1f} H{cx + r * 0.45:.1f} "
            f"C{cx + r * 1.05:.1f},{cy - r * 0.32:.1f} {cx + r * 1.05:.1f},{cy + r * 0.32:.1f} {cx + r * 0.45:.1f},{cy + r * 0.32:.1f} "
            f"H{cx - r * 0.75:.1f} Z")
    fins = (f"M{cx - r * 0.5:.1f},{cy:.1f} L{cx - r * 1.0:.1f},{cy - r * 0.7:.1f} L{cx - r * 1.0:.1f},{cy + r * 0.7:.1f} Z")
    return group([outlined(fins, pal.WHITE, RIM, r * 0.12), outlined(body, pal.WHITE, RIM, r * 0.13),
                  path(f"M{cx + r * 0.05:.1f},{cy - r * 0.32:.1f} V{cy + r * 0.32:.1f}", stroke=RIM, width=r * 0.1)],
                 transform=f"rotate(-20 {cx:.1f} {cy:.1f})")


def draw_video(svg, cx, cy, r):
    return group([rect(cx - r * 0.95, cy - r * 0.55, r * 1.3, r * 1.1, rx=r * 0.2, fill=pal.WHITE, stroke=RIM, width=r * 0.12),
                  outlined(f"M{cx + r * 0.4},{cy - r * 0.15} L{cx + r * 0.95},{cy - r * 0.5} L{cx + r * 0.95},{cy + r * 0.5} L{cx + r * 0.4},{cy + r * 0.15} Z",
                           pal.WHITE, RIM, r * 0.12),
                  outlined(f"M{cx - r * 0.5},{cy - r * 0.28} L{cx + r * 0.05},{cy} L{cx - r * 0.5},{cy + r * 0.28} Z", pal.BUTTON["red"], RIM, r * 0.06)])


# Pictures -----------------------------------------------------------------------------------

def boxcoin_svg():
    svg = Svg(210, 62)
    svg.add(rect(22, 10, 184, 46, rx=23, fill="#0f3a5c", opacity=0.75, stroke=pal.WHITE, width=3),
            coin(svg, 30, 32, 26))
    return svg


def coin_svg(size, squeeze=1.0, edge_side=1):
    svg = Svg(size, size)
    svg.add(coin(svg, size / 2, size / 2, size / 2 - 4, squeeze, edge_side))
    return svg


def coin_frame(n, frames=6):
    """Spin frame n of the 50 x 50 sprite-sheet coin: one full turn over the frames."""
    turn = 2 * math.pi * n / frames
    return coin_svg(50, abs(math.cos(turn)), 1 if math.sin(turn) >= 0 else -1)


def logo_svg():
    w, h = 520, 210
    svg = Svg(w, h)
    fill = svg.linear([(0, "#fff7a8"), (0.5, "#ffd23f"), (1, "#ff9a1f")])
    svg.add(path(f"M70,112 C150,92 220,132 300,112 C380,92 450,132 510,110", stroke=pal.WHITE, width=8, opacity=0.6),
            text(275, 92, "DEEP", 92, fill, family=FACE, stroke=RIM, width=16),
            text(390, 196, "FIN", 104, svg.linear([(0, "#bff3ff"), (1, "#2f9be8")]), family=FACE, stroke=RIM, width=16))
    for x, y, r in ((478, 40, 9), (500, 18, 6), (462, 14, 4)):
        svg.add(circle(x, y, r, fill="#dff8ff", stroke=RIM, width=3))
    return svg


def board_svg():
    w, h = 620, 110
    svg = Svg(w, h)
    svg.add(rect(4, 10, w - 8, h - 6, rx=34, fill="#0f3a5c", stroke=pal.WHITE, width=4),
            rect(16, 20, w - 32, 16, rx=8, fill=pal.WHITE, opacity=0.18))
    return svg


def pause_panel_svg():
    w, h = 220, 440
    svg = Svg(w, h)
    svg.add(rect(30, 0, 12, 40, fill="#b99a5e", stroke=RIM, width=3), rect(w - 42, 0, 12, 40, fill="#b99a5e", stroke=RIM, width=3),
            panel(svg, 0, 24, w, h - 24, border=16),
            label(w / 2, 74, "PAUSE", 30, fill=pal.GOLD))
    return svg


def revive_panel_svg():
    w, h = 480, 400
    svg = Svg(w, h)
    svg.add(panel(svg, 0, 0, w, h, colour=pal.BUTTON["teal"], inner="#e6fffb"),
            label(w / 2, 60, "CONTINUE?", 40, fill=pal.GOLD),
            coin(svg, w * 0.6, h * 0.92 - 8, 17))
    return svg


def revive_ring_svg():
    s = 230
    svg = Svg(s, s)
    svg.add(circle(s / 2, s / 2, s / 2 - 12, stroke=RIM, width=22), circle(s / 2, s / 2, s / 2 - 12, stroke="#ffb11f", width=14),
            circle(s / 2, s / 2, s / 2 - 12, stroke=pal.GOLD_LIGHT, width=4, opacity=0.8))
    return svg


def light_burst_svg():
    s = 440
    c = s / 2
    svg = Svg(s, s)
    ray = svg.radial([(0, "#fff6b0", 0.9), (0.6, "#ffd23f", 0.35), (1, "#ffd23f", 0)])
    rays = []
    for k in range(12):
        a1, a2 = math.radians(k * 30 - 6), math.radians(k * 30 + 6)
        rays.append(f"M{c},{c} L{c + c * math.cos(a1):.1f},{c + c * math.sin(a1):.1f} L{c + c * math.cos(a2):.1f},{c + c * math.sin(a2):.1f} Z")
    svg.add(path(" ".join(rays), fill=ray), circle(c, c, c * 0.45, fill=ray))
    return svg


def over_panel_svg():
    """The game-over board; its face is slightly see-through so the big shark behind it shows."""
    w, h = 640, 560
    svg = Svg(w, h)
    svg.add(panel(svg, 0, 40, w, h - 40, inner_opacity=0.88, border=18),
            rect(150, 8, 340, 74, rx=30, fill=pal.BUTTON["red"], stroke=RIM, width=4),
            label(w / 2, 60, "GAME OVER", 38),
            rect(60, 272, 520, 80, rx=24, fill=pal.PANEL, opacity=0.2))
    return svg


def box1_svg():
    svg = Svg(200, 80)
    svg.add(rect(4, 4, 192, 70, rx=22, fill="#0f3a5c", stroke=pal.WHITE, width=4), rect(14, 12, 172, 12, rx=6, fill=pal.WHITE, opacity=0.15))
    return svg


def shop_panel_svg():
    w, h = 900, 470
    svg = Svg(w, h)
    svg.add(panel(svg, 0, 0, w, h, border=22, inner_opacity=0.9))
    return svg


def shop_row_svg():
    w, h = 820, 90
    svg = Svg(w, h)
    svg.add(rect(2, 4, w - 4, h - 6, rx=22, fill="#ffffff", stroke=darker(pal.PANEL, 0.2), width=4),
            rect(2, h - 18, w - 4, 14, rx=7, fill=pal.PANEL_LIGHT, opacity=0.3),
            circle(SHOP_ROW_RING_X, h / 2, 34, fill=pal.PANEL_INNER, stroke=pal.PANEL_LIGHT, width=3))
    return svg


def tab_svg(caption, draw, colour):
    w, h = 220, 70
    svg = Svg(w, h)
    svg.add(rect(2, 2, w - 4, h - 2, rx=24, fill=svg.linear([(0, lighter(colour, 0.3)), (1, colour)]), stroke=RIM, width=4),
            draw(svg, 38, h / 2, 22), label(128, h / 2 + 9, caption, 24))
    return svg


def wide_button_svg(caption, colour, size=(150, 64), draw=None):
    """A pill-shaped button with its caption (None: a blank button the game writes on); draw(svg, cx, cy, r),
    when given, puts an icon before the caption and the pair is centred together."""
    w, h = size
    svg = Svg(w, h)
    icon_r = h * 0.3
    caption_x = w / 2 + (icon_r + 4 if draw else 0)
    svg.add(rect(2, 6, w - 4, h - 8, rx=h / 2 - 4, fill=darker(colour, 0.45)),
            rect(2, 2, w - 4, h - 10, rx=h / 2 - 6, fill=svg.linear([(0, lighter(colour, 0.3)), (1, colour)]), stroke=RIM, width=4),
            draw(svg, h * 0.62, h / 2 - 3, icon_r) if draw else None,
            label(caption_x, h / 2 + 6, caption, 26) if caption else None)
    return svg


def symbol_plate_svg():
    """The dark plate with a light rim that the high-contrast look puts behind a shark's symbol (70 x 70)."""
    svg = Svg(90, 90)
    svg.add(circle(45, 45, 41, fill="#0b1a26", stroke=pal.WHITE, width=5))
    return svg


def dialog_svg():
    """The panel of the small popups (a question, a notice) and of the rows of the new screens."""
    w, h = 600, 320
    svg = Svg(w, h)
    svg.add(panel(svg, 0, 0, w, h, border=18, inner_opacity=0.95))
    return svg


def hand_svg():
    """A pointing hand; the fingertip is at about (22, 16), in the top-left quarter."""
    svg = Svg(100, 120)
    skin, rim = "#ffd9b0", RIM
    hand = ("M16,22 C10,14 18,4 26,10 L60,46 C60,38 72,36 74,46 C76,40 88,40 88,52 C92,48 100,54 98,64 "
            "L96,88 C94,104 80,116 62,116 C44,116 34,104 30,92 L18,66 C14,58 22,52 28,58 L40,72 Z")
    svg.add(outlined(hand, skin, rim, 4),
            path("M60,46 L64,60 M74,46 L76,62 M88,52 L88,66", stroke=rim, width=3),
            path("M24,14 C20,16 18,20 20,22", stroke=pal.WHITE, width=3, opacity=0.8))
    return svg


def tut_panel_svg():
    w, h = 380, 130
    svg = Svg(w, h)
    bubble = f"M30,6 L{w - 30},6 C{w - 8},6 {w - 4},12 {w - 4},34 L{w - 4},84 C{w - 4},104 {w - 10},108 {w - 30},108 L110,108 L70,126 L80,108 L30,108 C10,108 4,104 4,84 L4,34 C4,12 10,6 30,6 Z"
    svg.add(outlined(bubble, "#fffbea", RIM, 4))
    return svg


def splash_svg():
    w, h = seabed.SCREEN
    svg = Svg(w, h)
    svg.embed(seabed.far_svg(0))
    svg.embed(seabed.middle_svg(0))
    svg.embed(seabed.front_svg(0), 0, h - seabed.FRONT_HEIGHT)
    svg.embed(logo_svg(), w / 2 - 260, 150)
    svg.add(group([sharks.shark_group(svg, sharks.SMALL, sharks.Pose(sway=0.5), fierce=True)],
                  transform=f"translate({w / 2 - 330},300) scale(0.9)"),
            group([sharks.shark_group(svg, sharks.LARGE, sharks.Pose(sway=-0.4))], transform=f"translate({w - 330},90) scale(0.8)"))
    return svg


def menu_bg_svg():
    """The menu frame over the far water: reef along the bottom, kelp up both sides."""
    w, h = seabed.SCREEN
    svg = Svg(w, h)
    svg.embed(seabed.middle_svg(0))
    svg.embed(seabed.front_svg(0), 0, h - seabed.FRONT_HEIGHT)
    for x, flip in ((0, 1), (w - 80, -1), (70, 1), (w - 150, -1)):
        svg.embed(seabed.seaweed_svg(1 + (x % 3)), transform=f"translate({x + (80 if flip < 0 else 0)},{h - 420}) scale({flip},2)")
    return svg


def pictures():
    out = {
        "img_boxcoin.png": boxcoin_svg(),
        "img_coin.png": coin_svg(40),
        "img_logo.png": logo_svg(),
        "img_board.png": board_svg(),
        "img_bg_pause.png": pause_panel_svg(),
        "img_revive.png": revive_panel_svg(),
        "btn_revive_cd.png": revive_ring_svg(),
        "btn_revive_ligh.png": light_burst_svg(),
        "img_bg_over.png": over_panel_svg(),
        "img_box1.png": box1_svg(),
        "img_shop_panel.png": shop_panel_svg(),
        "img_shop_row.png": shop_row_svg(),
        "btn_tab_weapons.png": tab_svg("WEAPONS", draw_torpedo, pal.BUTTON["orange"]),
        "btn_tab_getcoin.png": tab_svg("COINS", lambda svg, cx, cy, r: coin(svg, cx, cy, r), pal.BUTTON["green"]),
        "btn_shop_buy.png": wide_button_svg("BUY", pal.BUTTON["orange"]),
        "btn_shop_watch.png": wide_button_svg("WATCH", pal.BUTTON["orange"], size=(190, 64), draw=draw_video),
        "btn_wide_orange.png": wide_button_svg(None, pal.BUTTON["orange"], size=(160, 64)),
        "btn_wide_green.png": wide_button_svg(None, pal.BUTTON["green"], size=(160, 64)),
        "btn_wide_grey.png": wide_button_svg(None, pal.BUTTON["grey"], size=(160, 64)),
        "img_dialog.png": dialog_svg(),
        "img_symbol_plate.png": symbol_plate_svg(),
        "img_hand.png": hand_svg(),
        "img_tut_panel.png": tut_panel_svg(),
        "img_bg_splash.png": splash_svg(),
        "img_bg_menu.png": menu_bg_svg(),
        "img_replay.png": icon_picture(80, draw_replay),
        "img_home.png": icon_picture(50, draw_home),
        "img_share.png": icon_picture(80, draw_share),
        "img_sound.png": icon_picture(50, draw_speaker),
        "img_music.png": icon_picture(50, draw_note),
        "img_more.png": icon_picture(50, draw_sliders),
        "img_video.png": icon_picture(80, draw_video),
    }
    # Round buttons: (file stem, size, colour, has a pressed look).
    for stem, size, colour, pressed in (("btn_play", 200, "green", True), ("btn_shop", 150, "orange", False),
                                        ("btn_score", 150, "purple", True), ("btn_facebook", 90, "blue", True),
                                        ("btn_twitter", 90, "teal", True), ("btn_google", 90, "red", True),
                                        ("btn_scuba", 170, "orange", True), ("btn_pause", 70, "blue", True)):
        out[f"{stem}_on.png"] = round_button(size, pal.BUTTON[colour])
        if pressed:
            out[f"{stem}_off.png"] = round_button(size, pal.BUTTON[colour], pressed=True)
    for stem in ("btn_scuba", "btn_pause"):
        for state in ("on", "off"):
            out[f"{stem}_{state}.png"].add(
                (draw_mask if stem == "btn_scuba" else draw_pause)(None, out[f"{stem}_{state}.png"].width / 2,
                                                                   out[f"{stem}_{state}.png"].height / 2 - 2 + (3 if state == "off" else 0),
                                                                   out[f"{stem}_{state}.png"].width * 0.3))
    # Icons laid on the round buttons (the game centres them as children).
    for stem, size, draw in (("btn_play_symbol", 100, draw_play), ("btn_shop_symbol", 80, draw_bag),
                             ("btn_score_symbol", 80, draw_trophy)):
        out[f"{stem}_on.png"] = icon_picture(size, draw)
        out[f"{stem}_off.png"] = icon_picture(size, draw, pressed=True)
    out["btn_face_symbol.png"] = icon_picture(56, draw_letter("f"))
    out["btn_twitter_symbol.png"] = icon_picture(56, draw_letter("t"))
    out["btn_google_symbol.png"] = icon_picture(56, draw_letter("g+"))
    out["btn_setting.png"] = round_button(90, pal.BUTTON["blue"]).add(draw_gear(None, 45, 43, 28))
    out["btn_practice.png"] = round_button(90, pal.BUTTON["purple"]).add(draw_practice_stroke(None, 45, 43, 28))
    out["btn_sound_on.png"] = round_button(90, pal.BUTTON["teal"])
    out["btn_sound_off.png"] = round_button(90, pal.BUTTON["grey"]).add(
        path("M22,22 L68,66", stroke=RIM, width=12), path("M22,22 L68,66", stroke=pal.BUTTON["red"], width=6))
    out["btn_shop_add.png"] = round_button(60, pal.BUTTON["green"]).add(draw_plus(None, 30, 28, 24))
    out["btn_shop_sub.png"] = round_button(60, pal.BUTTON["red"]).add(draw_minus(None, 30, 28, 24))
    out["btn_shop_close.png"] = round_button(72, pal.BUTTON["red"]).add(draw_cross(None, 36, 34, 28))
    return out
