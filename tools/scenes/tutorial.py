"""Tutorial.csb: where the three tutorial sharks wait, a hint, and a hand that traces "V", "M" and "W".

The hand and its dot trail live in "strokes", a 1136x640 node kept centred on the screen, so the traces
stay level with the sharks when the screen is taller than the design. Each symbol is traced in a box to
the right of the diver (who hangs at x 200), at the height of the shark that carries it; the sharks wait
further right and swim 200 units to the left when their step starts."""

import json
import math
import os

from scenedoc import (DESIGN_H, DESIGN_W, ROOT, animation, document, key, node, picture_size, sprite, text,
                      track)

SYMBOLS_FILE = os.path.join(ROOT, "..", "shared", "symbols.json")
SHARKS = (("V", 800, 430), ("M", 820, 315), ("W", 800, 200))
TRACE_CENTER_X, TRACE_W, TRACE_H = 415, 210, 130
PASS_FRAMES = 120
FADE_IN_END, PRESS_END, TRACE_START, TRACE_FRAMES = 10, 16, 18, 70
HOLD_FRAMES, LIFT_FRAMES = 6, 12
DOTS_PER_SYMBOL = 9
HAND_ANCHOR = [0.16, 0.94]
HINT = "Draw the symbol!"
HINT_TOP_MARGIN = 12
# Right of the HUD's coin box and "SCORE:" caption (which end near x 450) and left of the pause button
# (from x 1030), so the bubble hides neither; its tail still points down-left at the traced symbol.
HINT_CENTER_X = 760
HINT_BODY_CENTER = 0.58  # the bubble's body sits above its tail


def symbol_paths():
    with open(SYMBOLS_FILE, encoding="utf-8") as f:
        return {s["name"]: s["path"] for s in json.load(f)["symbols"]}


def to_screen(point, cy):
    return [TRACE_CENTER_X + (point[0] - 0.5) * TRACE_W, cy + (point[1] - 0.5) * TRACE_H]


def arc_positions(points):
    """Cumulative arc length at each waypoint, as fractions of the whole path."""
    lengths = [0.0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    return [length / lengths[-1] for length in lengths]


def point_at(points, fractions, u):
    for i in range(1, len(points)):
        if u <= fractions[i] or i == len(points) - 1:
            span = fractions[i] - fractions[i - 1]
            t = (u - fractions[i - 1]) / span if span else 0.0
            a, b = points[i - 1], points[i]
            return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]
    return points[-1]


def symbol_pass(symbol, points, first):
    """Keyframes of one looping pass starting at frame first: hand tracks and the dot nodes with theirs."""
    last = first + PASS_FRAMES - 1
    fractions = arc_positions(points)
    trace_end = first + TRACE_START + TRACE_FRAMES
    lift_start = trace_end + HOLD_FRAMES
    lift_end = lift_start + LIFT_FRAMES
    position = [key(first, points[0]), key(first + TRACE_START, points[0])]
    position += [key(first + TRACE_START + round(u * TRACE_FRAMES), p)
                 for u, p in zip(fractions[1:], points[1:])]
    position.append(key(last, points[-1]))
    opacity = [key(first, 0), key(first + FADE_IN_END, 255), key(lift_start, 255), key(lift_end, 0),
               key(last, 0)]
    scale = [key(first, [1.2, 1.2]), key(first + FADE_IN_END, [1.2, 1.2]), key(first + PRESS_END, [1, 1]),
             key(lift_start, [1, 1]), key(lift_end, [1.2, 1.2]), key(last, [1.2, 1.2])]
    dots, dot_tracks = [], []
    for k in range(DOTS_PER_SYMBOL):
        u = (k + 0.5) / DOTS_PER_SYMBOL
        name = "dot_%s_%d" % (symbol, k + 1)
        shown = first + TRACE_START + round(u * TRACE_FRAMES)
        dot_pos = point_at(points, fractions, u)
        dots.append(sprite(name, "img_bubble.png", dot_pos, opacity=0, scale=[0.7, 0.7]))
        dot_tracks.append(track(name, "opacity", [key(first, 0), key(shown - 1, 0), key(shown + 2, 230),
                                                  key(lift_start, 230), key(lift_end, 0), key(last, 0)]))
    return position, opacity, scale, dots, dot_tracks


def hint_panel():
    pw, ph = picture_size("img_tut_panel.png")
    font_size = min(32, int(pw * 0.85 / (0.62 * len(HINT))))
    label = text("hint", HINT, [pw / 2, ph * HINT_BODY_CENTER], size=font_size, color=(12, 52, 96),
                 relativePosition=[0.5, HINT_BODY_CENTER])
    y = DESIGN_H - HINT_TOP_MARGIN - ph / 2
    return sprite("hint_panel", "img_tut_panel.png", [HINT_CENTER_X, y],
                  relativePosition=[HINT_CENTER_X / DESIGN_W, y / DESIGN_H], children=[label])


def build():
    paths = symbol_paths()
    animations, tracks, dots = [], [], []
    hand_position, hand_opacity, hand_scale = [], [], []
    for i, (symbol, _, cy) in enumerate(SHARKS):
        first = i * PASS_FRAMES
        points = [to_screen(p, cy) for p in paths[symbol]]
        position, opacity, scale, symbol_dots, dot_tracks = symbol_pass(symbol, points, first)
        hand_position += position
        hand_opacity += opacity
        hand_scale += scale
        dots += symbol_dots
        tracks += dot_tracks
        animations.append(animation("draw" + symbol, first, first + PASS_FRAMES - 1))
    tracks = [track("hand", "position", hand_position), track("hand", "opacity", hand_opacity),
              track("hand", "scale", hand_scale)] + tracks

    first_point = hand_position[0]["value"]
    hand = sprite("hand", "img_hand.png", first_point, anchor=HAND_ANCHOR, opacity=0, scale=[1.2, 1.2], z=2)
    strokes = node(name="strokes", size=[DESIGN_W, DESIGN_H], anchor=[0.5, 0.5],
                   position=[DESIGN_W / 2, DESIGN_H / 2], relativePosition=[0.5, 0.5],
                   children=[node(name="trail", z=1, children=dots), hand])
    sharks = [node(name="shark" + s, position=[x, y], relativePosition=[x / DESIGN_W, y / DESIGN_H])
              for s, x, y in SHARKS]
    root = node(name="Tutorial", size=[DESIGN_W, DESIGN_H], children=sharks + [hint_panel(), strokes])
    return document(root, PASS_FRAMES * len(SHARKS), animations, tracks)
