/*
 * Draws the menu onto a Canvas from a MenuView. PaintMenu paints the background, raised frame and
 * grooves, then each item of the menu, then the hot cell's highlight on top. The other three entry
 * points redraw a single cell or marker as the mouse or keyboard moves. All of them place their
 * parts by the grid's CellRect and column spans, so they land on the pixels PaintMenu used.
 */
#include "menuwindow/MenuPainter.h"

#include <string>
#include <utility>

#include "model/Names.h"
#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

// Separator captions use this small font. DrawSeparator switches to it and back.
const FontSpec kSeparatorFont{"Small Fonts", 7, false, false};
// The pen of the separators' bars, the grooves' lines and the drop marker.
constexpr int kLineWidth = 1;

bool IsSeparator(const Item& item) { return KindOf(item.ProgramFile) == ItemKind::Separator; }

const Item* ItemInCell(const MenuView& view, Cell cell) {
  const int position = view.table.FindItemAt(cell.column, cell.row, view.menuId);
  // FindItemAt gives a negative position for an empty cell, which becomes nullptr.
  return position < 0 ? nullptr : &view.table.At(static_cast<size_t>(position));
}

// Caption and picture of an item in rect, both placed from the rect's corner lowered by dy,
// which makes up for a rect raised by a pixel.
void DrawCaption(Canvas& canvas, const MenuView& view, const Item& item, const Rect& rect, int dy,
                 Color text, Color fill) {
  const std::string caption = StripDuplicateNumber(item.Description, view.hideDupNo);
  const Point corner{rect.left, rect.top + dy};
  canvas.TextInRect(rect, Offset(kMenuLayout.At(MenuPart::Caption), corner), caption, text, fill);
  // A picture is drawn only for an index below the shared image list's count; other indices leave
  // just the caption.
  if (item.ImageIndex >= 0 && item.ImageIndex < view.imageCount) {
    canvas.DrawImage(item.ImageIndex, Offset(kMenuLayout.At(MenuPart::Picture), corner));
  }
}

void DrawSeparator(Canvas& canvas, const MenuView& view, const Item& item, const Rect& rect) {
  for (const auto& [part, color] :
       {std::pair{MenuPart::DarkBar, EdgeDark}, std::pair{MenuPart::LightBar, EdgeLight}}) {
    const Rect bar = kMenuLayout[part];
    // Each bar runs right to left at its row offset. For a cell rect from 124 to 220, the dark bar
    // goes from x 216 to 128 at top + 9.
    canvas.Line({rect.right + bar.right, rect.top + bar.top},
                {rect.left + bar.left, rect.top + bar.top}, color, kLineWidth);
  }
  canvas.SetFont(kSeparatorFont);
  const int width = canvas.TextWidth(item.Parameters);
  // The caption is centred over the cell: a 96-wide cell and a 40-wide caption start it 28 pixels
  // in.
  canvas.OpaqueText(
      {rect.left + (rect.Width() - width) / 2, rect.top + kMenuLayout[MenuPart::BarCaption].top},
      item.Parameters, item.ItemColor, view.colors.background);
  // The view's font is restored because the items drawn after this one expect it on the canvas.
  canvas.SetFont(view.font);
}

// Each groove: a light line at its right pixel, a dark one left of it.
void PaintGrooves(Canvas& canvas, const MenuView& view) {
  const Rect lines = kMenuLayout[MenuPart::GrooveLines];
  const int bottom = view.client.height - lines.bottom;
  // Only the gaps between neighbouring columns get lines, and none is drawn right of column 0.
  // With widths {100, 120}, the one groove has its light line at x 121 and its dark line at 120.
  for (int n = view.grid.Columns() - 2; n >= 0; --n) {
    const int x = view.grid.WidthAfterColumn(n);
    canvas.Line({x - 1, lines.top}, {x - 1, bottom}, EdgeLight, kLineWidth);
    canvas.Line({x - kGrooveWidth, lines.top}, {x - kGrooveWidth, bottom}, EdgeDark, kLineWidth);
  }
}

}  // namespace

void PaintMenu(Canvas& canvas, const MenuView& view, Cell hot) {
  const Rect client{0, 0, view.client.width, view.client.height};
  canvas.FillRect(client, view.colors.background);
  DrawRaisedFrame(canvas, client);
  canvas.SetFont(view.font);
  PaintGrooves(canvas, view);

  for (const Item& item : view.table.Items()) {
    // Items of other menus, and cells a hand-edited file put outside the grid, are not drawn.
    const Cell cell{item.Column, item.Row};
    if (item.MenuId != view.menuId || !view.grid.Contains(cell)) continue;
    const Rect rect = view.grid.CellRect(cell);
    if (IsSeparator(item)) {
      DrawSeparator(canvas, view, item, rect);
    } else {
      DrawCaption(canvas, view, item, rect, 0, item.ItemColor, view.colors.background);
    }
  }
  // Drawn last, so the hot cell's highlight covers the plain drawing made above.
  PaintHighlight(canvas, view, hot);
}

void PaintHighlight(Canvas& canvas, const MenuView& view, Cell cell) {
  // Any cell outside the grid is ignored, so callers may pass a previous or missing hot cell as it
  // is.
  if (!view.grid.Contains(cell)) return;
  const Item* item = ItemInCell(view, cell);
  if (item != nullptr && IsSeparator(*item)) return;
  const Rect rect = view.grid.CellRect(cell);
  // An empty cell still shows the highlight, as a filled rectangle.
  if (item == nullptr) {
    canvas.FillRect(rect, view.colors.highlight);
    return;
  }
  DrawCaption(canvas, view, *item, rect, 0, view.colors.highlightText, view.colors.highlight);
}

void PaintPlainCell(Canvas& canvas, const MenuView& view, Cell cell) {
  if (!view.grid.Contains(cell)) return;
  const Item* item = ItemInCell(view, cell);
  if (item != nullptr && IsSeparator(*item)) return;
  Rect rect = view.grid.CellRect(cell);
  // Raised to the drop marker's line, which it also clears.
  const int raise = kMenuLayout[MenuPart::Cell].top - kMenuLayout[MenuPart::DropMarker].top;
  rect.top -= raise;
  if (item == nullptr) {
    canvas.FillRect(rect, view.colors.background);
    return;
  }
  // Passing the raise as dy puts the caption and picture back where PaintMenu drew them in the
  // unraised rect.
  DrawCaption(canvas, view, *item, rect, raise, item->ItemColor, view.colors.background);
}

void PaintDropMarker(Canvas& canvas, const MenuView& view, Cell cell, Color color) {
  if (!view.grid.Contains(cell)) return;
  const Rect marker = kMenuLayout[MenuPart::DropMarker];
  // The marker runs from the span's left + 2 to its right - 2, at row top + 1. For a column
  // spanning 122 to 224, that is x 124 to 222.
  const int y = view.grid.RowTop(cell.row) + marker.top;
  canvas.Line({view.grid.WidthAfterColumn(cell.column) + marker.left, y},
              {view.grid.WidthAfterColumn(cell.column - 1) + marker.right, y}, color, kLineWidth);
}

}  // namespace tarnwick
