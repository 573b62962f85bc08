/*
 * Turns one Apply of the add-special dialog into changes to the item table and the menu list, and
 * gives the dialog the captions and enabled controls for each kind. Placeholders, window-message
 * items and separators become items in the requested cell and menu. New rows and new columns grow
 * that menu's grid instead of adding items.
 */
#include "special/SpecialItems.h"

#include <algorithm>
#include <optional>

#include "model/GridEdits.h"
#include "model/Names.h"
#include "model/Numbers.h"

namespace tarnwick {

namespace {

// A count as typed: not a number reads as the default; a number is brought within the cap.
int CountOf(std::string_view text, int fallback) {
  const std::optional<int> number = ParseInt(text);
  // Text that is not a number, such as "abc", gives the fallback; "5000" becomes 1000 and "-5000"
  // becomes -1000.
  return number ? std::clamp(*number, -kMaxSpecialCount, kMaxSpecialCount) : fallback;
}

Item SpecialItem(const SpecialRequest& request, std::string description, std::string programFile,
                 std::string parameters, Color color) {
  Item item;
  item.Description = std::move(description);
  item.IconLocation = KeywordText(ItemKeyword::DefaultIcon);
  item.IconIndex = -1;
  item.ProgramFile = std::move(programFile);
  item.Parameters = std::move(parameters);
  item.WindowMode = 1;
  item.ItemColor = color;
  item.Column = request.target.column;
  item.Row = request.target.row;
  item.MenuId = request.menuId;
  return item;
}

}  // namespace

SpecialLayout LayoutOf(SpecialKind kind, const LanguageTexts& texts) {
  switch (kind) {
    case SpecialKind::WindowsMessage:
      // A window message uses both boxes and the colour.
      return {texts.Text(TextKey::ASpecial9), true, texts.Text(TextKey::ASpecial10), true, true};
    case SpecialKind::Separator:
      // A separator uses only the first box, plus the colour.
      return {texts.Text(TextKey::ASpecial9), true, texts.Text(TextKey::ASpecial7), false, true};
    case SpecialKind::FakeEmpty:
    case SpecialKind::NewRow:
    case SpecialKind::NewColumn: break;
  }
  // Placeholders, rows and columns share this layout: the first box only, with no colour.
  return {texts.Text(TextKey::ASpecial8), true, texts.Text(TextKey::ASpecial7), false, false};
}

void AddSpecialItems(ItemTable& table, MenuList& menus, const SpecialRequest& request,
                     Color textColor) {
  switch (request.kind) {
    case SpecialKind::FakeEmpty: {
      // With a fallback of -1, text that is not a number adds no placeholders; a negative count
      // adds none either.
      const int count = CountOf(request.parameter1, -1);
      for (int i = 0; i < count; ++i)
        table.AddItem(SpecialItem(request, KeywordText(ItemKeyword::Empty), "", "", textColor));
      break;
    }
    case SpecialKind::NewRow: {
      // Rows and columns belong to the dialog's menu; a menu id that names none grows nothing.
      Menu* menu = menus.Find(request.menuId);
      if (menu == nullptr) break;
      // Fewer rows never leave an item out of reach.
      menu->Rows += CountOf(request.parameter1, 0);
      FitGridToItems(table, menus, request.menuId);
      break;
    }
    case SpecialKind::NewColumn: {
      Menu* menu = menus.Find(request.menuId);
      if (menu == nullptr) break;
      const int count = CountOf(request.parameter1, -1);
      // Only a positive count changes the columns, so this path never removes columns, unlike
      // rows.
      if (count > 0) menu->Columns += count;
      break;
    }
    case SpecialKind::WindowsMessage: {
      // The description names the item's section in the file, which cannot be empty.
      std::string description = CleanSectionName(request.parameter1);
      if (description.empty()) description = "Windows Message";
      // The program is the Send keyword, the second box becomes the parameters, and the colour is
      // the one picked in the dialog, not textColor.
      table.AddItem(SpecialItem(request, description, KeywordText(ItemKeyword::Send),
                                request.parameter2, request.color));
      break;
    }
    case SpecialKind::Separator:
      // The separator keyword serves as both the description and the program; the first box holds
      // its parameters.
      table.AddItem(SpecialItem(request, KeywordText(ItemKeyword::Separator),
                                KeywordText(ItemKeyword::Separator), request.parameter1,
                                request.color));
      break;
  }
}

}  // namespace tarnwick
