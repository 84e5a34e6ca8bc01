#!/usr/bin/env python3
"""Writes MASTER.BMP of the wrappers test skin (run from this folder): a
button border whose colour tells its state, check and radio marks whose
colours tell kind, check state and frame, a group-box border, a grip and
a field border whose colour tells whether the field is focused."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from skinpictures import bmp24  # noqa: E402

KEY = (255, 0, 255)
W, H = 315, 13

BUTTON = [(100, 100, 100), (0, 200, 0), (200, 0, 0)]        # normal, hot, pressed
RADIO_CHECKED = [(0, 0, 120), (0, 120, 0), (120, 0, 0)]
RADIO_UNCHECKED = [(200, 200, 0), (0, 200, 200), (200, 120, 0)]
BOX_CHECKED = [(0, 0, 220), (0, 220, 0), (220, 0, 0)]
BOX_UNCHECKED = [(220, 220, 0), (0, 220, 220), (220, 140, 0)]
BOX_GRAYED = [(128, 128, 128), (140, 140, 140), (150, 150, 150)]
GRIP = (10, 200, 10)
GROUP = (50, 50, 200)
EDIT = [(0, 120, 120), (120, 0, 120), (120, 0, 120)]  # normal, hot (focused), pressed


def border(x, y, colours, width):
    state, sx = divmod(x, 12)
    if (sx in (0, 11)) and (y in (0, 11)):
        return KEY
    if sx < width or sx >= 12 - width or y < width or y >= 12 - width:
        return colours[state] if isinstance(colours, list) else colours
    return KEY


def pixel(x, y):
    if x < 36:
        return border(x, y, BUTTON, 3) if y < 12 else (255, 255, 255)
    marks = [RADIO_CHECKED, RADIO_UNCHECKED, BOX_CHECKED, BOX_UNCHECKED, BOX_GRAYED]
    if x < 36 + 39 * len(marks):
        kind, mx = divmod(x - 36, 39)
        return marks[kind][mx // 13]
    if x < 243:
        return GRIP if y < 12 else (255, 255, 255)
    if x < 279:
        return border(x - 243, y, [GROUP] * 3, 2) if y < 12 else (255, 255, 255)
    if y < 12:
        return border(x - 279, y, EDIT, 2)
    return (255, 255, 255)


bmp24('MASTER.BMP', W, H, pixel)
