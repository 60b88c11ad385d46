// The one-pixel line stepper: the exact pixels of lines of every kind, cut
// at every edge of the picture, and lines whose ends lie far outside it.
#include "platform/line_stepper.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace kv::platform {
namespace {

using Pixels = std::vector<std::pair<int, int>>;

// Collects the pixels in the order stepLine hands them to the callback, so each case checks order
// as well as place; planLine is given the picture size, so pixels outside width by height never
// reach the callback.
Pixels Stepped(int x1, int y1, int x2, int y2, int width, int height) {
  Pixels out;
  stepLine(planLine(x1, y1, x2, y2, width, height), [&](int x, int y) { out.emplace_back(x, y); });
  return out;
}

TEST(LineStepper, ExactPixels) {
  // Ends at the int limits make x2 - x1 and y2 - y1 too large for an int, yet the expected pixels
  // are those of the exact line: from kMin, kMin to kMax, kMax the slope is 1, so only the
  // diagonal 0..3 of a 4 by 4 picture is left.
  constexpr int kMin = INT_MIN, kMax = INT_MAX;
  const struct {
    const char* what;
    int x1, y1, x2, y2;
    int width, height;
    // The lists run from the smaller x for shallow lines and from the smaller y for steep ones,
    // whichever end is given first; for the cut at the left the slope is 1/3, so y at x = 0, 1, 2,
    // 3 is 1, 1.33, 1.67, 2 and rounds to 1, 1, 2, 2.
    Pixels want;
  } cases[] = {
      {"horizontal", 1, 2, 4, 2, 10, 10, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
      {"vertical", 3, 3, 3, 1, 10, 10, {{3, 1}, {3, 2}, {3, 3}}},
      {"diagonal", 0, 0, 3, 3, 10, 10, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"diagonal up", 0, 3, 3, 0, 10, 10, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      // A half goes to the larger coordinate: y is 0.5 at x = 2.
      {"shallow", 0, 0, 4, 1, 10, 10, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {"shallow reversed", 4, 1, 0, 0, 10, 10, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}}},
      {"steep", 0, 0, 1, 4, 10, 10, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"steep falling", 3, 0, 0, 5, 10, 10, {{3, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 5}}},
      {"steep falling reversed", 0, 5, 3, 0, 10, 10, {{3, 0}, {2, 1}, {2, 2}, {1, 3}, {1, 4}, {0, 5}}},
      {"no length", 5, 5, 5, 5, 10, 10, {{5, 5}}},
      {"no length outside", -1, 5, -1, 5, 10, 10, {}},
      {"the last pixel", 9, 9, 9, 9, 10, 10, {{9, 9}}},
      // The pixels of the whole line that lie inside, none moved.
      {"cut at the left", -3, 0, 3, 2, 10, 10, {{0, 1}, {1, 1}, {2, 2}, {3, 2}}},
      {"cut at the right", 7, 0, 13, 2, 10, 10, {{7, 0}, {8, 0}, {9, 1}}},
      {"cut at the top", 0, -3, 2, 3, 10, 10, {{1, 0}, {1, 1}, {2, 2}, {2, 3}}},
      {"cut at the bottom", 0, 7, 2, 13, 10, 10, {{0, 7}, {0, 8}, {1, 9}}},
      {"cut across its steps",
       0,
       -1,
       9,
       2,
       10,
       10,
       {{2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 2}}},
      {"cut at both sides across", 0, -1, 9, 2, 10, 2, {{2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 1}}},
      {"outside", -5, -5, -1, -1, 10, 10, {}},
      {"past a corner", -2, 1, 1, -2, 10, 10, {}},
      {"along an edge outside", 0, -1, 9, -1, 10, 10, {}},
      {"no picture", 0, 0, 3, 3, 0, 10, {}},
      {"huge horizontal", kMin, 4, kMax, 4, 10, 3, {}},
      {"huge horizontal inside",
       kMin,
       2,
       kMax,
       2,
       10,
       3,
       {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}}},
      {"huge diagonal", kMin, kMin, kMax, kMax, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"huge shallow", -(1 << 30), 0, 1 << 30, 2, 4, 4, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
      {"huge steep", 3, kMax, 3, kMin, 4, 3, {{3, 0}, {3, 1}, {3, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // EXPECT_EQ compares whole vectors, so a missing, repeated or reordered pixel fails the case
    // that SCOPED_TRACE names.
    EXPECT_EQ(Stepped(c.x1, c.y1, c.x2, c.y2, c.width, c.height), c.want);
  }
}

}  // namespace
}  // namespace kv::platform
