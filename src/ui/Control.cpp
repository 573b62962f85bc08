/*
 * Gives labels their size and paint, fans a window's paint and mouse events out to its controls,
 * and implements the press-then-release click. Controls keeps plain pointers in the order they
 * were added; each handler reports whether any control acted.
 */
#include "ui/Control.h"

#include <utility>

namespace tarnwick {

Rect Label::Bounds(const Skin& skin) const {
  // A width of kFitText means the text's measured width at the skin's DPI.
  const int w = width != kFitText ? width : skin.measure.TextWidth(skin.font, skin.dpi, text);
  return {origin.x, origin.y, origin.x + w, origin.y + Scale{skin.dpi}(kHeight)};
}

void Label::Paint(Canvas& canvas, const Skin& skin) const {
  canvas.SetFont(skin.font);
  canvas.TextInRect(Bounds(skin), origin, text, enabled ? skin.text : kDisabledText,
                    skin.background);
}

void Controls::Paint(Canvas& canvas) const {
  for (const Control* control : m_controls) control->Paint(canvas);
}

bool Controls::MouseDown(MouseButton button, Point point) {
  bool acted = false;
  // The call comes before the `|| acted`, so every control gets the event even after one has
  // acted; the reverse order would skip the rest.
  for (Control* control : m_controls) acted = control->MouseDown(button, point) || acted;
  return acted;
}

bool Controls::MouseUp(MouseButton button, Point point) {
  bool acted = false;
  for (Control* control : m_controls) acted = control->MouseUp(button, point) || acted;
  return acted;
}

bool Controls::MouseDoubleClick(MouseButton button, Point point) {
  bool acted = false;
  for (Control* control : m_controls) acted = control->MouseDoubleClick(button, point) || acted;
  return acted;
}

std::vector<Hint> Controls::Hints() const {
  std::vector<Hint> hints;
  for (const Control* control : m_controls) {
    // Each control's hints are moved out of its temporary vector, in the order the controls were
    // added.
    for (Hint& hint : control->Hints()) hints.push_back(std::move(hint));
  }
  return hints;
}

bool ClickControl::MouseDown(MouseButton button, Point point) {
  // Every press resets the flag, so a press elsewhere or with another button forgets an earlier
  // one.
  m_pressed = button == MouseButton::Left && Bounds().Contains(point);
  return false;
}

bool ClickControl::MouseUp(MouseButton button, Point point) {
  const bool clicked = m_pressed && button == MouseButton::Left && Bounds().Contains(point);
  // Every release ends the press, whether it clicked or not.
  m_pressed = false;
  if (clicked) m_action();
  return clicked;
}

}  // namespace tarnwick
