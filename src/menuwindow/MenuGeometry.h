#pragma once

#include <vector>

#include "model/Geometry.h"
#include "model/ItemTable.h"
#include "platform/Canvas.h"
#include "ui/Layout.h"

namespace tarnwick {

// The parts of the menu window. Cells are placed by their column's span (from the right edge
// of the column to its left, grooves included) and their row's top: a cell part's left and top
// count from the span's left and the row's top, its right from the span's right and its bottom
// from the row's top.
enum class MenuPart {
  Row,      // a row's band: its height is the row height
  Frame,    // the window's frame: its width on every side
  Groove,   // between two columns: its width
  Column,   // left: the narrowest label measured; right: what a column adds to its label
  Cell,     // a cell within its column and row (the highlight, the caption's clip)
  Hit,      // where a point is in a column: beyond its left and short of its right
  Caption,  // in a cell: where the caption starts
  Picture,  // in a cell: the item's picture
  DarkBar,  // in a separator's cell: the dark and the light line, as the pixels they cover
  LightBar,
  BarCaption,   // in a separator's cell: the caption's top
  GrooveLines,  // top and bottom margin of the grooves' lines
  DropMarker,   // in a column's span and a row: the line that shows where a drag drops
  Line,         // the thickness of a one-pixel line (grooves, bars, marker) at the design DPI
  Count
};

// In design units (pixels at 96 DPI); a grid scales them to the DPI it is drawn at.
inline constexpr Layout<MenuPart> kMenuLayout{{{
    {MenuPart::Row, Box(0, 0, 0, 20)},
    {MenuPart::Frame, Box(0, 0, 2, 2)},
    {MenuPart::Groove, Box(0, 0, 2, 0)},
    {MenuPart::Column, {50, 0, 50, 0}},
    {MenuPart::Cell, {2, 2, -4, 19}},
    {MenuPart::Hit, {2, 1, -2, 0}},
    {MenuPart::Caption, Box(28, 2, 0, 0)},
    {MenuPart::Picture, Box(1, 1, 16, 16)},
    {MenuPart::DarkBar, {4, 9, -4, 10}},
    {MenuPart::LightBar, {4, 11, -4, 12}},
    {MenuPart::BarCaption, Box(0, 5, 0, 0)},
    {MenuPart::GrooveLines, {0, 5, 0, 5}},
    {MenuPart::DropMarker, {2, 1, -2, 2}},
    {MenuPart::Line, Box(0, 0, 1, 1)},
}}};
static_assert(kMenuLayout.Complete());

inline constexpr int kRowHeight = kMenuLayout[MenuPart::Row].Height();
inline constexpr int kMenuFrame = kMenuLayout[MenuPart::Frame].Width();
inline constexpr int kGrooveWidth = kMenuLayout[MenuPart::Groove].Width();

// The grid of the current menu in client pixels at `dpi`. Column 0 is the rightmost column and
// row 0 the bottom row; between columns lies a groove, and the window has a frame. Column
// widths are pixels at that DPI (ComputeColumnWidths measures at it).
struct MenuGrid {
  std::vector<int> columnWidths;
  int rows = 1;
  int dpi = kDesignDpi;

  int Columns() const { return static_cast<int>(columnWidths.size()); }
  bool Contains(Cell cell) const {
    return cell.column >= 0 && cell.column < Columns() && cell.row >= 0 && cell.row < rows;
  }
  // A design-unit figure or rectangle of the layout in this grid's pixels.
  Scale Pixels() const { return Scale{dpi}; }
  int RowHeight() const { return Pixels()(kRowHeight); }
  int FrameWidth() const { return Pixels()(kMenuFrame); }
  int GrooveWidth() const { return Pixels()(kGrooveWidth); }
  // The thickness of the one-pixel lines of the design.
  int LineWidth() const { return Pixels()(kMenuLayout[MenuPart::Line].Width()); }
  // Sum of (width + groove) over the columns left of column c; -1 gives the whole width.
  int WidthAfterColumn(int column) const;
  int RowTop(int row) const { return (rows - 1 - row) * RowHeight(); }
  Size WindowSize() const { return {WidthAfterColumn(-1), rows * RowHeight() + FrameWidth()}; }
  // Right and bottom exclusive: at 96 DPI ColumnWidths[c] - 4 wide, 17 high.
  Rect CellRect(Cell cell) const;
  // A part of the layout placed in a cell's column span and row, as CellRect places the cell.
  Rect InCell(Cell cell, MenuPart part) const;
  // The cell under a client point of a window of the given height: no cell in the grooves,
  // in the outer pixels of a column, on the frame or beyond the grid.
  Cell HitTest(Point point, int windowHeight) const;
};

// Each column is as wide as its widest label, at least 50, plus 50 (design units, scaled to
// `dpi`), the labels measured in the font made at `dpi`. A separator is measured by its caption
// when that is wider, else by its description.
std::vector<int> ComputeColumnWidths(const ItemTable& table, int menuId, int columns,
                                     TextMeasure& measure, const FontSpec& font, int dpi);

// Opens down and to the right of the point, flips up and left where the menu would cross the
// bottom or right screen edge, and never starts above or left of the screen.
Point PlaceMenu(Point anchor, Size menu, Size screen);
// The same within an area of the desktop (the monitor the menu was triggered on), whose
// top-left corner may lie at negative coordinates.
Point PlaceMenu(Point anchor, Size menu, const Rect& area);

}  // namespace tarnwick
