// Cross-sections kept from one pass to the next. The passes cut the hull at
// the same stations every time (the hydrostatics' thousand samples, the
// even stations), and an edit changes one chine, or none: a kept chine is
// not cut again. Every section is the one the chine query gives, bit for
// bit: a chine is kept only while every value its points are made from is
// unchanged (ChineStationInputs), and its points only at the same
// positions.
#pragma once

#include <cstddef>
#include <vector>

#include "core/hydrostatics/section_sampling.h"
#include "core/model/chine_queries.h"
#include "core/model/hull_model.h"

namespace kv {

class SectionCache {
 public:
  // Before a pass over the design: forgets every chine that changed.
  void begin(const Design& d);

  // The section at station k of the pass, at x. A pass asks for its
  // stations in order from 0; a station whose x differs from the last
  // pass's station k forgets that station and those after it. What is not
  // kept is taken from station reuseK of `reuse` (a cache of the same pass)
  // where that one was cut at an equal x, else cut by `cutter` (made for the
  // same design).
  void section(const ChineStationCutter& cutter, std::size_t k, double x, SectionSample& out,
               const SectionCache* reuse = nullptr, std::size_t reuseK = 0);

 private:
  struct ChineCut {
    std::vector<double> inputs;  // what its points were made from
    // False when its heights come from an imported curve: its points are
    // then kept for one pass only.
    bool keepable = false;
    std::vector<double> y, z;  // at stations 0..y.size() - 1
  };
  // The kept point of chine i at station k when it was cut at an x equal to x.
  const ChineCut* keptAt(std::size_t i, std::size_t k, double x) const;

  int n_ = 0;
  std::vector<double> xs_;
  std::vector<ChineCut> chines_;  // 1..n_
  std::vector<double> scratch_;
};

}  // namespace kv
