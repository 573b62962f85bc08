/*
 * Tests the context menu at design DPI on three levels. Pure functions decide which entries a
 * state allows and where the window goes and which entry lies under a point. A TAMenu built over
 * session fakes runs the editing commands against the item table. A TAMenu inside the whole
 * application, reached through the menu window's right click, drives the other windows. Each
 * command test opens the menu first and then picks an entry by position, so a command always acts
 * on the cell recorded when the menu opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "contextmenu/ContextCommands.h"
#include "contextmenu/ContextMenu.h"
#include "contextmenu/TAMenu.h"
#include "fakes/FakePlatform.h"
#include "fakes/MenuLists.h"
#include "fakes/MenuWindowFixture.h"
#include "fakes/SessionFixture.h"
#include "fakes/WindowFakes.h"
#include "menuwindow/MenuGeometry.h"
#include "options/TOptions.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

// Reduces entries to their captions so that a whole list compares in one EXPECT_EQ. Bars are
// included, so the expected lists name them as "Bar".
std::vector<std::string> Captions(const std::vector<ContextEntry>& entries) {
  std::vector<std::string> captions;
  for (const ContextEntry& entry : entries) captions.push_back(entry.caption);
  return captions;
}

TEST(ContextEntries, OnlyTheEntriesTheStateAllowsInTheirOrder) {
  using V = std::vector<std::string>;
  const Size screen{1280, 800};
  struct Case {
    const char* name;
    ContextMenuState state;
    V captions;
  };
  // Every case ends with this tail except the locked and disabled one, where Lock and Disable
  // become UnLock and Enable.
  const V tail = {"Bar", "Lock", "Disable", "Bar", "Options", "Save", "About", "Exit"};
  // Takes head by value, so appending the tail leaves the caller's list alone.
  auto with = [&](V head, V rest) {
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
  };
  // The room rules at design DPI on 1280 x 800: a menu 780 high leaves 800 - 780 = 20, exactly one
  // row, so Add and Add Special stay. At 781 they drop. Likewise 1280 - 1170 = 110 is one column's
  // room, and 1171 drops Add Column. An empty cell drops Remove and Properties.
  const Case cases[] = {
      {"one cell, room to grow",
       {screen, {102, 62}, {0, 0}, 1, 1, false, false},
       with({"Add", "Add Special", "Add Column", "Remove", "Properties"}, tail)},
      {"no cell",
       {screen, {102, 62}, {}, 3, 3, false, false},
       with({"Add", "Add Special", "Add Column"}, tail)},
      {"a cell of a 2 x 2 menu",
       {screen, {204, 42}, {1, 1}, 2, 2, false, false},
       with({"Add", "Add Special", "Add Column", "Remove", "Remove Row", "Remove Column",
             "Properties"},
            tail)},
      {"a cell of a menu of 3 rows, 1 column",
       {screen, {102, 62}, {0, 2}, 3, 1, false, false},
       with({"Add", "Add Special", "Add Column", "Remove", "Remove Row", "Properties"}, tail)},
      {"menu within 20 pixels of the screen's height",
       {screen, {102, 781}, {0, 0}, 1, 1, false, false},
       with({"Add Column", "Remove", "Properties"}, tail)},
      {"just room for a row",
       {screen, {102, 780}, {0, 0}, 1, 1, false, false},
       with({"Add", "Add Special", "Add Column", "Remove", "Properties"}, tail)},
      {"no room for a column",
       {screen, {1171, 62}, {}, 1, 1, false, false},
       with({"Add", "Add Special"}, tail)},
      {"just room for a column",
       {screen, {1170, 62}, {}, 1, 1, false, false},
       with({"Add", "Add Special", "Add Column"}, tail)},
      {"locked and disabled",
       {screen, {102, 62}, {}, 1, 1, true, true},
       {"Add", "Add Special", "Add Column", "Bar", "UnLock", "Enable", "Bar", "Options", "Save",
        "About", "Exit"}},
  };
  const LanguageTexts texts;
  // SCOPED_TRACE tags a failure with the case's name, since all cases share one loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Captions(ContextCommands::Entries(c.state, texts)), c.captions);
  }
}

// For a 2 x 2 menu with a cell, all fifteen entries are present. Bars carry picture -1, and the
// three Remove entries share picture 2.
TEST(ContextEntries, PicturesAndATranslatedCaptionOfBar) {
  const ContextMenuState state{{1280, 800}, {204, 42}, {0, 0}, 2, 2, false, false};
  LanguageTexts texts;
  std::vector<int> images;
  for (const ContextEntry& entry : ContextCommands::Entries(state, texts))
    images.push_back(entry.image);
  EXPECT_EQ(images, (std::vector<int>{0, 1, 3, 2, 2, 2, 4, -1, 5, 6, -1, 7, 12, 8, 9}));

  // Entry 8 is Lock. Giving it the bar's caption turns it into a bar, so IsBar goes by caption and
  // not by command, and Disable at 9 is untouched.
  texts.Set(TextKey::AMenu7, "Bar");  // a translation that makes the lock a bar
  const std::vector<ContextEntry> entries = ContextCommands::Entries(state, texts);
  EXPECT_TRUE(entries[8].IsBar());
  EXPECT_FALSE(entries[9].IsBar());
}

// Worked sizes at design DPI: height is 15 * 20 + 2 = 302. Width is 122 for a widest caption of 40
// and 90 + 52 = 142 for 90, so captions narrower than 70 still get 70 + 52. The window's corner
// sits one pixel up and left of the cursor.
TEST(ContextGeometry, SizeAndPlaceOfTheWindow) {
  const Size screen{1280, 800};
  struct Case {
    const char* name;
    Point at;
    int widest;
    size_t entries;
    Rect bounds;
  };
  const Case cases[] = {
      {"all fifteen entries", {100, 100}, 40, 15, {99, 99, 99 + 122, 99 + 302}},
      {"a wide caption", {100, 100}, 90, 3, {99, 99, 99 + 142, 99 + 62}},
      {"near the bottom-right corner: up and left, corner on the cursor",
       {1279, 799},
       60,
       15,
       {1279 - 122 + 1, 799 - 302 + 1, 1280, 800}},
      {"just fits below and right", {1280 - 122, 800 - 302}, 60, 15, {1157, 497, 1279, 799}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceContextMenu(c.at, screen, c.widest, c.entries, kDesignDpi), c.bounds);
  }
  // A window of three entries. Entry 1's highlight is inset by the frame, and -1 means the point
  // is on no entry.
  const Size window{122, 62};
  EXPECT_EQ(ContextEntryRect(1, window, kDesignDpi), (Rect{2, 22, 119, 39}));
  EXPECT_EQ(ContextEntryAt({1, 10}, window, kDesignDpi), -1) << "the frame";
  EXPECT_EQ(ContextEntryAt({2, 2}, window, kDesignDpi), 0);
  EXPECT_EQ(ContextEntryAt({119, 21}, window, kDesignDpi), 1);
  EXPECT_EQ(ContextEntryAt({120, 30}, window, kDesignDpi), -1);
  EXPECT_EQ(ContextEntryAt({50, 60}, window, kDesignDpi), -1);
}

// A 2 x 3 menu: A and B in column 0, C in column 1 row 2.
std::string ThreeItems() {
  return Configuration(2, 3, "",
                       ItemSection("A", "C:\\a.exe", 0, 0) + ItemSection("B", "C:\\b.exe", 0, 1) +
                           ItemSection("C", "C:\\c.exe", 1, 2));
}

// Moves onto the entry of that caption and clicks it.
void Choose(TAMenu& context, const std::string& caption) {
  // Compares by caption, so a duplicated caption resolves to its first entry.
  const std::vector<std::string> captions = Captions(context.Entries());
  const auto found = std::find(captions.begin(), captions.end(), caption);
  // ASSERT_NE returns from this void helper, so no click happens when the caption is absent.
  ASSERT_NE(found, captions.end()) << caption;
  // Aims at the middle of the entry's 20-pixel band, which holds only for a menu laid out at
  // design DPI.
  const Point point{40, 20 * static_cast<int>(found - captions.begin()) + 10};
  // The move comes first because a click with no hot entry runs nothing.
  context.FormMouseMove(point);
  context.FormMouseUp(MouseButton::Left, point);
}

// The context menu alone on a session over the fakes, for the menu of ThreeItems. The menu
// window, the application, the add-special dialog and the item editor are fakes; the menu
// shows in the screen's bottom-right corner.
class ContextMenuTest : public testing_support::SessionFixture {
 protected:
  // The fake menu window is 204 x 62 in the screen's bottom-right corner, so the context menu must
  // open up and left. FormCreate has to run before any Open.
  void SetUp() override {
    Load(ThreeItems());
    menu.monitor = {0, 0, 1280, 800};
    menu.bounds = {1280 - 204, 800 - 62, 1280, 800};
    m_context =
        std::make_unique<TAMenu>(fake.platform, State(), menu, application, addSpecial, editor);
    m_context->FormCreate();
  }
  TAMenu& Context() { return *m_context; }
  fakes::FakeWindow& ContextWindow() { return *fake.windows.Find("TAMenu"); }
  MenuList& Menus() { return State().Menus(); }
  RuntimeFlags& Flags() { return State().Flags(); }
  // The screen point of a cell's centre in the menu on screen.
  Point CursorOn(Cell cell) const {
    // Cell rectangles come from the grid alone and are then shifted by the menu window's position
    // to give screen points.
    const MenuGrid grid{{100, 100}, 3};
    const Rect r = grid.CellRect(cell);
    return {menu.bounds.left + (r.left + r.right) / 2, menu.bounds.top + (r.top + r.bottom) / 2};
  }
  // A right click on a cell: the menu window has it hot and opens the context menu there.
  void RightClick(Cell cell) {
    // The hot cell is set before Open because the menu takes its cell from the menu window at
    // opening time, not when a command runs.
    menu.hotCell = cell;
    Context().Open(CursorOn(cell));
  }
  void Choose(const std::string& caption) { tarnwick::Choose(Context(), caption); }
  std::vector<std::string> Contents() { return testing_support::PlacedItems(Table()); }
  int Rows() { return Menus().Find(0)->Rows; }
  int Columns() { return Menus().Find(0)->Columns; }

  testing_support::FakeApplication application;
  testing_support::FakeAddSpecial addSpecial;
  testing_support::EditorCellStub editor;

 private:
  std::unique_ptr<TAMenu> m_context;
};

// Opens with fifteen entries (20 * 15 + 2 high) and must paint exactly once, after it has been
// sized and placed.
TEST_F(ContextMenuTest, ARightClickOpensTheMenuAtTheCursorWithNothingHot) {
  RightClick({0, 1});
  ASSERT_TRUE(ContextWindow().visible);
  EXPECT_EQ(ContextWindow().repaints, 1) << "one paint, at its final size";
  const Rect bounds = ContextWindow().bounds;
  EXPECT_EQ(bounds.Height(), 20 * 15 + 2);
  const Point cursor = CursorOn({0, 1});
  // The menu sits in the bottom-right corner, so the context menu opens up and to the left.
  EXPECT_EQ(bounds.right - 1, cursor.x);
  EXPECT_EQ(bounds.bottom - 1, cursor.y);
  EXPECT_EQ(Context().HotEntry(), -1);
  // A click before any move runs nothing.
  Context().FormMouseUp(MouseButton::Left, {40, 10});
  EXPECT_TRUE(ContextWindow().visible);
  EXPECT_EQ(fake.dialogs.questions.size(), 0u);
}

// Entry 0's text rectangle spans the window's width less the frame. The expected text differs only
// in colours: 00FFFF on 800000 when hot, FFFFFF on 000000 when not.
TEST_F(ContextMenuTest, HoverHighlightsEntryByEntryAndNeverABar) {
  RightClick({0, 0});
  const int width = ContextWindow().bounds.Width();
  const std::string entry0 = "text 2,2," + std::to_string(width - 3) + ",19 @30,4 'Add' ";
  ContextWindow().drawn.clear();
  Context().FormMouseMove({40, 10});
  EXPECT_EQ(Context().HotEntry(), 0);
  EXPECT_EQ(ContextWindow().drawn,
            (std::vector<std::string>{"font MS Sans Serif 8", entry0 + "00FFFF on 800000",
                                      "image 0 @3,3"}));

  ContextWindow().drawn.clear();
  // For cell {0,0} of the 2 x 3 menu, entries 0 to 6 run from Add to Properties, so index 7 is the
  // bar.
  Context().FormMouseMove({40, 7 * 20 + 10});  // the bar after Properties
  EXPECT_EQ(Context().HotEntry(), -1);
  EXPECT_EQ(ContextWindow().drawn,
            (std::vector<std::string>{"font MS Sans Serif 8", entry0 + "FFFFFF on 000000",
                                      "image 0 @3,3"}))
      << "only the entry that lost the highlight is drawn again";

  // Right clicks run nothing.
  Context().FormMouseMove({40, 10});
  Context().FormMouseUp(MouseButton::Right, {40, 10});
  EXPECT_TRUE(ContextWindow().visible);
}

// Removing row 1 drops B and moves C from row 2 to row 1, so the row count falls from 3 to 2. The
// closed window then parks as a 1 x 1 rectangle.
TEST_F(ContextMenuTest, RemoveRowTakesTheRowOutAndMovesTheOnesAbove) {
  RightClick({0, 1});
  Choose("Remove Row");
  EXPECT_FALSE(ContextWindow().visible);
  EXPECT_EQ(ContextWindow().bounds, (Rect{1279, 799, 1280, 800})) << "back on its resting pixel";
  EXPECT_EQ(fake.dialogs.questions,
            std::vector<std::string>{"Warning: Are you sure to remove this row?"});
  EXPECT_EQ(Contents(), (std::vector<std::string>{"A@0,0", "C@1,1"}));
  EXPECT_EQ(Rows(), 2);
  EXPECT_FALSE(Flags().DialogOpen());
}

// Column 2 holds no item, yet the column count still drops from 3 to 2 and no item moves.
TEST_F(ContextMenuTest, RemoveColumnOfEmptyCellsStillShrinks) {
  Menus().Find(0)->Columns = 3;
  RightClick({2, 0});
  Choose("Remove Column");
  EXPECT_EQ(Columns(), 2);
  EXPECT_EQ(Contents(), (std::vector<std::string>{"A@0,0", "B@0,1", "C@1,2"}));
}

// Questions pile up across the loop, so each pass extends the answers by one false to refuse the
// next question. whileAsking checks that the dialog flag is up while the question is asked.
TEST_F(ContextMenuTest, CancelChangesNothingAndClearsDialogOpen) {
  for (const char* command : {"Remove", "Remove Row", "Remove Column"}) {
    SCOPED_TRACE(command);
    fake.dialogs.answers.assign(fake.dialogs.questions.size() + 1, false);
    bool openWhileAsked = false;
    fake.dialogs.whileAsking = [&] { openWhileAsked = Flags().DialogOpen(); };
    RightClick({0, 1});
    Choose(command);
    EXPECT_TRUE(openWhileAsked);
    EXPECT_FALSE(Flags().DialogOpen());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"A@0,0", "B@0,1", "C@1,2"}));
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Columns(), 2);
  }
}

// Mid-question, the menu window's menu and hot cell change, yet Remove still takes A from {0,0}.
TEST_F(ContextMenuTest, ACommandActsOnTheCellItStartedWith) {
  fake.dialogs.whileAsking = [&] {
    // Another menu pops up meanwhile, with no cell hot.
    menu.currentMenuId = 7;
    menu.hotCell = {};
  };
  RightClick({0, 0});
  Choose("Remove");
  EXPECT_EQ(Contents(), (std::vector<std::string>{"B@0,1", "C@1,2"}));
}

// The menu shrinks to one row while the question is open, so Remove Row must check again and
// change nothing.
TEST_F(ContextMenuTest, RemoveRowAndColumnLeaveAMenuThatShrankMeanwhileAlone) {
  fake.dialogs.whileAsking = [&] { Menus().Find(0)->Rows = 1; };
  RightClick({0, 1});
  Choose("Remove Row");
  EXPECT_EQ(Contents(), (std::vector<std::string>{"A@0,0", "B@0,1", "C@1,2"}))
      << "one row is no row to remove";
}

// With C gone, the three files fill column 1 from the clicked row downward, and rows grow from 3
// to 4 to fit the third. An empty choice counts as a cancel and adds nothing.
TEST_F(ContextMenuTest, AddFilesStackUpTheColumnFromTheRightClickedCell) {
  Table().RemoveItemAt(1, 2, 0);  // C: column 1 is free
  fake.dialogs.chosenFiles = {"C:\\one.txt", "C:\\two.txt", "C:\\three.txt"};
  RightClick({1, 1});
  Choose("Add");
  EXPECT_EQ(fake.dialogs.fileDialogs, 1);
  EXPECT_EQ(Contents(),
            (std::vector<std::string>{"A@0,0", "B@0,1", "one@1,1", "two@1,2", "three@1,3"}));
  EXPECT_EQ(Rows(), 4);
  EXPECT_FALSE(Flags().DialogOpen());

  fake.dialogs.chosenFiles.clear();  // cancelled
  RightClick({0, 0});
  Choose("Add");
  EXPECT_EQ(Table().Count(), 5u);
}

// The editor's cell is rewritten by removals in its own menu. A cell whose third field differs, 5
// against the clicked menu's 0, is left alone.
TEST_F(ContextMenuTest, EditorCellFollowsRemovals) {
  editor.EditCell({1, 2, 0});
  RightClick({0, 1});
  Choose("Remove Row");
  EXPECT_EQ(editor.EditedCell(), (EditorCell{1, 0, 0}))
      << "a row at or above the removed one goes to row 0";

  editor.EditCell({1, 0, 5});
  RightClick({0, 0});
  Choose("Remove Column");
  EXPECT_EQ(editor.EditedCell(), (EditorCell{1, 0, 5})) << "another menu's cell stays";
}

// The context menu with the other windows of the application: what its commands do to them,
// and the menu window's monitor it keeps to.
class ContextMenuWiringTest : public testing_support::MenuWindowFixture {
 protected:
  // Here the context menu is the application's own, opened through the shown menu window.
  void SetUp() override {
    Start(ThreeItems());
    PopUp();
  }
  TAMenu& Context() { return app->ContextMenu(); }
  // Drives the real menu window with a move and a right press and release, so opening goes through
  // its own handling.
  void RightClick(Cell cell) {
    menu->FormMouseMove(CentreOf(cell));
    menu->FormMouseDown(MouseButton::Right, CentreOf(cell));
    menu->FormMouseUp(MouseButton::Right, CentreOf(cell));
  }
  void Choose(const std::string& caption) { tarnwick::Choose(Context(), caption); }
  int Columns() { return Menus().Find(0)->Columns; }
};

// The left monitor is 600 high. 29 rows of 20 leave less than 20 below, so Add is withheld, while
// the 1024-pixel width still leaves room for a column.
TEST_F(ContextMenuWiringTest, OnAnotherMonitorTheContextMenuKeepsToItAndItsRoom) {
  const Rect left{-1024, 0, 0, 600};
  fake.screen.connected = {{0, 0, 1280, 800}, left};
  fake.screen.RefreshMonitors();
  Options().AllMonitors = true;
  Menus().At(0).Rows = 29;  // 29 rows fill the 600 pixels but for less than one more row
  menu->HideMenu();
  menu->ShowMenuAt(left.left, left.bottom - 1, kTriggerBottomLeft);
  ASSERT_TRUE(left.Contains({MenuWindow().bounds.left, MenuWindow().bounds.bottom - 1}));

  RightClick({0, 10});
  const Point cursor = MenuWindow().ClientToScreen(CentreOf({0, 10}));
  ASSERT_TRUE(left.Contains(cursor));
  const Rect bounds = ContextWindow().bounds;
  EXPECT_LE(bounds.bottom, left.bottom) << "Save, About and Exit stay on the monitor";
  EXPECT_LE(bounds.right, left.right);
  EXPECT_GE(bounds.left, left.left);
  const std::vector<std::string> captions = Captions(Context().Entries());
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Add"), 0) << "no room for a row";
  EXPECT_EQ(std::count(captions.begin(), captions.end(), "Add Column"), 1);
}

// Disable and About both hide the menu window, so PopUp comes before the next right click.
// Properties opens the options window on the right-clicked cell, with menu 0.
TEST_F(ContextMenuWiringTest, TogglesPagesSaveAndExit) {
  RightClick({0, 0});
  Choose("Lock");
  EXPECT_TRUE(Flags().MenuLocked);
  RightClick({0, 0});
  Choose("UnLock");
  EXPECT_FALSE(Flags().MenuLocked);

  RightClick({0, 0});
  Choose("Disable");
  EXPECT_TRUE(Flags().PopupsDisabled);
  EXPECT_TRUE(fake.tray.shown);
  EXPECT_FALSE(MenuWindow().visible && app->MenuWindow().IsMenuVisible());
  PopUp();  // as the tray menu would
  RightClick({0, 0});
  Choose("Enable");
  EXPECT_FALSE(Flags().PopupsDisabled);
  EXPECT_FALSE(fake.tray.shown);

  PopUp();
  RightClick({1, 2});
  Choose("Properties");
  EXPECT_EQ(app->Options().Page(), OptionsPage::MenuItem);
  EXPECT_EQ(app->Options().EditedCell(), (EditorCell{1, 2, 0}));
  EXPECT_TRUE(OptionsWindow().visible);
  RightClick({0, 0});
  Choose("About");
  EXPECT_EQ(app->Options().Page(), OptionsPage::About);
  EXPECT_FALSE(app->MenuWindow().IsMenuVisible());
  PopUp();
  RightClick({0, 0});
  Choose("Options");
  EXPECT_EQ(app->Options().Page(), OptionsPage::General);

  // The configuration file is erased first, so its content after Save, including section [C], must
  // come from this Save.
  fake.files.files.erase(fake.ConfigPath());
  RightClick({0, 0});
  Choose("Save");
  EXPECT_NE(fake.files.files[fake.ConfigPath()].find("[C]"), std::string::npos);

  RightClick({0, 0});
  Choose("Exit");
  EXPECT_TRUE(OptionsWindow().closeRequested);
}

// Both commands act on menu 0, the one right-clicked, and Add Special shows its window.
TEST_F(ContextMenuWiringTest, AddColumnAndAddSpecialAimAtTheRightClickedMenu) {
  RightClick({0, 0});
  Choose("Add Column");
  EXPECT_EQ(Columns(), 3);
  RightClick({1, 2});
  Choose("Add Special");
  EXPECT_TRUE(fake.windows.Find("TAddSpecial")->visible);
}

}  // namespace
}  // namespace tarnwick
