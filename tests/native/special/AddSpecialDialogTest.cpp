/*
 * Drives the add-special dialog through its fake window the way a user would. The dialog opens on
 * a right-clicked cell, and a kind is picked by setting the list selection and firing the change
 * event. Texts are typed into the edit boxes, and Apply or Cancel is clicked by point. Results are
 * read back from the session's item table and menu list, so each test checks both what the dialog
 * shows and what it added. Within one test the same dialog is opened again and again, so texts and
 * colour carry over between openings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/MenuLists.h"
#include "fakes/MenuWindowFixture.h"
#include "fakes/SessionFixture.h"
#include "special/TAddSpecial.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

// The add-special dialog alone on a session over the fakes, opened for cells of a 2 x 3 menu:
// A and B in column 0, C in column 1 row 2. The menu window is a fake.
class AddSpecialDialogTest : public testing_support::SessionFixture {
 protected:
  void SetUp() override {
    // Two columns and three rows, where column 1 has rows 0 and 1 free above C. The placeholder
    // test fills those two cells.
    Load(Configuration(2, 3, "",
                       ItemSection("A", "C:\\a.exe", 0, 0) + ItemSection("B", "C:\\b.exe", 0, 1) +
                           ItemSection("C", "C:\\c.exe", 1, 2)));
    m_dialog = std::make_unique<TAddSpecial>(fake.platform, State(), menu);
    m_dialog->FormCreate();
  }
  TAddSpecial& Special() { return *m_dialog; }
  fakes::FakeWindow& Dialog() { return *fake.windows.Find("TAddSpecial"); }
  fakes::FakeListBox& Kinds() { return *Dialog().listBoxes.at(TAddSpecial::kKindList); }
  fakes::FakeEditBox& First() { return *Dialog().editBoxes.at(TAddSpecial::kParameter1); }
  fakes::FakeEditBox& Second() { return *Dialog().editBoxes.at(TAddSpecial::kParameter2); }
  // As the context menu's Add Special opens it, on a cell of menu 0.
  void OpenAt(Cell cell) { Special().Open(cell, 0); }
  // Setting the selection alone changes nothing; the dialog only lays out its controls again on
  // the control-changed event.
  void ChooseKind(int index) {
    Kinds().selected = index;
    Dialog().events.FormControlChanged(TAddSpecial::kKindList);
  }
  void ClickAt(Point point) {
    Dialog().events.FormMouseDown(MouseButton::Left, point);
    Dialog().events.FormMouseUp(MouseButton::Left, point);
  }
  // At 96 DPI the Apply picture spans 292..307 by 98..113, so {300, 106} falls inside it.
  void Apply() { ClickAt({300, 106}); }
  void Cancel() { ClickAt({228, 106}); }
  std::vector<std::string> Contents() { return testing_support::PlacedItems(Table()); }
  int Columns() { return State().Menus().Find(0)->Columns; }

 private:
  std::unique_ptr<TAddSpecial> m_dialog;
};

TEST_F(AddSpecialDialogTest, OpensOnFakeEmptyWithOnlyTheNumberBox) {
  OpenAt({1, 0});
  ASSERT_TRUE(Dialog().visible);
  EXPECT_EQ(Kinds().items, (std::vector<std::string>{"Fake Empty", "New Row", "New Column",
                                                     "Windows Message", "Separator"}));
  EXPECT_EQ(Kinds().selected, 0);
  EXPECT_TRUE(First().enabled);
  EXPECT_FALSE(Second().enabled);
  EXPECT_EQ(Special().Layout().parameter1, "Number");
  EXPECT_EQ(Special().Layout().parameter2, "No use");
  EXPECT_FALSE(Special().Layout().colorEnabled);
  ClickAt({345, 70});  // the swatch is off for placeholders
  EXPECT_TRUE(fake.dialogs.colorPresets.empty());
}

TEST_F(AddSpecialDialogTest, ApplyAddsAtTheRightClickedCellAndTheDialogKeepsItsTexts) {
  OpenAt({1, 0});
  First().text = "2";
  Apply();
  EXPECT_FALSE(Dialog().visible);
  // From {1, 0} the two placeholders take the free cells downward in column 1 and stop before C at
  // row 2.
  EXPECT_EQ(Contents(),
            (std::vector<std::string>{"A@0,0", "B@0,1", "C@1,2", "Empty@1,0", "Empty (2)@1,1"}));

  OpenAt({0, 1});
  EXPECT_EQ(First().text, "2") << "kept from the last opening";
  ChooseKind(4);  // Separator, in the chosen colour
  EXPECT_TRUE(Special().Layout().colorEnabled);
  fake.dialogs.chosenColor = 0x0000FF;
  ClickAt({345, 70});
  // The colour dialog opened once, with white as its preset, and its answer 0x0000FF becomes the
  // separator's colour.
  EXPECT_EQ(fake.dialogs.colorPresets, std::vector<Color>{0xFFFFFF});
  First().text = "Tools";
  Apply();
  // Opened on B's occupied cell {0, 1}, the separator lands in the next free row of column 0,
  // which is row 2.
  EXPECT_EQ(Table().At(Table().Count() - 1).Description, "Separator");
  EXPECT_EQ(Table().At(Table().Count() - 1).Parameters, "Tools");
  EXPECT_EQ(Table().At(Table().Count() - 1).ItemColor, 0x0000FFu);
  EXPECT_EQ(Table().At(Table().Count() - 1).Row, 2) << "above the occupied cell";

  OpenAt({0, 0});
  ChooseKind(2);  // New Column
  First().text = "1";
  Cancel();
  EXPECT_FALSE(Dialog().visible);
  EXPECT_EQ(Columns(), 2);
  OpenAt({0, 0});
  ChooseKind(2);
  // No text is typed here. The "1" left over from the cancelled opening is what adds the column,
  // so Cancel kept the texts but applied nothing.
  Apply();
  EXPECT_EQ(Columns(), 3);
  EXPECT_EQ(Special().ChosenColor(), 0x0000FFu) << "the colour is kept too";
}

}  // namespace
}  // namespace tarnwick
