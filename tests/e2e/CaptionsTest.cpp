#include <set>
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

// The options window opens on its About page at the first start (no Tarnwick.ini yet); the
// General tab is left of the Display tab.
constexpr POINT kGeneralTab{55, 18};
// The General page's captions: client left and the tops of its rows, and a caption's height.
constexpr int kCaptionLeft = 8 + 32;
constexpr int kCaptionTops[] = {12, 36, 60, 84, 108, 132, 156, 180, 204, 228};
constexpr int kCaptionTop = 40 + 2;
constexpr int kCaptionHeight = 13;
constexpr int kCaptionRoom = 360;  // up to the page's right edge

// Pixels of a rectangle, row by row, as COLORREF.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> colours;
  COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y * width + x)]; }
  friend bool operator==(const Pixels&, const Pixels&) = default;
};

// Pixels copied from a DC (the screen's or a memory one).
Pixels Grab(HDC source, int left, int top, int width, int height) {
  Pixels pixels{width, height, {}};
  UniqueMemoryDc dc(CreateCompatibleDC(source));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueGdiObject<HBITMAP> bitmap(
      CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return pixels;
  SelectedObject selected(dc.Get(), bitmap.Get());
  BitBlt(dc.Get(), 0, 0, width, height, source, left, top, SRCCOPY);
  GdiFlush();
  const auto* dib = static_cast<const uint32_t*>(bits);
  for (int i = 0; i < width * height; ++i) {
    const uint32_t p = dib[i];  // 0x00RRGGBB
    pixels.colours.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  }
  return pixels;
}

Pixels GrabScreen(int left, int top, int width, int height) {
  HDC screen = GetDC(nullptr);
  Pixels pixels = Grab(screen, left, top, width, height);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// A caption drawn whole, as the windows draw text, in a room wider than it needs.
Pixels DrawnWhole(const FontSpec& font, const std::string& text, int width, int height) {
  HDC screen = GetDC(nullptr);
  UniqueMemoryDc dc(CreateCompatibleDC(screen));
  UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, width, height));
  ReleaseDC(nullptr, screen);
  SelectedObject selected(dc.Get(), bitmap.Get());
  {
    GdiFontCache fonts;
    GdiCanvas canvas(dc.Get(), kDesignDpi, nullptr, fonts);
    canvas.SetFont(font);
    canvas.TextInRect(Rect{0, 0, width, height}, Point{0, 0}, text, kDefaultText,
                      kDefaultBackground);
  }
  return Grab(dc.Get(), 0, 0, width, height);
}

// How many differently inked columns the pixels have (a column's ink: the rows not in the
// background colour). A row of missing-glyph boxes has two or three (the sides, the insides);
// real characters have many.
size_t InkedColumnShapes(const Pixels& pixels, COLORREF background) {
  std::set<std::vector<bool>> shapes;
  for (int x = 0; x < pixels.width; ++x) {
    std::vector<bool> column;
    bool inked = false;
    for (int y = 0; y < pixels.height; ++y) {
      column.push_back(pixels.At(x, y) != background);
      inked = inked || column.back();
    }
    if (inked) shapes.insert(column);
  }
  return shapes.size();
}

class CaptionsTest : public TarnwickE2eTest {
 protected:
  // Starts Tarnwick for the first time and shows the General page; false when it did not show.
  bool ShowGeneralPage() {
    TarnwickProcess& app = Launch();
    m_options = app.WaitForWindow(kOptionsWindowClass);
    if (m_options == nullptr || !WaitUntil([&] { return IsOnScreen(m_options); }, kStartTimeout))
      return false;
    const RECT r = WindowRect(m_options);
    if (!PushCursorTo(r.left + kGeneralTab.x, r.top + kGeneralTab.y, m_options)) return false;
    ClickLeftButton();
    ParkCursorAtCentre();
    return true;
  }
  // Caption `row` of the General page as it is on the screen.
  Pixels CaptionOnScreen(int row, int width = kCaptionRoom) const {
    const RECT r = WindowRect(m_options);
    return GrabScreen(r.left + kCaptionLeft, r.top + kCaptionTop + kCaptionTops[row], width,
                      kCaptionHeight);
  }

  HWND m_options = nullptr;
};

// Each caption of the General page (English, the design font) shows whole: exactly as the
// caption drawn in a room wider than it needs, not clipped by a room that was measured short.
TEST_F(CaptionsTest, TheGeneralPageShowsEveryCaptionWhole) {
  ASSERT_TRUE(ShowGeneralPage());
  const FontSpec font;  // the windows' font when no language file names one
  const char* const captions[] = {"Run on startup",
                                  "Autosave when exit",
                                  "Change to Tray Menu if disable",
                                  "Hide the number of the duplicated description",
                                  "Retrieve the content of shortcut file (*.lnk)",
                                  "Hide the menu after click",
                                  "Exclude the corners from left/right/top/bottom only",
                                  "Popup sensitive",
                                  "Do not popup while a fullscreen program is in front",
                                  "Popup at the corners and edges of every monitor"};
  for (int row = 0; row < static_cast<int>(std::size(captions)); ++row) {
    SCOPED_TRACE(captions[row]);
    const Pixels whole = DrawnWhole(font, captions[row], kCaptionRoom, kCaptionHeight);
    ASSERT_GT(InkedColumnShapes(whole, kDefaultBackground), 0u);
    bool same = false;
    // The page is on the screen a moment after the click.
    WaitUntil([&] { return (same = CaptionOnScreen(row) == whole); }, 2s);
    EXPECT_TRUE(same) << "the caption on the screen differs from the whole caption";
  }
}

// A Chinese system's message font covers Chinese; Wine's default one does not, so the test
// makes a face that does the message font for its run and puts the old one back after.
class ChineseCaptionsTest : public CaptionsTest {
 protected:
  static constexpr const wchar_t* kChineseFace = L"WenQuanYi Micro Hei";

  void SetUp() override {
    CaptionsTest::SetUp();
    m_saved.cbSize = sizeof m_saved;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m_saved, &m_saved, 0));
    NONCLIENTMETRICSW chinese = m_saved;
    wcscpy_s(chinese.lfMessageFont.lfFaceName, kChineseFace);
    m_changed = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof chinese, &chinese,
                                      SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) != FALSE;
    ASSERT_TRUE(m_changed);
  }
  void TearDown() override {
    if (m_changed) {
      SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof m_saved, &m_saved,
                            SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
    }
    CaptionsTest::TearDown();
  }

  NONCLIENTMETRICSW m_saved{};
  bool m_changed = false;
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(const wchar_t* face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(query.lfFaceName, face);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The shipped Chinese file names "SimSun", which this prefix lacks: the windows show its
// captions in the message font, as characters, not as a row of missing-glyph boxes.
TEST_F(ChineseCaptionsTest, TheChineseFileShowsCharactersNotBoxes) {
  ASSERT_TRUE(Installed(kChineseFace))
      << "a font covering Chinese is needed: scripts/install-deps.sh installs fonts-wqy-microhei";
  ASSERT_FALSE(Installed(L"SimSun")) << "with SimSun there, no fallback would be seen";
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::optional<std::string> bytes = ReadFileBytes(std::filesystem::path(self).parent_path() /
                                                         L"languages" / L"SimplifiedChinese.ini");
  ASSERT_TRUE(bytes.has_value());
  ASSERT_TRUE(WriteFileBytes(Folder() / L"Language.ini", *bytes));

  // Its first General caption, "Run on startup" in five characters, drawn in the face the
  // file names by plain GDI, which falls back to no script: the boxes the count must tell
  // from characters.
  HDC screen = GetDC(nullptr);
  UniqueMemoryDc dc(CreateCompatibleDC(screen));
  UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, 120, kCaptionHeight));
  ReleaseDC(nullptr, screen);
  size_t boxes = 0;
  {
    SelectedObject selected(dc.Get(), bitmap.Get());
    LOGFONTW simSun{};
    simSun.lfHeight = -12;
    simSun.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(simSun.lfFaceName, L"SimSun");
    UniqueGdiObject<HFONT> font(CreateFontIndirectW(&simSun));
    SelectedObject selectedFont(dc.Get(), font.Get());
    const RECT all{0, 0, 120, kCaptionHeight};
    SetBkColor(dc.Get(), RGB(0, 0, 0));
    SetTextColor(dc.Get(), RGB(255, 255, 255));
    const std::wstring wide = L"\x767B\x5F55\x65F6\x542F\x52A8";
    ExtTextOutW(dc.Get(), 0, 0, ETO_OPAQUE, &all, wide.c_str(), static_cast<UINT>(wide.size()),
                nullptr);
    boxes = InkedColumnShapes(Grab(dc.Get(), 0, 0, 120, kCaptionHeight), 0);
  }
  ASSERT_GT(boxes, 0u);
  ASSERT_LE(boxes, 4u) << "the boxes of missing glyphs look alike";

  ASSERT_TRUE(ShowGeneralPage());
  size_t shapes = 0;
  WaitUntil([&] { return (shapes = InkedColumnShapes(CaptionOnScreen(0, 120), 0)) > 12; }, 2s);
  EXPECT_GT(shapes, 12u) << "the caption shows boxes, not characters";
}

}  // namespace
}  // namespace tarnwick::e2e
