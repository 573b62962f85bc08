/*
 * Checks DecideTick, which turns one TickInput into TickActions: raise, hide, hide the context
 * menu, and the trigger to show, with -1 for none. The input holds the cursor, the screen or
 * monitor rectangles, the enabled triggers, the menu and context-menu state, and the guards a fake
 * screen answers. The two table tests call it directly and build a fresh input for each case. The
 * fixture tests instead drive the running monitor with Tick() against fake.screen, so state
 * carried between ticks (hit counts, the monitors read, a held button) is exercised in call order,
 * and each test calls Start before its first Tick. The last test checks that the options window's
 * timer feeds those ticks.
 */
#include "activation/TriggerMonitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "fakes/ActivationFixture.h"
#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;

// The primary screen is 1280 by 800, so its outermost pixels are x 1279 and y 799; the corner and
// edge cases sit on exactly those coordinates, and one pixel less misses.
constexpr Size kScreen{1280, 800};
// A 202 by 62 menu flush with the bottom-right corner, given to every case with a visible menu; a
// cursor with x below 1078 or y below 738 is off it, as in the leaving cases at (1000, 750).
constexpr Rect kMenuAtBottomRight{1078, 738, 1280, 800};

// Indices 0 and 8 on. The cases below show index 0 firing at the bottom-right corner, 2 at
// bottom-left and 3 at top-left, while 4 to 7 fire on the right, left, bottom and top edges.
constexpr std::array<bool, kTriggerCount> kDefaults{true,  false, false, false, false,
                                                    false, false, false, true,  false};
// Only the four edge triggers, 4 to 7.
constexpr std::array<bool, kTriggerCount> kEdges{false, false, false, false, true,
                                                 true,  true,  true,  false, false};
// Only the right edge, 4.
constexpr std::array<bool, kTriggerCount> kRightOnly{false, false, false, false, true,
                                                     false, false, false, false, false};
// Every corner and edge trigger from 0 to 7; the last two indices stay off.
constexpr std::array<bool, kTriggerCount> kAll{true, true, true, true,  true,
                                               true, true, true, false, false};

// One tick, by what differs from the defaults: the default triggers, corners excluded, the menu
// resting, and nothing to do.
struct TickCase {
  const char* name;
  Point cursor;
  // The input keeps a pointer to this array, so the case must outlive the DecideTick call, which
  // Decide ensures.
  std::array<bool, kTriggerCount> enabled = kDefaults;
  bool excludeCorners = true;
  // State of the menu: -2 resting/hidden, else the trigger that opened the visible menu.
  int openedBy = -2;
  bool locked = false;
  bool contextOpen = false;
  bool popupsDisabled = false;
  // Compared on raiseMenu, hideMenu, hideContextMenu and showTrigger; fields not named keep their
  // defaults, which the no-action cases rely on.
  TickActions expected = {};
  bool buttonHeld = false;
  bool fullscreen = false;
  // Whether the fullscreen answer is heeded at all; with it off, a fullscreen program no longer
  // blocks the corner.
  bool fullscreenGuard = true;
};

TickActions Decide(const TickCase& c) {
  fakes::FakeScreen guards;
  guards.buttonHeld = c.buttonHeld;
  guards.fullscreen = c.fullscreen;
  TickInput in;
  in.guards = &guards;
  in.fullscreenGuard = c.fullscreenGuard;
  in.cursor = c.cursor;
  in.screen = kScreen;
  in.menuLocked = c.locked;
  in.popupsDisabled = c.popupsDisabled;
  in.excludeCorners = c.excludeCorners;
  in.triggerEnabled = &c.enabled;
  in.menuVisible = c.openedBy != -2;
  in.menuShowing = c.openedBy != -2;
  in.activeTrigger = c.openedBy == -2 ? -1 : c.openedBy;
  in.menuBounds = c.openedBy == -2 ? Rect{} : kMenuAtBottomRight;
  in.contextVisible = c.contextOpen;
  in.contextBounds = c.contextOpen ? Rect{900, 600, 1000, 700} : Rect{};
  return DecideTick(in);
}

// Each case is one tick from a fresh state. Worked example: at (0, 799) with kAll and a menu
// opened by trigger 0, the cursor is off the menu, so the menu hides, and the same tick finds the
// enabled bottom-left corner and shows 2. With popups disabled or a held button, only the hide
// remains.
TEST(TriggerMonitor_DecideTick, Table) {
  const TickCase cases[] = {
      {.name = "bottom-right corner pops up",
       .cursor = {1279, 799},
       .expected = {.showTrigger = 0}},
      {.name = "one pixel short pops nothing", .cursor = {1278, 799}},
      {.name = "corners first", .cursor = {0, 0}, .enabled = kAll, .expected = {.showTrigger = 3}},
      {.name = "excluded corner fires no edge", .cursor = {1279, 0}, .enabled = kRightOnly},
      {.name = "right edge below the corner",
       .cursor = {1279, 1},
       .enabled = kRightOnly,
       .expected = {.showTrigger = 4}},
      {.name = "corners not excluded: Right before Bottom",
       .cursor = {1279, 799},
       .enabled = kEdges,
       .excludeCorners = false,
       .expected = {.showTrigger = 4}},
      {.name = "corners not excluded: Left before Top",
       .cursor = {0, 0},
       .enabled = kEdges,
       .excludeCorners = false,
       .expected = {.showTrigger = 5}},
      {.name = "top edge on a monitor right of the primary",
       .cursor = {1500, 0},
       .enabled = kEdges,
       .expected = {.showTrigger = 7}},
      {.name = "beyond the primary, off its edges", .cursor = {1500, 300}, .enabled = kEdges},
      {.name = "disabled activation pops nothing", .cursor = {1279, 799}, .popupsDisabled = true},
      {.name = "inside the menu: nothing", .cursor = {1100, 750}, .openedBy = 0},
      {.name = "leaving a corner menu hides it",
       .cursor = {1000, 750},
       .openedBy = 0,
       .expected = {.hideMenu = true}},
      {.name = "an edge holds its menu", .cursor = {1279, 300}, .enabled = kEdges, .openedBy = 4},
      {.name = "an edge menu hides off the edge",
       .cursor = {1278, 300},
       .enabled = kEdges,
       .openedBy = 4,
       .expected = {.hideMenu = true}},
      {.name = "an excluded corner does not hold",
       .cursor = {1279, 0},
       .enabled = kEdges,
       .openedBy = 4,
       .expected = {.hideMenu = true}},
      {.name = "a corner held when not excluded",
       .cursor = {1279, 0},
       .enabled = kEdges,
       .excludeCorners = false,
       .openedBy = 4},
      {.name = "hidden and re-armed in one tick",
       .cursor = {0, 799},
       .enabled = kAll,
       .openedBy = 0,
       .expected = {.hideMenu = true, .showTrigger = 2}},
      {.name = "still disabled after hiding",
       .cursor = {0, 799},
       .enabled = kAll,
       .openedBy = 0,
       .popupsDisabled = true,
       .expected = {.hideMenu = true}},
      {.name = "locked: raised, never hidden",
       .cursor = {500, 300},
       .openedBy = 0,
       .locked = true,
       .expected = {.raiseMenu = true}},
      {.name = "locked with the context menu open: not raised",
       .cursor = {950, 650},
       .openedBy = 0,
       .locked = true,
       .contextOpen = true},
      {.name = "on the context menu: both stay",
       .cursor = {950, 650},
       .openedBy = 0,
       .contextOpen = true},
      {.name = "off both: both hide",
       .cursor = {500, 300},
       .openedBy = 0,
       .contextOpen = true,
       .expected = {.hideMenu = true, .hideContextMenu = true}},
      {.name = "locked, off the context menu: it hides",
       .cursor = {500, 300},
       .openedBy = 0,
       .locked = true,
       .contextOpen = true,
       .expected = {.hideContextMenu = true}},
      {.name = "a held button keeps the corner shut", .cursor = {1279, 799}, .buttonHeld = true},
      {.name = "a held button does not keep a menu open",
       .cursor = {1000, 750},
       .openedBy = 0,
       .expected = {.hideMenu = true},
       .buttonHeld = true},
      {.name = "a held button: hidden, not re-armed",
       .cursor = {0, 799},
       .enabled = kAll,
       .openedBy = 0,
       .expected = {.hideMenu = true},
       .buttonHeld = true},
      {.name = "a fullscreen program keeps the corner shut",
       .cursor = {1279, 799},
       .fullscreen = true},
      {.name = "guard off: the corner pops over a fullscreen program",
       .cursor = {1279, 799},
       .expected = {.showTrigger = 0},
       .fullscreen = true,
       .fullscreenGuard = false},
      {.name = "a fullscreen program does not hold a menu open",
       .cursor = {1000, 750},
       .openedBy = 0,
       .expected = {.hideMenu = true},
       .fullscreen = true},
  };
  for (const TickCase& c : cases) {
    // All cases share one loop, so this labels any failure with the case's name.
    SCOPED_TRACE(c.name);
    const TickActions actual = Decide(c);
    EXPECT_EQ(actual.raiseMenu, c.expected.raiseMenu);
    EXPECT_EQ(actual.hideMenu, c.expected.hideMenu);
    EXPECT_EQ(actual.hideContextMenu, c.expected.hideContextMenu);
    EXPECT_EQ(actual.showTrigger, c.expected.showTrigger);
  }
}

// Monitor layouts, primary at 0,0.
const std::vector<Rect> kSideBySide{{0, 0, 1280, 800}, {1280, 0, 2560, 800}};
// A taller monitor left of the primary (negative x), and another taller one right of it.
const std::vector<Rect> kThreeInARow{{-1920, 0, 0, 1080}, {0, 0, 1280, 800}, {1280, 0, 2560, 1024}};
// An upper monitor whose bottom meets the primary's top, so the primary's top row is an inner
// edge.
const std::vector<Rect> kOneAbove{{0, 0, 1280, 800}, {0, -1024, 1280, 0}};
// The primary sits in the middle; only the upper monitor's top row and the lower one's bottom row
// are outer.
const std::vector<Rect> kThreeStacked{{0, -800, 1280, 0}, {0, 0, 1280, 800}, {0, 800, 1280, 1600}};
// Two monitors reported at the same origin (mirrored, or an X server without per-output layout).
const std::vector<Rect> kOverlapping{{0, 0, 1280, 800}, {0, 0, 1024, 768}};

struct MonitorCase {
  const char* name;
  // A reference, so it must name one of the layouts above, which outlive the cases.
  const std::vector<Rect>& monitors;
  bool allMonitors;
  Point cursor;
  std::array<bool, kTriggerCount> enabled;
  bool excludeCorners;
  int openedBy;  // -2: no menu; else the trigger of a visible menu away from the cursor
  TickActions expected = {};
};

// With allMonitors set, only edges and corners on the outside of the whole layout fire. In
// kThreeInARow, the left monitor's right edge at (-1, 900) is beside nothing because the primary
// ends at y 800, so 4 fires; at (-1, 400) the primary lies beside it and nothing does. On
// kSideBySide at (1279, 0), the top edge continues onto the second monitor, so there is no corner
// and only the top edge, 7, fires.
TEST(TriggerMonitor_DecideTick, EveryMonitorsOuterCornersAndEdges) {
  const MonitorCase cases[] = {
      {"off: only the primary, its right edge",
       kSideBySide,
       false,
       {1279, 400},
       kEdges,
       true,
       -2,
       {false, false, false, 4}},
      {"off: nothing on the second monitor's right edge",
       kSideBySide,
       false,
       {2559, 400},
       kEdges,
       true,
       -2,
       {}},
      {"inner edge between two monitors", kSideBySide, true, {1279, 400}, kEdges, true, -2, {}},
      {"inner edge from the other side", kSideBySide, true, {1280, 400}, kEdges, true, -2, {}},
      {"outer right edge of the second monitor",
       kSideBySide,
       true,
       {2559, 400},
       kEdges,
       true,
       -2,
       {false, false, false, 4}},
      {"outer bottom-right corner",
       kSideBySide,
       true,
       {2559, 799},
       kAll,
       true,
       -2,
       {false, false, false, 0}},
      {"top-left corner of the primary",
       kSideBySide,
       true,
       {0, 0},
       kAll,
       true,
       -2,
       {false, false, false, 3}},
      {"where the top edge crosses monitors: top, no corner",
       kSideBySide,
       true,
       {1279, 0},
       kAll,
       true,
       -2,
       {false, false, false, 7}},
      {"bottom edge of the second monitor",
       kSideBySide,
       true,
       {1500, 799},
       kEdges,
       true,
       -2,
       {false, false, false, 6}},
      {"off every monitor: nothing", kSideBySide, true, {-5, 400}, kAll, false, -2, {}},
      {"negative origin: top-left corner",
       kThreeInARow,
       true,
       {-1920, 0},
       kAll,
       true,
       -2,
       {false, false, false, 3}},
      {"negative origin: left edge",
       kThreeInARow,
       true,
       {-1920, 500},
       kEdges,
       true,
       -2,
       {false, false, false, 5}},
      {"beside the shorter primary the edge is outer",
       kThreeInARow,
       true,
       {-1, 900},
       kEdges,
       true,
       -2,
       {false, false, false, 4}},
      {"beside the primary the edge is inner", kThreeInARow, true, {-1, 400}, kEdges, true, -2, {}},
      {"a corner below the primary's bottom",
       kThreeInARow,
       true,
       {-1, 1079},
       kAll,
       true,
       -2,
       {false, false, false, 0}},
      {"the primary's bottom meets the left monitor: no corner",
       kThreeInARow,
       true,
       {0, 799},
       kEdges,
       true,
       -2,
       {false, false, false, 6}},
      {"below the primary, the taller right monitor's left edge",
       kThreeInARow,
       true,
       {1280, 900},
       kEdges,
       true,
       -2,
       {false, false, false, 5}},
      {"stacked: the primary's top is inner", kOneAbove, true, {600, 0}, kEdges, true, -2, {}},
      {"stacked: the upper monitor's top",
       kOneAbove,
       true,
       {600, -1024},
       kEdges,
       true,
       -2,
       {false, false, false, 7}},
      {"stacked: the upper monitor's top-left corner",
       kOneAbove,
       true,
       {0, -1024},
       kAll,
       true,
       -2,
       {false, false, false, 3}},
      {"stacked: the primary's top-left pixel is on the left edge",
       kOneAbove,
       true,
       {0, 0},
       kAll,
       true,
       -2,
       {false, false, false, 5}},
      {"three stacked: the middle's bottom is inner",
       kThreeStacked,
       true,
       {600, 799},
       kEdges,
       true,
       -2,
       {}},
      {"three stacked: the lowest monitor's bottom",
       kThreeStacked,
       true,
       {600, 1599},
       kEdges,
       true,
       -2,
       {false, false, false, 6}},
      {"three stacked: the middle's left edge",
       kThreeStacked,
       true,
       {0, 400},
       kEdges,
       true,
       -2,
       {false, false, false, 5}},
      {"overlapping: the smaller one's edge lies inside the larger",
       kOverlapping,
       true,
       {1023, 400},
       kEdges,
       true,
       -2,
       {}},
      {"overlapping: the larger one's corner",
       kOverlapping,
       true,
       {1279, 799},
       kAll,
       true,
       -2,
       {false, false, false, 0}},
      {"a top menu holds across the seam", kSideBySide, true, {1280, 0}, kEdges, true, 7, {}},
      {"a right menu hides on the inner edge",
       kSideBySide,
       true,
       {1279, 400},
       kEdges,
       true,
       4,
       {false, true, false, -1}},
  };
  // Guards are left unset here, so only geometry and the menu's trigger decide. The menu sits at
  // (300, 300), away from every cursor, and only hideMenu and showTrigger are compared.
  for (const MonitorCase& c : cases) {
    SCOPED_TRACE(c.name);
    TickInput in;
    in.cursor = c.cursor;
    in.screen = kScreen;
    in.allMonitors = c.allMonitors;
    in.monitors = c.monitors;
    in.excludeCorners = c.excludeCorners;
    in.triggerEnabled = &c.enabled;
    in.menuVisible = in.menuShowing = c.openedBy != -2;
    in.activeTrigger = c.openedBy == -2 ? -1 : c.openedBy;
    in.menuBounds = c.openedBy == -2 ? Rect{} : Rect{300, 300, 402, 322};
    const TickActions actual = DecideTick(in);
    EXPECT_EQ(actual.hideMenu, c.expected.hideMenu);
    EXPECT_EQ(actual.showTrigger, c.expected.showTrigger);
  }
}

class TriggerMonitorTest : public testing_support::ActivationFixture {};

// A corner tick shows a 102 by 22 menu whose right and bottom sides touch the screen's corner at
// (1280, 800); a tick back in the middle hides it and clears MenuShowing.
TEST_F(TriggerMonitorTest, TicksPopUpAndHideTheMenu) {
  Start(Configuration(1, 1, "", ""));
  fake.screen.cursor = {600, 400};
  Tick();
  EXPECT_FALSE(MenuWindow().visible);  // the resting pixel hides at the first tick

  fake.screen.cursor = {1279, 799};
  Tick();
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_EQ(MenuWindow().bounds, (Rect{1178, 778, 1280, 800}));

  fake.screen.cursor = {600, 400};
  Tick();
  EXPECT_FALSE(MenuWindow().visible);
  EXPECT_FALSE(menu->MenuShowing());
}

// With Sensitive=0, three ticks in the corner do not show the menu, but three more after one tick
// away do, so leaving the corner does not reset the hits.
TEST_F(TriggerMonitorTest, DwellHitsAddUpAcrossVisits) {
  Start(Configuration(1, 1, "Sensitive=0\n", ""));
  for (int visit = 0; visit < 2; ++visit) {
    for (int hit = 0; hit < 3; ++hit) {
      fake.screen.cursor = {1279, 799};
      Tick();
    }
    EXPECT_EQ(menu->MenuShowing(), visit == 1);
    fake.screen.cursor = {600, 400};
    if (visit == 0) Tick();
  }
}

// Two ticks with the button held pop nothing; the first tick after release, still in the corner,
// shows the menu.
TEST_F(TriggerMonitorTest, AHeldButtonDelaysTheCornerUntilTheNextTickAfterItsRelease) {
  Start(Configuration(1, 1, "", ""));
  fake.screen.cursor = {1279, 799};
  fake.screen.buttonHeld = true;
  Tick();
  Tick();
  EXPECT_FALSE(menu->MenuShowing());
  fake.screen.buttonHeld = false;
  Tick();
  EXPECT_TRUE(menu->MenuShowing());
}

// The query counter shows the order of the guards: with the button held, the corner stops before
// fullscreen is asked. Once the button is released, the question is asked once and its yes blocks
// the menu; a later no lets the next tick show it.
TEST_F(TriggerMonitorTest, TheFullscreenQuestionIsAskedOnlyWhenACornerWouldPopUp) {
  Start(Configuration(1, 1, "", ""));
  fake.screen.fullscreen = true;
  fake.screen.cursor = {600, 400};
  Tick();
  fake.screen.cursor = {1279, 799};
  fake.screen.buttonHeld = true;
  Tick();
  EXPECT_EQ(fake.screen.fullscreenQueries, 0);
  fake.screen.buttonHeld = false;
  Tick();
  EXPECT_EQ(fake.screen.fullscreenQueries, 1);
  EXPECT_FALSE(menu->MenuShowing());
  fake.screen.fullscreen = false;  // the program ended or went to a window
  Tick();
  EXPECT_TRUE(menu->MenuShowing());
}

// Each menu is placed flush with its own monitor's corner. (-1, 1079) gives 102 by 22 ending at
// (0, 1080), and (2559, 1023) ends at (2560, 1024). The tick at (-500, 500) hides the first menu
// before the second corner is reached.
TEST_F(TriggerMonitorTest, WithEveryMonitorTheMenuOpensOnTheMonitorOfItsCorner) {
  Start(Configuration(1, 1, "All Monitors=1\n", ""));
  fake.screen.monitors = kThreeInARow;
  fake.screen.cursor = {-1, 1079};  // the left monitor's bottom-right corner
  Tick();
  ASSERT_TRUE(menu->MenuShowing());
  EXPECT_EQ(MenuWindow().bounds, (Rect{-102, 1058, 0, 1080}));
  fake.screen.cursor = {-500, 500};
  Tick();
  fake.screen.cursor = {2559, 1023};  // the right monitor's, lower than the primary's
  Tick();
  EXPECT_EQ(MenuWindow().bounds, (Rect{2458, 1002, 2560, 1024}));
}

// fake.screen.monitors is what is read at start, and fake.screen.connected is the layout after the
// change. Until FormDisplayChange, (2559, 799) lies off the only monitor read; afterwards it is
// the outer bottom-right corner of the side-by-side pair.
TEST_F(TriggerMonitorTest, TheMonitorsAreReadAgainWhenTheDisplayLayoutChanges) {
  Start(Configuration(1, 1, "All Monitors=1\n", ""));
  fake.screen.monitors = {{0, 0, 1280, 800}};
  fake.screen.connected = kSideBySide;
  fake.screen.cursor = {2559, 799};
  Tick();
  EXPECT_FALSE(menu->MenuShowing()) << "a monitor not yet read";
  MenuWindow().events.FormDisplayChange();
  Tick();
  EXPECT_TRUE(menu->MenuShowing());
}

// A tick with the cursor at (600, 400), outside the context menu's 100..200 square, hides it.
TEST_F(TriggerMonitorTest, TheContextMenuHidesWhenTheCursorLeavesIt) {
  Start(Configuration(1, 1, "", ""));
  contextMenu.visible = true;
  contextMenu.bounds = {100, 100, 200, 200};
  fake.screen.cursor = {600, 400};
  Tick();
  EXPECT_FALSE(contextMenu.visible);
}

// The application starts the monitor on the options window, which hands its ticks on.
class TriggerMonitorWiringTest : public testing_support::MenuWindowFixture {};

// Start arms the options window's timer at 100 ms under kTriggerTimerId. A timer event with that
// id runs one tick, so the cursor in the corner shows the menu.
TEST_F(TriggerMonitorWiringTest, TheTimerRunsFromStartEveryHundredMilliseconds) {
  Start(Configuration(1, 1, "", ""));
  EXPECT_EQ(OptionsWindow().timers.at(kTriggerTimerId), 100);
  fake.screen.cursor = {1279, 799};
  OptionsWindow().events.FormTimer(kTriggerTimerId);
  EXPECT_TRUE(menu->MenuShowing());
}

}  // namespace
}  // namespace tarnwick
