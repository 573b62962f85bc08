#include "platform/win32/GdiCanvas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/Handles.h"
#include "platform/win32/Unicode.h"

namespace tarnwick {

namespace {

// The top byte of a COLORREF selects palette modes; a plain 0x00BBGGRR value is meant.
COLORREF ToColorRef(Color color) { return static_cast<COLORREF>(color & 0x00FFFFFFu); }

// Widen rejects input longer than INT_MAX, so the length always fits.
UINT Length(const std::wstring& text) { return static_cast<UINT>(text.size()); }

// The advance of each character as GetTextExtentExPointW measures it in the DC's font, for
// ExtTextOutW to place the characters by. Left to itself, ExtTextOutW may place them by
// unrounded advances (Wine does) and so run a few pixels past the width every caller measured
// and sized the text's room by, losing its last letter to the clip. Empty for text with
// surrogate pairs, whose halves share one advance: those are left to ExtTextOutW.
std::vector<INT> Advances(HDC dc, const std::wstring& text) {
  const bool surrogates =
      std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0xD800 && c <= 0xDFFF; });
  if (text.empty() || surrogates) return {};
  std::vector<INT> ends(text.size());
  SIZE size{};
  if (!GetTextExtentExPointW(dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr,
                             ends.data(), &size))
    return {};
  std::vector<INT> advances(text.size());
  for (size_t i = 0; i < text.size(); ++i) advances[i] = ends[i] - (i == 0 ? 0 : ends[i - 1]);
  return advances;
}

// lpDx for ExtTextOutW: the advances, or null to let it place the characters itself.
const INT* AdvancesOrNull(const std::vector<INT>& advances) {
  return advances.empty() ? nullptr : advances.data();
}

}  // namespace

// SaveDC/RestoreDC put back the font, colours, background mode and alignment the text calls
// change, so no cached font is left selected in a DC that outlives the canvas.
GdiCanvas::GdiCanvas(HDC dc, int dpi, HIMAGELIST images, GdiFontCache& fonts,
                     HIMAGELIST pickerImages)
    : m_dc(dc),
      m_dpi(dpi),
      m_images(images),
      m_fonts(fonts),
      m_pickerImages(pickerImages),
      m_savedState(SaveDC(dc)) {}

GdiCanvas::~GdiCanvas() {
  if (m_savedState != 0) RestoreDC(m_dc, m_savedState);
}

void GdiCanvas::FillRect(const Rect& rect, Color color) {
  UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(color)));
  if (!brush) return;
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  ::FillRect(m_dc, &area, brush.Get());
}

// A cosmetic 1-pixel pen draws from the start pixel up to, but not including, the end pixel,
// in either direction; that is the rule the callers' grooves and separators rely on.
void GdiCanvas::Line(Point from, Point to, Color color, int width) {
  UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, width, ToColorRef(color)));
  if (!pen) return;
  SelectedObject selected(m_dc, pen.Get());
  MoveToEx(m_dc, from.x, from.y, nullptr);
  LineTo(m_dc, to.x, to.y);
}

void GdiCanvas::SetFont(const FontSpec& font) {
  if (HFONT handle = m_fonts.Get(m_dc, font, m_dpi)) SelectObject(m_dc, handle);
}

int PaintedTextWidth(HDC dc, const std::wstring& text) {
  SIZE size{};
  if (text.empty() ||
      !GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size))
    return 0;
  ABC last{};
  const wchar_t c = text.back();
  const bool single = c < 0xD800 || c > 0xDFFF;
  if (single && GetCharABCWidthsW(dc, c, c, &last) && last.abcC < 0) return size.cx - last.abcC;
  return size.cx;
}

int GdiCanvas::TextWidth(std::string_view utf8) { return PaintedTextWidth(m_dc, Widen(utf8)); }

void GdiCanvas::TextInRect(const Rect& rect, Point origin, std::string_view utf8, Color text,
                           Color fill) {
  const std::wstring wide = Widen(utf8);
  const RECT area{rect.left, rect.top, rect.right, rect.bottom};
  SetTextAlign(m_dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SetTextColor(m_dc, ToColorRef(text));
  SetBkColor(m_dc, ToColorRef(fill));
  // ETO_OPAQUE fills the whole rectangle in the background colour, also for empty text, and
  // ETO_CLIPPED keeps glyphs that start inside but run past it from spilling out.
  const std::vector<INT> advances = Advances(m_dc, wide);
  ExtTextOutW(m_dc, origin.x, origin.y, ETO_OPAQUE | ETO_CLIPPED, &area, wide.c_str(), Length(wide),
              AdvancesOrNull(advances));
}

void GdiCanvas::OpaqueText(Point origin, std::string_view utf8, Color text, Color background) {
  const std::wstring wide = Widen(utf8);
  if (wide.empty()) return;
  SetTextAlign(m_dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SetTextColor(m_dc, ToColorRef(text));
  SetBkColor(m_dc, ToColorRef(background));
  // With OPAQUE mode and no rectangle, GDI fills exactly the text's character cells.
  SetBkMode(m_dc, OPAQUE);
  const std::vector<INT> advances = Advances(m_dc, wide);
  ExtTextOutW(m_dc, origin.x, origin.y, 0, nullptr, wide.c_str(), Length(wide),
              AdvancesOrNull(advances));
}

void GdiCanvas::DrawImage(int index, Point origin) {
  if (m_images == nullptr || index < 0 || index >= ImageList_GetImageCount(m_images)) return;
  ImageList_Draw(m_images, index, m_dc, origin.x, origin.y, ILD_NORMAL);
}

void GdiCanvas::DrawPickerIcon(int cell, Point origin) {
  if (m_pickerImages == nullptr || cell < 0 || cell >= ImageList_GetImageCount(m_pickerImages))
    return;
  ImageList_Draw(m_pickerImages, cell, m_dc, origin.x, origin.y, ILD_NORMAL);
}

void GdiCanvas::DrawApplicationIcon(Point origin) {
  // LR_SHARED: the system keeps the icon for the module's life, so it is not destroyed here.
  const auto icon = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 32, 32, LR_SHARED));
  if (icon != nullptr) DrawIconEx(m_dc, origin.x, origin.y, icon, 32, 32, 0, nullptr, DI_NORMAL);
}

}  // namespace tarnwick
