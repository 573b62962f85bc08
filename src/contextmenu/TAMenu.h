#pragma once

#include <memory>
#include <vector>

#include "contextmenu/ContextCommands.h"
#include "contextmenu/ContextMenu.h"
#include "platform/Platform.h"
#include "session/Session.h"
#include "ui/WindowControls.h"

namespace tarnwick {

// The context menu window: a borderless, always-on-top window of command entries drawn in the
// menu's colours, opened by a right click on the menu. A left click on an entry hides it and
// runs the entry's command on the right-clicked cell. While hidden it is collapsed to 1 x 1
// at the bottom-right pixel.
class TAMenu final : public WindowEvents, public ContextMenuControl {
 public:
  TAMenu(Platform& platform, Session& session, MenuWindowControl& menu,
         ApplicationControl& application, AddSpecialControl& addSpecial, ItemEditorControl& editor);
  void FormCreate();
  Window& FormWindow() { return *m_window; }

  // BuildContextMenu: the entries the state allows, placed at the point and shown.
  void Open(Point screen) override;
  // Hidden means hidden, and collapsed back to its resting pixel.
  void Hide() override;
  bool IsVisible() const override { return m_window->IsVisible(); }
  Rect Bounds() const override { return m_window->Bounds(); }
  const std::vector<ContextEntry>& Entries() const { return m_entries; }
  int HotEntry() const { return m_hover.HotEntry(); }
  int Dpi() const { return m_dpi; }

  void FormPaint(Canvas& canvas) override;
  void FormDpiChanged(int dpi, const Rect& suggested) override;
  void FormMouseMove(Point point) override;
  void FormMouseUp(MouseButton button, Point point) override;

 private:
  Rect RestingBounds() const;
  Size WindowSize() const;
  Palette Colors() const;
  // Sizes and places the window for the entries at that DPI.
  void Place(int dpi);
  // The command of the hot entry, on the cell and menu of this moment.
  void FormClick();

  Platform& m_platform;
  Session& m_session;
  MenuWindowControl& m_menu;
  ContextCommands m_commands;
  std::unique_ptr<Window> m_window;
  std::vector<ContextEntry> m_entries;
  ContextHover m_hover;
  // Where it was opened and in which monitor (screen coordinates), and the DPI its entries
  // are laid out at.
  Point m_openedAt;
  Rect m_area;
  int m_dpi = kDesignDpi;
};

}  // namespace tarnwick
