#pragma once

#include <windows.h>

#include <commctrl.h>

#include <functional>

#include "platform/Canvas.h"
#include "platform/win32/IconStrip.h"

namespace tarnwick {

// How a window's pictures reach the screen: WM_PAINT through a memory bitmap, and drawing
// outside WM_PAINT straight onto the window. The canvases draw from the shared pictures and the
// picker's image list.
class Win32PaintBuffer {
 public:
  // Neither list is owned; either may be null.
  Win32PaintBuffer(IconStrips* images, HIMAGELIST pickerImages)
      : m_images(images), m_pickerImages(pickerImages) {}

  // Answers WM_PAINT: `draw` paints the client area, clipped to the update region, which is
  // then copied to the screen. `draw` must not throw; an error it has to show waits until this
  // returns, when the paint is over.
  void Paint(HWND window, const std::function<void(Canvas&)>& draw) const;
  // Draws onto the window at once, outside WM_PAINT.
  void DrawNow(HWND window, const std::function<void(Canvas&)>& draw) const;

 private:
  IconStrips* m_images;
  HIMAGELIST m_pickerImages;
};

}  // namespace tarnwick
