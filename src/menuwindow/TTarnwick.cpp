#include "menuwindow/TTarnwick.h"

#include <algorithm>

#include "menuwindow/ItemFiles.h"
#include "model/GridEdits.h"

namespace tarnwick {

TTarnwick::TTarnwick(Platform& platform, Session& session, ApplicationControl& application)
    : m_platform(platform),
      m_session(session),
      m_table(session.Table()),
      m_application(application),
      m_launcher(platform.shell) {}

Rect TTarnwick::CollapsedBounds() const {
  const Size screen = m_platform.screen.ScreenSize();
  return {screen.width - 1, screen.height - 1, screen.width, screen.height};
}

void TTarnwick::FormCreate() {
  WindowSpec spec;
  spec.className = "TTarnwick";
  spec.title = "Tarnwick";
  spec.bounds = CollapsedBounds();
  spec.topmost = true;
  spec.toolWindow = true;
  m_window = m_platform.windows.Create(spec, *this);
}

void TTarnwick::ShowResting() {
  ApplyDisplaySettings();
  m_window->AcceptFiles(true);
  m_window->ShowNoActivate();
  ExtractIconsWhenIdle();
}

// A timer's tick comes only when no other message waits, so the extractions fill the idle time
// after the start (or a load) and leave input and painting first.
void TTarnwick::ExtractIconsWhenIdle() {
  if (m_session.HasImagesToExtract()) m_window->StartTimer(kIconTimerId, kIconIntervalMs);
}

void TTarnwick::FormTimer(int timerId) {
  if (timerId != kIconTimerId) return;
  if (!m_session.ExtractSomeImages(kIconsPerTick)) m_window->StopTimer(kIconTimerId);
}

void TTarnwick::ApplyDisplaySettings() {
  const Settings& settings = m_session.Options();
  m_menuFont = settings.MenuFont;
  m_colors = PaletteOf(settings);
}

// ---- Layout and placement ----

const Menu* TTarnwick::ShownMenu() const {
  const MenuList& menus = m_session.Menus();
  if (const Menu* menu = menus.Find(m_currentMenuId)) return menu;
  // A trigger of a hand-edited file may open a menu id that no menu has: it has always shown
  // that id's items in the first menu's grid, and such files rely on it.
  return menus.Empty() ? nullptr : &menus.At(0);
}

void TTarnwick::ComputeColumnWidths(int dpi) {
  const Menu* menu = ShownMenu();
  const int columns = menu != nullptr ? std::max(menu->Columns, 1) : 1;
  m_grid.dpi = dpi;
  m_grid.columnWidths = tarnwick::ComputeColumnWidths(m_table, m_currentMenuId, columns,
                                                      m_platform.measure, m_menuFont, dpi);
  m_grid.rows = menu != nullptr ? std::max(menu->Rows, 1) : 1;
}

void TTarnwick::PlaceAt(int dpi) {
  ComputeColumnWidths(dpi);
  const Size size = m_grid.WindowSize();
  const Point origin = PlaceMenu(m_anchor, size, PlacementArea(m_anchor));
  m_window->SetBounds({origin.x, origin.y, origin.x + size.width, origin.y + size.height});
}

void TTarnwick::ItemAdded(const Item& item) {
  m_currentMenuId = item.MenuId;
  m_hotCell = {item.Column, item.Row};
}

void TTarnwick::MenuRemoved(int removedId, int firstId) {
  if (m_currentMenuId != removedId) return;
  m_currentMenuId = firstId;
  SetHotCell({});
  HideMenu();
}

void TTarnwick::KeepShownMenu() {
  const MenuList& menus = m_session.Menus();
  if (!menus.HasMenu(m_currentMenuId) && !menus.Empty()) m_currentMenuId = menus.At(0).Id;
  SetHotCell({});
  ExtractIconsWhenIdle();
}

void TTarnwick::ResetMouseState() {
  SetHotCell({});
  m_gesture.Reset();
}

void TTarnwick::ShowMenuAt(int x, int y, int trigger) {
  const Settings& options = m_session.Options();
  m_menuShowing = true;
  ResetMouseState();

  if (trigger >= 0 && trigger < kTriggerCount) {
    m_currentMenuId = options.TriggerMenuIds[static_cast<size_t>(trigger)];
    m_activeTrigger = trigger;
    m_anchor = {x, y};
    // A corner or the tray leaves the keyboard with the window the user works in.
    m_keyboard = false;
  }
  // The window the user worked in when the menu appeared (the resting pixel counts as hidden).
  if (!IsMenuVisible()) m_previousForeground = m_platform.shell.ForegroundWindow();
  // The menu shows with its icons: those the idle time has not reached yet are taken now.
  m_session.ExtractImages(m_currentMenuId);
  // Laid out at the DPI of the monitor it pops on. A menu that ends up mostly on a monitor of
  // another DPI (placed within the primary screen, or across two monitors) draws at that
  // monitor's: laid out once more at it, so that text, cells and hit tests agree.
  m_placing = true;
  PlaceAt(m_platform.screen.MonitorDpi(m_anchor));
  if (const int drawn = m_window->Dpi(); drawn != m_grid.dpi) PlaceAt(drawn);
  m_placing = false;
  if (!m_window->IsVisible()) m_window->ShowNoActivate();
}

void TTarnwick::ShowMenuWithKeyboard(int menuId) {
  const Point cursor = m_platform.screen.CursorPos();
  // A menu already open (from its corner) stays where it is and only takes the keyboard, so
  // that the cell under the cursor can be the first highlighted.
  if (!IsMenuVisible() || m_currentMenuId != menuId) {
    m_currentMenuId = menuId;
    m_activeTrigger = kNoTrigger;
    m_anchor = cursor;
    ShowMenuAt(m_anchor.x, m_anchor.y, kNoTrigger);
  }
  m_keyboard = true;
  m_keyboardCursor = cursor;
  m_window->ShowActivate();
  // The cell under the cursor, else column 0, row 0.
  const Rect bounds = m_window->Bounds();
  Cell first = m_grid.HitTest({cursor.x - bounds.left, cursor.y - bounds.top}, bounds.Height());
  if (!first.IsValid()) first = {0, 0};
  MoveHighlight(first);
}

Rect TTarnwick::PlacementArea(Point anchor) const {
  const Size screen = m_platform.screen.ScreenSize();
  const Rect primary{0, 0, screen.width, screen.height};
  if (!m_session.Options().AllMonitors) return primary;
  // The monitor the menu was triggered on (or the tray icon clicked on).
  for (const Rect& monitor : m_platform.screen.Monitors()) {
    if (monitor.Contains(anchor)) return monitor;
  }
  return primary;
}

bool TTarnwick::IsMenuVisible() const {
  const Rect bounds = m_window->Bounds();
  return m_window->IsVisible() && !(bounds.Width() <= 1 && bounds.Height() <= 1);
}

void TTarnwick::RefreshIfVisible() {
  if (!IsMenuVisible()) return;
  ShowMenuAt(0, 0, kNoTrigger);
  m_window->Repaint();
}

void TTarnwick::HideMenu() {
  m_keyboard = false;
  m_window->Hide();
  m_window->SetBounds(CollapsedBounds());
  m_menuShowing = false;
}

// ---- Painting ----

MenuView TTarnwick::View() const {
  const Rect bounds = m_window->Bounds();
  return MenuView{m_table,
                  m_grid,
                  m_currentMenuId,
                  {bounds.Width(), bounds.Height()},
                  m_colors,
                  m_menuFont,
                  m_session.Options().HideDupNo,
                  m_platform.icons.ImageCount()};
}

void TTarnwick::FormPaint(Canvas& canvas) {
  m_window->RaiseToTop();
  // The resting window is one pixel: measuring and drawing a whole menu into it cost seconds
  // of start-up with thousands of items, for a pixel nobody sees.
  const Rect bounds = m_window->Bounds();
  if (bounds.Width() <= 1 && bounds.Height() <= 1) {
    canvas.FillRect({0, 0, bounds.Width(), bounds.Height()}, m_colors.background);
    return;
  }
  ComputeColumnWidths(m_grid.dpi);
  PaintMenu(canvas, View(), HotCell());
}

void TTarnwick::FormDpiChanged(int dpi, const Rect& suggested) {
  (void)suggested;  // the menu places itself by its anchor
  // Our own placement moved it (ShowMenuAt settles the DPI itself), or nothing shows.
  if (m_placing || !IsMenuVisible() || dpi == m_grid.dpi) return;
  RefreshIfVisible();
}

// ---- Mouse ----

bool TTarnwick::ContextMenuVisible() const {
  return m_contextMenu != nullptr && m_contextMenu->IsVisible();
}

void TTarnwick::FormMouseMove(Point point) {
  if (!IsMenuVisible() || ContextMenuVisible()) return;
  // The system reports a move when the window appears under a cursor that did not move; it
  // must not take the keyboard's highlight away.
  if (m_keyboard && m_window->ClientToScreen(point) == m_keyboardCursor) return;
  m_keyboardCursor = {kNoPoint, kNoPoint};
  const Cell cell = m_grid.HitTest(point, m_window->Bounds().Height());
  const Cell old = HotCell();
  if (cell == old) return;
  // Decided before drawing: the drawing is skipped when the window cannot be drawn on, and
  // the release must still know the gesture was a drag.
  const PointerGesture::Feedback feedback = m_gesture.Move(old);
  SetHotCell(cell);

  m_window->Draw([&](Canvas& canvas) {
    const MenuView view = View();
    canvas.SetFont(m_menuFont);
    PaintPlainCell(canvas, view, old);
    if (feedback == PointerGesture::Feedback::DropMarker) {
      PaintDropMarker(canvas, view, old, m_colors.background);
      PaintDropMarker(canvas, view, cell, m_colors.text);
    } else {
      PaintHighlight(canvas, view, cell);
    }
  });
}

void TTarnwick::FormMouseDown(MouseButton button, Point point) {
  if (button == MouseButton::Right) {
    if (!IsMenuVisible() || m_contextMenu == nullptr) return;
    // A right click elsewhere on the grid while the context menu is open is a new one, on
    // the cell under it.
    if (ContextMenuVisible()) m_contextMenu->Hide();
    FormMouseMove(point);
    m_contextMenu->Open(m_window->ClientToScreen(point));
    return;
  }
  if (button != MouseButton::Left) return;
  // The press point counts as a move first: after a re-placement the hot cell is unknown,
  // and a click with a pixel of jitter must not look like a drag from no cell.
  FormMouseMove(point);
  m_gesture.Press();
}

void TTarnwick::FormMouseUp(MouseButton button, Point point) {
  (void)point;
  const Cell hot = HotCell();
  const PointerGesture::Release release = m_gesture.EndAtRelease();
  if (!hot.IsValid()) return;

  if (!release.dragged) {
    if (button != MouseButton::Left) return;
    const int position = m_table.FindItemAt(hot.column, hot.row, m_currentMenuId);
    if (position >= 0) LaunchItem(static_cast<size_t>(position));
    if (m_session.Options().Tarnwik) HideMenu();
    return;
  }
  if (m_grid.Contains(release.source) && m_grid.Contains(hot)) {
    DragCell(m_table, m_currentMenuId, release.source, hot);
  }
  RefreshIfVisible();
}

// ---- Launching ----

void TTarnwick::LaunchItem(size_t position) {
  const Item item = m_table.At(position);
  switch (m_launcher.Launch(item, m_previousForeground, m_session.Flags().PopupsDisabled)) {
    case AfterLaunch::Nothing: break;
    case AfterLaunch::EndApplication:
      // The close runs from the message loop; nothing here may touch a window after it.
      m_application.CloseApplication();
      break;
    case AfterLaunch::DisableActivation:
      HideMenu();
      m_application.DisableActivation();
      break;
  }
}

// ---- Files and hotkeys ----

void TTarnwick::AddItemFromFile(const std::string& path, int column, int row, int menuId) {
  Item item =
      ItemFromFile(path, m_session.Options().GetShortcut, m_platform.shortcuts, m_colors.text);
  item.Column = column;
  item.Row = row;
  item.MenuId = menuId;
  m_table.AddItem(std::move(item));
}

void TTarnwick::FormDropFiles(Point point, bool inClient, const std::vector<std::string>& files) {
  if (files.empty()) return;
  if (inClient) FormMouseMove(point);
  // Every file asks for the same cell, so they fill its column upward in drop order.
  const Cell hot = HotCell();
  const int column = std::max(hot.column, 0);
  const int row = std::max(hot.row, 0);
  const int menuId = m_currentMenuId;
  for (const std::string& file : files) AddItemFromFile(file, column, row, menuId);
  RefreshIfVisible();
}

void TTarnwick::FormHotkey(int hotkeyId) {
  if (const std::optional<int> menuId = m_session.MenuOfHotkey(hotkeyId)) {
    ShowMenuWithKeyboard(*menuId);
    return;
  }
  m_previousForeground = m_platform.shell.ForegroundWindow();
  const int position = m_table.FindItemById(hotkeyId);
  if (position >= 0) LaunchItem(static_cast<size_t>(position));
}

// ---- Keyboard ----

KeyboardGrid TTarnwick::Keyboard() const {
  return KeyboardGridOf(m_table, m_currentMenuId, m_grid.Columns(), m_grid.rows,
                        m_session.Options().HideDupNo);
}

void TTarnwick::MoveHighlight(Cell cell) {
  const Cell old = HotCell();
  SetHotCell(cell);
  if (cell != old) {
    m_window->Draw([&](Canvas& canvas) {
      const MenuView view = View();
      canvas.SetFont(m_menuFont);
      PaintPlainCell(canvas, view, old);
      PaintHighlight(canvas, view, cell);
    });
  }
  if (cell.IsValid()) m_window->AnnounceFocus(cell.column * m_grid.rows + cell.row);
}

void TTarnwick::FormKeyDown(int key) {
  if (!m_keyboard || !IsMenuVisible() || ContextMenuVisible()) return;
  switch (key) {
    case kKeyEscape: HideMenu(); return;
    case kKeyEnter: {
      const Cell hot = HotCell();
      if (!hot.IsValid()) return;
      const int position = m_table.FindItemAt(hot.column, hot.row, m_currentMenuId);
      // As a click: the launch, then the hide when "Tarnwik" is on.
      if (position >= 0) LaunchItem(static_cast<size_t>(position));
      if (m_session.Options().Tarnwik && m_keyboard) HideMenu();
      return;
    }
    case kKeyUp:
    case kKeyDown:
    case kKeyLeft:
    case kKeyRight: MoveHighlight(Keyboard().Move(HotCell(), key)); return;
    default: return;
  }
}

void TTarnwick::FormCharacter(const std::string& utf8) {
  if (!m_keyboard || !IsMenuVisible() || ContextMenuVisible() || utf8.empty()) return;
  const Cell next = Keyboard().NextStartingWith(HotCell(), utf8);
  if (next != HotCell()) MoveHighlight(next);
}

bool TTarnwick::FormAccessibleParts(AccessibleParts& parts) {
  parts.name = "Tarnwick";
  parts.parts.clear();
  if (!IsMenuVisible()) return true;
  // One part per cell of the grid, column by column from column 0, each column from row 0;
  // part n is cell (n / rows, n % rows), the index AnnounceFocus is given.
  const Cell hot = HotCell();
  const bool hideDupNo = m_session.Options().HideDupNo;
  for (int column = 0; column < m_grid.Columns(); ++column) {
    for (int row = 0; row < m_grid.rows; ++row) {
      AccessiblePart part;
      const int position = m_table.FindItemAt(column, row, m_currentMenuId);
      if (position >= 0) {
        const Item& item = m_table.At(static_cast<size_t>(position));
        part.name = KindOf(item.ProgramFile) == ItemKind::Separator
                        ? item.Parameters
                        : StripDuplicateNumber(item.Description, hideDupNo);
      }
      part.bounds = m_grid.CellRect({column, row});
      part.focused = hot == Cell{column, row};
      parts.parts.push_back(std::move(part));
    }
  }
  return true;
}

}  // namespace tarnwick
