// The messages of Win32Window's child controls: scrolling, colours and notifications.
#include "platform/win32/Win32Window.h"

namespace tarnwick {

Win32Window::Answer Win32Window::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HSCROLL:
      if (lParam != 0) {
        if (Win32ScrollBar* bar = m_controls.ScrollBarOf(reinterpret_cast<HWND>(lParam))) {
          const int position = bar->Scroll(LOWORD(wParam));
          Guarded([this, bar, position] { m_events.FormScrolled(bar->ControlId(), position); });
        }
      }
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (HBRUSH brush = m_controls.EditColors(reinterpret_cast<HDC>(wParam),
                                               reinterpret_cast<HWND>(lParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      return std::nullopt;
    case WM_COMMAND:
      // From a control, lParam is its window; what has no sender is the keyboard's.
      if (lParam != 0 && HIWORD(wParam) == EN_CHANGE) {
        Guarded([this, wParam] { m_events.FormEditChanged(LOWORD(wParam)); });
        return 0;
      }
      if (lParam != 0 && HIWORD(wParam) == LBN_SELCHANGE) {
        Guarded([this, wParam] { m_events.FormControlChanged(LOWORD(wParam)); });
        return 0;
      }
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace tarnwick
