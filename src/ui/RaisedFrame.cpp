#include "ui/RaisedFrame.h"

namespace tarnwick {

void DrawRaisedFrame(Canvas& canvas, const Rect& client) {
  // Filled rather than stroked: a two-pixel pen on the window's edge would leave half of
  // itself outside the window.
  const int w = client.Width();
  const int h = client.Height();
  const int l = client.left;
  const int t = client.top;
  const int f = Scale{canvas.Dpi()}(kRaisedFrameWidth);
  canvas.FillRect({l, t, l + w, t + f}, EdgeLight);
  canvas.FillRect({l, t, l + f, t + h}, EdgeLight);
  canvas.FillRect({l, t + h - f, l + w, t + h}, EdgeDark);
  canvas.FillRect({l + w - f, t, l + w, t + h}, EdgeDark);
}

}  // namespace tarnwick
