#pragma once

#include "model/Item.h"
#include "platform/Icons.h"

namespace tarnwick {

// The image an item shows, from its IconLocation: a built-in picture by number, the exit
// picture for the exit item, the program's associated icon for "Default Icon", else an icon of
// the named file. Extractions go through icons; -1 when one fails.
int ImageIndexOf(const Item& item, Icons& icons);

}  // namespace tarnwick
