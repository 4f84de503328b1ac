"""Bom.csb: a one-shot explosion. The game adds the root at the hit point, plays "explode" once and
removes the node on the last frame, so the explosion is fully faded out by then."""

from scenedoc import FPS, animation, document, key, node, sprite, track

DURATION = int(0.5 * FPS)
FRAMES = ["img_explosion_%d.png" % i for i in range(1, 5)]


def build():
    last = DURATION - 1
    frame_len = DURATION / len(FRAMES)
    pictures = [key(round(i * frame_len), name) for i, name in enumerate(FRAMES)]
    scale = [key(0, [0.4, 0.4]), key(round(last * 0.3), [1.1, 1.1]), key(last, [1.3, 1.3])]
    opacity = [key(0, 255), key(round(last * 0.6), 255), key(last, 0)]
    root = node(name="Bom", children=[sprite("explosion", FRAMES[0], [0, 0], scale=[0.4, 0.4])])
    tracks = [track("explosion", "picture", pictures), track("explosion", "scale", scale),
              track("explosion", "opacity", opacity)]
    return document(root, DURATION, [animation("explode", 0, last)], tracks)
