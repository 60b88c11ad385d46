#!/usr/bin/env python3
"""Draws the boat wizard's four bow and stern pictures into data/.

Each picture is the end of a hull seen from the side: grey hull, black
outline, the water line in blue. A standard end has a curved stem; a transom
end is cut square by a flat transom. The stern pictures are the bow pictures
mirrored. Run it again after a change; the output is the same every time.
"""
import os
import struct
import sys
import zlib

W, H = 413, 125  # 6195 x 1875 twips at 15 twips a pixel
WHITE, GREY, BLACK, BLUE = (255, 255, 255), (222, 222, 222), (0, 0, 0), (0, 90, 220)
WATER = 84


def bezier(p0, p1, p2, n=40):
    pts = []
    for i in range(n + 1):
        t = i / n
        a, b, c = (1 - t) ** 2, 2 * t * (1 - t), t * t
        pts.append((a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1]))
    return pts


def outline(transom):
    sheer = bezier((405, 30), (220, 36), (40 if not transom else 70, 18 if not transom else 22))
    if transom:
        stem = [(70, 22), (92, 80)] + bezier((92, 80), (120, 103), (190, 103))[1:]
    else:
        stem = bezier((40, 18), (48, 96), (150, 103))
    return sheer + stem[1:] + [(405, 103)]


def fill_polygon(img, pts, colour):
    W, H = len(img[0]), len(img)
    for y in range(H):
        yc = y + 0.5
        xs = []
        for (x1, y1), (x2, y2) in zip(pts, pts[1:] + pts[:1]):
            if (y1 <= yc < y2) or (y2 <= yc < y1):
                xs.append(x1 + (yc - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(max(0, int(round(a))), min(W, int(round(b)))):
                img[y][x] = colour


def line(img, p, q, colour, width=2):
    W, H = len(img[0]), len(img)
    steps = int(max(abs(q[0] - p[0]), abs(q[1] - p[1])) * 2) + 1
    for i in range(steps + 1):
        t = i / steps
        x = p[0] + (q[0] - p[0]) * t
        y = p[1] + (q[1] - p[1]) * t
        for dx in range(width):
            for dy in range(width):
                xi, yi = int(x) + dx, int(y) + dy
                if 0 <= xi < W and 0 <= yi < H:
                    img[yi][xi] = colour


def picture(transom, mirrored):
    img = [[WHITE] * W for _ in range(H)]
    pts = outline(transom)
    if mirrored:
        pts = [(W - 1 - x, y) for x, y in pts]
    fill_polygon(img, pts, GREY)
    line(img, (0, WATER), (W - 1, WATER), BLUE, 1)
    # The outline is open where the hull runs out of the picture.
    for p, q in zip(pts, pts[1:]):
        line(img, p, q, BLACK)
    return img


def write_png(path, img):
    W, H = len(img[0]), len(img)
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in img)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    for name, transom, mirrored in (("bow_standard.png", False, False), ("bow_transom.png", True, False),
                                    ("stern_standard.png", False, True), ("stern_transom.png", True, True)):
        write_png(os.path.join(out, name), picture(transom, mirrored))


if __name__ == "__main__":
    main()
