// [Popup Dwell] and [Menu Hotkey]: read, registered, carried by menu edits, written back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fakes/FakePlatform.h"
#include "model/MenuEdits.h"
#include "session/Session.h"
#include "storage/Configuration.h"

namespace tarnwick {
namespace {

// Takes every combination but those listed as held by another program.
class Binder final : public HotkeyBinder {
 public:
  // One combination taken by RegisterHotkey. It stays live until UnregisterHotkey drops every
  // entry with its id.
  struct Registration {
    int id, modifiers, key;
  };
  // (modifiers, key) pairs refused as if another program held them. Set before the Session
  // registers anything.
  std::vector<std::pair<int, int>> heldElsewhere;
  std::vector<Registration> live;
  // Refuses a pair that is held elsewhere or already live under any id. That is how a menu asking
  // for an item's keys sees a clash.
  bool RegisterHotkey(int id, int modifiers, int key) override {
    for (const auto& [m, k] : heldElsewhere) {
      if (m == modifiers && k == key) return false;
    }
    for (const Registration& r : live) {
      if (r.modifiers == modifiers && r.key == key) return false;
    }
    live.push_back({id, modifiers, key});
    return true;
  }
  void UnregisterHotkey(int id) override {
    std::erase_if(live, [id](const Registration& r) { return r.id == id; });
  }
};

// fake and hotkeys are declared before session, so they are built first and the session's
// initializer can take them. The constructor body then loads into a complete session.
struct Loaded {
  explicit Loaded(const std::string& text) { session.LoadBytes(text); }
  // Renders options, menus and item table back to configuration text, for byte-for-byte comparison
  // with what was loaded.
  std::string Save() const {
    return ConfigurationText(session.Options(), session.Menus(), session.Table());
  }
  fakes::FakePlatform fake;
  Binder hotkeys;
  Session session{fake.platform, hotkeys};
};

// [Menu] gives Tarnwick, Work and Exec the numbers 0, 3 and 5 that MenuHotkeyOf takes. RenameMenu
// and RemoveMenu address menus by position instead, so Work is 1 there.
const std::string kHead =
    "[Setting]\r\nVersion=2.0\r\nLanguage=\r\nStartup=1\r\nAutosave=1\r\nTray Menu=1\r\n"
    "Hide Dup No=1\r\nGet Shortcut=1\r\nTarnwik=1\r\nExclude Corners=1\r\nSensitive=2\r\n"
    "Fullscreen Guard=1\r\nAll Monitors=0\r\nFont=MS Sans Serif\r\nItalic=0\r\nBold=0\r\n"
    "FontSize=8\r\nBackground=0\r\nText=16777215\r\nHighlight=8388608\r\nHighlightText=65535\r\n"
    "\r\n[Menu]\r\nTarnwick=0\r\nWork=3\r\nExec=5\r\n"
    "\r\n[Menu Column]\r\nTarnwick=1\r\nWork=1\r\nExec=1\r\n"
    "\r\n[Menu Row]\r\nTarnwick=1\r\nWork=1\r\nExec=1\r\n"
    "\r\n[Popup Enabled]\r\nBottom Right=1\r\nTop Right=0\r\nBottom Left=0\r\nTop Left=0\r\n"
    "Right=0\r\nLeft=0\r\nBottom=0\r\nTop=0\r\nTray Left Click=1\r\nTray Right Click=0\r\n"
    "\r\n[Popup]\r\nBottom Right=0\r\nTop Right=0\r\nBottom Left=0\r\nTop Left=0\r\nRight=0\r\n"
    "Left=0\r\nBottom=0\r\nTop=0\r\nTray Left Click=0\r\nTray Right Click=0\r\n";
// One item with no hotkey (Mod=0, KeyCode=0). kEnd is a closing comment line that a save must also
// reproduce.
const std::string kItem =
    "\r\n[Notes]\r\nExec=notes.exe\r\nStart=\r\nPara=\r\nMode=1\r\nIcon=-1\r\nIndex=-1\r\n"
    "Mod=0\r\nKeyCode=0\r\nDisable=0\r\nColor=16777215\r\nColumn=0\r\nRow=0\r\nType=3\r\n";
const std::string kEnd = "\r\n; end of Tarnwick.ini\r\n";

TEST(RestAndMenuHotkey_File, SectionsReadAndWriteBackByteForByte) {
  // Only Bottom Right and Top get rests; every other trigger reads 0. "Work=3,77" gives menu 3
  // modifiers 3 and key 77.
  const std::string text = kHead +
                           "\r\n[Popup Dwell]\r\nBottom Right=250\r\nTop=900\r\n"
                           "\r\n[Menu Hotkey]\r\nWork=3,77\r\nExec=8,112\r\n" +
                           kItem + kEnd;
  Loaded loaded(text);
  const Settings& settings = loaded.session.Options();
  EXPECT_EQ(settings.TriggerRestMs[kTriggerBottomRight], 250);
  EXPECT_EQ(settings.TriggerRestMs[kTriggerTop], 900);
  EXPECT_EQ(settings.TriggerRestMs[kTriggerLeft], 0);
  ASSERT_EQ(settings.MenuHotkeys.size(), 2u);
  EXPECT_EQ(settings.MenuHotkeyOf(3)->modifiers, 3);
  EXPECT_EQ(settings.MenuHotkeyOf(3)->key, 77);
  EXPECT_EQ(settings.MenuHotkeyOf(5)->key, 112);
  // A menu named like an item key does not make its hotkey line an item.
  EXPECT_EQ(loaded.session.Table().Count(), 1u);
  // The two sections are written back in the same place and form, so the whole file is unchanged.
  EXPECT_EQ(loaded.Save(), text);
}

TEST(RestAndMenuHotkey_File, AFileWithoutTheSectionsKeepsItsBytes) {
  const std::string text = kHead + kItem + kEnd;
  Loaded loaded(text);
  EXPECT_EQ(loaded.Save(), text);
  // Rests of 0 and no hotkeys are what a missing section means: nothing is written either.
  Loaded zeros(kHead + "[Popup Dwell]\r\nTop=0\r\n[Menu Hotkey]\r\nWork=3,0\r\n" + kItem + kEnd);
  // A section holding only zeros loads as nothing and writes nothing, so the save matches the file
  // without it.
  EXPECT_EQ(zeros.Save(), text);
}

TEST(RestAndMenuHotkey_File, ValuesThatAreNotAHotkeyOrARestGiveNone) {
  // A value is modifiers,key. Spaces around the numbers and modifiers 0 are accepted. A key of 0
  // or 256, modifiers -1 or 16, a non-number, a missing key or a third field give none.
  const std::pair<const char*, bool> hotkeys[] = {
      {"3,77", true},   {" 3 , 77 ", true}, {"0,65", true},   {"3", false},    {"3,0", false},
      {"3,256", false}, {"-1,65", false},   {"16,65", false}, {"a,65", false}, {"3,77,1", false}};
  for (const auto& [value, valid] : hotkeys) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ParseMenuHotkey(value).has_value(), valid);
  }
  // Rests below 0 or not numeric read as 0; values above the limit are clamped to
  // kMaxTriggerRestMs.
  Loaded loaded(kHead + "[Popup Dwell]\r\nTop=-5\r\nLeft=x\r\nRight=999999\r\n" + kEnd);
  EXPECT_EQ(loaded.session.Options().TriggerRestMs[kTriggerTop], 0);
  EXPECT_EQ(loaded.session.Options().TriggerRestMs[kTriggerLeft], 0);
  EXPECT_EQ(loaded.session.Options().TriggerRestMs[kTriggerRight], kMaxTriggerRestMs);
}

// Both sections carry item keys (Exec, Type). They load as two items named with " (2)" and do not
// fill MenuHotkeys.
TEST(RestAndMenuHotkey_File, AnOldItemOfAReservedNameIsKeptUnderANumberedName) {
  Loaded loaded(kHead +
                "[Menu Hotkey]\r\nExec=old.exe\r\nColumn=0\r\nType=0\r\n"
                "[Popup Dwell]\r\nExec=older.exe\r\nType=0\r\n" +
                kEnd);
  std::vector<std::string> names;
  for (const Item& item : loaded.session.Table().Items()) names.push_back(item.Description);
  EXPECT_EQ(names, (std::vector<std::string>{"Menu Hotkey (2)", "Popup Dwell (2)"}));
  EXPECT_TRUE(loaded.session.Options().MenuHotkeys.empty());
  // Reloading the save gives the same two items and the same bytes, so the numbered names are
  // stable.
  Loaded reloaded(loaded.Save());
  EXPECT_EQ(reloaded.session.Table().Count(), 2u);
  EXPECT_EQ(reloaded.Save(), loaded.Save());
}

TEST(RestAndMenuHotkey_Registration, RegisteredLikeItemHotkeysAndAClashIsRemembered) {
  fakes::FakePlatform fake;
  Binder hotkeys;
  // Exec asks for 8,112, so its registration fails.
  hotkeys.heldElsewhere = {{8, 112}};
  Session session(fake.platform, hotkeys);
  // The item takes Ctrl+Alt+M first: a menu asking for it finds it in use.
  session.LoadBytes(kHead + "[Menu Hotkey]\r\nWork=3,77\r\nExec=8,112\r\nTarnwick=4,65\r\n" +
                    "[Notes]\r\nExec=notes.exe\r\nMod=3\r\nKeyCode=77\r\nType=3\r\n");
  const Settings& settings = session.Options();
  // Work asks for 3,77, which Notes (Mod=3, KeyCode=77) already holds.
  EXPECT_FALSE(settings.MenuHotkeyOf(3)->registered);
  EXPECT_FALSE(settings.MenuHotkeyOf(5)->registered);
  // Tarnwick's 4,65 is free and registers.
  EXPECT_TRUE(settings.MenuHotkeyOf(0)->registered);
  // Menu hotkeys have ids of their own, which name their menu.
  const Binder::Registration& shiftA = hotkeys.live.back();
  EXPECT_EQ(shiftA.key, 65);
  EXPECT_GE(shiftA.id, kMenuHotkeyIdBase);
  EXPECT_EQ(session.MenuOfHotkey(shiftA.id), 0);
  EXPECT_EQ(session.MenuOfHotkey(0), std::nullopt);  // the item's

  // Moving Work to a free pair registers it and marks it registered.
  session.SetMenuHotkey(3, 2, 113);
  EXPECT_TRUE(settings.MenuHotkeyOf(3)->registered);
  // Modifiers and key 0 clear the hotkey: its entry goes and its registration is released.
  session.SetMenuHotkey(0, 0, 0);
  EXPECT_EQ(settings.MenuHotkeyOf(0), nullptr);
  EXPECT_EQ(hotkeys.live.size(), 2u);  // the item's and Work's
}

TEST(RestAndMenuHotkey_MenuEdits, RenameCarriesTheHotkeyRemoveDropsItExportLeavesItOut) {
  Loaded loaded(kHead + "[Menu Hotkey]\r\nWork=3,77\r\nExec=8,112\r\n" + kItem + kEnd);
  Session& session = loaded.session;
  // Position 1 is Work. Its hotkey stays keyed by menu 3 and is saved under the new name.
  ASSERT_TRUE(RenameMenu(session.Menus(), 1, "Office"));
  Loaded renamed(loaded.Save());
  EXPECT_EQ(renamed.session.Options().MenuHotkeyOf(3)->key, 77);
  EXPECT_NE(loaded.Save().find("[Menu Hotkey]\r\nOffice=3,77\r\nExec=8,112\r\n"),
            std::string::npos);

  // ExportMenu takes the menu number 3. The file gets the menu's items but no hotkey line.
  ASSERT_TRUE(session.ExportMenu(3, "C:\\menus\\Office.ini"));
  const std::string exported = loaded.fake.files.files.at("C:\\menus\\Office.ini");
  EXPECT_NE(exported.find("[Notes]"), std::string::npos);
  EXPECT_EQ(exported.find("Hotkey"), std::string::npos);
  EXPECT_EQ(exported.find("3,77"), std::string::npos);

  // Removing position 1 drops menu 3's hotkey. Re-registering leaves only Exec's 8,112 live, since
  // nothing is held elsewhere here.
  ASSERT_TRUE(RemoveMenu(session.Menus(), session.Table(), session.Options(), 1));
  session.RegisterMenuHotkeys();
  EXPECT_EQ(session.Options().MenuHotkeyOf(3), nullptr);
  ASSERT_EQ(loaded.hotkeys.live.size(), 1u);
  EXPECT_EQ(loaded.hotkeys.live[0].key, 112);
  // Exec's line stays, followed by the blank line before the next section.
  EXPECT_NE(loaded.Save().find("[Menu Hotkey]\r\nExec=8,112\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
