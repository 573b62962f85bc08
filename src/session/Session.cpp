#include "session/Session.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "model/GridEdits.h"
#include "model/Text.h"
#include "session/ItemImages.h"
#include "session/LanguageFile.h"
#include "session/RunAtLogOn.h"
#include "storage/AtomicFile.h"
#include "storage/Configuration.h"
#include "storage/ConfigurationLocation.h"
#include "storage/IniFile.h"
#include "storage/TextEncoding.h"

namespace tarnwick {

namespace {

// The local time as a file name may hold it: "2026-12-13 04-05-06".
std::string CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  char text[32] = {};
  if (const std::tm* local = std::localtime(&now))
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", local);
  return text;
}

// Whether two full paths name the same file as Windows matches names: letters without regard
// to case, and either separator.
bool SamePath(std::string a, std::string b) {
  std::replace(a.begin(), a.end(), '/', '\\');
  std::replace(b.begin(), b.end(), '/', '\\');
  return EqualsIgnoreCase(a, b);
}

}  // namespace

Session::Session(Platform& platform, HotkeyBinder& hotkeys)
    : m_platform(platform),
      m_hotkeys(hotkeys),
      m_configPath(ChooseConfigurationPath(platform.files, platform.host.ExecutableFolder(),
                                           platform.host.UserDataFolder())),
      m_file(platform.files, m_configPath),
      m_icons(platform.icons),
      m_table(m_menus, this) {}

void Session::ItemAdded(Item& item) {
  if (m_loadingItems && ImageNeedsExtraction(item)) {
    item.ImageIndex = kImageNotExtracted;
    m_imagesPending = true;
  } else {
    item.ImageIndex = ImageIndexOf(item, m_icons);
  }
  item.HotkeyRegistered =
      item.HotkeyKey != 0 &&
      m_hotkeys.RegisterHotkey(item.ItemId, item.HotkeyModifiers, item.HotkeyKey);
  if (m_addedItems != nullptr) m_addedItems->ItemAdded(item);
}

void Session::ItemRemoved(const Item& item) {
  if (item.HotkeyKey != 0) m_hotkeys.UnregisterHotkey(item.ItemId);
}

std::string Session::ReadConfigurationBytes() { return m_file.Read(); }

void Session::ReportFailure(const std::string& message, FailureReport report) {
  if (report == FailureReport::DebuggerOutput) {
    m_platform.dialogs.LogError(message);
  } else {
    m_platform.dialogs.ShowError(message);
  }
}

void Session::ReportWriteFailure(const WriteResult& result, FailureReport report) {
  std::string message = "Unable to write to " + result.path;
  if (!result.reason.empty()) message += ": " + result.reason;
  ReportFailure(message, report);
}

bool Session::WriteConfigurationBytes(std::string_view bytes, FailureReport report) {
  const WriteResult result = m_file.Save(bytes);
  if (result) return true;
  ReportWriteFailure(result, report);
  return false;
}

void Session::Load(const FontSpec& windowFont) {
  m_windowFont = windowFont;
  std::string bytes = ReadConfigurationBytes();
  IniFile file = IniFile::Parse(DecodeTextFile(bytes, m_platform.codePage));
  const bool hadBytes = !bytes.empty();
  const bool exists = hadBytes || m_platform.files.FileExists(m_configPath);
  const std::optional<uint64_t> disk =
      exists ? std::optional<uint64_t>(Fingerprint(bytes)) : std::nullopt;
  // Only the parsed text is needed from here on; the file's bytes go before the items come.
  std::string().swap(bytes);
  LoadParsed(file, hadBytes, windowFont);
  Remember(disk, Fingerprint(SavedBytes()));
}

void Session::Remember(std::optional<uint64_t> diskFingerprint, uint64_t savedFingerprint) {
  m_tracking = true;
  m_diskFingerprint = diskFingerprint;
  m_savedFingerprint = savedFingerprint;
}

bool Session::HasOwnChange() const {
  return m_tracking && Fingerprint(SavedBytes()) != m_savedFingerprint;
}

DiskState Session::ReadDisk(std::string& bytes) {
  if (!m_tracking) return DiskState::Ours;
  std::optional<std::string> read = m_platform.files.ReadWhole(m_configPath);
  if (!read) {
    if (!m_platform.files.FileExists(m_configPath)) return DiskState::Gone;
    return DiskState::Unreadable;
  }
  if (m_diskFingerprint && Fingerprint(*read) == *m_diskFingerprint) return DiskState::Ours;
  bytes = std::move(*read);
  if (bytes.empty() || !HasKnownSection(IniFile::Parse(DecodeTextFile(bytes, m_platform.codePage))))
    return DiskState::Unusable;
  return DiskState::Changed;
}

bool Session::TakeOutsideChange(bool pendingEdit) {
  std::string theirs;
  const DiskState disk = ReadDisk(theirs);
  if (disk == DiskState::Ours) return false;
  if (DecideOnChange(disk, pendingEdit || HasOwnChange()) != ChangeAction::Reload) return false;
  Reload(theirs);
  return true;
}

void Session::Reload(std::string_view bytes) {
  // Every item goes, its hotkey with it, and the loaders start as at the program's start.
  m_table.Clear();
  m_settings = Settings{};
  m_texts.Clear();
  // Items read again are no items the user added: the windows keep what they show.
  AddedItemObserver* const observer = std::exchange(m_addedItems, nullptr);
  LoadParsed(IniFile::Parse(DecodeTextFile(bytes, m_platform.codePage)), !bytes.empty(),
             m_windowFont);
  m_addedItems = observer;
  Remember(Fingerprint(bytes), Fingerprint(SavedBytes()));
  if (m_reloaded) m_reloaded();
}

bool Session::KeepTheirsAside(std::string_view bytes, FailureReport report) {
  const std::string path = m_file.AsidePath(CurrentLocalTime());
  const WriteResult kept = WriteFileAtomically(m_platform.files, path, bytes);
  if (!kept) {
    ReportWriteFailure(kept, report);
    return false;
  }
  const std::string message = m_texts.Text(TextKey::Warning10) + "\n" + path;
  if (report == FailureReport::DebuggerOutput) {
    m_platform.dialogs.LogError(message);
  } else {
    m_platform.dialogs.Warn(m_texts.Text(TextKey::Warning), message);
  }
  return true;
}

void Session::LoadBytes(std::string_view bytes, const FontSpec& windowFont) {
  LoadParsed(IniFile::Parse(DecodeTextFile(bytes, m_platform.codePage)), !bytes.empty(),
             windowFont);
}

void Session::ExtractImages(int menuId) {
  if (!m_imagesPending) return;
  for (size_t i = 0; i < m_table.Count(); ++i) {
    const Item& item = m_table.At(i);
    if (item.MenuId == menuId && item.ImageIndex == kImageNotExtracted)
      m_table.SetImageIndex(i, ImageIndexOf(item, m_icons));
  }
}

bool Session::ExtractSomeImages(int extractions) {
  if (!m_imagesPending) return false;
  const int stop = m_icons.Extractions() + extractions;
  for (size_t i = 0; i < m_table.Count(); ++i) {
    if (m_table.At(i).ImageIndex != kImageNotExtracted) continue;
    if (m_icons.Extractions() >= stop) return true;
    m_table.SetImageIndex(i, ImageIndexOf(m_table.At(i), m_icons));
  }
  m_imagesPending = false;
  return false;
}

void Session::LoadParsed(const IniFile& file, bool hadBytes, const FontSpec& windowFont) {
  // A file of which nothing could be used is kept aside by the first save instead of lost.
  if (hadBytes && !HasKnownSection(file)) m_file.KeepUnusableFile();
  // The language file comes first: its typeface is the default of the menu font.
  m_texts.Font = windowFont;
  m_settings.LanguageFile = file.ReadString("Setting", "Language", "");
  LoadLanguage();
  LoadSettings(file, m_texts.Font, m_settings);
  m_menus = ReadMenuList(file);
  LoadMenuHotkeys(file, m_menus, m_settings);
  m_showOptionsAtStart = tarnwick::ShowOptionsAtStart(file);
  {
    // Set for the items of this load only, also when it ends by an exception.
    struct Loading {
      bool& flag;
      ~Loading() { flag = false; }
    } loading{m_loadingItems = true};
    if (IsLegacyLayout(file)) {
      LoadLegacyMenus(file, m_table, m_menus, m_settings.Text);
    } else {
      LoadMenus(file, m_table, m_menus, m_settings.Text);
    }
  }
  // After the items: a combination an item holds stays the item's, as between two items.
  RegisterMenuHotkeys();
}

void Session::RegisterMenuHotkeys() {
  for (size_t slot = 0; slot < m_menuHotkeySlots.size(); ++slot)
    m_hotkeys.UnregisterHotkey(kMenuHotkeyIdBase + static_cast<int>(slot));
  m_menuHotkeySlots.clear();
  for (MenuHotkey& hotkey : m_settings.MenuHotkeys) {
    hotkey.registered = false;
    if (hotkey.key == 0 || m_menuHotkeySlots.size() >= kMaxMenuHotkeys) continue;
    const int id = kMenuHotkeyIdBase + static_cast<int>(m_menuHotkeySlots.size());
    m_menuHotkeySlots.push_back(hotkey.menuId);
    hotkey.registered = m_hotkeys.RegisterHotkey(id, hotkey.modifiers, hotkey.key);
  }
}

void Session::SetMenuHotkey(int menuId, int modifiers, int key) {
  std::vector<MenuHotkey>& hotkeys = m_settings.MenuHotkeys;
  std::erase_if(hotkeys, [menuId](const MenuHotkey& hotkey) { return hotkey.menuId == menuId; });
  if (key != 0 && m_menus.HasMenu(menuId)) {
    MenuHotkey hotkey;
    hotkey.menuId = menuId;
    hotkey.modifiers = modifiers;
    hotkey.key = key;
    hotkeys.push_back(hotkey);
  }
  RegisterMenuHotkeys();
}

std::optional<int> Session::MenuOfHotkey(int hotkeyId) const {
  const int slot = hotkeyId - kMenuHotkeyIdBase;
  if (slot < 0 || slot >= static_cast<int>(m_menuHotkeySlots.size())) return std::nullopt;
  const int menuId = m_menuHotkeySlots[static_cast<size_t>(slot)];
  // A menu removed since the registration pops nothing up.
  if (m_settings.MenuHotkeyOf(menuId) == nullptr || !m_menus.HasMenu(menuId)) return std::nullopt;
  return menuId;
}

void Session::LoadLanguage() {
  const std::string path =
      LanguageFilePath(m_settings.LanguageFile, m_platform.host.ExecutableFolder());
  const std::optional<std::string> bytes = m_platform.files.ReadWhole(path);
  tarnwick::LoadLanguage(IniFile::Parse(DecodeTextFile(bytes.value_or(""), m_platform.codePage)),
                         m_texts);
}

bool Session::Save(FailureReport report) {
  const std::string bytes = SavedBytes();
  const uint64_t saved = Fingerprint(bytes);
  std::string theirs;
  const DiskState disk = ReadDisk(theirs);
  switch (DecideOnSave(disk, m_tracking && saved != m_savedFingerprint)) {
    case SaveAction::TakeTheirs:
      // Nothing of ours would be kept by writing; the newer file is loaded.
      Reload(theirs);
      break;
    case SaveAction::KeepTheirsAside:
      if (!KeepTheirsAside(theirs, report)) return false;
      [[fallthrough]];
    case SaveAction::Write:
      if (!WriteConfigurationBytes(bytes, report)) return false;
      if (m_tracking) Remember(saved, saved);
      break;
  }
  // The log-on entry follows the setting as saved, and only then.
  if (UpdateRunKey(m_platform.runList, m_settings.Startup, m_platform.host.ExecutablePath()))
    return true;
  ReportFailure(std::string("Failed to set data for '") + kRunValueName + "'", report);
  return false;
}

std::string Session::SavedBytes() const {
  return EncodeTextFile(ConfigurationText(m_settings, m_menus, m_table), m_platform.codePage);
}

bool Session::ExportMenu(int menuId, const std::string& path) {
  const Menu* menu = m_menus.Find(menuId);
  if (menu == nullptr) return false;
  // The export would replace every other menu and setting; the file is told by its identity,
  // whatever spelling (a relative or short name, another case) the dialog gave.
  if (SamePath(path, m_configPath) || m_platform.files.SameFile(path, m_configPath)) {
    m_platform.dialogs.Warn(m_texts.Text(TextKey::Warning), m_texts.Text(TextKey::Warning9));
    return false;
  }
  const std::string bytes =
      ExportedMenuBytes(m_table, menuId, menu->Columns, menu->Rows, m_platform.codePage);
  const WriteResult result = WriteFileAtomically(m_platform.files, path, bytes);
  if (result) return true;
  ReportWriteFailure(result, FailureReport::Box);
  return false;
}

std::optional<ImportedMenu> Session::ReadMenuFile(const std::string& path) {
  const std::optional<std::string> bytes = m_platform.files.ReadWhole(path);
  if (!bytes) {
    std::string message = "Unable to read " + path;
    if (const std::string reason = m_platform.files.LastError(); !reason.empty())
      message += ": " + reason;
    ReportFailure(message, FailureReport::Box);
    return std::nullopt;
  }
  return ParseMenuFile(*bytes, m_settings.Text, m_settings.HideDupNo, m_platform.codePage);
}

void Session::FillImportedMenu(int menuId, const ImportedMenu& menu) {
  Menu* filled = m_menus.Find(menuId);
  if (filled == nullptr) return;
  filled->Columns = menu.columns;
  filled->Rows = menu.rows;
  m_table.Reserve(m_table.Count() + menu.items.size());
  for (Item item : menu.items) {
    item.MenuId = menuId;
    m_table.AddItem(std::move(item));
  }
  // AddItem grows the rows for a full column, but a file may place items past its own grid
  // size, or give a size below 1: no item is left out of reach.
  FitGridToItems(m_table, m_menus, menuId);
}

}  // namespace tarnwick
