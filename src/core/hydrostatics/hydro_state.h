// What the section pass and the hydrostatics pass derive from the design, and
// the few values of other parts of the program that they read.
//
// Everything in HydroState is rebuilt from the design by the passes; none of
// it is stored in a design file. HydroSettings carries the display units, the
// data panel's boxes and the view state that the passes read; the workspace
// owns those values and builds it from them (Workspace::hydroSettings).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/draw/view_mapping.h"
#include "core/hydrostatics/section_cache.h"
#include "core/model/hull_model.h"
#include "core/numbers/display_units.h"

namespace kv {

// What the data panel gives the passes (the texts of the entry and exit
// "Measured From:" boxes and the check boxes the passes read, true = ticked,
// value 1) and the curve parameter step the chine tracers use (0.1 for
// every opened or created design). The workspace keeps these; everything
// else a pass reads it is handed in HydroSettings.
struct PassInputs {
  std::string startMeasuredFrom = "36";
  std::string endMeasuredFrom = "36";
  bool autoPositionCockpits = false;
  bool lcbVisible = false;
  bool lcfVisible = false;
  double curveStep = 0.1;
};

// Everything the passes read besides the design: the display units (shown
// value = inches, pounds, ... times the factor, the shell's seven unit pairs
// themselves), the data panel's inputs, and the view state below. Built for
// each pass from its owners (Workspace::hydroSettings).
struct HydroSettings : DisplayUnits, PassInputs {
  // View state: the "Buttocks" menu entry and the preferences' buttock
  // count. A drag in progress is the view state's dragActive.
  bool showButtocks = false;
  int buttockCount = 3;

  // The station shown in the stations window; every section pass keeps it
  // within 0..stationCount.
  int currentStation = 0;

  // The stations window draws about this many station outlines when there
  // are more stations (while a High Quality layout has raised the count);
  // 0 draws every station.
  int outlineCount = 0;
};

// One bar of the volume distribution graph: a vertical line from (x, height)
// down to (x, 0), in inches and cubic inches, kept in single precision as the
// graph has always drawn them.
struct VolumeBar {
  float x = 0.0f;
  float height = 0.0f;
};

// The data panel's read-outs of the passes, as the exact texts shown. A
// pass overwrites the ones it writes; the others keep their text, and one no
// pass has written yet is empty (its control keeps what it shows).
struct ReadOuts {
  using Text = std::optional<std::string>;
  // The cockpits' rim depths at their front and rear.
  Text frontDepth1, rearDepth1, frontDepth2, rearDepth2;
  // The midship section's distance from the start of the water line.
  Text midship;
  Text seatCount;
  Text hullLength, hullHeight, hullWidth;  // plain numbers: the boxes of their Set buttons
  Text waterlineLength, beamOverAll, waterlineBeam, draft;
  Text paddler1Weight, paddler2Weight, cargoWeight, materialWeight;  // the boxes of their Set buttons
  Text boatWeight, targetDisplacement, displacement;
  Text totalVolume, totalVolumeGallons, wetVolume, wetVolumeGallons;
  Text waterLevel;  // the box of Set Water Level
  Text totalSurfaceArea, wettedSurface, waterplaneArea;
  Text lengthBeamRatio, wsaDisplacementRatio, topSpeed, maxSectionArea;
  Text blockCoefficient, midshipCoefficient, prismaticCoefficient, waterplaneCoefficient;
  Text lcb, lcbPercent, lcf, lcfPercent, lcbForm;
  Text waterlineStart, waterlineEnd, flare;
  Text entryHalfAngle, exitHalfAngle;

  bool operator==(const ReadOuts&) const = default;
};

struct HydroState {
  // ---- section pass ---------------------------------------------------------
  std::vector<Station> stations;  // elements 0..stationCount, all used
  int uniformStationCount = 0;
  Point3D hullMin;  // hull lengths
  Point3D hullMax;

  // Buttock lines, [sample j][buttock k], hull lengths.
  int buttockSampleCount = 0;
  std::vector<std::vector<Point3D>> buttockLinesA;  // deck crossings
  std::vector<std::vector<Point3D>> buttockLinesB;  // hull crossings
  std::int16_t hasDeckPanels = 0;

  // ---- hydrostatics pass ----------------------------------------------------
  // Inches, square inches, cubic inches, pounds and knots.
  int lastDeckPanel = 0;
  double wetVolume = 0.0;
  double totalVolume = 0.0;
  double totalSurfaceArea = 0.0;
  double wettedSurface = 0.0;
  double waterplaneArea = 0.0;
  double maxSectionArea = 0.0;
  double waterlineStartX = 0.0;
  double waterlineEndX = 0.0;
  double waterlineLength = 0.0;
  double waterlineBeam = 0.0;
  double maxChineHeight = 0.0;
  double minChineHeight = 0.0;
  double hullHeight = 0.0;
  double draft = 0.0;
  double entryAngleStation = 0.0;
  double exitAngleStation = 0.0;
  Point3D lcbPosition;  // x only
  double lcbOffset = 0.0;
  double lcfOffset = 0.0;
  double lcbFraction = 0.0;
  double lcfFraction = 0.0;
  double runningVolume = 0.0;
  double runningWaterplaneArea = 0.0;
  double midshipPosition = 0.0;
  double lengthBeamRatio = 0.0;
  double wsaVolumeRatio = 0.0;
  double blockCoefficient = 0.0;
  double midshipCoefficient = 0.0;
  double prismaticCoefficient = 0.0;
  double waterplaneCoefficient = 0.0;
  double hullSpeed = 0.0;
  double displacement = 0.0;
  double boatWeight = 0.0;
  double targetDisplacement = 0.0;
  double lengthOverAll = 0.0;

  // Entry and exit half-widths (inches) and half-angles (degrees).
  double entryHalfWidth = 0.0;
  double exitHalfWidth = 0.0;
  double entryHalfAngle = 0.0;
  double exitHalfAngle = 0.0;

  // Beam over all as the chine tracers of the views sample it, inches;
  // -1 when there is no panel to trace.
  double maxTracedBeam = -1.0;

  // Waterplane outline: half-breadths in inches at the pass's samples,
  // elements 0..waterplaneSamples; 0 = no crossing of that kind.
  int waterplaneSamples = 0;
  std::vector<double> waterplaneTop;     // the water meets a deck panel
  std::vector<double> waterplaneBottom;  // the water meets a hull panel

  // Volume distribution graph: its window (left x1, right x2, bottom y1,
  // top y2) and what the last pass drew in it.
  ViewWindow volumeViewWindow{0, 0, -10, 60};
  std::vector<VolumeBar> volumeBars;
  bool volumeLcbMark = false;
  float volumeLcbX = 0.0f;
  bool volumeLcfMark = false;
  float volumeLcfX = 0.0f;

  // The data panel's read-outs.
  ReadOuts readOuts;

  // ---- kept from pass to pass (no results) -------------------------------------
  // The sections the passes cut, for the next pass: a chine that has not
  // changed is not cut again.
  SectionCache sweepSections;    // the hydrostatics' samples
  SectionCache centreSections;   // the centre search's samples
  SectionCache stationSections;  // makesections' even stations
};

}  // namespace kv
