/*
 * Steps the current station forward or back with wrap-around over 0..stationCount, and formats
 * read-outs: a station position in hull lengths becomes inches through modelScale, then display
 * units through LengthReadOut. A negative count sends both steppers to station 0.
 */
#include "core/views/station_stepper.h"

#include "core/hydrostatics/readouts.h"

namespace kv {

int StepStationForward(int currentStation, int stationCount) {
  if (stationCount < 0) return 0;
  return currentStation >= 0 && currentStation < stationCount ? currentStation + 1 : 0;
}

int StepStationBack(int currentStation, int stationCount) {
  if (stationCount < 0) return 0;
  // For example, with a count of 5, going back from 0 or from a stale 7 gives 5, and going back
  // from 3 gives 2.
  if (currentStation <= 0 || currentStation > stationCount) return stationCount;
  return currentStation - 1;
}

std::string LengthReadOut(double inches, double lengthUnitFactor, const std::string& unitSuffix) {
  return ReadOutText(inches * lengthUnitFactor, 2, unitSuffix);
}

std::string StationReadOut(double stationX, double modelScale, double lengthUnitFactor,
                           const std::string& unitSuffix) {
  return LengthReadOut(modelScale * stationX, lengthUnitFactor, unitSuffix);
}

}  // namespace kv
