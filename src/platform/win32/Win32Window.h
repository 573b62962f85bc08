#pragma once

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <utility>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Window.h"
#include "platform/win32/ComInit.h"
#include "platform/win32/Win32ChildControls.h"
#include "platform/win32/Win32HandlerGuard.h"
#include "platform/win32/Win32PaintBuffer.h"
#include "platform/win32/Win32Tooltips.h"

namespace tarnwick {

// A window of the program: its procedure turns messages into WindowEvents calls. Made by
// Win32WindowFactory. An exception thrown by a handler stops at the procedure, is shown with
// the error display, and the message loop goes on. Closing the main window hides it and ends
// the message loop; like every window, it is destroyed with its object, after the loop.
class Win32Window final : public Window {
 public:
  // Destroys the window if it is still there, without calling the events object.
  ~Win32Window() override;

  // The window handle, or null once the window is destroyed.
  HWND Handle() const { return m_hwnd; }

  void SetBounds(const Rect& bounds) override;
  Rect Bounds() const override;
  int Dpi() const override;
  void ShowNoActivate() override;
  void ShowActivate() override;
  void Hide() override;
  bool IsVisible() const override;
  void Invalidate() override;
  void Repaint() override;
  void Draw(const std::function<void(Canvas&)>& draw) override;
  void RaiseToTop() override;
  Point ClientToScreen(Point client) const override;
  void Close() override;
  void AcceptFiles(bool accept) override;
  void StartTimer(int timerId, int milliseconds) override;
  void StopTimer(int timerId) override;
  EditBox& AddEditBox(int controlId, const Rect& bounds) override;
  ListBox& AddListBox(int controlId, const Rect& bounds) override;
  ScrollBar& AddScrollBar(int controlId, const Rect& bounds) override;
  void SetHints(const std::vector<Hint>& hints) override;
  void AnnounceFocus(int part) override;

 private:
  friend class Win32WindowFactory;

  Win32Window(WindowEvents& events, Dialogs& dialogs, HIMAGELIST images, HIMAGELIST pickerImages,
              bool mainWindow, bool noActivate)
      : m_events(events),
        m_guard(dialogs),
        m_paint(images, pickerImages),
        m_mainWindow(mainWindow),
        m_noActivate(noActivate) {}

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // The decoding of the messages, by family, each in a file of its own. A family answers the
  // messages it knows; none means "not answered": the next family or, after the last, the
  // default procedure. Every message belongs to one family, except the WM_COMMAND
  // notifications, which the controls and the keyboard families split by their sender.
  using Answer = std::optional<LRESULT>;
  Answer OnPaintMessage(UINT message, WPARAM wParam, LPARAM lParam);
  Answer OnMouseMessage(UINT message, WPARAM wParam, LPARAM lParam);
  Answer OnKeyboardMessage(UINT message, WPARAM wParam, LPARAM lParam);
  Answer OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam);
  Answer OnSystemMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void OnButtonDown(MouseButton button, LPARAM lParam, bool doubleClick);
  void OnButtonUp(MouseButton button, LPARAM lParam);
  void OnClose();
  void OnTrayCallback(LPARAM mouseMessage);
  void OnDropFiles(HDROP drop);
  void OnCharacter(WPARAM unit);
  // WM_GETOBJECT: the client object when the form tells accessibility clients its parts.
  LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
  static bool ReadAccessibleParts(HWND window, AccessibleParts& parts);

  template <typename Handler>
  bool Guarded(Handler&& handler) noexcept {
    return m_guard.Guarded(std::forward<Handler>(handler));
  }

  WindowEvents& m_events;
  HandlerGuard m_guard;
  Win32PaintBuffer m_paint;
  Win32Tooltips m_tooltips;
  Win32ChildControls m_controls;
  bool m_mainWindow;
  bool m_noActivate;  // a click must not take the focus from the user's application
  bool m_closed = false;
  HWND m_hwnd = nullptr;
  // COM for the accessibility clients' object, from the first query while the window lives.
  std::unique_ptr<ComInit> m_com;
  wchar_t m_highSurrogate = 0;  // the first half of a character typed outside the BMP
};

}  // namespace tarnwick
