#include "platform/win32/Win32Screen.h"

#include <shellapi.h>

#include <cwchar>

#include "platform/win32/Win32Dpi.h"

namespace tarnwick {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT bounds, LPARAM list) {
  reinterpret_cast<std::vector<Rect>*>(list)->push_back(
      Rect{bounds->left, bounds->top, bounds->right, bounds->bottom});
  return TRUE;
}

// The desktop and the task bars are in front whenever the user clicked on them; they cover a
// monitor without being a program that wants it to itself.
constexpr const wchar_t* kShellClasses[] = {L"Progman", L"WorkerW", L"Shell_TrayWnd",
                                            L"Shell_SecondaryTrayWnd"};

bool IsShellWindow(HWND window) {
  if (window == GetDesktopWindow() || window == GetShellWindow()) return true;
  wchar_t className[64];  // longer than any of the shell's names: a cut-off name is not one of them
  if (GetClassNameW(window, className, ARRAYSIZE(className)) == 0) return false;
  for (const wchar_t* shell : kShellClasses) {
    if (std::wcscmp(className, shell) == 0) return true;
  }
  return false;
}

// Whether the client area of the window in front covers its whole monitor: a borderless game
// or a video player in fullscreen. A maximised window with a caption is not one, even where it
// covers a monitor whose task bar hides itself.
bool ForegroundCoversItsMonitor() {
  HWND window = GetForegroundWindow();
  if (window == nullptr || IsShellWindow(window)) return false;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) return false;
  if (!IsWindowVisible(window) || IsIconic(window)) return false;
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  if (IsZoomed(window) && (style & WS_CAPTION) == WS_CAPTION) return false;

  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
  RECT client{};
  if (!GetClientRect(window, &client)) return false;
  POINT topLeft{client.left, client.top};
  POINT bottomRight{client.right, client.bottom};
  if (!ClientToScreen(window, &topLeft) || !ClientToScreen(window, &bottomRight)) return false;
  const RECT& m = monitor.rcMonitor;
  return topLeft.x <= m.left && topLeft.y <= m.top && bottomRight.x >= m.right &&
         bottomRight.y >= m.bottom;
}

// A game running in exclusive fullscreen, a presentation, or what Windows itself counts as a
// busy fullscreen program.
bool SystemReportsFullscreen() {
  QUERY_USER_NOTIFICATION_STATE state{};
  if (FAILED(SHQueryUserNotificationState(&state))) return false;
  return state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN ||
         state == QUNS_PRESENTATION_MODE;
}

bool HasClass(HWND window, const wchar_t* name) {
  wchar_t className[64];
  return GetClassNameW(window, className, ARRAYSIZE(className)) != 0 &&
         std::wcscmp(className, name) == 0;
}

// The show-desktop button: a window of its own at the end of the task bar, or, where the task
// bar draws it itself, the last few pixels of the task bar's far end.
bool IsShowDesktopButton(HWND window, HWND root, POINT point) {
  if (!HasClass(root, L"Shell_TrayWnd") && !HasClass(root, L"Shell_SecondaryTrayWnd")) return false;
  if (HasClass(window, L"TrayShowDesktopButtonWClass")) return true;
  RECT bar{};
  if (!GetWindowRect(root, &bar)) return false;
  const int dpi = MonitorDpi(MonitorFromWindow(root, MONITOR_DEFAULTTONEAREST));
  const int strip = MulDiv(12, dpi, kDesignDpi);
  const bool horizontal = bar.right - bar.left >= bar.bottom - bar.top;
  return horizontal ? point.x >= bar.right - strip : point.y >= bar.bottom - strip;
}

}  // namespace

Win32Screen::Win32Screen() { Enumerate(); }

int Win32Screen::MonitorDpi(Point point) const {
  return tarnwick::MonitorDpi(MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONEAREST));
}

Size Win32Screen::ScreenSize() const {
  return Size{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// GetCursorPos fails while the input desktop is not ours (a locked workstation, a UAC prompt);
// the point then reads as the screen centre, which triggers nothing.
Point Win32Screen::CursorPos() const {
  POINT point{};
  if (!GetCursorPos(&point)) {
    const Size screen = ScreenSize();
    return Point{screen.width / 2, screen.height / 2};
  }
  return Point{point.x, point.y};
}

Win32Screen::Layout Win32Screen::CurrentLayout() {
  Layout layout;
  layout.count = GetSystemMetrics(SM_CMONITORS);
  layout.virtualScreen.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  layout.virtualScreen.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  layout.virtualScreen.right = layout.virtualScreen.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  layout.virtualScreen.bottom = layout.virtualScreen.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  return layout;
}

void Win32Screen::Enumerate() const {
  m_layout = CurrentLayout();
  m_monitors.clear();
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&m_monitors));
  if (m_monitors.empty()) {
    const Size primary = ScreenSize();
    m_monitors.push_back(Rect{0, 0, primary.width, primary.height});
  }
}

std::span<const Rect> Win32Screen::Monitors() const {
  const Layout now = CurrentLayout();
  if (now.count != m_layout.count || !EqualRect(&now.virtualScreen, &m_layout.virtualScreen))
    Enumerate();
  return m_monitors;
}

void Win32Screen::RefreshMonitors() { Enumerate(); }

// GetAsyncKeyState reads the physical buttons: with the buttons swapped, VK_LBUTTON is the
// user's right button. All three are asked, so which is which does not matter.
// The low bit tells of a press since the last call, which also catches a click made and
// released between two ticks.
bool Win32Screen::MouseButtonHeld() const {
  bool held = false;
  for (const int button : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON}) {
    const SHORT state = GetAsyncKeyState(button);
    held = held || state < 0;
    m_pressSeen = m_pressSeen || (state & 1) != 0;
  }
  return held;
}

bool Win32Screen::MouseButtonPressed() const {
  const bool held = MouseButtonHeld();
  const bool pressed = held || m_pressSeen;
  m_pressSeen = false;
  return pressed;
}

int64_t Win32Screen::Milliseconds() const { return static_cast<int64_t>(GetTickCount64()); }

bool Win32Screen::OnClickTarget(Point p) const {
  const POINT point{p.x, p.y};
  HWND window = WindowFromPoint(point);
  if (window == nullptr) return false;
  HWND root = GetAncestor(window, GA_ROOT);
  if (root == nullptr) root = window;
  DWORD process = 0;
  GetWindowThreadProcessId(root, &process);
  if (process == GetCurrentProcessId()) return false;
  if (IsShowDesktopButton(window, root, point)) return true;
  // A window that does not answer within 50 ms is taken as no button: a hung program must
  // not stall the ticks.
  for (HWND asked : {window, root}) {
    DWORD_PTR hit = HTNOWHERE;
    if (SendMessageTimeoutW(asked, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y),
                            SMTO_ABORTIFHUNG | SMTO_BLOCK, 50, &hit) != 0 &&
        (hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON || hit == HTHELP)) {
      return true;
    }
    if (asked == root) break;
  }
  return false;
}

bool Win32Screen::ForegroundIsFullscreen() const {
  return ForegroundCoversItsMonitor() || SystemReportsFullscreen();
}

}  // namespace tarnwick
