"""Checks a parsed scene document against the DeepFinScene format and against the names the game looks
up in it. Every check appends a one-line problem text to a list; nothing raises on bad input."""

KINDS = {"node", "sprite", "text", "button"}
PAIR_FIELDS = ("position", "relativePosition", "size", "relativeSize", "anchor", "scale")
NUMBER_FIELDS = ("rotation", "opacity", "tag", "z", "fontSize")
BOOL_FIELDS = ("visible", "flipX", "flipY")
STRING_FIELDS = ("name", "picture", "pressedPicture", "text", "font")
KNOWN_FIELDS = set(PAIR_FIELDS + NUMBER_FIELDS + BOOL_FIELDS + STRING_FIELDS) | {"kind", "color", "outline",
                                                                                 "children"}
TRACK_TYPES = {"position": "pair", "scale": "pair", "rotation": "number", "opacity": "number",
               "visible": "bool", "picture": "string"}

ROW_CHILDREN = ("lb_counted", "lb_count", "lb_coin", "btn_sub", "btn_add", "btn_buy", "img")
# Per document: names the game finds from the root, then (row, names it finds inside that row), the
# animations it plays, and authored values it relies on.
LOOKUPS = {
    "Bom.csb": {"root": ["explosion"], "rows": {}, "animations": ["explode"]},
    "Tutorial.csb": {"root": ["sharkV", "sharkM", "sharkW", "hand"], "rows": {},
                     "animations": ["drawV", "drawM", "drawW"]},
    "ShopScene.csb": {
        "root": ["item_1", "item_2", "item_3", "item_4", "item_8", "img_slow_9", "img_bg2", "btn_weapons",
                 "btn_getcoin", "btn_close", "lb_total_coins"],
        "rows": dict([("item_%d" % i, ROW_CHILDREN) for i in range(1, 5)] + [("item_8", ("btn_buy",))]),
        "animations": [],
    },
}
KIND_OF = {"lb_": "text", "btn_": "button"}


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def is_pair(v):
    return isinstance(v, list) and len(v) == 2 and all(is_number(x) for x in v)


def value_ok(kind, v):
    return {"pair": is_pair, "number": is_number, "bool": lambda x: isinstance(x, bool),
            "string": lambda x: isinstance(x, str)}[kind](v)


def walk(node, path="root"):
    """Yields (node, path) for a node and all its descendants, depth first, skipping non-objects."""
    if not isinstance(node, dict):
        return
    yield node, path
    for i, child in enumerate(node.get("children", []) if isinstance(node.get("children"), list) else []):
        label = child.get("name", "#%d" % i) if isinstance(child, dict) else i
        yield from walk(child, "%s/%s" % (path, label))


def check_node_fields(node, where, problems):
    kind = node.get("kind")
    if kind not in KINDS:
        problems.append("%s: unknown kind %r" % (where, kind))
    for key in node:
        if key not in KNOWN_FIELDS:
            problems.append("%s: unknown field %r" % (where, key))
    for key in PAIR_FIELDS:
        if key in node and not is_pair(node[key]):
            problems.append("%s: %s must be [x, y]" % (where, key))
    for key in NUMBER_FIELDS:
        if key in node and not is_number(node[key]):
            problems.append("%s: %s must be a number" % (where, key))
    for key in BOOL_FIELDS:
        if key in node and not isinstance(node[key], bool):
            problems.append("%s: %s must be true or false" % (where, key))
    for key in STRING_FIELDS:
        if key in node and not isinstance(node[key], str):
            problems.append("%s: %s must be a string" % (where, key))
    if kind in ("sprite", "button") and "picture" not in node:
        problems.append("%s: a %s needs a picture" % (where, kind))
    if kind == "text" and not isinstance(node.get("text"), str):
        problems.append("%s: a text needs its text" % where)
    if "children" in node and not isinstance(node["children"], list):
        problems.append("%s: children must be a list" % where)


def names_in(node):
    return [n.get("name") for n, _ in walk(node) if isinstance(n.get("name"), str)]


def find(node, name):
    return next((n for n, _ in walk(node) if n.get("name") == name), None)


def check_lookups(file_name, root, problems):
    rules = LOOKUPS.get(file_name)
    if not rules:
        return
    all_names = names_in(root)
    for name in rules["root"]:
        count = all_names.count(name)
        if count != 1:
            problems.append("%s: %d nodes named %r (the game looks up exactly one)"
                            % (file_name, count, name))
    for row_name, children in rules["rows"].items():
        row = find(root, row_name)
        if row is None:
            continue
        row_names = names_in(row)
        for name in children:
            if row_names.count(name) != 1:
                problems.append("%s: %s holds %d nodes named %r (needs one)" % (file_name, row_name,
                                                                                row_names.count(name), name))
            node = find(row, name)
            want = next((k for p, k in KIND_OF.items() if name.startswith(p)), None)
            if node is not None and want and node.get("kind") != want:
                problems.append("%s: %s/%s must be a %s" % (file_name, row_name, name, want))
    if file_name == "ShopScene.csb":
        check_shop_authoring(root, problems)


def check_shop_authoring(root, problems):
    for i in range(1, 5):
        count = find(find(root, "item_%d" % i) or {}, "lb_count")
        if count is not None and count.get("text") != "1":
            problems.append("ShopScene.csb: item_%d/lb_count must be authored as \"1\"" % i)
    if find(find(root, "item_1") or {}, "img_slow_9") is None:
        problems.append("ShopScene.csb: img_slow_9 must sit inside item_1")
    row8 = find(root, "item_8")
    if row8 is not None and row8.get("visible", True):
        problems.append("ShopScene.csb: item_8 (get-coin tab) must be hidden at first")


def check_timeline(file_name, root, timeline, problems):
    if not isinstance(timeline, dict):
        problems.append("%s: timeline must be an object" % file_name)
        return
    duration = timeline.get("duration")
    if not is_number(timeline.get("fps")) or timeline["fps"] <= 0:
        problems.append("%s: timeline fps must be a positive number" % file_name)
    if not isinstance(duration, int) or duration <= 0:
        problems.append("%s: timeline duration must be a positive whole number of frames" % file_name)
        return
    names = names_in(root)
    declared = []
    for a in timeline.get("animations", []):
        if not (isinstance(a, dict) and isinstance(a.get("name"), str) and isinstance(a.get("from"), int)
                and isinstance(a.get("to"), int) and 0 <= a["from"] <= a["to"] < duration):
            problems.append("%s: animation %r needs a name and 0 <= from <= to < duration" % (file_name, a))
            continue
        declared.append(a["name"])
    for name in set(declared):
        if declared.count(name) > 1:
            problems.append("%s: animation %r declared twice" % (file_name, name))
    for name in LOOKUPS.get(file_name, {}).get("animations", []):
        if name not in declared:
            problems.append("%s: animation %r missing" % (file_name, name))
    for t in timeline.get("tracks", []):
        check_track(file_name, t, names, root, duration, problems)


def check_track(file_name, t, names, root, duration, problems):
    if not isinstance(t, dict):
        problems.append("%s: track %r must be an object" % (file_name, t))
        return
    target, prop = t.get("target"), t.get("property")
    where = "%s: track %s.%s" % (file_name, target, prop)
    if names.count(target) != 1:
        problems.append("%s: target must name exactly one node (found %d)" % (where, names.count(target)))
    if prop not in TRACK_TYPES:
        problems.append("%s: unknown property" % where)
        return
    if prop == "picture" and (find(root, target) or {}).get("kind") != "sprite":
        problems.append("%s: picture tracks need a sprite target" % where)
    frames = []
    for k in t.get("keyframes", []):
        if not (isinstance(k, dict) and isinstance(k.get("frame"), int) and 0 <= k["frame"] < duration):
            problems.append("%s: keyframe %r outside 0..duration-1" % (where, k))
            continue
        if not value_ok(TRACK_TYPES[prop], k.get("value")):
            problems.append("%s: keyframe at %d has a bad %s value" % (where, k["frame"], TRACK_TYPES[prop]))
        if k.get("easing") not in (None, "linear", "step"):
            problems.append("%s: keyframe at %d has unknown easing %r" % (where, k["frame"], k["easing"]))
        frames.append(k["frame"])
    if not frames:
        problems.append("%s: no keyframes" % where)
    if frames != sorted(set(frames)):
        problems.append("%s: keyframe frames must rise strictly" % where)


def pictures_named(doc):
    """Every picture a document names: node pictures and picture-track values."""
    found = set()
    for node, _ in walk(doc.get("root")):
        for key in ("picture", "pressedPicture"):
            if isinstance(node.get(key), str):
                found.add(node[key])
    timeline = doc.get("timeline") if isinstance(doc.get("timeline"), dict) else {}
    for t in timeline.get("tracks", []):
        if isinstance(t, dict) and t.get("property") == "picture":
            found.update(k.get("value") for k in t.get("keyframes", []) if isinstance(k.get("value"), str))
    return found


def check_document(file_name, doc, problems):
    if not isinstance(doc, dict) or doc.get("type") != "DeepFinScene" or doc.get("version") != 1:
        problems.append("%s: not a DeepFinScene version 1 document" % file_name)
        return
    if not is_pair(doc.get("designSize")):
        problems.append("%s: designSize must be [w, h]" % file_name)
    root = doc.get("root")
    if not isinstance(root, dict):
        problems.append("%s: root node missing" % file_name)
        return
    for node, path in walk(root):
        check_node_fields(node, "%s: %s" % (file_name, path), problems)
    check_lookups(file_name, root, problems)
    if "timeline" in doc:
        check_timeline(file_name, root, doc["timeline"], problems)
