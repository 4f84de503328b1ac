"""Reads a PNG's pixel size from its header (standard library only)."""

import struct


def png_size(file_name):
    with open(file_name, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{file_name} is not a PNG")
    return struct.unpack(">II", head[16:24])
