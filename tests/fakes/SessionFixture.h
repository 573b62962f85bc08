#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/QuietItemServices.h"
#include "menuwindow/ItemFiles.h"
#include "session/Session.h"
#include "ui/WindowControls.h"

namespace tarnwick::testing_support {

// The menu window as the options pages know it: it records what they ask of it, and adds an
// item from a file to the table as the menu window does. Like the menu window, its current
// menu and hot cell follow every item added.
class FakeMenuWindow final : public MenuWindowControl, public AddedItemObserver {
 public:
  explicit FakeMenuWindow(Session* const& session) : m_session(session) {}

  void ShowMenuAt(int, int, int) override {}
  void HideMenu() override { ++hides; }
  void RefreshIfVisible() override { ++refreshes; }
  void ApplyDisplaySettings() override { ++applied; }
  bool IsMenuVisible() const override { return false; }
  bool IsWindowVisible() const override { return false; }
  bool MenuShowing() const override { return false; }
  int ActiveTrigger() const override { return -1; }
  Point Anchor() const override { return {}; }
  Rect Bounds() const override { return bounds; }
  Rect MonitorArea() const override { return monitor; }
  int CurrentMenuId() const override { return currentMenuId; }
  Cell HotCell() const override { return hotCell; }
  void MenuRemoved(int removedId, int firstId) override {
    if (currentMenuId != removedId) return;
    currentMenuId = firstId;
    hotCell = {};
    HideMenu();
  }
  void ItemAdded(const Item& item) override {
    currentMenuId = item.MenuId;
    hotCell = {item.Column, item.Row};
  }
  void RaiseToTop() override {}
  void AddItemFromFile(const std::string& path, int column, int row, int menuId) override {
    Item item =
        ItemFromFile(path, m_session->Options().GetShortcut, shortcuts, m_session->Options().Text);
    item.Column = column;
    item.Row = row;
    item.MenuId = menuId;
    m_session->Table().AddItem(std::move(item));
  }

  fakes::FakeShortcuts shortcuts;
  int currentMenuId = 0;
  Cell hotCell;
  Rect bounds;   // of the menu on the screen
  Rect monitor;  // the screen area it was placed in
  int hides = 0;
  int refreshes = 0;
  int applied = 0;

 private:
  Session* const& m_session;  // the fixture's session of the moment
};

// A session loaded from a configuration over the fakes: what the platform-free logic of a
// window works on, without the application and its windows. Each load starts a new session.
class SessionFixture : public ::testing::Test {
 protected:
  void Load(const std::string& configuration) {
    m_owned = std::make_unique<Session>(fake.platform, hotkeys);
    m_session = m_owned.get();
    menu.currentMenuId = 0;
    menu.hotCell = {};
    m_session->SetAddedItemObserver(&menu);
    m_session->LoadBytes(configuration);
  }
  Session& State() { return *m_session; }
  ItemTable& Table() { return State().Table(); }
  Settings& Options() { return State().Options(); }
  // The position of the item with this description, or -1.
  int Find(const std::string& description) {
    for (size_t i = 0; i < Table().Count(); ++i) {
      if (Table().At(i).Description == description) return static_cast<int>(i);
    }
    return -1;
  }
  const Item& ItemNamed(const std::string& description) {
    const int i = Find(description);
    EXPECT_GE(i, 0) << description;
    return Table().At(static_cast<size_t>(std::max(i, 0)));
  }

  fakes::FakePlatform fake;
  fakes::AcceptingHotkeys hotkeys;

 private:
  std::unique_ptr<Session> m_owned;
  Session* m_session = nullptr;

 protected:
  FakeMenuWindow menu{m_session};
};

}  // namespace tarnwick::testing_support
