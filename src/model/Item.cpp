/*
 * Sorts a program file's text into an item kind and tests the special keywords, each function with
 * its own rule of case.
 */
#include "model/Item.h"

#include "model/Text.h"

namespace tarnwick {

ItemKind KindOf(std::string_view programFile) {
  // Checked first, so an empty text is always the placeholder, never a program.
  if (programFile.empty()) return ItemKind::FakeEmpty;
  // The free-cell marker is exact; the other keywords are compared without regard to case.
  if (programFile == KeywordText(ItemKeyword::Empty)) return ItemKind::FreeCellMarker;
  if (EqualsIgnoreCase(programFile, KeywordText(ItemKeyword::Separator)))
    return ItemKind::Separator;
  if (EqualsIgnoreCase(programFile, KeywordText(ItemKeyword::Exit))) return ItemKind::Exit;
  if (EqualsIgnoreCase(programFile, KeywordText(ItemKeyword::Send))) return ItemKind::WindowMessage;
  // Any other spelling of the free-cell word, such as "empty", lands here as a program.
  return ItemKind::Program;
}

bool IsDefaultIcon(std::string_view iconLocation) {
  return EqualsIgnoreCase(iconLocation, KeywordText(ItemKeyword::DefaultIcon));
}

bool IsExactExit(std::string_view programFile) {
  return programFile == KeywordText(ItemKeyword::Exit);
}

bool IsFreeCellWordIgnoringCase(std::string_view programFile) {
  return EqualsIgnoreCase(programFile, KeywordText(ItemKeyword::Empty));
}

}  // namespace tarnwick
