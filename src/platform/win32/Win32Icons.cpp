#include "platform/win32/Win32Icons.h"

#include <shellapi.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "model/Geometry.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/Win32Dpi.h"

namespace tarnwick {

namespace {

// Pixels of this colour in the glyph strip are transparent (res/tools/make_pictures.cpp).
constexpr COLORREF kGlyphMaskColor = RGB(255, 0, 255);

// A file, not a folder: a folder item shows no icon, as for a missing file.
bool IsExistingFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

HICON ShellAssociatedIcon(HINSTANCE module, const std::wstring& path) {
  // ExtractAssociatedIconW writes into the path (the file it took the icon from); Wine writes
  // its own module's path there, which may be longer than ours.
  std::vector<wchar_t> buffer(path.begin(), path.end());
  buffer.resize(std::max<size_t>(buffer.size() + 1, 32768), L'\0');
  WORD index = 0;
  return ExtractAssociatedIconW(module, buffer.data(), &index);
}

// Wine's ExtractAssociatedIconW returns null for documents and for programs without icons,
// where Windows gives the associated or a generic icon; the shell's file information has one
// for every existing file.
HICON FileInfoIcon(const std::wstring& path) {
  SHFILEINFOW info{};
  if (SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON) == 0)
    return nullptr;
  return info.hIcon;
}

constexpr int kPickerIconSize = 32;

// Wine reports a missing file as 0xFFFFFFFF, Windows as 0.
UINT IconCount(UINT extracted) { return extracted == UINT_MAX ? 0 : extracted; }

// An icon of that size that is all mask: nothing shows.
HICON BlankIcon(int size) {
  const int rowBytes = (size + 15) / 16 * 2;  // mask rows are whole words
  std::vector<BYTE> andMask(static_cast<size_t>(rowBytes * size), 0xFF);
  std::vector<BYTE> xorMask(andMask.size(), 0x00);
  return CreateIcon(nullptr, size, size, 1, 1, andMask.data(), xorMask.data());
}

// Icon number `index` of a file at a size: the standard large icon at 32 pixels, as always,
// else the file's image nearest to the size.
HICON ExtractSized(const std::wstring& path, int index, int size) {
  HICON icon = nullptr;
  if (size != kPickerIconSize) {
    UINT id = 0;
    const UINT count = PrivateExtractIconsW(path.c_str(), index, size, size, &icon, &id, 1, 0);
    // After a failure the handle may hold garbage: only the count says there is an icon.
    if (count == 1 && icon != nullptr) return icon;
    icon = nullptr;
  }
  const UINT count = ExtractIconExW(path.c_str(), index, &icon, nullptr, 1);
  // Wine reports a missing file as 0xFFFFFFFF (Windows as 0), and after either failure leaves
  // garbage in the handle, so only the count says whether there is an icon to own.
  return count == 0 || count == UINT_MAX ? nullptr : icon;
}

// The strip of that size as a DIB section: the strip's own pixels, not a copy converted to the
// screen's format, so the mask colour compares exactly. The strips are stored run-length encoded
// (BI_RLE8), a third of their size, but CreateDIBSection takes no compressed format and
// LoadImageW refuses one on some Windows versions: the section is made from an uncompressed copy
// of the resource's header and palette, and SetDIBits decodes the runs into it.
UniqueGdiObject<HBITMAP> LoadGlyphs(HINSTANCE module, int size) {
  if (std::find(std::begin(kGlyphSizes), std::end(kGlyphSizes), size) == std::end(kGlyphSizes))
    return UniqueGdiObject<HBITMAP>();
  // Not std::to_wstring: it formats through the C library's wide printf, some 25 KB of the
  // executable for this one number.
  const std::wstring name = size == 16 ? L"GLYPHS" : L"GLYPHS" + Widen(std::to_string(size));
  HRSRC found = FindResourceW(module, name.c_str(), RT_BITMAP);
  HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
  const auto* resource =
      static_cast<const BYTE*>(loaded != nullptr ? LockResource(loaded) : nullptr);
  const DWORD length = found != nullptr ? SizeofResource(module, found) : 0;
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } format{};
  if (resource == nullptr || length < sizeof format.header) return UniqueGdiObject<HBITMAP>();
  std::memcpy(&format.header, resource, sizeof format.header);
  BITMAPINFOHEADER& header = format.header;
  const DWORD colours = header.biClrUsed != 0 ? header.biClrUsed : 256;
  if (header.biSize < sizeof header || header.biSize > length || colours > 256 ||
      header.biBitCount != 8 || header.biCompression != BI_RLE8 || header.biHeight <= 0) {
    return UniqueGdiObject<HBITMAP>();
  }
  const DWORD bitsAt = header.biSize + colours * sizeof(RGBQUAD);
  if (bitsAt > length || header.biSizeImage == 0 || header.biSizeImage > length - bitsAt)
    return UniqueGdiObject<HBITMAP>();
  std::memcpy(format.colours, resource + header.biSize, colours * sizeof(RGBQUAD));
  const LONG height = header.biHeight;
  header.biSize = sizeof header;
  header.biCompression = BI_RGB;
  header.biSizeImage = 0;
  header.biClrUsed = colours;
  // The section starts as zeros, and colour 0 of the strips is the mask colour: a pixel the runs
  // skip stays clear.
  void* pixels = nullptr;
  UniqueGdiObject<HBITMAP> strip(CreateDIBSection(
      nullptr, reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS, &pixels, nullptr, 0));
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!strip || !dc ||
      SetDIBits(dc.Get(), strip.Get(), 0, static_cast<UINT>(height), resource + bitsAt,
                reinterpret_cast<const BITMAPINFO*>(resource), DIB_RGB_COLORS) == 0) {
    return UniqueGdiObject<HBITMAP>();
  }
  return strip;
}

}  // namespace

int NearestGlyphSize(int pixels) {
  int nearest = kGlyphSizes[0];
  for (const int size : kGlyphSizes) {
    if (std::abs(size - pixels) < std::abs(nearest - pixels)) nearest = size;
  }
  return nearest;
}

int LargeIconSizeForDpi(int dpi) {
  if (dpi <= 0) dpi = kDesignDpi;
  const int pixels = SystemMetricForDpi(SM_CXICON, dpi);
  return pixels > 0 ? pixels : MulDiv(kPickerIconSize, dpi, kDesignDpi);
}

int SmallIconSizeForDpi(int dpi) {
  if (dpi <= 0) dpi = kDesignDpi;
  const int pixels = SystemMetricForDpi(SM_CXSMICON, dpi);
  return NearestGlyphSize(pixels > 0 ? pixels : MulDiv(16, dpi, kDesignDpi));
}

bool AddBuiltInGlyphs(HIMAGELIST list, HINSTANCE module, int size) {
  const UniqueGdiObject<HBITMAP> strip = LoadGlyphs(module, size);
  return strip && ImageList_AddMasked(list, strip.Get(), kGlyphMaskColor) >= 0;
}

bool AddBuiltInGlyphs(IconStrip& strip, HINSTANCE module) {
  const UniqueGdiObject<HBITMAP> glyphs = LoadGlyphs(module, strip.Size());
  return glyphs && strip.AddMasked(glyphs.Get(), kGlyphMaskColor);
}

Win32Icons::Win32Icons(HINSTANCE module)
    : m_module(module),
      // No room for a picture yet: the strip takes memory only when the Menu Item page first
      // fills it. The list itself is made now, since every canvas draws from its handle.
      m_picker(ImageList_Create(kPickerIconSize, kPickerIconSize, ILC_COLOR32 | ILC_MASK, 0, 8)) {
  if (m_picker) ImageList_SetBkColor(m_picker.Get(), CLR_NONE);
  Strip(16);
}

const IconStrip* Win32Icons::Strip(int size) {
  const auto* slot = std::find(std::begin(kGlyphSizes), std::end(kGlyphSizes), size);
  if (slot == std::end(kGlyphSizes)) return nullptr;
  std::unique_ptr<IconStrip>& strip = m_strips[slot - std::begin(kGlyphSizes)];
  if (strip) return strip.get();
  strip = std::make_unique<IconStrip>(size);
  // The pictures keep their numbers in every strip: glyphs that cannot be had leave empty
  // cells, and so does an icon that cannot be had again at this size.
  if (!AddBuiltInGlyphs(*strip, m_module)) {
    for (int i = 0; i < kBuiltInCount; ++i) strip->AddEmpty();
  }
  for (const Source& source : m_sources) {
    const int cell = strip->AddEmpty();
    UniqueIcon icon(Extract(source, size));
    if (icon) strip->SetIcon(cell, icon.Get());
  }
  return strip.get();
}

HICON Win32Icons::Extract(const Source& source, int size) const {
  if (source.associated) {
    if (!IsExistingFile(source.path)) return nullptr;
    HICON icon = ShellAssociatedIcon(m_module, source.path);
    return icon != nullptr ? icon : FileInfoIcon(source.path);
  }
  // Larger sizes are taken from the file's image nearest to them rather than the standard
  // large icon scaled; 16 pixels stay the large icon scaled down, as always.
  return ExtractSized(source.path, source.iconIndex, size == 16 ? kPickerIconSize : size);
}

// The icon goes into every strip made so far, drawn for its size; the others get it when they
// are made. The strips keep copies of the pixels, so every icon handle is destroyed again.
int Win32Icons::Add(Source source) {
  if (source.path.empty()) return -1;
  UniqueIcon small(Extract(source, 16));
  if (!small) return -1;
  for (size_t i = 0; i < std::size(kGlyphSizes); ++i) {
    IconStrip* strip = m_strips[i].get();
    if (strip == nullptr) continue;
    const int cell = strip->AddEmpty();
    if (kGlyphSizes[i] == 16) {
      strip->SetIcon(cell, small.Get());
    } else if (UniqueIcon icon(Extract(source, kGlyphSizes[i])); icon) {
      strip->SetIcon(cell, icon.Get());
    }
  }
  m_sources.push_back(std::move(source));
  return ImageCount() - 1;
}

int Win32Icons::AddAssociatedIcon(const std::string& file) { return Add({true, Widen(file), 0}); }

int Win32Icons::AddFileIcon(const std::string& file, int iconIndex) {
  return Add({false, Widen(file), iconIndex});
}

int Win32Icons::ImageCount() const { return kBuiltInCount + static_cast<int>(m_sources.size()); }

}  // namespace tarnwick

namespace tarnwick {

int Win32Icons::CountFileIcons(const std::string& file) {
  const std::wstring path = Widen(file);
  if (path.empty()) return 0;
  return static_cast<int>(IconCount(ExtractIconExW(path.c_str(), -1, nullptr, nullptr, 0)));
}

// The strip gets its cells at once and their pictures as they are shown. A cell is drawn only
// once shown (the page shows the cells in view before it paints them), so what the grown list
// holds before that is never seen.
void Win32Icons::LoadPickerIcons(const std::string& file, int count) {
  ClearPickerIcons();
  if (!m_picker || count <= 0) return;
  m_pickerFile = Widen(file);
  m_pickerExtracted.assign(static_cast<size_t>(count), false);
  if (!ImageList_SetImageCount(m_picker.Get(), static_cast<UINT>(count))) m_pickerExtracted.clear();
}

// One icon a call: Wine's ExtractIconExW, asked for several, reports them all but hands out only
// the first.
void Win32Icons::ShowPickerIcons(int first, int count) {
  const int cells = static_cast<int>(m_pickerExtracted.size());
  for (int i = std::max(first, 0); i < std::min(first + count, cells); ++i) {
    if (m_pickerExtracted[static_cast<size_t>(i)]) continue;
    m_pickerExtracted[static_cast<size_t>(i)] = true;
    UniqueIcon icon(ExtractSized(m_pickerFile, i, m_pickerSize));
    ImageList_ReplaceIcon(m_picker.Get(), i, icon ? icon.Get() : Blank());
  }
}

void Win32Icons::LoadPickerAssociatedIcon(const std::string& file) {
  ClearPickerIcons();
  const std::wstring path = Widen(file);
  if (path.empty() || GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  m_pickerAssociated = path;
  UniqueIcon icon(ShellAssociatedIcon(m_module, path));
  if (!icon) icon.Reset(FileInfoIcon(path));
  AddPickerIcon(icon.Get());
}

// The list keeps its handle (canvases hold it): its size changes in place, which empties it,
// and the cells shown so far are extracted again at the new size.
HIMAGELIST Win32Icons::PickerIcons(int size) {
  if (!m_picker || size <= 0 || size == m_pickerSize) return m_picker.Get();
  const std::wstring file = m_pickerFile;
  const std::wstring associated = m_pickerAssociated;
  const std::vector<bool> shown = m_pickerExtracted;
  ClearPickerIcons();
  if (!ImageList_SetIconSize(m_picker.Get(), size, size)) return m_picker.Get();
  m_pickerSize = size;
  m_blank.Reset();
  if (!associated.empty()) {
    LoadPickerAssociatedIcon(Narrow(associated));
  } else if (!shown.empty()) {
    LoadPickerIcons(Narrow(file), static_cast<int>(shown.size()));
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]) ShowPickerIcons(static_cast<int>(i), 1);
    }
  }
  return m_picker.Get();
}

void Win32Icons::ClearPickerIcons() {
  m_pickerFile.clear();
  m_pickerAssociated.clear();
  m_pickerExtracted.clear();
  if (m_picker) ImageList_RemoveAll(m_picker.Get());
}

HICON Win32Icons::Blank() {
  if (!m_blank) m_blank.Reset(BlankIcon(m_pickerSize));
  return m_blank.Get();
}

void Win32Icons::AddPickerIcon(HICON icon) {
  if (!m_picker) return;
  if (icon == nullptr || ImageList_AddIcon(m_picker.Get(), icon) < 0)
    ImageList_AddIcon(m_picker.Get(), Blank());
}

}  // namespace tarnwick
