// The 3D view's two DXF exports (and the view's plain and stress-coloured
// meshes, written as the model export writes one) read back with ezdxf:
// every chine runs from where it starts to where it ends, and every point
// lies on the hull.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/design_commands.h"
#include "core/app/temp_folder.h"
#include "core/app/view3d_commands.h"
#include "core/hydrostatics/vertex_stations.h"
#include "core/model/chine_queries.h"
#include "core/model/model_test_util.h"
#include "core/render3d/dxf_3d.h"

namespace kv {
namespace {

// Points of the hull itself in export coordinates (x, across, up; both
// sides): every chine from its start to its end, finely, at every vertex and
// at every x in `cuts`, and the transoms' corners.
void writeHullPoints(const Design& d, const std::vector<double>& cuts, const std::string& path) {
  std::ofstream out(path);
  out.precision(17);
  auto put = [&](const Point3D& q) {
    for (const double side : {-1.0, 1.0})
      out << q.x * d.modelScale << ' ' << side * q.z * d.modelScale << ' ' << q.y * d.modelScale << '\n';
  };
  std::vector<double> xs = cuts;
  for (int i = 0; i <= 4000; ++i) xs.push_back(i / 4000.0);
  for (int v = 1; v <= d.vertexCount(); ++v) xs.push_back(d.vertices[static_cast<std::size_t>(v)].pos.x);
  for (int c = 1; c <= d.chineCount(); ++c) {
    put(ChineProfileStartOf(d, c).point);
    put(ChineProfileEndOf(d, c).point);
    for (const double x : xs) {
      if (ChineReachesStation(d, c, x)) put(ChinePointAtStation(d, c, x));
    }
  }
  for (const Transom* t : {&d.bowTransom, &d.sternTransom}) {
    for (const std::int16_t id : t->vertices) {
      if (d.validVertex(id)) put(d.vertices[static_cast<std::size_t>(id)].pos);
    }
  }
}

// Where every polyline of the wire frame must begin and end: its chine's
// stern end and bow start, the last chine first, its mirror image before
// itself.
void writeLineEnds(const Design& d, const std::string& path) {
  std::ofstream out(path);
  out.precision(17);
  for (int c = d.chineCount(); c >= 1; --c) {
    const Point3D a = ChineProfileEndOf(d, c).point;
    const Point3D b = ChineProfileStartOf(d, c).point;
    for (const double side : {-1.0, 1.0}) {
      for (const Point3D* q : {&a, &b})
        out << q->x * d.modelScale << ' ' << side * q->z * d.modelScale << ' ' << q->y * d.modelScale << ' ';
      out << '\n';
    }
  }
}

void addStationXs(const std::vector<Station>& stations, std::vector<double>& xs) {
  for (const Station& st : stations) xs.push_back(st.x);
}

class View3DExports : public ::testing::TestWithParam<const char*> {};

TEST_P(View3DExports, EveryChineRunsFromWhereItStartsToWhereItEnds) {
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-ezdxf is not installed";
  Workspace ws;
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath(GetParam())));
  const test::TempFolder dir;
  ASSERT_TRUE(Open3DView(ws).has_value());
  // The x of every station the exports and the view cut the chines at.
  std::vector<double> cuts;
  for (const StationEntry& e : VertexStationList(ws.design, 300)) cuts.push_back(e.x);
  for (const StationEntry& e : VertexStationList(ws.design, ws.hydro.uniformStationCount))
    cuts.push_back(e.x);
  addStationXs(ws.hydro.stations, cuts);

  ASSERT_TRUE(Export3DModel(ws, MeshOptions{}, dir.file("model.dxf")).written);
  ASSERT_TRUE(Export3DWireFrame(ws, dir.file("wire.dxf")).written);
  // The view's own mesh, and the view with stress colours (its mesh over the
  // even stations), written as the model export writes a mesh.
  MeshStore mesh;
  ASSERT_TRUE(InitKayakVerts(ws.design, ws.hydro.stations, MeshOptions{}, mesh).ok());
  dir.write("view.dxf", dxfModelText(mesh, ws.design));
  Set3DStressStations(ws, true);
  addStationXs(ws.hydro.stations, cuts);
  MeshOptions stress;
  stress.stress = true;
  ASSERT_TRUE(InitKayakVerts(ws.design, ws.hydro.stations, stress, mesh).ok());
  dir.write("stress.dxf", dxfModelText(mesh, ws.design));
  writeHullPoints(ws.design, cuts, dir.file("hull.txt"));
  writeLineEnds(ws.design, dir.file("ends.txt"));

  const std::string script = std::string(KORVANEL_FIXTURES) + "/../core/app/check_3d_export.py";
  for (const char* name : {"model.dxf", "wire.dxf", "view.dxf", "stress.dxf"}) {
    const std::string command = "/usr/bin/python3 '" + script + "' '" + dir.file(name) + "' '" +
                                dir.file("hull.txt") + "' '" + dir.file("ends.txt") + "' > '" +
                                dir.file("out.txt") + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << GetParam() << " " << name << ":\n" << dir.read("out.txt");
  }
}

// The model export cuts the hull at every vertex besides the even
// stations: beyond what a mesh can number it says so, and opens no view to
// say it.
TEST(View3DExport, TooManyStationsForTheModelAreNamedAsTheExportsOwn) {
  Workspace ws;
  ASSERT_TRUE(OpenDesign(ws, test::fixturePath("kayak8.KVL")));
  ASSERT_TRUE(Open3DView(ws).has_value());
  ws.hydro.uniformStationCount = kMaxMeshStations;
  const int stations = static_cast<int>(VertexStationList(ws.design, kMaxMeshStations).size()) - 1;
  ASSERT_GT(stations, kMaxMeshStations);
  const test::TempFolder dir;
  const ExportResult r = Export3DModel(ws, MeshOptions{}, dir.file("model.dxf"));
  EXPECT_FALSE(r.written);
  EXPECT_EQ(r.message, "The model has too many stations to export: " + std::to_string(stations) +
                           ", where the 3D model takes at most 1820.");
  EXPECT_FALSE(dir.exists("model.dxf"));
}

INSTANTIATE_TEST_SUITE_P(Designs, View3DExports,
                         ::testing::Values("kayak8.KVL", "wizard_kayak_cockpit_transom.kvl"));

}  // namespace
}  // namespace kv
