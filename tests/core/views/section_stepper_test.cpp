/*
 * Checks the station stepper and readouts. A step forward or back walks positions 0 through the
 * station count and wraps at either end. A readout multiplies a fraction by the model scale and a
 * unit factor, and drops trailing zeros.
 */
#include <gtest/gtest.h>

#include "core/views/station_stepper.h"

namespace kv {
namespace {

TEST(SectionStepper, WrapsAtBothEnds) {
  EXPECT_EQ(StepStationForward(100, 100), 0);
  EXPECT_EQ(StepStationForward(0, 100), 1);
  // Count 100 gives 101 positions, 0..100, so 99 steps forward to 100 instead of wrapping.
  EXPECT_EQ(StepStationForward(99, 100), 100);
  EXPECT_EQ(StepStationBack(0, 100), 100);
  EXPECT_EQ(StepStationBack(1, 100), 0);
  EXPECT_EQ(StepStationBack(100, 100), 99);
}

TEST(SectionStepper, AStationBeyondTheCountComesBackIntoRange) {
  // Any station outside the range lands on 0 going forward and on the count going back, whichever
  // side it overshoots.
  EXPECT_EQ(StepStationForward(150, 100), 0);
  EXPECT_EQ(StepStationBack(150, 100), 100);
  EXPECT_EQ(StepStationForward(-3, 100), 0);
  EXPECT_EQ(StepStationBack(-3, 100), 100);
}

TEST(SectionStepper, ReadOutInDisplayUnits) {
  // 6 inches in centimetres; a station at the bow.
  EXPECT_EQ(StationReadOut(6.0 / 200, 200, 2.54, " cm"), "15.24 cm");
  EXPECT_EQ(StationReadOut(0, 200, 2.54, " cm"), "0 cm");
  // 0.0625 x 200 x 1 = 12.5.
  EXPECT_EQ(StationReadOut(0.0625, 200, 1, "\""), "12.5\"");
  EXPECT_EQ(StationReadOut(0.5, 200, 1, "\""), "100\"");
  // Two decimals, halves to the even digit.
  EXPECT_EQ(LengthReadOut(0.125, 1, "\""), "0.12\"");
  EXPECT_EQ(LengthReadOut(0.375, 1, "\""), "0.38\"");
}

}  // namespace
}  // namespace kv
