// The timer, tray and system messages of Win32Window: closing, the end of the session, the
// display, dropped files and the task bar.
#include "platform/win32/Win32Window.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/Unicode.h"
#include "platform/win32/Win32Tray.h"

namespace tarnwick {

namespace {

// Broadcast to every top-level window when the task bar is created anew (Explorer restarted).
UINT TaskbarCreatedMessage() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

}  // namespace

Win32Window::Answer Win32Window::OnSystemMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A registered message has no fixed number, so it cannot be a case label.
  if (message == TaskbarCreatedMessage()) {
    Guarded([this] { m_events.FormTaskbarCreated(); });
    return 0;
  }
  switch (message) {
    case WM_TIMER:
      Guarded([this, wParam] { m_events.FormTimer(static_cast<int>(wParam)); });
      return 0;
    case kTrayCallbackMessage: OnTrayCallback(lParam); return std::nullopt;
    case WM_CLOSE: OnClose(); return 0;
    case WM_GETOBJECT: return OnGetObject(wParam, lParam);
    case WM_DESTROY:
      if (m_mainWindow) PostQuitMessage(0);
      return 0;
    case WM_QUERYENDSESSION: Guarded([this] { m_events.FormQueryEndSession(); }); return TRUE;
    case WM_DISPLAYCHANGE: Guarded([this] { m_events.FormDisplayChange(); }); return std::nullopt;
    case WM_DPICHANGED: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      const Rect bounds{suggested.left, suggested.top, suggested.right, suggested.bottom};
      const int dpi = HIWORD(wParam);
      Guarded([this, dpi, bounds] { m_events.FormDpiChanged(dpi, bounds); });
      return 0;
    }
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam)); return std::nullopt;
    default: return std::nullopt;
  }
}

// The main window is not destroyed here: the forms still use their windows until the message
// loop has ended, and the Win32Window destructors destroy them all afterwards. Hidden and
// marked closed, it ignores a second close already queued behind the first.
void Win32Window::OnClose() {
  if (m_closed) return;
  // A handler that throws keeps the window open.
  if (!Guarded([this] { m_events.FormClose(); })) return;
  if (!m_mainWindow) {
    DestroyWindow(m_hwnd);
    return;
  }
  m_closed = true;
  ShowWindow(m_hwnd, SW_HIDE);
  PostQuitMessage(0);
}

// lParam carries the mouse message that happened over the icon; only presses count.
void Win32Window::OnTrayCallback(LPARAM mouseMessage) {
  if (mouseMessage == WM_LBUTTONDOWN) {
    Guarded([this] { m_events.FormTrayClick(MouseButton::Left); });
  } else if (mouseMessage == WM_RBUTTONDOWN) {
    Guarded([this] { m_events.FormTrayClick(MouseButton::Right); });
  }
}

// The names are read whole, however long (DragQueryFileW reports each length, so there is no
// 1023-character limit), then the drop is released before the handler runs: a handler that
// throws or opens a box must not keep the drop's memory.
void Win32Window::OnDropFiles(HDROP drop) {
  std::vector<std::string> files;
  POINT point{};
  bool inClient = false;
  const std::optional<std::string> error = HandlerGuard::Catch([&] {
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    files.reserve(count);
    for (UINT i = 0; i < count; ++i) {
      std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
      name.resize(DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size())));
      // A name holding a lone surrogate has no UTF-8 form; it is left out.
      if (std::string file = Narrow(name); !file.empty()) files.push_back(std::move(file));
    }
    inClient = DragQueryPoint(drop, &point) != FALSE;
  });
  DragFinish(drop);
  if (error) {
    m_guard.Report(*error);
    return;
  }
  Guarded([&] { m_events.FormDropFiles(Point{point.x, point.y}, inClient, files); });
}

}  // namespace tarnwick
