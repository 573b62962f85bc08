/*
 * A vector of menus, searched linearly by id. Find and PositionOf return the first match, so a
 * menu sharing an id with an earlier one is reachable only by position.
 */
#include "model/MenuList.h"

#include <utility>

namespace tarnwick {

Menu* MenuList::Find(int id) {
  for (Menu& menu : m_menus) {
    if (menu.Id == id) return &menu;
  }
  return nullptr;
}

// The non-const search changes nothing, so the const overload delegates to it.
const Menu* MenuList::Find(int id) const { return const_cast<MenuList*>(this)->Find(id); }

std::optional<size_t> MenuList::PositionOf(int id) const {
  for (size_t position = 0; position < m_menus.size(); ++position) {
    if (m_menus[position].Id == id) return position;
  }
  return std::nullopt;
}

void MenuList::Add(std::string name, int id, int columns, int rows) {
  m_menus.push_back(Menu{id, std::move(name), columns, rows});
}

void MenuList::RemoveAt(size_t position) {
  // Precondition: position < Count(); it is not checked here.
  m_menus.erase(m_menus.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace tarnwick
