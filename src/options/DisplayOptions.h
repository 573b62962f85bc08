#pragma once

#include "model/ItemTable.h"
#include "model/Settings.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"

namespace tarnwick {

// What Apply does to the colours: items that wore the old text colour take the new one (items
// with a colour of their own keep it), then the settings take the chosen colours.
void ApplyDisplayColors(Settings& settings, ItemTable& table, const Palette& chosen);

// The Display page's logic. It edits the menu font in the settings directly (face, size, bold,
// italic: saved as they stand, shown in the menu after Apply) and holds the four colours
// chosen, which become settings only through Apply.
class DisplayOptions {
 public:
  // The text of a menu row must fit its 20 design units with room to spare: at most
  // Scale{dpi}(kMaxTextHeight) pixels high at the DPI the size is measured at.
  static constexpr int kMaxTextHeight = 16;

  DisplayOptions(Settings& settings, Dialogs& dialogs, TextMeasure& measure);

  // The colours chosen take those of the settings (after the load; not at every showing, so
  // that unapplied colours stay).
  void LoadColors();
  Palette& ChosenColors() { return m_chosen; }
  const Palette& ChosenColors() const { return m_chosen; }
  // The DPI the font's height is measured at: the options window's.
  void SetDpi(int dpi) { m_dpi = dpi; }
  FontSpec& MenuFont() { return m_settings.MenuFont; }
  const FontSpec& MenuFont() const { return m_settings.MenuFont; }

  // The font dialog on the menu font; the size ends at the largest one not above the choice
  // whose text fits a row.
  void EFontClick();
  // One point larger, unless the text "1" would then be higher than the limit; false
  // when the size stayed.
  bool ISizeNClick();
  // One point smaller, down to 1.
  void ISizePClick();

 private:
  Settings& m_settings;
  Dialogs& m_dialogs;
  TextMeasure& m_measure;
  Palette m_chosen;
  int m_dpi = kDesignDpi;
};

}  // namespace tarnwick
