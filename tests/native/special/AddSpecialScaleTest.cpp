/*
 * Checks that the add-special dialog lays out, paints and hit-tests at the DPI of its window.
 * Create builds a fresh dialog for each DPI: it sets the fake screen's DPI before construction and
 * the new window's DPI after, and keeps a pointer to that window for the helpers. The case table
 * gives every expected rectangle at 96, 120, 144 and 192 DPI. The other tests change the DPI after
 * creation, either through a DPI-changed event while the dialog is shown or while it is hidden
 * before Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "fakes/MenuWindowFixture.h"
#include "fakes/SessionFixture.h"
#include "special/TAddSpecial.h"

namespace tarnwick {
namespace {

// The add-special dialog alone, on a session over the fakes.
class AddSpecialScaleTest : public testing_support::SessionFixture {
 protected:
  void SetUp() override { Load(testing_support::Configuration(1, 1, "", "")); }
  // A dialog created on a primary screen at that DPI, its window drawing at it.
  TAddSpecial& Create(int dpi) {
    // Set before the dialog exists, so its construction and FormCreate both see this DPI.
    fake.screen.dpi = dpi;
    m_dialog = std::make_unique<TAddSpecial>(fake.platform, State(), menu);
    m_dialog->FormCreate();
    // The newest window belongs to this dialog. Each Create replaces the previous dialog, and the
    // pointer moves with it.
    window = fake.windows.created.back();
    window->dpi = dpi;
    return *m_dialog;
  }
  void ChooseKind(int index) {
    window->listBoxes.at(TAddSpecial::kKindList)->selected = index;
    window->events.FormControlChanged(TAddSpecial::kKindList);
  }
  void Press(Point point) {
    window->events.FormMouseDown(MouseButton::Left, point);
    window->events.FormMouseUp(MouseButton::Left, point);
  }
  // Paint calls are recorded as strings, so a call matches only if every coordinate and colour in
  // it is exact.
  bool Painted(const std::string& call) const {
    return std::find(window->painted.begin(), window->painted.end(), call) != window->painted.end();
  }

  fakes::FakeWindow* window = nullptr;

 private:
  std::unique_ptr<TAddSpecial> m_dialog;
};

struct DialogCase {
  int dpi;
  Rect bounds;  // centred on the 1280 x 800 primary
  Rect kinds;
  Rect parameter1;
  Rect parameter2;
  Rect swatch;
  Point apply;  // the Apply picture's corner
  int picture;  // its size
  std::string firstLabel;
};
// Each number is its 96-DPI value times dpi/96, rounded to nearest: the 371 x 131 dialog becomes
// 464 x 164 at 120 (from 463.75 x 163.75). Left and top centre it on 1280 x 800, e.g. (1280 - 371)
// / 2 = 454.5, kept as 454.
const DialogCase kDialogs[] = {
    {96,
     {454, 334, 454 + 371, 334 + 131},
     {16, 16, 137, 109},
     {216, 16, 357, 35},
     {216, 40, 357, 59},
     {338, 64, 357, 83},
     {292, 98},
     16,
     "text 144,18,209,31 @144,18 'Number' FFFFFF on 000000"},
    {120,
     {408, 318, 408 + 464, 318 + 164},
     {20, 20, 171, 136},
     {270, 20, 446, 44},
     {270, 50, 446, 74},
     {423, 80, 446, 104},
     {365, 123},
     20,
     "text 180,23,261,39 @180,23 'Number' FFFFFF on 000000"},
    {144,
     {361, 301, 361 + 557, 301 + 197},
     {24, 24, 206, 164},
     {324, 24, 536, 53},
     {324, 60, 536, 89},
     {507, 96, 536, 125},
     {438, 147},
     24,
     "text 216,27,314,47 @216,27 'Number' FFFFFF on 000000"},
    {192,
     {269, 269, 269 + 742, 269 + 262},
     {32, 32, 274, 218},
     {432, 32, 714, 70},
     {432, 80, 714, 118},
     {676, 128, 714, 166},
     {584, 196},
     32,
     "text 288,36,418,62 @288,36 'Number' FFFFFF on 000000"},
};

TEST_F(AddSpecialScaleTest, EveryPartAtTheDpiOfItsMonitor) {
  for (const DialogCase& c : kDialogs) {
    SCOPED_TRACE(c.dpi);
    TAddSpecial& dialog = Create(c.dpi);
    dialog.Open({0, 0}, 0);
    EXPECT_EQ(window->bounds, c.bounds);
    EXPECT_EQ(window->listBoxes.at(TAddSpecial::kKindList)->bounds, c.kinds);
    EXPECT_EQ(window->editBoxes.at(TAddSpecial::kParameter1)->bounds, c.parameter1);
    EXPECT_EQ(window->editBoxes.at(TAddSpecial::kParameter2)->bounds, c.parameter2);
    // The frame is 2 pixels at 96 and scales with the rest, e.g. 3 at 144, where the fill is
    // 0,0,557,3.
    const int frame = Scale{c.dpi}(2);
    const int w = c.bounds.Width();
    EXPECT_TRUE(Painted("fill 0,0," + std::to_string(w) + "," + std::to_string(frame) + " AFAFAF"))
        << "the raised frame";
    EXPECT_TRUE(Painted(c.firstLabel)) << "the label is a scaled line high";

    // The swatch answers on its scaled rectangle, to its last pixel and not beyond.
    ChooseKind(4);
    // Rectangles exclude their right and bottom edges. At x = right the press misses the swatch;
    // at right - 1 it hits and opens the colour dialog once.
    Press({c.swatch.right, c.swatch.bottom - 1});
    EXPECT_TRUE(fake.dialogs.colorPresets.empty());
    Press({c.swatch.right - 1, c.swatch.bottom - 1});
    EXPECT_EQ(fake.dialogs.colorPresets.size(), 1u);
    fake.dialogs.colorPresets.clear();

    // Apply on the last pixel of its scaled picture.
    ChooseKind(0);
    window->editBoxes.at(TAddSpecial::kParameter1)->text = "1";
    const size_t before = Table().Count();
    // The picture's last pixel, corner plus size minus 1, still counts as Apply. With one
    // placeholder requested, the table grows by exactly one.
    Press({c.apply.x + c.picture - 1, c.apply.y + c.picture - 1});
    EXPECT_FALSE(window->visible);
    EXPECT_EQ(Table().Count(), before + 1);
  }
}

TEST_F(AddSpecialScaleTest, ANewDpiLaysItOutAgainWhereTheSystemSuggests) {
  TAddSpecial& dialog = Create(96);
  dialog.Open({0, 0}, 0);
  fakes::FakeEditBox& first = *window->editBoxes.at(TAddSpecial::kParameter1);
  // Clearing the face shows that the DPI change sets the font again rather than keeping the old
  // one.
  first.font.Face.clear();
  window->dpi = 144;
  // The system suggests 550 x 190 at {100, 50}. The dialog takes only the position and sizes
  // itself to its own 557 x 197 at 144.
  window->events.FormDpiChanged(144, {100, 50, 650, 240});
  EXPECT_EQ(dialog.Dpi(), 144);
  EXPECT_EQ(window->bounds, (Rect{100, 50, 100 + 557, 50 + 197})) << "its own size at 144";
  EXPECT_EQ(window->listBoxes.at(TAddSpecial::kKindList)->bounds, (Rect{24, 24, 206, 164}));
  EXPECT_EQ(first.bounds, (Rect{324, 24, 536, 53}));
  EXPECT_EQ(first.font.Face, "MS Sans Serif") << "given again, to be made at the new DPI";
  window->Repaint();
  EXPECT_TRUE(Painted("fill 0,0,557,3 AFAFAF"));
  // Apply's picture is 24 pixels at 144, starting at {438, 147}, so +23 is its last pixel.
  Press({438 + 23, 147 + 23});  // Apply's scaled picture
  EXPECT_FALSE(window->visible);
}

// The scale changed while the dialog was hidden: the next opening lays it out at the window's
// DPI, centred again.
TEST_F(AddSpecialScaleTest, OpeningAfterAHiddenChangeLaysItOutAtTheWindowsDpi) {
  TAddSpecial& dialog = Create(96);
  // Changed while hidden, with no DPI event. Open itself reads the window's DPI and centres again:
  // (1280 - 742) / 2 = 269.
  window->dpi = 192;
  dialog.Open({0, 0}, 0);
  EXPECT_EQ(dialog.Dpi(), 192);
  EXPECT_EQ(window->bounds, (Rect{269, 269, 269 + 742, 269 + 262}));
  EXPECT_EQ(window->editBoxes.at(TAddSpecial::kParameter2)->bounds, (Rect{432, 80, 714, 118}));
}

}  // namespace
}  // namespace tarnwick
