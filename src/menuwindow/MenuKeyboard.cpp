/*
 * Keeps one menu's highlightable cells and captions in two vectors indexed column by column, then
 * row by row. Index n is cell (n / rows, n % rows), the same number the window announces for
 * focus. KeyboardGridOf fills the grid through Set, and Move and NextStartingWith read only Takes
 * and the captions to pick a cell.
 */
#include "menuwindow/MenuKeyboard.h"

#include <algorithm>

#include "model/Names.h"
#include "model/Text.h"

namespace tarnwick {

// Negative sizes become 0, which leaves both vectors empty and every cell outside the grid.
KeyboardGrid::KeyboardGrid(int columns, int rows)
    : m_columns(std::max(columns, 0)),
      m_rows(std::max(rows, 0)),
      m_captions(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows)),
      m_takes(m_captions.size(), false) {}

bool KeyboardGrid::Contains(Cell cell) const {
  return cell.column >= 0 && cell.column < m_columns && cell.row >= 0 && cell.row < m_rows;
}

size_t KeyboardGrid::Index(Cell cell) const {
  return static_cast<size_t>(cell.column) * static_cast<size_t>(m_rows) +
         static_cast<size_t>(cell.row);
}

// Cells outside the grid are ignored, so an item placed beyond it never takes the highlight.
void KeyboardGrid::Set(Cell cell, std::string caption) {
  if (!Contains(cell)) return;
  m_captions[Index(cell)] = std::move(caption);
  m_takes[Index(cell)] = true;
}

bool KeyboardGrid::Takes(Cell cell) const { return Contains(cell) && m_takes[Index(cell)]; }

Cell KeyboardGrid::First() const {
  for (int column = 0; column < m_columns; ++column) {
    for (int row = 0; row < m_rows; ++row) {
      if (Takes({column, row})) return {column, row};
    }
  }
  return {};
}

Cell KeyboardGrid::Move(Cell from, int key) const {
  if (!Contains(from)) {
    const Cell first = First();
    return first.IsValid() ? first : from;
  }
  switch (key) {
    case kKeyUp:
    case kKeyDown: {
      const int step = key == kKeyUp ? 1 : -1;  // row 0 is the bottom row
      for (int n = 1; n < m_rows; ++n) {
        // Adding m_rows before the second modulo keeps a negative sum in range. With 4 rows, Down
        // from row 0 gives (-1 % 4 + 4) % 4 = 3, the top row.
        const int row = ((from.row + step * n) % m_rows + m_rows) % m_rows;
        if (Takes({from.column, row})) return {from.column, row};
      }
      return from;
    }
    case kKeyLeft:
    case kKeyRight: {
      const int step = key == kKeyLeft ? 1 : -1;  // column 0 is the rightmost column
      for (int column = from.column + step; column >= 0 && column < m_columns; column += step) {
        // The nearest row; of two as near, the upper one (the higher row).
        for (int distance = 0; distance < m_rows; ++distance) {
          // Rows past either end fail Takes, so the widening search just skips them.
          if (Takes({column, from.row + distance})) return {column, from.row + distance};
          if (distance > 0 && Takes({column, from.row - distance}))
            return {column, from.row - distance};
        }
      }
      return from;
    }
    default: return from;
  }
}

Cell KeyboardGrid::NextStartingWith(Cell from, std::string_view typed) const {
  // Empty captions mean zero columns or rows, and returning here keeps the divisions by m_rows
  // below from seeing 0.
  if (typed.empty() || m_captions.empty()) return from;
  const std::string folded = FoldCase(typed);
  const size_t count = m_captions.size();
  // Starting one past `from` and wrapping over count cells reaches `from` last. When `from` is
  // outside the grid, the scan starts at index 0.
  const size_t start = Contains(from) ? Index(from) + 1 : 0;
  for (size_t n = 0; n < count; ++n) {
    const size_t index = (start + n) % count;
    if (!m_takes[index]) continue;
    const std::string& caption = m_captions[index];
    // Only the first typed.size() bytes of a caption are folded and compared with the folded typed
    // text.
    if (caption.size() >= typed.size() && FoldCase(caption.substr(0, typed.size())) == folded)
      return {static_cast<int>(index / static_cast<size_t>(m_rows)),
              static_cast<int>(index % static_cast<size_t>(m_rows))};
  }
  return from;
}

KeyboardGrid KeyboardGridOf(const ItemTable& table, int menuId, int columns, int rows,
                            bool hideDupNo) {
  KeyboardGrid grid(columns, rows);
  for (const Item& item : table.Items()) {
    if (item.MenuId != menuId) continue;
    const ItemKind kind = KindOf(item.ProgramFile);
    if (kind == ItemKind::Separator || kind == ItemKind::FakeEmpty ||
        kind == ItemKind::FreeCellMarker)
      continue;
    // The first item of a cell is the one a click launches.
    if (grid.Takes({item.Column, item.Row})) continue;
    grid.Set({item.Column, item.Row}, StripDuplicateNumber(item.Description, hideDupNo));
  }
  return grid;
}

}  // namespace tarnwick
