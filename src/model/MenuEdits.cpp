/*
 * Edits to the menu list that keep the rest of the data in step with it. A new menu gets the
 * smallest free id and a name made unique against the other menus. A removal also drops the items
 * of its id, moves its triggers to the first remaining menu and deletes its menu hotkey.
 * KeepOneTriggerPerGroup works on a trigger check-mark array alone and touches no menu.
 */
#include "model/MenuEdits.h"

#include <utility>
#include <vector>

#include "model/Names.h"

namespace tarnwick {

std::optional<int> NewMenuId(const MenuList& menus) {
  // One flag per possible id, so one pass over the menus and one over the flags find the gap; ids
  // outside 0..kMaxNewMenuId are ignored. For example, menus with ids 0, 1 and 3 give 2.
  std::vector<bool> taken(kMaxNewMenuId + 1, false);
  for (const Menu& menu : menus) {
    const int id = menu.Id;
    if (id >= 0 && id <= kMaxNewMenuId) taken[static_cast<size_t>(id)] = true;
  }
  for (int id = 0; id <= kMaxNewMenuId; ++id) {
    if (!taken[static_cast<size_t>(id)]) return id;
  }
  return std::nullopt;
}

std::string UniqueMenuName(const MenuList& menus, std::string_view name,
                           std::optional<size_t> except) {
  const std::string cleaned = CleanKeyName(name);
  // A name that cleans to nothing comes back empty and unnumbered, so callers can refuse it.
  if (cleaned.empty()) return cleaned;
  NameSet others;
  for (size_t position = 0; position < menus.Count(); ++position) {
    // With except empty, every position differs from it and all names count; with a position, that
    // menu's own name is left out.
    if (position != except) others.Add(menus.At(position).Name);
  }
  return MakeUniqueDescription(cleaned, others);
}

std::optional<size_t> AddMenu(MenuList& menus) {
  const std::optional<int> id = NewMenuId(menus);
  if (!id) return std::nullopt;
  // The name is made unique before Add, so it is never compared against the new menu itself; with
  // "New Menu" present, the new one becomes "New Menu (2)".
  menus.Add(UniqueMenuName(menus, kNewMenuName), *id, 1, 1);
  return menus.Count() - 1;
}

bool RenameMenu(MenuList& menus, size_t position, std::string_view typed) {
  if (position >= menus.Count()) return false;
  std::string name = UniqueMenuName(menus, typed, position);
  // Because the menu's own name is excluded, retyping it unchanged yields the same string and
  // returns false, while "new menu" for "New Menu" differs in case only and is accepted.
  if (name.empty() || name == menus.At(position).Name) return false;
  menus.At(position).Name = std::move(name);
  return true;
}

std::optional<MenuRemoval> RemoveMenu(MenuList& menus, ItemTable& table, Settings& settings,
                                      size_t position) {
  // At least one menu must remain, and the position must exist.
  if (menus.Count() < 2 || position >= menus.Count()) return std::nullopt;
  MenuRemoval removal;
  removal.removedId = menus.At(position).Id;
  menus.RemoveAt(position);
  // Read after RemoveAt, so it is a remaining menu; one exists because the count was at least 2.
  removal.firstId = menus.At(0).Id;
  // Another menu still carries this id, so its items, triggers and hotkey are left untouched.
  if (menus.HasMenu(removal.removedId)) return removal;

  // Every item of the menu, also those outside its grid (a count lowered by hand), so that
  // none is left behind to join another menu or keep its hotkey.
  for (size_t i = table.Count(); i-- > 0;) {
    // Walking backwards, a RemoveAt shifts only entries that have already been checked.
    if (table.At(i).MenuId == removal.removedId) table.RemoveAt(i);
  }
  for (int& id : settings.TriggerMenuIds) {
    // Triggers that pointed at the removed id now open the first remaining menu.
    if (id == removal.removedId) id = removal.firstId;
  }
  // Its hotkey goes with it (the session registers the rest again).
  std::erase_if(settings.MenuHotkeys,
                [&](const MenuHotkey& hotkey) { return hotkey.menuId == removal.removedId; });
  return removal;
}

void KeepOneTriggerPerGroup(std::array<bool, kTriggerCount>& enabled, int toggled) {
  if (toggled < 0 || toggled >= kTriggerCount) return;
  // Indices from kTriggerTrayLeftClick up form the tray group; the rest are the screen group. For
  // example, unchecking 9 while 8 is off sets 9 back on, while unchecking 9 with 8 on leaves it
  // off.
  const bool tray = toggled >= kTriggerTrayLeftClick;
  const int first = tray ? kTriggerTrayLeftClick : 0;
  const int end = tray ? kTriggerCount : kTriggerTrayLeftClick;
  for (int i = first; i < end; ++i) {
    if (enabled[static_cast<size_t>(i)]) return;
  }
  enabled[static_cast<size_t>(toggled)] = true;
}

}  // namespace tarnwick
