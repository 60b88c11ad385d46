// The rule for a sound design: every fixture keeps it, and whatever it finds
// in a design in memory is what Open refuses once the design is written, in
// the same words.
#include "core/model/design_rule.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model/design_file_reader.h"
#include "core/model/design_file_writer.h"
#include "model_test_util.h"

namespace kv {
namespace {

// Records a non-fatal failure with the reader's problem text when the fixture does not open, and
// returns the design either way.
Design fixture(const char* name) {
  const DesignReadResult r = ReadDesignFile(test::fixturePath(name));
  EXPECT_TRUE(r.ok) << name << ": " << r.problem;
  return r.design;
}

// An empty string from FindDesignProblem means the rule finds nothing. Each fixture must also
// reopen after being written.
TEST(DesignRule, EveryFixtureIsSoundAndReadsBackSound) {
  for (const char* name : test::kFixtures) {
    SCOPED_TRACE(name);
    const Design d = fixture(name);
    EXPECT_EQ(FindDesignProblem(d), "");
    const DesignReadResult again = ReadDesignText(WriteDesignText(d));
    EXPECT_TRUE(again.ok) << again.problem;
  }
}

TEST(DesignRule, WhatTheRuleFindsOpenRefusesInTheSameWords) {
  // v1_4_1.KVL: 23 vertices, 3 chines, 3 panels, 2 bulkheads, a stern
  // transom, one joint and two plates kept in the file.
  struct Case {
    const char* what;
    std::function<void(Design&)> breakIt;
    const char* words;  // part of the problem
  };
  // Each case breaks one item of the fixture. The rule's problem must contain the case's words,
  // and reading the written design must fail with exactly that problem.
  const Case cases[] = {
      {"a vertex beyond ten hull lengths", [](Design& d) { d.vertices[2].pos.y = 12.5; },
       "vertex 2 lies beyond ten hull lengths"},
      {"a bulkhead beyond ten hull lengths", [](Design& d) { d.bulkheads[1].x = 130.0 / 12.0; },
       "bulkhead 1 lies beyond ten hull lengths"},
      {"a hull below an inch", [](Design& d) { d.modelScale = 0.5; }, "hull length"},
      {"a paddler of 200000 pounds", [](Design& d) { d.paddlerWeights[1] = 200000; }, "paddler 1"},
      {"cargo of 1e308 pounds", [](Design& d) { d.cargoWeight = 1e308; }, "cargo"},
      {"a cockpit of 1e9 inches", [](Design& d) { d.cockpits[1].length = 1e9; }, "cockpit 1"},
      {"a transom handle far off", [](Design& d) { d.sternTransom.handle.z = -11; }, "stern transom"},
      {"a seat of 1e300 inches",
       [](Design& d) {
         // Resizing to two gives a seat 1, since index 0 is left unused.
         d.seats.resize(2);
         d.seats[1].length = 1e300;
       },
       "seat 1"},
      {"a station count of 0", [](Design& d) { d.stationCount = 0; }, "station count"},
      {"a segment naming no vertex", [](Design& d) { d.chineSegments[1].endHandle = 24; }, "segment 1"},
      {"a chine that does not join",
       [](Design& d) {
         // Chine 1 runs its own segment 1 into chine 2's first segment, which the rule reports as
         // not joining.
         d.chines[1].segments = {0, 1, d.chines[2].segments[1]};
       },
       "do not join"},
      {"a segment twice in a chine",
       [](Design& d) {
         // Segment 1 is listed twice in the same chine.
         d.chines[1].segments = {0, 1, 1};
       },
       "twice"},
      {"a panel without its end vertex", [](Design& d) { d.panelEndVertices[2][3] = 0; }, "panel 3"},
      {"a floater on no chine", [](Design& d) { d.floaters[1].chine = 4; }, "floater 1"},
      {"a joint on no panel", [](Design& d) { d.puzzleJoints[1].panel = 4; }, "puzzle joint 1"},
      {"a joint's shape far off", [](Design& d) { d.puzzleJoints[1].segments[1].p2.x = 1e9; },
       "puzzle joint 1"},
      {"a plate on no panel", [](Design& d) { d.plates[2].panel = 0; }, "plate 2"},
      {"a mirrored plate missing", [](Design& d) { d.mirroredPlates.resize(2); }, "plate 2"},
      {"a plate far off", [](Design& d) { d.mirroredPlates[1].layoutPos.x = -2e6; }, "plate 1"},
      {"a plate naming no joint", [](Design& d) { d.plates[1].endJoint = 2; }, "plate 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one breakage from hiding or adding to the next.
    Design d = fixture("v1_4_1.KVL");
    c.breakIt(d);
    const std::string problem = FindDesignProblem(d);
    EXPECT_NE(problem.find(c.words), std::string::npos) << problem;
    const DesignReadResult back = ReadDesignText(WriteDesignText(d));
    EXPECT_FALSE(back.ok);
    // Open must report the rule's whole text, not just text containing the words.
    EXPECT_EQ(back.problem, problem);
  }
}

TEST(DesignRule, PlatesOfAStaleLayoutAreNotHeldToIt) {
  // A stale layout's plates are not written, so they cannot keep a file
  // from opening.
  Design d = fixture("v1_4_1.KVL");
  // This is the same break that counts against plate 2 above, yet with platesStale at -1 the rule
  // finds nothing and the file opens.
  d.plates[1].panel = 0;
  d.platesStale = -1;
  EXPECT_EQ(FindDesignProblem(d), "");
  EXPECT_TRUE(ReadDesignText(WriteDesignText(d)).ok);
}

}  // namespace
}  // namespace kv
