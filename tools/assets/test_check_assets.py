"""Checks that check_assets.py finds each kind of fault: it runs on a copy of the resources with one
fault planted per case and expects the matching problem line (and exit code 1).
Run: python3 tools/assets/test_check_assets.py"""

import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "..", "resources")


def edit_json(name, change):
    def plant(root):
        path = os.path.join(root, name)
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        change(doc)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(doc, f)
    return plant


def write_wav(name, rate, seconds):
    def plant(root):
        with wave.open(os.path.join(root, "sounds", name), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(b"\x00\x00" * int(rate * seconds))
    return plant


def set_ogg_seconds(name, seconds):
    """Rewrites the last page's granule position of an Ogg Vorbis file (its length) to `seconds`."""
    def plant(root):
        path = os.path.join(root, "sounds", name)
        with open(path, "r+b") as f:
            data = f.read()
            f.seek(data.rfind(b"OggS") + 6)
            f.write(struct.pack("<q", int(44100 * seconds)))
    return plant


def overwrite(name, content):
    def plant(root):
        with open(os.path.join(root, name), "w", encoding="utf-8") as f:
            f.write(content)
    return plant


def remove(name):
    return lambda root: os.remove(os.path.join(root, name))


def shrink_sheet(root):
    path = os.path.join(root, "animation.png")
    with open(path, "r+b") as f:
        f.seek(16)
        f.write(struct.pack(">II", 8, 8))


def first_child(doc):
    return doc["root"]["children"][0]


CASES = [
    ("missing picture", remove("iphonehd/img_coin.png"), "missing: iphonehd/img_coin.png"),
    ("effect too long", write_wav("button.wav", 44100, 1.2), "sounds/button.wav: effect lasts 1.20 s"),
    ("music too short", set_ogg_seconds("menumusic.ogg", 3.0), "sounds/menumusic.ogg: music lasts 3.00 s"),
    ("music not Ogg", overwrite("sounds/gamemusic.ogg", "RIFF"), "sounds/gamemusic.ogg: not an Ogg Vorbis stream"),
    ("music missing", remove("sounds/shopmusic.ogg"), "missing: sounds/shopmusic.wav"),
    ("wrong rate", write_wav("money.wav", 22050, 0.2), "sounds/money.wav: 16-bit at 22050 Hz"),
    ("duplicate lookup name", edit_json("ShopScene.csb", lambda d: first_child(d).update(name="btn_close")),
     "ShopScene.csb: 2 nodes named 'btn_close'"),
    ("track target missing", edit_json("Bom.csb", lambda d: d["timeline"]["tracks"][0].update(target="x")),
     "Bom.csb: track x.picture: target must name exactly one node"),
    ("animation missing", edit_json("Tutorial.csb", lambda d: d["timeline"]["animations"].pop()),
     "Tutorial.csb: animation 'drawW' missing"),
    ("off screen", edit_json("ShopScene.csb", lambda d: first_child(d).update(position=[0, 0])),
     "ShopScene.csb: img_bg2 reaches outside 1136x640"),
    ("broken document", overwrite("Bom.csb", "{"), "Bom.csb: does not parse"),
    ("frame outside sheet", shrink_sheet, "animation.plist: frame coin_animation_1.png"),
]


def run_checker(root):
    return subprocess.run([sys.executable, os.path.join(HERE, "check_assets.py"), root],
                          capture_output=True, text=True)


class CheckAssetsTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.root = os.path.join(self.tmp, "resources")
        shutil.copytree(RESOURCES, self.root)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_committed_resources_pass(self):
        result = run_checker(self.root)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_fault_is_reported(self):
        for label, plant, expected in CASES:
            with self.subTest(label):
                shutil.rmtree(self.root)
                shutil.copytree(RESOURCES, self.root)
                plant(self.root)
                result = run_checker(self.root)
                self.assertEqual(result.returncode, 1, label)
                self.assertIn(expected, result.stdout)


if __name__ == "__main__":
    unittest.main()
