/*
 * Keeps square pictures as cells of one 32-bit premultiplied DIB section, kColumns to a row,
 * selected into the strip's own memory DC. Reserve grows it by whole rows and swaps the selection;
 * AddMasked and AddEmpty append cells, and SetIcon rewrites one. Pixels are written straight into
 * the section's memory at CellRow after GdiFlush, and Draw blends a cell out with GdiAlphaBlend.
 */
#include "platform/win32/IconStrip.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tarnwick {

namespace {

constexpr int kColumns = 16;  // cells a row of the bitmap

// A 32-bit top-down DIB section; bits receives its pixels.
HBITMAP CreateTopDownDib(HDC dc, int width, int height, uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row 0 of bits is the top row, as CellRow assumes.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  *bits = static_cast<uint32_t*>(pixels);
  return bitmap;
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// The premultiplied pixel that, blended over black and over white, gives the two pixels seen
// there: the alpha from how far the white shows through, the colour from the black.
uint32_t FromBlackAndWhite(uint32_t overBlack, uint32_t overWhite) {
  // through is how much brighter the pixel is over white, summed over three channels; a third of
  // it is the transparency. Half-alpha red, premultiplied (128,0,0), shows (255,127,127) over
  // white: through is 381, alpha 255-127=128, pixel 0x80800000. Equal pixels give alpha 255.
  int through = 0;
  for (const int shift : {0, 8, 16})
    through +=
        static_cast<int>(Channel(overWhite, shift)) - static_cast<int>(Channel(overBlack, shift));
  const uint32_t alpha = static_cast<uint32_t>(std::clamp(255 - (through + 1) / 3, 0, 255));
  uint32_t pixel = alpha << 24;
  // Capping each channel at alpha keeps the pixel validly premultiplied for Draw.
  for (const int shift : {0, 8, 16}) pixel |= std::min(Channel(overBlack, shift), alpha) << shift;
  return pixel;
}

}  // namespace

IconStrip::IconStrip(int size) : m_size(size), m_dc(CreateCompatibleDC(nullptr)) {}

IconStrip::~IconStrip() {
  // Selecting the first bitmap back deselects m_bitmap before its member destructor deletes it.
  if (m_original != nullptr) SelectObject(m_dc.Get(), m_original);
}

uint32_t* IconStrip::CellRow(int cell, int y) const {
  // At size 16, cell 17 sits in row 1, column 1 of a 256-pixel-wide bitmap, so its row y starts at
  // m_bits+(16+y)*256+16.
  const size_t width = static_cast<size_t>(kColumns) * static_cast<size_t>(m_size);
  const size_t top = static_cast<size_t>(cell / kColumns) * static_cast<size_t>(m_size);
  return m_bits + (top + static_cast<size_t>(y)) * width +
         static_cast<size_t>(cell % kColumns) * static_cast<size_t>(m_size);
}

bool IconStrip::Reserve(int cells) {
  if (cells <= m_capacity) return true;
  if (!m_dc || m_size <= 0) return false;
  // At least doubles the rows: capacity 32 (2 rows) asked for 33 cells gives max(3,4)=4 rows, 64
  // cells.
  const int rows = std::max((cells + kColumns - 1) / kColumns, 2 * (m_capacity / kColumns));
  uint32_t* bits = nullptr;
  UniqueGdiObject<HBITMAP> bitmap(
      CreateTopDownDib(m_dc.Get(), kColumns * m_size, rows * m_size, &bits));
  if (!bitmap || bits == nullptr) return false;
  // The rows keep their width, so the cells so far are the first rows of the larger bitmap.
  if (m_bits != nullptr) {
    // Finishes any batched GDI drawing into the old section before its memory is read.
    GdiFlush();
    std::memcpy(bits, m_bits,
                static_cast<size_t>(m_capacity) * static_cast<size_t>(m_size) *
                    static_cast<size_t>(m_size) * sizeof(uint32_t));
  }
  // The new bitmap is selected before the move deletes the old one, so the old one is no longer
  // selected by then; only the DC's first bitmap is kept for the destructor.
  const HGDIOBJ previous = SelectObject(m_dc.Get(), bitmap.Get());
  if (m_original == nullptr) m_original = previous;
  m_bitmap = std::move(bitmap);
  m_bits = bits;
  m_capacity = rows * kColumns;
  return true;
}

bool IconStrip::AddMasked(HBITMAP pictures, COLORREF maskColor) {
  BITMAP info{};
  if (pictures == nullptr || GetObjectW(pictures, sizeof info, &info) == 0) return false;
  if (info.bmHeight != m_size || info.bmWidth <= 0 || info.bmWidth % m_size != 0) return false;
  const int cells = info.bmWidth / m_size;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = info.bmWidth;
  format.bmiHeader.biHeight = -info.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> source(static_cast<size_t>(info.bmWidth) *
                               static_cast<size_t>(info.bmHeight));
  // Room is made before the read, so a failed GetDIBits can leave the capacity grown but m_count
  // as it was.
  if (!Reserve(m_count + cells) ||
      GetDIBits(m_dc.Get(), pictures, 0, static_cast<UINT>(info.bmHeight), source.data(), &format,
                DIB_RGB_COLORS) != info.bmHeight) {
    return false;
  }
  // COLORREF is 0x00BBGGRR, the DIB's pixels 0x00RRGGBB.
  const uint32_t mask = (static_cast<uint32_t>(GetRValue(maskColor)) << 16) |
                        (static_cast<uint32_t>(GetGValue(maskColor)) << 8) | GetBValue(maskColor);
  GdiFlush();
  for (int cell = 0; cell < cells; ++cell) {
    for (int y = 0; y < m_size; ++y) {
      const uint32_t* from = &source[static_cast<size_t>(y) * static_cast<size_t>(info.bmWidth) +
                                     static_cast<size_t>(cell) * static_cast<size_t>(m_size)];
      uint32_t* to = CellRow(m_count + cell, y);
      for (int x = 0; x < m_size; ++x) {
        const uint32_t rgb = from[x] & 0x00FFFFFFu;
        // Mask pixels become a fully transparent 0 and all others opaque, where premultiplied and
        // straight colour agree.
        to[x] = rgb == mask ? 0 : (0xFF000000u | rgb);
      }
    }
  }
  m_count += cells;
  return true;
}

int IconStrip::AddEmpty() {
  if (!Reserve(m_count + 1)) return -1;
  return m_count++;
}

bool IconStrip::SetIcon(int cell, HICON icon) {
  if (icon == nullptr || cell < 0 || cell >= m_count) return false;
  // The icon drawn as the system draws it, once over black and once over white, tells each
  // pixel's colour and transparency, whatever the icon's own format (mask or alpha).
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  uint32_t* bits = nullptr;
  UniqueGdiObject<HBITMAP> scratch(dc ? CreateTopDownDib(dc.Get(), 2 * m_size, m_size, &bits)
                                      : nullptr);
  if (!scratch || bits == nullptr) return false;
  const HGDIOBJ original = SelectObject(dc.Get(), scratch.Get());
  // Only the right half is painted white; the left half is the black backdrop that
  // FromBlackAndWhite pairs it with.
  const RECT white{m_size, 0, 2 * m_size, m_size};
  FillRect(dc.Get(), &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const bool drawn = DrawIconEx(dc.Get(), 0, 0, icon, m_size, m_size, 0, nullptr, DI_NORMAL) &&
                     DrawIconEx(dc.Get(), m_size, 0, icon, m_size, m_size, 0, nullptr, DI_NORMAL);
  GdiFlush();
  if (drawn) {
    for (int y = 0; y < m_size; ++y) {
      const uint32_t* row = bits + static_cast<size_t>(y) * 2 * static_cast<size_t>(m_size);
      uint32_t* to = CellRow(cell, y);
      for (int x = 0; x < m_size; ++x) to[x] = FromBlackAndWhite(row[x], row[x + m_size]);
    }
  }
  // The original bitmap goes back before scratch is destroyed, so its DeleteObject finds it
  // deselected.
  SelectObject(dc.Get(), original);
  return drawn;
}

void IconStrip::Draw(HDC dc, int cell, int x, int y) const {
  if (cell < 0 || cell >= m_count) return;
  // Constant alpha 255 with AC_SRC_ALPHA blends by each pixel's own premultiplied alpha.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, x, y, m_size, m_size, m_dc.Get(), (cell % kColumns) * m_size,
                (cell / kColumns) * m_size, m_size, m_size, blend);
}

}  // namespace tarnwick
