/*
 * Lays out a list of checkable rows at the skin's DPI, paints them inside a field frame, and turns
 * left presses into selection and toggle events. Every position comes from RowBounds, which
 * CheckBounds and CaptionBounds build on, so Paint and MouseDown use the same geometry and a press
 * lands where the row was drawn. The marks themselves are asked for through the checked event on
 * each paint.
 */
#include "ui/CheckList.h"

#include "ui/ColorSwatch.h"

namespace tarnwick {

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr int kCheckLeft = 2;
constexpr int kCheckSize = 11;
// The caption starts 4 design units right of the box: 2 + 11 + 4 = 17.
constexpr int kCaptionLeft = kCheckLeft + kCheckSize + 4;

}  // namespace

CheckList::CheckList(const Skin& skin, const Rect& bounds, Events events)
    : m_skin(skin), m_bounds(bounds), m_events(std::move(events)) {}

Rect CheckList::RowBounds(int row) const {
  // Rows stack from the list's top with no gap, so row 2 starts two row heights down.
  const int top = m_bounds.top + row * RowHeight();
  return {m_bounds.left, top, m_bounds.right, top + RowHeight()};
}

Rect CheckList::CheckBounds(int row) const {
  const Scale scale{m_skin.dpi};
  const Rect r = RowBounds(row);
  const int size = scale(kCheckSize);
  const int left = r.left + scale(kCheckLeft);
  // The box is centred vertically in its row; an odd leftover pixel goes below it.
  const int top = r.top + (RowHeight() - size) / 2;
  return {left, top, left + size, top + size};
}

Rect CheckList::CaptionBounds(int row) const {
  const Rect r = RowBounds(row);
  return {r.left + CaptionLeft(), r.top, r.right, r.bottom};
}

int CheckList::CaptionLeft() const { return Scale{m_skin.dpi}(kCaptionLeft); }

void CheckList::Paint(Canvas& canvas) const {
  const Scale scale{m_skin.dpi};
  DrawFieldFrame(canvas, m_bounds);
  canvas.SetFont(m_skin.font);
  for (int row = 0; row < Count(); ++row) {
    const Rect r = RowBounds(row);
    // Painting stops at the first row whose top is at or below the list's bottom edge.
    if (r.top >= m_bounds.bottom) break;
    const Rect box = CheckBounds(row);
    // The box: a black outline around white, with a tick when checked.
    DrawOutlined(canvas, box, kWhite);
    if (m_events.checked(row)) {
      // Tick points are in design units from the box's corner, so the tick scales with the box.
      const auto at = [&](int x, int y) { return Point{box.left + scale(x), box.top + scale(y)}; };
      canvas.Line(at(2, 5), at(4, 7), kBlack, scale(2));
      canvas.Line(at(4, 7), at(9, 2), kBlack, scale(2));
    }
    const bool selected = row == m_selected;
    // The fill starts 2 units left of the text, so a selected row's colour shows a margin before
    // it.
    const Rect caption{r.left + scale(kCaptionLeft - 2), r.top, r.right, r.bottom};
    canvas.TextInRect(caption, {r.left + scale(kCaptionLeft), r.top},
                      m_captions[static_cast<size_t>(row)], selected ? kSelectedText : kBlack,
                      selected ? kSelectedFill : kWhite);
  }
}

bool CheckList::MouseDown(MouseButton button, Point point) {
  if (button != MouseButton::Left || !m_bounds.Contains(point)) return false;
  // The point is inside the bounds, so the row is never negative; for example, 30 pixels down with
  // 13-pixel rows gives row 2.
  const int row = (point.y - m_bounds.top) / RowHeight();
  // A press below the last row changes nothing and returns false.
  if (row >= Count()) return false;
  m_selected = row;
  // The owner learns of the selection before any toggle of the same press.
  m_events.selected(row);
  const Rect box = CheckBounds(row);
  // The whole height of the row left of the caption counts as the box: it is small to aim at.
  if (point.x < box.right + Scale{m_skin.dpi}(1)) m_events.toggled(row);
  return true;
}

}  // namespace tarnwick
