#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "options/KeyNames.h"
#include "platform/Dialogs.h"
#include "session/Session.h"
#include "ui/WindowControls.h"

namespace tarnwick {

// Where the connector between the selected trigger and its menu runs, in pixels from the top
// of the two lists (which share their top edge): from a on the trigger side to b on the menu
// side, with the arrow's picture at arrowTop.
struct TriggerLink {
  int a = 0;
  int b = 0;
  int arrowTop = 0;
  friend bool operator==(const TriggerLink&, const TriggerLink&) = default;
};
// The lists as the connector sees them: rows rowHeight high, each pointed at rowCentre pixels
// below its top; the menu list listHeight pixels high; the arrow's picture arrowSize high.
struct LinkGeometry {
  int rowHeight = 0;
  int rowCentre = 0;
  int listHeight = 0;
  int arrowSize = 0;
};
// The menu list shows from topIndex on, so a menu scrolled out of sight is pointed at from the
// list's edge. Nothing to draw without a trigger or a menu row.
std::optional<TriggerLink> TriggerLinkOf(int triggerRow, int menuRow, int topIndex,
                                         const LinkGeometry& geometry);

// The Popup page's logic: the menus (add, remove, rename, import, export) and, for each trigger
// source, whether it is active and which menu it pops up. Every change is made in the session
// at once; the file gets it with the next save. It holds what the page's lists and name box
// show: the selected trigger, the selected menu row and the name shown.
class PopupMenus {
 public:
  PopupMenus(Session& session, Dialogs& dialogs, ItemEditorControl& editor);
  void AttachMenuWindow(MenuWindowControl& menu) { m_menu = &menu; }

  // After the load: trigger 0 selected, and its menu.
  void Load();

  int SelectedTrigger() const { return m_trigger; }
  bool TriggerEnabled(int row) const;
  // The selected row of the menu list, or -1.
  int SelectedMenu() const;
  // The row the user selected in the list, as the list reports it (no assignment).
  void SetSelectedMenu(int row) { m_menuRow = row; }
  // The row of the menu the selected trigger opens, or -1 when no menu has its id.
  int TriggerMenuRow() const;
  // The name the name box shows, and a count of its showings (each puts the caret at the end).
  const std::string& ShownName() const { return m_name; }
  int NameShowings() const { return m_nameShowings; }
  std::vector<std::string> Names() const;
  // A count of the changes of the menu list's names.
  int ListChanges() const { return m_listChanges; }

  // The connector, from the selected trigger to the menu it opens, for a list scrolled to
  // topIndex; the list's geometry is the page's.
  std::optional<TriggerLink> Link(int topIndex, const LinkGeometry& geometry) const;

  // A trigger row was selected: its menu is selected in the menu list.
  void SelectTrigger(int row);
  void CheckListBox1Click();
  // The check mark of a trigger row was pressed.
  void CheckListBox1ClickCheck(int row);
  // A menu row was chosen: the selected trigger pops that menu up from now on.
  void ListBox1Click(int row);
  void IAddMenuClick();
  void IRemoveMenuClick();
  // Renames the selected menu to what was typed in the name box.
  void IRenameMenuClick(const std::string& typed);
  // Writes the selected menu to a file of its own, named in the save dialog, which proposes
  // what the name box holds.
  void IExportMenuClick(const std::string& typed);
  // Reads a menu file as a new menu, named after the file.
  void IImportMenuClick();

  // The selected trigger's rest in milliseconds; 0 keeps the "Popup sensitive" rule.
  int TriggerRest() const;
  // The rest box was edited: digits set the rest at once (within the stored range), an empty
  // box is 0, anything else leaves the rest as it was.
  void ERestChange(const std::string& typed);

  // The selected menu's hotkey as the toggles and the key box show it. The combination is
  // stored and registered at once whenever it has a key; without one the menu has no hotkey.
  const HotkeyState& MenuHotkey() const { return m_hotkey; }
  std::string MenuHotkeyText() { return HotkeyText(m_hotkey, m_keyNames); }
  // The system refused the selected menu's combination as it is stored.
  bool MenuHotkeyInUse() const;
  void IWinKeyClick();
  void ICtrlClick();
  void IAltClick();
  void IShiftClick();
  void IClearHotkeyClick();
  void EHotkeyKeyDown(int key);
  void EHotkeyKeyUp(int key);

 private:
  void ShowMenuName(int position);
  void SelectMenu(int position);
  void ToggleModifier(bool HotkeyState::*modifier);
  // Stores the hotkey shown for the selected menu and registers the menu hotkeys again.
  void ApplyMenuHotkey();

  Session& m_session;
  Dialogs& m_dialogs;
  ItemEditorControl& m_editor;
  MenuWindowControl* m_menu = nullptr;
  int m_trigger = 0;
  int m_menuRow = -1;
  std::string m_name;
  int m_nameShowings = 0;
  int m_listChanges = 0;
  HotkeyState m_hotkey;
  KeyNames m_keyNames;
  std::bitset<KeyNames::kCount> m_keysDown;
};

}  // namespace tarnwick
