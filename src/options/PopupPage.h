#pragma once

#include <array>
#include <functional>
#include <string>

#include "options/OptionsPage.h"
#include "options/PopupMenus.h"
#include "ui/CheckList.h"
#include "ui/ImageControls.h"

namespace tarnwick {

// The Popup page: the view of PopupMenus. The trigger list and the buttons are drawn on the
// window; the menu list and the name box are child controls of it. Every action goes to the
// logic, with the list's selection and the name box's text as they stand, and the page then
// shows the logic's state (Reload).
class PopupPage final : public OptionsPageView {
 public:
  // Control ids of the page's child controls.
  static constexpr int kMenuList = 1201;
  static constexpr int kMenuName = 1202;
  static constexpr int kRest = 1203;
  static constexpr int kHotkey = 1204;
  // The hotkey box's text when the system did not take the menu's hotkey.
  static constexpr Color kInUseText = 0x0000C0;

  PopupPage(const Skin& skin, PopupMenus& logic);

  void Create(Window& window) override;
  void Show(bool shown) override;
  void Reload() override;
  void UpdateTexts(const LanguageTexts& texts) override;
  void Arrange() override;
  std::vector<CaptionPlace> Captions() const override;
  void Paint(Canvas& canvas) const override;
  Controls& Mouse() override { return m_controls; }
  bool ControlChanged(int controlId) override;
  bool EditChanged(int controlId) override;
  bool EditKeyDown(int controlId, int key) override;
  bool EditKeyUp(int controlId, int key) override;

  // The connector as it is drawn now.
  std::optional<TriggerLink> Link() const;

 private:
  // Runs an action of the logic on the controls as they stand, then shows what it changed.
  void Run(const std::function<void()>& action);
  // A modifier toggle of the menu hotkey row at its place.
  ImageCheckBox Modifier(Glyph up, Glyph down, bool HotkeyState::*modifier,
                         void (PopupMenus::*handler)());
  void DrawTriggerLink(Canvas& canvas) const;
  // Shows the selected trigger's rest and the selected menu's hotkey.
  void ReloadRestAndHotkey();

  const Skin& m_skin;
  PopupMenus& m_logic;
  ListBox* m_menuList = nullptr;
  EditBox* m_menuName = nullptr;
  EditBox* m_rest = nullptr;
  EditBox* m_hotkey = nullptr;
  CheckList m_triggers;
  ImageButton m_add;
  ImageButton m_remove;
  ImageButton m_import;
  ImageButton m_export;
  ImageButton m_rename;
  std::array<ImageCheckBox, 4> m_modifiers;
  ImageButton m_clearHotkey;
  Label m_triggerLabel;
  Label m_menuLabel;
  Label m_restLabel;
  Label m_hotkeyLabel;
  std::string m_inUse;
  Controls m_controls;
  int m_seenListChanges = -1;
  int m_seenNameShowings = -1;
  int m_restTrigger = -1;  // the trigger whose rest the box shows
  int m_widen = 0;         // how far the captions' column of the lower rows widened
  int m_listWiden = 0;     // how far the trigger list widened into the connector
};

}  // namespace tarnwick
