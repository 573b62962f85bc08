#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// One menu: its id (non-negative, unique in practice), its name (its key in the file) and the
// size of its grid.
struct Menu {
  int Id = 0;
  std::string Name;
  int Columns = 1;
  int Rows = 1;
};

// The menus in list order (the order they are saved in).
class MenuList {
 public:
  size_t Count() const { return m_menus.size(); }
  bool Empty() const { return m_menus.empty(); }
  Menu& At(size_t position) { return m_menus[position]; }
  const Menu& At(size_t position) const { return m_menus[position]; }
  std::vector<Menu>::iterator begin() { return m_menus.begin(); }
  std::vector<Menu>::iterator end() { return m_menus.end(); }
  std::vector<Menu>::const_iterator begin() const { return m_menus.begin(); }
  std::vector<Menu>::const_iterator end() const { return m_menus.end(); }

  // The first menu with this id, or null when none has it.
  Menu* Find(int id);
  const Menu* Find(int id) const;
  // Position of the first menu with this id, or nullopt when none has it.
  std::optional<size_t> PositionOf(int id) const;
  bool HasMenu(int id) const { return Find(id) != nullptr; }

  void Add(std::string name, int id, int columns = 1, int rows = 1);
  void RemoveAt(size_t position);

 private:
  std::vector<Menu> m_menus;
};

inline constexpr const char* kDefaultMenuName = "Tarnwick";

}  // namespace tarnwick
