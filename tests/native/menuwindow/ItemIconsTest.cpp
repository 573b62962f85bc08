#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MenuWindowFixture.h"
#include "options/ItemEditor.h"
#include "options/TOptions.h"

namespace tarnwick {
namespace {

using testing_support::ItemSection;

// Two menus: "Tarnwick" (id 0, 1 x 4) with two items of one program, one of an icon file and
// one built-in picture; "Other" (id 1, 1 x 1) with an item of another program.
const std::string kMenus =
    "[Setting]\nVersion=2.0\n[Menu]\nTarnwick=0\nOther=1\n[Menu Column]\nTarnwick=1\nOther=1\n"
    "[Menu Row]\nTarnwick=4\nOther=1\n" +
    ItemSection("A", "C:\\a.exe", 0, 0, "Icon=Default Icon\n") +
    ItemSection("B", "C:\\a.exe", 0, 1, "Icon=Default Icon\n") +
    ItemSection("C", "C:\\c.exe", 0, 2, "Icon=C:\\icons.dll\nIndex=3\n") +
    ItemSection("E", "C:\\e.exe", 0, 3, "Icon=7\n") +
    ItemSection("D", "C:\\d.exe", 0, 0, "Icon=Default Icon\nType=1\n");

// The icons of a load are extracted when their menu first shows, or in idle time, not at the
// start; each program's icon once.
class ItemIconsTest : public testing_support::MenuWindowFixture {
 protected:
  int ImageOf(const std::string& description) {
    for (const Item& item : Table().Items()) {
      if (item.Description == description) return item.ImageIndex;
    }
    ADD_FAILURE() << "no item " << description;
    return -1;
  }
  std::vector<std::string> ImagesPainted() {
    MenuWindow().Repaint();
    std::vector<std::string> images;
    for (const std::string& call : MenuWindow().painted) {
      if (call.rfind("image ", 0) == 0) images.push_back(call.substr(0, call.find(' ', 6)));
    }
    return images;
  }
  void IdleTick() { MenuWindow().events.FormTimer(TTarnwick::kIconTimerId); }
  bool IdleTimerRuns() { return MenuWindow().timers.count(TTarnwick::kIconTimerId) == 1; }
};

TEST_F(ItemIconsTest, TheFirstPopOfAMenuShowsTheIconsTheStartLeftOut) {
  Start(kMenus);
  EXPECT_TRUE(fake.icons.calls.empty()) << "no extraction at the start";
  EXPECT_EQ(ImageOf("A"), kImageNotExtracted);
  EXPECT_EQ(ImageOf("E"), 7) << "a built-in picture needs no extraction";

  PopUp();
  EXPECT_EQ(fake.icons.calls, (std::vector<std::string>{"assoc:C:\\a.exe", "file:C:\\icons.dll,3"}))
      << "the shown menu's icons, each program once; not the other menu's";
  EXPECT_EQ(ImagesPainted(),
            (std::vector<std::string>{"image 30", "image 30", "image 31", "image 7"}));
  EXPECT_EQ(ImageOf("D"), kImageNotExtracted);

  menu->HideMenu();
  PopUp();
  EXPECT_EQ(fake.icons.calls.size(), 2u) << "a second pop extracts nothing again";
}

TEST_F(ItemIconsTest, IdleTicksExtractAFewIconsEachUntilNoneAreLeft) {
  Start(kMenus + ItemSection("F", "C:\\f.exe", 0, 0, "Icon=Default Icon\nType=1\n"));
  ASSERT_TRUE(IdleTimerRuns());
  IdleTick();
  EXPECT_EQ(fake.icons.calls.size(), static_cast<size_t>(TTarnwick::kIconsPerTick));
  EXPECT_EQ(ImageOf("B"), ImageOf("A")) << "shared, and no extraction of its own";
  while (IdleTimerRuns() && fake.icons.calls.size() < 10) IdleTick();
  EXPECT_FALSE(IdleTimerRuns());
  EXPECT_EQ(fake.icons.calls, (std::vector<std::string>{"assoc:C:\\a.exe", "file:C:\\icons.dll,3",
                                                        "assoc:C:\\d.exe", "assoc:C:\\f.exe"}));
  for (const char* name : {"A", "C", "D", "F"}) EXPECT_GE(ImageOf(name), 30) << name;

  PopUp();
  EXPECT_EQ(fake.icons.calls.size(), 4u) << "the pop finds every icon there";
  EXPECT_EQ(ImagesPainted(),
            (std::vector<std::string>{"image 30", "image 30", "image 31", "image 7"}));
}

TEST_F(ItemIconsTest, AStartWithoutFileIconsRunsNoIdleTimer) {
  Start(kMenus.substr(0, kMenus.find("[A]")) + ItemSection("E", "C:\\e.exe", 0, 3, "Icon=7\n"));
  EXPECT_FALSE(IdleTimerRuns());
}

// An item added after the load, here by the item editor, gets its icon at once; the editor's
// picker still gets the file's icons.
TEST_F(ItemIconsTest, AnItemTheEditorStoresGetsItsIconAtOnce) {
  Start(kMenus);
  ItemEditor& editor = app->Options().Editor();
  fake.icons.iconCounts["C:\\other.dll"] = 4;
  editor.EditCell({0, 3, 0});
  editor.EIconLocationChange("C:\\other.dll");
  EXPECT_EQ(fake.icons.picker, "file:C:\\other.dll,4");
  ASSERT_TRUE(editor.CommitItemEditor());
  EXPECT_EQ(fake.icons.calls, std::vector<std::string>{"file:C:\\other.dll,0"});
  EXPECT_EQ(ImageOf("E"), 30);
}

}  // namespace
}  // namespace tarnwick
