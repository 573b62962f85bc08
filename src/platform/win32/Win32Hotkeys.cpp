#include "platform/win32/Win32Hotkeys.h"

#include <string>

#include "platform/win32/Unicode.h"
#include "platform/win32/Win32Window.h"

namespace tarnwick {

namespace {

HWND HandleOf(Window& window) {
  auto* win32 = dynamic_cast<Win32Window*>(&window);
  return win32 != nullptr ? win32->Handle() : nullptr;
}

}  // namespace

bool Win32Hotkeys::Register(Window& target, int id, int modifiers, int key) {
  HWND hwnd = HandleOf(target);
  if (hwnd == nullptr) return false;
  // The interface's modifier bits are MOD_ALT, MOD_CONTROL, MOD_SHIFT and MOD_WIN.
  const UINT mods = static_cast<UINT>(modifiers) & (MOD_ALT | MOD_CONTROL | MOD_SHIFT | MOD_WIN);
  if (RegisterHotKey(hwnd, id, mods, static_cast<UINT>(key))) return true;
  // The user is not told (the item simply has no hotkey); the debugger output shows why.
  const DWORD error = GetLastError();
  // Put together without the printf family, which would bring its whole formatter into the
  // executable for this one line.
  const std::string text = "Tarnwick: RegisterHotKey(id " + std::to_string(id) + ", modifiers " +
                           std::to_string(mods) + ", key " + std::to_string(key) +
                           ") failed, error " + std::to_string(error) + "\n";
  OutputDebugStringW(Widen(text).c_str());
  return false;
}

void Win32Hotkeys::Unregister(Window& target, int id) {
  HWND hwnd = HandleOf(target);
  if (hwnd != nullptr) UnregisterHotKey(hwnd, id);
}

}  // namespace tarnwick
