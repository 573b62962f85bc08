#include "contextmenu/ContextCommands.h"

#include <optional>
#include <string>

#include "model/Glyph.h"
#include "model/GridEdits.h"

namespace tarnwick {

namespace {

bool Always(const ContextMenuState&) { return true; }
// The room is in the monitor's pixels, as the menu window is drawn there.
bool RoomForARow(const ContextMenuState& s) {
  return s.screen.height >= s.menuWindow.height + Scale{s.dpi}(kRoomForARow);
}
bool RoomForAColumn(const ContextMenuState& s) {
  return s.screen.width >= s.menuWindow.width + Scale{s.dpi}(kRoomForAColumn);
}
bool OnACell(const ContextMenuState& s) { return s.hot.column != -1 && s.hot.row != -1; }
bool OnARowOfSeveral(const ContextMenuState& s) { return s.rows >= 2 && s.hot.row != -1; }
bool OnAColumnOfSeveral(const ContextMenuState& s) { return s.columns >= 2 && s.hot.column != -1; }
bool Unlocked(const ContextMenuState& s) { return !s.locked; }
bool Locked(const ContextMenuState& s) { return s.locked; }
bool Enabled(const ContextMenuState& s) { return !s.popupsDisabled; }
bool Disabled(const ContextMenuState& s) { return s.popupsDisabled; }

// Sets the command's share of "dialog open" for as long as its box or dialog is up.
class CommandDialog {
 public:
  explicit CommandDialog(RuntimeFlags& flags) : m_flags(flags), m_before(flags.CommandDialogOpen) {
    m_flags.CommandDialogOpen = true;
  }
  ~CommandDialog() { m_flags.CommandDialogOpen = m_before; }
  CommandDialog(const CommandDialog&) = delete;
  CommandDialog& operator=(const CommandDialog&) = delete;

 private:
  RuntimeFlags& m_flags;
  bool m_before;
};

}  // namespace

struct ContextCommands::Row {
  std::optional<ContextCommand> command;  // none: a separator bar
  TextKey textKey;                        // TextKey::Count for a bar
  std::optional<Glyph> glyph;             // none for a bar
  bool (*offered)(const ContextMenuState&);
  void (ContextCommands::*run)(const CommandTarget&);
};

const std::array<ContextCommands::Row, 17> ContextCommands::kRows = {{
    {ContextCommand::Add, TextKey::AMenu1, Glyph::Plus, RoomForARow, &ContextCommands::AddFiles},
    {ContextCommand::AddSpecial, TextKey::AMenu15, Glyph::Browse, RoomForARow,
     &ContextCommands::OpenAddSpecial},
    {ContextCommand::AddColumn, TextKey::AMenu2, Glyph::TwoColumns, RoomForAColumn,
     &ContextCommands::AddColumn},
    {ContextCommand::Remove, TextKey::AMenu3, Glyph::Cross, OnACell, &ContextCommands::Remove},
    {ContextCommand::RemoveRow, TextKey::AMenu4, Glyph::Cross, OnARowOfSeveral,
     &ContextCommands::RemoveRow},
    {ContextCommand::RemoveColumn, TextKey::AMenu5, Glyph::Cross, OnAColumnOfSeveral,
     &ContextCommands::RemoveColumn},
    {ContextCommand::Properties, TextKey::AMenu6, Glyph::CircularArrow, OnACell,
     &ContextCommands::Properties},
    {std::nullopt, TextKey::Count, std::nullopt, Always, nullptr},
    {ContextCommand::Lock, TextKey::AMenu7, Glyph::Padlock, Unlocked, &ContextCommands::Lock},
    {ContextCommand::UnLock, TextKey::AMenu8, Glyph::Padlock, Locked, &ContextCommands::UnLock},
    {ContextCommand::Disable, TextKey::AMenu9, Glyph::MagentaDoor, Enabled,
     &ContextCommands::Disable},
    {ContextCommand::Enable, TextKey::AMenu10, Glyph::MagentaDoor, Disabled,
     &ContextCommands::Enable},
    {std::nullopt, TextKey::Count, std::nullopt, Always, nullptr},
    {ContextCommand::Options, TextKey::AMenu11, Glyph::Gear, Always, &ContextCommands::Options},
    {ContextCommand::Save, TextKey::AMenu12, Glyph::FloppyDisk, Always, &ContextCommands::Save},
    {ContextCommand::About, TextKey::AMenu13, Glyph::Exclamation, Always, &ContextCommands::About},
    {ContextCommand::Exit, TextKey::AMenu14, Glyph::Exit, Always, &ContextCommands::Exit},
}};

ContextCommands::ContextCommands(Session& session, Dialogs& dialogs, MenuWindowControl& menu,
                                 ApplicationControl& application, AddSpecialControl& addSpecial,
                                 ItemEditorControl& editor)
    : m_session(session),
      m_dialogs(dialogs),
      m_menu(menu),
      m_application(application),
      m_addSpecial(addSpecial),
      m_editor(editor) {}

std::vector<ContextEntry> ContextCommands::Entries(const ContextMenuState& state,
                                                   const LanguageTexts& texts) {
  std::vector<ContextEntry> entries;
  for (const Row& row : kRows) {
    if (!row.offered(state)) continue;
    entries.push_back({row.command,
                       row.command ? texts.Text(row.textKey) : std::string(kBarCaption),
                       row.glyph ? ImageOf(*row.glyph) : -1});
  }
  return entries;
}

void ContextCommands::Run(ContextCommand command, const CommandTarget& target) {
  for (const Row& row : kRows) {
    if (row.command == command) (this->*row.run)(target);
  }
}

bool ContextCommands::Confirmed(TextKey textKey) {
  const CommandDialog open(m_session.Flags());
  const LanguageTexts& texts = m_session.Texts();
  return m_dialogs.Confirm(texts.Text(TextKey::Warning), texts.Text(textKey));
}

void ContextCommands::AddFiles(const CommandTarget& target) {
  std::vector<std::string> files;
  {
    const CommandDialog open(m_session.Flags());
    files = m_dialogs.ChooseFiles();
  }
  // Each file takes the first free cell at or above the target, so the files stack up the
  // column in the dialog's order.
  for (const std::string& file : files) {
    m_menu.AddItemFromFile(file, target.cell.column, target.cell.row, target.menuId);
  }
  m_menu.RefreshIfVisible();
}

void ContextCommands::OpenAddSpecial(const CommandTarget& target) {
  m_addSpecial.Open(target.cell, target.menuId);
}

void ContextCommands::AddColumn(const CommandTarget& target) {
  Menu* menu = m_session.Menus().Find(target.menuId);
  if (menu == nullptr) return;
  ++menu->Columns;
  m_menu.RefreshIfVisible();
}

void ContextCommands::Remove(const CommandTarget& target) {
  if (!Confirmed(TextKey::Warning5)) return;
  m_session.Table().RemoveItemAt(target.cell.column, target.cell.row, target.menuId);
  const EditorCell removed{target.cell.column, target.cell.row, target.menuId};
  if (m_editor.EditedCell() == removed) m_editor.EditCell(removed);
  m_menu.RefreshIfVisible();
}

void ContextCommands::RemoveRow(const CommandTarget& target) {
  const int row = target.cell.row;
  if (row < 0 || !Confirmed(TextKey::Warning6)) return;
  // Checked after the box: the menu may have changed while it was up.
  Menu* menu = m_session.Menus().Find(target.menuId);
  if (menu == nullptr || menu->Rows < 2) return;
  tarnwick::RemoveRow(m_session.Table(), *menu, row);
  EditorCell edited = m_editor.EditedCell();
  if (edited.menuId == target.menuId && edited.row >= row) {
    edited.row = 0;
    m_editor.EditCell(edited);
  }
  m_menu.RefreshIfVisible();
}

void ContextCommands::RemoveColumn(const CommandTarget& target) {
  const int column = target.cell.column;
  if (column < 0 || !Confirmed(TextKey::Warning7)) return;
  Menu* menu = m_session.Menus().Find(target.menuId);
  if (menu == nullptr || menu->Columns < 2) return;
  tarnwick::RemoveColumn(m_session.Table(), *menu, column);
  EditorCell edited = m_editor.EditedCell();
  if (edited.menuId == target.menuId && edited.column >= column) {
    edited.column = 0;
    m_editor.EditCell(edited);
  }
  m_menu.RefreshIfVisible();
}

void ContextCommands::Properties(const CommandTarget& target) {
  m_editor.EditCell({target.cell.column, target.cell.row, target.menuId});
  m_application.ShowOptions(OptionsPage::MenuItem);
}

void ContextCommands::Lock(const CommandTarget&) { m_session.Flags().MenuLocked = true; }

void ContextCommands::UnLock(const CommandTarget&) { m_session.Flags().MenuLocked = false; }

void ContextCommands::Disable(const CommandTarget&) { m_application.DisableActivation(); }

void ContextCommands::Enable(const CommandTarget&) {
  m_menu.HideMenu();
  m_application.EnableActivation();
}

void ContextCommands::Options(const CommandTarget&) {
  m_application.ShowOptions(OptionsPage::General);
}

void ContextCommands::Save(const CommandTarget&) { m_session.Save(); }

void ContextCommands::About(const CommandTarget&) {
  m_menu.HideMenu();
  m_application.ShowOptions(OptionsPage::About);
}

void ContextCommands::Exit(const CommandTarget&) { m_application.CloseApplication(); }

}  // namespace tarnwick
