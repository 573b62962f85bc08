#include "platform/win32/Win32PaintBuffer.h"

#include "platform/win32/GdiCanvas.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Win32Dpi.h"

namespace tarnwick {

void Win32PaintBuffer::Paint(HWND window, const std::function<void(Canvas&)>& draw) const {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(window, &paint);
  if (dc != nullptr) {
    RECT client{};
    GetClientRect(window, &client);
    // Drawn into a memory bitmap and copied to the screen in one step, so that a window being
    // shown or switched never shows half painted (no flicker of the fills under the texts).
    UniqueMemoryDc memory(CreateCompatibleDC(dc));
    UniqueGdiObject<HBITMAP> bitmap(
        memory ? CreateCompatibleBitmap(dc, client.right - client.left, client.bottom - client.top)
               : nullptr);
    if (bitmap) {
      SelectedObject selected(memory.Get(), bitmap.Get());
      {
        GdiCanvas canvas(memory.Get(), WindowDpi(window), m_images, GdiFontCache::Shared(),
                         m_pickerImages);
        draw(canvas);
      }
      const RECT& area = paint.rcPaint;
      BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory.Get(),
             area.left, area.top, SRCCOPY);
    } else {
      GdiCanvas canvas(dc, WindowDpi(window), m_images, GdiFontCache::Shared(), m_pickerImages);
      draw(canvas);
    }
  }
  EndPaint(window, &paint);
}

void Win32PaintBuffer::DrawNow(HWND window, const std::function<void(Canvas&)>& draw) const {
  if (window == nullptr) return;
  WindowDc dc(window);
  if (!dc) return;
  GdiCanvas canvas(dc.Get(), WindowDpi(window), m_images, GdiFontCache::Shared(), m_pickerImages);
  draw(canvas);
}

}  // namespace tarnwick
