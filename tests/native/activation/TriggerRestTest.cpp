// The rests of the tick: the click-target guard and the rest time per trigger.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "activation/TriggerMonitor.h"
#include "fakes/ActivationFixture.h"
#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;

// The same 1280 by 800 screen: kTopRight and kBottomRight are its outermost corner pixels, and
// kAway lies on no edge.
constexpr Size kScreen{1280, 800};
constexpr Point kTopRight{1279, 0};
constexpr Point kBottomRight{1279, 799};
constexpr Point kAway{640, 400};
// Indices 0, 1, 7 and 8 on, including the top edge, 7; the top-left corner, 3, stays off.
constexpr std::array<bool, kTriggerCount> kCornersAndTop{true,  true,  false, false, false,
                                                         false, false, true,  true,  false};

// One tick: when, where the cursor is, what the mouse did since the last tick, and whether a
// click target lies under the cursor; then what the tick should pop up.
struct Step {
  int64_t ms;
  Point cursor;
  bool onTarget = false;
  // Added to what guards already reports and never cleared by the loop, so a press stays set for
  // the rest of the case's steps.
  bool pressed = false;
  // Replaced at each step, unlike pressed.
  bool held = false;
  // The trigger this tick should show, or -1 for none.
  int expected = -1;
  // Whether the show bypasses the count, as the rest paths do; a plain corner hit expects false.
  bool atOnce = false;
};

struct RestCase {
  const char* name;
  // Rest time in ms per trigger index; the all-zero kNone leaves only the click-target wait.
  std::array<int, kTriggerCount> restMs;
  std::vector<Step> steps;
};

// Each case runs its steps against one TriggerRest and one fake screen, so the rest carries from
// step to step. Example with kTop900: the cursor reaches a click target on the top edge at 300.
// Nothing shows at 900 or 1199, and the menu shows at 1200, which is 900 ms after reaching the
// target: the longer of the 900 ms rest and the 600 ms target wait, counted from 300.
TEST(TriggerMonitor_Rest, Table) {
  constexpr std::array<int, kTriggerCount> kNone{};
  std::array<int, kTriggerCount> kTop900{};
  kTop900[kTriggerTop] = 900;
  std::array<int, kTriggerCount> kTopRight300{};
  kTopRight300[kTriggerTopRight] = 300;
  const RestCase cases[] = {
      {"elsewhere nothing changes: the first tick pops up through the count",
       kNone,
       {{0, kTopRight, false, false, false, kTriggerTopRight}}},
      {"on a caption button: 600 ms of rest, then at once",
       kNone,
       {{0, kTopRight, true},
        {100, kTopRight, true},
        {599, kTopRight, true},
        {600, kTopRight, true, false, false, kTriggerTopRight, true}}},
      {"the show-desktop button in its corner waits the same",
       kNone,
       {{0, kBottomRight, true},
        {500, kBottomRight, true},
        {650, kBottomRight, true, false, false, kTriggerBottomRight, true}}},
      {"a press cancels until the cursor leaves, also once the window is gone",
       kNone,
       {{0, kTopRight, true},
        {200, kTopRight, true, true},
        {300, kTopRight},  // the click closed the window: no caption button any more
        {2000, kTopRight},
        {2100, kAway},
        {2200, kTopRight, false, false, false, kTriggerTopRight}}},
      {"a held button on the target cancels too",
       kNone,
       {{0, kTopRight, true, false, true}, {100, kTopRight, true}, {900, kTopRight, true}}},
      {"a press before the cursor got there does not count",
       kNone,
       {{0, kTopRight, true, true}, {600, kTopRight, true, false, false, kTriggerTopRight, true}}},
      {"reaching a button along an edge starts the rest there",
       kTop900,
       {{0, {300, 0}},
        {300, {1200, 0}, true},
        {900, {1200, 0}, true},  // 900 ms on the edge, but only 600 on the button
        {1199, {1200, 0}, true},
        {1200, {1200, 0}, true, false, false, kTriggerTop, true}}},
      {"a rest time: not before it, then at once",
       kTop900,
       {{0, {640, 0}}, {800, {640, 0}}, {900, {640, 0}, false, false, false, kTriggerTop, true}}},
      {"leaving starts the rest again",
       kTop900,
       {{0, {640, 0}},
        {500, kAway},
        {600, {640, 0}},
        {1400, {640, 0}},
        {1500, {640, 0}, false, false, false, kTriggerTop, true}}},
      {"moving along its edge keeps the rest",
       kTop900,
       {{0, {300, 0}}, {450, {700, 0}}, {900, {900, 0}, false, false, false, kTriggerTop, true}}},
      {"a press off a click target does not cancel a rest",
       kTop900,
       {{0, {640, 0}},
        {300, {640, 0}, false, true},
        {900, {640, 0}, false, false, false, 7, true}}},
      {"rest and click target: the longer wins",
       kTopRight300,
       {{0, kTopRight, true},
        {300, kTopRight, true},
        {600, kTopRight, true, false, false, kTriggerTopRight, true}}},
  };
  for (const RestCase& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeScreen guards;
    TriggerRest rest;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.ms);
      // Only the step's own cursor is a click target, and only when onTarget is set.
      guards.clickTargets.clear();
      if (step.onTarget) guards.clickTargets.push_back(step.cursor);
      guards.pressed = guards.pressed || step.pressed;
      guards.buttonHeld = step.held;
      TickInput in;
      in.cursor = step.cursor;
      in.screen = kScreen;
      in.triggerEnabled = &kCornersAndTop;
      in.guards = &guards;
      in.rest = &rest;
      in.now = step.ms;
      in.restMs = &c.restMs;
      const TickActions actions = DecideTick(in);
      EXPECT_EQ(actions.showTrigger, step.expected);
      EXPECT_EQ(actions.showAtOnce, step.atOnce);
    }
  }
}

// Away from every edge, on the disabled top-left corner, and inside a showing menu at the top
// right, no trigger would pop, so the click target is never asked. Only the last tick, with the
// menu gone, asks once.
TEST(TriggerMonitor_Rest, TheClickTargetIsAskedOnlyWhenATriggerWouldPopUp) {
  fakes::FakeScreen guards;
  TriggerRest rest;
  TickInput in;
  in.screen = kScreen;
  in.triggerEnabled = &kCornersAndTop;
  in.guards = &guards;
  in.rest = &rest;
  in.cursor = kAway;
  DecideTick(in);
  in.cursor = {0, 0};  // the top-left corner is off; "Top" does not fire at a corner
  DecideTick(in);
  in.cursor = kTopRight;
  in.menuShowing = in.menuVisible = true;
  in.menuBounds = {1000, 0, 1280, 100};
  DecideTick(in);
  EXPECT_EQ(guards.clickTargetQueries, 0);
  in.menuShowing = in.menuVisible = false;
  DecideTick(in);
  EXPECT_EQ(guards.clickTargetQueries, 1);
}

class TriggerRestTest : public testing_support::ActivationFixture {};

// The [Popup Dwell] entry gives Bottom Right a 900 ms rest: ticks at 0, 100 and 800 show nothing,
// and the one at 900 shows the menu.
TEST_F(TriggerRestTest, ARestTimeOfTheFileShowsTheMenuWithoutTheSensitiveCount) {
  Start(Configuration(1, 1, "Sensitive=0\n", "") + "[Popup Dwell]\nBottom Right=900\n");
  fake.screen.cursor = {1279, 799};
  for (int64_t ms : {0, 100, 800}) {
    fake.screen.milliseconds = ms;
    Tick();
    EXPECT_FALSE(menu->MenuShowing()) << ms;
  }
  fake.screen.milliseconds = 900;
  Tick();
  EXPECT_TRUE(menu->MenuShowing());
}

// The press at 250 comes just as the window and its target vanish, yet the corner stays shut even
// at 1500. Only leaving for (600, 400) and coming back shows the menu.
TEST_F(TriggerRestTest, AClickOnTheCloseButtonInTheCornerPopsNothingUntilTheCursorLeaves) {
  Start(Configuration(1, 1, "", "") +
        "[Popup Enabled]\nBottom Right=0\nTop Right=1\nTray Left Click=1\n");
  fake.screen.cursor = {1279, 0};
  fake.screen.clickTargets = {{1279, 0}};
  Tick();
  fake.screen.milliseconds = 250;
  fake.screen.pressed = true;
  fake.screen.clickTargets.clear();  // the window closed
  Tick();
  fake.screen.milliseconds = 1500;
  Tick();
  EXPECT_FALSE(menu->MenuShowing());
  fake.screen.cursor = {600, 400};
  Tick();
  fake.screen.cursor = {1279, 0};
  Tick();
  EXPECT_TRUE(menu->MenuShowing());
}

}  // namespace
}  // namespace tarnwick
