"""Small SVG building blocks shared by every picture family.

Coordinates are picture pixels (1 pixel = 1 design unit), y pointing down as in SVG.
Numbers are written with a fixed precision so that a rerun produces byte-identical files.
"""

import math
import re


def num(value):
    """Format a coordinate with two decimals, without a trailing '.00' or '-0'."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pt(p):
    return f"{num(p[0])},{num(p[1])}"


class Svg:
    """One picture: a canvas size, a defs section and a list of elements in drawing order."""

    def __init__(self, width, height):
        self.width = int(width)
        self.height = int(height)
        self._defs = []
        self._body = []
        self._ids = 0

    def new_id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def define(self, element):
        self._defs.append(element)

    def add(self, *elements):
        self._body.extend(e for e in elements if e)
        return self

    def embed(self, other, x=0, y=0, transform=None, prefix="e"):
        """Draw another picture inside this one at (x, y), optionally transformed; its ids are renamed
        to stay unique."""
        self._ids += 1
        tag = f"{prefix}{self._ids}_"
        inner = re.sub(r'(id="|url\(#)', lambda m: m.group(1) + tag,
                       "<defs>" + "".join(other._defs) + "</defs>" + "".join(other._body))
        nested = (f'<svg x="{num(x)}" y="{num(y)}" width="{other.width}" height="{other.height}" '
                  f'overflow="visible">{inner}</svg>')
        self._body.append(f'<g transform="{transform}">{nested}</g>' if transform else nested)
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        return head + defs + "".join(self._body) + "</svg>\n"

    # Paint servers -------------------------------------------------------------------------

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity). Returns url()."""
        gid = self.new_id("lg")
        self.define(f'<linearGradient id="{gid}" gradientUnits="{units}" x1="{num(x1)}" y1="{num(y1)}" '
                    f'x2="{num(x2)}" y2="{num(y2)}">{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
        gid = self.new_id("rg")
        focus = f' fx="{num(fx)}" fy="{num(fy)}"' if fx is not None else ""
        self.define(f'<radialGradient id="{gid}" gradientUnits="{units}" cx="{num(cx)}" cy="{num(cy)}" '
                    f'r="{num(r)}"{focus}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def clip(self, d):
        """A clip path from path data; returns the clip-path attribute value."""
        cid = self.new_id("cp")
        self.define(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
        return f"url(#{cid})"

    def blur(self, deviation):
        fid = self.new_id("bl")
        self.define(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                    f'<feGaussianBlur stdDeviation="{num(deviation)}"/></filter>')
        return f"url(#{fid})"


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{num(stop[2])}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{opacity}/>')
    return "".join(out)


# Elements ---------------------------------------------------------------------------------

def attrs(**kw):
    """Render keyword attributes; underscores become dashes, None values are dropped."""
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, float) else value}"')
    return " ".join(parts)


def path(d, fill="none", stroke=None, width=None, **kw):
    """A path; strokes get round joins and caps unless the caller asks otherwise."""
    if stroke:
        kw.setdefault("stroke_linejoin", "round")
        kw.setdefault("stroke_linecap", "round")
    return f'<path d="{d}" {attrs(fill=fill, stroke=stroke, stroke_width=width, **kw)}/>'


def circle(cx, cy, r, fill="none", stroke=None, width=None, **kw):
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=width, **kw)}/>')


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=None, **kw):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=width, **kw)}/>')


def rect(x, y, w, h, rx=0, fill="none", stroke=None, width=None, **kw):
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="{num(rx)}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=width, **kw)}/>')


def group(children, transform=None, **kw):
    head = attrs(transform=transform, **kw)
    return f"<g {head}>" + "".join(c for c in children if c) + "</g>"


def text(x, y, content, size, fill, family="DejaVu Sans", weight="bold", stroke=None, width=None, anchor="middle"):
    """Text drawn with an installed system face; the outline is painted under the fill."""
    return (f'<text x="{num(x)}" y="{num(y)}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{num(size)}" text-anchor="{anchor}" '
            f'{attrs(fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round" if stroke else None, paint_order="stroke" if stroke else None)}>'
            f"{content}</text>")


# Outlined shapes: the cartoon look (dark rim, body colour, soft top highlight) ------------------

def outlined(d, fill, outline, width=4.0, **kw):
    """A filled shape with a dark rim drawn on top of its edge."""
    return path(d, fill=fill, stroke=outline, width=width, **kw)


def bold_stroke(d, colour, width, outline, rim=3.0, highlight=None):
    """A stroke with a dark outline: a wide dark pass under a narrower coloured one."""
    out = [path(d, stroke=outline, width=width + 2 * rim), path(d, stroke=colour, width=width)]
    if highlight:
        out.append(path(d, stroke=highlight, width=width * 0.3, opacity=0.55))
    return "".join(out)


# Path construction ------------------------------------------------------------------------

def polyline_d(points, closed=False):
    d = "M" + " L".join(pt(p) for p in points)
    return d + ("Z" if closed else "")


def rounded_rect_d(x, y, w, h, r):
    """A rounded rectangle as path data (to combine with others, e.g. a frame with a hole)."""
    return (f"M{num(x + r)},{num(y)} H{num(x + w - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w)},{num(y + r)} "
            f"V{num(y + h - r)} A{num(r)},{num(r)} 0 0 1 {num(x + w - r)},{num(y + h)} H{num(x + r)} "
            f"A{num(r)},{num(r)} 0 0 1 {num(x)},{num(y + h - r)} V{num(y + r)} A{num(r)},{num(r)} 0 0 1 {num(x + r)},{num(y)} Z")


def smooth_d(points, closed=False, tension=1.0):
    """A Catmull-Rom curve through every point, written as cubic Bezier segments."""
    n = len(points)
    if n < 3:
        return polyline_d(points, closed)
    d = "M" + pt(points[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed else points[max(i - 1, 0)]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed else points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 6, p1[1] + (p2[1] - p0[1]) * tension / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 6, p2[1] - (p3[1] - p1[1]) * tension / 6)
        d += f" C{pt(c1)} {pt(c2)} {pt(p2)}"
    return d + ("Z" if closed else "")


def smooth_samples(points, steps=24):
    """Points along the same Catmull-Rom curve as smooth_d (open), for bounds and checks."""
    n = len(points)
    out = []
    for i in range(n - 1):
        p0, p1, p2, p3 = points[max(i - 1, 0)], points[i], points[i + 1], points[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        for s in range(steps):
            t = s / steps
            u = 1 - t
            out.append(tuple(u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * e
                             for a, b, c, e in zip(p1, c1, c2, p2)))
    out.append(points[-1])
    return out


def star_points(cx, cy, outer, inner, count, rotation=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rotate_point(p, centre, degrees):
    a = math.radians(degrees)
    x, y = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + x * math.cos(a) - y * math.sin(a), centre[1] + x * math.sin(a) + y * math.cos(a))


def blob_points(cx, cy, rx, ry, count, wobble, seed):
    """A closed lumpy outline (rocks, clouds, bushes); deterministic for a given seed."""
    rng = Lcg(seed)
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        k = 1 + wobble * (rng.uniform() - 0.5) * 2
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


class Lcg:
    """A tiny deterministic generator so scattered details are the same on every run."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 1) & 0xFFFFFFFF

    def uniform(self, lo=0.0, hi=1.0):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return lo + (hi - lo) * (self.state / 4294967296.0)


# Colour -----------------------------------------------------------------------------------

def mix(a, b, t):
    """Blend two '#rrggbb' colours; t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def darker(colour, t=0.35):
    return mix(colour, "#000000", t)


def lighter(colour, t=0.35):
    return mix(colour, "#ffffff", t)
