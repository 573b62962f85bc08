// The menu at the DPI the screen runs at (the test command runs this suite at 96, 144 and 192):
// its rows, frame and cells scaled, a click on a scaled cell, and captions drawn whole.
#include <string>
#include <vector>

#include "e2e/Harness.h"
#include "model/Font.h"
#include "model/Geometry.h"
#include "platform/win32/GdiCanvas.h"
#include "platform/win32/GdiFontCache.h"
#include "platform/win32/Handles.h"

namespace tarnwick::e2e {
namespace {

namespace fs = std::filesystem;

constexpr COLORREF kBackground = 0x000000;
constexpr COLORREF kHighlight = 0x3366CC;
constexpr COLORREF kText = 0xFFFFFF;
constexpr int kRows = 3;

// The DPI of the screen, which Wine reports to the program for its windows.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// Design units (pixels at 96 DPI) at the screen's DPI.
int S(int design) { return MulDiv(design, ScreenDpi(), kDesignDpi); }

// A saved configuration with one menu of one column and three rows, popped up at once by the
// bottom-right corner; item n is in row n, without a picture.
std::string Configuration(const std::vector<std::pair<std::string, fs::path>>& items) {
  std::string ini =
      "[Setting]\r\nVersion=2.0\r\nSensitive=2\r\nAutosave=0\r\nStartup=0\r\nTarnwik=1\r\n"
      "Exclude Corners=1\r\nTray Menu=0\r\n";
  ini += "Background=" + std::to_string(kBackground) + "\r\nText=" + std::to_string(kText) +
         "\r\nHighlight=" + std::to_string(kHighlight) + "\r\n";
  ini += "[Menu]\r\nTarnwick=0\r\n[Menu Column]\r\nTarnwick=1\r\n[Menu Row]\r\nTarnwick=" +
         std::to_string(kRows) + "\r\n";
  ini += "[Popup Enabled]\r\nBottom Right=1\r\n[Popup]\r\nBottom Right=0\r\n";
  for (size_t row = 0; row < items.size(); ++row) {
    ini += "[" + items[row].first + "]\r\nExec=" + items[row].second.string() +
           "\r\nIcon=-1\r\nColor=" + std::to_string(kText) +
           "\r\nColumn=0\r\nRow=" + std::to_string(row) + "\r\nType=0\r\n";
  }
  return ini;
}

class ScaledMenuWindowTest : public TarnwickE2eTest {
 protected:
  HWND Start(const std::vector<std::pair<std::string, fs::path>>& items) {
    WriteIni(Configuration(items));
    TarnwickProcess& app = Launch();
    return app.IsStarted() ? app.WaitForWindow(kMenuWindowClass) : nullptr;
  }

  // Pushes the cursor into the bottom-right corner and waits until the menu shows there, as
  // tall as its scaled rows and frame, its top-left frame pixel drawn. Returns its rectangle.
  static RECT PopUp(HWND menu) {
    const SIZE screen = ScreenSize();
    EXPECT_TRUE(PushCursorTo(screen.cx - 1, screen.cy - 1));
    RECT r{};
    const bool shown = WaitUntil(
        [&] {
          r = WindowRect(menu);
          return IsShown(menu) && r.right == screen.cx && r.bottom == screen.cy &&
                 r.bottom - r.top == kRows * S(20) + S(2) &&
                 ScreenPixel(r.left, r.top) == kFrameLight;
        },
        2s);
    EXPECT_TRUE(shown) << "menu " << r.right - r.left << " x " << r.bottom - r.top << " at "
                       << r.left << "," << r.top << ", expected " << kRows * S(20) + S(2)
                       << " high in the corner";
    return r;
  }

  // The cell of `row` (0 is the bottom one) of the one-column menu, in client coordinates.
  static RECT CellOf(const RECT& menu, int row) {
    const int top = (kRows - 1 - row) * S(20);
    return RECT{S(2), top + S(2), (menu.right - menu.left) - S(4), top + S(19)};
  }
};

// At 144 DPI a three-row menu is 90 pixels of rows and 3 of frame; the frame is as heavy as
// the rest is large, and a column without wide labels as wide as its scaled minimum.
TEST_F(ScaledMenuWindowTest, AThreeRowMenuPopsUpWithScaledRowsAndFrame) {
  HWND menu = Start({{"A", "a.exe"}, {"B", "b.exe"}, {"C", "c.exe"}});
  ASSERT_NE(menu, nullptr);
  const RECT r = PopUp(menu);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(r.bottom - r.top, 3 * MulDiv(20, ScreenDpi(), kDesignDpi) + S(2));
  EXPECT_EQ(r.right - r.left, 2 * S(50) + S(2));
  const int frame = S(2);
  EXPECT_EQ(ScreenPixel(r.left + frame - 1, r.top + frame - 1), kFrameLight);
  EXPECT_EQ(ScreenPixel(r.right - frame, r.bottom - frame), kFrameDark);
  EXPECT_EQ(ScreenPixel(r.left + frame, r.top + frame), kBackground);
}

// The cursor on a scaled cell highlights that cell, and the click launches its item, not a
// neighbour's.
TEST_F(ScaledMenuWindowTest, AClickOnAScaledCellLaunchesThatItem) {
  std::vector<std::pair<std::string, fs::path>> items;
  for (const char* name : {"Bottom", "Middle", "Top"}) {
    items.emplace_back(name, CopyLaunchProbe(fs::path(L"probe") / (std::string(name) + ".exe")));
  }
  HWND menu = Start(items);
  ASSERT_NE(menu, nullptr);
  const RECT r = PopUp(menu);
  ASSERT_FALSE(HasFailure());
  // Near the middle row's top and right, where an unscaled grid would find another cell or none.
  const RECT cell = CellOf(r, 1);
  const POINT at{r.left + cell.right - S(4), r.top + cell.top + 1};
  ASSERT_TRUE(PushCursorTo(at.x, at.y, menu));
  EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(at.x, at.y + S(4)) == kHighlight; }, 2s))
      << "the middle cell is not highlighted";
  ClickLeftButton();
  EXPECT_TRUE(WaitForProbeReport(Folder() / L"probe" / L"Middle.exe").has_value());
  EXPECT_FALSE(fs::exists(Folder() / L"probe" / L"Bottom.txt"));
  EXPECT_FALSE(fs::exists(Folder() / L"probe" / L"Top.txt"));
}

// A caption wider than the column's minimum, in the menu font made at the screen's DPI: every
// pixel it inks lies within its cell (the column was measured with that font at that DPI, the
// row is as tall as the text), and the cell on the screen shows it so.
TEST_F(ScaledMenuWindowTest, ACaptionIsNotCut) {
  const std::string caption = "Quarterly Report Viewer (gjpqy)";
  HWND menu = Start({{caption, "a.exe"}});
  ASSERT_NE(menu, nullptr);
  const RECT r = PopUp(menu);
  ASSERT_FALSE(HasFailure());
  const RECT cell = CellOf(r, 0);
  const int width = cell.right - cell.left;
  const int height = cell.bottom - cell.top;
  ASSERT_GT(r.right - r.left, 2 * S(50) + S(2)) << "the caption widens the column";

  // The caption drawn in a room twice the cell's size, from the same point.
  HDC screen = GetDC(nullptr);
  UniqueMemoryDc dc(CreateCompatibleDC(screen));
  UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, 2 * width, 2 * height));
  ReleaseDC(nullptr, screen);
  std::vector<COLORREF> whole;
  {
    SelectedObject selected(dc.Get(), bitmap.Get());
    GdiFontCache fonts;
    GdiCanvas canvas(dc.Get(), ScreenDpi(), nullptr, fonts);
    canvas.SetFont(FontSpec{});
    canvas.TextInRect(Rect{0, 0, 2 * width, 2 * height}, Point{S(28), S(2)}, caption, kText,
                      kBackground);
    whole = GrabPixels(dc.Get(), 0, 0, 2 * width, 2 * height);
  }
  ASSERT_EQ(whole.size(), static_cast<size_t>(4 * width * height));
  int inked = 0;
  for (int y = 0; y < 2 * height; ++y) {
    for (int x = 0; x < 2 * width; ++x) {
      if (whole[static_cast<size_t>(y * 2 * width + x)] == kBackground) continue;
      ++inked;
      ASSERT_TRUE(x < width && y < height)
          << "ink at " << x << "," << y << " outside the " << width << " x " << height << " cell";
    }
  }
  ASSERT_GT(inked, 0);
  std::vector<COLORREF> expected;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      expected.push_back(whole[static_cast<size_t>(y * 2 * width + x)]);
  }
  bool same = false;
  WaitUntil(
      [&] {
        HDC screenDc = GetDC(nullptr);
        same =
            GrabPixels(screenDc, r.left + cell.left, r.top + cell.top, width, height) == expected;
        ReleaseDC(nullptr, screenDc);
        return same;
      },
      2s);
  EXPECT_TRUE(same) << "the cell on the screen differs from the caption drawn whole";
}

}  // namespace
}  // namespace tarnwick::e2e
