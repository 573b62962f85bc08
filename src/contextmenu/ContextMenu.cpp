#include "contextmenu/ContextMenu.h"

#include <algorithm>
#include <utility>

#include "ui/Layout.h"
#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

enum class Part {
  Entry,      // one entry's band as the hit test counts it; its height is the entry height
  Highlight,  // in an entry: the highlight and the caption's clip; right edge from the right
  Caption,    // in an entry: where the caption starts
  Picture,    // in an entry: the picture
  DarkBar,    // in a bar entry: the dark and the light line; right ends from the right
  LightBar,
  Frame,   // the frame around the entries: its width on every side
  Widths,  // left: the narrowest caption measured; right: picture, gap and right margin
  Count
};

// In design units. The entry's band starts one unit down, between two highlights.
constexpr Layout<Part> kLayout{{{
    {Part::Entry, {0, 1, 0, 1 + kContextEntryHeight}},
    {Part::Highlight, {2, 2, -3, 19}},
    {Part::Caption, Box(30, 4, 0, 0)},
    {Part::Picture, Box(3, 3, 16, 16)},
    {Part::DarkBar, {3, 9, -5, 10}},
    {Part::LightBar, {3, 11, -5, 12}},
    {Part::Frame, Box(0, 0, 2, 2)},
    {Part::Widths, {70, 0, 52, 0}},
}}};
static_assert(kLayout.Complete());

constexpr int kFrame = kLayout[Part::Frame].Width();
// The pen of a bar's lines.
constexpr int kLineWidth = 1;

// Every entry is the same whole number of pixels high, so the entries are evenly spaced at any
// DPI and the hit test divides by one height.
int EntryHeight(const Scale& scale) { return scale(kLayout[Part::Entry].Height()); }
int EntryTop(size_t index, const Scale& scale) {
  return EntryHeight(scale) * static_cast<int>(index);
}

}  // namespace

Rect PlaceContextMenu(Point at, const Rect& area, int widestCaption, size_t entryCount, int dpi) {
  const Scale scale{dpi};
  const Rect widths = kLayout[Part::Widths];
  const int width = std::max(widestCaption, scale(widths.left)) + scale(widths.right);
  const int height = EntryHeight(scale) * static_cast<int>(entryCount) + scale(kFrame);
  const int top = area.bottom - height < at.y ? at.y - height + 1 : at.y - 1;
  const int left = area.right - width < at.x ? at.x - width + 1 : at.x - 1;
  return {left, top, left + width, top + height};
}

Rect PlaceContextMenu(Point at, Size screen, int widestCaption, size_t entryCount, int dpi) {
  return PlaceContextMenu(at, Rect{0, 0, screen.width, screen.height}, widestCaption, entryCount,
                          dpi);
}

Rect ContextEntryRect(size_t index, Size window, int dpi) {
  const Scale scale{dpi};
  const Rect r = scale(kLayout[Part::Highlight]);
  const int top = EntryTop(index, scale);
  return {r.left, top + r.top, window.width + r.right, top + r.bottom};
}

int ContextEntryAt(Point client, Size window, int dpi) {
  const Scale scale{dpi};
  const int frame = scale(kFrame);
  if (client.x < frame || client.x >= window.width - frame || client.y < frame ||
      client.y >= window.height - frame)
    return -1;
  return (client.y - scale(kLayout[Part::Entry].top)) / EntryHeight(scale);
}

void PaintContextEntry(Canvas& canvas, Size window, const ContextEntry& entry, size_t index,
                       bool hot, const Palette& colors) {
  const Scale scale{canvas.Dpi()};
  const Point corner{0, EntryTop(index, scale)};
  if (entry.caption == kBarCaption) {
    for (const auto& [part, color] :
         {std::pair{Part::DarkBar, EdgeDark}, {Part::LightBar, EdgeLight}}) {
      const Rect bar = Offset(scale(kLayout[part]), corner);
      canvas.Line({window.width + bar.right, bar.top}, {bar.left, bar.top}, color,
                  scale(kLineWidth));
    }
  } else {
    canvas.TextInRect(ContextEntryRect(index, window, scale.dpi),
                      Offset(scale(kLayout.At(Part::Caption)), corner), entry.caption,
                      hot ? colors.highlightText : colors.text,
                      hot ? colors.highlight : colors.background);
  }
  if (entry.image != -1)
    canvas.DrawImage(entry.image, Offset(scale(kLayout.At(Part::Picture)), corner));
}

void PaintContextMenu(Canvas& canvas, Size window, const std::vector<ContextEntry>& entries,
                      int hotEntry, const Palette& colors, const FontSpec& font) {
  const Rect client{0, 0, window.width, window.height};
  canvas.FillRect(client, colors.background);
  DrawRaisedFrame(canvas, client);
  canvas.SetFont(font);
  for (size_t i = 0; i < entries.size(); ++i) {
    PaintContextEntry(canvas, window, entries[i], i, static_cast<int>(i) == hotEntry, colors);
  }
}

std::optional<ContextHover::Change> ContextHover::Move(Point client, Size window, int dpi,
                                                       const std::vector<ContextEntry>& entries) {
  int index = ContextEntryAt(client, window, dpi);
  if (index >= static_cast<int>(entries.size()) || (index >= 0 && entries[index].IsBar()))
    index = -1;
  if (index == m_hot) return std::nullopt;
  const Change change{m_hot, index};
  m_hot = index;
  return change;
}

}  // namespace tarnwick
