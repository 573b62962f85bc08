/*
 * Measures UTF-8 text in a FontSpec at a given dpi by selecting the cached font into its own
 * memory DC for one call. Widths go through PaintedTextWidth, the same count GdiCanvas uses, and
 * heights through GetTextExtentPoint32W. A missing DC or a font GDI cannot make measures 0, as
 * does empty text for width.
 */
#include "platform/win32/GdiTextMeasure.h"

#include <string>

#include "platform/win32/GdiCanvas.h"
#include "platform/win32/Unicode.h"

namespace tarnwick {

GdiTextMeasure::GdiTextMeasure(GdiFontCache& fonts)
    : m_fonts(fonts), m_dc(CreateCompatibleDC(nullptr)) {}

int GdiTextMeasure::TextWidth(const FontSpec& font, int dpi, std::string_view utf8) {
  const std::wstring text = Widen(utf8);
  if (!m_dc || text.empty()) return 0;
  HFONT handle = m_fonts.Get(m_dc.Get(), font, dpi);
  if (handle == nullptr) return 0;
  // SelectedObject puts the DC's previous font back on return, so the cached font is never left
  // selected in m_dc.
  SelectedObject selected(m_dc.Get(), handle);
  return PaintedTextWidth(m_dc.Get(), text);
}

int GdiTextMeasure::TextHeight(const FontSpec& font, int dpi, std::string_view utf8) {
  const std::wstring text = Widen(utf8);
  if (!m_dc) return 0;
  HFONT handle = m_fonts.Get(m_dc.Get(), font, dpi);
  if (handle == nullptr) return 0;
  SelectedObject selected(m_dc.Get(), handle);
  SIZE size{};
  // An empty text measures as a line all the same: its height is the font's.
  const wchar_t* measured = text.empty() ? L" " : text.c_str();
  const int length = text.empty() ? 1 : static_cast<int>(text.size());
  if (!GetTextExtentPoint32W(m_dc.Get(), measured, length, &size)) return 0;
  return size.cy;
}

}  // namespace tarnwick
