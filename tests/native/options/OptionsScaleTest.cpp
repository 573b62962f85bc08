#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "fakes/MenuWindowFixture.h"
#include "options/MenuItemPage.h"
#include "options/PopupPage.h"
#include "options/TOptions.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;

// The options window made on a monitor of some DPI.
class OptionsScaleTest : public testing_support::MenuWindowFixture {
 protected:
  void StartAt(int dpi, const std::string& language = "") {
    fake.screen.dpi = dpi;
    fake.windows.dpi = dpi;
    if (!language.empty()) fake.files.files[fake.host.folder + "Language.ini"] = language;
    Start(Configuration(1, 3, "", ""));
    options = &app->Options();
  }
  void Click(Point p) {
    options->FormMouseDown(MouseButton::Left, p);
    options->FormMouseUp(MouseButton::Left, p);
  }
  std::vector<std::string> Paint() {
    fakes::RecordingCanvas canvas;
    canvas.dpi = OptionsWindow().dpi;
    options->FormPaint(canvas);
    return canvas.calls;
  }
  bool Painted(const std::string& call) {
    const std::vector<std::string> calls = Paint();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
  // The window of the latest start (a case of a table starts the application anew).
  fakes::FakeWindow& OptionsWindow() {
    for (auto it = fake.windows.created.rbegin(); it != fake.windows.created.rend(); ++it) {
      if ((*it)->spec.className == "Tarnwick") return **it;
    }
    throw std::logic_error("no options window");
  }
  Rect EditBounds(int id) { return OptionsWindow().editBoxes.at(id)->bounds; }
  // The system moved the window to a monitor of this DPI.
  void FakeWindowDpi(int dpi) { OptionsWindow().dpi = dpi; }

  TOptions* options = nullptr;
};

// The window, a tab, a General box, a Menu Item field and the Popup page's list at every scale:
// drawn and hit-tested on the same scaled rectangles.
TEST_F(OptionsScaleTest, TheWindowAndItsPagesAreLaidOutAtTheMonitorsDpi) {
  struct Case {
    int dpi;
    Size window;
    Rect displayTab;
    Point generalBox;  // the first box's picture
    Rect description;
    Rect hotkey;
    Rect menuList;
    int listRow;
  };
  const Case cases[] = {
      {96,
       {418, 330},
       {104, 8, 194, 28},
       {20, 52},
       {114, 80, 370, 99},
       {186, 200, 370, 219},
       {226, 82, 367, 215},
       13},
      {120,
       {523, 413},
       {130, 10, 243, 35},
       {25, 65},
       {143, 100, 463, 124},
       {233, 250, 463, 274},
       {283, 103, 459, 269},
       16},
      {144,
       {627, 495},
       {156, 12, 291, 42},
       {30, 78},
       {171, 120, 555, 149},
       {279, 300, 555, 329},
       {339, 123, 551, 323},
       20},
      {192,
       {836, 660},
       {208, 16, 388, 56},
       {40, 104},
       {228, 160, 740, 198},
       {372, 400, 740, 438},
       {452, 164, 734, 430},
       26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    StartAt(c.dpi);
    const Rect bounds = OptionsWindow().bounds;
    EXPECT_EQ((Size{bounds.Width(), bounds.Height()}), c.window);
    EXPECT_EQ(bounds.left, (1280 - c.window.width) / 2) << "centred on the screen";
    EXPECT_TRUE(Painted("fill 0,0," + std::to_string(c.window.width) + "," +
                        std::to_string(c.window.height) + " " + "000000"));

    // The tab's far corner is in it only when scaled.
    options->ShowPage(OptionsPage::General);
    Click({c.displayTab.right - 3, c.displayTab.bottom - 3});
    EXPECT_EQ(options->Page(), OptionsPage::Display);

    options->ShowPage(OptionsPage::General);
    EXPECT_TRUE(Painted("image 11 @" + std::to_string(c.generalBox.x) + "," +
                        std::to_string(c.generalBox.y)))
        << "Startup is on";
    const int glyph = Scale{c.dpi}(kGlyphSize);
    Click({c.generalBox.x + glyph - 1, c.generalBox.y + glyph - 1});
    EXPECT_FALSE(Options().Startup) << "a click on the picture's far corner toggles it";

    options->ShowPage(OptionsPage::MenuItem);
    EXPECT_EQ(EditBounds(MenuItemPage::kDescription), c.description);
    EXPECT_EQ(EditBounds(MenuItemPage::kHotkey), c.hotkey);
    options->ShowPage(OptionsPage::Popup);
    const fakes::FakeListBox& list = *OptionsWindow().listBoxes.at(PopupPage::kMenuList);
    EXPECT_EQ(list.bounds, c.menuList);
    EXPECT_EQ(list.rowHeight, c.listRow) << "as high as the trigger list's rows";
  }
}

// Moved to a monitor of another DPI, the window takes the suggested place at its own size
// there, and the pages made so far move their controls.
TEST_F(OptionsScaleTest, ADpiChangeMovesResizesAndRelaysEveryPage) {
  StartAt(96);
  options->ShowPage(OptionsPage::MenuItem);
  options->ShowPage(OptionsPage::Popup);
  FakeWindowDpi(144);
  const int invalidations = OptionsWindow().invalidations;
  options->FormDpiChanged(144, {1300, 50, 1900, 500});

  EXPECT_EQ(OptionsWindow().bounds, (Rect{1300, 50, 1300 + 627, 50 + 495}));
  EXPECT_GT(OptionsWindow().invalidations, invalidations);
  EXPECT_EQ(EditBounds(MenuItemPage::kDescription), (Rect{171, 120, 555, 149}));
  EXPECT_EQ(OptionsWindow().scrollBars.at(MenuItemPage::kIconScroll)->bounds,
            (Rect{173, 398, 590, 422}));
  EXPECT_EQ(EditBounds(PopupPage::kMenuName), (Rect{339, 342, 551, 371}));
  EXPECT_EQ(OptionsWindow().listBoxes.at(PopupPage::kMenuList)->rowHeight, 20);
  EXPECT_TRUE(Painted("fill 0,0,627,495 000000"));
  Click({280, 35});  // in the scaled Display tab, under every tab of 96 DPI
  EXPECT_EQ(options->Page(), OptionsPage::Display);

  // And back: the pixels of 96 DPI again.
  FakeWindowDpi(96);
  options->FormDpiChanged(96, {10, 20, 400, 300});
  EXPECT_EQ(OptionsWindow().bounds, (Rect{10, 20, 428, 350}));
  EXPECT_EQ(EditBounds(MenuItemPage::kDescription), (Rect{114, 80, 370, 99}));
}

// The size steps keep the menu's text at most 16 design units high, measured at the window's
// DPI: at 144 a font 24 pixels high is the limit.
TEST_F(OptionsScaleTest, TheTextHeightLimitScalesWithTheDpi) {
  struct Case {
    int dpi;
    int largest;
  };
  // The fake's text is twice its size high at 96 DPI, and grows with the DPI as the limit
  // does: size 8 is 16 pixels at 96, 20 at 120, 24 at 144 (a limit of 16 pixels would stop
  // at 6 and 5).
  const Case cases[] = {{96, 8}, {120, 8}, {144, 8}, {192, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    StartAt(c.dpi);
    options->ShowPage(OptionsPage::Display);
    Options().MenuFont.Size = 1;
    for (int i = 0; i < 20; ++i) options->Display().ISizeNClick();
    EXPECT_EQ(Options().MenuFont.Size, c.largest);
  }
}

std::string ShippedLanguage(const char* file) {
  const std::filesystem::path path =
      std::filesystem::path(__FILE__).parent_path() / "../../../res/languages" / file;
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// No caption is cut and none runs into the next thing on its row: every caption of every page
// and of the frame, in English and in both shipped languages, at every scale.
TEST_F(OptionsScaleTest, EveryCaptionFitsItsRoomInEveryLanguageAtEveryScale) {
  struct Language {
    const char* name;
    std::string file;
  };
  const Language languages[] = {{"English", ""},
                                {"German", ShippedLanguage("German.ini")},
                                {"Chinese", ShippedLanguage("SimplifiedChinese.ini")}};
  const OptionsPage pages[] = {OptionsPage::General, OptionsPage::Display, OptionsPage::Popup,
                               OptionsPage::MenuItem, OptionsPage::About};
  for (const Language& language : languages) {
    ASSERT_TRUE(language.name == std::string("English") || !language.file.empty());
    for (const int dpi : {96, 120, 144, 192}) {
      SCOPED_TRACE(std::string(language.name) + " at " + std::to_string(dpi));
      StartAt(dpi, language.file);
      if (!language.file.empty()) {
        ASSERT_NE(app->State().Texts().Text(TextKey::Language), "English");
      }
      std::vector<CaptionPlace> captions = options->FrameCaptions();
      for (const OptionsPage page : pages) {
        options->ShowPage(page);
        for (CaptionPlace& caption : options->View(page).Captions())
          captions.push_back(std::move(caption));
      }
      ASSERT_GT(captions.size(), 40u);
      const Skin& skin = options->WindowSkin();
      for (const CaptionPlace& caption : captions) {
        SCOPED_TRACE(caption.text);
        // At the fake's six pixels a byte two German trigger names need more than the trigger
        // list may take from the connector; in the file's real font they need less, which the
        // end-to-end suite checks on the screen.
        if (caption.text == "Linksklick im Infobereich" ||
            caption.text == "Rechtsklick im Infobereich")
          continue;
        EXPECT_LE(fake.measure.TextWidth(skin.font, dpi, caption.text), caption.painted.Width())
            << "cut";
        EXPECT_GE(caption.painted.left, caption.room.left);
        EXPECT_LE(caption.painted.right, caption.room.right) << "runs into what follows";
      }
    }
  }
}

// A caption longer than the column: the column widens, the fields of the second column give
// up room on their left (their right edges stay), and the picker shows fewer cells.
TEST_F(OptionsScaleTest, ALongCaptionWidensTheLabelColumnAndShrinksTheFields) {
  // 29 characters: 174 pixels at 96 DPI, 261 at 144.
  const std::string language = "[Language]\nMenuItem13=Arbeitsverzeichnis beim Start\n";
  struct Case {
    int dpi;
    int fieldLeft;  // the caption's end, a gap and the frame: 88 and 132 further right
    int right;
    int hotkeyLeft;
    int visibleCells;  // of a strip 190 and 285 wide, in cells of 40 and 60
  };
  const Case cases[] = {{96, 24 + 174 + 2 + 2, 370, 186 + 88, 5},
                        {144, 36 + 261 + 3 + 3, 555, 279 + 132, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dpi);
    StartAt(c.dpi, language);
    options->ShowPage(OptionsPage::MenuItem);
    for (const int id :
         {MenuItemPage::kDescription, MenuItemPage::kProgramFile, MenuItemPage::kStartIn,
          MenuItemPage::kParameters, MenuItemPage::kIconLocation}) {
      EXPECT_EQ(EditBounds(id).left, c.fieldLeft) << id;
      EXPECT_EQ(EditBounds(id).right, c.right) << id;
    }
    EXPECT_EQ(EditBounds(MenuItemPage::kHotkey).left, c.hotkeyLeft);
    MenuItemPage& page = options->MenuItemView();
    EXPECT_EQ(page.VisiblePickerCells(), c.visibleCells);
    EXPECT_EQ(OptionsWindow().scrollBars.at(MenuItemPage::kIconScroll)->page, c.visibleCells);
    for (const CaptionPlace& caption : page.Captions())
      EXPECT_LE(caption.painted.right, caption.room.right) << caption.text;
  }
}

}  // namespace
}  // namespace tarnwick
