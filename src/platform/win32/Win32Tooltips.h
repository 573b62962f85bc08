#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "platform/Window.h"

namespace tarnwick {

// The hints of one window: a tooltip window made with the first hints, owned by that window
// and destroyed with it.
class Win32Tooltips {
 public:
  // Replaces every hint of `owner` with these.
  void Set(HWND owner, const std::vector<Hint>& hints);

 private:
  HWND m_tooltip = nullptr;
  size_t m_hintCount = 0;
};

}  // namespace tarnwick
