#pragma once

#include <cstdint>

namespace tarnwick {

// A Windows colour value 0x00BBGGRR.
using Color = uint32_t;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive, as in Win32.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A cell of a menu grid: column 0 is the rightmost column and row 0 the bottom row; -1 is none.
struct Cell {
  int column = -1;
  int row = -1;
  bool IsValid() const { return column >= 0 && row >= 0; }
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Positions and sizes are designed for a screen of 96 dots per inch (design units) and drawn
// at the DPI of the monitor a window is on.
inline constexpr int kDesignDpi = 96;

// Design units to the pixels of a screen of `dpi` dots per inch, rounded to the nearest pixel
// (halves away from zero) as MulDiv rounds.
struct Scale {
  int dpi = kDesignDpi;

  constexpr int operator()(int design) const {
    const long long product = static_cast<long long>(design) * dpi;
    return static_cast<int>(product >= 0 ? (product + kDesignDpi / 2) / kDesignDpi
                                         : -((-product + kDesignDpi / 2) / kDesignDpi));
  }
  constexpr Point operator()(Point p) const { return {(*this)(p.x), (*this)(p.y)}; }
  constexpr Size operator()(Size s) const { return {(*this)(s.width), (*this)(s.height)}; }
  // Each edge is scaled, not the size, so that rectangles that touch in design units still
  // touch on the screen.
  constexpr Rect operator()(const Rect& r) const {
    return {(*this)(r.left), (*this)(r.top), (*this)(r.right), (*this)(r.bottom)};
  }
  constexpr bool IsDesign() const { return dpi == kDesignDpi; }
};

// The display colours every window starts with until the settings say otherwise.
inline constexpr Color kDefaultBackground = 0x000000;
inline constexpr Color kDefaultText = 0xFFFFFF;
inline constexpr Color kDefaultHighlight = 0x800000;
inline constexpr Color kDefaultHighlightText = 0x00FFFF;

// The four colours a menu and the windows in its colours are drawn in.
struct Palette {
  Color background = kDefaultBackground;
  Color text = kDefaultText;
  Color highlight = kDefaultHighlight;
  Color highlightText = kDefaultHighlightText;
};

}  // namespace tarnwick
