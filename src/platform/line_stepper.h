// One-pixel lines of our own: which pixels a line between two pixels covers.
#pragma once

#include <cstdint>

namespace kv::platform {

// The pixels of a one-pixel line from (x1, y1) to (x2, y2), both ends
// included, that lie in a picture of width x height pixels.
//
// The line walks its longer axis one pixel a step (x when |dx| >= |dy|, y
// when the line is steep), from the end with the smaller coordinate on that
// axis, and on the other axis takes the pixel nearest the true line, a half
// going to the larger coordinate. For a line that walks x with x1 < x2:
//
//   y(x) = y1 + floor((2 * (y2 - y1) * (x - x1) + (x2 - x1)) / (2 * (x2 - x1)))
//
// and the same with x and y swapped for a steep line. So a line and its
// reverse cover the same pixels, a line of no length covers its one pixel,
// and a horizontal, vertical or diagonal line covers every pixel along it.
//
// Clipping: only the pixels inside the picture are visited, and they are
// exactly the pixels of the whole line that lie inside; cutting a line at
// the picture's edges never moves one. Any int coordinates are allowed.
struct LineSteps {
  bool steep = false;  // y is the axis walked
  int major = 0;       // the first pixel inside: its coordinate on the walked axis
  int minor = 0;       // and on the other
  int count = 0;       // pixels inside, one a step; 0: none
  // The rounding's remainder at the first pixel, in [0, twiceRun), and what
  // each step adds to it: a remainder that reaches twiceRun moves the minor
  // coordinate up by one, one below 0 moves it down.
  std::int64_t rest = 0;
  std::int64_t twiceRise = 0;  // 2 * the change on the other axis (any sign)
  std::int64_t twiceRun = 1;   // 2 * the change on the walked axis, > 0
};

// Where the line's pixels inside the picture begin, and how they step.
LineSteps planLine(int x1, int y1, int x2, int y2, int width, int height);

// Hands each pixel of the plan to plot(x, y), in the order walked.
template <class Plot>
void stepLine(const LineSteps& s, Plot&& plot) {
  int major = s.major, minor = s.minor;
  std::int64_t rest = s.rest;
  for (int i = 0; i < s.count; ++i, ++major) {
    if (s.steep) {
      plot(minor, major);
    } else {
      plot(major, minor);
    }
    rest += s.twiceRise;
    if (rest >= s.twiceRun) {
      rest -= s.twiceRun;
      ++minor;
    } else if (rest < 0) {
      rest += s.twiceRun;
      --minor;
    }
  }
}

}  // namespace kv::platform
