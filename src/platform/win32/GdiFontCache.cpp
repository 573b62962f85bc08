#include "platform/win32/GdiFontCache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/win32/Unicode.h"

namespace tarnwick {

namespace {

int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one match is enough
}

// Whether a font family of that name is installed (in any character set).
bool FaceInstalled(HDC dc, const std::wstring& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  std::copy(face.begin(), face.end(), query.lfFaceName);
  bool found = false;
  EnumFontFamiliesExW(dc, &query, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The face of the system's message font, which covers the user's script; empty when the
// system does not say.
std::wstring MessageFontFace() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return {};
  return metrics.lfMessageFont.lfFaceName;
}

HFONT CreateFontFor(HDC dc, const FontSpec& spec, int pixelsPerInch) {
  LOGFONTW font{};
  // A negative height asks for the character height (em) rather than the cell height, which is
  // what a size in points means.
  font.lfHeight = -MulDiv(spec.Size, pixelsPerInch, 72);
  font.lfWeight = spec.Bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = spec.Italic ? TRUE : FALSE;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  std::wstring face = Widen(spec.Face);
  // GDI would stand in a face of its own choice for a missing one, often one without the
  // script of the text (a translation naming a face this system lacks shows boxes); the
  // system's message font is the one its user can read.
  if (!FaceInstalled(dc, face)) {
    if (std::wstring message = MessageFontFace(); !message.empty()) face = std::move(message);
  }
  // lfFaceName holds 31 characters and a terminator; a longer name matches no font anyway.
  const size_t length = std::min(face.size(), static_cast<size_t>(LF_FACESIZE - 1));
  std::copy_n(face.begin(), length, font.lfFaceName);
  return CreateFontIndirectW(&font);
}

}  // namespace

GdiFontCache::~GdiFontCache() {
  for (const Entry& entry : m_entries) DeleteObject(entry.font);
}

GdiFontCache& GdiFontCache::Shared() {
  static GdiFontCache cache;
  return cache;
}

// No eviction: a run uses a handful of fonts (the menu font, the separator font and each font
// the user applies), and dropping one could delete a font a live canvas still has selected.
HFONT GdiFontCache::Get(HDC dc, const FontSpec& spec, int dpi) {
  const int pixelsPerInch = dpi;
  for (const Entry& entry : m_entries) {
    if (entry.pixelsPerInch == pixelsPerInch && entry.spec == spec) return entry.font;
  }
  HFONT font = CreateFontFor(dc, spec, pixelsPerInch);
  if (font != nullptr) m_entries.push_back(Entry{spec, pixelsPerInch, font});
  return font;
}

}  // namespace tarnwick
