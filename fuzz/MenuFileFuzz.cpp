// Arbitrary bytes as a menu file, through the import path: parsed, and filled into a new menu
// of a configuration as "Import menu" does. Nothing may crash, hang or touch memory out of
// bounds (the build adds ASan and UBSan); every imported item lies inside the menu's grid,
// alone in its cell; and once the menu has been exported, importing and exporting it again
// gives the same bytes. With "Hide Dup No" on, an import reads each name without its last
// duplicate number and numbers it anew, so a name with several ("a (2) (2)") loses one per
// import: there the names are compared without their numbers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "fakes/Cp1252CodePage.h"
#include "fakes/QuietItemServices.h"
#include "model/MenuEdits.h"
#include "model/Names.h"
#include "session/Session.h"
#include "storage/MenuExchange.h"

namespace tarnwick {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "%s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// Imports the bytes as a new menu of a configuration that has one item already, checks the
// grid, and returns the menu as an export writes it.
std::string ImportAndExport(std::string_view bytes, bool hideDupNo, const AnsiCodePage& ansi) {
  static fakes::QuietPlatform quiet(ansi);
  fakes::AcceptingHotkeys hotkeys;
  Session session(quiet.platform, hotkeys);
  quiet.Forget();
  session.LoadBytes("[Setting]\nVersion=2.0\n[Menu]\nTarnwick=0\n[Notepad]\nExec=notepad.exe\n");
  session.Options().HideDupNo = hideDupNo;
  const ImportedMenu menu = ParseMenuFile(bytes, session.Options().Text, hideDupNo, ansi);
  const std::optional<size_t> position = AddMenu(session.Menus());
  if (!position) Fail("no menu could be added", "");
  const int id = session.Menus().At(*position).Id;
  session.FillImportedMenu(id, menu);

  const ItemTable& table = session.Table();
  const int columns = session.Menus().At(*position).Columns;
  const int rows = session.Menus().At(*position).Rows;
  if (columns < 1 || rows < 1) Fail("a count below 1", "");
  std::set<std::tuple<int, int>> cells;
  for (const Item& item : table.Items()) {
    if (item.MenuId != id) continue;
    if (item.Column >= columns || item.Row >= rows) Fail("an item out of reach", item.Description);
    if (!cells.emplace(item.Column, item.Row).second)
      Fail("two items in one cell", item.Description);
  }
  return ExportedMenuBytes(table, id, columns, rows, ansi);
}

// The exported bytes with every section name stripped of all its trailing duplicate numbers
// (and the blanks before them).
// A line of an export that starts with "[" is a header: values follow a key and "=".
std::string WithoutDuplicateNumbers(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end == std::string_view::npos ? bytes.size() : end + 1);
    bytes.remove_prefix(line.size());
    const size_t close = line.rfind(']');
    if (line.starts_with('[') && close != std::string_view::npos) {
      // As an import takes a name: without its last number, then without the blanks that
      // were before that number.
      std::string name(line.substr(1, close - 1));
      for (std::string shorter = CleanSectionName(StripDuplicateNumber(name, true));
           shorter != name; shorter = CleanSectionName(StripDuplicateNumber(name, true))) {
        name = std::move(shorter);
      }
      out += '[' + name;
      line.remove_prefix(close);
    }
    out += line;
  }
  return out;
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnwick;
  static const fakes::Cp1252CodePage ansi;
  if (size == 0) return 0;
  // The first byte chooses "Hide Dup No", which changes how item names are read.
  const bool hideDupNo = (data[0] & 1) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string first = ImportAndExport(bytes, hideDupNo, ansi);
  const std::string second = ImportAndExport(first, hideDupNo, ansi);
  const std::string third = ImportAndExport(second, hideDupNo, ansi);
  const bool same = hideDupNo ? WithoutDuplicateNumbers(second) == WithoutDuplicateNumbers(third)
                              : second == third;
  if (!same) Fail("an exported menu changes when imported and exported again", second);
  return 0;
}
