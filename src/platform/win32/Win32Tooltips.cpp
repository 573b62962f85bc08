/*
 * Keeps one tooltip window and replaces its tools, one rectangle of the owner's client area per
 * hint, on every Set call. The tooltip is made at the first Set that has hints. Tools are numbered
 * from 1, and the count kept lets the next call delete exactly the previous ones.
 */
#include "platform/win32/Win32Tooltips.h"

#include <commctrl.h>

#include <string>

#include "platform/win32/Unicode.h"

namespace tarnwick {

void Win32Tooltips::Set(HWND owner, const std::vector<Hint>& hints) {
  if (owner == nullptr) return;
  if (m_tooltip == nullptr) {
    // No tooltip is made while there is nothing to show; once made, an empty list still clears its
    // tools.
    if (hints.empty()) return;
    m_tooltip = CreateWindowExW(
        WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)), nullptr);
    if (m_tooltip == nullptr) return;
    // At once, and for ten seconds.
    SendMessageW(m_tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(0, 0));
    SendMessageW(m_tooltip, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(0, 0));
    SendMessageW(m_tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(10000, 0));
  }
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = owner;
  // Ids run 1 to m_hintCount from the last call: after three hints, ids 1, 2 and 3 are deleted.
  for (size_t i = 0; i < m_hintCount; ++i) {
    tool.uId = i + 1;
    SendMessageW(m_tooltip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
  }
  m_hintCount = 0;
  for (const Hint& hint : hints) {
    std::wstring text = Widen(hint.text);
    tool.uFlags = TTF_SUBCLASS;  // the tooltip sees the owner's mouse messages itself
    // The id is counted up as tools are added, so m_hintCount matches the tools added.
    tool.uId = ++m_hintCount;
    tool.rect = RECT{hint.area.left, hint.area.top, hint.area.right, hint.area.bottom};
    tool.lpszText = text.data();  // copied by the tooltip
    SendMessageW(m_tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace tarnwick
