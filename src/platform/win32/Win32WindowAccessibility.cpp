// What Win32Window tells accessibility clients (screen readers): the client object of a form
// that has parts to tell, and the focus moving between them.
#include "platform/win32/Win32Accessible.h"
#include "platform/win32/Win32Window.h"

namespace tarnwick {

bool Win32Window::ReadAccessibleParts(HWND window, AccessibleParts& parts) {
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return false;
  bool told = false;
  return !HandlerGuard::Catch([&] { told = self->m_events.FormAccessibleParts(parts); }) && told;
}

LRESULT Win32Window::OnGetObject(WPARAM wParam, LPARAM lParam) {
  AccessibleParts parts;
  if (static_cast<LONG>(lParam) != OBJID_CLIENT || !ReadAccessibleParts(m_hwnd, parts))
    return DefWindowProcW(m_hwnd, WM_GETOBJECT, wParam, lParam);
  // The object is handed over through COM, which must stay up while clients hold it.
  if (m_com == nullptr) m_com = std::make_unique<ComInit>();
  IAccessible* object = NewClientAccessible(m_hwnd, ReadAccessibleParts);
  if (object == nullptr) return DefWindowProcW(m_hwnd, WM_GETOBJECT, wParam, lParam);
  const LRESULT result = LresultFromObject(IID_IAccessible, wParam, object);
  object->Release();
  return result;
}

void Win32Window::AnnounceFocus(int part) {
  if (m_hwnd != nullptr) NotifyWinEvent(EVENT_OBJECT_FOCUS, m_hwnd, OBJID_CLIENT, part + 1);
}

}  // namespace tarnwick
