// The colours of the marks that more than one view draws: a mark has the
// same colour in every view.
#pragma once

#include "core/draw/picture_surface.h"

namespace kv {

inline constexpr Rgb kBlack = rgb(0, 0, 0);
inline constexpr Rgb kSkyColour = rgb(200, 200, 255);
inline constexpr Rgb kWaterColour = rgb(150, 150, 255);
inline constexpr Rgb kFrameFillColour = rgb(0, 150, 0);
inline constexpr Rgb kSelectedPanelColour = rgb(175, 100, 75);
inline constexpr Rgb kPanelNumberColour = rgb(255, 150, 20);
inline constexpr Rgb kJointMarkColour = rgb(155, 255, 20);
inline constexpr Rgb kBulkheadColour = rgb(50, 250, 50);
inline constexpr Rgb kCurrentStationColour = rgb(200, 0, 0);
inline constexpr Rgb kLcbColour = rgb(225, 0, 0);
inline constexpr Rgb kLcfColour = rgb(0, 0, 225);
inline constexpr Rgb kSelectionBoxColour = rgb(255, 12, 12);

// The colour of chine i in the views' editing overlays, from a five-colour
// cycle: a function of the chine's index, so every view works it out where
// it draws.
constexpr Rgb ChineColour(int i) {
  switch (((i % 5) + 5) % 5) {
    case 0:
      return rgb(50, 250, 200);
    case 1:
      return rgb(255, 50, 100);
    case 2:
      return rgb(200, 150, 200);
    case 3:
      return rgb(100, 250, 220);
    default:
      return rgb(255, 155, 10);
  }
}

// Buttock lines: one colour for the solid draw mode, one for the wireframe.
constexpr Rgb ButtockColour(bool solid) { return solid ? rgb(255, 155, 0) : rgb(55, 155, 200); }

}  // namespace kv
