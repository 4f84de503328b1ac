"""Builders for scene documents (the DeepFinScene JSON format described in resources/README.md) and the
picture sizes the layouts are computed from."""

import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURE_DIR = os.path.join(ROOT, "resources", "iphonehd")
DESIGN_W, DESIGN_H = 1136, 640
FPS = 60

sys.path.insert(0, os.path.join(ROOT, "tools", "assets"))
from pngsize import png_size  # noqa: E402

# Sizes used until the picture exists (then its real size wins), in design units.
EXPECTED_SIZES = {
    "img_explosion_1.png": (160, 160), "img_explosion_2.png": (160, 160),
    "img_explosion_3.png": (160, 160), "img_explosion_4.png": (160, 160),
    "img_hand.png": (96, 120), "img_tut_panel.png": (560, 90), "img_bubble.png": (24, 24),
    "img_shop_panel.png": (900, 470), "img_shop_row.png": (820, 90),
    "btn_tab_weapons.png": (220, 70), "btn_tab_getcoin.png": (220, 70),
    "btn_shop_add.png": (64, 64), "btn_shop_sub.png": (64, 64), "btn_shop_buy.png": (150, 64),
    "btn_shop_close.png": (80, 80), "img_coin.png": (48, 48),
    "img_boxcoin.png": (220, 64), "coinpack.png": (90, 70),
    "img_slow.png": (110, 50), "img_ice.png": (110, 50), "img_toxic.png": (110, 50),
    "img_electric.png": (110, 50), "img_slow_showcase.png": (156, 81), "btn_shop_watch.png": (190, 64),
}


def picture_size(name):
    path = os.path.join(PICTURE_DIR, name)
    if os.path.exists(path):
        return png_size(path)
    return EXPECTED_SIZES[name]


def r(v, digits=2):
    """Rounds coordinates (to 0.01 by default) so the documents stay short and stable."""
    return [round(x, digits) for x in v] if isinstance(v, (list, tuple)) else round(v, digits)


def node(kind="node", name=None, children=None, **fields):
    """A node dict; keyword fields use the document's field names, pairs and numbers are rounded."""
    out = {}
    if name is not None:
        out["name"] = name
    out["kind"] = kind
    for key, value in fields.items():
        numeric = isinstance(value, (int, float, list, tuple)) and not isinstance(value, bool)
        out[key] = r(value, 5 if key.startswith("relative") else 2) if numeric else value
    if children:
        out["children"] = children
    return out


def sprite(name, picture, position, **fields):
    return node("sprite", name, picture=picture, position=position, **fields)


def button(name, picture, position, **fields):
    return node("button", name, picture=picture, position=position, **fields)


def text(name, value, position, font="fonts/GROBOLD.ttf", size=28, color=(255, 255, 255), **fields):
    return node("text", name, text=value, font=font, fontSize=size, color=list(color), position=position,
                **fields)


def key(frame, value, easing=None):
    k = {"frame": int(frame), "value": r(value) if not isinstance(value, (bool, str)) else value}
    if easing:
        k["easing"] = easing
    return k


def track(target, prop, keyframes):
    return {"target": target, "property": prop, "keyframes": sorted(keyframes, key=lambda k: k["frame"])}


def document(root, duration=None, animations=(), tracks=()):
    doc = {"type": "DeepFinScene", "version": 1, "designSize": [DESIGN_W, DESIGN_H], "root": root}
    if duration is not None:
        doc["timeline"] = {"fps": FPS, "duration": int(duration), "animations": list(animations),
                           "tracks": list(tracks)}
    return doc


def animation(name, first, last):
    return {"name": name, "from": int(first), "to": int(last)}


def dumps(value, indent=0, width=100):
    """JSON with one item per line, except that anything fitting on one short line stays on it."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(doc, file_name):
    path = os.path.join(ROOT, "resources", file_name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(doc) + "\n")
    print("scene:", os.path.relpath(path, ROOT))
