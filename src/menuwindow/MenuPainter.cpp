#include "menuwindow/MenuPainter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "model/Names.h"
#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

static_assert(kMenuFrame == kRaisedFrameWidth, "the grid leaves room for the frame painted");

const FontSpec kSeparatorFont{"Small Fonts", 7, false, false};

bool IsSeparator(const Item& item) { return KindOf(item.ProgramFile) == ItemKind::Separator; }

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

const Item* ItemInCell(const MenuView& view, Cell cell) {
  const int position = view.table.FindItemAt(cell.column, cell.row, view.menuId);
  return position < 0 ? nullptr : &view.table.At(static_cast<size_t>(position));
}

// A horizontal line of the design's one-pixel lines at the top of rect, as thick as the grid
// draws them: filled, since a wider pen would spread around the line rather than below it.
Rect TopLine(const Rect& rect, const MenuGrid& grid) {
  return {rect.left, rect.top, rect.right, rect.top + grid.LineWidth()};
}

// Caption and picture of an item in rect, both placed from the rect's corner lowered by dy,
// which makes up for a rect raised to the drop marker's line.
void DrawCaption(Canvas& canvas, const MenuView& view, const Item& item, const Rect& rect, int dy,
                 Color text, Color fill) {
  const Scale pixels = view.grid.Pixels();
  const std::string caption = StripDuplicateNumber(item.Description, view.hideDupNo);
  const Point corner{rect.left, rect.top + dy};
  canvas.TextInRect(rect, Offset(pixels(kMenuLayout.At(MenuPart::Caption)), corner), caption, text,
                    fill);
  if (item.ImageIndex >= 0 && item.ImageIndex < view.imageCount) {
    canvas.DrawImage(item.ImageIndex, Offset(pixels(kMenuLayout.At(MenuPart::Picture)), corner));
  }
}

void DrawSeparator(Canvas& canvas, const MenuView& view, const Item& item, const Rect& rect) {
  const Scale pixels = view.grid.Pixels();
  for (const auto& [part, color] :
       {std::pair{MenuPart::DarkBar, EdgeDark}, std::pair{MenuPart::LightBar, EdgeLight}}) {
    const Rect bar = pixels(kMenuLayout[part]);
    canvas.FillRect(TopLine({rect.left + bar.left, rect.top + bar.top, rect.right + bar.right,
                             rect.top + bar.bottom},
                            view.grid),
                    color);
  }
  canvas.SetFont(kSeparatorFont);
  const int width = canvas.TextWidth(item.Parameters);
  canvas.OpaqueText({rect.left + (rect.Width() - width) / 2,
                     rect.top + pixels(kMenuLayout[MenuPart::BarCaption].top)},
                    item.Parameters, item.ItemColor, view.colors.background);
  canvas.SetFont(view.font);
}

// Each groove: a light line at its right, a dark one left of it.
void PaintGrooves(Canvas& canvas, const MenuView& view) {
  const Rect lines = view.grid.Pixels()(kMenuLayout[MenuPart::GrooveLines]);
  const int bottom = view.client.height - lines.bottom;
  const int line = view.grid.LineWidth();
  for (int n = view.grid.Columns() - 2; n >= 0; --n) {
    const int x = view.grid.WidthAfterColumn(n);
    canvas.FillRect({x - line, lines.top, x, bottom}, EdgeLight);
    canvas.FillRect({x - 2 * line, lines.top, x - line, bottom}, EdgeDark);
  }
}

}  // namespace

void PaintMenu(Canvas& canvas, const MenuView& view, Cell hot) {
  const Rect client{0, 0, view.client.width, view.client.height};
  // A hover or a window uncovered in part repaints a few cells, not the whole menu.
  const Rect area = canvas.PaintArea();
  canvas.FillRect(client, view.colors.background);
  DrawRaisedFrame(canvas, client);
  canvas.SetFont(view.font);
  PaintGrooves(canvas, view);

  for (const Item& item : view.table.Items()) {
    // Items of other menus, and cells a hand-edited file put outside the grid, are not drawn.
    const Cell cell{item.Column, item.Row};
    if (item.MenuId != view.menuId || !view.grid.Contains(cell)) continue;
    const Rect rect = view.grid.CellRect(cell);
    // A caption and its picture stay inside their cell; a separator's caption may reach past
    // it, so separators are always drawn.
    if (IsSeparator(item)) {
      DrawSeparator(canvas, view, item, rect);
    } else if (!Overlap(rect, area)) {
      continue;
    } else {
      DrawCaption(canvas, view, item, rect, 0, item.ItemColor, view.colors.background);
    }
  }
  PaintHighlight(canvas, view, hot);
}

void PaintHighlight(Canvas& canvas, const MenuView& view, Cell cell) {
  if (!view.grid.Contains(cell)) return;
  const Item* item = ItemInCell(view, cell);
  if (item != nullptr && IsSeparator(*item)) return;
  const Rect rect = view.grid.CellRect(cell);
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
  const Rect cellRect = view.grid.CellRect(cell);
  Rect rect = cellRect;
  // Also clears the drop marker above the cell.
  rect.top = std::min(rect.top, view.grid.InCell(cell, MenuPart::DropMarker).top);
  if (item == nullptr) {
    canvas.FillRect(rect, view.colors.background);
    return;
  }
  DrawCaption(canvas, view, *item, rect, cellRect.top - rect.top, item->ItemColor,
              view.colors.background);
}

void PaintDropMarker(Canvas& canvas, const MenuView& view, Cell cell, Color color) {
  if (!view.grid.Contains(cell)) return;
  canvas.FillRect(TopLine(view.grid.InCell(cell, MenuPart::DropMarker), view.grid), color);
}

}  // namespace tarnwick
