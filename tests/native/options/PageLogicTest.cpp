/*
 * Exercises the page logic objects straight against a loaded session, with no window.
 * GeneralOptions rows map captions to settings, DisplayOptions steps and clamps the font size,
 * PopupMenus adds, imports, removes and renames menus and edits trigger rests and menu hotkeys,
 * and LanguageTexts holds the key table. SessionFixture's Load builds the session from a
 * configuration string. PopupMenusTest's Start then creates PopupMenus on the session state, the
 * fake dialogs and a stub editor cell, attaches the fixture's menu window and loads, in that
 * order. The fake dialogs return a chosen value, or nothing for a cancel, and record what they
 * were asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/MenuLists.h"
#include "fakes/SessionFixture.h"
#include "fakes/WindowFakes.h"
#include "model/MenuEdits.h"
#include "options/DisplayOptions.h"
#include "options/GeneralOptions.h"
#include "options/PopupMenus.h"
#include "session/Session.h"
#include "storage/Configuration.h"

namespace tarnwick {
namespace {

using testing_support::EditorCellStub;
using testing_support::SessionFixture;

TEST_F(SessionFixture, EachGeneralRowEditsTheSettingOfItsCaption) {
  Load("");
  struct Case {
    TextKey caption;
    bool Settings::*flag;
  };
  const Case cases[] = {{TextKey::General1, &Settings::Startup},
                        {TextKey::General2, &Settings::Autosave},
                        {TextKey::General3, &Settings::TrayMenu},
                        {TextKey::General4, &Settings::HideDupNo},
                        {TextKey::General6, &Settings::GetShortcut},
                        {TextKey::General8, &Settings::Tarnwik},
                        {TextKey::General9, &Settings::ExcludeCorners},
                        {TextKey::General10, &Settings::FullscreenGuard},
                        {TextKey::General11, &Settings::AllMonitors}};
  GeneralOptions general(State().Options());
  // The row table holds one more entry than these cases: the Popup sensitive row, which is checked
  // separately below.
  ASSERT_EQ(GeneralOptions::kRows.size(), std::size(cases) + 1) << "and Popup sensitive";
  for (const Case& c : cases) {
    SCOPED_TRACE(LanguageTexts::EntryOf(c.caption).key);
    size_t row = 0;
    // Rows are looked up by caption, so the test does not depend on where each row sits in the
    // table.
    while (row < GeneralOptions::kRows.size() && GeneralOptions::kRows[row].caption != c.caption)
      ++row;
    ASSERT_LT(row, GeneralOptions::kRows.size());
    const Settings before = State().Options();
    // Writes the opposite of the current state through the row, which must change exactly the
    // setting named by the case.
    general.SetState(row, general.State(row) == 0 ? 1 : 0);
    EXPECT_NE(State().Options().*(c.flag), before.*(c.flag));
    // The flag is put back so that the next case starts from the loaded settings.
    State().Options().*(c.flag) = before.*(c.flag);
    EXPECT_EQ(State().Options().Sensitive, before.Sensitive) << "no other setting moved";
    // Every boolean row offers two glyphs, off then on; the sensitive row offers three.
    EXPECT_EQ(GeneralOptions::GlyphsOf(row), (std::vector<Glyph>{Glyph::BoxOff, Glyph::BoxOn}));
  }
  // "Popup sensitive" holds its number as stored, a stray one too; its box shows three states.
  size_t sensitive = 0;
  while (GeneralOptions::kRows[sensitive].caption != TextKey::General5) ++sensitive;
  State().Options().Sensitive = 7;
  // The row reports the stored 7 unchanged, and a write of 1 replaces it.
  EXPECT_EQ(general.State(sensitive), 7);
  general.SetState(sensitive, 1);
  EXPECT_EQ(State().Options().Sensitive, 1);
  EXPECT_EQ(GeneralOptions::GlyphsOf(sensitive).size(), 3u);
}

// Text is twice its point size high in the fake, so 8 points is the largest that fits 16 pixels.
TEST_F(SessionFixture, FontSizeStaysWithinOneAndTheSixteenPixelLine) {
  Load("");
  DisplayOptions display(Options(), fake.dialogs, fake.measure);
  struct Case {
    int size;
    int larger;
    int smaller;
  };
  // At 2 pixels a point, 8 points fill the 16-pixel line, so 8 cannot grow. A size already past
  // the limit, 12, also stays on larger and drops to 11 on smaller, and 1 never goes lower.
  const Case cases[] = {{1, 2, 1}, {2, 3, 1}, {7, 8, 6}, {8, 8, 7}, {12, 12, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Options().MenuFont.Size = c.size;
    // ISizeNClick is the larger button and ISizePClick the smaller one, as the expected values
    // show.
    display.ISizeNClick();
    EXPECT_EQ(Options().MenuFont.Size, c.larger);
    Options().MenuFont.Size = c.size;
    display.ISizePClick();
    EXPECT_EQ(Options().MenuFont.Size, c.smaller);
  }
}

TEST_F(SessionFixture, AChosenFontEndsAtTheLargestSizeWhoseTextFits) {
  Load("");
  DisplayOptions display(Options(), fake.dialogs, fake.measure);
  struct Case {
    const char* name;
    int chosen;
    int expected;
  };
  // Real fonts do not grow evenly; this one is 13 pixels at 8 points, 17 from 11.
  fake.measure.heightOf = [](const FontSpec& font) {
    return font.Size <= 8 ? font.Size + 5 : font.Size + 6;
  };
  const Case cases[] = {
      {"72 points", 72, 10}, {"just fits", 10, 10}, {"small", 3, 3}, {"zero", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.dialogs.chosenFont = FontSpec{"Verdana", c.chosen, true, false};
    display.EFontClick();
    EXPECT_EQ(Options().MenuFont, (FontSpec{"Verdana", c.expected, true, false}));
  }
  // Cancelled: nothing changes.
  fake.dialogs.chosenFont.reset();
  display.EFontClick();
  EXPECT_EQ(Options().MenuFont, (FontSpec{"Verdana", 1, true, false}));
  EXPECT_EQ(fake.dialogs.fontPresets.back(), Options().MenuFont)
      << "the dialog opens on the working font";
}

// Three menus; "Bottom Right" pops Work.
constexpr const char* kThreeMenus =
    "[Setting]\nVersion=2.0\n[Menu]\nTarnwick=0\nWork=4\nGames=7\n[Menu Column]\nTarnwick=1\n"
    "Work=2\nGames=1\n[Menu Row]\nTarnwick=1\nWork=2\nGames=1\n[Popup]\nBottom Right=4\n";
// With this geometry, trigger row 0 and menu row 1 give the link {7, 20, 5}, as PopupPageTest
// traces for TriggerLinkOf.
constexpr LinkGeometry kGeometry{13, 7, 159, 16};

class PopupMenusTest : public SessionFixture {
 protected:
  // Each test starts with the three menus; tests that need more configuration call Start again,
  // which replaces the PopupMenus.
  void SetUp() override { Start(kThreeMenus); }
  void Start(const std::string& configuration) {
    Load(configuration);
    popup = std::make_unique<PopupMenus>(State(), fake.dialogs, editor);
    popup->AttachMenuWindow(menu);
    popup->Load();
  }
  MenuList& Menus() { return State().Menus(); }
  // Descriptions and cells of a menu's items, in table order.
  std::vector<std::string> ItemsOf(int menuId) {
    // Each entry reads as description@column,row, for example "W1@0,0".
    return testing_support::PlacedItems(Table(), menuId);
  }
  EditorCellStub editor;
  std::unique_ptr<PopupMenus> popup;
};

// After Add or Import the new menu is selected for renaming, but the trigger still opens its
// old menu: the connector points there, not at the row selected.
TEST_F(PopupMenusTest, TheConnectorPointsToTheMenuTheTriggerOpensAfterAddAndImport) {
  // Work, in row 1, is selected because the first trigger opens id 4.
  ASSERT_EQ(popup->SelectedMenu(), 1);
  const std::optional<TriggerLink> toWork = popup->Link(0, kGeometry);
  ASSERT_EQ(toWork, (TriggerLink{7, 20, 5}));

  popup->IAddMenuClick();
  EXPECT_EQ(popup->SelectedMenu(), 3) << "the new menu is selected";
  EXPECT_EQ(popup->ShownName(), "New Menu");
  // The trigger's menu row stays 1 while the selection moves to the new row 3.
  EXPECT_EQ(popup->TriggerMenuRow(), 1);
  EXPECT_EQ(popup->Link(0, kGeometry), toWork);

  fake.files.files["C:\\m\\Tools.ini"] = "[Setting]\r\nColumn=1\r\nRow=1\r\n";
  fake.dialogs.chosenImportFile = "C:\\m\\Tools.ini";
  popup->IImportMenuClick();
  EXPECT_EQ(popup->SelectedMenu(), 4);
  EXPECT_EQ(popup->ShownName(), "Tools");
  EXPECT_EQ(popup->Link(0, kGeometry), toWork);

  // Choosing the new menu gives it to the trigger, and the connector follows.
  popup->ListBox1Click(4);
  EXPECT_EQ(State().Options().TriggerMenuIds[kTriggerBottomRight],
            testing_support::IdsOf(State().Menus())[4]);
  // Row 4 ends at 4*13+7=59; the link's middle value is (7+59)/2-8=25.
  EXPECT_EQ(popup->Link(0, kGeometry), (TriggerLink{7, 59, 25}));
  // Another trigger: its own menu.
  popup->SelectTrigger(kTriggerTop);
  EXPECT_EQ(popup->SelectedMenu(), 0);
  // Top has no stored menu, so it opens id 0. Its row is 7, so the link starts at 7*13+7=98, and
  // (98+7)/2-8=44.
  EXPECT_EQ(popup->Link(0, kGeometry), (TriggerLink{98, 7, 44}));
}

TEST_F(PopupMenusTest, RemoveMovesTheEditorOffTheRemovedMenuAndSelectsTheTriggersNewMenu) {
  // The test takes this editor cell to be on Work, the menu removed next, and expects it reset to
  // {0,0,0}.
  editor.cell = {1, 1, 4};
  popup->SetSelectedMenu(1);
  popup->IRemoveMenuClick();
  EXPECT_EQ(testing_support::NamesOf(State().Menus()),
            (std::vector<std::string>{"Tarnwick", "Games"}));
  EXPECT_EQ(editor.cell, (EditorCell{0, 0, 0}));
  // The trigger that opened the removed menu now opens menu 0, which also becomes the selected and
  // shown menu.
  EXPECT_EQ(State().Options().TriggerMenuIds[kTriggerBottomRight], 0);
  EXPECT_EQ(popup->SelectedMenu(), 0);
  EXPECT_EQ(popup->ShownName(), "Tarnwick");
  const int listChanges = popup->ListChanges();
  popup->SetSelectedMenu(1);
  // After the removal, row 1 is Games. Renaming it to the trimmed "games" brings no " (2)",
  // because the only name it matches is its own.
  popup->IRenameMenuClick(" games ");
  EXPECT_EQ(testing_support::NamesOf(State().Menus())[1], "games");
  EXPECT_GT(popup->ListChanges(), listChanges);
}

TEST_F(PopupMenusTest, RemovingAMenuFreesItsHotkeyAndKeepsTheOthersWorking) {
  Start(std::string(kThreeMenus) + "[Menu Hotkey]\nWork=3,87\nGames=3,71\n");
  // Work's hotkey holds the first hotkey id at load.
  ASSERT_EQ(State().MenuOfHotkey(kMenuHotkeyIdBase), 4);
  popup->SetSelectedMenu(1);
  popup->IRemoveMenuClick();
  EXPECT_EQ(State().Options().MenuHotkeyOf(4), nullptr);
  // Registered again: Games' hotkey is the only one now.
  EXPECT_EQ(State().MenuOfHotkey(kMenuHotkeyIdBase), 7);
  EXPECT_EQ(State().MenuOfHotkey(kMenuHotkeyIdBase + 1), std::nullopt);
}

// The rest box edits the selected trigger's rest at once; what is not a number is ignored.
TEST_F(PopupMenusTest, TheRestBoxSetsTheSelectedTriggersRest) {
  Start(std::string(kThreeMenus) + "[Popup Dwell]\nBottom Right=500\nTop=250\n");
  struct Case {
    const char* typed;
    int rest;
  };
  // "abc" and "-5" leave 900, an empty box gives 0, and 999999 is clamped to kMaxTriggerRestMs.
  // The last value, 12, is the one saved.
  const Case cases[] = {
      {"900", 900}, {"abc", 900}, {"-5", 900}, {"", 0}, {"999999", kMaxTriggerRestMs},
      {"0", 0},     {"12", 12}};
  ASSERT_EQ(popup->TriggerRest(), 500);
  for (const Case& c : cases) {
    popup->ERestChange(c.typed);
    EXPECT_EQ(popup->TriggerRest(), c.rest) << c.typed;
    EXPECT_EQ(State().Options().TriggerRestMs[kTriggerBottomRight], c.rest) << c.typed;
  }
  popup->SelectTrigger(kTriggerTop);
  EXPECT_EQ(popup->TriggerRest(), 250) << "each trigger shows its own rest";
  // The saved text uses CRLF line ends; Top keeps its loaded 250.
  EXPECT_NE(State().SavedBytes().find("[Popup Dwell]\r\nBottom Right=12\r\nTop=250"),
            std::string::npos)
      << State().SavedBytes();
}

// The toggles wait for a key; a key released in the box stores and registers the combination
// for the selected menu at once; the clear button takes it away.
TEST_F(PopupMenusTest, TheMenuHotkeyRowStoresAndRegistersTheSelectedMenusHotkey) {
  ASSERT_EQ(popup->SelectedMenu(), 1);  // Work, id 4
  // Toggling Ctrl alone stores nothing, because there is no key yet.
  popup->ICtrlClick();
  EXPECT_EQ(State().Options().MenuHotkeyOf(4), nullptr) << "no key yet: nothing stored";
  popup->EHotkeyKeyUp(87);
  EXPECT_EQ(State().Options().MenuHotkeyOf(4), nullptr) << "a release without a press";
  popup->EHotkeyKeyDown(0x10);
  popup->EHotkeyKeyUp(0x10);
  EXPECT_EQ(State().Options().MenuHotkeyOf(4), nullptr) << "a modifier is not the key";
  // A press followed by a release of the same key stores the modifiers set so far (2, for Ctrl)
  // and registers the combination straight away.
  popup->EHotkeyKeyDown(87);
  popup->EHotkeyKeyUp(87);
  const MenuHotkey* stored = State().Options().MenuHotkeyOf(4);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->modifiers, 2);
  EXPECT_EQ(stored->key, 87);
  EXPECT_EQ(State().MenuOfHotkey(kMenuHotkeyIdBase), 4) << "registered at once";
  EXPECT_EQ(popup->MenuHotkeyText(), "Ctrl+W");
  popup->IShiftClick();
  // Shift is added to Ctrl here, giving 6; Alt later makes it 7.
  EXPECT_EQ(State().Options().MenuHotkeyOf(4)->modifiers, 6);

  // Another menu shows its own (none), and Work its own again.
  popup->ListBox1Click(2);
  EXPECT_EQ(popup->MenuHotkey(), HotkeyState{});
  popup->ListBox1Click(1);
  EXPECT_EQ(popup->MenuHotkey(), HotkeyState::Of(6, 87));
  EXPECT_NE(State().SavedBytes().find("[Menu Hotkey]\r\nWork=6,87"), std::string::npos);

  // A combination the system refused shows as in use until it is changed.
  State().Options().MenuHotkeys.front().registered = false;
  EXPECT_TRUE(popup->MenuHotkeyInUse());
  popup->IAltClick();
  EXPECT_FALSE(popup->MenuHotkeyInUse());
  EXPECT_EQ(State().Options().MenuHotkeyOf(4)->modifiers, 7);

  // Clearing removes the stored hotkey, frees its registration and empties the shown text.
  popup->IClearHotkeyClick();
  EXPECT_EQ(State().Options().MenuHotkeyOf(4), nullptr);
  EXPECT_EQ(State().MenuOfHotkey(kMenuHotkeyIdBase), std::nullopt);
  EXPECT_EQ(popup->MenuHotkeyText(), "");
}

TEST_F(PopupMenusTest, ImportedMenusAreNamedAfterTheFileCleanedAndNumbered) {
  struct Case {
    const char* file;
    const char* name;
  };
  // The name is cut at the first dot, "=" becomes "-", and a name left empty after cleaning
  // becomes "New Menu". A clash gets " (2)" even when only the case differs, as games shows.
  const Case cases[] = {{"C:\\m\\My.Tools.ini", "My"},     {"C:\\m\\.ini", ".ini"},
                        {"C:\\m\\popup.ini", "popup (2)"}, {"C:\\m\\games.ini", "games (2)"},
                        {"C:\\m\\a=b.ini", "a-b"},         {"C:\\m\\;.ini", "New Menu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The menus are reloaded for each case, so every import is numbered against the same three
    // names.
    Start(kThreeMenus);
    fake.files.files[c.file] = "[Setting]\r\nColumn=1\r\nRow=1\r\n";
    fake.dialogs.chosenImportFile = c.file;
    popup->IImportMenuClick();
    EXPECT_EQ(testing_support::NamesOf(Menus()).back(), c.name);
    EXPECT_EQ(popup->ShownName(), c.name);
  }
}

TEST_F(PopupMenusTest, ImportAndExportDoNothingWhenCancelledUnreadableOrWithoutAFreeId) {
  const std::string work = "[W1]\nType=4\nExec=C:\\w.exe\nColumn=0\nRow=0\n";
  Start(std::string(kThreeMenus) + work);
  fake.files.files["C:\\m\\In.ini"] = std::string(kThreeMenus) + "[X]\nExec=C:\\x.exe\n";
  const size_t filesBefore = fake.files.files.size();
  // No file has been chosen yet, so both dialogs cancel; each only records that it was asked.
  popup->IImportMenuClick();        // cancelled
  popup->IExportMenuClick("Work");  // cancelled
  EXPECT_EQ(fake.dialogs.importDialogs, 1);
  EXPECT_EQ(fake.dialogs.exportProposals, std::vector<std::string>{"Work"});
  // The file is not among the fake files, so the import reports one error and adds nothing.
  fake.dialogs.chosenImportFile = "C:\\m\\Gone.ini";
  popup->IImportMenuClick();
  EXPECT_EQ(fake.dialogs.errors.size(), 1u) << "the unreadable file is reported";
  fake.dialogs.chosenExportFile = "C:\\m\\Out.ini";
  // With no menu selected, export does not even open its dialog.
  popup->SetSelectedMenu(-1);
  popup->IExportMenuClick("Work");
  EXPECT_EQ(fake.dialogs.exportProposals.size(), 1u) << "no menu selected: no dialog";
  EXPECT_EQ(fake.files.files.size(), filesBefore);
  EXPECT_EQ(Menus().Count(), 3u);

  // Every id taken: the import must neither add a menu nor fill the one selected.
  for (int id = 0; id <= kMaxNewMenuId; ++id) {
    if (!Menus().HasMenu(id)) Menus().Add("M" + std::to_string(id), id);
  }
  popup->SetSelectedMenu(1);
  fake.dialogs.chosenImportFile = "C:\\m\\In.ini";
  popup->IImportMenuClick();
  // The import adds no menu, leaves Work and its single item alone, and does not refresh the menu
  // window.
  EXPECT_EQ(Menus().Count(), static_cast<size_t>(kMaxNewMenuId + 1));
  EXPECT_EQ(testing_support::NamesOf(Menus())[1], "Work");
  EXPECT_EQ(ItemsOf(4), (std::vector<std::string>{"W1@0,0"}));
  EXPECT_EQ(Table().Count(), 1u);
  EXPECT_EQ(menu.refreshes, 0);
}

TEST(LanguageKeys, EveryKeyHasOneEntryNamedOnceAndReadsEnglishUntilReplaced) {
  std::vector<std::string_view> keys;
  for (size_t i = 0; i < LanguageTexts::kCount; ++i) {
    const LanguageTexts::Entry& entry = LanguageTexts::EntryOf(static_cast<TextKey>(i));
    // The entries are laid out in enum order, so a key's value is its index.
    EXPECT_EQ(static_cast<size_t>(entry.id), i);
    EXPECT_FALSE(entry.english.empty()) << entry.key;
    // Looking up an entry's key name returns that same key, so no name is used twice.
    EXPECT_EQ(LanguageTexts::KeyNamed(entry.key), entry.id) << entry.key << " is named once";
    keys.push_back(entry.key);
  }
  EXPECT_EQ(LanguageTexts::Entries().size(), LanguageTexts::kCount);
  EXPECT_EQ(LanguageTexts::KeyNamed("NoSuchKey"), std::nullopt);
  LanguageTexts texts;
  texts.Set(TextKey::Popup13, "Menü hinzufügen");
  EXPECT_EQ(texts.Text(TextKey::Popup13), "Menü hinzufügen");
  // A key without a replacement falls back to its English text; Clear drops every replacement.
  EXPECT_EQ(texts.Text(TextKey::Popup14), "Remove menu");
  texts.Clear();
  EXPECT_EQ(texts.Text(TextKey::Popup13), "Add menu");
}

}  // namespace
}  // namespace tarnwick
