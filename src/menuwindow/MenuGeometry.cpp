/*
 * Lays out the menu grid in client pixels and places the menu on screen. A column's span runs from
 * the summed widths and grooves of the columns to its left. CellRect and HitTest place their parts
 * within those spans and the row bands. ComputeColumnWidths fills the widths a grid holds, and
 * PlaceMenu turns a window size and an anchor into an origin.
 */
#include "menuwindow/MenuGeometry.h"

#include <algorithm>

namespace tarnwick {

int MenuGrid::WidthAfterColumn(int column) const {
  int width = 0;
  // Higher indices lie further left. With widths {100, 120} and a 2-pixel groove, column 1 gives
  // 0, column 0 gives 122 and -1 gives 224.
  for (int c = std::max(column + 1, 0); c < Columns(); ++c) width += columnWidths[c] + kGrooveWidth;
  return width;
}

Rect MenuGrid::CellRect(Cell cell) const {
  const int top = RowTop(cell.row);
  const Rect inCell = kMenuLayout[MenuPart::Cell];
  return {WidthAfterColumn(cell.column) + inCell.left, top + inCell.top,
          WidthAfterColumn(cell.column - 1) + inCell.right, top + inCell.bottom};
}

Cell MenuGrid::HitTest(Point point, int windowHeight) const {
  const Rect hit = kMenuLayout[MenuPart::Hit];
  for (int c = Columns() - 1; c >= 0; --c) {
    if (WidthAfterColumn(c) + hit.left < point.x && point.x < WidthAfterColumn(c - 1) + hit.right) {
      if (point.y > hit.top && point.y < windowHeight - kMenuFrame) {
        // Row 0 is the bottom row. With 3 rows and hit.top 1, y 25 gives (24 / 20) = 1, so row 1,
        // and y 45 gives row 0.
        const int row = (rows - 1) - (point.y - hit.top) / kRowHeight;
        // A window taller than the grid (not yet re-sized) has no row above the top one.
        if (row >= 0 && row < rows) return {c, row};
      }
      // A point inside a column's x range but off the rows ends the search with no cell.
      return {};
    }
  }
  return {};
}

std::vector<int> ComputeColumnWidths(const ItemTable& table, int menuId, int columns,
                                     TextMeasure& measure, const FontSpec& font) {
  const Rect column = kMenuLayout[MenuPart::Column];
  std::vector<int> widths(static_cast<size_t>(std::max(columns, 0)), column.left);
  for (const Item& item : table.Items()) {
    if (item.MenuId != menuId || item.Column < 0 || item.Column >= columns) continue;
    int& width = widths[static_cast<size_t>(item.Column)];
    if (KindOf(item.ProgramFile) == ItemKind::Separator) {
      const int caption = measure.TextWidth(font, kDesignDpi, item.Parameters);
      // A separator whose caption beats the width so far sets the width from its caption alone and
      // skips its description.
      if (caption > width) {
        width = caption;
        continue;
      }
    }
    width = std::max(width, measure.TextWidth(font, kDesignDpi, item.Description));
  }
  for (int& width : widths) width += column.right;
  return widths;
}

Point PlaceMenu(Point anchor, Size menu, Size screen) {
  return PlaceMenu(anchor, menu, Rect{0, 0, screen.width, screen.height});
}

Point PlaceMenu(Point anchor, Size menu, const Rect& area) {
  Point origin;
  // Flipped, the menu ends on the anchor's pixel: bottom 768, height 200 and anchor 700 give 501.
  // The clamps that follow let a menu taller than the area start at its top.
  origin.y = anchor.y <= area.bottom - menu.height ? anchor.y : anchor.y - menu.height + 1;
  origin.x = anchor.x <= area.right - menu.width ? anchor.x : anchor.x - menu.width + 1;
  origin.y = std::max(origin.y, area.top);
  origin.x = std::max(origin.x, area.left);
  return origin;
}

}  // namespace tarnwick
