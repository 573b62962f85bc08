#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/Glyph.h"
#include "ui/Control.h"

namespace tarnwick {

// Pictures of the shared image list are 16 x 16 design units.
inline constexpr int kGlyphSize = 16;

// Whether the second press of a double click is a click of its own. Buttons that step or
// toggle something count it, so a double click steps twice; tabs and Apply do not.
enum class DoubleClick { Ignored, Clicks };

// A 16 x 16 picture of the shared image list, with an optional caption beside it; a left click
// on either is a click of the control: the press and the release both on it.
class ImageControl : public Control {
 public:
  ImageControl(const Skin& skin, Point image, DoubleClick doubleClick);

  void SetCaption(Label caption) { m_caption = std::move(caption); }
  // The text shown while the cursor rests on the picture; none when empty.
  void SetHint(std::string hint) { m_hint = std::move(hint); }
  std::vector<Hint> Hints() const override;
  const std::optional<Label>& Caption() const { return m_caption; }
  // The picture's place, at the skin's DPI.
  Rect ImageBounds() const {
    const int size = Scale{m_skin.dpi}(kGlyphSize);
    return {m_image.x, m_image.y, m_image.x + size, m_image.y + size};
  }
  // Puts the picture's top-left corner there (the window was laid out at another DPI).
  void MoveTo(Point image) { m_image = image; }
  bool Hit(Point point) const;

  bool MouseDown(MouseButton button, Point point) override;
  bool MouseUp(MouseButton button, Point point) override;
  bool MouseDoubleClick(MouseButton button, Point point) override;

 protected:
  virtual void Click() = 0;
  void PaintCaption(Canvas& canvas) const;
  const Skin& m_skin;
  Point m_image;

 private:
  DoubleClick m_doubleClick;
  std::optional<Label> m_caption;
  std::string m_hint;
  bool m_pressed = false;
};

// An image button: a fixed picture that runs its action when clicked.
class ImageButton final : public ImageControl {
 public:
  ImageButton(const Skin& skin, Point image, Glyph picture, DoubleClick doubleClick,
              std::function<void()> action);
  void Paint(Canvas& canvas) const override;

 private:
  void Click() override { m_action(); }
  Glyph m_picture;
  std::function<void()> m_action;
};

// Fills a picture's place with the window's colour, then draws the on- or off-glyph in it.
void DrawToggleGlyph(Canvas& canvas, Point image, bool on, Glyph offGlyph, Glyph onGlyph,
                     Color window);

// An image check box: one glyph per state, and a click steps to the next state, after the last
// back to the first. The state is not the control's: it is read from and written to the
// setting the box edits, so the box always shows the setting as it is.
class ImageCheckBox final : public ImageControl {
 public:
  struct State {
    std::function<int()> read;
    std::function<void(int)> write;
  };
  // A state given by a boolean setting: 0 off, 1 on.
  static State Of(bool& setting);
  // A state given by a number setting.
  static State Of(int& setting);

  // The glyphs of the states, from state 0 (two-state boxes: an empty and a ticked box).
  ImageCheckBox(const Skin& skin, Point image, State state,
                std::vector<Glyph> glyphs = {Glyph::BoxOff, Glyph::BoxOn});
  // The state shown: a setting outside the states (a number from a hand-edited file) shows as
  // the last state, the one such a value behaves as.
  int ShownState() const;
  void Paint(Canvas& canvas) const override;

 private:
  void Click() override;
  State m_state;
  std::vector<Glyph> m_glyphs;
};

}  // namespace tarnwick
