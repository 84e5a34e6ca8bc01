#!/usr/bin/env python3
"""Writes MASTER.BMP of the scroll-bar test skin (run from this folder): an
arrow and thumb glyph of 3 x 3 pixels whose colour tells its state, and a
grip."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from skinpictures import bmp24  # noqa: E402

KEY = (255, 0, 255)
GLYPH = [(0x11, 0, 0), (0x22, 0, 0), (0x33, 0, 0)]  # normal, hot, pressed
GRIP = (0, 0xEE, 0)


def pixel(x, y):
    if x < 9 and y < 3:
        return GLYPH[x // 3]
    if 20 <= x < 24 and y < 4:
        return GRIP
    return KEY


bmp24('MASTER.BMP', 24, 4, pixel)
