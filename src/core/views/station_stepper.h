// The stations window's stepper and read-outs as pure computations: "<" and
// ">" step the current station with wrap-around, and the read-out shows the
// station's position along the hull in display units.
#pragma once

#include <string>

namespace kv {

// ">": the next station, station 0 after the last. A station beyond the last
// (the count shrank) also goes to 0.
int StepStationForward(int currentStation, int stationCount);

// "<": the previous station, the last before station 0. A station beyond the
// last goes to the last, so the result always lies in 0..stationCount.
int StepStationBack(int currentStation, int stationCount);

// A length in inches shown in display units: times the factor, rounded to 2
// decimals (halves to even), without trailing zeros, followed by the suffix
// ("15.24 cm", "0 cm", "12.5\"").
std::string LengthReadOut(double inches, double lengthUnitFactor, const std::string& unitSuffix);

// The stepper's read-out of a station at x (hull lengths) on a hull of
// modelScale inches.
std::string StationReadOut(double stationX, double modelScale, double lengthUnitFactor,
                           const std::string& unitSuffix);

}  // namespace kv
