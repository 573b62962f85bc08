/*
 * Draws outlined rectangles and field frames, and runs a swatch that paints its colour in them and
 * lets a press change it through the colour chooser.
 */
#include "ui/ColorSwatch.h"

#include <optional>

namespace tarnwick {

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

// In design units.
constexpr int kOutline = 1;
constexpr int kFieldMargin = 2;

}  // namespace

void DrawOutlined(Canvas& canvas, const Rect& rect, Color inside) {
  const int line = Scale{canvas.Dpi()}(kOutline);
  // The outline is what remains of the black fill once the inset rectangle covers it.
  canvas.FillRect(rect, kBlack);
  canvas.FillRect({rect.left + line, rect.top + line, rect.right - line, rect.bottom - line},
                  inside);
}

void DrawFieldFrame(Canvas& canvas, const Rect& field) {
  // Only the frame grows outward; the field's own area is then painted over by its control.
  const int margin = Scale{canvas.Dpi()}(kFieldMargin);
  DrawOutlined(
      canvas,
      {field.left - margin, field.top - margin, field.right + margin, field.bottom + margin},
      kWhite);
}

ColorSwatch::ColorSwatch(Dialogs& dialogs, const Rect& bounds, Color& color)
    : m_dialogs(dialogs), m_bounds(bounds), m_color(color) {}

void ColorSwatch::Paint(Canvas& canvas) const {
  DrawFieldFrame(canvas, m_bounds);
  DrawOutlined(canvas, m_bounds, m_color);
}

bool ColorSwatch::MouseDown(MouseButton, Point point) {
  if (!m_enabled || !m_bounds.Contains(point)) return false;
  const std::optional<Color> chosen = m_dialogs.PickColor(m_color);
  // A cancelled chooser leaves the colour unchanged and returns false, so nothing is repainted.
  if (!chosen) return false;
  // This writes through the reference into the variable the owner keeps.
  m_color = *chosen;
  return true;
}

}  // namespace tarnwick
