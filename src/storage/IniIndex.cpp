/*
 * Sizes and fills IniNumberIndex's open-addressing table, whose slot count stays a power of two so
 * that masking picks a slot.
 */
#include "storage/IniIndex.h"

namespace tarnwick {

void IniNumberIndex::Reserve(size_t count) {
  // Keeps the table at most half full: 20 numbers need 64 slots, since 40 exceeds 32.
  size_t slots = m_slots.empty() ? 16 : m_slots.size();
  while (count * 2 > slots) slots *= 2;
  if (slots != m_slots.size()) Rehash(slots);
}

void IniNumberIndex::Place(Slot slot) {
  const size_t mask = m_slots.size() - 1;
  size_t at = slot.hash & mask;
  while (m_slots[at].numberPlusOne != 0) at = (at + 1) & mask;
  m_slots[at] = slot;
}

void IniNumberIndex::Grow() { Rehash(m_slots.empty() ? 16 : m_slots.size() * 2); }

void IniNumberIndex::Rehash(size_t slotCount) {
  std::vector<Slot> old(slotCount);
  old.swap(m_slots);
  for (const Slot& slot : old) {
    if (slot.numberPlusOne != 0) Place(slot);
  }
}

}  // namespace tarnwick
