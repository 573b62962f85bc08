/*
 * Picks an item's image by trying, in order, a number in IconLocation, the exit item, the
 * associated icon, then an icon of the named file.
 */
#include "session/ItemImages.h"

#include "model/Numbers.h"

namespace tarnwick {

// Negates the first two tests of ImageIndexOf, so the two always agree.
bool ImageNeedsExtraction(const Item& item) {
  return !ParseInt(item.IconLocation) && !IsExactExit(item.ProgramFile);
}

int ImageIndexOf(const Item& item, Icons& icons) {
  if (const auto number = ParseInt(item.IconLocation)) return *number;
  if (IsExactExit(item.ProgramFile)) return kExitImageIndex;
  if (IsDefaultIcon(item.IconLocation)) return icons.AddAssociatedIcon(item.ProgramFile);
  return icons.AddFileIcon(item.IconLocation, item.IconIndex);
}

}  // namespace tarnwick
