/*
 * Exercises the Popup page of the options window: the trigger list with check boxes, the menu list
 * with its name box, the menu buttons, the rest box, the hotkey row, and the connector drawn from
 * the selected trigger row to its menu row. StartWith starts the application and brings the Popup
 * page forward, so its controls exist before a test uses them. ChooseMenu acts as the user by
 * setting the list selection and then firing the change event. Paint records the canvas calls, and
 * LinkLines picks the connector's segments and arrow picture out of them. TriggerLinkOf, which
 * computes the connector, is also checked on its own with numeric cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/MenuLists.h"
#include "fakes/MenuWindowFixture.h"
#include "model/MenuEdits.h"
#include "options/PopupPage.h"
#include "options/TOptions.h"

namespace tarnwick {
namespace {

using testing_support::ItemSection;

// Three menus; "Bottom Right" pops Work, "Top" pops Games, the rest the first menu.
std::string ThreeMenus(const std::string& popup = "Bottom Right=4\nTop=7\n",
                       const std::string& items = "") {
  // Menu ids 0, 4 and 7 are in rows 0, 1 and 2. Bottom Right and Tray Left Click start enabled,
  // and the popup lines can be replaced by a caller.
  return "[Setting]\nVersion=2.0\n[Menu]\nTarnwick=0\nWork=4\nGames=7\n[Menu "
         "Column]\nTarnwick=1\nWork=2\nGames=1\n"
         "[Menu Row]\nTarnwick=1\nWork=2\nGames=1\n[Popup Enabled]\nBottom Right=1\nTray Left "
         "Click=1\n[Popup]\n" +
         popup + items;
}

// Client points of the page's controls: the page lies at 8,40.
Point TriggerCaption(int row) { return {8 + 18 + 40, 40 + 42 + row * 13 + 6}; }
Point TriggerCheck(int row) { return {8 + 18 + 7, 40 + 42 + row * 13 + 6}; }
// The menu buttons are in one column at page x 368.
constexpr Point kAdd{8 + 368 + 8, 40 + 49 + 8};
constexpr Point kRemove{8 + 368 + 8, 40 + 73 + 8};
constexpr Point kRename{8 + 368 + 8, 40 + 189 + 8};
constexpr Point kImport{8 + 368 + 8, 40 + 105 + 8};
constexpr Point kExport{8 + 368 + 8, 40 + 129 + 8};

class PopupPageTest : public testing_support::MenuWindowFixture {
 protected:
  void StartWith(const std::string& configuration) {
    Start(configuration);
    options = &app->Options();
    options->ShowPage(OptionsPage::Popup);
  }
  void Click(Point p) {
    options->FormMouseDown(MouseButton::Left, p);
    options->FormMouseUp(MouseButton::Left, p);
  }
  // The user chooses a menu row, as the list box reports it.
  void ChooseMenu(int row) {
    // The selection is set before the event, since the page reads it while handling the change.
    ListBox1().selected = row;
    OptionsWindow().events.FormControlChanged(PopupPage::kMenuList);
  }
  fakes::FakeListBox& ListBox1() { return *OptionsWindow().listBoxes.at(PopupPage::kMenuList); }
  fakes::FakeEditBox& NameBox() { return *OptionsWindow().editBoxes.at(PopupPage::kMenuName); }
  tarnwick::MenuList& Menus() { return app->State().Menus(); }
  // Descriptions and cells of a menu's items, in table order.
  std::vector<std::string> ItemsOf(int menuId) {
    return testing_support::PlacedItems(Table(), menuId);
  }
  std::vector<std::string> Paint() {
    fakes::RecordingCanvas canvas;
    options->FormPaint(canvas);
    return canvas.calls;
  }
  std::vector<std::string> LinkLines() {
    std::vector<std::string> lines;
    for (const std::string& call : Paint()) {
      // These are the connector's start x and bend x, 172 and 196, when the trigger names fit,
      // plus the arrow picture 17. The long-name test filters by pen colour instead, because its x
      // values move.
      if (call.rfind("line 172,", 0) == 0 || call.rfind("line 196,", 0) == 0 ||
          call.rfind("image 17 ", 0) == 0) {
        lines.push_back(call);
      }
    }
    return lines;
  }

  TOptions* options = nullptr;
};

TEST(TriggerLinkTest, RunsFromTheMiddleOfTheTriggerRowToTheMiddleOfTheMenuRowAsShown) {
  struct Case {
    int trigger, menu, top;
    std::optional<TriggerLink> link;
  };
  const Case cases[] = {
      {0, 0, 0, TriggerLink{7, 7, -1}},
      {3, 1, 0, TriggerLink{46, 20, 25}},
      {9, 0, 0, TriggerLink{124, 7, 57}},
      {0, 4, 0, TriggerLink{7, 59, 25}},     // (7 + 59) / 2 - 8
      {0, 1, 0, TriggerLink{7, 20, 5}},      // 27 / 2 rounds toward zero
      {2, 15, 6, TriggerLink{33, 124, 70}},  // the list scrolled down by six rows
      {2, 30, 0, TriggerLink{33, 158, 87}},  // out of sight below: drawn to the list's edge
      {2, 1, 5, TriggerLink{33, 0, 8}},      // out of sight above
      {-1, 0, 0, std::nullopt},
      {0, -1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.trigger) + "/" + std::to_string(c.menu) + "/" +
                 std::to_string(c.top));
    EXPECT_EQ(TriggerLinkOf(c.trigger, c.menu, c.top, LinkGeometry{13, 7, 159, 16}), c.link);
  }
}

TEST_F(PopupPageTest, LoadsTheMenusWithTheFirstTriggerSelectedAndItsMenuPointedAt) {
  StartWith(ThreeMenus());
  EXPECT_EQ(ListBox1().items, (std::vector<std::string>{"Tarnwick", "Work", "Games"}));
  EXPECT_EQ(options->Popup().SelectedTrigger(), 0);
  // Bottom Right is trigger 0 and opens id 4, so Work, in row 1, is selected.
  EXPECT_EQ(ListBox1().selected, 1);
  EXPECT_EQ(NameBox().text, "Work");
  EXPECT_EQ(NameBox().caret, 4u) << "the caret after the name";
  // Both lists start at client y 82, so trigger row 0 centres at 89 and menu row 1 at 102.
  EXPECT_EQ(LinkLines(), (std::vector<std::string>{
                             "line 172,89 196,89 FFFFFF w2", "line 196,89 196,102 FFFFFF w2",
                             "line 196,102 220,102 FFFFFF w2", "image 17 @188,87"}));
  const std::vector<std::string> calls = Paint();
  // The selected Bottom Right row and the unselected Tray Left Click row, which is row 8
  // (82+8*13=186), are painted in different colours.
  for (const char* expected : {"text 41,82,167,95 @43,82 'Bottom Right' FFFFFF on 800000",
                               "text 41,186,167,199 @43,186 'Tray Left Click' 000000 on FFFFFF"}) {
    EXPECT_NE(std::find(calls.begin(), calls.end(), expected), calls.end()) << expected;
  }
}

// A trigger name longer than the list's room widens the list into the connector, as far as
// the connector keeps room for its arrow: its start moves with the list's edge, its bend and
// arrow half as far, its end stays at the menu list. At the fake's six pixels a byte, the list
// (141 wide, names 17 into it, 2 short of its edge) holds 20 bytes.
TEST_F(PopupPageTest, ALongTriggerNameWidensTheListIntoTheConnector) {
  struct Case {
    int bytes;  // of the "Tray Right Click" name
    int listRight, start, bend, arrowLeft;
  };
  const Case cases[] = {
      {20, 167, 172, 196, 188},  // fits: as drawn in English
      {22, 177, 182, 201, 193},  // 10 pixels more
      {40, 183, 188, 204, 196},  // as far as it goes: 16, the connector 32 from start to end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Popup12 is the caption of the Tray Right Click row, which is row 9, so its text cell starts
    // at y 199.
    fake.files.files[fake.host.folder + "Language.ini"] =
        "[Language]\nPopup12=" + std::string(static_cast<size_t>(c.bytes), 'x') + "\n";
    StartWith(ThreeMenus());
    std::vector<std::string> link;
    std::string lastRow;
    for (const std::string& call : Paint()) {
      if (call.find("FFFFFF w2") != std::string::npos || call.rfind("image 17 ", 0) == 0)
        link.push_back(call);
      if (call.find("'" + std::string(static_cast<size_t>(c.bytes), 'x') + "'") !=
          std::string::npos)
        lastRow = call;
    }
    const auto at = [](int x, int y) { return std::to_string(x) + "," + std::to_string(y); };
    EXPECT_EQ(link, (std::vector<std::string>{
                        "line " + at(c.start, 89) + " " + at(c.bend, 89) + " FFFFFF w2",
                        "line " + at(c.bend, 89) + " " + at(c.bend, 102) + " FFFFFF w2",
                        "line " + at(c.bend, 102) + " 220,102 FFFFFF w2",
                        "image 17 @" + at(c.arrowLeft, 87)}));
    EXPECT_EQ(lastRow.substr(0, lastRow.find(" @")), "text 41,199," + at(c.listRight, 212));
  }
}

TEST_F(PopupPageTest, ATriggerWhoseMenuIsNotThereSelectsNoMenuAndDrawsNoConnector) {
  // Bottom Right names a menu that does not exist and Top Left a negative id; neither selects a
  // row or draws a connector.
  StartWith(ThreeMenus("Bottom Right=5\nTop Left=-3\n"));
  EXPECT_EQ(ListBox1().selected, -1);
  EXPECT_EQ(NameBox().text, "");
  EXPECT_TRUE(LinkLines().empty());
  Click(TriggerCaption(kTriggerTop));
  EXPECT_EQ(ListBox1().selected, 0) << "a trigger without an entry opens menu 0";
  Click(TriggerCaption(kTriggerTopLeft));
  EXPECT_EQ(ListBox1().selected, -1);
  EXPECT_EQ(NameBox().text, "");
  // Selecting a trigger only reads its menu; the stray -3 is kept as stored.
  EXPECT_EQ(Options().TriggerMenuIds[kTriggerTopLeft], -3) << "selecting changes nothing";
}

TEST_F(PopupPageTest, ChoosingAMenuAssignsItToTheSelectedTriggerAtOnce) {
  StartWith(ThreeMenus());
  Click(TriggerCaption(kTriggerTop));
  EXPECT_EQ(ListBox1().selected, 2);
  EXPECT_EQ(NameBox().text, "Games");
  ChooseMenu(1);
  // The list change writes the trigger's menu id straight into the session.
  EXPECT_EQ(Options().TriggerMenuIds[kTriggerTop], 4);
  EXPECT_EQ(NameBox().text, "Work");
  EXPECT_FALSE(Options().TriggerEnabled[kTriggerTop])
      << "choosing a menu does not check the trigger";
  // The trigger pops it up from now on, with nothing applied or saved.
  Options().TriggerEnabled[kTriggerTop] = true;
  menu->ShowMenuAt(640, 0, kTriggerTop);
  EXPECT_EQ(menu->CurrentMenuId(), 4);
  // Top is row 7, so the connector now starts at y 82+7*13+7=180.
  EXPECT_EQ(LinkLines().front(), "line 172,180 196,180 FFFFFF w2");
}

TEST_F(PopupPageTest, CheckMarksToggleOnTheirBoxAndEachGroupKeepsOneActiveSource) {
  StartWith(ThreeMenus());
  Click(TriggerCaption(kTriggerLeft));
  // Only the check box toggles; the caption only selects the row.
  EXPECT_FALSE(Options().TriggerEnabled[kTriggerLeft]) << "a click on the caption only selects";
  EXPECT_EQ(options->Popup().SelectedTrigger(), kTriggerLeft);
  Click(TriggerCheck(kTriggerBottomRight));
  // Bottom Right is the only enabled screen trigger, so its box refuses to uncheck. Once Top is
  // checked, Bottom Right can be turned off.
  EXPECT_TRUE(Options().TriggerEnabled[kTriggerBottomRight]) << "the only screen source stays";
  EXPECT_EQ(options->Popup().SelectedTrigger(), kTriggerBottomRight)
      << "the press on a box selects its row";
  Click(TriggerCheck(kTriggerTrayRightClick));
  EXPECT_TRUE(Options().TriggerEnabled[kTriggerTrayRightClick]);
  Click(TriggerCheck(kTriggerTrayRightClick));
  // Tray Right Click may be turned off because Tray Left Click is still enabled.
  EXPECT_FALSE(Options().TriggerEnabled[kTriggerTrayRightClick]) << "the left click stays active";
  Click(TriggerCheck(kTriggerTrayLeftClick));
  EXPECT_TRUE(Options().TriggerEnabled[kTriggerTrayLeftClick]);
  Click(TriggerCheck(kTriggerTop));
  Click(TriggerCheck(kTriggerBottomRight));
  EXPECT_FALSE(Options().TriggerEnabled[kTriggerBottomRight]);
  EXPECT_TRUE(Options().TriggerEnabled[kTriggerTop]);
}

// The rest box and the hotkey row follow the selected trigger and menu, and what is set there
// is in the session at once; a refused combination shows "(in use)" in red.
TEST_F(PopupPageTest, TheRestBoxAndTheHotkeyRowEditTheSelectedTriggerAndMenu) {
  StartWith(ThreeMenus("Bottom Right=4\n", "[Popup Dwell]\nTop=250\n"));
  fakes::FakeEditBox& rest = *OptionsWindow().editBoxes.at(PopupPage::kRest);
  fakes::FakeEditBox& hotkey = *OptionsWindow().editBoxes.at(PopupPage::kHotkey);
  // Bottom Right has no stored rest, so the box shows 0.
  EXPECT_EQ(rest.text, "0");
  rest.text = "900";
  // The edit-change event stores the typed rest for the selected trigger.
  OptionsWindow().events.FormEditChanged(PopupPage::kRest);
  EXPECT_EQ(Options().TriggerRestMs[kTriggerBottomRight], 900);
  Click(TriggerCaption(kTriggerTop));
  EXPECT_EQ(rest.text, "250");

  ChooseMenu(1);
  // The Ctrl toggle of the hotkey row is at page 120,221.
  Click({8 + 120 + 8, 40 + 221 + 8});  // Ctrl
  OptionsWindow().events.FormEditKeyDown(PopupPage::kHotkey, 87);
  OptionsWindow().events.FormEditKeyUp(PopupPage::kHotkey, 87);
  EXPECT_EQ(hotkey.text, "Ctrl+W");
  EXPECT_EQ(hotkey.textColor, 0x000000u);
  ASSERT_NE(Options().MenuHotkeyOf(4), nullptr);
  EXPECT_EQ(Options().MenuHotkeyOf(4)->modifiers, 2);
  Options().MenuHotkeys.front().registered = false;  // as a clash found at registration
  ChooseMenu(0);
  EXPECT_EQ(hotkey.text, "");
  ChooseMenu(1);
  // The refused combination is shown with "(in use)" and in the page's in-use colour until it is
  // changed.
  EXPECT_EQ(hotkey.text, "Ctrl+W (in use)");
  EXPECT_EQ(hotkey.textColor, PopupPage::kInUseText);
}

TEST_F(PopupPageTest, AddSelectsTheNewMenuWithoutReassigningTheTriggerAndRenameUsesTheTypedName) {
  StartWith(ThreeMenus());
  Click(kAdd);
  EXPECT_EQ(ListBox1().items.back(), "New Menu");
  EXPECT_EQ(ListBox1().selected, 3);
  EXPECT_EQ(NameBox().text, "New Menu");
  EXPECT_EQ(NameBox().caret, 8u);
  // With ids 0, 4 and 7 taken, the new menu is given id 1 here.
  EXPECT_EQ(testing_support::IdsOf(Menus()).back(), 1);
  EXPECT_EQ(Options().TriggerMenuIds[kTriggerBottomRight], 4);
  NameBox().text = " work ";
  Click(kRename);
  // " work " is trimmed and clashes with Work despite the case, so it becomes "work (2)".
  EXPECT_EQ(testing_support::NamesOf(Menus())[3], "work (2)");
  EXPECT_EQ(ListBox1().items[3], "work (2)");
  EXPECT_EQ(ListBox1().selected, 3);
  EXPECT_EQ(NameBox().text, "work (2)");
  // A name that is only blanks is refused, and the box goes back to the kept name.
  NameBox().text = "  ";
  Click(kRename);
  EXPECT_EQ(testing_support::NamesOf(Menus())[3], "work (2)");
  EXPECT_EQ(NameBox().text, "work (2)") << "the box shows the name kept";
}

TEST_F(PopupPageTest, RemoveMovesTriggersEditorAndMenuWindowToTheFirstMenuAndRefusesTheLast) {
  // Three triggers open Work and Right opens Games. Work has an item with a hotkey and one placed
  // at 9,30; Games has one item.
  StartWith(ThreeMenus("Bottom Right=4\nTop=4\nLeft=4\nRight=7\n",
                       ItemSection("W1", "C:\\w.exe", 0, 0, "Type=4\nMod=2\nKeyCode=87\n") +
                           ItemSection("Far", "C:\\f.exe", 9, 30, "Type=4\n") +
                           ItemSection("G1", "C:\\g.exe", 0, 0, "Type=7\n")));
  options->EditCell({1, 1, 4});
  // Work is shown by a trigger, so the test can check that removing it hides the menu window.
  menu->ShowMenuAt(1279, 799, kTriggerBottomRight);
  ASSERT_TRUE(menu->IsMenuVisible());
  ASSERT_EQ(menu->CurrentMenuId(), 4);
  ASSERT_EQ(ListBox1().selected, 1);
  Click(kRemove);
  EXPECT_EQ(testing_support::NamesOf(Menus()), (std::vector<std::string>{"Tarnwick", "Games"}));
  for (const int trigger : {kTriggerBottomRight, kTriggerTop, kTriggerLeft}) {
    EXPECT_EQ(Options().TriggerMenuIds[trigger], 0) << trigger;
  }
  EXPECT_EQ(Options().TriggerMenuIds[kTriggerRight], 7);
  // Both of Work's items go with it, including the one at 9,30, and only G1 is left.
  ASSERT_EQ(Table().Count(), 1u);
  EXPECT_EQ(Table().At(0).Description, "G1");
  EXPECT_EQ(fake.hotkeys.registered.size(), 0u) << "the removed item's hotkey is given back";
  EXPECT_EQ(options->EditedCell(), (EditorCell{0, 0, 0}));
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_EQ(menu->CurrentMenuId(), 0);
  // The list shows the selected trigger's new menu.
  EXPECT_EQ(ListBox1().selected, 0);
  EXPECT_EQ(NameBox().text, "Tarnwick");

  // Games, now row 1, is removed. Right falls back to 0, and the last menu, Tarnwick, cannot be
  // removed.
  ChooseMenu(1);
  Click(kRemove);
  ChooseMenu(0);
  Click(kRemove);
  EXPECT_EQ(testing_support::NamesOf(Menus()), (std::vector<std::string>{"Tarnwick"}))
      << "the last menu stays";
  EXPECT_EQ(Options().TriggerMenuIds[kTriggerRight], 0);
}

TEST_F(PopupPageTest, AMenuExportedAndImportedBackIsASecondMenuWithTheSameItemsAndSize) {
  StartWith(ThreeMenus("Bottom Right=4\n", ItemSection("W1", "C:\\w.exe", 0, 0, "Type=4\n") +
                                               ItemSection("W2", "C:\\v.exe", 1, 1, "Type=4\n") +
                                               ItemSection("G1", "C:\\g.exe", 0, 0, "Type=7\n")));
  ASSERT_EQ(ListBox1().selected, 1);
  fake.dialogs.chosenExportFile = "C:\\Out\\Work.ini";
  // The name box's text is offered as the file name, and the menu is written to the chosen file.
  Click(kExport);
  EXPECT_EQ(fake.dialogs.exportProposals, (std::vector<std::string>{"Work"}))
      << "the name box proposes the name";
  ASSERT_TRUE(fake.files.files.contains("C:\\Out\\Work.ini"));

  // Tarnwick has one row of 20 pixels; 2 more are added around it.
  menu->ShowMenuAt(0, 0, kTriggerTopLeft);  // the first menu, of one row
  ASSERT_EQ(MenuWindow().bounds.Height(), 20 + 2);
  fake.dialogs.chosenImportFile = "C:\\Out\\Work.ini";
  Click(kImport);
  EXPECT_EQ(testing_support::NamesOf(Menus()),
            (std::vector<std::string>{"Tarnwick", "Work", "Games", "Work (2)"}));
  EXPECT_EQ(testing_support::IdsOf(Menus()).back(), 1);
  // The imported menu is given id 1 and copies of the items, each description suffixed " (2)", at
  // the same cells.
  EXPECT_EQ(ItemsOf(1), (std::vector<std::string>{"W1 (2)@0,0", "W2 (2)@1,1"}));
  EXPECT_EQ(ItemsOf(4), (std::vector<std::string>{"W1@0,0", "W2@1,1"}));
  // The imported menu keeps the exported menu's size of 2 by 2.
  EXPECT_EQ(Menus().Find(1)->Columns, 2);
  EXPECT_EQ(Menus().Find(1)->Rows, 2);
  EXPECT_EQ(ListBox1().items.back(), "Work (2)");
  EXPECT_EQ(ListBox1().selected, 3);
  EXPECT_EQ(NameBox().text, "Work (2)");
  EXPECT_EQ(Options().TriggerMenuIds[kTriggerBottomRight], 4)
      << "no trigger opens the imported menu yet";
  // The menu showing is laid out again for the menu now current, the one the items went into.
  EXPECT_EQ(MenuWindow().bounds.Height(), 2 * 20 + 2);
}

TEST_F(PopupPageTest, ItsControlsShowOnlyWhileThePageIsInFrontAndItsButtonsHaveHints) {
  StartWith(ThreeMenus());
  EXPECT_TRUE(ListBox1().visible);
  EXPECT_TRUE(NameBox().visible);
  EXPECT_EQ(ListBox1().rowHeight, 13);
  options->ShowPage(OptionsPage::General);
  // Bringing General forward hides the page's list and name box.
  EXPECT_FALSE(ListBox1().visible);
  EXPECT_FALSE(NameBox().visible);
  // Nothing of the page answers a click while it is behind.
  const bool bottomRight = Options().TriggerEnabled[kTriggerBottomRight];
  // The check box and Add clicks fall on the General page now, so neither the trigger flags nor
  // the menu count change.
  Click(TriggerCheck(kTriggerTop));
  Click(kAdd);
  EXPECT_EQ(Menus().Count(), 3u);
  EXPECT_EQ(Options().TriggerEnabled[kTriggerBottomRight], bottomRight);
  EXPECT_FALSE(Options().TriggerEnabled[kTriggerTop]);

  options->ShowPage(OptionsPage::Popup);
  std::vector<std::string> hints;
  // The button hints are read from the window after the page is shown again.
  for (const Hint& hint : OptionsWindow().hints) hints.push_back(hint.text);
  for (const char* hint :
       {"Add menu", "Remove menu", "Import menu", "Export menu", "Rename menu"}) {
    EXPECT_NE(std::find(hints.begin(), hints.end(), hint), hints.end()) << hint;
  }
}

}  // namespace
}  // namespace tarnwick
