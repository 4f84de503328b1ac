"""Path outlines kept as point commands so they can be bent, scaled and turned before writing.

A shape is a list of commands: ("M", p), ("L", p), ("C", c1, c2, p), ("Q", c, p), ("Z",).
"""

from .svg import pt


def warp(shape, fn):
    """Apply fn(point) -> point to every point of the shape (controls included)."""
    return [(cmd[0],) + tuple(fn(p) for p in cmd[1:]) for cmd in shape]


def d(shape):
    out = []
    for cmd in shape:
        out.append(cmd[0] + " ".join(pt(p) for p in cmd[1:]))
    return " ".join(out)


def end_points(shape):
    """The on-curve points, in order (useful for sampling outlines)."""
    return [cmd[-1] for cmd in shape if cmd[0] != "Z"]


def quad_at(p0, c, p1, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * c[0] + t * t * p1[0], u * u * p0[1] + 2 * u * t * c[1] + t * t * p1[1])


def scaler(sx, sy, ox=0.0, oy=0.0):
    return lambda p: (ox + p[0] * sx, oy + p[1] * sy)
