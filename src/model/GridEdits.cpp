/*
 * Edits a menu's grid through the item table's own calls: a drag within one column or across
 * columns, removal of a row or column, and growth of the grid counts to cover the items. A removal
 * runs in a fixed order: RemoveLine empties the line, CloseGap shifts the rest into it, then the
 * count is worked out again from Highest.
 */
#include "model/GridEdits.h"

#include <algorithm>

namespace tarnwick {

namespace {

void MoveIfThere(ItemTable& table, int menuId, Cell from, Cell to) {
  const int i = table.FindItemAt(from.column, from.row, menuId);
  if (i >= 0) table.MoveItem(static_cast<size_t>(i), to.column, to.row);
}

enum class Axis { Rows, Columns };

// Moves every item of the menu past the removed row (column) back by one.
void CloseGap(ItemTable& table, int menuId, Axis axis, int removed) {
  // MoveItem changes an item's cell but not its position, so this forward pass visits each item
  // once; two items may share a cell for a moment, which the table's per-cell counts allow.
  for (size_t position = 0; position < table.Count(); ++position) {
    const Item& item = table.At(position);
    if (item.MenuId != menuId) continue;
    if (axis == Axis::Rows && item.Row > removed)
      table.MoveItem(position, item.Column, item.Row - 1);
    if (axis == Axis::Columns && item.Column > removed)
      table.MoveItem(position, item.Column - 1, item.Row);
  }
}

}  // namespace

void DragCell(ItemTable& table, int menuId, Cell source, Cell target) {
  // Both positions are taken before anything moves: after the shift the source cell holds two
  // items, and FindItemAt would return the lower position, not necessarily the dragged item.
  const int a = table.FindItemAt(source.column, source.row, menuId);
  const int b = table.FindItemAt(target.column, target.row, menuId);

  if (source.column == target.column) {
    const int c = source.column;
    // Example, row 3 to row 1: the items of rows 2 and 1 go to rows 3 and 2, then the dragged item
    // goes to row 1. From an empty source the shift still runs, and the target ends empty.
    if (target.row < source.row) {
      for (int r = source.row; r > target.row; --r) MoveIfThere(table, menuId, {c, r - 1}, {c, r});
    } else {
      for (int r = source.row; r < target.row; ++r) MoveIfThere(table, menuId, {c, r + 1}, {c, r});
    }
    if (a >= 0) table.MoveItem(static_cast<size_t>(a), c, target.row);
    return;
  }
  if (a >= 0 && b >= 0) {
    table.SwapCells(static_cast<size_t>(a), static_cast<size_t>(b));
  } else if (a >= 0) {
    table.MoveItem(static_cast<size_t>(a), target.column, target.row);
  } else if (b >= 0) {
    table.MoveItem(static_cast<size_t>(b), source.column, source.row);
  }
}

namespace {

// Removes every item of the menu in that row (column), also one past the grid's other count
// (a hand-edited file), which the gap's closing would otherwise move onto another item.
void RemoveLine(ItemTable& table, int menuId, Axis axis, int line) {
  // Counting down, each removal shifts only positions already visited, so no item is skipped.
  for (size_t position = table.Count(); position-- > 0;) {
    const Item& item = table.At(position);
    if (item.MenuId == menuId && (axis == Axis::Rows ? item.Row : item.Column) == line)
      table.RemoveAt(position);
  }
}

int Highest(const ItemTable& table, int menuId, Axis axis) {
  // -1 for a menu with no items, so Highest + 1 is 0 and the other bounds decide.
  int highest = -1;
  for (const Item& item : table.Items()) {
    if (item.MenuId == menuId)
      highest = std::max(highest, axis == Axis::Rows ? item.Row : item.Column);
  }
  return highest;
}

}  // namespace

void RemoveRow(ItemTable& table, Menu& menu, int row) {
  RemoveLine(table, menu.Id, Axis::Rows, row);
  CloseGap(table, menu.Id, Axis::Rows, row);
  // Example: Rows 5 with row 2 removed gives 4, unless a stray item from row 7 now sits at row 6,
  // which makes it 7.
  menu.Rows = std::max({menu.Rows - 1, Highest(table, menu.Id, Axis::Rows) + 1, 1});
}

void RemoveColumn(ItemTable& table, Menu& menu, int column) {
  RemoveLine(table, menu.Id, Axis::Columns, column);
  CloseGap(table, menu.Id, Axis::Columns, column);
  menu.Columns = std::max({menu.Columns - 1, Highest(table, menu.Id, Axis::Columns) + 1, 1});
}

void FitGridToItems(const ItemTable& table, MenuList& menus, int menuId) {
  Menu* menu = menus.Find(menuId);
  if (menu == nullptr) return;
  menu->Columns = std::max({menu->Columns, Highest(table, menuId, Axis::Columns) + 1, 1});
  menu->Rows = std::max({menu->Rows, Highest(table, menuId, Axis::Rows) + 1, 1});
}

}  // namespace tarnwick
