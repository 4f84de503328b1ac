"""Renders a rough preview of a scene document at one timeline frame to PNG (through an SVG and
rsvg-convert): pictures at their boxes, texts at their anchors, rotation ignored. For looking at layouts.

Usage: preview.py DOCUMENT.csb FRAME OUT.png"""

import base64
import html
import json
import os
import subprocess
import sys

from scenedoc import PICTURE_DIR, ROOT, picture_size


def data_uri(picture):
    with open(os.path.join(PICTURE_DIR, picture), "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def track_value(keyframes, frame, authored):
    if not keyframes or frame < keyframes[0]["frame"]:
        return authored
    for a, b in zip(keyframes, keyframes[1:]):
        if a["frame"] <= frame < b["frame"]:
            if not isinstance(a["value"], (int, float, list)) or a.get("easing") == "step":
                return a["value"]
            t = (frame - a["frame"]) / (b["frame"] - a["frame"])
            if isinstance(a["value"], list):
                return [x + (y - x) * t for x, y in zip(a["value"], b["value"])]
            return a["value"] + (b["value"] - a["value"]) * t
    return keyframes[-1]["value"]


def render(doc, frame):
    tracks = {}
    for t in doc.get("timeline", {}).get("tracks", []):
        tracks[(t["target"], t["property"])] = t["keyframes"]
    w, h = doc["designSize"]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d"><rect width="100%%" height="100%%" fill="#2a7fb8"/>' % (w, h)]

    def prop(node, name, default):
        return track_value(tracks.get((node.get("name"), name)), frame, node.get(name, default))

    def visit(node, origin, scale, opacity):
        if not prop(node, "visible", True):
            return
        kind = node.get("kind", "node")
        pos = prop(node, "position", [0, 0])
        s = prop(node, "scale", [1, 1])
        s = [scale[0] * s[0], scale[1] * s[1]]
        alpha = opacity * prop(node, "opacity", 255) / 255.0
        picture = prop(node, "picture", None)
        size = node.get("size") or (picture_size(picture) if kind in ("sprite", "button") else (0, 0))
        anchor = node.get("anchor", [0, 0] if kind == "node" else [0.5, 0.5])
        point = [origin[0] + scale[0] * pos[0], origin[1] + scale[1] * pos[1]]
        low = [point[i] - anchor[i] * size[i] * s[i] for i in range(2)]
        children = sorted(node.get("children", []), key=lambda c: c.get("z", 0))
        for child in (c for c in children if c.get("z", 0) < 0):
            visit(child, low, s, alpha)
        if kind in ("sprite", "button") and picture:
            out.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" opacity="%.2f" '
                       'xlink:href="%s"/>' % (
                low[0], h - low[1] - size[1] * s[1], size[0] * s[0], size[1] * s[1], alpha,
                data_uri(picture)))
        if kind == "text":
            out.append('<text x="%.1f" y="%.1f" font-family="Comfortaa" font-weight="bold" font-size="%.1f" '
                       'fill="rgb(%d,%d,%d)" opacity="%.2f" text-anchor="%s" '
                       'dominant-baseline="middle">%s</text>'
                       % (point[0], h - point[1], node.get("fontSize", 24) * s[1],
                          *node.get("color", [255] * 3),
                          alpha, "start" if anchor[0] == 0 else "middle", html.escape(node.get("text", ""))))
        for child in (c for c in children if c.get("z", 0) >= 0):
            visit(child, low, s, alpha)

    visit(doc["root"], [0, 0], [1, 1], 1.0)
    out.append("</svg>")
    return "\n".join(out)


def main():
    source, frame, target = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with open(os.path.join(ROOT, "resources", source), encoding="utf-8") as f:
        svg = render(json.load(f), frame)
    subprocess.run(["rsvg-convert", "-o", target], input=svg.encode("utf-8"), check=True)


if __name__ == "__main__":
    main()
