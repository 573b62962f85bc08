/*
 * Keeps the program's texts as a table of English originals, with an optional replacement for each
 * key. The table has one row per TextKey in enum order, checked at compile time, so a key's value
 * is its row index. Text returns the key's replacement when Set has stored one and otherwise the
 * English string, and Clear drops every replacement so all texts read English again. Entries and
 * KeyNamed expose the rows, which LoadLanguage walks to fill replacements from a file.
 */
#include "session/LanguageTexts.h"

#include <cassert>
#include <utility>

namespace tarnwick {

namespace {

using Kind = LanguageTexts::Kind;

// Every text a language file may replace, in the order of TextKey, with its key in the file,
// its English original and what a file that lacks it leaves.
constexpr std::array kEnglish = std::to_array<LanguageTexts::Entry>({
    {TextKey::Language, "Language", "English", Kind::Fixed},
    {TextKey::About1, "About1", "For more informations and updates, please visit:", Kind::Current},
    {TextKey::About2, "About2", "Any bugs and suggestions, please submit to:", Kind::Current},
    {TextKey::About3, "About3",
     "Tarnwick is free software under the MIT licence: use, change and pass it on freely. It "
     "comes with no warranty of any kind.",
     Kind::Current},
    {TextKey::About4, "About4", "Settings and menus are kept in:", Kind::Current},
    {TextKey::General, "General", "General", Kind::Current},
    {TextKey::Display, "Display", "Display", Kind::Current},
    {TextKey::Popup, "Popup", "Popup", Kind::Current},
    {TextKey::MenuItem, "MenuItem", "Menu Item", Kind::Current},
    {TextKey::General1, "General1", "Run on startup", Kind::Current},
    {TextKey::General2, "General2", "Autosave when exit", Kind::Current},
    {TextKey::General3, "General3", "Change to Tray Menu if disable", Kind::Current},
    {TextKey::General4, "General4", "Hide the number of the duplicated description", Kind::Current},
    {TextKey::General5, "General5", "Popup sensitive", Kind::Current},
    {TextKey::General6, "General6", "Retrieve the content of shortcut file (*.lnk)", Kind::Current},
    {TextKey::General8, "General8", "Hide the menu after click", Kind::Current},
    {TextKey::General9, "General9", "Exclude the corners from left/right/top/bottom only",
     Kind::Current},
    {TextKey::General10, "General10", "Do not popup while a fullscreen program is in front",
     Kind::Current},
    {TextKey::General11, "General11", "Popup at the corners and edges of every monitor",
     Kind::Current},
    {TextKey::Display1, "Display1", "Font", Kind::Current},
    {TextKey::Display2, "Display2", "Size", Kind::Current},
    {TextKey::Display3, "Display3", "Bold", Kind::Current},
    {TextKey::Display4, "Display4", "Italic", Kind::Current},
    {TextKey::Display5, "Display5", "Background Color", Kind::Current},
    {TextKey::Display6, "Display6", "Text Color", Kind::Current},
    {TextKey::Display7, "Display7", "Highligh Color", Kind::Current},
    {TextKey::Display8, "Display8", "Highlight Text Color", Kind::Current},
    {TextKey::Popup1, "Popup1", "Popup at:", Kind::Current},
    {TextKey::Popup2, "Popup2", "Menu to popup:", Kind::Current},
    {TextKey::Popup13, "Popup13", "Add menu", Kind::Current},
    {TextKey::Popup14, "Popup14", "Remove menu", Kind::Current},
    {TextKey::Popup15, "Popup15", "Import menu", Kind::Current},
    {TextKey::Popup16, "Popup16", "Export menu", Kind::Current},
    {TextKey::Popup17, "Popup17", "Rename menu", Kind::Current},
    {TextKey::Popup18, "Popup18", "Rest (ms):", Kind::Current},
    {TextKey::Popup19, "Popup19", "Menu hotkey:", Kind::Current},
    {TextKey::MenuItem1, "MenuItem1", "Row", Kind::Current},
    {TextKey::MenuItem2, "MenuItem2", "Column", Kind::Current},
    {TextKey::MenuItem3, "MenuItem3", "Description", Kind::Current},
    {TextKey::MenuItem4, "MenuItem4", "Program File", Kind::Current},
    {TextKey::MenuItem5, "MenuItem5", "Parameters", Kind::Current},
    {TextKey::MenuItem6, "MenuItem6", "Icon Location", Kind::Current},
    {TextKey::MenuItem7, "MenuItem7", "Select Icon", Kind::Current},
    {TextKey::MenuItem13, "MenuItem13", "Start In", Kind::Current},
    {TextKey::MenuItem14, "MenuItem14", "Hotkey", Kind::Current},
    {TextKey::MenuItem8, "MenuItem8", "Get path", Kind::Current},
    {TextKey::MenuItem11, "MenuItem11", "Window mode", Kind::Current},
    {TextKey::MenuItem15, "MenuItem15", "Disable after run", Kind::Current},
    {TextKey::MenuItem10, "MenuItem10", "Get icon", Kind::Current},
    {TextKey::MenuItem12, "MenuItem12", "Clear hotkey", Kind::Current},
    {TextKey::MenuItem16, "MenuItem16", "in use", Kind::Current},
    {TextKey::Apply, "Apply", "Apply", Kind::Current},
    {TextKey::Cancel, "Cancel", "Cancel", Kind::Current},
    {TextKey::Popup3, "Popup3", "Bottom Right", Kind::Fixed},
    {TextKey::Popup4, "Popup4", "Top Right", Kind::Fixed},
    {TextKey::Popup5, "Popup5", "Bottom Left", Kind::Fixed},
    {TextKey::Popup6, "Popup6", "Top Left", Kind::Fixed},
    {TextKey::Popup7, "Popup7", "Right", Kind::Fixed},
    {TextKey::Popup8, "Popup8", "Left", Kind::Fixed},
    {TextKey::Popup9, "Popup9", "Bottom", Kind::Fixed},
    {TextKey::Popup10, "Popup10", "Top", Kind::Fixed},
    {TextKey::Popup11, "Popup11", "Tray Left Click", Kind::Fixed},
    {TextKey::Popup12, "Popup12", "Tray Right Click", Kind::Fixed},
    {TextKey::AMenu1, "AMenu1", "Add", Kind::Fixed},
    {TextKey::AMenu2, "AMenu2", "Add Column", Kind::Fixed},
    {TextKey::AMenu3, "AMenu3", "Remove", Kind::Fixed},
    {TextKey::AMenu4, "AMenu4", "Remove Row", Kind::Fixed},
    {TextKey::AMenu5, "AMenu5", "Remove Column", Kind::Fixed},
    {TextKey::AMenu6, "AMenu6", "Properties", Kind::Fixed},
    {TextKey::AMenu7, "AMenu7", "Lock", Kind::Fixed},
    {TextKey::AMenu8, "AMenu8", "UnLock", Kind::Fixed},
    {TextKey::AMenu9, "AMenu9", "Disable", Kind::Fixed},
    {TextKey::AMenu10, "AMenu10", "Enable", Kind::Fixed},
    {TextKey::AMenu11, "AMenu11", "Options", Kind::Fixed},
    {TextKey::AMenu12, "AMenu12", "Save", Kind::Fixed},
    {TextKey::AMenu13, "AMenu13", "About", Kind::Fixed},
    {TextKey::AMenu14, "AMenu14", "Exit", Kind::Fixed},
    {TextKey::AMenu15, "AMenu15", "Add Special", Kind::Fixed},
    {TextKey::ASpecial1, "ASpecial1", "Fake Empty", Kind::Fixed},
    {TextKey::ASpecial2, "ASpecial2", "New Row", Kind::Fixed},
    {TextKey::ASpecial3, "ASpecial3", "New Column", Kind::Fixed},
    {TextKey::ASpecial4, "ASpecial4", "Windows Message", Kind::Fixed},
    {TextKey::ASpecial5, "ASpecial5", "Separator", Kind::Fixed},
    {TextKey::ASpecial6, "ASpecial6", "Color", Kind::Current},
    {TextKey::ASpecial7, "ASpecial7", "No use", Kind::Fixed},
    {TextKey::ASpecial8, "ASpecial8", "Number", Kind::Fixed},
    {TextKey::ASpecial9, "ASpecial9", "Description", Kind::Fixed},
    {TextKey::ASpecial10, "ASpecial10", "Parameter", Kind::Fixed},
    {TextKey::Warning, "Warning", "Warning", Kind::Fixed},
    {TextKey::Warning1, "Warning1", "Description is missing.", Kind::Fixed},
    {TextKey::Warning5, "Warning5", "Are you sure to remove this item?", Kind::Fixed},
    {TextKey::Warning6, "Warning6", "Are you sure to remove this row?", Kind::Fixed},
    {TextKey::Warning7, "Warning7", "Are you sure to remove this column?", Kind::Fixed},
    {TextKey::Warning8, "Warning8",
     "The program file \"Empty\" marks a free cell, and an item with it would not be saved. "
     "Type another program file, or remove the item from the menu.",
     Kind::Fixed},
    {TextKey::Warning9, "Warning9",
     "Nothing was exported: the file chosen holds Tarnwick's own settings and menus, which the "
     "exported menu would replace. Choose another file.",
     Kind::Fixed},
    {TextKey::Warning10, "Warning10",
     "Another program changed the settings file while Tarnwick had changes of its own. Tarnwick "
     "saved its own version; the other version is kept in this file:",
     Kind::Fixed},
});

// Runs at compile time over the table: row i must carry the TextKey whose value is i, and the row
// count must equal kCount. Swapping two rows or dropping one therefore stops the build instead of
// giving keys the wrong texts.
constexpr bool InKeyOrder() {
  for (size_t i = 0; i < kEnglish.size(); ++i) {
    if (static_cast<size_t>(kEnglish[i].id) != i) return false;
  }
  // Together with the per-row test, this gives each key from 0 to kCount - 1 exactly one row; with
  // a kCount of 3, for example, the rows must carry ids 0, 1 and 2 in that order.
  return kEnglish.size() == LanguageTexts::kCount;
}
static_assert(InKeyOrder(), "one entry per TextKey, in the order of the enum");

// The English texts, handed out as strings that live as long as the program.
const std::array<std::string, LanguageTexts::kCount>& EnglishStrings() {
  // Built on the first call only, by copying each row's English text in table order, so index i
  // holds the English of the key whose value is i. The array is never changed afterwards, so the
  // references Text returns into it stay valid for the rest of the program.
  static const std::array<std::string, LanguageTexts::kCount> texts = [] {
    std::array<std::string, LanguageTexts::kCount> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = std::string(kEnglish[i].english);
    return all;
  }();
  return texts;
}

// Maps a key straight to its row, relying on the order InKeyOrder enforces; the assert is compiled
// out when NDEBUG is defined.
size_t IndexOf(TextKey key) {
  const auto index = static_cast<size_t>(key);
  // Only TextKey::Count lies outside the table, and nothing asks for it.
  assert(index < LanguageTexts::kCount);
  return index;
}

}  // namespace

// Hands out the rows in TextKey order; the table has static storage, so the span stays valid for
// the whole program.
std::span<const LanguageTexts::Entry> LanguageTexts::Entries() { return kEnglish; }

// Finds the row whose file key equals name exactly, by a linear walk over the rows: "About1" gives
// TextKey::About1, while "about1" or a name not in the table gives nullopt. Only the first match
// counts.
std::optional<TextKey> LanguageTexts::KeyNamed(std::string_view name) {
  for (const Entry& entry : kEnglish) {
    if (entry.key == name) return entry.id;
  }
  return std::nullopt;
}

// A replaced text is returned from inside this object, so a later Set of the same key changes what
// the reference shows, and after Clear the reference must not be used; an English text comes from
// EnglishStrings and lives for the program.
const std::string& LanguageTexts::Text(TextKey key) const {
  const size_t index = IndexOf(key);
  const std::optional<std::string>& replaced = m_replaced[index];
  // A stored replacement wins even when it is empty; only a key with no replacement falls back to
  // English, as every key does after Clear.
  return replaced ? *replaced : EnglishStrings()[index];
}

// Overwrites any earlier replacement for the key; the text is taken by value and moved in, so a
// caller passing a temporary pays no extra copy.
void LanguageTexts::Set(TextKey key, std::string text) {
  m_replaced[IndexOf(key)] = std::move(text);
}

// Resets every replacement so each Text call returns English again. LoadLanguage does not call
// this, so a second file loaded onto the same texts keeps the first file's Current entries that
// the second lacks, unless the caller clears first.
void LanguageTexts::Clear() {
  for (std::optional<std::string>& text : m_replaced) text.reset();
}

}  // namespace tarnwick
