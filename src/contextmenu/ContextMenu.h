#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Font.h"
#include "model/Geometry.h"
#include "platform/Canvas.h"
#include "session/LanguageTexts.h"

namespace tarnwick {

// The commands of the context menu, told apart by this id and never by their captions, which
// a translation may make equal.
enum class ContextCommand {
  Add,
  AddSpecial,
  AddColumn,
  Remove,
  RemoveRow,
  RemoveColumn,
  Properties,
  Lock,
  UnLock,
  Disable,
  Enable,
  Options,
  Save,
  About,
  Exit,
};

// What decides the entries of a right click.
struct ContextMenuState {
  Size screen;  // of the monitor the menu is on, which the room for a row or column is on

  Size menuWindow;
  Cell hot;  // the right-clicked cell, or none
  int rows = 1;
  int columns = 1;
  bool locked = false;
  bool popupsDisabled = false;
  int dpi = kDesignDpi;  // of that monitor: the room is in its pixels
};

// The caption that draws an entry as a separator bar, also when a translation gives it.
inline constexpr const char* kBarCaption = "Bar";

struct ContextEntry {
  std::optional<ContextCommand> command;  // none for a bar
  std::string caption;
  int image = -1;
  // A bar runs nothing and is never highlighted.
  bool IsBar() const { return !command || caption == kBarCaption; }
};

// In design units.
inline constexpr int kContextEntryHeight = 20;

// Sizes and places are in the pixels of a window drawn at `dpi`, the design units scaled.

// The window for entries whose widest caption is that many pixels, opened at a screen point:
// down and right of it, or up and left where the monitor (area, in screen coordinates) ends,
// its corner on the cursor.
Rect PlaceContextMenu(Point at, const Rect& area, int widestCaption, size_t entryCount, int dpi);
// The same on the primary screen, whose top-left corner is 0,0.
Rect PlaceContextMenu(Point at, Size screen, int widestCaption, size_t entryCount, int dpi);
// Entry i's rectangle in a window of that size (the highlight and the caption's clip).
Rect ContextEntryRect(size_t index, Size window, int dpi);
// The entry under a client point: -1 on the frame.
int ContextEntryAt(Point client, Size window, int dpi);

// The whole window at the canvas's DPI: background, raised frame, every entry (the hot one
// highlighted).
void PaintContextMenu(Canvas& canvas, Size window, const std::vector<ContextEntry>& entries,
                      int hotEntry, const Palette& colors, const FontSpec& font);
// One entry, for the hover: highlighted or not.
void PaintContextEntry(Canvas& canvas, Size window, const ContextEntry& entry, size_t index,
                       bool hot, const Palette& colors);

// The hover of the open context menu, entry by entry.
class ContextHover {
 public:
  struct Change {
    int previous = -1;
    int current = -1;
  };
  int HotEntry() const { return m_hot; }
  // The window has just opened: nothing is hot until the cursor moves onto an entry.
  void Reset() { m_hot = -1; }
  // The new hot entry (never a bar); nullopt when it did not change.
  std::optional<Change> Move(Point client, Size window, int dpi,
                             const std::vector<ContextEntry>& entries);

 private:
  int m_hot = -1;
};

}  // namespace tarnwick
