#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/Font.h"
#include "model/Geometry.h"

namespace tarnwick {

inline constexpr int kTriggerCount = 10;

// The trigger sources by index: the four corners, the four edges, then the tray icon's clicks.
enum TriggerSource : int {
  kTriggerBottomRight,
  kTriggerTopRight,
  kTriggerBottomLeft,
  kTriggerTopLeft,
  kTriggerRight,
  kTriggerLeft,
  kTriggerBottom,
  kTriggerTop,
  kTriggerTrayLeftClick,
  kTriggerTrayRightClick,
};
// No trigger source: a re-placement of the current menu.
inline constexpr int kNoTrigger = -1;

// The trigger sources in their fixed order; also the keys of [Popup Enabled] and [Popup],
// never translated.
inline constexpr std::array<std::string_view, kTriggerCount> TriggerNames = {
    "Bottom Right", "Top Right", "Bottom Left", "Top Left",        "Right",
    "Left",         "Bottom",    "Top",         "Tray Left Click", "Tray Right Click"};

// The time the cursor must rest on a click target (a caption button of another window, the
// show-desktop button) before its corner or edge pops a menu up.
inline constexpr int kClickTargetRestMs = 600;

// A system-wide hotkey that pops a menu up at the cursor with the keyboard in it.
struct MenuHotkey {
  int menuId = 0;
  int modifiers = 0;  // 1 Alt, 2 Ctrl, 4 Shift, 8 Win, as item hotkeys
  int key = 0;        // virtual-key code, never 0
  // The system took the combination; false when another program or item holds it. Worked out
  // at registration, never stored.
  bool registered = false;
};

// Every saved setting, with its default.
struct Settings {
  std::string LanguageFile;
  bool Startup = true;
  bool Autosave = true;
  bool TrayMenu = true;
  bool HideDupNo = true;
  bool GetShortcut = true;
  bool Tarnwik = true;  // hide the menu after a click on a cell
  bool ExcludeCorners = true;
  int Sensitive = 2;
  // No corner or edge pops up while a fullscreen program is in front.
  bool FullscreenGuard = true;
  // The corners and edges of every monitor trigger, not only the primary screen's.
  bool AllMonitors = false;
  FontSpec MenuFont;
  Color Background = kDefaultBackground;
  Color Text = kDefaultText;
  Color Highlight = kDefaultHighlight;
  Color HighlightText = kDefaultHighlightText;
  std::array<bool, kTriggerCount> TriggerEnabled = {true,  false, false, false, false,
                                                    false, false, false, true,  false};
  std::array<int, kTriggerCount> TriggerMenuIds = {};
  // Per trigger source, the milliseconds the cursor must rest on it; 0 keeps "Sensitive".
  std::array<int, kTriggerCount> TriggerRestMs = {};
  // At most one per menu.
  std::vector<MenuHotkey> MenuHotkeys;
  const MenuHotkey* MenuHotkeyOf(int menuId) const {
    for (const MenuHotkey& hotkey : MenuHotkeys) {
      if (hotkey.menuId == menuId) return &hotkey;
    }
    return nullptr;
  }
};

inline Palette PaletteOf(const Settings& settings) {
  return {settings.Background, settings.Text, settings.Highlight, settings.HighlightText};
}

// Runtime flags, never saved, all off at start.
struct RuntimeFlags {
  bool MenuLocked = false;
  // The trigger monitor leaves the windows alone while a dialog is open. It has two owners,
  // kept apart so that one closing does not clear the other's share.
  bool OptionsShown = false;
  bool CommandDialogOpen = false;
  bool DialogOpen() const { return OptionsShown || CommandDialogOpen; }
  bool PopupsDisabled = false;
};

}  // namespace tarnwick
