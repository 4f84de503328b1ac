"""The web app's home-screen icons: the logo shark over a deep-sea disc of light, drawn at each size."""

import os

from . import render, sharks
from .svg import Svg, circle, rect

SIZES = (192, 512)
# A maskable icon is cut to a circle or rounded shape by the launcher: everything that matters stays
# inside the middle 80 %.
MASKABLE_SAFE = 0.8


def _icon(size, maskable):
    svg = Svg(size, size)
    sea = svg.radial([(0, "#2fa9d6"), (0.65, "#0d5f86"), (1, "#04324a")], cy=0.38, r=0.75)
    corner = 0 if maskable else size * 0.18
    svg.add(rect(0, 0, size, size, rx=corner, fill=sea))
    svg.add(circle(size * 0.5, size * 0.44, size * 0.3, fill="#ffffff", opacity="0.10"))
    logo = sharks.pictures()["ani_shark_logo_1.png"]
    width = size * (0.62 if maskable else 0.8)
    scale = width / logo.width
    x = (size - width) / 2
    y = (size - logo.height * scale) / 2
    svg.embed(logo, transform=f"translate({x:.3f},{y:.3f}) scale({scale:.5f})")
    return svg


def build(web_icons_dir):
    os.makedirs(web_icons_dir, exist_ok=True)
    for size in SIZES:
        render.render_one(_icon(size, maskable=False), os.path.join(web_icons_dir, f"icon-{size}.png"))
    render.render_one(_icon(512, maskable=True), os.path.join(web_icons_dir, "icon-maskable-512.png"))
