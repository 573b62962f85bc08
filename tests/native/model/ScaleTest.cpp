#include <gtest/gtest.h>

#include "model/Geometry.h"

namespace tarnwick {
namespace {

// Rounds as MulDiv(v, dpi, 96) does: to the nearest, halves away from zero.
TEST(Scale, DesignUnitsToPixelsAtEachDpi) {
  struct Case {
    int dpi, design, pixels;
  } cases[] = {
      {96, 20, 20},  {120, 20, 25}, {144, 20, 30},   {192, 20, 40},   {144, 1, 2},
      {120, 1, 1},   {120, 2, 3},   {144, 418, 627}, {144, 330, 495}, {120, -3, -4},
      {144, -1, -2}, {96, -7, -7},  {168, 13, 23},   {144, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scale{c.dpi}(c.design), c.pixels) << c.design << " at " << c.dpi;
  }
}

// Rectangles that touch in design units still touch once scaled: edges scale, not sizes.
TEST(Scale, AdjoiningRectanglesStayAdjoining) {
  for (const int dpi : {96, 120, 144, 168, 192}) {
    const Scale scale{dpi};
    for (int top = 0; top < 100; top += 7) {
      const Rect upper = scale(Rect{0, top, 10, top + 7});
      const Rect lower = scale(Rect{0, top + 7, 10, top + 14});
      EXPECT_EQ(upper.bottom, lower.top) << dpi;
    }
  }
  EXPECT_EQ(Scale{144}(Rect{3, 5, 13, 25}), (Rect{5, 8, 20, 38}));
  EXPECT_EQ(Scale{144}(Point{3, 5}), (Point{5, 8}));
  EXPECT_EQ(Scale{192}(Size{3, 5}), (Size{6, 10}));
}

}  // namespace
}  // namespace tarnwick
