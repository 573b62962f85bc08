#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/ItemTable.h"
#include "model/MenuList.h"

namespace tarnwick::testing_support {

// One field of every menu, in list order, for comparing a whole list at once.
inline std::vector<std::string> NamesOf(const MenuList& menus) {
  std::vector<std::string> names;
  for (const Menu& menu : menus) names.push_back(menu.Name);
  return names;
}
inline std::vector<int> IdsOf(const MenuList& menus) {
  std::vector<int> ids;
  for (const Menu& menu : menus) ids.push_back(menu.Id);
  return ids;
}
inline std::vector<int> ColumnsOf(const MenuList& menus) {
  std::vector<int> columns;
  for (const Menu& menu : menus) columns.push_back(menu.Columns);
  return columns;
}
inline std::vector<int> RowsOf(const MenuList& menus) {
  std::vector<int> rows;
  for (const Menu& menu : menus) rows.push_back(menu.Rows);
  return rows;
}

// "description@column,row" of every item (or of one menu's), in table order.
inline std::vector<std::string> PlacedItems(const ItemTable& table,
                                            std::optional<int> menuId = std::nullopt) {
  std::vector<std::string> placed;
  for (const Item& item : table.Items()) {
    if (menuId && item.MenuId != *menuId) continue;
    placed.push_back(item.Description + "@" + std::to_string(item.Column) + "," +
                     std::to_string(item.Row));
  }
  return placed;
}

}  // namespace tarnwick::testing_support
