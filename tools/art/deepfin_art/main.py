"""Entry point: builds every picture family (plain and double density), the coin sprite sheet and its plist,
and the web app's icons, then packs each density folder's pictures into the sheets the game draws from
(atlas.py)."""

import os
import sys

from . import app_icons, atlas, diver, effects, render, seabed, sharks, sheet, symbols, ui


FAMILIES = (sharks, diver, seabed, effects, symbols, ui)


def all_pictures():
    pictures = {}
    for family in FAMILIES:
        for name, picture in family.pictures().items():
            if name in pictures:
                raise ValueError(f"picture {name} made by two families")
            pictures[name] = picture
    return pictures


def main(repo_root):
    resources = os.path.join(repo_root, "resources")
    pictures = all_pictures()
    render.render_all(pictures, os.path.join(resources, "iphonehd"))
    # The same pictures at twice the pixels, for screens that show two or more pixels per design unit.
    render.render_all(pictures, os.path.join(resources, "iphone6plus"), zoom=2)
    sheet.build(resources)
    app_icons.build(os.path.join(repo_root, "web", "shell", "icons"))
    atlas.pack_all(resources)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
