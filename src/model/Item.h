#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Geometry.h"
#include "model/Glyph.h"

namespace tarnwick {

// One cell's entry of a menu. Numbers are typed in memory and converted at the file boundary.
struct Item {
  std::string Description;
  std::string IconLocation;
  int IconIndex = -1;
  std::string ProgramFile;
  std::string StartIn;
  std::string Parameters;
  int WindowMode = 1;
  int HotkeyModifiers = 0;
  int HotkeyKey = 0;
  int ImageIndex = -1;
  int ItemId = 0;
  int Column = 0;
  int Row = 0;
  bool DisableAfterRun = false;
  Color ItemColor = kDefaultText;
  int MenuId = 0;
  // The system took the hotkey when the item was added; false when another program or an
  // earlier item holds the combination. Worked out by the session as the item is added, never
  // stored.
  bool HotkeyRegistered = false;
};

enum class ItemKind {
  Separator,       // "separator": Parameters is its caption
  Exit,            // "exit": ends the application
  WindowMessage,   // "send": Parameters holds class;title;message;wParam;lParam
  FakeEmpty,       // empty: a placeholder that only occupies a cell
  FreeCellMarker,  // exactly "Empty": never written to the file
  Program,         // anything else: opened through the shell
};

ItemKind KindOf(std::string_view programFile);

// The words that make an item special, as new items are given them: "Default Icon" in
// IconLocation, the others in ProgramFile. They are compared only through KindOf and the
// functions below, each with its own rule of case.
enum class ItemKeyword { DefaultIcon, Empty, Exit, Send, Separator };
constexpr const char* KeywordText(ItemKeyword keyword) {
  switch (keyword) {
    case ItemKeyword::DefaultIcon: return "Default Icon";
    case ItemKeyword::Empty: return "Empty";
    case ItemKeyword::Exit: return "Exit";
    case ItemKeyword::Send: return "Send";
    case ItemKeyword::Separator: return "Separator";
  }
  return "";
}
// "Default Icon" in any case: the icon of the program file's association.
bool IsDefaultIcon(std::string_view iconLocation);
// Only the exact spelling "Exit" shows the built-in exit picture and has no file to browse
// from; any other spelling of an exit item shows the association's icon.
bool IsExactExit(std::string_view programFile);
// "Empty" typed in any case over a free cell: still the free cell, nothing to store.
bool IsFreeCellWordIgnoringCase(std::string_view programFile);

// Image of the built-in exit picture in the shared image list.
inline constexpr int kExitImageIndex = ImageOf(Glyph::Exit);
// The ImageIndex of an item whose icon is still to be extracted from its file: a load leaves
// the extractions until the item's menu is about to show, or the program is idle.
inline constexpr int kImageNotExtracted = -2;

}  // namespace tarnwick
