// Benchmarks of the geometry's hot paths: the chine point at a station
// (every chine at every station on every recompute; a model query built on
// the segment solver), the segment solver and the Bezier length.
#include <benchmark/benchmark.h>

#include "core/geometry/geometry.h"
#include "core/model/chine_queries.h"

namespace {

kv::Point3D P(double x, double y, double z) {
  kv::Point3D p;
  p.x = x;
  p.y = y;
  p.z = z;
  return p;
}

// A chine of eight curved segments from bow to stern.
kv::Design EightSegmentChine() {
  kv::Design d;
  d.modelScale = 200;
  auto add = [&](double x, double y, double z) {
    kv::Vertex v;
    v.id = static_cast<std::int16_t>(d.vertices.size());
    v.pos = P(x, y, z);
    d.vertices.push_back(v);
    return v.id;
  };
  kv::Chine c;
  for (int i = 0; i < 8; ++i) {
    const double x0 = i / 8.0;
    const double h = 1.0 / 24.0;
    kv::ChineSegment s;
    s.startVertex = add(x0, 0.05 + 0.01 * i, 0.02 * i);
    s.startHandle = add(x0 + h * 1.3, 0.06 + 0.01 * i, 0.02 * i + 0.01);
    s.endHandle = add(x0 + h * 1.7, 0.055 + 0.01 * i, 0.02 * i + 0.015);
    s.endVertex = add(x0 + 3 * h, 0.06 + 0.01 * i, 0.02 * (i + 1));
    d.chineSegments.push_back(s);
    c.segments.push_back(static_cast<std::int16_t>(d.chineSegments.size() - 1));
  }
  c.planSegments = c.segments;
  d.chines.push_back(c);
  return d;
}

void BM_ChinePointAtStation(benchmark::State& state) {
  const kv::Design d = EightSegmentChine();
  for (auto _ : state) {
    for (int i = 0; i <= 100; ++i) benchmark::DoNotOptimize(kv::ChinePointAtStation(d, 1, i / 100.0));
  }
  state.SetItemsProcessed(state.iterations() * 101);
}
BENCHMARK(BM_ChinePointAtStation);

void BM_BezierParamAtXCurved(benchmark::State& state) {
  double v = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::BezierParamAtX(0, 0.5, 0.7, 1, v));
    v = v > 0.9 ? 0.1 : v + 0.013;
  }
}
BENCHMARK(BM_BezierParamAtXCurved);

void BM_BezierParamAtXStraight(benchmark::State& state) {
  double v = 0.01;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kv::BezierParamAtX(0, 0.1, 0.2, 0.3, v));
    v = v > 0.29 ? 0.01 : v + 0.0013;
  }
}
BENCHMARK(BM_BezierParamAtXStraight);

void BM_BezierLength(benchmark::State& state) {
  const kv::Point3D a = P(0, 0, 0), b = P(1, 2, 0), c = P(3, 2, 1), e = P(4, 0, 1);
  for (auto _ : state) benchmark::DoNotOptimize(kv::BezierLength(a, b, c, e, 0, 1));
}
BENCHMARK(BM_BezierLength);

}  // namespace

BENCHMARK_MAIN();
