/*
 * Tests that drive a Timer through the test event-loop helpers. spinUntil runs the loop until a
 * condition holds or its limit runs out, and spinFor runs it for a set time so that a pass that
 * should not happen would still be counted.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include "event_loop.h"

namespace kv::platform {
namespace {

TEST(Timer, SecondStartOfARunningOneShotGivesOnePass) {
  Timer t;
  int passes = 0;
  t.setSingleShot(true);
  t.setInterval(10);
  t.setCallback([&] { ++passes; });
  t.start();
  // A second start while the one-shot is still pending must not queue a second pass; the spinFor
  // afterwards gives such a pass time to show up.
  t.start();
  EXPECT_TRUE(t.isActive());
  ASSERT_TRUE(test::spinUntil([&] { return passes > 0; }, 5000));
  test::spinFor(60);
  EXPECT_EQ(passes, 1);
  EXPECT_FALSE(t.isActive());

  // It runs again when started again after its pass.
  t.start();
  ASSERT_TRUE(test::spinUntil([&] { return passes == 2; }, 5000));
}

TEST(Timer, PeriodicTimerTicksUntilStopped) {
  Timer t;
  int ticks = 0;
  t.setInterval(5);
  t.setCallback([&] {
    // Stopping from inside its own callback ends the ticks at exactly three, even though the timer
    // is periodic.
    if (++ticks == 3) t.stop();
  });
  t.start();
  ASSERT_TRUE(test::spinUntil([&] { return ticks >= 3; }, 5000));
  test::spinFor(40);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t.isActive());
  EXPECT_EQ(t.interval(), 5);
}

TEST(Timer, StoppedBeforeItsPassNeverRuns) {
  Timer t;
  int passes = 0;
  t.setSingleShot(true);
  t.setInterval(20);
  t.setCallback([&] { ++passes; });
  t.start();
  // Stopped at once, well before its interval can elapse, so the later spin must see no pass.
  t.stop();
  test::spinFor(60);
  EXPECT_EQ(passes, 0);
}

}  // namespace
}  // namespace kv::platform
