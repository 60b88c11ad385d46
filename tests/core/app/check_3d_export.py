"""Reads a 3D DXF export back with ezdxf and checks it against points of the
hull: every vertex lies within the hull's box, every vertex on the baseline
(height 0) lies where the hull itself reaches the baseline, every vertex lies
on the hull, and every polyline runs from its chine's end to its start.

    check_3d_export.py EXPORT.dxf HULLPOINTS.txt LINEENDS.txt

HULLPOINTS holds one point of the hull a line, "x across height" in inches:
the chines wherever they run, at every x the exports cut them at, and the
transoms' corners. LINEENDS holds, for every polyline in order, its chine's
stern end and bow start, six numbers a line.
Prints what it finds wrong and exits 1; exits 0 when all is well."""
import sys

import ezdxf

BOX_SLACK = 0.01  # inches: single-precision mesh vertices
NEAR_HULL = 0.25  # inches: a baseline vertex this close to a hull point is on the hull
ON_HULL = 0.001  # inches: a vertex this close to a hull point lies on it (single precision)
CELL = 0.01  # inches: the grid the hull points are filed in for the search


def cell(p):
    return tuple(int(c // CELL) for c in p)


def near(grid, p, tolerance):
    cx, cy, cz = cell(p)
    for i in (cx - 1, cx, cx + 1):
        for j in (cy - 1, cy, cy + 1):
            for k in (cz - 1, cz, cz + 1):
                for q in grid.get((i, j, k), ()):
                    if sum((p[n] - q[n]) ** 2 for n in range(3)) <= tolerance**2:
                        return True
    return False


def main():
    doc = ezdxf.readfile(sys.argv[1])
    hull = [tuple(map(float, line.split())) for line in open(sys.argv[2]) if line.strip()]
    lo = [min(p[i] for p in hull) - BOX_SLACK for i in range(3)]
    hi = [max(p[i] for p in hull) + BOX_SLACK for i in range(3)]
    on_baseline = [p for p in hull if abs(p[2]) <= NEAR_HULL]
    grid = {}
    for p in hull:
        grid.setdefault(cell(p), []).append(p)

    msp = doc.modelspace()
    points = []
    for f in msp.query("3DFACE"):
        points += [tuple(f.dxf.vtx0), tuple(f.dxf.vtx1), tuple(f.dxf.vtx2), tuple(f.dxf.vtx3)]
    for line in msp.query("POLYLINE"):
        points += [tuple(v.dxf.location) for v in line.vertices]
    if not points:
        print("no vertices")
        return 1

    faults = 0
    ends = [tuple(map(float, line.split())) for line in open(sys.argv[3]) if line.strip()]
    lines = list(msp.query("POLYLINE"))
    if lines and len(lines) != len(ends):
        print("polylines:", len(lines), "chines' ends:", len(ends))
        faults += 1
    for line, want in zip(lines, ends):
        vertices = list(line.vertices)
        first = tuple(vertices[0].dxf.location)
        last = tuple(vertices[-1].dxf.location)
        if max(abs(first[i] - want[i]) for i in range(3)) > 1e-6:
            print("a polyline starts at", first, "where its chine ends at", want[:3])
            faults += 1
        if max(abs(last[i] - want[3 + i]) for i in range(3)) > 1e-6:
            print("a polyline ends at", last, "where its chine starts at", want[3:])
            faults += 1
    for p in points:
        if any(p[i] < lo[i] or p[i] > hi[i] for i in range(3)):
            print("outside the hull's box:", p)
            faults += 1
        elif abs(p[2]) < 1e-6:
            nearest = min((sum((p[i] - q[i]) ** 2 for i in range(3)) for q in on_baseline), default=1e9)
            if nearest > NEAR_HULL**2:
                print("on the baseline where the hull is not:", p)
                faults += 1
        if not near(grid, p, ON_HULL):
            print("off the hull:", p)
            faults += 1
        if faults > 20:
            break
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
