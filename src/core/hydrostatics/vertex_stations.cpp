#include "core/hydrostatics/vertex_stations.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

#include "core/hydrostatics/sections.h"
#include "core/model/chine_queries.h"

namespace kv {

namespace {

bool anyNaN(const std::vector<double>& keys) {
  return std::any_of(keys.begin(), keys.end(), [](double k) { return std::isnan(k); });
}

// The exchange sorts as they always ran: for k, for every later g, swap when
// the rule holds. Only a position that is not a number takes this road (it
// compares false with everything, and the quicker forms below assume an
// order); the cost is theirs then.
template <class Swaps>
std::vector<std::size_t> ExchangeSorted(const std::vector<double>& keys, Swaps swaps) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  for (std::size_t k = 0; k + 1 < order.size(); ++k) {
    for (std::size_t g = k + 1; g < order.size(); ++g) {
      if (swaps(keys[order[k]], keys[order[g]])) std::swap(order[k], order[g]);
    }
  }
  return order;
}

// The curve points' order: an exchange sort that swaps on "greater or
// equal". It puts each smallest x first and, of points at one x, the one
// met last; its result is x ascending with the points at one x in the
// reverse of their order in the vertex list.
std::vector<std::size_t> CurvePointOrder(const std::vector<double>& xs) {
  if (anyNaN(xs)) return ExchangeSorted(xs, [](double a, double b) { return a >= b; });
  std::vector<std::size_t> order(xs.size());
  std::iota(order.rbegin(), order.rend(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return xs[a] < xs[b]; });
  return order;
}

// Counts of marked positions below an index (a Fenwick tree).
class MarkedBelow {
 public:
  explicit MarkedBelow(std::size_t n) : tree_(n + 1, 0) {}
  void mark(std::size_t i) {
    for (++i; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
  }
  std::size_t below(std::size_t i) const {
    std::size_t sum = 0;
    for (; i > 0; i -= i & (~i + 1)) sum += tree_[i];
    return sum;
  }

 private:
  std::vector<std::size_t> tree_;
};

// The entries kept of an exchange sort on strict "greater" followed by the
// dropping of every entry equal to the one before it: one per distinct x,
// ascending, each the entry of that x that the sort puts first.
//
// Which one that is follows from how the sort moves entries of one x (v)
// among the entries of smaller x (s). Each pass takes one s out (the
// smallest, to the front); when no s stands before the first v, that v
// moves on to where the next s stood, behind the other v before it, and
// the other v stay.
// Seen as a queue: the v before the first s still in the list, in their
// current order, turn over by one each time an s leaves, and the v after
// it join at the back as the s before them go. When all s are gone the
// queue's head comes first. So for v entries at i1 < ... < ik with g(j)
// entries of smaller x between i(j-1) and i(j) (g(1) before i1, g(k+1)
// after ik), the head is found by following it back through k turnings.
std::vector<std::size_t> FirstsAfterExchangeSort(const std::vector<double>& keys) {
  if (anyNaN(keys)) {
    std::vector<std::size_t> firsts;
    for (std::size_t i : ExchangeSorted(keys, [](double a, double b) { return a > b; })) {
      if (!firsts.empty() && keys[firsts.back()] == keys[i]) continue;
      firsts.push_back(i);
    }
    return firsts;
  }
  const std::size_t n = keys.size();
  std::vector<std::size_t> byValue(n);
  std::iota(byValue.begin(), byValue.end(), std::size_t{0});
  std::sort(byValue.begin(), byValue.end(), [&](std::size_t a, std::size_t b) {
    return keys[a] < keys[b] || (!(keys[b] < keys[a]) && a < b);
  });

  MarkedBelow smaller(n);  // the entries of the x values done so far
  std::size_t smallerCount = 0;
  std::vector<std::size_t> firsts;
  std::vector<std::size_t> gaps;
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from + 1;
    while (to < n && keys[byValue[to]] == keys[byValue[from]]) ++to;
    const std::size_t k = to - from;
    gaps.assign(k + 1, 0);
    std::size_t before = 0;
    for (std::size_t j = 0; j < k; ++j) {
      const std::size_t below = smaller.below(byValue[from + j]);
      gaps[j] = below - before;
      before = below;
    }
    gaps[k] = smallerCount - before;
    // The head at the end sits at place gaps[k] of the queue of all k; back
    // through each turning to the entry that joined there.
    std::size_t place = gaps[k] % k;
    std::size_t size = k;
    while (place != size - 1) {
      place = (place + gaps[size - 1]) % (size - 1);
      --size;
    }
    firsts.push_back(byValue[from + size - 1]);
    for (std::size_t j = from; j < to; ++j) smaller.mark(byValue[j]);
    smallerCount += k;
    from = to;
  }
  return firsts;
}

}  // namespace

std::vector<StationEntry> VertexStationList(const Design& d, int evenCount) {
  const int n0 = std::max(0, evenCount);
  std::vector<StationEntry> entries;
  entries.reserve(static_cast<std::size_t>(n0) + 1 + d.vertexCount() + 2 * d.jointCount());
  for (int k = 0; k <= n0; ++k) entries.push_back({EvenStationX(n0, k), 0, " "});

  // The curve points in x order; a point at the x of the one before it adds
  // its chines to the newest entry (before the first point that is the last
  // even station: a point at x = 0 adds no station).
  std::vector<int> points;
  std::vector<double> pointX;
  for (int v = 1; v <= d.vertexCount(); ++v) {
    if (d.vertices[v].kind != 0) continue;
    points.push_back(v);
    pointX.push_back(d.vertices[v].pos.x);
  }
  const std::vector<std::string> chines = ChinesThroughEveryVertex(d);
  double previousX = 0.0;
  for (std::size_t i : CurvePointOrder(pointX)) {
    const double x = pointX[i];
    const std::string& text = chines[static_cast<std::size_t>(points[i])];
    if (x != previousX) {
      entries.push_back({x, -1, text + " "});
    } else {
      entries.back().text += " " + text + " ";
    }
    previousX = x;
  }
  if (d.modelScale != 0.0) {
    for (int j = 1; j <= d.jointCount(); ++j) {
      entries.push_back({d.puzzleJoints[j].topPoint.x / d.modelScale, 0, " "});
      entries.push_back({d.puzzleJoints[j].bottomPoint.x / d.modelScale, 0, " "});
    }
  }

  std::vector<double> keys(entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) keys[k] = entries[k].x;
  std::vector<StationEntry> list;
  const std::vector<std::size_t> firsts = FirstsAfterExchangeSort(keys);
  list.reserve(firsts.size());
  for (std::size_t i : firsts) list.push_back(std::move(entries[i]));
  return list;
}

}  // namespace kv
