#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menuwindow/Launcher.h"
#include "menuwindow/MenuGeometry.h"
#include "menuwindow/MenuKeyboard.h"
#include "menuwindow/MenuPainter.h"
#include "menuwindow/PointerGesture.h"
#include "platform/Platform.h"
#include "session/Session.h"
#include "ui/WindowControls.h"

namespace tarnwick {

// The menu window: a borderless, always-on-top window that pops the menus of the session's
// item table up. While no menu shows it is hidden and collapsed to the bottom-right pixel.
class TTarnwick final : public WindowEvents, public MenuWindowControl, public AddedItemObserver {
 public:
  static constexpr int RowHeight = kRowHeight;
  // The icons a load left unextracted are taken a few at a time while the program is idle.
  static constexpr int kIconTimerId = 1;
  static constexpr int kIconIntervalMs = 50;
  static constexpr int kIconsPerTick = 2;

  TTarnwick(Platform& platform, Session& session, ApplicationControl& application);

  // Creates the 1 x 1 window, hidden; item hotkeys are registered on it.
  void FormCreate();
  // After the load: takes the display settings and rests, shown, at the bottom-right pixel.
  void ShowResting();
  void AttachContextMenu(ContextMenuControl& contextMenu) { m_contextMenu = &contextMenu; }
  // Takes copies of the display colours and the menu font (the Display page's Apply).
  void ApplyDisplaySettings() override;

  Window& FormWindow() { return *m_window; }
  const MenuGrid& Grid() const { return m_grid; }
  int WidthAfterColumn(int column) const { return m_grid.WidthAfterColumn(column); }

  void ShowMenuAt(int x, int y, int trigger) override;
  // A menu hotkey: the menu pops up at the cursor, placed as a tray click places it, and
  // takes the keyboard (arrows, Enter, Esc, letters).
  void ShowMenuWithKeyboard(int menuId);
  // The menu showing answers the keyboard (it was popped up by its hotkey).
  bool HasKeyboard() const { return m_keyboard; }
  void RefreshIfVisible() override;
  void HideMenu() override;
  bool IsMenuVisible() const override;
  bool IsWindowVisible() const override { return m_window->IsVisible(); }
  bool MenuShowing() const override { return m_menuShowing; }
  int ActiveTrigger() const override { return m_activeTrigger; }
  Point Anchor() const override { return m_anchor; }
  Rect Bounds() const override { return m_window->Bounds(); }
  Rect MonitorArea() const override { return PlacementArea(m_anchor); }
  int CurrentMenuId() const override { return m_currentMenuId; }
  Cell HotCell() const override { return m_hotCell; }
  void MenuRemoved(int removedId, int firstId) override;
  // After the configuration was read again: the menu shown stays when it is still there, else
  // the first menu is the current one; the hot cell may name another item now.
  void KeepShownMenu();
  // Every item added, wherever from, leaves the current menu and the hot cell on it, so that a
  // following refresh shows the menu of the last item added.
  void ItemAdded(const Item& item) override;
  void RaiseToTop() override { m_window->RaiseToTop(); }

  // The window the user worked in when the menu appeared (or a hotkey was pressed).
  WindowId PreviousForegroundWindow() const { return m_previousForeground; }

  void LaunchItem(size_t position);
  // Makes an item of a file (reading a shortcut's target when "Get Shortcut" is on) and adds
  // it at the first free cell of the column at or above the row.
  void AddItemFromFile(const std::string& path, int column, int row, int menuId) override;

  void FormPaint(Canvas& canvas) override;
  void FormMouseMove(Point point) override;
  void FormMouseDown(MouseButton button, Point point) override;
  void FormMouseUp(MouseButton button, Point point) override;
  void FormHotkey(int hotkeyId) override;
  void FormKeyDown(int key) override;
  void FormCharacter(const std::string& utf8) override;
  bool FormAccessibleParts(AccessibleParts& parts) override;
  void FormDropFiles(Point point, bool inClient, const std::vector<std::string>& files) override;
  // Idle time: a few icons the load left are extracted at each tick.
  void FormTimer(int timerId) override;
  // The monitors are read again, for the corners and edges and for placing menus.
  void FormDisplayChange() override { m_platform.screen.RefreshMonitors(); }
  // The system moved the menu to a monitor of another DPI, or that monitor's scale changed:
  // the menu is laid out and placed again at its anchor.
  void FormDpiChanged(int dpi, const Rect& suggested) override;

 private:
  void ExtractIconsWhenIdle();

  Rect CollapsedBounds() const;
  // Where a menu placed at the anchor must fit: the primary screen, or with "All Monitors"
  // the monitor under the anchor.
  Rect PlacementArea(Point anchor) const;
  MenuView View() const;
  void ComputeColumnWidths(int dpi);
  // Lays the current menu out at `dpi` and places it at the anchor.
  void PlaceAt(int dpi);
  void ResetMouseState();
  void SetHotCell(Cell cell) { m_hotCell = cell; }
  // The menu shown: the current menu, or the first one for an id no menu has.
  const Menu* ShownMenu() const;
  // Moves the highlight to a cell from the keyboard, redrawing the two cells, and tells
  // accessibility clients.
  void MoveHighlight(Cell cell);
  KeyboardGrid Keyboard() const;
  bool ContextMenuVisible() const;

  Platform& m_platform;
  Session& m_session;
  ItemTable& m_table;
  ApplicationControl& m_application;
  ContextMenuControl* m_contextMenu = nullptr;
  std::unique_ptr<Window> m_window;
  Launcher m_launcher;
  PointerGesture m_gesture;
  MenuGrid m_grid;

  // Applied copies of the display colours and the menu font.
  Palette m_colors;
  FontSpec m_menuFont;

  int m_currentMenuId = 0;
  Cell m_hotCell;
  bool m_menuShowing = false;
  bool m_keyboard = false;
  // ShowMenuAt is moving the window: the DPI changes that brings are its own to settle.
  bool m_placing = false;
  // Where the cursor was when the keyboard came, until the mouse moves.
  static constexpr int kNoPoint = -0x7FFFFFFF;
  Point m_keyboardCursor{kNoPoint, kNoPoint};
  int m_activeTrigger = kNoTrigger;
  Point m_anchor{-1, -1};
  WindowId m_previousForeground = 0;
};

}  // namespace tarnwick
