#pragma once

#include <array>
#include <cstddef>

#include "model/Geometry.h"

namespace tarnwick {

// A rectangle given by its top-left corner and its size.
constexpr Rect Box(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}
// A rectangle or point moved by an offset: from a page's or a cell's corner to the client's.
constexpr Rect Offset(const Rect& r, Point by) {
  return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y};
}
constexpr Point Offset(Point p, Point by) { return {p.x + by.x, p.y + by.y}; }
constexpr Point TopLeft(const Rect& r) { return {r.left, r.top}; }

// Where a window (or a page of one) puts what it shows: one rectangle per named part, in
// design units, the pixels of a 96-DPI screen, from the window's or the page's top-left
// corner. A window takes every position and size from its one table, so drawing it at another
// DPI is one pass over that table. Part is an enum of the parts, ending with Count; the table
// lists each part once, in the order of the enum (LayoutComplete checks it when compiling).
template <typename Part>
struct Layout {
  static constexpr size_t kCount = static_cast<size_t>(Part::Count);
  struct Entry {
    Part part;
    Rect rect;
  };
  std::array<Entry, kCount> entries;

  constexpr const Rect& operator[](Part part) const {
    return entries[static_cast<size_t>(part)].rect;
  }
  constexpr Point At(Part part) const { return TopLeft((*this)[part]); }
  constexpr bool Complete() const {
    for (size_t i = 0; i < kCount; ++i) {
      if (static_cast<size_t>(entries[i].part) != i) return false;
    }
    return true;
  }
};

}  // namespace tarnwick
