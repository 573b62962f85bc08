/*
 * Case-insensitive handling of names that become INI section names and keys. An open-addressing
 * set with linear probing keeps a count per name. The reserved-name check and the " (n)" numbering
 * make a name unique against such a set, and StripDuplicateNumber drops that number for display.
 * The cleaning functions remove characters a file could not hold. Hashing and comparison both fold
 * ASCII letters only, so names equal in that sense hash alike and meet in one probe run.
 */
#include "model/Names.h"

#include <algorithm>
#include <array>

#include "model/Numbers.h"
#include "model/Text.h"

namespace tarnwick {

namespace {

size_t FoldedHash(std::string_view name) { return static_cast<size_t>(HashIgnoringCase(name)); }

}  // namespace

size_t NameSet::SlotOf(std::string_view name, size_t hash) const {
  // The slot count is a power of two, so the mask replaces a modulo. Callers make sure the table
  // is not empty: Add and Insert grow it first, and Remove and Contains return early.
  const size_t mask = m_slots.size() - 1;
  size_t at = hash & mask;
  // The stored hash is compared before the strings. The table is at most half full, so the probe
  // always reaches an empty slot.
  while (m_slots[at].count != 0 &&
         (m_slots[at].hash != hash || !EqualsIgnoreCase(m_slots[at].name, name))) {
    at = (at + 1) & mask;
  }
  return at;
}

void NameSet::Rehash(size_t slotCount) {
  // After the swap, m_slots holds slotCount empty slots. Each old entry is placed again with its
  // stored hash, so no name is hashed twice.
  std::vector<Slot> old(slotCount);
  old.swap(m_slots);
  for (Slot& slot : old) {
    if (slot.count != 0) m_slots[SlotOf(slot.name, slot.hash)] = std::move(slot);
  }
}

void NameSet::Reserve(size_t count) {
  size_t slots = m_slots.empty() ? 16 : m_slots.size();
  while (count * 2 > slots) slots *= 2;
  if (slots != m_slots.size()) Rehash(slots);
}

void NameSet::Add(std::string_view name) {
  // The table grows before the slot is looked up, so the reference below points into the final
  // vector. With 8 names in 16 slots, a 9th gives 18 > 16 and the table grows to 32.
  if ((m_used + 1) * 2 > m_slots.size()) Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
  const size_t hash = FoldedHash(name);
  Slot& slot = m_slots[SlotOf(name, hash)];
  // The first spelling added is kept; an equal name in another case only raises the count.
  if (slot.count == 0) {
    slot.hash = hash;
    slot.name = name;
    ++m_used;
  }
  ++slot.count;
}

bool NameSet::Insert(std::string_view name) {
  if ((m_used + 1) * 2 > m_slots.size()) Rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
  const size_t hash = FoldedHash(name);
  Slot& slot = m_slots[SlotOf(name, hash)];
  if (slot.count != 0) return false;
  slot.hash = hash;
  slot.name = name;
  slot.count = 1;
  ++m_used;
  return true;
}

void NameSet::Remove(std::string_view name) {
  if (m_slots.empty()) return;
  size_t at = SlotOf(name, FoldedHash(name));
  // The slot empties only when its count falls to zero; until then the name stays.
  if (m_slots[at].count == 0 || --m_slots[at].count != 0) return;
  // Linear probing without tombstones: the names after it in its run move up where the
  // emptied slot is on their way from their home slot.
  const size_t mask = m_slots.size() - 1;
  for (size_t next = (at + 1) & mask; m_slots[next].count != 0; next = (next + 1) & mask) {
    const size_t home = m_slots[next].hash & mask;
    // A name whose home lies after the gap, up to its own slot, is found without the gap.
    const bool pastGap = at <= next ? (at < home && home <= next) : (at < home || home <= next);
    if (pastGap) continue;
    m_slots[at] = std::move(m_slots[next]);
    at = next;
  }
  // The last slot vacated by the shifting becomes empty.
  m_slots[at] = Slot{};
  --m_used;
}

bool NameSet::Contains(std::string_view name) const {
  return !m_slots.empty() && m_slots[SlotOf(name, FoldedHash(name))].count != 0;
}

bool IsReservedSectionName(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kReserved = {
      "setting",       "menu",  "menu column", "menu row",
      "popup enabled", "popup", "popup dwell", "menu hotkey"};
  for (std::string_view reserved : kReserved) {
    if (EqualsIgnoreCase(name, reserved)) return true;
  }
  return false;
}

std::string MakeUniqueDescription(std::string_view name, const NameSet& existing) {
  // Reserved names are numbered even when absent from the set. For example, "Menu" with "menu (2)"
  // present tries "Menu (2)", finds it taken and returns "Menu (3)".
  if (!existing.Contains(name) && !IsReservedSectionName(name)) return std::string(name);
  for (int n = 2;; ++n) {
    std::string candidate = std::string(name) + " (" + std::to_string(n) + ")";
    if (!existing.Contains(candidate)) return candidate;
  }
}

std::string StripDuplicateNumber(std::string_view text, bool hideDupNo) {
  if (!hideDupNo) return std::string(text);
  const size_t open = text.rfind('(');
  // The "(" must stand at the third character or later, after a blank, and the text must
  // end with ")" around a number.
  if (open == std::string_view::npos || open < 2 || text[open - 1] != ' ' || text.back() != ')') {
    return std::string(text);
  }
  // The text between "(" and the final ")". For example, in "Notes (3)" open is 6, this reads "3"
  // and "Notes" is returned.
  const auto number = ParseInt(text.substr(open + 1, text.size() - open - 2));
  if (!number || *number == -1) return std::string(text);
  return std::string(text.substr(0, open - 1));
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithoutControls(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Control characters are dropped, and a tab becomes a blank, so the words on either side stay
    // apart.
    if (u < 0x20 || u == 0x7F) {
      if (c == '\t') out += ' ';
      continue;
    }
    out += c;
  }
  return out;
}

std::string Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

bool IsCleanSectionName(std::string_view name) {
  const bool noControls = std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
  // An empty name counts as clean.
  return noControls && (name.empty() || (!IsBlank(name.front()) && !IsBlank(name.back())));
}

std::string CleanSectionName(std::string_view name) {
  // Names from a file are clean already; they are copied as they are.
  if (IsCleanSectionName(name)) return std::string(name);
  return Trim(WithoutControls(name));
}

std::string CleanKeyName(std::string_view name) {
  std::string text = WithoutControls(name);
  for (char& c : text) {
    // "=" is replaced wherever it stands, not only at the ends.
    if (c == '=') c = '-';
  }
  // The text is trimmed before the loop so that a blank cannot hide a leading ";" or "[", and
  // again after each one is removed. For example, " ; [x" gives "x".
  text = Trim(text);
  while (!text.empty() && (text.front() == ';' || text.front() == '[')) text = Trim(text.substr(1));
  return text;
}

}  // namespace tarnwick
