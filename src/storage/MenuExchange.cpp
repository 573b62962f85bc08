/*
 * Writes one menu to a file of its own and reads such a file back. Export writes [Setting] with
 * the grid size, then a section per item named by its description, filled by the shared item-key
 * writers; import decodes the bytes, parses them as INI and turns each section with a non-empty
 * Exec into an item named by its section.
 */
#include "storage/MenuExchange.h"

#include <algorithm>

#include "model/Names.h"
#include "storage/ConfigurationKeys.h"
#include "storage/IniFile.h"
#include "storage/IniWriter.h"
#include "storage/TextEncoding.h"

namespace tarnwick {

namespace {

constexpr const char* kSetting = "Setting";
constexpr const char* kColumnKey = "Column";
constexpr const char* kRowKey = "Row";

// A grid size as the configuration loader allows it: at least one cell, at most the largest.
int BoundedCount(int count) { return std::clamp(count, 1, kMaxCellIndex + 1); }

}  // namespace

std::string ExportedMenuBytes(const ItemTable& table, int menuId, int columns, int rows,
                              const AnsiCodePage& ansi) {
  IniWriter out;
  out.Section(kSetting);
  out.WriteInt(kColumnKey, columns);
  out.WriteInt(kRowKey, rows);
  for (const Item& item : table.Items()) {
    if (item.MenuId != menuId || KindOf(item.ProgramFile) == ItemKind::FreeCellMarker) continue;
    out.Section(item.Description);
    for (const ItemKey& key : MenuFileItemKeys()) key.write(out, key, item);
  }
  return EncodeTextFile(out.Text(), ansi);
}

ImportedMenu ParseMenuFile(std::string_view bytes, Color textColor, bool hideDupNo,
                           const AnsiCodePage& ansi) {
  const IniFile file = IniFile::Parse(DecodeTextFile(bytes, ansi));
  ImportedMenu menu;
  // A missing or unreadable Column gives 1, and zero or a negative count is raised to 1.
  menu.columns = BoundedCount(file.ReadInt(kSetting, kColumnKey, 1));
  menu.rows = BoundedCount(file.ReadInt(kSetting, kRowKey, 1));

  const ItemDefaults defaults{textColor, 0};
  for (const IniSection& section : file.Sections()) {
    // The exported [Setting] section has no Exec, so it is skipped here.
    if (section.FindView(kExecKey).value_or("").empty()) continue;
    Item item;
    ReadItemKeys(section, MenuFileItemKeys(), defaults, item);
    item.Description = StripDuplicateNumber(section.Name(), hideDupNo);
    menu.items.push_back(std::move(item));
  }
  return menu;
}

std::string MenuNameFromFile(std::string_view path, bool hideDupNo) {
  const size_t separator = path.find_last_of("\\/");
  const std::string_view fileName =
      separator == std::string_view::npos ? path : path.substr(separator + 1);
  // For "menu.v2.ini" the stem is "menu"; for ".ini" it is empty, so the whole name is used.
  const std::string_view stem = fileName.substr(0, fileName.find('.'));
  return StripDuplicateNumber(stem.empty() ? fileName : stem, hideDupNo);
}

}  // namespace tarnwick
