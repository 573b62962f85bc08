#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick {

// Open-addressing table from a hash to a number (a section or an entry of a parsed INI file);
// the caller says which stored numbers match, since different names may share a hash.
class IniNumberIndex {
 public:
  template <typename Matches>
  std::optional<uint32_t> Find(uint32_t hash, Matches matches) const {
    if (m_slots.empty()) return std::nullopt;
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = m_slots[at];
      if (slot.numberPlusOne == 0) return std::nullopt;
      if (slot.hash == hash && matches(slot.numberPlusOne - 1)) return slot.numberPlusOne - 1;
    }
  }

  // Stores number unless a matching one is there; returns the number stored for the name.
  template <typename Matches>
  uint32_t Insert(uint32_t hash, uint32_t number, Matches matches) {
    if (const std::optional<uint32_t> existing = Find(hash, matches)) return *existing;
    if ((m_count + 1) * 2 > m_slots.size()) Grow();
    Place(Slot{hash, number + 1});
    ++m_count;
    return number;
  }

  // Room for this many numbers without growing.
  void Reserve(size_t count);

 private:
  struct Slot {
    uint32_t hash;
    uint32_t numberPlusOne;  // 0: empty
  };

  void Place(Slot slot);
  void Grow();
  void Rehash(size_t slotCount);

  std::vector<Slot> m_slots;
  size_t m_count = 0;
};

}  // namespace tarnwick
