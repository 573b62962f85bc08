#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

#include "platform/win32/Handles.h"

namespace tarnwick {

// Pictures of one size, kept side by side in one 32-bit bitmap with premultiplied alpha and
// selected into a memory DC of its own, so that drawing one is a single alpha blend: no
// per-draw mask work, no temporary bitmaps. Cells are numbered in the order they are added.
class IconStrip {
 public:
  explicit IconStrip(int size);
  IconStrip(const IconStrip&) = delete;
  IconStrip& operator=(const IconStrip&) = delete;
  ~IconStrip();

  int Size() const { return m_size; }
  int Count() const { return m_count; }

  // Appends the pictures of a bitmap whose height is the cell size and whose width holds
  // whole cells, the pixels of maskColor transparent. False, with nothing added, when the
  // bitmap is not of that form or there is no room.
  bool AddMasked(HBITMAP pictures, COLORREF maskColor);
  // Appends an empty (transparent) cell; its number, or -1 when there is no room.
  int AddEmpty();
  // Draws the icon into a cell, scaled to the cell's size, with its mask or alpha as the
  // cell's transparency. False when the cell does not exist or the icon could not be drawn.
  bool SetIcon(int cell, HICON icon);
  // Draws a cell at x, y, its transparent pixels leaving the DC's pixels as they are.
  void Draw(HDC dc, int cell, int x, int y) const;

 private:
  // Makes room for at least `cells` cells; false when the bitmap cannot grow.
  bool Reserve(int cells);
  uint32_t* CellRow(int cell, int y) const;

  int m_size;
  int m_count = 0;
  int m_capacity = 0;  // cells the bitmap holds: kColumns a row, whole rows
  UniqueMemoryDc m_dc;
  UniqueGdiObject<HBITMAP> m_bitmap;
  HGDIOBJ m_original = nullptr;
  uint32_t* m_bits = nullptr;  // top-down rows of kColumns cells
};

// Where a canvas finds its pictures: the strip of a size, made when first asked for.
class IconStrips {
 public:
  IconStrips() = default;
  IconStrips(const IconStrips&) = delete;
  IconStrips& operator=(const IconStrips&) = delete;
  virtual ~IconStrips() = default;

  // Null when there are no pictures of that size.
  virtual const IconStrip* Strip(int size) = 0;
  // The icon picker's list, its icons at that size (made again when the size changes).
  virtual HIMAGELIST PickerIcons(int size) = 0;
};

}  // namespace tarnwick
