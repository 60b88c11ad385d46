#include "core/hydrostatics/section_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kv {

namespace {

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace

void SectionCache::begin(const Design& d) {
  n_ = std::max(d.chineCount(), 0);
  chines_.resize(static_cast<std::size_t>(n_) + 1);
  for (int i = 1; i <= n_; ++i) {
    ChineCut& c = chines_[static_cast<std::size_t>(i)];
    scratch_.clear();
    const bool keepable = ChineStationInputs(d, i, scratch_);
    if (keepable && c.keepable && sameBits(scratch_, c.inputs)) continue;
    c.inputs.swap(scratch_);
    c.keepable = keepable;
    c.y.clear();
    c.z.clear();
  }
}

const SectionCache::ChineCut* SectionCache::keptAt(std::size_t i, std::size_t k, double x) const {
  // At an equal x, as the sweep's sections have always been reused.
  if (i >= chines_.size() || k >= xs_.size() || !(xs_[k] == x) || k >= chines_[i].y.size()) return nullptr;
  return &chines_[i];
}

void SectionCache::section(const ChineStationCutter& cutter, std::size_t k, double x, SectionSample& out,
                           const SectionCache* reuse, std::size_t reuseK) {
  const std::size_t width = static_cast<std::size_t>(n_) + 1;
  out.y.resize(width);
  out.z.resize(width);
  if (k < xs_.size() && !sameBits(xs_[k], x)) {
    xs_.resize(k);
    for (ChineCut& c : chines_) {
      c.y.resize(std::min(c.y.size(), k));
      c.z.resize(std::min(c.z.size(), k));
    }
  }
  // A station out of order is cut and not kept.
  const bool keeping = k <= xs_.size();
  if (k == xs_.size()) xs_.push_back(x);
  for (std::size_t i = 1; i < width; ++i) {
    ChineCut& c = chines_[i];
    if (keeping && k < c.y.size()) {
      out.y[i] = c.y[k];
      out.z[i] = c.z[k];
      continue;
    }
    // A point reused from a station at an equal x of other bits (0 and -0)
    // is not kept: it is this pass's and not that of x.
    bool keep = keeping;
    if (const ChineCut* other = reuse != nullptr ? reuse->keptAt(i, reuseK, x) : nullptr) {
      out.y[i] = other->y[reuseK];
      out.z[i] = other->z[reuseK];
      keep = keep && sameBits(reuse->xs_[reuseK], x);
    } else {
      const Point3D p = cutter.pointAt(static_cast<int>(i), x);
      out.y[i] = p.y;
      out.z[i] = p.z;
    }
    if (keep && k == c.y.size()) {
      c.y.push_back(out.y[i]);
      c.z.push_back(out.z[i]);
    }
  }
}

}  // namespace kv
