// The paint messages of Win32Window.
#include "platform/win32/Win32Window.h"

#include <optional>
#include <string>

namespace tarnwick {

Win32Window::Answer Win32Window::OnPaintMessage(UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_PAINT: {
      std::optional<std::string> error;
      m_paint.Paint(m_hwnd, [this, &error](Canvas& canvas) {
        error = HandlerGuard::Catch([this, &canvas] { m_events.FormPaint(canvas); });
      });
      // Shown only after the paint is over: the box runs a modal loop, and an open paint would
      // hold the update region and the DC through it.
      if (error) m_guard.Report(*error);
      return 0;
    }
    // The paint covers every pixel itself, so nothing needs erasing.
    case WM_ERASEBKGND: return 1;
    default: return std::nullopt;
  }
}

}  // namespace tarnwick
