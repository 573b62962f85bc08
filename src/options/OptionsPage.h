#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Window.h"
#include "session/LanguageTexts.h"
#include "ui/Control.h"
#include "ui/Layout.h"

namespace tarnwick {

// Where every page of the options window lies, in the window's client, in design units.
inline constexpr Rect kOptionsPageArea = Box(8, 40, 400, 249);

// A rectangle of a page's table (page units) in client pixels at a DPI. The offset is added
// before scaling, so that parts that touch on the page still touch on the screen.
constexpr Rect OnPage(const Rect& design, int dpi) {
  return Scale{dpi}(Offset(design, TopLeft(kOptionsPageArea)));
}

// A caption as it is painted, for checking that no text is cut: the rectangle it is drawn (and
// clipped) in and the room it has before the next thing on the window, in client pixels.
struct CaptionPlace {
  std::string text;
  Rect painted;
  Rect room;
};

// The view of a page of the options window, as the window drives it. The window makes a page's
// view when the page is first shown, with its child controls; until then the page costs only
// its logic, a class of its own that knows no window. Handlers that answer true have changed
// what the page shows: the window repaints.
class OptionsPageView {
 public:
  OptionsPageView() = default;
  OptionsPageView(const OptionsPageView&) = delete;
  OptionsPageView& operator=(const OptionsPageView&) = delete;
  virtual ~OptionsPageView() = default;

  // Makes the page's child controls on the window, hidden. Runs once, before anything else.
  virtual void Create(Window& /*window*/) {}
  // The page comes to the front or goes behind another; its child controls show with it.
  virtual void Show(bool /*shown*/) {}
  // Shows the state of the page's logic afresh (after the load, after a change from outside).
  virtual void Reload() {}
  // Captions, hints and the child controls' font, from the language texts as they are now;
  // the page is arranged again around its new captions.
  virtual void UpdateTexts(const LanguageTexts& texts) = 0;
  // Places what the page shows at the skin's DPI (positions, sizes, and the created child
  // controls with their font made at that DPI), around its captions as they are now.
  virtual void Arrange() = 0;
  // Every caption the page paints, where and in what room.
  virtual std::vector<CaptionPlace> Captions() const = 0;
  virtual void Paint(Canvas& canvas) const = 0;
  // The owner-drawn controls, which take the mouse while the page is in front.
  virtual Controls& Mouse() = 0;

  // Events of the window's child controls: false for a control that is not the page's, or
  // when nothing the page shows changed.
  virtual bool ControlChanged(int /*controlId*/) { return false; }
  virtual bool EditChanged(int /*controlId*/) { return false; }
  virtual bool EditKeyDown(int /*controlId*/, int /*key*/) { return false; }
  virtual bool EditKeyUp(int /*controlId*/, int /*key*/) { return false; }
  virtual bool Scrolled(int /*controlId*/, int /*position*/) { return false; }
};

}  // namespace tarnwick
