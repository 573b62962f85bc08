#include "options/DisplayOptions.h"

#include <optional>

namespace tarnwick {

void ApplyDisplayColors(Settings& settings, ItemTable& table, const Palette& chosen) {
  for (size_t i = 0; i < table.Count(); ++i) {
    if (table.At(i).ItemColor == settings.Text) table.SetItemColor(i, chosen.text);
  }
  settings.Background = chosen.background;
  settings.Text = chosen.text;
  settings.Highlight = chosen.highlight;
  settings.HighlightText = chosen.highlightText;
}

DisplayOptions::DisplayOptions(Settings& settings, Dialogs& dialogs, TextMeasure& measure)
    : m_settings(settings), m_dialogs(dialogs), m_measure(measure) {
  LoadColors();
}

void DisplayOptions::LoadColors() {
  m_chosen = {m_settings.Background, m_settings.Text, m_settings.Highlight,
              m_settings.HighlightText};
}

void DisplayOptions::EFontClick() {
  const std::optional<FontSpec> chosen = m_dialogs.PickFont(m_settings.MenuFont);
  if (!chosen) return;
  FontSpec& font = m_settings.MenuFont;
  font.Face = chosen->Face;
  font.Bold = chosen->Bold;
  font.Italic = chosen->Italic;
  // Climb from nothing to the chosen size, one step at a time, so that the size ends at the
  // largest one not above the choice whose text still fits a row. Text only grows with the
  // size, so the first step that does not fit is the last that could.
  font.Size = 0;
  for (int step = 0; step < chosen->Size; ++step) {
    if (!ISizeNClick()) break;
  }
  // A font too tall at any size still needs a size the menu can draw with.
  if (font.Size < 1) font.Size = 1;
}

bool DisplayOptions::ISizeNClick() {
  FontSpec larger = m_settings.MenuFont;
  ++larger.Size;
  if (m_measure.TextHeight(larger, m_dpi, "1") > Scale{m_dpi}(kMaxTextHeight)) return false;
  m_settings.MenuFont.Size = larger.Size;
  return true;
}

void DisplayOptions::ISizePClick() {
  if (m_settings.MenuFont.Size <= 1) return;
  --m_settings.MenuFont.Size;
}

}  // namespace tarnwick
