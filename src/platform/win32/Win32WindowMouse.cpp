// The mouse messages of Win32Window: moves, presses and releases in the client area.
#include "platform/win32/Win32Window.h"

#include <windowsx.h>

namespace tarnwick {

namespace {

// Signed: with the capture held, a release left of or above the window has negative
// coordinates, and so has any point on a monitor left of or above the primary one.
Point ClientPoint(LPARAM lParam) { return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

Win32Window::Answer Win32Window::OnMouseMessage(UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      Guarded([this, lParam] { m_events.FormMouseMove(ClientPoint(lParam)); });
      return 0;
    // The class has CS_DBLCLKS, so the second press of a quick pair comes as a DBLCLK message
    // instead of a DOWN; the form decides whether it is more than a press.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnButtonDown(MouseButton::Left, lParam, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      OnButtonDown(MouseButton::Right, lParam, message == WM_RBUTTONDBLCLK);
      return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      OnButtonDown(MouseButton::Middle, lParam, message == WM_MBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP: OnButtonUp(MouseButton::Left, lParam); return 0;
    case WM_RBUTTONUP: OnButtonUp(MouseButton::Right, lParam); return 0;
    case WM_MBUTTONUP: OnButtonUp(MouseButton::Middle, lParam); return 0;
    default: return std::nullopt;
  }
}

// The capture makes the release reach this window wherever it happens, so that it always ends
// the gesture.
void Win32Window::OnButtonDown(MouseButton button, LPARAM lParam, bool doubleClick) {
  if (button == MouseButton::Left) SetCapture(m_hwnd);
  Guarded([this, button, lParam, doubleClick] {
    if (doubleClick) {
      m_events.FormMouseDoubleClick(button, ClientPoint(lParam));
    } else {
      m_events.FormMouseDown(button, ClientPoint(lParam));
    }
  });
}

// Released before the handler runs: a launch from it should not start with the mouse captured.
void Win32Window::OnButtonUp(MouseButton button, LPARAM lParam) {
  if (button == MouseButton::Left && GetCapture() == m_hwnd) ReleaseCapture();
  Guarded([this, button, lParam] { m_events.FormMouseUp(button, ClientPoint(lParam)); });
}

}  // namespace tarnwick
