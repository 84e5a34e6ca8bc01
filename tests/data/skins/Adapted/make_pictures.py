#!/usr/bin/env python3
"""Writes MASTER.BMP of the two adapted-controls test skins, Panels and
Dividers (run from this folder): borders whose colour tells the state of a
button, a speed button and a flat speed button, a grip, a status panel frame
and a divider, each of a colour no other part has."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from skinpictures import bmp24  # noqa: E402

KEY = (255, 0, 255)
W, H = 136, 13

BUTTON = [(100, 100, 100), (0, 200, 0), (200, 0, 0)]       # normal, hot, pressed
SPEED = [(0, 0, 200), (0, 160, 160), (160, 0, 160)]
SMALL = [(200, 200, 0), (0, 100, 0), (100, 0, 0)]
GRIP = (10, 200, 10)
PANEL = (250, 150, 50)
DIVIDER = (50, 250, 150)


def border(x, y, colours, width):
    state, sx = divmod(x, 12)
    if (sx in (0, 11)) and (y in (0, 11)):
        return KEY
    if sx < width or sx >= 12 - width or y < width or y >= 12 - width:
        return colours[state]
    return KEY


def pixel(x, y):
    if y >= 12:
        return (255, 255, 255)
    if x < 36:
        return border(x, y, BUTTON, 3)
    if x < 72:
        return border(x - 36, y, SPEED, 3)
    if x < 108:
        return border(x - 72, y, SMALL, 3)
    if x < 120:
        return GRIP
    if x < 132:
        return border(x - 120, y, [PANEL], 2)
    return DIVIDER


for skin in ('Panels', 'Dividers'):
    bmp24(os.path.join(skin, 'MASTER.BMP'), W, H, pixel)
