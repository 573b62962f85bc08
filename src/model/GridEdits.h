#pragma once

#include "model/Geometry.h"
#include "model/ItemTable.h"

namespace tarnwick {

// Edits of a menu's grid, shared by drag and drop and the context commands. Items move
// through the table's own calls, so its index of occupied cells stays right.

// A drag from source to target. Within one column it is an insertion: the items between
// shift one row toward the source. Across columns the two cells swap (an empty cell takes
// the other's item).
void DragCell(ItemTable& table, int menuId, Cell source, Cell target);

// Removes every item of a row (of a column) and moves the rows above it down (the columns
// left of it to the right) by one. The menu loses that row (column), but keeps every item in
// reach (see FitGridToItems).
void RemoveRow(ItemTable& table, Menu& menu, int row);
void RemoveColumn(ItemTable& table, Menu& menu, int column);

// Raises the menu's column and row counts to the highest column and row its items use plus
// one, and to at least 1: a count below them would put items out of reach, and a later removal
// of a column or row could move two items into one cell. Nothing for an id that names no menu.
void FitGridToItems(const ItemTable& table, MenuList& menus, int menuId);

}  // namespace tarnwick
