#pragma once

#include <windows.h>

#include <oleacc.h>

#include "platform/Window.h"

namespace tarnwick {

// Reads what a window tells accessibility clients, as it is at the moment of the call; false
// when the window is gone or tells nothing.
using AccessiblePartsReader = bool (*)(HWND window, AccessibleParts& parts);

// The client object of an owner-drawn window for accessibility clients (screen readers): a
// popup menu whose children are its parts, as menu items with their names, bounds and the
// focus. It asks the window afresh at every call, so it stays true while a client keeps it,
// and answers "gone" once the window is. Returned with one reference.
IAccessible* NewClientAccessible(HWND window, AccessiblePartsReader read);

}  // namespace tarnwick
