#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Geometry.h"
#include "model/ItemTable.h"

namespace tarnwick {

// Virtual-key codes of the keys a menu popped up by its hotkey answers to.
inline constexpr int kKeyEnter = 0x0D;
inline constexpr int kKeyEscape = 0x1B;
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;

// What the keyboard sees of a menu: the grid, the cells it may highlight (items that launch
// something; not free cells, placeholders or separators) and their captions. Column 0 is the
// rightmost column and row 0 the bottom row, as on screen.
class KeyboardGrid {
 public:
  KeyboardGrid(int columns, int rows);
  // A cell that takes the highlight, with the caption its letter is read from.
  void Set(Cell cell, std::string caption);

  int Columns() const { return m_columns; }
  int Rows() const { return m_rows; }
  bool Takes(Cell cell) const;

  // The cell an arrow key moves the highlight to. Up and down go to the next cell that takes
  // the highlight in the column, round from one end to the other; left and right to the
  // nearest such column that way, on its cell nearest the row (the upper one of two as
  // near), and stay at the last. From no cell, any arrow goes to the first cell. A key that
  // finds nothing leaves the highlight where it is.
  Cell Move(Cell from, int key) const;
  // The next cell after `from` whose caption starts with the typed text (letters compared
  // without regard to case), going up each column from column 0 and round; `from` itself
  // comes last. Stays at `from` when none does.
  Cell NextStartingWith(Cell from, std::string_view typed) const;
  // The first cell that takes the highlight in that order, or none.
  Cell First() const;

 private:
  size_t Index(Cell cell) const;
  bool Contains(Cell cell) const;

  int m_columns;
  int m_rows;
  std::vector<std::string> m_captions;  // by column, then row
  std::vector<bool> m_takes;
};

// The keyboard's view of one menu of the table; captions as painted.
KeyboardGrid KeyboardGridOf(const ItemTable& table, int menuId, int columns, int rows,
                            bool hideDupNo);

}  // namespace tarnwick
