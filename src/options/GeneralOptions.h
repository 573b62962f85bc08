#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "model/Glyph.h"
#include "model/Settings.h"
#include "session/LanguageTexts.h"

namespace tarnwick {

// The General page's logic: one row per behaviour setting, each with its caption and the
// setting it edits, side by side in one table. A click steps the setting to its next state at
// once (others read the settings directly).
class GeneralOptions {
 public:
  struct Row {
    TextKey caption;
    bool Settings::*flag;  // a two-state setting, or null
    int Settings::*steps;  // "Popup sensitive": three states; null for a flag
  };
  // Top to bottom, as the page shows them.
  static constexpr std::array<Row, 10> kRows = {{
      {TextKey::General1, &Settings::Startup, nullptr},
      {TextKey::General2, &Settings::Autosave, nullptr},
      {TextKey::General3, &Settings::TrayMenu, nullptr},
      {TextKey::General4, &Settings::HideDupNo, nullptr},
      {TextKey::General6, &Settings::GetShortcut, nullptr},
      {TextKey::General8, &Settings::Tarnwik, nullptr},
      {TextKey::General9, &Settings::ExcludeCorners, nullptr},
      {TextKey::General5, nullptr, &Settings::Sensitive},
      {TextKey::General10, &Settings::FullscreenGuard, nullptr},
      {TextKey::General11, &Settings::AllMonitors, nullptr},
  }};
  // The glyphs of "Popup sensitive", least to most filled, for 0, 1 and 2.
  static constexpr std::array<Glyph, 3> kSensitiveGlyphs = {Glyph::FilledThird,
                                                            Glyph::FilledTwoThirds, Glyph::Filled};

  explicit GeneralOptions(Settings& settings) : m_settings(settings) {}

  // The glyphs of a row's states, from state 0.
  static std::vector<Glyph> GlyphsOf(size_t row);
  // The setting as a state: 0 or 1 for a flag, the number as stored for a stepped setting.
  int State(size_t row) const;
  void SetState(size_t row, int state);

 private:
  Settings& m_settings;
};

}  // namespace tarnwick
