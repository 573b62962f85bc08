#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activation/TriggerMonitor.h"
#include "activation/WindowHotkeys.h"
#include "app/Application.h"
#include "contextmenu/TAMenu.h"
#include "fakes/FakePlatform.h"
#include "fakes/WindowFakes.h"
#include "menuwindow/TTarnwick.h"
#include "session/Session.h"
#include "ui/WindowControls.h"

namespace tarnwick::testing_support {

// What tests of the menu window do with it, whoever made it.
class MenuWindowDriver : public ::testing::Test {
 protected:
  ItemTable& Table() { return m_state->Table(); }
  MenuList& Menus() { return m_state->Menus(); }
  Settings& Options() { return m_state->Options(); }
  RuntimeFlags& Flags() { return m_state->Flags(); }

  fakes::FakeWindow& MenuWindow() { return *fake.windows.Find("TTarnwick"); }
  // Client point of the centre of a cell of the menu on screen.
  Point CentreOf(Cell cell) const {
    const Rect r = menu->Grid().CellRect(cell);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void Click(Cell cell, MouseButton button = MouseButton::Left) {
    menu->FormMouseMove(CentreOf(cell));
    menu->FormMouseDown(button, CentreOf(cell));
    menu->FormMouseUp(button, CentreOf(cell));
  }
  void Drag(Cell from, Cell to) {
    menu->FormMouseMove(CentreOf(from));
    menu->FormMouseDown(MouseButton::Left, CentreOf(from));
    menu->FormMouseMove(CentreOf(to));
    menu->FormMouseUp(MouseButton::Left, CentreOf(to));
  }
  // Item description at a cell of the current menu, or "" for a free cell.
  std::string At(int column, int row) const {
    const ItemTable& table = m_state->Table();
    const int i = table.FindItemAt(column, row, menu->CurrentMenuId());
    return i < 0 ? "" : table.At(static_cast<size_t>(i)).Description;
  }
  void PopUp() { menu->ShowMenuAt(1279, 799, 0); }

  fakes::FakePlatform fake;
  TTarnwick* menu = nullptr;
  Session* m_state = nullptr;  // of the last start
};

// The application started over the fakes from a configuration file, as the program starts,
// without running the message loop: for what passes between the windows.
class MenuWindowFixture : public MenuWindowDriver {
 protected:
  void Start(const std::string& configuration) {
    fake.files.files[fake.ConfigPath()] = configuration;
    app = std::make_unique<Application>(fake.platform);
    app->Start();
    menu = &app->MenuWindow();
    m_state = &app->State();
  }

  // One tick of the trigger monitor, as its timer delivers it.
  void Tick() { OptionsWindow().events.FormTimer(kTriggerTimerId); }

  fakes::FakeWindow& OptionsWindow() { return *fake.windows.Find("Tarnwick"); }
  fakes::FakeWindow& ContextWindow() { return *fake.windows.Find("TAMenu"); }

  std::unique_ptr<Application> app;
};

// The menu window alone on a session over the fakes, started as the application starts it;
// the application and the context menu are fakes that record what it asks of them.
class LoneMenuWindowFixture : public MenuWindowDriver {
 protected:
  ~LoneMenuWindowFixture() override { Stop(); }

  void Start(const std::string& configuration) {
    Stop();
    fake.files.files[fake.ConfigPath()] = configuration;
    m_session = std::make_unique<Session>(fake.platform, m_hotkeys);
    m_window = std::make_unique<TTarnwick>(fake.platform, *m_session, application);
    m_window->FormCreate();
    // Item hotkeys arrive at the menu window, so the items load once it exists.
    m_hotkeys.SetWindow(&m_window->FormWindow());
    m_session->SetAddedItemObserver(m_window.get());
    m_session->Load();
    m_window->ShowResting();
    m_window->AttachContextMenu(contextMenu);
    menu = m_window.get();
    m_state = m_session.get();
  }
  Session& State() { return *m_session; }

  FakeApplication application;
  FakeContextMenu contextMenu;

 private:
  void Stop() {
    m_hotkeys.SetWindow(nullptr);
    if (m_session) m_session->SetAddedItemObserver(nullptr);
    m_window.reset();
    m_session.reset();
    menu = nullptr;
    m_state = nullptr;
  }

  WindowHotkeys m_hotkeys{fake.hotkeys};
  std::unique_ptr<Session> m_session;
  std::unique_ptr<TTarnwick> m_window;
};

// A current-layout file: one menu of the given size and these item sections.
inline std::string Configuration(int columns, int rows, const std::string& settings,
                                 const std::string& items) {
  return "[Setting]\nVersion=2.0\n" + settings +
         "[Menu]\nTarnwick=0\n[Menu Column]\nTarnwick=" + std::to_string(columns) +
         "\n[Menu Row]\nTarnwick=" + std::to_string(rows) + "\n" + items;
}

inline std::string ItemSection(const std::string& name, const std::string& exec, int column,
                               int row, const std::string& extra = "") {
  // The first of duplicate keys wins, so extra keys come first.
  return "[" + name + "]\n" + extra + "Exec=" + exec +
         "\nIcon=-1\nColumn=" + std::to_string(column) + "\nRow=" + std::to_string(row) + "\n";
}

}  // namespace tarnwick::testing_support
