#include "storage/Configuration.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/Names.h"
#include "model/Numbers.h"
#include "model/Text.h"
#include "storage/ConfigurationKeys.h"
#include "storage/IniWriter.h"

namespace tarnwick {

namespace {

constexpr const char* kSetting = "Setting";
constexpr const char* kMenu = "Menu";
constexpr const char* kMenuColumn = "Menu Column";
constexpr const char* kMenuRow = "Menu Row";
constexpr const char* kPopupEnabled = "Popup Enabled";
constexpr const char* kPopup = "Popup";
constexpr const char* kPopupDwell = "Popup Dwell";
constexpr const char* kMenuHotkey = "Menu Hotkey";
constexpr const char* kOrder = "Order";
constexpr IniKey kExec = kExecKey;

std::string Version(const IniFile& file) { return file.ReadString(kSetting, kVersionKey, "1.0"); }

bool IsReservedExactly(std::string_view name) {
  for (const char* reserved : {kSetting, kMenu, kMenuColumn, kMenuRow, kPopupEnabled, kPopup}) {
    if (name == reserved) return true;
  }
  return false;
}

// One grid size per menu: the menu's own exact-case key, else the old [Setting] fallback,
// else 1. A file cannot make a menu smaller than one cell or larger than the largest cell.
void ReadGridSizes(const IniFile& file, const char* sectionName, const char* settingKey,
                   MenuList& menus, int Menu::*size) {
  const IniSection section = file.Section(sectionName);
  const std::vector<std::string> keys = section.KeyNames();
  const std::unordered_set<std::string_view> listed(keys.begin(), keys.end());
  const int fallback = file.ReadInt(kSetting, settingKey, 1);
  for (Menu& menu : menus) {
    const int read = listed.contains(menu.Name) ? section.ReadInt(menu.Name, 1) : fallback;
    // A count past the largest cell is nonsense and would make a menu thousands of screens tall.
    menu.*size = std::clamp(read, 1, kMaxCellIndex + 1);
  }
}

Item ReadItem(const IniSection& section, Color textColor, int menuId) {
  Item item;
  item.Description = section.Name();
  const ItemDefaults defaults{textColor, menuId};
  ReadItemKeys(section, ItemKeys(), defaults, item);
  return item;
}

// Legacy order values count from the top; this puts the key with the highest value first,
// exchanging keys in place as the 1.0 layout was always read.
void OrderLegacyKeys(const IniFile& file, std::vector<std::string>& keys) {
  const int count = static_cast<int>(keys.size());
  std::vector<int> values;
  values.reserve(keys.size());
  for (const std::string& key : keys) values.push_back(file.ReadInt(kOrder, key, 0));
  for (int position = 0; position < count; ++position) {
    for (int scan = 0; scan < count; ++scan) {
      if (values[scan] == count - 1 - position) {
        std::swap(keys[scan], keys[position]);
        std::swap(values[scan], values[position]);
        break;
      }
    }
  }
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Our [Menu Hotkey] holds menu names only; a section of that name with other keys is an item
// of a file written before the section existed, and is loaded as one.
bool IsMenuHotkeySection(const IniSection& section, const MenuList& menus) {
  if (!EqualsIgnoreCase(section.Name(), kMenuHotkey)) return false;
  for (const std::string& key : section.KeyNames()) {
    bool isMenu = false;
    for (const Menu& menu : menus) isMenu = isMenu || EqualsIgnoreCase(key, menu.Name);
    if (!isMenu) return false;
  }
  return true;
}

}  // namespace

std::optional<MenuHotkey> ParseMenuHotkey(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<int32_t> modifiers = ParseInt(TrimBlanks(text.substr(0, comma)));
  const std::optional<int32_t> key = ParseInt(TrimBlanks(text.substr(comma + 1)));
  if (!modifiers || !key || *key <= 0 || *key > 255 || *modifiers < 0 || *modifiers > 15)
    return std::nullopt;
  MenuHotkey hotkey;
  hotkey.modifiers = *modifiers;
  hotkey.key = *key;
  return hotkey;
}

std::string MenuHotkeyText(const MenuHotkey& hotkey) {
  return IntToText(hotkey.modifiers) + "," + IntToText(hotkey.key);
}

void LoadSettings(const IniFile& file, const FontSpec& windowFont, Settings& settings) {
  const IniSection section = file.Section(kSetting);
  const SettingDefaults defaults{windowFont};
  for (const SettingKey& key : SettingKeys()) key.read(section, key, defaults, settings);

  settings.TriggerEnabled = Settings{}.TriggerEnabled;
  for (int i = 0; i < kTriggerCount; ++i) {
    settings.TriggerEnabled[i] =
        file.ReadBool(kPopupEnabled, TriggerNames[i], settings.TriggerEnabled[i]);
  }
  for (int i = 0; i < kTriggerCount; ++i) {
    settings.TriggerMenuIds[i] = file.ReadInt(kPopup, TriggerNames[i], 0);
  }
  // A rest below zero means nothing; one past a minute is a typing slip that would make the
  // corner look dead.
  for (int i = 0; i < kTriggerCount; ++i) {
    settings.TriggerRestMs[i] =
        std::clamp(file.ReadInt(kPopupDwell, TriggerNames[i], 0), 0, kMaxTriggerRestMs);
  }
}

void LoadMenuHotkeys(const IniFile& file, const MenuList& menus, Settings& settings) {
  settings.MenuHotkeys.clear();
  const IniSection section = file.Section(kMenuHotkey);
  if (!IsMenuHotkeySection(section, menus)) return;
  for (const Menu& menu : menus) {
    // A menu whose id an earlier menu shares (a hand-edited file) has that menu's hotkey.
    if (settings.MenuHotkeyOf(menu.Id) != nullptr) continue;
    const std::optional<std::string_view> value = section.FindView(menu.Name);
    if (!value) continue;
    if (std::optional<MenuHotkey> hotkey = ParseMenuHotkey(*value)) {
      hotkey->menuId = menu.Id;
      settings.MenuHotkeys.push_back(*hotkey);
    }
  }
}

bool IsCompleteConfiguration(std::string_view bytes) {
  return bytes.ends_with(std::string("\r\n\r\n").append(kEndMark));
}

bool HasKnownSection(const IniFile& file) {
  for (const char* known : {kSetting, kMenu, kMenuColumn, kMenuRow, kPopupEnabled, kPopup,
                            kPopupDwell, kMenuHotkey, kOrder}) {
    if (file.HasSection(known)) return true;
  }
  return false;
}

bool ShowOptionsAtStart(const IniFile& file) { return Version(file) != kCurrentVersion; }

bool IsLegacyLayout(const IniFile& file) { return Version(file) == "1.0"; }

MenuList ReadMenuList(const IniFile& file) {
  MenuList menus;
  if (!IsLegacyLayout(file)) {
    const IniSection section = file.Section(kMenu);
    for (std::string& name : section.KeyNames()) {
      const int id = section.ReadInt(name, -1);
      menus.Add(std::move(name), id);
    }
  }
  if (menus.Count() == 0) menus.Add(kDefaultMenuName, 0);
  return menus;
}

void LoadMenus(const IniFile& file, ItemTable& items, MenuList& menus, Color textColor) {
  ReadGridSizes(file, kMenuColumn, "Column", menus, &Menu::Columns);
  ReadGridSizes(file, kMenuRow, "Row", menus, &Menu::Rows);

  const std::vector<IniSection> sections = file.Sections();
  items.Reserve(items.Count() + sections.size());
  // An item without "Type" joins the menu of the item read before it (the first, menu id 0).
  int previousMenuId = 0;
  for (const IniSection& section : sections) {
    if (IsReservedExactly(section.Name()) || section.FindView(kExec).value_or("").empty() ||
        IsMenuHotkeySection(section, menus))
      continue;
    Item item = ReadItem(section, textColor, previousMenuId);
    previousMenuId = item.MenuId;
    items.AddItem(std::move(item));
  }
}

void LoadLegacyMenus(const IniFile& file, ItemTable& items, MenuList& menus, Color textColor) {
  for (Menu& menu : menus) menu.Columns = menu.Rows = 1;

  std::vector<std::string> keys = file.KeyNames(kOrder);
  OrderLegacyKeys(file, keys);
  for (const std::string& key : keys) {
    const IniSection section = file.Section(key);
    Item item;
    item.ProgramFile = section.ReadString(kExecKey, "");
    if (item.ProgramFile.empty()) continue;
    item.Description = key;
    item.IconLocation = section.ReadString(kIconKey, kDefaultIcon);
    item.IconIndex = section.ReadInt(kIconIndexKey, -1);
    item.WindowMode = 1;
    item.ItemColor = textColor;
    item.MenuId = 0;  // the one menu of the layout
    items.AddItem(std::move(item));
  }
}

std::string ConfigurationText(const Settings& settings, const MenuList& menus,
                              const ItemTable& items) {
  IniWriter out;
  out.Section(kSetting);
  out.Write(kVersionKey, kCurrentVersion);
  for (const SettingKey& key : SettingKeys()) key.write(out, key, settings);

  out.Section(kMenu);
  for (const Menu& menu : menus) out.WriteInt(menu.Name, menu.Id);
  out.Section(kMenuColumn);
  for (const Menu& menu : menus) out.WriteInt(menu.Name, menu.Columns);
  out.Section(kMenuRow);
  for (const Menu& menu : menus) out.WriteInt(menu.Name, menu.Rows);

  out.Section(kPopupEnabled);
  for (int i = 0; i < kTriggerCount; ++i)
    out.WriteBool(TriggerNames[i], settings.TriggerEnabled[i]);
  out.Section(kPopup);
  for (int i = 0; i < kTriggerCount; ++i) out.WriteInt(TriggerNames[i], settings.TriggerMenuIds[i]);

  // Written only when used, so that files which never had them keep their bytes.
  if (std::any_of(settings.TriggerRestMs.begin(), settings.TriggerRestMs.end(),
                  [](int rest) { return rest != 0; })) {
    out.Section(kPopupDwell);
    for (int i = 0; i < kTriggerCount; ++i) {
      if (settings.TriggerRestMs[i] != 0) out.WriteInt(TriggerNames[i], settings.TriggerRestMs[i]);
    }
  }
  bool hotkeysWritten = false;
  for (const Menu& menu : menus) {
    const MenuHotkey* hotkey = settings.MenuHotkeyOf(menu.Id);
    if (hotkey == nullptr) continue;
    if (!hotkeysWritten) out.Section(kMenuHotkey);
    hotkeysWritten = true;
    out.Write(menu.Name, MenuHotkeyText(*hotkey));
  }

  for (const Item& item : items.Items()) {
    if (KindOf(item.ProgramFile) == ItemKind::FreeCellMarker) continue;
    out.Section(item.Description);
    for (const ItemKey& key : ItemKeys()) key.write(out, key, item);
  }
  std::string text = out.TakeText();
  text.append("\r\n").append(kEndMark);
  return text;
}

}  // namespace tarnwick
