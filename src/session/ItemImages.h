#pragma once

#include "model/Item.h"
#include "platform/Icons.h"

namespace tarnwick {

// The image an item shows, from its IconLocation: a built-in picture by number, the exit
// picture for the exit item, the program's associated icon for "Default Icon", else an icon of
// the named file. Extractions go through icons; -1 when one fails.
int ImageIndexOf(const Item& item, Icons& icons);
// Whether the item's image comes from a file, through an extraction, rather than being a
// built-in picture (or none).
bool ImageNeedsExtraction(const Item& item);

}  // namespace tarnwick
