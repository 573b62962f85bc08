/*
 * Checks the page controls against fakes: ImageButton, ImageCheckBox, ColorSwatch, DrawToggleGlyph
 * and the Controls collection that passes each mouse event on and paints its members. Send replays
 * event sequences and counts the handlers that return true, which is how a control tells its
 * window to react. RecordingCanvas turns paint calls into strings. FakeTextMeasure, through Skin,
 * gives caption widths, so hit areas and text rectangles follow the skin's font. A click needs a
 * left press and release on the control; the DoubleClick mode decides whether a double click's
 * second press counts again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "ui/ColorSwatch.h"
#include "ui/Control.h"
#include "ui/ImageControls.h"

namespace tarnwick {
namespace {

using fakes::FakeDialogs;
using fakes::FakeTextMeasure;
using fakes::RecordingCanvas;

// A mouse event as a window hands it on: down, up or the second press of a double click.
struct Event {
  // Double is the second press of a double click; the window follows it with a normal Up.
  enum Kind { Down, Up, Double } kind;
  Point point;
  MouseButton button = MouseButton::Left;
};

// Each event goes to the handler of its kind, and the return is the number of handlers that said
// the window must act.
int Send(Control& control, const std::vector<Event>& events) {
  int acted = 0;
  for (const Event& e : events) {
    const bool did = e.kind == Event::Down ? control.MouseDown(e.button, e.point)
                     : e.kind == Event::Up ? control.MouseUp(e.button, e.point)
                                           : control.MouseDoubleClick(e.button, e.point);
    acted += did ? 1 : 0;
  }
  return acted;
}

std::vector<Event> Click(Point p) { return {{Event::Down, p}, {Event::Up, p}}; }
// Four events, two presses, as a window delivers a double click: down, up, the double-click press,
// up.
std::vector<Event> DoubleClickAt(Point p) {
  return {{Event::Down, p}, {Event::Up, p}, {Event::Double, p}, {Event::Up, p}};
}

// Paints into a fresh recorder on each call, so the result reflects the control's state at that
// moment.
std::vector<std::string> Painted(const Control& control) {
  RecordingCanvas canvas;
  control.Paint(canvas);
  return canvas.calls;
}

// measure is declared before skin, so it is constructed first and Skin can take it.
class ImageControlTest : public ::testing::Test {
 protected:
  FakeTextMeasure measure;
  Skin skin{measure};
};

// Picture at 100,50 (to 115,65); caption "Apply" at 120,52, 30 pixels wide in the fake font
// (to 149,64).
TEST_F(ImageControlTest, AClickIsAPressAndReleaseOnThePictureOrItsCaption) {
  struct Case {
    const char* name;
    std::vector<Event> events;
    int clicksWhenIgnored;
    int clicksWhenCounted;
  };
  // image is the picture's top-left pixel; caption is a point inside the caption's text.
  const Point image{100, 50};
  const Point caption{130, 58};
  const Case cases[] = {
      {"picture", Click(image), 1, 1},
      {"last pixel of the picture", Click({115, 65}), 1, 1},
      {"caption", Click(caption), 1, 1},
      {"last pixel of the caption", Click({149, 64}), 1, 1},
      {"past the caption's text", Click({150, 58}), 0, 0},
      {"below the caption", Click({130, 65}), 0, 0},
      {"between picture and caption", Click({117, 58}), 0, 0},
      {"pressed on it, released off it", {{Event::Down, image}, {Event::Up, {200, 200}}}, 0, 0},
      {"pressed off it, released on it", {{Event::Down, {200, 200}}, {Event::Up, image}}, 0, 0},
      {"pressed on the picture, released on the caption",
       {{Event::Down, image}, {Event::Up, caption}},
       1,
       1},
      {"right button",
       {{Event::Down, image, MouseButton::Right}, {Event::Up, image, MouseButton::Right}},
       0,
       0},
      {"right press between left press and release",
       {{Event::Down, image}, {Event::Down, {0, 0}, MouseButton::Right}, {Event::Up, image}},
       1,
       1},
      {"double click", DoubleClickAt(image), 1, 2},
      {"double click on the caption", DoubleClickAt(caption), 1, 2},
      {"second press of a double click off it",
       {{Event::Down, image}, {Event::Up, image}, {Event::Double, {0, 0}}, {Event::Up, image}},
       1,
       1},
  };
  // Every case runs in both modes. Only the double-click rows differ: Ignored gives one click for
  // the pair, Clicks counts the second press as another. A second press off the control counts in
  // neither mode.
  for (const DoubleClick mode : {DoubleClick::Ignored, DoubleClick::Clicks}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (mode == DoubleClick::Ignored ? ", double click ignored"
                                                                       : ", double click counts"));
      int clicks = 0;
      ImageButton button(skin, image, Glyph::CircularArrow, mode, [&] { ++clicks; });
      button.SetCaption({{120, 52}, "Apply"});
      const int acted = Send(button, c.events);
      EXPECT_EQ(clicks, mode == DoubleClick::Ignored ? c.clicksWhenIgnored : c.clicksWhenCounted);
      // The control returns true exactly when it fired its action.
      EXPECT_EQ(acted, clicks) << "the window is told of each click";
    }
  }
}

// The caption's hit area is re-measured in the current font on each event. "Apply" is 30 pixels
// from 120, so 160 misses. "Appliquer" at 54 pixels ends at 173, so 160 hits. A face that measures
// it at 36 pixels ends at 155, so 160 misses again.
TEST_F(ImageControlTest, TheCaptionIsAsWideAsItsTextInTheSkinsFont) {
  int clicks = 0;
  ImageButton button(skin, {100, 50}, Glyph::CircularArrow, DoubleClick::Ignored,
                     [&] { ++clicks; });
  Send(button, Click({130, 58}));
  EXPECT_EQ(clicks, 0) << "no caption, nothing beside the picture";

  button.SetCaption({{120, 52}, "Apply"});
  Send(button, Click({160, 58}));
  EXPECT_EQ(clicks, 0);
  button.SetCaption({{120, 52}, "Appliquer"});  // a language file's caption: 54 pixels
  Send(button, Click({160, 58}));
  EXPECT_EQ(clicks, 1);
  skin.font.Face = "Small Fonts";  // 36 pixels
  Send(button, Click({160, 58}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ImageControlTest, AButtonPaintsItsPictureAndItsCaptionInTheSkin) {
  skin.background = 0x102030;
  skin.text = 0x00FFFF;
  ImageButton button(skin, {220, 98}, Glyph::Cross, DoubleClick::Ignored, [] {});
  EXPECT_EQ(Painted(button), std::vector<std::string>{"image 2 @220,98"});
  button.SetCaption({{241, 100}, "Cancel"});
  // With a caption, painting selects the skin's font and draws the text in skin.text on
  // skin.background, in a box from the caption's origin as wide as the measured text.
  EXPECT_EQ(Painted(button),
            (std::vector<std::string>{"image 2 @220,98", "font MS Sans Serif 8",
                                      "text 241,100,277,113 @241,100 'Cancel' 00FFFF on 102030"}));
  // A caption whose last field is false is drawn in grey instead of the skin's text colour.
  button.SetCaption({{241, 100}, "Cancel", Label::kFitText, false});
  EXPECT_EQ(Painted(button).back(), "text 241,100,277,113 @241,100 'Cancel' 808080 on 102030")
      << "greyed";
}

// ImageCheckBox::Of ties the box to the variable: each paint reads it and each click writes it.
// The first paint call clears the 16-pixel glyph place with the skin background.
TEST_F(ImageControlTest, ACheckBoxShowsAndStepsTheSettingItEdits) {
  skin.background = 0x400000;
  bool autosave = false;
  ImageCheckBox box(skin, {12, 12}, ImageCheckBox::Of(autosave));
  box.SetCaption({{32, 14}, "Autosave when exit"});
  EXPECT_EQ(Painted(box).at(0), "fill 12,12,28,28 400000")
      << "the place is cleared before the glyph";
  EXPECT_EQ(Painted(box).at(1), "image 10 @12,12");

  EXPECT_EQ(Send(box, Click({40, 20})), 1);
  EXPECT_TRUE(autosave);
  EXPECT_EQ(Painted(box).at(1), "image 11 @12,12");
  autosave = false;  // changed elsewhere: the box shows the setting, it keeps no state
  EXPECT_EQ(Painted(box).at(1), "image 10 @12,12");

  Send(box, DoubleClickAt({20, 20}));
  EXPECT_FALSE(autosave) << "a double click toggles twice";
}

TEST_F(ImageControlTest, AThreeStateBoxCyclesItsGlyphs) {
  struct Case {
    int before;
    int after;
    int glyphBefore;
  };
  // Clicking steps 0 to 1 to 2 and back to 0. Any value outside 0..2 is drawn with the last glyph
  // and steps to 0.
  const Case cases[] = {
      {0, 1, 13},  {1, 2, 14},
      {2, 0, 15},  {7, 0, 15},  // a hand-edited value above the states shows and acts as the last
      {-1, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    int sensitive = c.before;
    ImageCheckBox box(skin, {12, 180}, ImageCheckBox::Of(sensitive),
                      {Glyph::FilledThird, Glyph::FilledTwoThirds, Glyph::Filled});
    EXPECT_EQ(Painted(box).at(1), "image " + std::to_string(c.glyphBefore) + " @12,180");
    Send(box, Click({12, 180}));
    EXPECT_EQ(sensitive, c.after);
  }
  int sensitive = 0;
  ImageCheckBox box(skin, {12, 180}, ImageCheckBox::Of(sensitive),
                    {Glyph::FilledThird, Glyph::FilledTwoThirds, Glyph::Filled});
  Send(box, DoubleClickAt({12, 180}));
  // From 0, the double click's two presses step to 1, then 2.
  EXPECT_EQ(sensitive, 2) << "a double click steps twice";
}

TEST(DrawToggleGlyph, ClearsThePlaceThenDrawsTheGlyphOfTheState) {
  for (const bool on : {false, true}) {
    RecordingCanvas canvas;
    // The place is the glyph's 16 by 16 square from 5,6 to 21,22, filled with the given colour
    // before the on or off glyph is drawn.
    DrawToggleGlyph(canvas, {5, 6}, on, Glyph::GreyDoor, Glyph::MagentaDoor, 0x123456);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"fill 5,6,21,22 123456",
                                                      on ? "image 6 @5,6" : "image 29 @5,6"}));
  }
}

TEST(ColorSwatch, PaintsItsColourInAFieldFrame) {
  FakeDialogs dialogs;
  Color red = 0x0000FF;
  const ColorSwatch swatch(dialogs, {338, 64, 357, 83}, red);
  EXPECT_EQ(Painted(swatch), (std::vector<std::string>{
                                 "fill 336,62,359,85 000000",  // the 23 x 23 frame: outline
                                 "fill 337,63,358,84 FFFFFF",  // white inside
                                 "fill 338,64,357,83 000000",  // the 19 x 19 swatch: outline
                                 "fill 339,65,356,82 0000FF",  // its colour
                             }));
}

// An enabled swatch opens the chooser on any press inside its own rectangle, left, right or a
// double click's second press, and hands it the current colour. A release, a press on the frame
// outside that rectangle, or a disabled swatch asks nothing, and a cancelled choice keeps the
// colour.
TEST(ColorSwatch, APressWhileEnabledPicksItsColour) {
  struct Case {
    const char* name;
    bool enabled;
    Event press;
    std::optional<Color> chosen;
    bool asked;
    Color after;
  };
  const Case cases[] = {
      {"left press, colour chosen", true, {Event::Down, {338, 64}}, 0x00FF00, true, 0x00FF00},
      {"right press", true, {Event::Down, {356, 82}, MouseButton::Right}, 0x00FF00, true, 0x00FF00},
      {"second press of a double click",
       true,
       {Event::Double, {345, 70}},
       0x00FF00,
       true,
       0x00FF00},
      {"chooser cancelled", true, {Event::Down, {345, 70}}, std::nullopt, true, 0xFFFFFF},
      {"disabled", false, {Event::Down, {345, 70}}, 0x00FF00, false, 0xFFFFFF},
      {"on the frame, not the swatch", true, {Event::Down, {337, 70}}, 0x00FF00, false, 0xFFFFFF},
      {"release", true, {Event::Up, {345, 70}}, 0x00FF00, false, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeDialogs dialogs;
    dialogs.chosenColor = c.chosen;
    Color color = 0xFFFFFF;
    ColorSwatch swatch(dialogs, {338, 64, 357, 83}, color);
    swatch.SetEnabled(c.enabled);
    const int acted = Send(swatch, {c.press});
    // colorPresets records what the chooser was offered: the current colour, or nothing when it
    // was not opened.
    EXPECT_EQ(dialogs.colorPresets, c.asked ? std::vector<Color>{0xFFFFFF} : std::vector<Color>{});
    EXPECT_EQ(swatch.Value(), c.after);
    EXPECT_EQ(acted == 1, c.after != 0xFFFFFF) << "the window repaints only for a new colour";
  }
}

// A page's controls side by side: each click reaches its own control only, a press on one
// released on another clicks neither, and everything is painted.
TEST(Controls, RouteEachEventToTheControlUnderIt) {
  FakeTextMeasure measure;
  Skin skin(measure);
  FakeDialogs dialogs;
  dialogs.chosenColor = 0x00FF00;
  std::vector<std::string> clicks;
  ImageButton cancel(skin, {220, 98}, Glyph::Cross, DoubleClick::Ignored,
                     [&] { clicks.push_back("cancel"); });
  ImageButton apply(skin, {292, 98}, Glyph::CircularArrow, DoubleClick::Ignored,
                    [&] { clicks.push_back("apply"); });
  Color color = 0xFFFFFF;
  ColorSwatch swatch(dialogs, {338, 64, 357, 83}, color);
  // Events go to the added controls and painting follows the order of Add, so cancel's picture
  // comes first and the swatch's colour last.
  Controls controls;
  controls.Add(cancel);
  controls.Add(apply);
  controls.Add(swatch);

  EXPECT_FALSE(controls.MouseDown(MouseButton::Left, {300, 106})) << "a press alone is no click";
  EXPECT_TRUE(controls.MouseUp(MouseButton::Left, {300, 106}));
  // With DoubleClick::Ignored the second press does nothing, and neither does the release that
  // follows it.
  EXPECT_FALSE(controls.MouseDoubleClick(MouseButton::Left, {300, 106}));
  EXPECT_FALSE(controls.MouseUp(MouseButton::Left, {300, 106}));
  // A press on cancel released on apply clicks neither control.
  EXPECT_FALSE(controls.MouseDown(MouseButton::Left, {228, 106}));
  EXPECT_FALSE(controls.MouseUp(MouseButton::Left, {300, 106}));
  EXPECT_EQ(clicks, std::vector<std::string>{"apply"});

  // The swatch acts on the press itself and returns true because the chooser gave a new colour.
  EXPECT_TRUE(controls.MouseDown(MouseButton::Left, {345, 70}));
  EXPECT_EQ(swatch.Value(), 0x00FF00u);

  RecordingCanvas canvas;
  controls.Paint(canvas);
  EXPECT_EQ(canvas.calls.front(), "image 2 @220,98");
  EXPECT_EQ(canvas.calls.at(1), "image 4 @292,98");
  EXPECT_EQ(canvas.calls.back(), "fill 339,65,356,82 00FF00");
}

// Only controls given a hint have one, over their picture; a page gathers them in order.
TEST(Controls, GatherTheHintsOfTheirControls) {
  FakeTextMeasure measure;
  Skin skin(measure);
  ImageButton add(skin, {12, 40}, Glyph::Plus, DoubleClick::Ignored, [] {});
  ImageButton plain(skin, {40, 40}, Glyph::Browse, DoubleClick::Ignored, [] {});
  ImageButton remove(skin, {68, 40}, Glyph::Cross, DoubleClick::Ignored, [] {});
  add.SetHint("Add menu");
  remove.SetHint("Remove menu");
  remove.SetCaption({{88, 42}, "Remove"});
  Controls controls;
  controls.Add(add);
  controls.Add(plain);
  controls.Add(remove);
  // A hint covers only the 16 by 16 picture, not the caption. A control with no hint adds nothing,
  // and setting an empty hint removes one.
  EXPECT_EQ(controls.Hints(),
            (std::vector<Hint>{{{12, 40, 28, 56}, "Add menu"}, {{68, 40, 84, 56}, "Remove menu"}}));
  remove.SetHint("");
  EXPECT_EQ(controls.Hints().size(), 1u);
}

}  // namespace
}  // namespace tarnwick
