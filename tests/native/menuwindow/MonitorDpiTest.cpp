#include <gtest/gtest.h>

#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

// A 144-DPI monitor (2880 x 1620 physical pixels) right of a 96-DPI primary, its top aligned
// with the primary's; the menu window's DPI follows the monitor it is moved to, as the
// system's does.
class MonitorDpiTest : public testing_support::MenuWindowFixture {
 protected:
  void StartOnTwoMonitors() {
    Start(Configuration(
        1, 3, "All Monitors=1\n",
        ItemSection("Notepad", "notepad.exe", 0, 2) + ItemSection("A", "a.exe", 0, 0, "Icon=0\n")));
    Options().TriggerEnabled.fill(true);
    fake.screen.monitors = {{0, 0, 1280, 800}, {1280, 0, 4160, 1620}};
    fake.screen.monitorDpis = {96, 144};
    MenuWindow().dpiOfBounds = [this](const Rect& r) {
      return fake.screen.MonitorDpi({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    };
  }
};

// Each corner of each monitor, in its own physical pixels, pops the menu up laid out at the
// DPI of that monitor and within it: 102 x 62 at 96, 153 x 93 at 144 (rows of 30, a frame
// and a groove of 3, a column of 75 + 75).
TEST_F(MonitorDpiTest, EachCornerPopsTheMenuAtItsMonitorsDpi) {
  StartOnTwoMonitors();
  struct Case {
    const char* name;
    Point cursor;
    int trigger;
    Rect bounds;
    int dpi;
  };
  const Case cases[] = {
      {"144: bottom-right", {4159, 1619}, kTriggerBottomRight, {4007, 1527, 4160, 1620}, 144},
      {"144: top-right", {4159, 0}, kTriggerTopRight, {4007, 0, 4160, 93}, 144},
      {"144: bottom-left, below the primary",
       {1280, 1619},
       kTriggerBottomLeft,
       {1280, 1527, 1433, 1620},
       144},
      {"96: top-left", {0, 0}, kTriggerTopLeft, {0, 0, 102, 62}, 96},
      {"96: bottom-left", {0, 799}, kTriggerBottomLeft, {0, 738, 102, 800}, 96},
      {"96: bottom edge beside the 144 monitor",
       {1279, 799},
       kTriggerBottom,
       {1178, 738, 1280, 800},
       96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.screen.cursor = {640, 400};
    Tick();  // off every trigger: the menu shown before hides
    fake.screen.cursor = c.cursor;
    Tick();
    ASSERT_TRUE(menu->MenuShowing());
    EXPECT_EQ(menu->ActiveTrigger(), c.trigger);
    EXPECT_EQ(MenuWindow().bounds, c.bounds);
    EXPECT_EQ(menu->Grid().dpi, c.dpi);
  }
}

// On the 144-DPI monitor the full paint, the hover and the click all use the scaled grid, and
// the caption is measured and drawn at 144.
TEST_F(MonitorDpiTest, TheMenuOnTheScaledMonitorPaintsAndHitsItsScaledCells) {
  StartOnTwoMonitors();
  fake.screen.cursor = {4159, 1619};
  Tick();
  ASSERT_EQ(MenuWindow().dpi, 144);
  MenuWindow().Repaint();
  const std::vector<std::string>& painted = MenuWindow().painted;
  const std::vector<std::string> frame = {
      "fill 0,0,153,93 000000",  "fill 0,0,153,3 AFAFAF",    "fill 0,0,3,93 AFAFAF",
      "fill 0,90,153,93 5F5F5F", "fill 150,0,153,93 5F5F5F",
  };
  ASSERT_GE(painted.size(), frame.size());
  EXPECT_EQ(std::vector<std::string>(painted.begin(), painted.begin() + 5), frame);
  // Row 2 is the top row, row 0 the bottom one: cells 3..147 wide, 3..29 below their row's top.
  EXPECT_NE(
      std::find(painted.begin(), painted.end(), "text 3,3,147,29 @45,6 'Notepad' FFFFFF on 000000"),
      painted.end());
  EXPECT_NE(
      std::find(painted.begin(), painted.end(), "text 3,63,147,89 @45,66 'A' FFFFFF on 000000"),
      painted.end());
  EXPECT_NE(std::find(painted.begin(), painted.end(), "image 0 @5,65"), painted.end());

  // The pixel above the bottom row's cell (the drop marker's line) is in row 1, the cell's top
  // in row 0; a click there launches the bottom item.
  menu->FormMouseMove({10, 61});
  EXPECT_EQ(menu->HotCell(), (Cell{0, 1}));
  MenuWindow().drawn.clear();
  menu->FormMouseMove({10, 63});
  EXPECT_EQ(MenuWindow().drawn, (std::vector<std::string>{
                                    "font MS Sans Serif 8",
                                    "fill 3,32,147,59 000000",
                                    "text 3,63,147,89 @45,66 'A' 00FFFF on 800000",
                                    "image 0 @5,65",
                                }));
  menu->FormMouseDown(MouseButton::Left, {10, 63});
  menu->FormMouseUp(MouseButton::Left, {10, 63});
  ASSERT_EQ(fake.shell.opened.size(), 1u);
  EXPECT_EQ(fake.shell.opened[0].file, "a.exe");
}

// A menu the system moves to a monitor of another DPI (or whose monitor's scale changes while
// it shows) is laid out again at its anchor; the move the menu makes itself changes nothing.
TEST_F(MonitorDpiTest, ADpiChangeWhileShownLaysTheMenuOutAgain) {
  StartOnTwoMonitors();
  fake.screen.cursor = {4159, 1619};
  Tick();
  ASSERT_EQ(MenuWindow().bounds, (Rect{4007, 1527, 4160, 1620}));
  menu->FormDpiChanged(144, {0, 0, 10, 10});
  EXPECT_EQ(MenuWindow().bounds, (Rect{4007, 1527, 4160, 1620}));

  fake.screen.monitorDpis = {96, 192};
  menu->FormDpiChanged(192, {0, 0, 10, 10});
  EXPECT_EQ(menu->Grid().dpi, 192);
  EXPECT_EQ(MenuWindow().bounds, (Rect{3956, 1496, 4160, 1620}));  // 204 x 124
}

// Placed by the primary screen (All Monitors off), a menu anchored on the scaled monitor
// near its left side lands mostly on the primary: laid out at the DPI it draws at there, not
// at the anchor's.
TEST_F(MonitorDpiTest, AMenuLandingOnAnotherMonitorTakesTheDpiItDrawsAt) {
  StartOnTwoMonitors();
  Options().AllMonitors = false;
  fake.screen.cursor = {1300, 100};
  menu->ShowMenuWithKeyboard(0);
  EXPECT_EQ(MenuWindow().dpi, 96);
  EXPECT_EQ(menu->Grid().dpi, 96);
  EXPECT_EQ(MenuWindow().bounds, (Rect{1199, 100, 1301, 162}));
}

}  // namespace
}  // namespace tarnwick
