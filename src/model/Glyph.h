#pragma once

namespace tarnwick {

// The 30 built-in 16 x 16 pictures at the start of the shared image list, by what they show.
// Item icons are appended after them. The numbers are those of the picture strip and of icon
// locations in the configuration file, so they never change.
enum class Glyph : int {
  Plus = 0,              // add a menu, the context menu's Add
  Browse = 1,            // an arrow up and right: choose a file, import
  Cross = 2,             // remove, clear, cancel
  TwoColumns = 3,        // the context menu's Add Column
  CircularArrow = 4,     // apply, rename
  Padlock = 5,           // lock
  MagentaDoor = 6,       // disable after run, on
  Gear = 7,              // options
  Exclamation = 8,       // about
  Exit = 9,              // a door: the exit item's picture
  BoxOff = 10,           // a two-state check box, off
  BoxOn = 11,            // a two-state check box, on
  FloppyDisk = 12,       // save, export
  FilledThird = 13,      // "Popup sensitive" 0
  FilledTwoThirds = 14,  // "Popup sensitive" 1
  Filled = 15,           // "Popup sensitive" 2
  ArrowLeft = 16,        // smaller, previous
  ArrowRight = 17,       // larger, next, and the trigger connector's arrow
  WindowMinimised = 18,  // window mode 0
  WindowNormal = 19,     // window mode 1
  WindowMaximised = 20,  // window mode 2
  WinKeyUp = 21,
  WinKeyDown = 22,
  CtrlKeyUp = 23,
  CtrlKeyDown = 24,
  AltKeyUp = 25,
  AltKeyDown = 26,
  ShiftKeyUp = 27,
  ShiftKeyDown = 28,
  GreyDoor = 29,  // disable after run, off
};

inline constexpr int kGlyphCount = 30;

// The glyph's place in the shared image list.
constexpr int ImageOf(Glyph glyph) { return static_cast<int>(glyph); }

}  // namespace tarnwick
