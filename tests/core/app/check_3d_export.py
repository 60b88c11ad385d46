"""Reads a 3D DXF export back with ezdxf and checks it against points of the
hull: every vertex lies within the hull's box, and every vertex on the
baseline (height 0) lies where the hull itself reaches the baseline.

    check_3d_export.py EXPORT.dxf HULLPOINTS.txt STARTS.txt

HULLPOINTS holds one point of the hull a line, "x across height" in inches;
STARTS the first vertex of every polyline in order, the chine's stern end.
Prints what it finds wrong and exits 1; exits 0 when all is well."""
import sys

import ezdxf

BOX_SLACK = 0.01  # inches: single-precision mesh vertices
NEAR_HULL = 0.25  # inches: a baseline vertex this close to a hull point is on the hull


def main():
    doc = ezdxf.readfile(sys.argv[1])
    hull = [tuple(map(float, line.split())) for line in open(sys.argv[2]) if line.strip()]
    lo = [min(p[i] for p in hull) - BOX_SLACK for i in range(3)]
    hi = [max(p[i] for p in hull) + BOX_SLACK for i in range(3)]
    on_baseline = [p for p in hull if abs(p[2]) <= NEAR_HULL]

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
    starts = [tuple(map(float, line.split())) for line in open(sys.argv[3]) if line.strip()]
    lines = list(msp.query("POLYLINE"))
    if lines and len(lines) != len(starts):
        print("polylines:", len(lines), "chine ends:", len(starts))
        faults += 1
    for line, want in zip(lines, starts):
        first = tuple(next(iter(line.vertices)).dxf.location)
        if max(abs(first[i] - want[i]) for i in range(3)) > 1e-6:
            print("a polyline starts at", first, "where its chine ends at", want)
            faults += 1
    for p in points:
        if any(p[i] < lo[i] or p[i] > hi[i] for i in range(3)):
            print("outside the hull's box:", p)
            faults += 1
        elif abs(p[2]) < 1e-6:
            near = min((sum((p[i] - q[i]) ** 2 for i in range(3)) for q in on_baseline), default=1e9)
            if near > NEAR_HULL ** 2:
                print("on the baseline where the hull is not:", p)
                faults += 1
        if faults > 20:
            break
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
