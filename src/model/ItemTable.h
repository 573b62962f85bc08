#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/Geometry.h"
#include "model/Item.h"
#include "model/MenuList.h"
#include "model/Names.h"

namespace tarnwick {

// What follows an item into and out of the table beyond its cell: its image and its hotkey,
// which the session resolves with the platform.
class ItemTableListener {
 public:
  virtual ~ItemTableListener() = default;
  // The item has its cell, its description and its ItemId; sets ImageIndex and
  // HotkeyRegistered.
  virtual void ItemAdded(Item& item) = 0;
  // The item is about to leave the table.
  virtual void ItemRemoved(const Item& item) = 0;
};

// Largest column or row an item asks for; larger requests (from a file) are brought down to it.
// A menu of 1,000 rows is already 20,000 pixels tall.
inline constexpr int kMaxCellIndex = 999;

// Every item of every menu, in insertion order (the order they are saved in). Positions shift
// down by one when an item before them is removed. Adding an item grows its menu's rows.
class ItemTable {
 public:
  explicit ItemTable(MenuList& menus, ItemTableListener* listener = nullptr);

  const std::vector<Item>& Items() const { return m_items; }
  size_t Count() const { return m_items.size(); }
  const Item& At(size_t position) const { return m_items[position]; }

  // Appends an item: the first free cell of its column at or above the requested row (the
  // menu grows a row when the column is full; the request is at most kMaxCellIndex), an
  // ItemId and a description unique among all items; then the listener gives it its image and
  // its hotkey (id = its ItemId). An item whose menu id names no menu keeps its cell and
  // changes no menu's size.
  void AddItem(Item item);
  // Room for this many items in all, for a loader that knows how many may come.
  void Reserve(size_t count);
  // Removes every item (their hotkeys released) and every grid size, for a load anew. Item ids
  // go on counting, so that an id held from before names no item of the new load.
  void Clear();
  void RemoveItemAt(int column, int row, int menuId);
  void RemoveAt(size_t position);
  // Lowest position of an item in that cell, or -1.
  int FindItemAt(int column, int row, int menuId) const;
  // Position of the item with this ItemId, or -1.
  int FindItemById(int itemId) const;

  void MoveItem(size_t position, int column, int row);
  void SetItemColor(size_t position, Color color) { m_items[position].ItemColor = color; }
  void SetImageIndex(size_t position, int image) { m_items[position].ImageIndex = image; }
  void SwapCells(size_t first, size_t second);

 private:
  struct MenuCell {
    int menuId;
    int column;
    int row;
    friend bool operator==(const MenuCell&, const MenuCell&) = default;
  };
  // Cell to a number, zero for a cell not in it, in one flat array with open addressing: a
  // load adds an entry for every item, and a node per entry (an allocation each, a pointer to
  // follow on every lookup) costs more than the rest of adding the item.
  class CellNumbers {
   public:
    int Get(const MenuCell& cell) const;
    // Zero takes the cell out.
    void Set(const MenuCell& cell, int value);
    // Adds one to the cell's number, in one lookup.
    void Increment(const MenuCell& cell);
    // Room for this many cells without growing.
    void Reserve(size_t count);

   private:
    struct Slot {
      MenuCell cell;
      int value;  // 0: an empty slot
    };
    static size_t HashOf(const MenuCell& cell);
    // The slot holding the cell, or the empty slot where it would go.
    size_t SlotOf(const MenuCell& cell) const;
    void Rehash(size_t slotCount);

    std::vector<Slot> m_slots;  // a power of two in size, at most half full
    size_t m_used = 0;
  };
  bool Occupied(const MenuCell& cell) const;
  void Occupy(const Item& item);
  void Vacate(const Item& item);

  MenuList& m_menus;
  ItemTableListener* m_listener;
  std::vector<Item> m_items;
  NameSet m_descriptions;
  int m_nextItemId = 0;
  CellNumbers m_occupancy;  // items in each cell
  // Per column (row 0 of the cell): every row below this one holds an item.
  CellNumbers m_rowsTakenBelow;
};

}  // namespace tarnwick
