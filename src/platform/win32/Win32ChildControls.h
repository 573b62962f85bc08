#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/Window.h"
#include "platform/win32/Win32Controls.h"

namespace tarnwick {

// The child controls of one window and the one among them that had the focus last. The
// controls are destroyed with their parent window; these objects only keep the handles.
class Win32ChildControls {
 public:
  EditBox& AddEditBox(HWND parent, int controlId, const Rect& bounds);
  ListBox& AddListBox(HWND parent, int controlId, const Rect& bounds);
  ScrollBar& AddScrollBar(HWND parent, int controlId, const Rect& bounds);

  // Our scroll bar of that handle, or null.
  Win32ScrollBar* ScrollBarOf(HWND bar) const;
  // The brush of an edit box's background, with its text colour set; null when not ours.
  HBRUSH EditColors(HDC dc, HWND box) const;

  void RememberFocus(HWND control) { m_focus = control; }
  // The control that gets the focus when `parent` is activated again, as in a dialog: the one
  // that had it, else the first tab stop; null to leave it to the default.
  HWND FocusOnActivation(HWND parent) const;

 private:
  HWND m_focus = nullptr;
  std::vector<std::unique_ptr<Win32EditBox>> m_editBoxes;
  std::vector<std::unique_ptr<Win32ListBox>> m_listBoxes;
  std::vector<std::unique_ptr<Win32ScrollBar>> m_scrollBars;
};

}  // namespace tarnwick
