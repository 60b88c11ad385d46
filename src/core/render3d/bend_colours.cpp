/*
 * Maps a thickness entry to its label and minimum bend radius, turns that radius and the station
 * spacing into the bend angle allowed over one chord, and colours each bend on a scale up to that
 * angle; the plain scheme instead shades panels by station and panel index.
 */
#include "core/render3d/bend_colours.h"

#include <cmath>

#include "core/geometry/vectors.h"
#include "core/numbers/numbers.h"
#include "core/render3d/lit_vertex.h"

namespace kv {

namespace {

// Kept in the order of kMinBendRadii from its index 1: entry 4 is ".155\" (3.937 mm)", whose
// radius is kMinBendRadii[5] = 16.
constexpr std::array<const char*, kThicknessEntryCount> kThicknessTexts{
    ".035\"  (.889 mm)", ".07\" (1.778 mm)", ".1\" (2.54 mm)",    ".125\" (3.175 mm)",
    ".155\" (3.937 mm)", ".16\" (4.064 mm)", ".185\" (4.699 mm)", ".19\" (4.826 mm)",
    ".225\" (5.715 mm)", ".25\" (6.35 mm)",  ".315\" (8 mm)",     ".375\" (9.525 mm)"};

}  // namespace

std::string thicknessEntryText(int entry) {
  if (entry < 0 || entry >= kThicknessEntryCount) return {};
  return kThicknessTexts[static_cast<std::size_t>(entry)];
}

double minBendRadius(int entry) {
  if (entry < 0 || entry >= kThicknessEntryCount) return 0.0;
  // Shifted by one because the radius table starts its entries at index 1, so entry 0 reads 2.0
  // in.
  return kMinBendRadii[static_cast<std::size_t>(entry + 1)];
}

int panelColourStep(int panelCount) { return panelCount > 0 ? 200 / panelCount : 0; }

double bendChord(double modelScale, int stationCount) {
  return stationCount > 0 ? modelScale / stationCount : 0.0;
}

// Worked through the header's formula, radius 16 and chord 8 give sqrt(320) - 16 = 1.889 and
// atan(1.889 / 8) = 0.2318, so about 0.464 rad.
double allowedBendAngle(double chord, double radius) {
  if (chord > radius) return 3.14159265;
  return 2 * VectorAngle2D(chord, std::sqrt(radius * radius + chord * chord) - radius);
}

std::uint32_t stressColour(double bendAngle, double allowedAngle, double bendAngleMin) {
  const double d = allowedAngle - bendAngleMin;
  if (!(d > 0.0)) return packColour(0, 0, 255);
  // t runs from 0 to 3 pi / 2 as bendAngle runs from 0 to d; phi1 works out to pi / 2 and phi2 to
  // pi, so the three cosines are a quarter and a half turn apart.
  const double t = bendAngle / d * 3 * 2 * 3.14159265 / 4;
  const double phi1 = 18.8495559 / 4 / 3;
  const double phi2 = 18.8495559 / 4 * 2 / 3;
  auto k = [t](double phi) { return toInt(std::cos(t - phi) * 127 + 127); };
  const double third = d / 3;
  const double twoThirds = d * 2 / 3;
  if (bendAngle < third) return packColour(k(0), k(phi1), 0);
  if (bendAngle < twoThirds) return packColour(0, k(phi1) + k(phi2), k(phi2));
  if (bendAngle < d) return packColour(0, k(phi2), k(0) + k(phi2));
  return packColour(0, 0, 255);
}

PlainColours plainColours(int station, int stationCount, int panel, int colourStep) {
  // (s + 1) * 200 in full int range: long designs with many vertex stations
  // go past what a 16-bit product held.
  const double q = static_cast<double>((station + 1) * 200);
  const double n = stationCount;
  const int j = 235 - colourStep * panel;
  const int r = toInt(q / n);
  PlainColours c;
  c.diffuse = packColour(r, toInt(201 - q / n), j);
  c.diffuseMirrored = packColour(r, toInt(200 - q / n), j);
  c.specular = packColour(r, j, j);
  return c;
}

}  // namespace kv
