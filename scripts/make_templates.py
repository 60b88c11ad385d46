#!/usr/bin/env python3
"""Writes the four new-design templates into data/: "nkkvl22", "nkkvl32" and
"nkkvl42" (one cockpit, 2, 3 or 4 hull panels a side) and "ntkvl" (two
cockpits). File > New reads them and fits them to the typed length and beam.

Run from the repository root:  python3 scripts/make_templates.py

Every hull is drawn here in inches and written in fractions of its length.
Layout shared by all four (the new-design build relies on it):
  * vertex 1 is the bow end and the last point of chine 1 the stern end; every
    chine runs from the one to the other, so there are no floaters;
  * chine 1 is the deck's centre line, which runs around one half of each
    cockpit opening; chine 2 is the deck seam, outside the openings; chine 3
    the sheer; then the hull lines, and the keel last;
  * panels 1 and 2 are the deck panels, the rest hull panels;
  * each rim list is nine vertices: front forward handle, front point, front
    side handle, side forward handle, side point, side aft handle, back side
    handle, back point, back aft handle;
  * in the tandem, vertices 25 and 65 are the deck seam's points beside
    cockpits 1 and 2, with their forward and aft handles 26, 27 and 66, 67.
"""
import math
import os


class Hull:
    def __init__(self, length, reserved=()):
        self.length = length
        self.verts = {}  # id -> dict
        self.reserved = set(reserved)
        self.next_id = 1
        self.segments = []
        self.chines = []

    def _take(self, wanted):
        if wanted is not None:
            assert wanted not in self.verts
            return wanted
        while self.next_id in self.verts or self.next_id in self.reserved:
            self.next_id += 1
        return self.next_id

    def point(self, x, y, z, lock_z=False, lock_x=False, wanted=None):
        i = self._take(wanted)
        self.verts[i] = dict(p=(x, y, z), locks=(int(lock_x), 0, int(lock_z)), kind=0, children=[])
        return i

    def handle(self, parent, x, y, z, lock_z=False, wanted=None):
        i = self._take(wanted)
        self.verts[i] = dict(p=(x, y, z), locks=(0, 0, int(lock_z)), kind=1, parent=parent, smooth=0, opposite=0)
        self.verts[parent]["children"].append(i)
        return i

    def pair(self, a, b):
        """Two handles of one point kept in line."""
        self.verts[a]["smooth"] = 1
        self.verts[a]["opposite"] = b
        self.verts[b]["smooth"] = 1
        self.verts[b]["opposite"] = a

    def chine(self, controls):
        """controls: point, handle, handle, point, handle, handle, point, ..."""
        ids = []
        for k in range(0, len(controls) - 1, 3):
            self.segments.append(controls[k:k + 4])
            ids.append(len(self.segments))
        self.chines.append(ids)

    def write(self, path, panels_ends, stations, weights, cargo, wood, water, cockpits):
        n = len(self.verts)
        assert sorted(self.verts) == list(range(1, n + 1)), "vertex ids must be 1..count"
        L = self.length
        out = [L, n]
        for i in range(1, n + 1):
            v = self.verts[i]
            out += [round(c / L, 6) for c in v["p"]]
            out += list(v["locks"])
            out.append(v["kind"])
            if v["kind"] == 0:
                out.append(len(v["children"]))
                out += v["children"]
            else:
                out += [v["parent"], v["smooth"], v["opposite"]]
        out.append(len(self.segments))
        for s in self.segments:
            out += [s[0], s[1], s[2], s[3], 0]
        out.append(len(self.chines))
        for c in self.chines:
            out.append(len(c))
            out += c
        count = len(self.chines) - 1
        out.append(count)
        for p in range(1, count + 1):
            out += [p, p + 1]
        for p in range(1, count + 1):
            out += list(panels_ends)
        out.append(stations)
        out += weights
        out += [cargo, wood, water, 4, 0.25]
        out.append(len(cockpits))
        for rim, aft, length, width in cockpits:
            out.append(len(rim))
            out += rim
            out += [aft, length, width]
        out.append(0)  # floaters
        out.append(3)  # sheer chine
        out += list(panels_ends)
        with open(path, "w", newline="\r\n") as f:
            for value in out:
                f.write(fmt(value) + "\n")


def fmt(v):
    if isinstance(v, int):
        return str(v)
    text = ("%.6f" % v).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


BEAM = 23.0       # beam over all, inches
SHEER = 8.0       # sheer height above the keel at the widest station
BOW_Y = 13.0      # deck height at the bow end
STERN_Y = 12.0    # deck height at the stern end


def cockpit(h, front, back, width, y_front, y_side, y_back, before, reach=0.12):
    """One half of a cockpit opening on the centre line chine. `before` is the
    last centre line point ahead of it and its aft handle. Returns the rim
    list and the back point with its aft handle."""
    L = h.length
    prev, prev_handle = before
    front_pt = h.point(front, y_front, 0.0, lock_z=True)
    fwd = h.handle(front_pt, front - reach * L, y_front, 0.0, lock_z=True)
    side_fh = h.handle(front_pt, front, y_front, width / 4.0)
    xs = front + (back - front) * 2.0 / 3.0
    side = h.point(xs, y_side, width / 2.0, lock_z=False)
    s_fwd = h.handle(side, front + (back - front) / 2.0, y_side, width / 2.0)
    s_aft = h.handle(side, front + (back - front) * 5.0 / 6.0, y_side, width / 2.0)
    h.pair(s_fwd, s_aft)
    back_pt = h.point(back, y_back, 0.0, lock_z=True)
    back_sh = h.handle(back_pt, back, y_back, width / 4.0)
    aft = h.handle(back_pt, back + reach * L, y_back, 0.0, lock_z=True)
    rim = [fwd, front_pt, side_fh, s_fwd, side, s_aft, back_sh, back_pt, aft]
    return rim, [prev, prev_handle, fwd, front_pt, side_fh, s_fwd, side, s_aft, back_sh, back_pt], aft


def hull_lines(h, bow, stern, n, mids):
    """The sheer, n - 1 hull lines and the keel, each from the bow end to the
    stern end through points at the fractions `mids` of the length, on a
    rounded section: chine j at the angle j/n of a quarter turn."""
    L = h.length
    for j in range(n + 1):
        t = j / n
        angle = t * math.pi / 2.0
        z = BEAM / 2.0 * math.cos(angle)
        y = SHEER * (1.0 - math.sin(angle)) ** 1.15
        keel = j == n
        bow_h = h.handle(bow, 0.11 * L + 0.05 * L * t, y + (1.0 - t) * 2.0 + 1.0 * t, z * 0.45, lock_z=keel)
        controls = [bow, bow_h]
        for k, xm in enumerate(mids):
            # fuller in the middle, finer towards the ends
            scale = 1.0 if len(mids) == 1 else 0.97
            zm = z * scale
            reach = 0.20 * L if len(mids) == 1 else 0.11 * L
            p = h.point(xm * L, y, zm, lock_z=keel)
            f = h.handle(p, xm * L - reach, y, zm, lock_z=keel)
            a = h.handle(p, xm * L + reach, y, zm, lock_z=keel)
            h.pair(f, a)
            controls += [f, p, a]
        stern_h = h.handle(stern, L - 0.12 * L - 0.04 * L * t, y + (1.0 - t) * 2.0 + 0.8 * t, z * 0.4, lock_z=keel)
        controls += [stern_h, stern]
        h.chine(controls)


def single(n, path):
    L = 204.0
    h = Hull(L)
    bow = h.point(0.0, BOW_Y, 0.0, lock_z=True, lock_x=True)
    bow_cl = h.handle(bow, 0.14 * L, BOW_Y + 1.2, 0.0, lock_z=True)
    rim, controls, aft = cockpit(h, 0.40 * L, 0.40 * L + 32.0, 18.0, 14.0, 12.8, 11.5, (bow, bow_cl))
    stern = h.point(L, STERN_Y, 0.0, lock_z=True, lock_x=True)
    stern_cl = h.handle(stern, 0.86 * L, STERN_Y, 0.0, lock_z=True)
    # centre line: bow .. cockpit .. stern
    h.chine(controls + [aft, stern_cl, stern])
    # deck seam
    sb = h.handle(bow, 0.12 * L, BOW_Y - 0.3, 5.0)
    sm = h.point(0.50 * L, 11.0, 10.6)
    sf = h.handle(sm, 0.30 * L, 11.0, 10.6)
    sa = h.handle(sm, 0.70 * L, 11.0, 10.6)
    h.pair(sf, sa)
    ss = h.handle(stern, 0.88 * L, STERN_Y - 0.3, 4.5)
    h.chine([bow, sb, sf, sm, sa, ss, stern])
    hull_lines(h, bow, stern, n, [0.52])
    h.write(path, (bow, stern), 50, [190, 0], 20, 0.6, 5, [(rim, 11, 32, 18)])


def tandem(path):
    L = 216.0
    h = Hull(L, reserved=(25, 26, 27, 65, 66, 67))
    bow = h.point(0.0, BOW_Y, 0.0, lock_z=True, lock_x=True)
    bow_cl = h.handle(bow, 0.12 * L, BOW_Y + 1.2, 0.0, lock_z=True)
    front1 = 0.26 * L
    rim1, c1, aft1 = cockpit(h, front1, front1 + 32.0, 18.0, 14.0, 12.8, 12.0, (bow, bow_cl), 0.05)
    front2 = front1 + 60.0
    rim2, c2, aft2 = cockpit(h, front2, front2 + 32.0, 18.0, 13.5, 12.6, 11.5, (c1[-1], aft1), 0.05)
    stern = h.point(L, STERN_Y, 0.0, lock_z=True, lock_x=True)
    stern_cl = h.handle(stern, 0.88 * L, STERN_Y, 0.0, lock_z=True)
    # chain: bow .. cockpit 1 .. cockpit 2 .. stern; c2 starts with cockpit 1's back point and aft handle
    h.chine(c1 + c2[1:] + [aft2, stern_cl, stern])
    # deck seam with its points beside the two cockpits at 25 and 65
    sb = h.handle(bow, 0.11 * L, BOW_Y - 0.3, 5.0)
    x25 = front1 + 32.0 * 2.0 / 3.0
    x65 = front2 + 32.0 * 2.0 / 3.0
    p25 = h.point(x25, 11.3, 11.0, wanted=25)
    h.handle(p25, x25 - 0.09 * L, 11.3, 11.0, wanted=26)
    h.handle(p25, x25 + 0.09 * L, 11.3, 11.0, wanted=27)
    h.pair(26, 27)
    p65 = h.point(x65, 11.0, 11.0, wanted=65)
    h.handle(p65, x65 - 0.09 * L, 11.0, 11.0, wanted=66)
    h.handle(p65, x65 + 0.09 * L, 11.0, 11.0, wanted=67)
    h.pair(66, 67)
    ss = h.handle(stern, 0.89 * L, STERN_Y - 0.3, 4.5)
    h.chine([bow, sb, 26, 25, 27, 66, 65, 67, ss, stern])
    hull_lines(h, bow, stern, 4, [0.36, 0.64])
    h.write(path, (bow, stern), 50, [190], 40, 0.6, 5,
            [(rim1, 11, 32, 18), (rim2, 11, 32, 18)])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.join(here, "..", "data")
    for n, name in ((2, "nkkvl22"), (3, "nkkvl32"), (4, "nkkvl42")):
        single(n, os.path.join(data, name))
    tandem(os.path.join(data, "ntkvl"))


if __name__ == "__main__":
    main()
