// The context menu and the add-special dialog on a screen at any DPI: every size is its design
// size scaled by the DPI, and the clicks land on the scaled places. Run at 96, 144 and 192 DPI.
#include <iterator>
#include <string>

#include "e2e/Harness.h"

namespace tarnwick::e2e {
namespace {

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi;
}

// One column of three rows, items A (bottom) and B, popped up by the bottom-right corner.
constexpr const char* kConfiguration =
    "[Setting]\r\nVersion=2.0\r\nSensitive=2\r\nStartup=0\r\nAutosave=0\r\n"
    "[Menu]\r\nTarnwick=0\r\n[Menu Column]\r\nTarnwick=1\r\n[Menu Row]\r\nTarnwick=3\r\n"
    "[Popup Enabled]\r\nBottom Right=1\r\n[Popup]\r\nBottom Right=0\r\n"
    "[A]\r\nExec=C:\\a.exe\r\nIcon=-1\r\nColumn=0\r\nRow=0\r\nType=0\r\n"
    "[B]\r\nExec=C:\\b.exe\r\nIcon=-1\r\nColumn=0\r\nRow=1\r\nType=0\r\n";

class ScaledContextMenuTest : public TarnwickE2eTest {
 protected:
  int Scaled(int design) const { return MulDiv(design, m_dpi, 96); }

  // Starts Tarnwick, pops the menu up in the bottom-right corner and right-clicks its bottom
  // cell; returns the context menu once it is on the screen.
  HWND OpenOnBottomCell() {
    WriteIni(kConfiguration);
    m_app = &Launch();
    HWND menu = m_app->WaitForWindow(kMenuWindowClass);
    if (menu == nullptr) return nullptr;
    const SIZE screen = ScreenSize();
    EXPECT_TRUE(PushCursorTo(screen.cx - 1, screen.cy - 1));
    const auto poppedUp = [&] {
      const RECT r = WindowRect(menu);
      return r.right == screen.cx && r.bottom == screen.cy && IsOnScreen(menu);
    };
    if (!WaitUntil(poppedUp, 2s)) {
      ADD_FAILURE() << "the menu did not pop up";
      return nullptr;
    }
    // Inside the bottom row whatever its height: a row is at least 20 pixels, its frame at most
    // a few.
    const RECT r = WindowRect(menu);
    EXPECT_TRUE(PushCursorTo(r.left + 40, r.bottom - 8, menu));
    ClickRightButton();
    HWND context = nullptr;
    WaitUntil(
        [&] {
          context = m_app->Window(kContextMenuClass);
          return context != nullptr && IsOnScreen(context);
        },
        2s);
    return context != nullptr && IsOnScreen(context) ? context : nullptr;
  }

  const int m_dpi = ScreenDpi();
  TarnwickProcess* m_app = nullptr;
};

// Entries MulDiv(20, dpi, 96) high; a click in the middle of the scaled Add Special entry opens
// the dialog, at its scaled size, whose scaled Cancel picture closes it.
TEST_F(ScaledContextMenuTest, EntriesAndTheDialogAreScaledAndClicksLandOnThem) {
  RecordProperty("dpi", m_dpi);
  HWND context = OpenOnBottomCell();
  ASSERT_NE(context, nullptr);
  const RECT r = WindowRect(context);
  const int entries = static_cast<int>(std::size(kCellContextEntries));
  EXPECT_EQ(r.bottom - r.top, entries * Scaled(20) + Scaled(2)) << "at " << m_dpi << " DPI";
  EXPECT_EQ(ScreenPixel(r.right - 1, r.bottom - 1), kFrameDark);
  EXPECT_EQ(ScreenPixel(r.right - Scaled(2), r.bottom - Scaled(2)), kFrameDark)
      << "the frame is scaled too";

  ChooseContextEntry(context, L"Add Special");
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] { return (dialog = m_app->Window(kAddSpecialClass)) != nullptr && IsShown(dialog); },
      2s));
  const RECT d = WindowRect(dialog);
  EXPECT_EQ(d.right - d.left, Scaled(371));
  EXPECT_EQ(d.bottom - d.top, Scaled(131));
  HWND list = FindWindowExW(dialog, nullptr, L"ListBox", nullptr);
  ASSERT_NE(list, nullptr);
  RECT listRect{};
  GetWindowRect(list, &listRect);
  EXPECT_EQ(listRect.left - d.left, Scaled(16));
  EXPECT_EQ(listRect.right - listRect.left, Scaled(137) - Scaled(16));

  // Near the lower-right corner of the Cancel picture: beyond 16 pixels of its corner above
  // 96 DPI, so only a scaled picture takes the click.
  const int cancel = Scaled(220) + Scaled(16) - 2;
  ASSERT_TRUE(PushCursorTo(d.left + cancel, d.top + Scaled(98) + Scaled(16) - 2, dialog));
  ClickLeftButton();
  EXPECT_TRUE(WaitUntil([&] { return !IsShown(dialog); }, 2s)) << "Cancel closes the dialog";
}

}  // namespace
}  // namespace tarnwick::e2e
