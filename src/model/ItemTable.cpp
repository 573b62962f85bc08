#include "model/ItemTable.h"

#include <algorithm>
#include <utility>

namespace tarnwick {

size_t ItemTable::CellNumbers::HashOf(const MenuCell& cell) {
  // Eight rows of a column share a block of eight slots, which a load filling a menu row by
  // row or column by column finds in the cache; the blocks are spread over the table. The
  // table takes the low bits: every field reaches them.
  const auto row = static_cast<uint32_t>(cell.row);
  uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(cell.menuId)) << 32 |
                  static_cast<uint32_t>(cell.column)) ^
                 static_cast<uint64_t>(row >> 3) * 0x9E3779B97F4A7C15ULL;
  key ^= key >> 33;
  key *= 0xFF51AFD7ED558CCDULL;
  key ^= key >> 33;
  return static_cast<size_t>(key << 3 | (row & 7));
}

size_t ItemTable::CellNumbers::SlotOf(const MenuCell& cell) const {
  const size_t mask = m_slots.size() - 1;
  size_t at = HashOf(cell) & mask;
  while (m_slots[at].value != 0 && m_slots[at].cell != cell) at = (at + 1) & mask;
  return at;
}

void ItemTable::CellNumbers::Rehash(size_t slotCount) {
  std::vector<Slot> old(slotCount);
  old.swap(m_slots);
  for (const Slot& slot : old) {
    if (slot.value != 0) m_slots[SlotOf(slot.cell)] = slot;
  }
}

void ItemTable::CellNumbers::Reserve(size_t count) {
  size_t slots = m_slots.empty() ? 16 : m_slots.size();
  while (count * 2 > slots) slots *= 2;
  if (slots != m_slots.size()) Rehash(slots);
}

int ItemTable::CellNumbers::Get(const MenuCell& cell) const {
  return m_slots.empty() ? 0 : m_slots[SlotOf(cell)].value;
}

void ItemTable::CellNumbers::Set(const MenuCell& cell, int value) {
  if (value != 0 && (m_used + 1) * 2 > m_slots.size())
    Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
  if (m_slots.empty()) return;
  size_t at = SlotOf(cell);
  Slot& slot = m_slots[at];
  if (value != 0) {
    if (slot.value == 0) ++m_used;
    slot = {cell, value};
    return;
  }
  if (slot.value == 0) return;
  // Linear probing without tombstones: the cells after it in its run move up where the
  // emptied slot is on their way from their home slot.
  const size_t mask = m_slots.size() - 1;
  for (size_t next = (at + 1) & mask; m_slots[next].value != 0; next = (next + 1) & mask) {
    const size_t home = HashOf(m_slots[next].cell) & mask;
    // A cell whose home lies after the gap, up to its own slot, is found without the gap.
    const bool pastGap = at <= next ? (at < home && home <= next) : (at < home || home <= next);
    if (pastGap) continue;
    m_slots[at] = m_slots[next];
    at = next;
  }
  m_slots[at].value = 0;
  --m_used;
}

void ItemTable::CellNumbers::Increment(const MenuCell& cell) {
  if ((m_used + 1) * 2 > m_slots.size()) Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
  Slot& slot = m_slots[SlotOf(cell)];
  if (slot.value == 0) {
    slot.cell = cell;
    ++m_used;
  }
  ++slot.value;  // counts are positive: Vacate takes a cell out at zero
}

ItemTable::ItemTable(MenuList& menus, ItemTableListener* listener)
    : m_menus(menus), m_listener(listener) {}

bool ItemTable::Occupied(const MenuCell& cell) const { return m_occupancy.Get(cell) != 0; }

void ItemTable::Occupy(const Item& item) {
  m_occupancy.Increment({item.MenuId, item.Column, item.Row});
}

void ItemTable::Vacate(const Item& item) {
  const MenuCell cell{item.MenuId, item.Column, item.Row};
  const int count = m_occupancy.Get(cell);
  if (count == 0) return;
  m_occupancy.Set(cell, count - 1);
  if (count != 1) return;
  const MenuCell column{item.MenuId, item.Column, 0};
  const int taken = m_rowsTakenBelow.Get(column);
  if (taken != 0) m_rowsTakenBelow.Set(column, std::min(taken, item.Row));
}

void ItemTable::AddItem(Item item) {
  // Cells far past any real menu would make menus of thousands of screens.
  item.Column = std::clamp(item.Column, 0, kMaxCellIndex);
  item.Row = std::clamp(item.Row, 0, kMaxCellIndex);

  // The first free cell at or above the requested row. The search goes on past the row
  // count, so an item never lands on an occupied cell even when the count was lowered.
  // Rows known to be taken are skipped, so that filling a column (as the 1.0 loader does,
  // every item asking for row 0) costs no more per item than the first.
  const MenuCell column{item.MenuId, item.Column, 0};
  int takenBelow = m_rowsTakenBelow.Get(column);
  const bool searchFromTaken = item.Row <= takenBelow;
  if (searchFromTaken) item.Row = takenBelow;
  while (Occupied({item.MenuId, item.Column, item.Row})) ++item.Row;
  if (searchFromTaken) {
    takenBelow = item.Row + 1;
    while (Occupied({item.MenuId, item.Column, takenBelow})) ++takenBelow;
    m_rowsTakenBelow.Set(column, takenBelow);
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
  m_occupancy.Reserve(count);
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
  m_occupancy = CellNumbers{};
  m_rowsTakenBelow = CellNumbers{};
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
  // An item swapped with itself stays; vacated twice and occupied twice it would count as
  // two items in its cell.
  if (first == second) return;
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
