#!/usr/bin/env python3
"""Draws the File > New dialog's two tab pictures into data/.

Each picture is a kayak seen from above, bow to the left: grey deck, black
outline, the centre line in blue, and a white cockpit with a black coaming;
the single has one cockpit, the tandem two. Run it again after a change; the
output is the same every time. With --check it draws into memory and fails
when a shipped picture differs.
"""
import math
import os
import sys
import tempfile

from draw_end_pictures import BLACK, BLUE, GREY, WHITE, fill_polygon, line, write_png

W, H = 360, 90
MID = H // 2
HALF_BEAM = 30


def hull():
    top = []
    for i in range(61):
        t = i / 60
        x = 8 + t * (W - 16)
        top.append((x, MID - HALF_BEAM * math.sin(math.pi * t) ** 0.7))
    bottom = [(x, 2 * MID - y) for x, y in reversed(top[1:-1])]
    return top + bottom


def cockpit(cx, length=56, width=30):
    pts = []
    for i in range(48):
        a = 2 * math.pi * i / 48
        pts.append((cx + 0.5 * length * math.cos(a), MID + 0.5 * width * math.sin(a)))
    return pts


def picture(cockpits):
    img = [[WHITE] * W for _ in range(H)]
    pts = hull()
    fill_polygon(img, pts, GREY)
    line(img, (8, MID), (W - 9, MID), BLUE, 1)
    for p, q in zip(pts, pts[1:] + pts[:1]):
        line(img, p, q, BLACK)
    for cx in cockpits:
        c = cockpit(cx)
        fill_polygon(img, c, WHITE)
        for p, q in zip(c, c[1:] + c[:1]):
            line(img, p, q, BLACK)
    return img


PICTURES = (("new_single.png", (196,)), ("new_tandem.png", (140, 240)))


def main():
    check = "--check" in sys.argv[1:]
    args = [a for a in sys.argv[1:] if a != "--check"]
    out = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "data")
    differ = []
    scratch = tempfile.TemporaryDirectory()
    for name, cockpits in PICTURES:
        path = os.path.join(out, name)
        if not check:
            write_png(path, picture(cockpits))
            continue
        tmp = os.path.join(scratch.name, name)
        write_png(tmp, picture(cockpits))
        with open(tmp, "rb") as a:
            drawn = a.read()
        try:
            with open(path, "rb") as b:
                shipped = b.read()
        except OSError:
            shipped = None
        if drawn != shipped:
            differ.append(name)
    if differ:
        print("differs from what the script draws: " + ", ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
