#include "platform/win32/Win32ApplicationHost.h"

#include <shlobj.h>

#include <utility>

#include "platform/win32/Unicode.h"

namespace tarnwick {

Win32ApplicationHost::Win32ApplicationHost(std::wstring instanceName)
    : m_instanceName(std::move(instanceName)) {}

bool Win32ApplicationHost::AnotherInstanceRunning() {
  if (m_anotherRunning) return *m_anotherRunning;
  // The mutex closes the gap between two starts at the same moment, before either has created
  // its window; the class check also finds a copy that does not take the mutex.
  m_mutex.Reset(CreateMutexW(nullptr, FALSE, m_instanceName.c_str()));
  const DWORD error = GetLastError();
  // ERROR_ACCESS_DENIED: the mutex exists but belongs to a copy run by another account
  // (elevated, say) of this session.
  const bool mutexExisted = m_mutex ? error == ERROR_ALREADY_EXISTS : error == ERROR_ACCESS_DENIED;
  m_anotherRunning = mutexExisted || FindWindowW(m_instanceName.c_str(), nullptr) != nullptr;
  return *m_anotherRunning;
}

std::string Win32ApplicationHost::ExecutableFolder() {
  const std::string path = ExecutablePath();
  const size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Win32ApplicationHost::ExecutablePath() {
  // GetModuleFileNameW truncates silently (returning the buffer size) when the path is longer.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
  return Narrow(path);
}

std::string Win32ApplicationHost::UserDataFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path)) ||
      path[0] == L'\0') {
    return {};
  }
  std::string folder = Narrow(path);
  if (folder.back() != '\\') folder += '\\';
  return folder;
}

namespace {

// An editor writes a file in several steps; the change is told once they are over.
constexpr LONGLONG kQuietTime100ns = 250LL * 10000;

}  // namespace

bool Win32ApplicationHost::WatchFolder(const std::string& folder, std::function<void()> changed) {
  m_change.Reset();
  m_quiet.Reset();
  m_changed = nullptr;
  if (folder.empty()) return true;
  m_change.Reset(FindFirstChangeNotificationW(
      Widen(folder).c_str(), FALSE,
      FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE));
  // A timer that resets itself when the wait sees it.
  m_quiet.Reset(CreateWaitableTimerW(nullptr, FALSE, nullptr));
  if (!m_change || !m_quiet) {
    m_change.Reset();
    m_quiet.Reset();
    return false;
  }
  m_changed = std::move(changed);
  return true;
}

void Win32ApplicationHost::DispatchWaitingMessages(bool& quit) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = true;
      return;
    }
    // Windows with edit and list boxes get the keys of a dialog: Tab between the controls,
    // Enter and Esc as their accept and cancel.
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && (GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0 &&
        IsDialogMessageW(root, &message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32ApplicationHost::RunMessageLoop() {
  bool quit = false;
  while (!quit) {
    HANDLE waits[2] = {m_change.Get(), m_quiet.Get()};
    const DWORD count = m_change ? 2 : 0;
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(count, waits, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (count != 0 && woken == WAIT_OBJECT_0) {
      // Asked again before anything is read, so that no later change is missed.
      if (!FindNextChangeNotification(m_change.Get())) WatchFolder({}, nullptr);
      LARGE_INTEGER due{};
      due.QuadPart = -kQuietTime100ns;
      if (m_quiet) SetWaitableTimer(m_quiet.Get(), &due, 0, nullptr, nullptr, FALSE);
    } else if (count != 0 && woken == WAIT_OBJECT_0 + 1) {
      // A copy: the call may replace the watch.
      const std::function<void()> changed = m_changed;
      if (changed) changed();
    } else if (woken == WAIT_FAILED) {
      // A handle went bad: the loop goes on without the watch rather than spin.
      if (count == 0) return;
      WatchFolder({}, nullptr);
    } else {
      DispatchWaitingMessages(quit);
    }
  }
}

}  // namespace tarnwick
