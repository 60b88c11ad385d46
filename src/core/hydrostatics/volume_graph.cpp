/*
 * Clears the picture and draws the graph in the volume window's scale: one solid bar per sample,
 * from its height down to zero, then optional dotted verticals for the LCB (red) and LCF (blue).
 */
#include "core/hydrostatics/volume_graph.h"

namespace kv {

void PaintVolumeDistribution(PictureSurface& picture, const HydroState& s) {
  const ViewWindow& w = s.volumeViewWindow;
  picture.clear();
  picture.setScale(w.x1, w.y2, w.x2, w.y1);
  picture.setDrawStyle(DrawStyle::Solid);
  const Rgb bar = rgb(100, 100, 255);
  for (const VolumeBar& b : s.volumeBars) picture.line(b.x, b.height, b.x, 0.0f, bar);
  if (s.volumeLcbMark) {
    picture.setDrawStyle(DrawStyle::Dotted);
    picture.line(s.volumeLcbX, -100, s.volumeLcbX, 100, rgb(225, 0, 0));
    // Solid is restored so later lines on this picture are not left dotted.
    picture.setDrawStyle(DrawStyle::Solid);
  }
  if (s.volumeLcfMark) {
    picture.setDrawStyle(DrawStyle::Dotted);
    picture.line(s.volumeLcfX, -100, s.volumeLcfX, 100, rgb(0, 0, 255));
    picture.setDrawStyle(DrawStyle::Solid);
  }
}

}  // namespace kv
