/*
 * Holds the tables of item keys and [Setting] keys, each entry pairing an IniKey name with a read
 * function, a write function and its stored defaults. The templates build one entry per member
 * pointer from lambdas without captures, so every lambda becomes a plain function pointer and gets
 * its default through the entry it is handed. The arrays give the save order. ReadItemKeys asks
 * the section for all of a table's values at once and then lets each entry's read set its field.
 */
#include "storage/ConfigurationKeys.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "model/Numbers.h"

namespace tarnwick {

namespace {

// Colours are stored as signed 32-bit numbers so that every value read writes back as itself.
constexpr int32_t ColorNumber(Color color) { return static_cast<int32_t>(color); }
constexpr Color ColorOf(int32_t number) { return static_cast<Color>(number); }

// ---- Item keys ----

// As IniSection reads a value: a number or its fallback, a flag as a non-zero number.
int32_t NumberOr(std::optional<std::string_view> value, int32_t fallback) {
  // A missing key gives the fallback; a present one goes through IntOr with hex allowed, with the
  // same fallback for text IntOr cannot use.
  return value ? IntOr(*value, fallback, /*allowHex=*/true) : fallback;
}
bool FlagOr(std::optional<std::string_view> value, bool fallback) {
  // The fallback goes in as 1 or 0, so a missing key keeps the fallback flag, and any non-zero
  // number, such as "2", reads as true.
  return NumberOr(value, fallback ? 1 : 0) != 0;
}

// The member pointer is a template argument and the fallback is stored as textDefault, so neither
// lambda needs a capture.
template <std::string Item::*Field>
constexpr ItemKey ItemText(const char* name, const char* fallback = "") {
  return {name,
          [](std::optional<std::string_view> value, const ItemKey& key, const ItemDefaults&,
             Item& item) { item.*Field = std::string(value.value_or(key.textDefault)); },
          [](IniWriter& out, const ItemKey& key, const Item& item) {
            out.Write(key.name.Name(), item.*Field);
          },
          fallback, 0};
}

// As ItemText, with the fallback stored as numberDefault and read back through the key.
template <int Item::*Field>
constexpr ItemKey ItemNumber(const char* name, int fallback) {
  return {name,
          [](std::optional<std::string_view> value, const ItemKey& key, const ItemDefaults&,
             Item& item) { item.*Field = NumberOr(value, key.numberDefault); },
          [](IniWriter& out, const ItemKey& key, const Item& item) {
            out.WriteInt(key.name.Name(), item.*Field);
          },
          "", fallback};
}

constexpr ItemKey kExec = ItemText<&Item::ProgramFile>(kExecKey);
constexpr ItemKey kStart = ItemText<&Item::StartIn>("Start");
constexpr ItemKey kPara = ItemText<&Item::Parameters>("Para");
// A missing "Mode" reads as 1 and a missing "Index" as -1; the other number keys fall back to 0.
constexpr ItemKey kMode = ItemNumber<&Item::WindowMode>("Mode", 1);
// An item without "Icon" gets kDefaultIcon, which shows the icon associated with its file.
constexpr ItemKey kIcon = ItemText<&Item::IconLocation>(kIconKey, kDefaultIcon);
constexpr ItemKey kIndex = ItemNumber<&Item::IconIndex>(kIconIndexKey, -1);
constexpr ItemKey kMod = ItemNumber<&Item::HotkeyModifiers>("Mod", 0);
constexpr ItemKey kKeyCode = ItemNumber<&Item::HotkeyKey>("KeyCode", 0);
constexpr ItemKey kDisable = {
    "Disable",
    [](std::optional<std::string_view> value, const ItemKey&, const ItemDefaults&, Item& item) {
      // The fallback false is written here, so this entry's textDefault and numberDefault play no
      // part.
      item.DisableAfterRun = FlagOr(value, false);
    },
    [](IniWriter& out, const ItemKey& key, const Item& item) {
      out.WriteBool(key.name.Name(), item.DisableAfterRun);
    },
    "", 0};
// The fallback is the settings' text colour taken from defaults at read time, not the entry's
// numberDefault.
constexpr ItemKey kColor = {
    "Color",
    [](std::optional<std::string_view> value, const ItemKey&, const ItemDefaults& defaults,
       Item& item) { item.ItemColor = ColorOf(NumberOr(value, ColorNumber(defaults.textColor))); },
    [](IniWriter& out, const ItemKey& key, const Item& item) {
      out.WriteInt(key.name.Name(), ColorNumber(item.ItemColor));
    },
    "", 0};
constexpr ItemKey kColumn = ItemNumber<&Item::Column>("Column", 0);
constexpr ItemKey kRow = ItemNumber<&Item::Row>("Row", 0);
// A missing "Type" puts the item into defaults.menuId, so items without it follow the menu of the
// item read before.
constexpr ItemKey kType = {
    "Type",
    [](std::optional<std::string_view> value, const ItemKey&, const ItemDefaults& defaults,
       Item& item) { item.MenuId = NumberOr(value, defaults.menuId); },
    [](IniWriter& out, const ItemKey& key, const Item& item) {
      out.WriteInt(key.name.Name(), item.MenuId);
    },
    "", 0};

// Besides the save order, this order is the one FindViews tries first, so a section written from
// this table is matched with about one name comparison per line.
constexpr ItemKey kItemKeys[] = {kExec,    kStart,   kPara,  kMode,   kIcon, kIndex, kMod,
                                 kKeyCode, kDisable, kColor, kColumn, kRow,  kType};
// A menu file is the menu: its items carry no "Type", and their icon comes before the mode.
constexpr ItemKey kMenuFileItemKeys[] = {kExec, kStart,   kPara,    kIcon,  kIndex,  kMode,
                                         kMod,  kKeyCode, kDisable, kColor, kColumn, kRow};

// ---- Setting keys ----

template <bool Settings::*Field>
constexpr SettingKey SettingFlag(const char* name, bool fallback) {
  // The flag is kept as 1 or 0 in numberDefault and turned back into a bool with != 0 when read.
  return {name,
          [](const IniSection& section, const SettingKey& key, const SettingDefaults&,
             Settings& settings) {
            settings.*Field = section.ReadBool(key.name, key.numberDefault != 0);
          },
          [](IniWriter& out, const SettingKey& key, const Settings& settings) {
            out.WriteBool(key.name.Name(), settings.*Field);
          },
          "", fallback ? 1 : 0};
}

// The fallback colour is kept as its signed number, so a colour that falls back is written as the
// same number.
template <Color Settings::*Field>
constexpr SettingKey SettingColor(const char* name, Color fallback) {
  return {name,
          [](const IniSection& section, const SettingKey& key, const SettingDefaults&,
             Settings& settings) {
            settings.*Field = ColorOf(section.ReadInt(key.name, key.numberDefault));
          },
          [](IniWriter& out, const SettingKey& key, const Settings& settings) {
            out.WriteInt(key.name.Name(), ColorNumber(settings.*Field));
          },
          "", ColorNumber(fallback)};
}

// Save order of [Setting] after "Version"; a missing "Language" reads as an empty string.
constexpr SettingKey kSettingKeys[] = {
    {"Language",
     [](const IniSection& section, const SettingKey& key, const SettingDefaults&,
        Settings& settings) { settings.LanguageFile = section.ReadString(key.name, ""); },
     [](IniWriter& out, const SettingKey& key, const Settings& settings) {
       out.Write(key.name.Name(), settings.LanguageFile);
     },
     "", 0},
    SettingFlag<&Settings::Startup>("Startup", true),
    SettingFlag<&Settings::Autosave>("Autosave", true),
    SettingFlag<&Settings::TrayMenu>("Tray Menu", true),
    SettingFlag<&Settings::HideDupNo>("Hide Dup No", true),
    SettingFlag<&Settings::GetShortcut>("Get Shortcut", true),
    SettingFlag<&Settings::Tarnwik>("Tarnwik", true),
    SettingFlag<&Settings::ExcludeCorners>("Exclude Corners", true),
    {"Sensitive",
     [](const IniSection& section, const SettingKey& key, const SettingDefaults&,
        Settings& settings) { settings.Sensitive = section.ReadInt(key.name, 2); },
     [](IniWriter& out, const SettingKey& key, const Settings& settings) {
       // The read uses a fallback of 2 written in its lambda, so this entry's numberDefault of 0
       // plays no part.
       out.WriteInt(key.name.Name(), settings.Sensitive);
     },
     "", 0},
    SettingFlag<&Settings::FullscreenGuard>("Fullscreen Guard", true),
    SettingFlag<&Settings::AllMonitors>("All Monitors", false),
    {"Font",
     [](const IniSection& section, const SettingKey& key, const SettingDefaults& defaults,
        Settings& settings) {
       // The font keys fall back to the options window's font, so a file without them shows the
       // menu in that font.
       settings.MenuFont.Face = section.ReadString(key.name, defaults.windowFont.Face);
     },
     [](IniWriter& out, const SettingKey& key, const Settings& settings) {
       out.Write(key.name.Name(), settings.MenuFont.Face);
     },
     "", 0},
    {"Italic",
     [](const IniSection& section, const SettingKey& key, const SettingDefaults& defaults,
        Settings& settings) {
       settings.MenuFont.Italic = section.ReadBool(key.name, defaults.windowFont.Italic);
     },
     [](IniWriter& out, const SettingKey& key, const Settings& settings) {
       out.WriteBool(key.name.Name(), settings.MenuFont.Italic);
     },
     "", 0},
    {"Bold",
     [](const IniSection& section, const SettingKey& key, const SettingDefaults& defaults,
        Settings& settings) {
       settings.MenuFont.Bold = section.ReadBool(key.name, defaults.windowFont.Bold);
     },
     [](IniWriter& out, const SettingKey& key, const Settings& settings) {
       out.WriteBool(key.name.Name(), settings.MenuFont.Bold);
     },
     "", 0},
    {"FontSize",
     [](const IniSection& section, const SettingKey& key, const SettingDefaults& defaults,
        Settings& settings) {
       settings.MenuFont.Size = section.ReadInt(key.name, defaults.windowFont.Size);
     },
     [](IniWriter& out, const SettingKey& key, const Settings& settings) {
       out.WriteInt(key.name.Name(), settings.MenuFont.Size);
     },
     "", 0},
    SettingColor<&Settings::Background>("Background", kDefaultBackground),
    SettingColor<&Settings::Text>("Text", kDefaultText),
    SettingColor<&Settings::Highlight>("Highlight", kDefaultHighlight),
    SettingColor<&Settings::HighlightText>("HighlightText", kDefaultHighlightText),
};

}  // namespace

// Spans over the static arrays, valid for the whole run.
std::span<const ItemKey> ItemKeys() { return kItemKeys; }
std::span<const ItemKey> MenuFileItemKeys() { return kMenuFileItemKeys; }
std::span<const SettingKey> SettingKeys() { return kSettingKeys; }

// Fixed arrays sized to the larger table keep the names and values off the heap.
void ReadItemKeys(const IniSection& section, std::span<const ItemKey> keys,
                  const ItemDefaults& defaults, Item& item) {
  constexpr size_t kMaxKeys = std::size(kItemKeys);
  // Ensures a whole menu-file table fits in the arrays.
  static_assert(std::size(kMenuFileItemKeys) <= kMaxKeys);
  std::array<IniKey, kMaxKeys> names;
  std::array<std::optional<std::string_view>, kMaxKeys> values;
  // Keys beyond kMaxKeys are neither looked up nor read.
  const size_t count = std::min(keys.size(), kMaxKeys);
  for (size_t i = 0; i < count; ++i) names[i] = keys[i].name;
  // FindViews clears every value first, so a key the section lacks stays nullopt and its read uses
  // its fallback.
  section.FindViews(std::span(names).first(count), std::span(values).first(count));
  // Example: a section holding only "Exec=a.exe" gives ProgramFile "a.exe", WindowMode 1,
  // IconIndex -1, IconLocation kDefaultIcon and MenuId defaults.menuId.
  for (size_t i = 0; i < count; ++i) keys[i].read(values[i], keys[i], defaults, item);
}

}  // namespace tarnwick
