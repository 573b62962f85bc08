/*
 * Tests cover what Session does to items as they enter or leave its table. The image index comes
 * from the icon location, read straight from a number or extracted through the fake's icon calls.
 * Hotkeys go through RecordingBinder, keyed by each item's id. Each test adds a menu before adding
 * items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "session/Session.h"

namespace tarnwick {
namespace {

// Records every id in call order. With refuse set, RegisterHotkey still records the id but returns
// false, so a test sees the attempt and its failure apart.
class RecordingBinder final : public HotkeyBinder {
 public:
  std::vector<int> registered;
  std::vector<int> unregistered;
  bool refuse = false;
  bool RegisterHotkey(int id, int, int) override {
    registered.push_back(id);
    return !refuse;
  }
  void UnregisterHotkey(int id) override { unregistered.push_back(id); }
};

// Items added to the session's table get their image and their hotkey from the session.
class SessionItemsTest : public ::testing::Test {
 protected:
  SessionItemsTest() { session.Menus().Add("Tarnwick", 0); }

  static Item Make(const std::string& description, int column, int row) {
    Item item;
    item.Description = description;
    item.ProgramFile = "C:\\Windows\\notepad.exe";
    item.IconLocation = "Default Icon";
    item.Column = column;
    item.Row = row;
    return item;
  }
  ItemTable& Table() { return session.Table(); }

  fakes::FakePlatform fake;
  RecordingBinder hotkeys;
  Session session{fake.platform, hotkeys};
};

TEST(SessionItems, ImageIndexFollowsTheIconLocation) {
  struct Case {
    const char* iconLocation;
    int iconIndex;
    const char* programFile;
    int expectedImage;
    const char* expectedCall;  // empty: no extraction
  };
  // A numeric location is the index itself, with no extraction. "Default Icon" matches in any
  // case. "Exit" gives 9 with no call, but "exit" is extracted, so that match is case-sensitive.
  // Every case that extracts expects 30.
  const Case cases[] = {
      {"12", -1, "C:\\a.exe", 12, ""},
      {"-1", -1, "C:\\a.exe", -1, ""},
      {"Default Icon", -1, "Exit", 9, ""},
      {"Default Icon", -1, "exit", 30, "assoc:exit"},
      {"DEFAULT ICON", -1, "C:\\a.exe", 30, "assoc:C:\\a.exe"},
      {"C:\\icons.dll", 4, "C:\\a.exe", 30, "file:C:\\icons.dll,4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconLocation + std::string(" / ") + c.programFile);
    fakes::FakePlatform fake;
    RecordingBinder binder;
    Session session(fake.platform, binder);
    session.Menus().Add("Tarnwick", 0);
    Item item;
    item.Description = "x";
    item.IconLocation = c.iconLocation;
    item.IconIndex = c.iconIndex;
    item.ProgramFile = c.programFile;
    session.Table().AddItem(item);
    EXPECT_EQ(session.Table().At(0).ImageIndex, c.expectedImage);
    // An empty expectedCall stands for no call at all.
    EXPECT_EQ(fake.icons.calls, std::string(c.expectedCall).empty()
                                    ? std::vector<std::string>{}
                                    : std::vector<std::string>{c.expectedCall});
  }
}

TEST_F(SessionItemsTest, AFailedExtractionLeavesNoImage) {
  fake.icons.fail = true;
  Table().AddItem(Make("A", 0, 0));
  // A failed extraction leaves -1, the same index as the "-1" location.
  EXPECT_EQ(Table().At(0).ImageIndex, -1);
}

TEST_F(SessionItemsTest, HotkeysAreRegisteredByItemIdAndOnlyForItemsWithAKey) {
  Item withModifiersOnly = Make("A", 0, 0);
  withModifiersOnly.HotkeyModifiers = 3;
  Table().AddItem(withModifiersOnly);  // id 0, no key
  Item withKey = Make("B", 0, 0);
  withKey.HotkeyModifiers = 3;
  withKey.HotkeyKey = 116;
  Table().AddItem(withKey);  // id 1
  // Modifiers alone do not register; only item B, which has a key, is sent to the binder, under
  // its id 1.
  EXPECT_EQ(hotkeys.registered, std::vector<int>{1});
  EXPECT_FALSE(Table().At(0).HotkeyRegistered);
  EXPECT_TRUE(Table().At(1).HotkeyRegistered);

  Table().RemoveItemAt(0, 0, 0);  // item 0 has no key: nothing to unregister
  EXPECT_TRUE(hotkeys.unregistered.empty());
  Table().RemoveItemAt(0, 1, 0);
  EXPECT_EQ(hotkeys.unregistered, std::vector<int>{1});
  withKey.Description = "C";
  hotkeys.refuse = true;     // another program holds it now
  Table().AddItem(withKey);  // ids are never given twice
  // The emptied table puts the new item at position 0, and it takes id 2 although ids 0 and 1 are
  // no longer in use.
  EXPECT_EQ(Table().At(0).ItemId, 2);
  EXPECT_EQ(hotkeys.registered, (std::vector<int>{1, 2}));
  // The refused id 2 is still recorded as an attempt, but the item is not marked registered.
  EXPECT_FALSE(Table().At(0).HotkeyRegistered);
}

}  // namespace
}  // namespace tarnwick
