/*
 * Converts window rectangles between Qt pixels and twips, using the platform's separate horizontal
 * and vertical twips-per-pixel factors. Reading takes the frame geometry as it is. Writing first
 * measures the borders between frame and client, then subtracts them, because setGeometry places
 * the client area and not the frame.
 */
#include "ui/app/window_geometry.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/numbers.h"
#include "platform/screen.h"

namespace kv {

namespace {
// Far beyond any screen; keeps hostile layout fractions from overflowing.
constexpr int kMaxPixels = 100000;
}  // namespace

int twipsToPixels(double twips, double twipsPerPixel) {
  // A zero, negative or NaN factor, or an infinite or NaN twips value, gives 0 with no division.
  if (!(twipsPerPixel > 0.0) || !std::isfinite(twips)) return 0;
  return std::clamp(toInt(twips / twipsPerPixel), -kMaxPixels, kMaxPixels);
}

WindowRect outerRectTwips(const QWidget* w) {
  const QRect f = w->frameGeometry();
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  return WindowRect{f.x() * tx, f.y() * ty, f.width() * tx, f.height() * ty};
}

void setOuterRectTwips(QWidget* w, const WindowRect& r) {
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  // Border sizes are read from the window as it stands now. For example, a frame 8 px wider than
  // its client (4 px each side) with an outer width of 1000 px gives a client 992 px wide, placed
  // 4 px right of the outer left edge.
  const int dl = client.x() - frame.x();
  const int dt = client.y() - frame.y();
  const int dw = frame.width() - client.width();
  const int dh = frame.height() - client.height();
  const int left = twipsToPixels(r.left, tx);
  const int top = twipsToPixels(r.top, ty);
  const int width = std::max(0, twipsToPixels(r.width, tx) - dw);
  const int height = std::max(0, twipsToPixels(r.height, ty) - dh);
  w->setGeometry(left + dl, top + dt, width, height);
}

}  // namespace kv
