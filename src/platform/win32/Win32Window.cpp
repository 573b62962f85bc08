#include "platform/win32/Win32Window.h"

#include <array>

#include "platform/win32/Win32Dpi.h"

namespace tarnwick {

Win32Window::~Win32Window() {
  if (m_hwnd == nullptr) return;
  // Stop routing first: the events object may be half torn down, and the main window's
  // WM_DESTROY must not post a quit message after the loop has ended.
  SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
  DestroyWindow(m_hwnd);
}

// SWP_NOCOPYBITS: otherwise the system keeps the old pixels of a grown window and invalidates
// only the new area, so a menu popped up from its one-pixel resting size would keep that
// pixel's colour in its top-left corner.
void Win32Window::SetBounds(const Rect& bounds) {
  SetWindowPos(m_hwnd, nullptr, bounds.left, bounds.top, bounds.Width(), bounds.Height(),
               SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOCOPYBITS);
}

Rect Win32Window::Bounds() const {
  RECT r{};
  if (!GetWindowRect(m_hwnd, &r)) return Rect{};
  return Rect{r.left, r.top, r.right, r.bottom};
}

int Win32Window::Dpi() const { return WindowDpi(m_hwnd); }

void Win32Window::ShowNoActivate() { ShowWindow(m_hwnd, SW_SHOWNOACTIVATE); }

void Win32Window::ShowActivate() {
  ShowWindow(m_hwnd, SW_SHOW);
  SetForegroundWindow(m_hwnd);
}

void Win32Window::Hide() { ShowWindow(m_hwnd, SW_HIDE); }

bool Win32Window::IsVisible() const { return m_hwnd != nullptr && IsWindowVisible(m_hwnd); }

// The procedure paints every pixel itself, so nothing needs erasing.
void Win32Window::Invalidate() { InvalidateRect(m_hwnd, nullptr, FALSE); }

// RDW_UPDATENOW sends WM_PAINT before returning, so the picture matches a size set just before.
void Win32Window::Repaint() {
  if (m_hwnd != nullptr) RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void Win32Window::Draw(const std::function<void(Canvas&)>& draw) { m_paint.DrawNow(m_hwnd, draw); }

// SWP_NOACTIVATE: without it SetWindowPos activates the window and takes the focus from the
// user's application at every tick or paint.
void Win32Window::RaiseToTop() {
  SetWindowPos(m_hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

Point Win32Window::ClientToScreen(Point client) const {
  POINT point{client.x, client.y};
  ::ClientToScreen(m_hwnd, &point);
  return Point{point.x, point.y};
}

// Posted, so that a handler may close its own window and return before it goes. (A null
// window would post to the thread instead, hence the check; likewise for the timers, where a
// null window would make a thread timer.)
void Win32Window::Close() {
  if (m_hwnd != nullptr) PostMessageW(m_hwnd, WM_CLOSE, 0, 0);
}

void Win32Window::AcceptFiles(bool accept) { DragAcceptFiles(m_hwnd, accept ? TRUE : FALSE); }

void Win32Window::StartTimer(int timerId, int milliseconds) {
  if (m_hwnd == nullptr) return;
  SetTimer(m_hwnd, static_cast<UINT_PTR>(timerId), static_cast<UINT>(milliseconds), nullptr);
}

void Win32Window::StopTimer(int timerId) {
  if (m_hwnd != nullptr) KillTimer(m_hwnd, static_cast<UINT_PTR>(timerId));
}

EditBox& Win32Window::AddEditBox(int controlId, const Rect& bounds) {
  return m_controls.AddEditBox(m_hwnd, controlId, bounds);
}

ListBox& Win32Window::AddListBox(int controlId, const Rect& bounds) {
  return m_controls.AddListBox(m_hwnd, controlId, bounds);
}

ScrollBar& Win32Window::AddScrollBar(int controlId, const Rect& bounds) {
  return m_controls.AddScrollBar(m_hwnd, controlId, bounds);
}

void Win32Window::SetHints(const std::vector<Hint>& hints) { m_tooltips.Set(m_hwnd, hints); }

LRESULT CALLBACK Win32Window::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                         LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    // Null when a window of one of these classes is made other than by the factory.
    if (auto* self = static_cast<Win32Window*>(create->lpCreateParams); self != nullptr) {
      self->m_hwnd = hwnd;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->m_hwnd = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT Win32Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  static constexpr std::array kFamilies = {
      &Win32Window::OnPaintMessage,    &Win32Window::OnMouseMessage,
      &Win32Window::OnKeyboardMessage, &Win32Window::OnControlMessage,
      &Win32Window::OnSystemMessage,
  };
  for (const auto family : kFamilies) {
    if (const Answer answer = (this->*family)(message, wParam, lParam)) return *answer;
  }
  return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

}  // namespace tarnwick
