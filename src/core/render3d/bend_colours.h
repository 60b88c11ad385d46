// The colours of the 3D view's panel strips: the plain scheme that tells the
// panels apart along the hull, and the bend-stress scale that sets how
// sharply a panel turns against what plywood of the chosen thickness allows
// at its minimum bend radius.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kv {

// Minimum bend radii in inches, index = thickness entry + 1 (1..12 used),
// after AC43.13-1B Table 1-2.
inline constexpr std::array<double, 14> kMinBendRadii{0.0,  2.0,  5.2,  8.6,  12.0, 16.0, 17.0,
                                                      20.0, 21.0, 27.0, 31.0, 43.0, 54.0, 0.0};
inline constexpr int kThicknessEntryCount = 12;
// The entry the view starts with: .155 in.
inline constexpr int kDefaultThicknessEntry = 4;

// The text of thickness entry 0..11 as the drop-down list shows it, for
// example ".155\" (3.937 mm)"; empty outside 0..11.
std::string thicknessEntryText(int entry);

// The minimum bend radius of a thickness entry, inches; 0 outside 0..11.
double minBendRadius(int entry);

// The largest integer not above 200 / panelCount; 0 without panels.
int panelColourStep(int panelCount);

// The chord over which a bend is measured: one station spacing in inches,
// the same distance that separates the two facet normals whose turn is
// measured, so that a panel bent exactly to the minimum radius reaches the
// top of the scale.
double bendChord(double modelScale, int stationCount);

// The turn that a circle of radius R allows over the chord h:
// 2 atan((sqrt(R^2 + h^2) - R) / h), or 3.14159265 when h > R.
double allowedBendAngle(double chord, double radius);

// The packed stress colour of a bend angle on the scale that runs from
// bendAngleMin (no stress) to allowedAngle (the limit). An empty or inverted
// scale (allowedAngle - bendAngleMin not above 0) marks every bend as past
// the limit.
std::uint32_t stressColour(double bendAngle, double allowedAngle, double bendAngleMin);
// Every stress-coloured vertex carries white as its specular colour.
inline constexpr std::uint32_t kStressSpecular = 255u + 256u * 255u + 65536u * 255u;

// The plain colours of panel p at station s of N: the diffuse colour of the
// modelled side, of the mirrored side, and the specular colour.
struct PlainColours {
  std::uint32_t diffuse = 0;
  std::uint32_t diffuseMirrored = 0;
  std::uint32_t specular = 0;
};
PlainColours plainColours(int station, int stationCount, int panel, int colourStep);

}  // namespace kv
