// Panel strips: every panel sampled at the stations into a zigzag of points
// that runs from its first end vertex to its second, alternating between its
// upper chine (odd points) and its lower chine (even points), with the marks
// the flat panels carry on: stitch stations, vertex stations, the strip's
// ends and the points where puzzle joints cross the panel.
#pragma once

#include <span>

#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

// Fills dev.panelStripCounts, dev.longestStripPanel and dev.panelStrip from
// the stations (0..stationCount, with a station at every vertex and at both
// ends of every joint), in inches. Point tags: tag1 -1 on a stitch station,
// tag2 -1 where a vertex lies on that chine and on the strip's end points.
// The design's panels must lie between chines p and p + 1 with valid end
// vertices, and every station must hold a point for each of those chines.
void BuildPanelStrips(const Design& d, std::span<const Station> stations, PanelDevelopment& dev);

// tag4 := j on the strip points of joint j's panel nearest to its top and
// its bottom point (ties to the later point; a later joint overwrites an
// earlier one on a shared point). Joint panels must be valid.
void MarkJointPoints(const Design& d, PanelDevelopment& dev);

}  // namespace kv
