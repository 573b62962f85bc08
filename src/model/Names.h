#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// A set of names compared without regard to case, counting duplicates so that removing one
// of two equal names keeps the other. An open-addressing table: a load adds thousands of
// names, each looked up twice, and a probe of neighbouring slots costs less than a chain
// of nodes.
class NameSet {
 public:
  void Add(std::string_view name);
  // Adds the name when no equal one is there, in one lookup; false, adding nothing, otherwise.
  bool Insert(std::string_view name);
  void Remove(std::string_view name);
  bool Contains(std::string_view name) const;
  // Room for this many names without growing.
  void Reserve(size_t count);

 private:
  struct Slot {
    size_t hash = 0;
    int count = 0;  // 0: an empty slot
    std::string name;
  };
  // The slot holding the name, or the empty slot where it would go.
  size_t SlotOf(std::string_view name, size_t hash) const;
  void Rehash(size_t slotCount);

  std::vector<Slot> m_slots;  // a power of two in size, at most half full
  size_t m_used = 0;
};

// The section names the program writes itself; no item or menu may take one of them.
bool IsReservedSectionName(std::string_view name);

// A name that clashes (without regard to case) with an existing one or with a reserved
// section name gets " (n)" with the smallest free n from 2; any other name is returned as is.
std::string MakeUniqueDescription(std::string_view name, const NameSet& existing);

// The display form of a description: with hideDupNo, a trailing " (n)" is dropped.
std::string StripDuplicateNumber(std::string_view text, bool hideDupNo);

// Names end up as INI section names (item descriptions) and keys (menu names). These remove
// what a file cannot carry back: control characters (line breaks) and blanks at either end;
// for keys also "=" (it would end the key) and a leading ";" or "[" (comment, header).
std::string CleanSectionName(std::string_view name);
// The name is as CleanSectionName leaves it.
bool IsCleanSectionName(std::string_view name);
std::string CleanKeyName(std::string_view name);

}  // namespace tarnwick
