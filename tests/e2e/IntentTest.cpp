// Corners that read the user's intent, and the keyboard path to a menu: a quick click on a
// caption button in a corner closes the window instead of popping a menu up, a rest time per
// corner, the menu hotkey with its keys, and the cells read by an accessibility client.
#include <oleacc.h>

#include <atomic>
#include <string>
#include <thread>

#include "e2e/Harness.h"

namespace tarnwick::e2e {
namespace {

// One menu of one column: "Upper" over "Lower", each the launch probe under its own name.
std::string Configuration(const std::string& popupEnabled, const std::string& extra,
                          const std::filesystem::path& upper, const std::filesystem::path& lower) {
  // Upper sits at row 1 and Lower at row 0 of column 0; popupEnabled fills the [Popup Enabled]
  // section, and extra comes before the items, so it can open whole sections of its own, such as
  // [Popup Dwell] or [Menu Hotkey].
  return "[Setting]\r\nVersion=2.0\r\nSensitive=2\r\nAutosave=0\r\nStartup=0\r\n"
         "[Menu]\r\nTarnwick=0\r\n[Menu Column]\r\nTarnwick=1\r\n[Menu Row]\r\nTarnwick=2\r\n"
         "[Popup Enabled]\r\n" +
         popupEnabled + extra + "[Upper]\r\nExec=" + upper.string() +
         "\r\nIcon=-1\r\nColumn=0\r\nRow=1\r\nType=0\r\n[Lower]\r\nExec=" + lower.string() +
         "\r\nIcon=-1\r\nColumn=0\r\nRow=0\r\nType=0\r\n";
}

// A shown window only one pixel wide still counts as not popped up, so a resting menu fails this
// test as a hidden one does.
bool IsPoppedUp(HWND menu) {
  RECT bounds{};
  return IsShown(menu) && GetWindowRect(menu, &bounds) && bounds.right - bounds.left > 1;
}

// A maximised window with a caption, of another thread that answers its messages as a
// program's would (the non-client hit test Tarnwick asks comes from another process).
class CaptionedWindow {
 public:
  // The thread publishes the handle only once the window is maximised; if that takes over 5
  // seconds, Handle() stays null, which every test asserts against.
  CaptionedWindow() {
    m_thread = std::thread([this] { Run(); });
    WaitUntil([this] { return m_window.load() != nullptr; }, 5s);
  }
  // WM_CLOSE goes to DefWindowProcW, which destroys the window; WM_DESTROY then quits the loop in
  // Run. The join must finish before the atomics go, since the thread uses this.
  ~CaptionedWindow() {
    if (HWND window = m_window.load(); window != nullptr && !m_closed.load())
      PostMessageW(window, WM_CLOSE, 0, 0);
    if (m_thread.joinable()) m_thread.join();
  }
  CaptionedWindow(const CaptionedWindow&) = delete;
  CaptionedWindow& operator=(const CaptionedWindow&) = delete;

  HWND Handle() const { return m_window.load(); }
  bool Closed() const { return m_closed.load(); }

 private:
  // All but WM_DESTROY go to DefWindowProcW, which answers WM_NCHITTEST and turns a click on the
  // close button into WM_CLOSE.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
      PostQuitMessage(0);
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // A second window in the same process registers the class again; that call fails, but the class
  // from the first registration is still there for CreateWindowExW.
  void Run() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"TarnwickTestCaptioned";
    RegisterClassW(&windowClass);
    const SIZE screen = ScreenSize();
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Editor", WS_OVERLAPPEDWINDOW, 0, 0,
                        screen.cx, screen.cy, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_MAXIMIZE);
    SetForegroundWindow(window);
    m_window.store(window);
    MSG message;
    // The loop stops on WM_QUIT (0) and on an error (-1).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // This is set only after the window is destroyed and its loop is done, so Closed() means the
    // window is gone.
    m_closed.store(true);
  }

  std::thread m_thread;
  std::atomic<HWND> m_window{nullptr};
  std::atomic<bool> m_closed{false};
};

class IntentTest : public TarnwickE2eTest {
 protected:
  // Returns null if Tarnwick does not start, has no menu window, or its menu is still popped up
  // after 2 seconds.
  HWND Start(const std::string& popupEnabled, const std::string& extra = "") {
    m_upper = CopyLaunchProbe(L"upper.exe");
    m_lower = CopyLaunchProbe(L"lower.exe");
    WriteIni(Configuration(popupEnabled, extra, m_upper, m_lower));
    TarnwickProcess& app = Launch();
    if (!app.IsStarted()) return nullptr;
    HWND menu = app.WaitForWindow(kMenuWindowClass);
    if (menu == nullptr || !WaitUntil([&] { return !IsPoppedUp(menu); }, 2s)) return nullptr;
    return menu;
  }

  std::filesystem::path m_upper;
  std::filesystem::path m_lower;
};

TEST_F(IntentTest, AQuickClickOnTheCloseButtonInTheCornerClosesTheWindowAndRestingPopsTheMenu) {
  // Only the top-right corner pops, where a maximised window's close button lies.
  HWND menu = Start("Bottom Right=0\r\nTop Right=1\r\n");
  ASSERT_NE(menu, nullptr);
  const SIZE screen = ScreenSize();
  const POINT corner{screen.cx - 1, 0};
  {
    CaptionedWindow editor;
    ASSERT_NE(editor.Handle(), nullptr);
    // This is sent across threads, so it blocks until the window's thread answers.
    ASSERT_EQ(SendMessageW(editor.Handle(), WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)),
              HTCLOSE)
        << "the maximised window's close button is not in the corner";
    ASSERT_TRUE(PushCursorTo(corner.x, corner.y));
    Sleep(250);  // aiming, as a user does, longer than the "Sensitive" wait
    ClickLeftButton();
    EXPECT_TRUE(WaitUntil([&] { return editor.Closed(); }, 3s)) << "the click did not close it";
    // The click must close the window, and no menu may pop up within the 1.5 seconds after it.
    EXPECT_FALSE(WaitUntil([&] { return IsPoppedUp(menu); }, 1500ms))
        << "the menu popped up over the close button or after the click";
  }
  // With the cursor back at the centre, the next push arrives at the corner afresh.
  ParkCursorAtCentre();
  CaptionedWindow editor;
  ASSERT_NE(editor.Handle(), nullptr);
  ASSERT_TRUE(PushCursorTo(corner.x, corner.y));
  // This expects no menu within 300 ms and then a menu within the next 3 seconds, so the rest time
  // lies between the two.
  EXPECT_FALSE(WaitUntil([&] { return IsPoppedUp(menu); }, 300ms)) << "no rest on the button";
  EXPECT_TRUE(WaitUntil([&] { return IsPoppedUp(menu); }, 3s)) << "resting there popped nothing";
  EXPECT_FALSE(editor.Closed());
}

TEST_F(IntentTest, ACornerWithARestTimePopsAfterAboutThatLong) {
  HWND menu = Start("Bottom Right=1\r\n", "[Popup Dwell]\r\nBottom Right=900\r\n");
  ASSERT_NE(menu, nullptr);
  const SIZE screen = ScreenSize();
  ASSERT_TRUE(PushCursorTo(screen.cx - 1, screen.cy - 1));
  // With a 900 ms rest, the menu must not pop in the first 650 ms, and must pop within about 2.65
  // seconds of the push.
  EXPECT_FALSE(WaitUntil([&] { return IsPoppedUp(menu); }, 650ms)) << "popped up too soon";
  EXPECT_TRUE(WaitUntil([&] { return IsPoppedUp(menu); }, 2s)) << "did not pop up";
}

// Ctrl+Shift+Win+F11: nothing else on the test machine holds it.
constexpr std::initializer_list<WORD> kMenuHotkeyKeys = {VK_CONTROL, VK_SHIFT, VK_LWIN, VK_F11};
// Read as Windows MOD_ flags, 14 is 2 (Ctrl) + 4 (Shift) + 8 (Win), and 122 is VK_F11, the same
// keys as kMenuHotkeyKeys.
const std::string kMenuHotkey = "[Menu Hotkey]\r\nTarnwick=14,122\r\n";

TEST_F(IntentTest, TheMenuHotkeyPopsTheMenuAtTheCursorWithItsKeys) {
  HWND menu = Start("Bottom Right=1\r\n", kMenuHotkey);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(PushCursorTo(300, 200));
  PressKeys(kMenuHotkeyKeys);
  ASSERT_TRUE(WaitUntil([&] { return IsOnScreen(menu); }, 3s)) << "the hotkey popped nothing";
  const RECT bounds = WindowRect(menu);
  // The menu's top-left corner lands on the cursor point.
  EXPECT_EQ(bounds.left, 300);
  EXPECT_EQ(bounds.top, 200);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == menu; }, 2s))
      << "the menu did not take the keyboard";

  // The cursor is on the frame: the first cell is column 0, row 0 ("Lower"); Up goes to Upper.
  PressKeys({VK_UP});
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitForProbeReport(m_upper).has_value()) << "Enter did not launch the upper item";
  // A short 300 ms wait is enough here, since Upper's report has already come.
  EXPECT_FALSE(WaitForProbeReport(m_lower, 300ms).has_value());
  EXPECT_TRUE(WaitUntil([&] { return !IsPoppedUp(menu); }, 2s)) << "no hide after the launch";

  // The menu pops up a second time, after its hide, to test closing it with Esc instead of a
  // launch.
  PressKeys(kMenuHotkeyKeys);
  ASSERT_TRUE(WaitUntil([&] { return IsOnScreen(menu) && GetForegroundWindow() == menu; }, 3s));
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return !IsPoppedUp(menu); }, 2s)) << "Esc did not close it";
}

TEST_F(IntentTest, AnAccessibilityClientReadsTheCellsOfAMenu) {
  HWND menu = Start("Bottom Right=1\r\n", kMenuHotkey);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(PushCursorTo(300, 200));
  PressKeys(kMenuHotkeyKeys);
  ASSERT_TRUE(WaitUntil([&] { return IsOnScreen(menu) && GetForegroundWindow() == menu; }, 3s));

  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  {
    IAccessible* accessible = nullptr;
    // OBJID_CLIENT is a negative LONG, so it is cast to the DWORD this call takes.
    ASSERT_EQ(AccessibleObjectFromWindow(menu, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                         reinterpret_cast<void**>(&accessible)),
              S_OK);
    long count = 0;
    EXPECT_EQ(accessible->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    const wchar_t* expected[] = {L"Lower", L"Upper"};  // column 0 from row 0
    // Child ids start at 1, since 0 stands for the object itself.
    for (long child = 1; child <= 2; ++child) {
      VARIANT id{};
      id.vt = VT_I4;
      id.lVal = child;
      BSTR name = nullptr;
      EXPECT_EQ(accessible->get_accName(id, &name), S_OK);
      EXPECT_EQ(std::wstring(name != nullptr ? name : L""), expected[child - 1]);
      SysFreeString(name);
      VARIANT role{};
      EXPECT_EQ(accessible->get_accRole(id, &role), S_OK);
      EXPECT_EQ(role.lVal, ROLE_SYSTEM_MENUITEM);
      VARIANT state{};
      EXPECT_EQ(accessible->get_accState(id, &state), S_OK);
      // Only child 1, the frame's first cell, may carry the focused state.
      EXPECT_EQ((state.lVal & STATE_SYSTEM_FOCUSED) != 0, child == 1);
    }
    // The interface is released before CoUninitialize ends COM on this thread.
    accessible->Release();
  }
  CoUninitialize();
}

}  // namespace
}  // namespace tarnwick::e2e
