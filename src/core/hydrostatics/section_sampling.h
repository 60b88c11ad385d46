// One cross-section of the hull at a position along it: the height and the
// half-breadth of every chine there, as the chine query gives them. The passes
// cut thousands of these, so the buffers are reused between samples.
#pragma once

#include <vector>

#include "core/model/hull_model.h"

namespace kv {

struct SectionSample {
  // Elements 1..chineCount; element 0 unused. Hull lengths.
  std::vector<double> y;
  std::vector<double> z;
};

// Fills y and z of every chine 1..chineCount at x (hull lengths).
void SampleSection(const Design& d, double x, SectionSample& out);

}  // namespace kv
