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

// The DPI the screen runs at (the prefix's LogPixels) and a design size at it.
int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return dpi;
}
int Scaled(int design) { return MulDiv(design, ScreenDpi(), kDesignDpi); }

// The options window opens on its About page at the first start (no Tarnwick.ini yet); the
// General tab is left of the Display tab, the Popup tab right of it. In design units.
constexpr POINT kGeneralTab{55, 18};
constexpr POINT kPopupTab{245, 18};
constexpr POINT kMenuItemTab{341, 18};
// The options window's size.
constexpr SIZE kOptionsSize{418, 330};
// The General page's captions: client left and the tops of its rows, and a caption's height,
// in design units.
constexpr int kCaptionLeft = 8 + 32;
constexpr int kCaptionTops[] = {12, 36, 60, 84, 108, 132, 156, 180, 204, 228};
constexpr int kCaptionTop = 40 + 2;
constexpr int kCaptionHeight = 13;
constexpr int kCaptionRoom = 360;  // up to the page's right edge
// The rows of the Popup page's trigger list.
constexpr int kTriggerRowHeight = 13;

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
  return Pixels{width, height, GrabPixels(source, left, top, width, height)};
}

Pixels GrabScreen(int left, int top, int width, int height) {
  HDC screen = GetDC(nullptr);
  Pixels pixels = Grab(screen, left, top, width, height);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// A caption drawn whole, as the windows draw text at a DPI, in a room wider than it needs.
Pixels DrawnWhole(const FontSpec& font, const std::string& text, int width, int height,
                  int dpi = kDesignDpi, Color ink = kDefaultText,
                  Color paper = kDefaultBackground) {
  HDC screen = GetDC(nullptr);
  UniqueMemoryDc dc(CreateCompatibleDC(screen));
  UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, width, height));
  ReleaseDC(nullptr, screen);
  SelectedObject selected(dc.Get(), bitmap.Get());
  {
    GdiFontCache fonts;
    GdiCanvas canvas(dc.Get(), dpi, nullptr, fonts);
    canvas.SetFont(font);
    canvas.TextInRect(Rect{0, 0, width, height}, Point{0, 0}, text, ink, paper);
  }
  return Grab(dc.Get(), 0, 0, width, height);
}

// The height of a line of text in the font made at a DPI, as the windows make it.
int TextHeightAt(const FontSpec& font, int dpi, const std::string& text) {
  HDC screen = GetDC(nullptr);
  SIZE size{};
  {
    GdiFontCache fonts;
    SelectedObject selected(screen, fonts.Get(screen, font, dpi));
    const std::wstring wide(text.begin(), text.end());
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
  }
  ReleaseDC(nullptr, screen);
  return size.cy;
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
    return ClickTab(kGeneralTab);
  }
  // A click on a tab where it is at the screen's DPI.
  bool ClickTab(POINT tab) {
    const RECT r = WindowRect(m_options);
    if (!PushCursorTo(r.left + Scaled(tab.x), r.top + Scaled(tab.y), m_options)) return false;
    ClickLeftButton();
    ParkCursorAtCentre();
    return true;
  }
  // Starts Tarnwick for the first time with the shipped German file and shows a page.
  bool ShowInGerman(POINT tab) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::optional<std::string> bytes =
        ReadFileBytes(std::filesystem::path(self).parent_path() / L"languages" / L"German.ini");
    if (!bytes || !WriteFileBytes(Folder() / L"Language.ini", *bytes)) return false;
    TarnwickProcess& app = Launch();
    m_options = app.WaitForWindow(kOptionsWindowClass);
    if (m_options == nullptr || !WaitUntil([&] { return IsOnScreen(m_options); }, kStartTimeout))
      return false;
    return ClickTab(tab);
  }
  // The German file's font: MS Sans Serif, 8 points.
  static FontSpec German() {
    FontSpec german;
    german.Face = "MS Sans Serif";
    german.Size = 8;
    return german;
  }
  // A text's width in the German file's font made at the screen's DPI as the windows make it
  // (the face or its fallback).
  static int GermanTextWidth(const wchar_t* text) {
    HDC screen = GetDC(nullptr);
    SIZE size{};
    {
      GdiFontCache fonts;
      SelectedObject selected(screen, fonts.Get(screen, German(), ScreenDpi()));
      GetTextExtentPoint32W(screen, text, static_cast<int>(wcslen(text)), &size);
    }
    ReleaseDC(nullptr, screen);
    return size.cx;
  }
  // Caption `row` of the General page as it is on the screen (a width in pixels).
  Pixels CaptionOnScreen(int row, int width) const {
    const RECT r = WindowRect(m_options);
    return GrabScreen(r.left + Scaled(kCaptionLeft),
                      r.top + Scaled(kCaptionTop + kCaptionTops[row]), width,
                      Scaled(kCaptionHeight));
  }

  HWND m_options = nullptr;
};

// The options window at the screen's DPI; the script runs this suite at 96, 144 and 192.
class ScaledOptionsWindowTest : public CaptionsTest {};

TEST_F(ScaledOptionsWindowTest, TheWindowIsItsDesignSizeScaledToTheScreensDpi) {
  ASSERT_TRUE(ShowGeneralPage());
  const RECT r = WindowRect(m_options);
  EXPECT_EQ(r.right - r.left, Scaled(kOptionsSize.cx)) << "at " << ScreenDpi() << " DPI";
  EXPECT_EQ(r.bottom - r.top, Scaled(kOptionsSize.cy)) << "at " << ScreenDpi() << " DPI";
}

// The Popup tab where it is drawn brings its page, whose menu list (a child list box) shows
// at its scaled place.
TEST_F(ScaledOptionsWindowTest, AClickOnAScaledTabSwitchesThePage) {
  ASSERT_TRUE(ShowGeneralPage());
  HWND list = FindWindowExW(m_options, nullptr, L"ListBox", nullptr);
  EXPECT_TRUE(list == nullptr || !IsWindowVisible(list)) << "the Popup page is not made yet";
  ASSERT_TRUE(ClickTab(kPopupTab));
  WaitUntil(
      [&] {
        list = FindWindowExW(m_options, nullptr, L"ListBox", nullptr);
        return list != nullptr && IsWindowVisible(list);
      },
      2s);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(IsWindowVisible(list));
  const RECT options = WindowRect(m_options);
  const RECT r = WindowRect(list);
  // The list's place on the page: 218, 42, 141 x 133, the page at 8, 40.
  EXPECT_EQ(r.left - options.left, Scaled(226));
  EXPECT_EQ(r.top - options.top, Scaled(82));
  EXPECT_EQ(r.right - options.left, Scaled(367));
}

// Each caption of the General page (English, the design font) shows whole at the screen's
// DPI: exactly as the caption drawn in a room wider than it needs, not clipped by a room that
// was measured short, and no higher than its row's caption.
TEST_F(ScaledOptionsWindowTest, TheGeneralPageShowsEveryCaptionWhole) {
  ASSERT_TRUE(ShowGeneralPage());
  const int dpi = ScreenDpi();
  const int room = Scaled(kCaptionRoom);
  const int height = Scaled(kCaptionHeight);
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
    const Pixels whole = DrawnWhole(font, captions[row], room, height, dpi);
    ASSERT_GT(InkedColumnShapes(whole, kDefaultBackground), 0u);
    EXPECT_LE(TextHeightAt(font, dpi, captions[row]), height) << "cut at the bottom";
    bool same = false;
    // The page is on the screen a moment after the click.
    WaitUntil([&] { return (same = CaptionOnScreen(row, room) == whole); }, 2s);
    EXPECT_TRUE(same) << "the caption on the screen differs from the whole caption";
  }
}

// The Menu Item page in German, measured in the file's font made at the screen's DPI as the
// windows make it (the face or its fallback): every caption of the boxes' column ends before its
// box's frame, the column widened where a caption needs it.
TEST_F(ScaledOptionsWindowTest, GermanMenuItemCaptionsEndBeforeTheirBoxes) {
  ASSERT_TRUE(ShowInGerman(kMenuItemTab));

  struct Case {
    int controlId;
    const wchar_t* caption;
  };
  const Case cases[] = {{301, L"Beschreibung"},
                        {302, L"Programmdatei"},
                        {303, L"Ausf\x00FChren in"},
                        {304, L"Parameter"},
                        {305, L"Symbolquelle"}};
  const RECT window = WindowRect(m_options);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controlId);
    HWND box = GetDlgItem(m_options, c.controlId);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box) != FALSE; }, 2s));
    // The captions start 16 into the page at 8; the frame stands 2 out of the box.
    const int captionEnd = Scaled(8 + 16) + GermanTextWidth(c.caption);
    const RECT r = WindowRect(box);
    EXPECT_LE(captionEnd, r.left - window.left - Scaled(2)) << "the caption runs into its box";
  }
}

// The Popup page in German: the two longest trigger names ("Linksklick im Infobereich",
// "Rechtsklick im Infobereich", the last rows of the list, black on white) show whole, the list
// widened for them, exactly as each drawn in a room wider than it needs.
TEST_F(ScaledOptionsWindowTest, GermanTriggerNamesShowWhole) {
  ASSERT_TRUE(ShowInGerman(kPopupTab));
  const RECT window = WindowRect(m_options);
  const std::pair<int, std::string> rows[] = {{8, "Linksklick im Infobereich"},
                                              {9, "Rechtsklick im Infobereich"}};
  for (const auto& [row, name] : rows) {
    SCOPED_TRACE(name);
    const std::wstring wide(name.begin(), name.end());
    const int width = GermanTextWidth(wide.c_str()) + Scaled(2);
    const int height = Scaled(kTriggerRowHeight);
    const Pixels whole = DrawnWhole(German(), name, width, height, ScreenDpi(), 0x000000, 0xFFFFFF);
    // The list lies 18, 42 into the page at 8, 40; its names start 17 into it.
    const int left = window.left + Scaled(8 + 18) + Scaled(17);
    const int top = window.top + Scaled(40 + 42) + row * height;
    bool same = false;
    WaitUntil([&] { return (same = GrabScreen(left, top, width, height) == whole); }, 2s);
    EXPECT_TRUE(same) << "the name on the screen differs from the whole name";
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
  WaitUntil([&] { return (shapes = InkedColumnShapes(CaptionOnScreen(0, Scaled(120)), 0)) > 12; },
            2s);
  EXPECT_GT(shapes, 12u) << "the caption shows boxes, not characters";
}

}  // namespace
}  // namespace tarnwick::e2e
