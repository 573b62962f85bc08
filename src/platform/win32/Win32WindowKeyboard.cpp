// The keyboard and focus messages of Win32Window: activation, hotkeys, the keys of the edit
// boxes and of the dialog, and which child control has the focus.
#include "platform/win32/Win32Window.h"

#include <string>

#include "platform/win32/Unicode.h"
#include "platform/win32/Win32Controls.h"

namespace tarnwick {

Win32Window::Answer Win32Window::OnKeyboardMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // As a dialog does: the control that had the focus gets it back when the window is
      // activated again (the default would give it to the window itself).
      if (LOWORD(wParam) != WA_INACTIVE) {
        if (HWND target = m_controls.FocusOnActivation(m_hwnd); target != nullptr) {
          SetFocus(target);
          return 0;
        }
      }
      return std::nullopt;
    case WM_MOUSEACTIVATE:
      if (m_noActivate) return MA_NOACTIVATE;
      return std::nullopt;
    case WM_HOTKEY:
      Guarded([this, wParam] { m_events.FormHotkey(static_cast<int>(wParam)); });
      return std::nullopt;
    case WM_KEYDOWN:
      Guarded([this, wParam] { m_events.FormKeyDown(static_cast<int>(wParam)); });
      return std::nullopt;
    case WM_CHAR: OnCharacter(wParam); return 0;
    case kEditKeyMessage:
      Guarded([this, wParam, lParam] {
        const int id = LOWORD(wParam);
        const int key = static_cast<int>(lParam);
        if (HIWORD(wParam) != 0) {
          m_events.FormEditKeyDown(id, key);
        } else {
          m_events.FormEditKeyUp(id, key);
        }
      });
      return 0;
    case WM_COMMAND:
      if (lParam != 0 && (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == LBN_SETFOCUS)) {
        m_controls.RememberFocus(reinterpret_cast<HWND>(lParam));
        return 0;
      }
      // The dialog keys (Enter and Esc, see the message loop) come from no control.
      if (lParam == 0 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        Guarded([this, wParam] { m_events.FormDialogKey(LOWORD(wParam) == IDOK); });
        return 0;
      }
      return std::nullopt;
    default: return std::nullopt;
  }
}

void Win32Window::OnCharacter(WPARAM unit) {
  const auto character = static_cast<wchar_t>(unit);
  if (IS_HIGH_SURROGATE(character)) {
    m_highSurrogate = character;
    return;
  }
  std::wstring text;
  if (IS_LOW_SURROGATE(character)) {
    if (m_highSurrogate == 0) return;
    text = {m_highSurrogate, character};
  } else if (character >= L' ' && character != 0x7F) {
    text = {character};
  }
  m_highSurrogate = 0;
  if (text.empty()) return;  // Enter, Esc, Backspace: keys, not text
  Guarded([this, &text] { m_events.FormCharacter(Narrow(text)); });
}

}  // namespace tarnwick
