#pragma once

#include <array>
#include <functional>

#include "options/DisplayOptions.h"
#include "options/OptionsPage.h"
#include "ui/ColorSwatch.h"
#include "ui/ImageControls.h"

namespace tarnwick {

// The font box: the menu font's face name written in that face, black on white in a field
// frame. A press on it runs its action (the font dialog); it takes no typing.
class FontBox final : public Control {
 public:
  FontBox(const Skin& skin, const FontSpec& font, std::function<void()> action);
  const Rect& Bounds() const { return m_bounds; }
  void SetBounds(const Rect& bounds) { m_bounds = bounds; }
  void Paint(Canvas& canvas) const override;
  bool MouseDown(MouseButton button, Point point) override;
  bool MouseUp(MouseButton, Point) override { return false; }
  bool MouseDoubleClick(MouseButton, Point) override { return false; }

 private:
  const Skin& m_skin;
  Rect m_bounds;
  const FontSpec& m_font;
  std::function<void()> m_action;
};

// The Display page: the view of DisplayOptions. Font box, size buttons, bold and italic boxes
// and the four colour swatches, each with its caption.
class DisplayPage final : public OptionsPageView {
 public:
  DisplayPage(const Skin& skin, DisplayOptions& logic, Dialogs& dialogs);

  void UpdateTexts(const LanguageTexts& texts) override;
  void Arrange() override;
  std::vector<CaptionPlace> Captions() const override;
  void Paint(Canvas& canvas) const override;
  Controls& Mouse() override { return m_controls; }

 private:
  const Skin& m_skin;
  DisplayOptions& m_logic;
  FontBox m_font;
  ImageButton m_smaller;
  ImageButton m_larger;
  ImageCheckBox m_bold;
  ImageCheckBox m_italic;
  ColorSwatch m_background;
  ColorSwatch m_text;
  ColorSwatch m_highlight;
  ColorSwatch m_highlightText;
  // Font, size, and the four colours' captions.
  std::array<Label, 6> m_labels;
  std::string m_boldCaption;
  std::string m_italicCaption;
  Controls m_controls;
};

}  // namespace tarnwick
