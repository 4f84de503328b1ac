"""Entry point: builds every picture family, the coin sprite sheet and its plist, then packs each resolution
folder's pictures into the sheets the game draws from (atlas.py)."""

import os
import sys

from . import atlas, diver, effects, render, seabed, sharks, sheet, symbols, ui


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
    render.render_all(all_pictures(), os.path.join(resources, "iphonehd"))
    sheet.build(resources)
    atlas.pack_all(resources)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
