// The keyboard in a menu popped up by its hotkey: the moves over grids with free cells and
// separators, and the menu window that answers the keys and accessibility clients.
#include "menuwindow/MenuKeyboard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fakes/MenuWindowFixture.h"
#include "session/Session.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

// A grid as it looks on screen, top row first, leftmost column first ("." and "-" take no
// highlight: a free cell, a separator); letters are cells with these captions.
const std::map<char, std::string> kCaptions = {
    {'A', "Apple"}, {'B', "Cabbage"}, {'C', "Cherry"}, {'D', "Date"}, {'E', "Elder"}};

KeyboardGrid Picture(const std::vector<std::string>& rows) {
  const int rowCount = static_cast<int>(rows.size());
  const int columnCount = static_cast<int>(rows.front().size());
  KeyboardGrid grid(columnCount, rowCount);
  for (int y = 0; y < rowCount; ++y) {
    for (int x = 0; x < columnCount; ++x) {
      const auto caption = kCaptions.find(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
      if (caption != kCaptions.end())
        grid.Set({columnCount - 1 - x, rowCount - 1 - y}, caption->second);
    }
  }
  return grid;
}

// Cells of the picture below by letter: column 0 is the right column, row 0 the bottom row.
constexpr Cell kA{2, 2}, kB{0, 2}, kC{0, 1}, kD{2, 0}, kE{0, 0};

TEST(MenuKeyboard_Grid, ArrowsAndLettersSkipFreeCellsAndSeparators) {
  const KeyboardGrid grid = Picture({"A.B",  //
                                     "-.C",  //
                                     "D.E"});
  struct Case {
    const char* name;
    Cell from;
    int key;
    const char* typed;
    Cell expected;
  };
  const Case cases[] = {
      {"up one row", kE, kKeyUp, "", kC},
      {"up from the top goes round to the bottom", kB, kKeyUp, "", kE},
      {"down from the bottom goes round to the top", kE, kKeyDown, "", kB},
      {"up over a separator", kD, kKeyUp, "", kA},
      {"down over a separator", kA, kKeyDown, "", kD},
      {"left over a free column, to the nearer row, the upper of two", kC, kKeyLeft, "", kA},
      {"right over a free column", kA, kKeyRight, "", kB},
      {"left at the last column stays", kA, kKeyLeft, "", kA},
      {"right at column 0 stays", kE, kKeyRight, "", kE},
      {"from no cell an arrow takes the first", Cell{}, kKeyDown, "", kE},
      {"a key that is no arrow stays", kE, 0x41, "", kE},
      {"a letter goes to the next caption starting with it", kE, 0, "c", kC},
      {"the next one of the same letter", kC, 0, "C", kB},
      {"round to the first again", kB, 0, "c", kC},
      {"a letter of the other column", kE, 0, "a", kA},
      {"a letter nothing starts with stays", kE, 0, "z", kE},
      {"more than a letter", kE, 0, "ch", kC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Cell moved = std::string(c.typed).empty() ? grid.Move(c.from, c.key)
                                                    : grid.NextStartingWith(c.from, c.typed);
    EXPECT_EQ(moved, c.expected) << moved.column << "," << moved.row;
  }
}

TEST(MenuKeyboard_Grid, AGridWithNothingToHighlightKeepsTheCell) {
  const KeyboardGrid grid = Picture({"..", "-."});
  EXPECT_EQ(grid.Move({0, 0}, kKeyUp), (Cell{0, 0}));
  EXPECT_EQ(grid.Move({}, kKeyUp), Cell{});
  EXPECT_EQ(grid.NextStartingWith({}, "a"), Cell{});
}

// Menu "Tools" (id 1) of one column: Alpha at row 2, a separator at row 1, Beta at row 0;
// its hotkey Ctrl+Alt+T.
std::string ToolsMenu(const std::string& settings = "") {
  return "[Setting]\nVersion=2.0\n" + settings +
         "[Menu]\nTarnwick=0\nTools=1\n[Menu Column]\nTarnwick=1\nTools=1\n"
         "[Menu Row]\nTarnwick=1\nTools=3\n[Menu Hotkey]\nTools=3,84\n" +
         ItemSection("Alpha", "alpha.exe", 0, 2, "Type=1\n") +
         ItemSection("Line", "Separator", 0, 1, "Type=1\nPara=Group\n") +
         ItemSection("Beta", "beta.exe", 0, 0, "Type=1\n");
}

class MenuHotkeyTest : public testing_support::LoneMenuWindowFixture {
 protected:
  void PressMenuHotkey() { MenuWindow().events.FormHotkey(kMenuHotkeyIdBase); }
  std::vector<std::string> Launched() const {
    std::vector<std::string> files;
    for (const auto& opened : fake.shell.opened) files.push_back(opened.file);
    return files;
  }
};

TEST_F(MenuHotkeyTest, PopsItsMenuAtTheCursorWithTheKeyboardOnTheFirstCell) {
  Start(ToolsMenu());
  fake.screen.cursor = {300, 200};
  PressMenuHotkey();
  ASSERT_TRUE(menu->IsMenuVisible());
  EXPECT_EQ(menu->CurrentMenuId(), 1);
  EXPECT_EQ(MenuWindow().bounds.left, 300);
  EXPECT_EQ(MenuWindow().bounds.top, 200);
  EXPECT_TRUE(MenuWindow().activated);
  EXPECT_TRUE(menu->HasKeyboard());
  // The cursor is on the frame, not on a cell: column 0, row 0.
  EXPECT_EQ(menu->HotCell(), (Cell{0, 0}));
  EXPECT_EQ(MenuWindow().announcedFocus, std::vector<int>{0});
  // The move the system reports when the window appears under the cursor keeps the cell.
  menu->FormMouseMove({0, 0});
  EXPECT_EQ(menu->HotCell(), (Cell{0, 0}));

  menu->FormKeyDown(kKeyUp);  // over the separator
  EXPECT_EQ(menu->HotCell(), (Cell{0, 2}));
  EXPECT_EQ(MenuWindow().announcedFocus, (std::vector<int>{0, 2}));
  menu->FormKeyDown(kKeyEnter);
  EXPECT_EQ(Launched(), std::vector<std::string>{"alpha.exe"});
  EXPECT_FALSE(menu->IsMenuVisible());  // "Tarnwik": hidden after the launch, as a click
}

TEST_F(MenuHotkeyTest, NearTheScreenEdgeItIsPlacedAsATrayClickPlacesIt) {
  Start(ToolsMenu());
  fake.screen.cursor = {1279, 799};
  PressMenuHotkey();
  EXPECT_EQ(MenuWindow().bounds.right, 1280);
  EXPECT_EQ(MenuWindow().bounds.bottom, 800);
  EXPECT_EQ(menu->HotCell(), (Cell{0, 0}));
}

TEST_F(MenuHotkeyTest, OnAMenuOpenUnderTheCursorTheCellThereComesFirstAndLettersAndEscWork) {
  Start(ToolsMenu("") + "[Popup]\nBottom Right=1\n");
  PopUp();
  const Rect bounds = MenuWindow().bounds;
  // The menu is 102 x 62; its top row (row 2) lies from y 1 to 20 of the window.
  fake.screen.cursor = {bounds.left + 50, bounds.top + 10};
  PressMenuHotkey();
  EXPECT_EQ(MenuWindow().bounds, bounds);
  EXPECT_TRUE(MenuWindow().activated);
  EXPECT_EQ(menu->HotCell(), (Cell{0, 2}));
  menu->FormCharacter("b");
  EXPECT_EQ(menu->HotCell(), (Cell{0, 0}));
  menu->FormCharacter("g");  // the separator's caption does not count
  EXPECT_EQ(menu->HotCell(), (Cell{0, 0}));
  menu->FormKeyDown(kKeyEscape);
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_TRUE(Launched().empty());
}

TEST_F(MenuHotkeyTest, AMenuOfACornerOrTheTrayLeavesTheKeyboardAlone) {
  Start(ToolsMenu());
  PressMenuHotkey();
  menu->HideMenu();
  MenuWindow().activated = false;
  PopUp();
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_FALSE(MenuWindow().activated);
  EXPECT_FALSE(menu->HasKeyboard());
  menu->FormKeyDown(kKeyEscape);
  menu->FormKeyDown(kKeyEnter);
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_TRUE(Launched().empty());
}

TEST_F(MenuHotkeyTest, AccessibilityClientsReadEveryCellAndTheFocusedOne) {
  Start(ToolsMenu());
  PressMenuHotkey();
  menu->FormKeyDown(kKeyUp);
  AccessibleParts parts;
  ASSERT_TRUE(menu->FormAccessibleParts(parts));
  ASSERT_EQ(parts.parts.size(), 3u);
  EXPECT_EQ(parts.parts[0].name, "Beta");
  EXPECT_EQ(parts.parts[1].name, "Group");
  EXPECT_EQ(parts.parts[2].name, "Alpha");
  EXPECT_FALSE(parts.parts[0].focused);
  EXPECT_TRUE(parts.parts[2].focused);
  EXPECT_EQ(parts.parts[2].bounds, menu->Grid().CellRect({0, 2}));
  menu->HideMenu();
  ASSERT_TRUE(menu->FormAccessibleParts(parts));
  EXPECT_TRUE(parts.parts.empty());
}

TEST_F(MenuHotkeyTest, ARemovedMenusHotkeyPopsNothing) {
  Start(ToolsMenu());
  State().SetMenuHotkey(1, 0, 0);
  PressMenuHotkey();
  EXPECT_FALSE(menu->IsMenuVisible());
}

}  // namespace
}  // namespace tarnwick
