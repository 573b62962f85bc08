#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ItemTable.h"
#include "model/MenuList.h"
#include "model/Settings.h"
#include "platform/Hotkeys.h"
#include "platform/Platform.h"
#include "session/LanguageTexts.h"
#include "session/SharedIcons.h"
#include "storage/ConfigurationFile.h"
#include "storage/ConfigurationSync.h"
#include "storage/IniFile.h"
#include "storage/MenuExchange.h"

namespace tarnwick {

// Hotkey ids of menu hotkeys: far above the item ids a run hands out, below the last id an
// application may register.
inline constexpr int kMenuHotkeyIdBase = 0xB000;
inline constexpr int kMaxMenuHotkeys = 0xBFFF - kMenuHotkeyIdBase;

// Told of every item the table takes in, once it has its cell, image and hotkey.
class AddedItemObserver {
 public:
  virtual ~AddedItemObserver() = default;
  virtual void ItemAdded(const Item& item) = 0;
};

// The program's state: the settings, the runtime flags, the menu list, the item table and
// the configuration file's path, with the one load and the one save of that file. The
// windows read and edit the state through it; nothing else holds a copy. Every item that
// enters the table gets its image and its hotkey here, and leaves its hotkey here.
class Session final : private ItemTableListener {
 public:
  // Items register their hotkeys through hotkeys; the platform gives the file system, the
  // code page, the icons and the error display of a failed save.
  Session(Platform& platform, HotkeyBinder& hotkeys);
  ~Session() override = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Reads the configuration file and loads it. A missing or unreadable file reads as empty:
  // every value takes its default. windowFont gives the defaults of the menu font.
  void Load(const FontSpec& windowFont = FontSpec{});
  // The load of the file's bytes: decode, parse, settings, menu list, then every item
  // through AddItem (the legacy loader for a 1.0 file).
  void LoadBytes(std::string_view bytes, const FontSpec& windowFont = FontSpec{});

  // How a failed save is reported: in a box, or, at the end of the session when nobody can
  // answer one, in the debugger output.
  enum class FailureReport { Box, DebuggerOutput };
  // Writes the whole configuration file (see ConfigurationFile::Save), then brings the log-on
  // entry in line with "Startup". On failure the report names the file or folder that refused
  // and the system's reason (the previous file stays as it was), or the entry that could not
  // be written, and false is returned.
  // After a Load, another program's change to the file is never written over: with no change
  // of the session's own the other file is loaded instead of written, and when both changed it
  // is first kept beside the configuration under a name with the time, which the report names.
  bool Save(FailureReport report = FailureReport::Box);

  // The configuration's folder changed: when another program wrote the file and the session
  // (or, by pendingEdit, a window) has no change of its own since its last load or save, the
  // file is loaded again. True when it was.
  bool TakeOutsideChange(bool pendingEdit = false);
  // Runs after every load anew, for the windows to follow.
  void SetReloadListener(std::function<void()> reloaded) { m_reloaded = std::move(reloaded); }
  // The session's state differs from the one it last loaded or saved.
  bool HasOwnChange() const;
  // What the file on the disk is now next to the last load or save; bytes get its contents
  // when another program changed it.
  DiskState ReadDisk(std::string& bytes);
  // Reads the language file the "Language" setting names (or Language.ini beside the
  // executable) into the texts; a missing file leaves English.
  void LoadLanguage();

  // The bytes a save writes.
  std::string SavedBytes() const;

  // Writes one menu to a file of its own, atomically. False when nothing was written: no menu
  // has the id, the path is the live configuration file, however spelt (refused with a message:
  // writing there would throw away every other menu and setting) or the write failed (reported
  // as a failed save is, "Unable to write to <path>: <reason>").
  bool ExportMenu(int menuId, const std::string& path);
  // Reads a menu file; nullopt, after a report, when it cannot be read.
  std::optional<ImportedMenu> ReadMenuFile(const std::string& path);
  // Fills a menu just added from a menu file: its size, then every item through AddItem into
  // that menu. The counts then grow until every cell of the menu's items lies inside the grid.
  // Nothing happens for an id that names no menu.
  void FillImportedMenu(int menuId, const ImportedMenu& menu);

  // Item icons. A load leaves the icons that come from files unextracted (kImageNotExtracted),
  // so that a start with many items does not wait for them; items added afterwards get theirs
  // at once. Extracts the icons of a menu's items that have none yet, as the menu is about to
  // show; icons stay shared per file, so each is extracted once.
  void ExtractImages(int menuId);
  // Extracts icons of any menu not extracted yet, until `extractions` files were read (icons
  // already extracted for another item cost none); false when none are left to extract.
  bool ExtractSomeImages(int extractions);
  // Some item loaded may still wait for its icon.
  bool HasImagesToExtract() const { return m_imagesPending; }

  // Menu hotkeys: registered like item hotkeys, on ids of their own from kMenuHotkeyIdBase.
  // Registers every menu hotkey of the settings again (after a load, a removal, a change);
  // each one's `registered` tells whether the system took it.
  void RegisterMenuHotkeys();
  // Gives a menu a hotkey (key 0 takes it away) and registers the hotkeys again.
  void SetMenuHotkey(int menuId, int modifiers, int key);
  // The menu a hotkey message pops up, or nullopt for an id that is not a menu hotkey's.
  std::optional<int> MenuOfHotkey(int hotkeyId) const;

  Settings& Options() { return m_settings; }
  const Settings& Options() const { return m_settings; }
  RuntimeFlags& Flags() { return m_flags; }
  const RuntimeFlags& Flags() const { return m_flags; }
  MenuList& Menus() { return m_menus; }
  const MenuList& Menus() const { return m_menus; }
  ItemTable& Table() { return m_table; }
  const ItemTable& Table() const { return m_table; }
  // The windows' captions and messages, and their typeface.
  LanguageTexts& Texts() { return m_texts; }
  const LanguageTexts& Texts() const { return m_texts; }
  const std::string& ConfigPath() const { return m_configPath; }
  // The menu window, which keeps its current menu and hot cell on the last item added; null
  // for none.
  void SetAddedItemObserver(AddedItemObserver* observer) { m_addedItems = observer; }
  // The file loaded was not of the current version: the options window opens at start.
  bool ShowOptionsAtStart() const { return m_showOptionsAtStart; }

 private:
  // The only read and the only write of the configuration file.
  std::string ReadConfigurationBytes();
  // The parsed file, which is released when the load is done.
  void LoadParsed(const IniFile& file, bool hadBytes, const FontSpec& windowFont);
  bool WriteConfigurationBytes(std::string_view bytes, FailureReport report);
  // Loads another program's version of the file in place of the session's state.
  void Reload(std::string_view bytes);
  // Keeps another program's version beside the configuration, under a name with the time;
  // false, after a report, when it could not be written.
  bool KeepTheirsAside(std::string_view bytes, FailureReport report);
  // The file's bytes and the session's state as they now agree: after a load or a save.
  void Remember(std::optional<uint64_t> diskFingerprint, uint64_t savedFingerprint);
  void ReportFailure(const std::string& message, FailureReport report);
  void ReportWriteFailure(const WriteResult& result, FailureReport report);
  void ItemAdded(Item& item) override;
  void ItemRemoved(const Item& item) override;

  Platform& m_platform;
  HotkeyBinder& m_hotkeys;
  // The menu ids of the registered menu hotkeys; slot n has hotkey id kMenuHotkeyIdBase + n.
  std::vector<int> m_menuHotkeySlots;
  AddedItemObserver* m_addedItems = nullptr;
  std::string m_configPath;
  ConfigurationFile m_file;
  Settings m_settings;
  RuntimeFlags m_flags;
  LanguageTexts m_texts;
  MenuList m_menus;
  SharedIcons m_icons;  // before the table, which adds its items' icons through it
  ItemTable m_table;
  bool m_showOptionsAtStart = true;
  bool m_loadingItems = false;   // a load is adding items: their icons wait
  bool m_imagesPending = false;  // until a look finds no item waiting

  // What the file and the state were at the last load or save; unset until a Load, so that a
  // session loaded from bytes writes as it always did.
  bool m_tracking = false;
  std::optional<uint64_t> m_diskFingerprint;  // none: there was no file
  uint64_t m_savedFingerprint = 0;
  FontSpec m_windowFont;
  std::function<void()> m_reloaded;
};

}  // namespace tarnwick
