"""Writes the scene documents Bom.csb, Tutorial.csb and ShopScene.csb into resources/.
Layouts use the real picture sizes from resources/iphonehd/ where the pictures exist."""

import bom
import shop
import tutorial
from scenedoc import write

DOCUMENTS = {"Bom.csb": bom.build, "Tutorial.csb": tutorial.build, "ShopScene.csb": shop.build}


def main():
    for file_name, build in DOCUMENTS.items():
        write(build(), file_name)


if __name__ == "__main__":
    main()
