#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contextmenu/ContextCommands.h"
#include "contextmenu/ContextMenu.h"
#include "fakes/FakePlatform.h"
#include "fakes/MenuWindowFixture.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

// The context menu's pixels at the common scales: entries and frame, the narrowest window,
// and entry 1's highlight in a window 200 pixels wide.
struct ScaleCase {
  int dpi;
  int entryHeight;
  int frame;
  int narrowest;  // the window of captions narrower than the narrowest measured
  Rect entry1;
};
const ScaleCase kScales[] = {
    {96, 20, 2, 70 + 52, {2, 22, 197, 39}},
    {120, 25, 3, 88 + 65, {3, 28, 196, 49}},
    {144, 30, 3, 105 + 78, {3, 33, 195, 59}},
    {192, 40, 4, 140 + 104, {4, 44, 194, 78}},
};

TEST(ContextGeometryAtDpi, SizePlaceAndEntryRectangles) {
  const Rect area{-1920, 0, 0, 1080};  // a monitor left of the primary
  for (const ScaleCase& c : kScales) {
    SCOPED_TRACE(c.dpi);
    const int height = 15 * c.entryHeight + c.frame;
    EXPECT_EQ(PlaceContextMenu({-1900, 100}, area, 10, 15, c.dpi),
              (Rect{-1901, 99, -1901 + c.narrowest, 99 + height}));
    const int wide = 2 * c.narrowest;  // a caption wider than the narrowest sets the width
    const Rect belowRight = PlaceContextMenu({-1900, 100}, area, wide, 3, c.dpi);
    EXPECT_EQ(belowRight.Width(), wide + c.narrowest - Scale{c.dpi}(70));
    // Near the monitor's bottom-right corner it opens up and left, its corner on the cursor.
    EXPECT_EQ(PlaceContextMenu({-1, 1079}, area, 10, 15, c.dpi),
              (Rect{-c.narrowest, 1080 - height, 0, 1080}));
    // It just fits below and right.
    EXPECT_EQ(PlaceContextMenu({-c.narrowest, 1080 - height}, area, 10, 15, c.dpi),
              (Rect{-c.narrowest - 1, 1079 - height, -1, 1079}));
    EXPECT_EQ(ContextEntryRect(1, {200, height}, c.dpi), c.entry1);
  }
}

// The hit test finds each entry on every pixel of its highlight, and nothing on the frame.
TEST(ContextGeometryAtDpi, HitTestsOnThePaintedRectangles) {
  for (const ScaleCase& c : kScales) {
    SCOPED_TRACE(c.dpi);
    const Size window{c.narrowest, 15 * c.entryHeight + c.frame};
    for (int i = 0; i < 15; ++i) {
      const Rect r = ContextEntryRect(static_cast<size_t>(i), window, c.dpi);
      ASSERT_EQ(r.Height(), ContextEntryRect(0, window, c.dpi).Height()) << i;
      for (const Point p : {Point{r.left, r.top}, Point{r.right - 1, r.bottom - 1},
                            Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}}) {
        EXPECT_EQ(ContextEntryAt(p, window, c.dpi), i) << p.x << "," << p.y;
      }
    }
    for (const Point p : {Point{c.frame - 1, 40}, Point{window.width - c.frame, 40},
                          Point{40, c.frame - 1}, Point{40, window.height - c.frame}}) {
      EXPECT_EQ(ContextEntryAt(p, window, c.dpi), -1) << p.x << "," << p.y;
    }
    EXPECT_EQ(ContextEntryAt({c.frame, c.frame}, window, c.dpi), 0);
    EXPECT_EQ(ContextEntryAt({40, window.height - c.frame - 1}, window, c.dpi), 14);
  }
}

// Room for a row or a column is one more row or one narrowest column at the monitor's DPI.
TEST(ContextGeometryAtDpi, RoomRulesNearTheMonitorsEdge) {
  const Size screen{1920, 1080};
  struct Case {
    int dpi;
    int row;     // a row's room
    int column;  // a column's room
  };
  const Case cases[] = {{96, 20, 110}, {120, 25, 138}, {144, 30, 165}, {192, 40, 220}};
  const LanguageTexts texts;
  auto offers = [&](int dpi, Size menuWindow, const std::string& caption) {
    const ContextMenuState state{screen, menuWindow, {}, 1, 1, false, false, dpi};
    const std::vector<ContextEntry> entries = ContextCommands::Entries(state, texts);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ContextEntry& e) { return e.caption == caption; });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    EXPECT_TRUE(offers(c.dpi, {200, 1080 - c.row}, "Add"));
    EXPECT_TRUE(offers(c.dpi, {200, 1080 - c.row}, "Add Special"));
    EXPECT_FALSE(offers(c.dpi, {200, 1080 - c.row + 1}, "Add"));
    EXPECT_FALSE(offers(c.dpi, {200, 1080 - c.row + 1}, "Add Special"));
    EXPECT_TRUE(offers(c.dpi, {1920 - c.column, 200}, "Add Column"));
    EXPECT_FALSE(offers(c.dpi, {1920 - c.column + 1, 200}, "Add Column"));
  }
}

TEST(ContextPaintAtDpi, FrameCaptionPictureAndBarScaleWithTheCanvas) {
  const std::vector<ContextEntry> entries = {{ContextCommand::Add, "Add", 0},
                                             {std::nullopt, kBarCaption, -1}};
  const Size window{183, 63};
  fakes::RecordingCanvas canvas;
  canvas.dpi = 144;
  PaintContextMenu(canvas, window, entries, 0, Palette{}, FontSpec{});
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{
                              "fill 0,0,183,63 000000",
                              "fill 0,0,183,3 AFAFAF",
                              "fill 0,0,3,63 AFAFAF",
                              "fill 0,60,183,63 5F5F5F",
                              "fill 180,0,183,63 5F5F5F",
                              "font MS Sans Serif 8",
                              "text 3,3,178,29 @45,6 'Add' 00FFFF on 800000",
                              "image 0 @5,5",
                              "line 175,44 5,44 5F5F5F w2",
                              "line 175,47 5,47 AFAFAF w2",
                          }));
}

// The context menu of a menu on a monitor at 144 DPI, left of a primary at 96.
class ContextMenuScaleTest : public testing_support::MenuWindowFixture {
 protected:
  void SetUp() override {
    fake.screen.connected = {{0, 0, 1280, 800}, kLeft};
    fake.screen.monitorDpis = {96, 144};
    fake.screen.RefreshMonitors();
    Start(Configuration(2, 3, "",
                        ItemSection("A", "C:\\a.exe", 0, 0) + ItemSection("B", "C:\\b.exe", 0, 1)));
    Options().AllMonitors = true;
  }
  TAMenu& Context() { return app->ContextMenu(); }
  void RightClick(Cell cell) {
    menu->FormMouseMove(CentreOf(cell));
    menu->FormMouseDown(MouseButton::Right, CentreOf(cell));
    menu->FormMouseUp(MouseButton::Right, CentreOf(cell));
  }
  int IndexOf(const std::string& caption) {
    const std::vector<ContextEntry>& entries = Context().Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].caption == caption) return static_cast<int>(i);
    }
    ADD_FAILURE() << caption;
    return 0;
  }
  static constexpr Rect kLeft{-1024, 0, 0, 768};
};

TEST_F(ContextMenuScaleTest, OpensAtItsMenusMonitorsDpiAndRunsTheEntryUnderTheCursor) {
  ContextWindow().dpi = 144;  // the window draws at the monitor it is put on
  menu->ShowMenuAt(kLeft.left, kLeft.bottom - 1, kTriggerBottomLeft);
  RightClick({0, 1});
  ASSERT_TRUE(ContextWindow().visible);
  EXPECT_EQ(Context().Dpi(), 144);
  const Rect bounds = ContextWindow().bounds;
  const size_t count = Context().Entries().size();
  EXPECT_EQ(bounds.Height(), 30 * static_cast<int>(count) + 3);
  // "Remove Column", the widest caption, measured at 144 DPI, beside the pictures' room.
  EXPECT_EQ(bounds.Width(), Scale{144}(6 * 13) + 78);
  EXPECT_TRUE(kLeft.Contains({bounds.left, bounds.top}));
  EXPECT_LE(bounds.right, kLeft.right);
  EXPECT_LE(bounds.bottom, kLeft.bottom);

  // A point in the lower half of the Remove Row entry: at 20 pixels an entry it would be
  // another entry.
  const int removeRow = IndexOf("Remove Row");
  const Point point{60, 30 * removeRow + 27};
  Context().FormMouseMove(point);
  EXPECT_EQ(Context().HotEntry(), removeRow);
  Context().FormMouseUp(MouseButton::Left, point);
  EXPECT_EQ(fake.dialogs.questions,
            std::vector<std::string>{"Warning: Are you sure to remove this row?"});
}

TEST_F(ContextMenuScaleTest, OnThePrimaryItStaysAtItsDpi) {
  PopUp();
  RightClick({0, 1});
  EXPECT_EQ(Context().Dpi(), 96);
  EXPECT_EQ(ContextWindow().bounds.Height(), 20 * static_cast<int>(Context().Entries().size()) + 2);
}

// The window reports another DPI than its monitor's: it is laid out at its own, which the
// painter and the hit test use.
TEST_F(ContextMenuScaleTest, AWindowAtAnotherDpiIsLaidOutAtItsOwn) {
  ContextWindow().dpi = 120;
  menu->ShowMenuAt(kLeft.left, kLeft.bottom - 1, kTriggerBottomLeft);
  RightClick({0, 1});
  EXPECT_EQ(Context().Dpi(), 120);
  EXPECT_EQ(ContextWindow().bounds.Height(), 25 * static_cast<int>(Context().Entries().size()) + 3);

  // The scale changes while it is open: measured and placed again, from the same point.
  const Rect before = ContextWindow().bounds;
  ContextWindow().dpi = 144;
  Context().FormDpiChanged(144, {0, 0, 10, 10});
  const Rect after = ContextWindow().bounds;
  EXPECT_EQ(after.Height(), 30 * static_cast<int>(Context().Entries().size()) + 3);
  EXPECT_EQ((Point{after.left, after.bottom}), (Point{before.left, before.bottom}))
      << "still opened up and right of the cursor";
}

}  // namespace
}  // namespace tarnwick
