#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/Font.h"

namespace tarnwick {

// The texts a language file may replace, named by their language-file key, in the order a
// language file is read. A window asks for a text by one of these, so a key the table does not
// know cannot be asked for.
enum class TextKey : uint8_t {
  Language,
  About1,
  About2,
  About3,
  General,
  Display,
  Popup,
  MenuItem,
  General1,
  General2,
  General3,
  General4,
  General5,
  General6,
  General8,
  General9,
  General10,
  General11,
  Display1,
  Display2,
  Display3,
  Display4,
  Display5,
  Display6,
  Display7,
  Display8,
  Popup1,
  Popup2,
  Popup13,
  Popup14,
  Popup15,
  Popup16,
  Popup17,
  Popup18,
  Popup19,
  MenuItem1,
  MenuItem2,
  MenuItem3,
  MenuItem4,
  MenuItem5,
  MenuItem6,
  MenuItem7,
  MenuItem13,
  MenuItem14,
  MenuItem8,
  MenuItem11,
  MenuItem15,
  MenuItem10,
  MenuItem12,
  MenuItem16,
  Apply,
  Cancel,
  Popup3,
  Popup4,
  Popup5,
  Popup6,
  Popup7,
  Popup8,
  Popup9,
  Popup10,
  Popup11,
  Popup12,
  AMenu1,
  AMenu2,
  AMenu3,
  AMenu4,
  AMenu5,
  AMenu6,
  AMenu7,
  AMenu8,
  AMenu9,
  AMenu10,
  AMenu11,
  AMenu12,
  AMenu13,
  AMenu14,
  AMenu15,
  ASpecial1,
  ASpecial2,
  ASpecial3,
  ASpecial4,
  ASpecial5,
  ASpecial6,
  ASpecial7,
  ASpecial8,
  ASpecial9,
  ASpecial10,
  Warning,
  Warning1,
  Warning5,
  Warning6,
  Warning7,
  Count
};

// The captions and messages of the options window, the context menu and the add-special
// dialog. Until a language file replaces them, every text is the English one of the table in
// LanguageTexts.cpp.
class LanguageTexts {
 public:
  static constexpr size_t kCount = static_cast<size_t>(TextKey::Count);
  // What a language file that lacks a key leaves: the text shown now (a caption keeps the
  // previous file's), or the English original.
  enum class Kind { Current, Fixed };
  struct Entry {
    TextKey id;
    std::string_view key;  // in the language file
    std::string_view english;
    Kind kind;
  };
  // Every key, in the order of TextKey, which is the order a language file is read.
  static std::span<const Entry> Entries();
  static const Entry& EntryOf(TextKey key) { return Entries()[static_cast<size_t>(key)]; }
  // The key of a language-file name; nullopt for a name the table does not know.
  static std::optional<TextKey> KeyNamed(std::string_view name);

  // The text of a key: the replacement if there is one, else the English default.
  const std::string& Text(TextKey key) const;
  void Set(TextKey key, std::string text);
  // Back to English.
  void Clear();

  static std::string_view English(TextKey key) { return EntryOf(key).english; }

  // The typeface of these windows; the design font until a language file names another.
  FontSpec Font;

 private:
  std::array<std::optional<std::string>, kCount> m_replaced;
};

}  // namespace tarnwick
