#include "model/ItemTable.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

size_t ItemTable::CellHash::operator()(const MenuCell& cell) const {
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cell.menuId)) << 40) ^
                       (static_cast<uint64_t>(static_cast<uint32_t>(cell.column)) << 20) ^
                       static_cast<uint32_t>(cell.row);
  return std::hash<uint64_t>{}(key);
}

ItemTable::ItemTable(MenuList& menus, ItemTableListener* listener)
    : m_menus(menus), m_listener(listener) {}

bool ItemTable::Occupied(const MenuCell& cell) const { return m_occupancy.contains(cell); }

void ItemTable::Occupy(const Item& item) { ++m_occupancy[{item.MenuId, item.Column, item.Row}]; }

void ItemTable::Vacate(const Item& item) {
  const auto it = m_occupancy.find({item.MenuId, item.Column, item.Row});
  if (it == m_occupancy.end() || --it->second != 0) return;
  m_occupancy.erase(it);
  const auto taken = m_rowsTakenBelow.find({item.MenuId, item.Column, 0});
  if (taken != m_rowsTakenBelow.end()) taken->second = std::min(taken->second, item.Row);
}

void ItemTable::AddItem(Item item) {
  // Cells far past any real menu would make menus of thousands of screens.
  item.Column = std::clamp(item.Column, 0, kMaxCellIndex);
  item.Row = std::clamp(item.Row, 0, kMaxCellIndex);

  // The first free cell at or above the requested row. The search goes on past the row
  // count, so an item never lands on an occupied cell even when the count was lowered.
  // Rows known to be taken are skipped, so that filling a column (as the 1.0 loader does,
  // every item asking for row 0) costs no more per item than the first.
  int& takenBelow = m_rowsTakenBelow[{item.MenuId, item.Column, 0}];
  const bool searchFromTaken = item.Row <= takenBelow;
  if (searchFromTaken) item.Row = takenBelow;
  while (Occupied({item.MenuId, item.Column, item.Row})) ++item.Row;
  if (searchFromTaken) {
    takenBelow = item.Row + 1;
    while (Occupied({item.MenuId, item.Column, takenBelow})) ++takenBelow;
  }
  if (Menu* menu = m_menus.Find(item.MenuId)) menu->Rows = std::max(menu->Rows, item.Row + 1);

  item.ItemId = m_nextItemId++;
  // Descriptions name the item's section: clean them where every item comes in. A name read
  // from a file is clean and free already and stays where it is, taken in one lookup.
  if (!IsCleanSectionName(item.Description)) item.Description = CleanSectionName(item.Description);
  if (IsReservedSectionName(item.Description) || !m_descriptions.Insert(item.Description)) {
    item.Description = MakeUniqueDescription(item.Description, m_descriptions);
    m_descriptions.Add(item.Description);
  }
  if (m_listener != nullptr) m_listener->ItemAdded(item);

  Occupy(item);
  m_items.push_back(std::move(item));
}

void ItemTable::Reserve(size_t count) {
  m_items.reserve(count);
  m_occupancy.reserve(count);
  m_descriptions.Reserve(count);
}

int ItemTable::FindItemAt(int column, int row, int menuId) const {
  if (!Occupied({menuId, column, row})) return -1;
  for (size_t position = 0; position < m_items.size(); ++position) {
    const Item& item = m_items[position];
    if (item.MenuId == menuId && item.Column == column && item.Row == row)
      return static_cast<int>(position);
  }
  return -1;
}

int ItemTable::FindItemById(int itemId) const {
  for (size_t position = 0; position < m_items.size(); ++position) {
    if (m_items[position].ItemId == itemId) return static_cast<int>(position);
  }
  return -1;
}

void ItemTable::Clear() {
  if (m_listener != nullptr) {
    for (const Item& item : m_items) m_listener->ItemRemoved(item);
  }
  m_items.clear();
  m_descriptions = NameSet{};
  m_occupancy.clear();
  m_rowsTakenBelow.clear();
}

void ItemTable::RemoveItemAt(int column, int row, int menuId) {
  const int position = FindItemAt(column, row, menuId);
  if (position >= 0) RemoveAt(static_cast<size_t>(position));
}

void ItemTable::RemoveAt(size_t position) {
  const Item& item = m_items[position];
  if (m_listener != nullptr) m_listener->ItemRemoved(item);
  m_descriptions.Remove(item.Description);
  Vacate(item);
  m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(position));
}

void ItemTable::MoveItem(size_t position, int column, int row) {
  Item& item = m_items[position];
  Vacate(item);
  item.Column = column;
  item.Row = row;
  Occupy(item);
}

void ItemTable::SwapCells(size_t first, size_t second) {
  Item& a = m_items[first];
  Item& b = m_items[second];
  Vacate(a);
  Vacate(b);
  std::swap(a.Column, b.Column);
  std::swap(a.Row, b.Row);
  Occupy(a);
  Occupy(b);
}

}  // namespace tarnwick
