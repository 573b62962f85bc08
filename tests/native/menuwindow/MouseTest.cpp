/*
 * Checks how the lone menu window turns mouse input into launches, a context menu, hover feedback
 * and item moves. Each test starts the fixture from a configuration string and pops the menu up.
 * It then drives FormMouseMove, FormMouseDown and FormMouseUp directly or through the Click and
 * Drag helpers, and checks the fake shell's opened list, the drawn commands and the item table. A
 * press followed by a move into another cell is a drag: it moves items and launches nothing. Every
 * release ends the gesture. MoveByDragTest runs one drag per parameter case over the same
 * two-column grid of six rows.
 */
#include <gtest/gtest.h>

#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

class MouseTest : public testing_support::LoneMenuWindowFixture {};

// A left click passes the item's file, its Para as parameters and its Start as folder to the
// shell, and Mode=2 arrives as show command 3; with default settings the menu then hides.
TEST_F(MouseTest, AClickLaunchesTheItemAndHidesTheMenu) {
  Start(Configuration(1, 2, "",
                      ItemSection("A", "C:\\a.exe", 0, 0, "Para=-x\nStart=C:\\w\nMode=2\n")));
  PopUp();
  Click({0, 0});
  ASSERT_EQ(fake.shell.opened.size(), 1u);
  EXPECT_EQ(fake.shell.opened[0].file, "C:\\a.exe");
  EXPECT_EQ(fake.shell.opened[0].parameters, "-x");
  EXPECT_EQ(fake.shell.opened[0].folder, "C:\\w");
  EXPECT_EQ(fake.shell.opened[0].showCommand, 3);
  EXPECT_FALSE(MenuWindow().visible);
  EXPECT_FALSE(menu->MenuShowing());
}

TEST_F(MouseTest, ClicksOnEmptyCellsOtherButtonsAndWithHideOff) {
  // Tarnwik=0 keeps the menu up after a launch; setting Options().Tarnwik to true later makes a
  // click hide it.
  Start(Configuration(1, 2, "Tarnwik=0\n", ItemSection("A", "a.exe", 0, 0)));
  PopUp();
  // The expected point is the clicked cell's centre converted to screen coordinates, which is
  // where the fake cursor was.
  Click({0, 0}, MouseButton::Right);
  EXPECT_EQ(contextMenu.opened, std::vector<Point>{MenuWindow().ClientToScreen(CentreOf({0, 0}))})
      << "a right click opens the context menu at the cursor";
  contextMenu.Hide();  // as the trigger monitor does once the cursor leaves it
  // The middle button neither launches nor opens anything.
  Click({0, 0}, MouseButton::Middle);
  EXPECT_TRUE(fake.shell.opened.empty());
  Click({0, 0});
  EXPECT_EQ(fake.shell.opened.size(), 1u);
  EXPECT_TRUE(MenuWindow().visible);  // "hide after click" is off

  Options().Tarnwik = true;
  Click({0, 1});  // empty: launches nothing, still hides
  EXPECT_EQ(fake.shell.opened.size(), 1u);
  EXPECT_FALSE(MenuWindow().visible);
}

// A press and a release one pixel apart, both inside the same cell, stay a click, not a drag.
TEST_F(MouseTest, AJitteryClickRightAfterARePlacementStillLaunches) {
  Start(Configuration(1, 1, "", ItemSection("A", "a.exe", 0, 0)));
  PopUp();  // the hot cell is unknown until the mouse moves
  const Point p = CentreOf({0, 0});
  menu->FormMouseDown(MouseButton::Left, p);
  // This move does not leave cell 0,0, so the gesture never sees a cell being left and never turns
  // into a drag; the item stays at column 0, row 0.
  menu->FormMouseMove({p.x + 1, p.y});
  menu->FormMouseUp(MouseButton::Left, {p.x + 1, p.y});
  EXPECT_EQ(fake.shell.opened.size(), 1u);
  EXPECT_EQ(Table().At(0).Column, 0);
  EXPECT_EQ(Table().At(0).Row, 0);
}

// While the button is held over another cell, nothing is highlighted. The old cell is redrawn in
// its normal colours and a one-pixel white line is drawn in row 1's cell. The release moves the
// item to row 1, repaints once and launches nothing.
TEST_F(MouseTest, DraggingShowsOnlyTheDropMarker) {
  Start(Configuration(1, 2, "", ItemSection("A", "a.exe", 0, 0)));
  PopUp();
  menu->FormMouseMove(CentreOf({0, 0}));
  menu->FormMouseDown(MouseButton::Left, CentreOf({0, 0}));
  MenuWindow().drawn.clear();
  menu->FormMouseMove(CentreOf({0, 1}));
  EXPECT_EQ(MenuWindow().drawn, (std::vector<std::string>{
                                    "font MS Sans Serif 8",
                                    "text 2,21,98,39 @30,24 'A' FFFFFF on 000000",
                                    "fill 2,21,100,22 000000",
                                    "fill 2,1,100,2 FFFFFF",
                                }));
  menu->FormMouseUp(MouseButton::Left, CentreOf({0, 1}));
  EXPECT_TRUE(fake.shell.opened.empty());
  EXPECT_EQ(Table().At(0).Row, 1);
  EXPECT_EQ(MenuWindow().repaints, 1);
}

// Whether the gesture is a drag is decided apart from drawing, so a window that cannot be drawn on
// still gets the move.
TEST_F(MouseTest, ADragIsADragEvenWhenTheWindowCouldNotBeDrawnOn) {
  Start(Configuration(1, 2, "", ItemSection("A", "a.exe", 0, 0)));
  PopUp();
  MenuWindow().drawable = false;
  Drag({0, 0}, {0, 1});
  EXPECT_TRUE(fake.shell.opened.empty()) << "the release launched the item";
  EXPECT_EQ(At(0, 1), "A");
}

TEST_F(MouseTest, AGestureEndsAtEveryRelease) {
  Start(Configuration(2, 2, "", ItemSection("A", "a.exe", 0, 0) + ItemSection("B", "b.exe", 1, 1)));
  PopUp();
  // Pressed on A, dragged off the grid and released there.
  menu->FormMouseMove(CentreOf({0, 0}));
  menu->FormMouseDown(MouseButton::Left, CentreOf({0, 0}));
  // Client point 1,1 lies in the window's border, outside every cell.
  menu->FormMouseMove({1, 1});
  menu->FormMouseUp(MouseButton::Left, {1, 1});
  // The next click on B launches B instead of finishing a move from A.
  Click({1, 1});
  EXPECT_EQ(fake.shell.opened.size(), 1u);
  EXPECT_EQ(At(0, 0), "A");
  EXPECT_EQ(At(1, 1), "B");
}

// A press outside every cell gives the gesture no source cell, so the later move into cell 0,0 and
// the release there do nothing.
TEST_F(MouseTest, ADragFromOutsideEveryCellMovesNothing) {
  Start(Configuration(2, 1, "", ItemSection("A", "a.exe", 0, 0)));
  PopUp();
  // One pixel left of the width reported after column 0, a point that belongs to no cell.
  const int groove = menu->WidthAfterColumn(0) - 1;
  menu->FormMouseMove({groove, 10});
  menu->FormMouseDown(MouseButton::Left, {groove, 10});
  menu->FormMouseMove(CentreOf({0, 0}));
  menu->FormMouseUp(MouseButton::Left, CentreOf({0, 0}));
  EXPECT_EQ(At(0, 0), "A");
  EXPECT_TRUE(fake.shell.opened.empty());
}

// One drag and the expected contents of both columns afterwards; name becomes the test's suffix.
struct DragCase {
  const char* name;
  Cell from;
  Cell to;
  // Column 0 holds A..E in rows 0..4 (row 5 empty); column 1 holds X in row 0.
  std::vector<std::string> column0;  // rows 0..5 afterwards
  std::vector<std::string> column1;  // rows 0..5 afterwards
};

class MoveByDragTest : public testing_support::LoneMenuWindowFixture,
                       public testing::WithParamInterface<DragCase> {};

// Builds five items A..E in column 0 and X in column 1, drags once, and reads all twelve cells, ""
// for a free one.
TEST_P(MoveByDragTest, MovesShiftsAndSwaps) {
  std::string items;
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (int row = 0; row < 5; ++row) items += ItemSection(names[row], "x.exe", 0, row);
  items += ItemSection("X", "x.exe", 1, 0);
  Start(Configuration(2, 6, "", items));
  PopUp();
  Drag(GetParam().from, GetParam().to);
  std::vector<std::string> column0;
  std::vector<std::string> column1;
  for (int row = 0; row < 6; ++row) {
    column0.push_back(At(0, row));
    column1.push_back(At(1, row));
  }
  EXPECT_EQ(column0, GetParam().column0);
  EXPECT_EQ(column1, GetParam().column1);
}

// Row 0 is the bottom row, so "down" lowers the row number. Within one column the dragged item is
// inserted and the items between shift one row: from row 4 to row 1 gives A E B C D. Across
// columns the two cells swap, an empty cell included. A drag between two empty cells changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Drags, MoveByDragTest,
                         testing::Values(DragCase{"DownOneRowSwapsWithTheItemBelow",
                                                  {0, 1},
                                                  {0, 0},
                                                  {"B", "A", "C", "D", "E", ""},
                                                  {"X", "", "", "", "", ""}},
                                         DragCase{"DownThreeRowsShiftsTheItemsBetweenUp",
                                                  {0, 4},
                                                  {0, 1},
                                                  {"A", "E", "B", "C", "D", ""},
                                                  {"X", "", "", "", "", ""}},
                                         DragCase{"UpShiftsTheItemsBetweenDown",
                                                  {0, 0},
                                                  {0, 3},
                                                  {"B", "C", "D", "A", "E", ""},
                                                  {"X", "", "", "", "", ""}},
                                         DragCase{"AnEmptySourceMovesTheGap",
                                                  {0, 5},
                                                  {0, 3},
                                                  {"A", "B", "C", "", "D", "E"},
                                                  {"X", "", "", "", "", ""}},
                                         DragCase{"OntoAnEmptyCellOfAnotherColumn",
                                                  {0, 2},
                                                  {1, 4},
                                                  {"A", "B", "", "D", "E", ""},
                                                  {"X", "", "", "", "C", ""}},
                                         DragCase{"OntoAnItemOfAnotherColumnSwaps",
                                                  {0, 2},
                                                  {1, 0},
                                                  {"A", "B", "X", "D", "E", ""},
                                                  {"C", "", "", "", "", ""}},
                                         DragCase{"FromAnEmptyCellPullsTheTargetIn",
                                                  {1, 3},
                                                  {0, 1},
                                                  {"A", "", "C", "D", "E", ""},
                                                  {"X", "", "", "B", "", ""}},
                                         DragCase{"BetweenTwoEmptyCellsChangesNothing",
                                                  {1, 3},
                                                  {1, 5},
                                                  {"A", "B", "C", "D", "E", ""},
                                                  {"X", "", "", "", "", ""}}),
                         [](const testing::TestParamInfo<DragCase>& info) {
                           // gtest builds each test's name from this string, so every case name
                           // must be unique and made of letters and digits.
                           return info.param.name;
                         });

}  // namespace
}  // namespace tarnwick
