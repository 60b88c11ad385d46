// The station list of makesectionsWITHVERTICES: the even stations, one at
// every distinct x of the curve points (with the chines through them) and
// two at every puzzle joint, in x order with exact duplicates dropped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/hull_model.h"

namespace kv {

struct StationEntry {
  double x = 0.0;
  std::int16_t flag = 0;  // -1: the station stands at a curve point's x
  std::string text;       // the chines through the curve points there
};

// The list for an even count of evenCount (at least 0). The order has always
// come from two exchange sorts; which of several entries at one x survives,
// and in which order the texts of coinciding curve points are joined, are
// theirs, and the list reproduces them without their quadratic cost.
std::vector<StationEntry> VertexStationList(const Design& d, int evenCount);

}  // namespace kv
