// The 3D view's two DXF exports (and the stress-coloured mesh the model
// export is made from) read back with ezdxf: every chine ends where it ends,
// with no point outside the hull and none on the baseline where the hull is
// not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/app/design_commands.h"
#include "core/app/temp_folder.h"
#include "core/app/view3d_commands.h"
#include "core/model/chine_queries.h"
#include "core/model/model_test_util.h"
#include "core/render3d/dxf_3d.h"

namespace kv {
namespace {

// Points of the hull itself in export coordinates (x, across, up; both
// sides): every chine wherever it has points, finely and at every vertex.
void writeHullPoints(const Design& d, const std::string& path) {
  std::ofstream out(path);
  out.precision(17);
  auto put = [&](const Point3D& q) {
    for (const double side : {-1.0, 1.0})
      out << q.x * d.modelScale << ' ' << side * q.z * d.modelScale << ' ' << q.y * d.modelScale << '\n';
  };
  std::vector<double> xs;
  for (int i = 0; i <= 4000; ++i) xs.push_back(i / 4000.0);
  for (int v = 1; v <= d.vertexCount(); ++v) xs.push_back(d.vertices[static_cast<std::size_t>(v)].pos.x);
  for (int c = 1; c <= d.chineCount(); ++c) {
    put(ChineProfileStartOf(d, c).point);
    put(ChineProfileEndOf(d, c).point);
    for (const double x : xs) {
      if (ChineReachesStation(d, c, x)) put(ChinePointAtStation(d, c, x));
    }
  }
}

// The end point of every chine as the wire frame's polylines start: the
// last chine first, its mirror image before itself.
void writeWireStarts(const Design& d, const std::string& path) {
  std::ofstream out(path);
  out.precision(17);
  for (int c = d.chineCount(); c >= 1; --c) {
    const Point3D q = ChineProfileEndOf(d, c).point;
    for (const double side : {-1.0, 1.0})
      out << q.x * d.modelScale << ' ' << side * q.z * d.modelScale << ' ' << q.y * d.modelScale << '\n';
  }
}

class View3DExports : public ::testing::TestWithParam<const char*> {};

TEST_P(View3DExports, EveryChineEndsWhereItEnds) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed";
  Workspace ws;
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath(GetParam())));
  const test::TempFolder dir;
  writeHullPoints(ws.design, dir.file("hull.txt"));
  writeWireStarts(ws.design, dir.file("starts.txt"));
  ASSERT_TRUE(Open3DView(ws).has_value());
  ASSERT_TRUE(Export3DModel(ws, MeshOptions{}, dir.file("model.dxf")).written);
  ASSERT_TRUE(Export3DWireFrame(ws, dir.file("wire.dxf")).written);
  // The view with stress colours: its mesh over the even stations, written
  // as the model export writes a mesh.
  Set3DStressStations(ws, true);
  MeshOptions stress;
  stress.stress = true;
  MeshStore mesh;
  ASSERT_TRUE(InitKayakVerts(ws.design, ws.hydro.stations, stress, mesh).ok());
  dir.write("stress.dxf", dxfModelText(mesh, ws.design));

  const std::string script = std::string(KORVANEL_FIXTURES) + "/../core/app/check_3d_export.py";
  for (const char* name : {"model.dxf", "wire.dxf", "stress.dxf"}) {
    const std::string command = "/usr/bin/python3 '" + script + "' '" + dir.file(name) + "' '" +
                                dir.file("hull.txt") + "' '" + dir.file("starts.txt") + "' > '" +
                                dir.file("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << GetParam() << " " << name << ":\n" << dir.read("out.txt");
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, View3DExports,
                         ::testing::Values("kayak8.KVL", "wizard_kayak_cockpit_transom.kvl"));

}  // namespace
}  // namespace kv
