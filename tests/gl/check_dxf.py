"""Reads a 3D DXF of Korvanel with ezdxf: prints the audit's error count, the
numbers of faces and polylines, and the bounding box of every coordinate."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
faces = msp.query("3DFACE")
lines = msp.query("POLYLINE")
pts = []
for f in faces:
    pts += [f.dxf.vtx0, f.dxf.vtx1, f.dxf.vtx2, f.dxf.vtx3]
for p in lines:
    pts += [v.dxf.location for v in p.vertices]
lo = [min(p[i] for p in pts) for i in range(3)]
hi = [max(p[i] for p in pts) for i in range(3)]
print(len(auditor.errors), len(faces), len(lines), *lo, *hi)
