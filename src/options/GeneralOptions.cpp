/*
 * Maps each row of kRows to a setting through member pointers. A non-null flag makes a two-state
 * row read as 0 or 1, and any other row reads and writes its steps integer as stored.
 */
#include "options/GeneralOptions.h"

namespace tarnwick {

std::vector<Glyph> GeneralOptions::GlyphsOf(size_t row) {
  if (kRows[row].flag != nullptr) return {Glyph::BoxOff, Glyph::BoxOn};
  return {kSensitiveGlyphs.begin(), kSensitiveGlyphs.end()};
}

int GeneralOptions::State(size_t row) const {
  const Row& r = kRows[row];
  return r.flag != nullptr ? (m_settings.*r.flag ? 1 : 0) : m_settings.*r.steps;
}

void GeneralOptions::SetState(size_t row, int state) {
  const Row& r = kRows[row];
  if (r.flag != nullptr) {
    m_settings.*r.flag = state != 0;
  } else {
    m_settings.*r.steps = state;
  }
}

}  // namespace tarnwick
