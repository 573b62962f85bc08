#pragma once

#include <string>
#include <vector>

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

}  // namespace tarnwick::testing_support
