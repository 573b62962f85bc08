#include "platform/win32/Win32ChildControls.h"

namespace tarnwick {

namespace {

// A window with child controls takes the keys of a dialog (see the message loop), and its
// painting leaves the controls' places to them.
void BecomeControlParent(HWND parent) {
  const LONG_PTR style = GetWindowLongPtrW(parent, GWL_EXSTYLE);
  if ((style & WS_EX_CONTROLPARENT) == 0)
    SetWindowLongPtrW(parent, GWL_EXSTYLE, style | WS_EX_CONTROLPARENT);
  const LONG_PTR windowStyle = GetWindowLongPtrW(parent, GWL_STYLE);
  if ((windowStyle & WS_CLIPCHILDREN) == 0)
    SetWindowLongPtrW(parent, GWL_STYLE, windowStyle | WS_CLIPCHILDREN);
}

}  // namespace

EditBox& Win32ChildControls::AddEditBox(HWND parent, int controlId, const Rect& bounds) {
  BecomeControlParent(parent);
  return *m_editBoxes.emplace_back(std::make_unique<Win32EditBox>(parent, controlId, bounds));
}

ListBox& Win32ChildControls::AddListBox(HWND parent, int controlId, const Rect& bounds) {
  BecomeControlParent(parent);
  return *m_listBoxes.emplace_back(std::make_unique<Win32ListBox>(parent, controlId, bounds));
}

ScrollBar& Win32ChildControls::AddScrollBar(HWND parent, int controlId, const Rect& bounds) {
  BecomeControlParent(parent);
  return *m_scrollBars.emplace_back(std::make_unique<Win32ScrollBar>(parent, controlId, bounds));
}

Win32ScrollBar* Win32ChildControls::ScrollBarOf(HWND bar) const {
  for (const auto& scrollBar : m_scrollBars) {
    if (scrollBar->Handle() == bar) return scrollBar.get();
  }
  return nullptr;
}

// Edit boxes show black (or their own colour of) text on white, read-only ones too, whose
// default would be the dialog grey.
HBRUSH Win32ChildControls::EditColors(HDC dc, HWND box) const {
  for (const auto& editBox : m_editBoxes) {
    if (editBox->Handle() != box) continue;
    const std::optional<COLORREF> text = editBox->TextColor();
    if (!text) return nullptr;
    ::SetTextColor(dc, *text);
    SetBkColor(dc, RGB(255, 255, 255));
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  }
  return nullptr;
}

HWND Win32ChildControls::FocusOnActivation(HWND parent) const {
  if (m_focus == nullptr && m_editBoxes.empty() && m_listBoxes.empty()) return nullptr;
  return m_focus != nullptr && IsChild(parent, m_focus) ? m_focus
                                                        : GetNextDlgTabItem(parent, nullptr, FALSE);
}

}  // namespace tarnwick
