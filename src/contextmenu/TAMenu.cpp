#include "contextmenu/TAMenu.h"

#include <algorithm>

#include "ui/Layout.h"

namespace tarnwick {

TAMenu::TAMenu(Platform& platform, Session& session, MenuWindowControl& menu,
               ApplicationControl& application, AddSpecialControl& addSpecial,
               ItemEditorControl& editor)
    : m_platform(platform),
      m_session(session),
      m_menu(menu),
      m_commands(session, platform.dialogs, menu, application, addSpecial, editor) {}

Rect TAMenu::RestingBounds() const {
  const Size screen = m_platform.screen.ScreenSize();
  return {screen.width - 1, screen.height - 1, screen.width, screen.height};
}

Size TAMenu::WindowSize() const {
  const Rect bounds = m_window->Bounds();
  return {bounds.Width(), bounds.Height()};
}

Palette TAMenu::Colors() const { return PaletteOf(m_session.Options()); }

void TAMenu::FormCreate() {
  WindowSpec spec;
  spec.className = "TAMenu";
  spec.title = "Tarnwick";
  spec.bounds = RestingBounds();
  spec.topmost = true;
  spec.toolWindow = true;
  m_window = m_platform.windows.Create(spec, *this);
}

void TAMenu::Open(Point screen) {
  const Rect menuBounds = m_menu.Bounds();
  // The menu's own monitor, for the room rules and the placement alike: on a monitor left of
  // a taller primary, the primary's bottom edge would put entries off-screen.
  const Rect area = m_menu.MonitorArea();
  ContextMenuState state;
  state.screen = {area.Width(), area.Height()};
  state.dpi = m_platform.screen.MonitorDpi(TopLeft(area));
  state.menuWindow = {menuBounds.Width(), menuBounds.Height()};
  state.hot = m_menu.HotCell();
  const MenuList& menus = m_session.Menus();
  const Menu* shown = menus.Find(m_menu.CurrentMenuId());
  // A menu id that no menu has (a trigger of a hand-edited file) shows in the first menu's
  // grid, and its commands count that grid's rows and columns, as such files rely on.
  if (shown == nullptr && !menus.Empty()) shown = &menus.At(0);
  state.rows = shown != nullptr ? shown->Rows : 1;
  state.columns = shown != nullptr ? shown->Columns : 1;
  state.locked = m_session.Flags().MenuLocked;
  state.popupsDisabled = m_session.Flags().PopupsDisabled;
  m_entries = ContextCommands::Entries(state, m_session.Texts());

  m_hover.Reset();
  m_openedAt = screen;
  m_area = area;
  Place(state.dpi);
  // Placed on its monitor, the window draws at that monitor's DPI; should the system put it
  // at another, it is measured and placed again at its own.
  if (m_window->Dpi() != m_dpi) Place(m_window->Dpi());
  m_window->ShowNoActivate();
  m_window->Repaint();
}

void TAMenu::Place(int dpi) {
  m_dpi = dpi;
  // Measured in the font the entries are painted with, at the DPI they are painted at, from
  // the first opening on.
  int widest = 0;
  for (const ContextEntry& entry : m_entries) {
    widest =
        std::max(widest, m_platform.measure.TextWidth(m_session.Texts().Font, dpi, entry.caption));
  }
  m_window->SetBounds(PlaceContextMenu(m_openedAt, m_area, widest, m_entries.size(), dpi));
}

// The scale changed while the menu is open: it is measured and placed again from the point it
// was opened at. Moves of the hidden window (to its resting pixel) wait for the next opening.
void TAMenu::FormDpiChanged(int dpi, const Rect&) {
  if (!m_window->IsVisible() || dpi == m_dpi) return;
  Place(dpi);
  m_window->Invalidate();
}

void TAMenu::Hide() {
  m_hover.Reset();
  m_window->Hide();
  m_window->SetBounds(RestingBounds());
}

void TAMenu::FormPaint(Canvas& canvas) {
  m_window->RaiseToTop();
  PaintContextMenu(canvas, WindowSize(), m_entries, m_hover.HotEntry(), Colors(),
                   m_session.Texts().Font);
}

void TAMenu::FormMouseMove(Point point) {
  const Size size = WindowSize();
  if (size.width <= 1 && size.height <= 1) return;
  const std::optional<ContextHover::Change> change = m_hover.Move(point, size, m_dpi, m_entries);
  if (!change) return;
  const Palette colors = Colors();
  m_window->Draw([&](Canvas& canvas) {
    canvas.SetFont(m_session.Texts().Font);
    if (change->previous >= 0) {
      PaintContextEntry(canvas, size, m_entries[change->previous], change->previous, false, colors);
    }
    if (change->current >= 0) {
      PaintContextEntry(canvas, size, m_entries[change->current], change->current, true, colors);
    }
  });
}

void TAMenu::FormMouseUp(MouseButton button, Point) {
  if (button == MouseButton::Left) FormClick();
}

void TAMenu::FormClick() {
  const int hot = m_hover.HotEntry();
  if (hot < 0 || hot >= static_cast<int>(m_entries.size()) || m_entries[hot].IsBar()) return;
  const ContextCommand command = *m_entries[hot].command;
  const CommandTarget target{m_menu.HotCell(), m_menu.CurrentMenuId()};
  Hide();
  m_commands.Run(command, target);
}

}  // namespace tarnwick
