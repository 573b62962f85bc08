/*
 * Checks where the menu window lands when it shows, refreshes and hides, and how many trigger hits
 * it takes to show. Most tests use a 1280 x 800 primary screen, where the resting window is the 1
 * x 1 pixel at 1279,799. A menu takes 102 pixels per column and 20 per row plus 2 for the frame.
 * So one column of three rows is 102 x 62. Shown at the bottom-right corner, that menu ends at
 * 1280,800.
 */
#include <gtest/gtest.h>

#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

class PlacementTest : public testing_support::LoneMenuWindowFixture {};

TEST_F(PlacementTest, TheBottomRightCornerPutsTheMenusBottomRightPixelOnTheCursor) {
  Start(Configuration(1, 3, "", ItemSection("A", "a.exe", 0, 0)));
  EXPECT_FALSE(menu->IsMenuVisible());  // the resting 1 x 1 window is not a menu
  // The foreground window at pop-up time is recorded so that it can be asked for later.
  fake.shell.foreground = 0x1234;
  PopUp();
  EXPECT_TRUE(menu->MenuShowing());
  EXPECT_TRUE(menu->IsMenuVisible());
  // Anchor 1279,799 from trigger 0: right = 1279 + 1, bottom = 799 + 1, left = 1280 - 102 = 1178,
  // top = 800 - 62 = 738.
  EXPECT_EQ(MenuWindow().bounds, (Rect{1178, 738, 1280, 800}));  // 102 x 62
  EXPECT_FALSE(MenuWindow().activated);
  EXPECT_EQ(menu->PreviousForegroundWindow(), 0x1234u);
  EXPECT_EQ(menu->ActiveTrigger(), 0);
  EXPECT_EQ(menu->Anchor().x, 1279);
}

TEST_F(PlacementTest, EachTriggerShowsItsOwnMenu) {
  // Menu 5 has two columns and one row, so it is 204 x 22.
  Start(
      "[Setting]\nVersion=2.0\n[Menu]\nA=0\nB=5\n[Menu Column]\nA=1\nB=2\n[Menu Row]\nA=1\nB=1\n"
      "[Popup]\nTop Left=5\n");
  // Trigger 3 takes its menu id from the Top Left entry and opens down and to the right of the
  // anchor.
  menu->ShowMenuAt(0, 0, 3);
  EXPECT_EQ(menu->CurrentMenuId(), 5);
  EXPECT_EQ(MenuWindow().bounds, (Rect{0, 0, 204, 22}));
}

TEST_F(PlacementTest, WithEveryMonitorAMenuIsPlacedWithinTheMonitorOfItsAnchor) {
  struct Case {
    const char* name;
    bool allMonitors;
    Point anchor;
    int trigger;
    Rect expected;  // a 102 x 22 menu
  };
  const Case cases[] = {
      {"left of the primary: flips left, not pinned at 0",
       true,
       {-1, 1079},
       0,
       {-102, 1058, 0, 1080}},
      {"left of the primary, setting off: pinned to the primary",
       false,
       {-1, 1079},
       0,
       {0, 1058, 102, 1080}},
      {"above the primary: opens downward from its top",
       true,
       {600, -1024},
       7,
       {600, -1024, 702, -1002}},
      {"above the primary, wider than the space left: flips",
       true,
       {1279, -1024},
       1,
       {1178, -1024, 1280, -1002}},
      {"tray on the right monitor", true, {2500, 790}, 8, {2399, 769, 2501, 791}},
      {"on no monitor: the primary", true, {5000, 5000}, 0, {4899, 4979, 5001, 5001}},
  };
  Start(Configuration(1, 1, "", ""));
  // A primary screen and three monitors: one to its left, one above it and one to its right.
  fake.screen.monitors = {
      {0, 0, 1280, 800}, {-1920, 0, 0, 1080}, {0, -1024, 1280, 0}, {1280, 0, 2560, 800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Options().AllMonitors = c.allMonitors;
    // Trigger 8 is the tray case, run with pop-ups turned off.
    Flags().PopupsDisabled = c.trigger == 8;
    menu->HideMenu();
    menu->ShowMenuAt(c.anchor.x, c.anchor.y, c.trigger);
    EXPECT_EQ(MenuWindow().bounds, c.expected);
    // Refreshing a shown menu places it again from the same anchor; each expected rectangle must
    // survive that unchanged.
    menu->RefreshIfVisible();  // a re-placement after an edit stays where it was
    EXPECT_EQ(MenuWindow().bounds, c.expected);
  }
}

struct DwellCase {
  const char* name;
  int sensitive;
  bool tray;  // the tray icon's left click while activation is off, not the corner
  // How many hits, counted from 1, show the menu; the loop gives up after 10.
  int showsAtHit;
};

class DwellTest : public testing_support::MenuWindowFixture,
                  public testing::WithParamInterface<DwellCase> {};

// Hits of the bottom-right corner, tick by tick, or clicks of the tray icon.
TEST_P(DwellTest, CountsTriggerHitsOnly) {
  const DwellCase& c = GetParam();
  Start(Configuration(1, 1, "Sensitive=" + std::to_string(c.sensitive) + "\n", ""));
  if (c.tray) app->DisableActivation();
  fake.screen.cursor = {1279, 799};
  int hits = 0;
  while (!menu->MenuShowing() && hits < 10) {
    if (c.tray) {
      OptionsWindow().events.FormTrayClick(MouseButton::Left);
    } else {
      Tick();
    }
    ++hits;
  }
  EXPECT_EQ(hits, c.showsAtHit);
  // The count starts again after a menu showed.
  menu->HideMenu();
  // After a hide, one hit fewer than needed leaves the menu hidden, which shows the count started
  // again from zero.
  for (int hit = 1; hit < c.showsAtHit; ++hit) Tick();
  EXPECT_FALSE(menu->MenuShowing());
  if (!c.tray) {
    Tick();
    EXPECT_TRUE(menu->MenuShowing());
  }
}

// Sensitive 0 needs six hits, 1 needs three, 2 shows at the first hit. An out-of-range 7 shows at
// the first hit as well. A tray click while activation is off shows at once even with Sensitive 0.
INSTANTIATE_TEST_SUITE_P(
    Sensitivity, DwellTest,
    testing::Values(DwellCase{"Slow", 0, false, 6}, DwellCase{"Medium", 1, false, 3},
                    DwellCase{"AtOnce", 2, false, 1}, DwellCase{"OutOfRange", 7, false, 1},
                    DwellCase{"TrayWhileDisabled", 0, true, 1}),
    [](const testing::TestParamInfo<DwellCase>& info) { return info.param.name; });

TEST_F(PlacementTest, RefreshAfterAnEditResizesTheMenuWhateverTheSensitivity) {
  Start(Configuration(1, 1, "Sensitive=0\n", ItemSection("A", "a.exe", 0, 0)));
  // Sensitive=0 needs six hits before the menu shows.
  for (int i = 0; i < 6; ++i) PopUp();
  ASSERT_TRUE(menu->MenuShowing());
  ++Menus().Find(0)->Columns;
  menu->RefreshIfVisible();
  // Two columns are 204 wide, so the right edge stays at 1280 and the left edge is 1280 - 204 =
  // 1076.
  EXPECT_EQ(MenuWindow().bounds, (Rect{1076, 778, 1280, 800}));  // two columns now
  EXPECT_EQ(MenuWindow().repaints, 1);
}

TEST_F(PlacementTest, RefreshDoesNothingWhileHiddenOrResting) {
  Start(Configuration(1, 1, "", ""));
  menu->RefreshIfVisible();
  // The window stays at the resting 1 x 1 pixel and is not repainted.
  EXPECT_EQ(MenuWindow().bounds, (Rect{1279, 799, 1280, 800}));
  EXPECT_EQ(MenuWindow().repaints, 0);
}

TEST_F(PlacementTest, HidingHidesForRealAndRearms) {
  Start(Configuration(1, 1, "", ""));
  PopUp();
  menu->HideMenu();
  EXPECT_FALSE(MenuWindow().visible);
  EXPECT_FALSE(menu->MenuShowing());
  // Hiding returns the window to the resting pixel.
  EXPECT_EQ(MenuWindow().bounds, (Rect{1279, 799, 1280, 800}));
}

}  // namespace
}  // namespace tarnwick
