#include "options/PopupMenus.h"

#include <algorithm>

#include "model/MenuEdits.h"
#include "model/Numbers.h"
#include "storage/Configuration.h"
#include "storage/MenuExchange.h"

namespace tarnwick {

std::optional<TriggerLink> TriggerLinkOf(int triggerRow, int menuRow, int topIndex,
                                         const LinkGeometry& g) {
  if (triggerRow < 0 || menuRow < 0) return std::nullopt;
  TriggerLink link;
  link.a = triggerRow * g.rowHeight + g.rowCentre;
  link.b = std::clamp((menuRow - topIndex) * g.rowHeight + g.rowCentre, 0, g.listHeight - 1);
  link.arrowTop = (link.a + link.b) / 2 - g.arrowSize / 2;
  return link;
}

PopupMenus::PopupMenus(Session& session, Dialogs& dialogs, ItemEditorControl& editor)
    : m_session(session), m_dialogs(dialogs), m_editor(editor) {}

void PopupMenus::Load() {
  m_trigger = 0;
  ++m_listChanges;
  m_menuRow = -1;
  CheckListBox1Click();
}

bool PopupMenus::TriggerEnabled(int row) const {
  return row >= 0 && row < kTriggerCount &&
         m_session.Options().TriggerEnabled[static_cast<size_t>(row)];
}

std::vector<std::string> PopupMenus::Names() const {
  std::vector<std::string> names;
  for (const Menu& menu : m_session.Menus()) names.push_back(menu.Name);
  return names;
}

int PopupMenus::SelectedMenu() const {
  return m_menuRow >= 0 && static_cast<size_t>(m_menuRow) < m_session.Menus().Count() ? m_menuRow
                                                                                      : -1;
}

int PopupMenus::TriggerMenuRow() const {
  if (m_trigger < 0 || m_trigger >= kTriggerCount) return -1;
  // A hand-edited file may name a menu that is not there: then no row is the trigger's.
  const std::optional<size_t> position = m_session.Menus().PositionOf(
      m_session.Options().TriggerMenuIds[static_cast<size_t>(m_trigger)]);
  return position ? static_cast<int>(*position) : -1;
}

std::optional<TriggerLink> PopupMenus::Link(int topIndex, const LinkGeometry& geometry) const {
  // The menu the trigger opens, which after an Add or an Import is not the row selected.
  return TriggerLinkOf(m_trigger, TriggerMenuRow(), topIndex, geometry);
}

void PopupMenus::ShowMenuName(int position) {
  const MenuList& menus = m_session.Menus();
  m_name = position >= 0 && static_cast<size_t>(position) < menus.Count()
               ? menus.At(static_cast<size_t>(position)).Name
               : std::string();
  ++m_nameShowings;
  // The toggles and the key box show the menu's stored hotkey.
  const tarnwick::MenuHotkey* stored =
      position >= 0 && static_cast<size_t>(position) < menus.Count()
          ? m_session.Options().MenuHotkeyOf(menus.At(static_cast<size_t>(position)).Id)
          : nullptr;
  m_hotkey = stored ? HotkeyState::Of(stored->modifiers, stored->key) : HotkeyState{};
}

void PopupMenus::SelectMenu(int position) {
  m_menuRow = position;
  ShowMenuName(position);
}

void PopupMenus::SelectTrigger(int row) {
  if (row < 0 || row >= kTriggerCount) return;
  m_trigger = row;
  CheckListBox1Click();
}

void PopupMenus::CheckListBox1Click() { SelectMenu(TriggerMenuRow()); }

void PopupMenus::CheckListBox1ClickCheck(int row) {
  if (row < 0 || row >= kTriggerCount) return;
  auto& enabled = m_session.Options().TriggerEnabled;
  enabled[static_cast<size_t>(row)] = !enabled[static_cast<size_t>(row)];
  KeepOneTriggerPerGroup(enabled, row);
}

void PopupMenus::ListBox1Click(int row) {
  m_menuRow = row;
  const int position = SelectedMenu();
  if (position < 0) return;
  if (m_trigger >= 0 && m_trigger < kTriggerCount) {
    m_session.Options().TriggerMenuIds[static_cast<size_t>(m_trigger)] =
        m_session.Menus().At(static_cast<size_t>(position)).Id;
  }
  ShowMenuName(position);
}

void PopupMenus::IAddMenuClick() {
  const std::optional<size_t> position = AddMenu(m_session.Menus());
  if (!position) return;
  // The new row is selected for renaming; the selected trigger keeps its menu.
  ++m_listChanges;
  SelectMenu(static_cast<int>(*position));
}

void PopupMenus::IRemoveMenuClick() {
  const int position = SelectedMenu();
  if (position < 0) return;
  const std::optional<MenuRemoval> removal = RemoveMenu(
      m_session.Menus(), m_session.Table(), m_session.Options(), static_cast<size_t>(position));
  if (!removal) return;
  m_session.RegisterMenuHotkeys();  // the removed menu's combination is free again
  if (!m_session.Menus().HasMenu(removal->removedId)) {
    if (m_menu != nullptr) m_menu->MenuRemoved(removal->removedId, removal->firstId);
    if (m_editor.EditedCell().menuId == removal->removedId)
      m_editor.EditCell({0, 0, removal->firstId});
  }
  ++m_listChanges;
  SelectMenu(-1);
  CheckListBox1Click();
}

void PopupMenus::IRenameMenuClick(const std::string& typed) {
  const int position = SelectedMenu();
  if (position < 0) return;
  if (!RenameMenu(m_session.Menus(), static_cast<size_t>(position), typed)) {
    // What was typed may have been cleaned to the name as it is: show it as stored.
    ShowMenuName(position);
    return;
  }
  ++m_listChanges;
  SelectMenu(position);
}

void PopupMenus::IExportMenuClick(const std::string& typed) {
  const int position = SelectedMenu();
  if (position < 0) return;
  // The name box proposes the file name: normally the menu's name, or what was typed there.
  const std::optional<std::string> path = m_dialogs.ChooseExportFile(typed);
  if (!path) return;
  // A failure has been reported by the session.
  m_session.ExportMenu(m_session.Menus().At(static_cast<size_t>(position)).Id, *path);
}

void PopupMenus::IImportMenuClick() {
  const std::optional<std::string> path = m_dialogs.ChooseMenuFileToImport();
  if (!path) return;
  // Read first, so that a file that cannot be read leaves no empty menu behind.
  const std::optional<ImportedMenu> imported = m_session.ReadMenuFile(*path);
  if (!imported) return;
  MenuList& menus = m_session.Menus();
  const std::optional<size_t> position = AddMenu(menus);
  // Without a free id there is no menu to fill: the one selected must not take the file.
  if (!position) return;
  // A name that cleans to nothing leaves "New Menu".
  RenameMenu(menus, *position, MenuNameFromFile(*path, m_session.Options().HideDupNo));
  m_session.FillImportedMenu(menus.At(*position).Id, *imported);
  ++m_listChanges;
  SelectMenu(static_cast<int>(*position));
  if (m_menu != nullptr) m_menu->RefreshIfVisible();
}

int PopupMenus::TriggerRest() const {
  if (m_trigger < 0 || m_trigger >= kTriggerCount) return 0;
  return m_session.Options().TriggerRestMs[static_cast<size_t>(m_trigger)];
}

void PopupMenus::ERestChange(const std::string& typed) {
  if (m_trigger < 0 || m_trigger >= kTriggerCount) return;
  int rest = 0;
  if (!typed.empty()) {
    const std::optional<int32_t> number = ParseInt(typed);
    if (!number || *number < 0) return;
    rest = std::min<int32_t>(*number, kMaxTriggerRestMs);
  }
  m_session.Options().TriggerRestMs[static_cast<size_t>(m_trigger)] = rest;
}

bool PopupMenus::MenuHotkeyInUse() const {
  const int position = SelectedMenu();
  if (position < 0) return false;
  const tarnwick::MenuHotkey* stored =
      m_session.Options().MenuHotkeyOf(m_session.Menus().At(static_cast<size_t>(position)).Id);
  return stored != nullptr && stored->key != 0 && !stored->registered &&
         HotkeyState::Of(stored->modifiers, stored->key) == m_hotkey;
}

void PopupMenus::ApplyMenuHotkey() {
  const int position = SelectedMenu();
  if (position < 0) return;
  m_session.SetMenuHotkey(m_session.Menus().At(static_cast<size_t>(position)).Id,
                          m_hotkey.Modifiers(), m_hotkey.key);
}

void PopupMenus::ToggleModifier(bool HotkeyState::*modifier) {
  if (SelectedMenu() < 0) return;
  m_hotkey.*modifier = !(m_hotkey.*modifier);
  // Without a key there is nothing to register yet: the toggles wait for one.
  if (m_hotkey.key != 0) ApplyMenuHotkey();
}

void PopupMenus::IWinKeyClick() { ToggleModifier(&HotkeyState::win); }
void PopupMenus::ICtrlClick() { ToggleModifier(&HotkeyState::ctrl); }
void PopupMenus::IAltClick() { ToggleModifier(&HotkeyState::alt); }
void PopupMenus::IShiftClick() { ToggleModifier(&HotkeyState::shift); }

void PopupMenus::IClearHotkeyClick() {
  if (SelectedMenu() < 0) return;
  m_hotkey.key = 0;
  ApplyMenuHotkey();
}

void PopupMenus::EHotkeyKeyDown(int key) {
  if (key >= 0 && key < KeyNames::kCount) m_keysDown.set(static_cast<size_t>(key));
}

// As in the item editor: only a key pressed in the box counts, not the release of the Tab that
// brought the focus there.
void PopupMenus::EHotkeyKeyUp(int key) {
  if (key < 0 || key >= KeyNames::kCount || !m_keysDown.test(static_cast<size_t>(key))) return;
  m_keysDown.reset(static_cast<size_t>(key));
  if (IsModifierKey(key) || SelectedMenu() < 0) return;
  m_hotkey.key = key;
  ApplyMenuHotkey();
}

}  // namespace tarnwick
