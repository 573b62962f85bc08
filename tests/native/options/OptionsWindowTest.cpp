/*
 * Drives the options window of a started application through mouse presses, releases and double
 * clicks at client points, then checks the settings, the session flags, the item table and the
 * recorded paint calls. StartWith starts the application from a configuration built from settings
 * and item sections, and keeps a pointer to its options window. Click, DoubleClick and Paint all
 * go through that pointer, so StartWith must run before any of them. The point helpers turn
 * page-relative layout into client coordinates by adding the page origin 8,40. Separate tests
 * cover when each page's controls are made and how FitPath shortens a path to a pixel width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fakes/MenuWindowFixture.h"
#include "options/AboutPage.h"
#include "options/MenuItemPage.h"
#include "options/PopupPage.h"
#include "options/TOptions.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

// These are compared directly with stored colours, and as six hex digits against paint calls such
// as "'White' 00FFFF".
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kYellow = 0x00FFFF;

// The options window of a started application, driven as its window hands on the mouse.
class OptionsWindowTest : public testing_support::MenuWindowFixture {
 protected:
  // The options pointer is set only after Start has built the application, so every helper below
  // depends on this call coming first.
  void StartWith(const std::string& settings = "", const std::string& items = "") {
    Start(Configuration(1, 3, settings, items));
    options = &app->Options();
  }
  // A click is a press and a release at the same point; the tab test shows that a release over a
  // different point does not count.
  void Click(Point p) {
    options->FormMouseDown(MouseButton::Left, p);
    options->FormMouseUp(MouseButton::Left, p);
  }
  // Sends the events in the order of a real double click: a full click, then the double-click
  // event and a second release. The tests expect this to act twice.
  void DoubleClick(Point p) {
    Click(p);
    options->FormMouseDoubleClick(MouseButton::Left, p);
    options->FormMouseUp(MouseButton::Left, p);
  }
  // Each canvas call is recorded as one string, so Painted can look for an exact match, such as
  // "image 11 @20,244".
  std::vector<std::string> Paint() {
    fakes::RecordingCanvas canvas;
    options->FormPaint(canvas);
    return canvas.calls;
  }
  bool Painted(const std::string& call) {
    const std::vector<std::string> calls = Paint();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

  // Points into the running application, which owns the window; it stays null until StartWith.
  TOptions* options = nullptr;
};

// Client points: the pages lie at 8,40; a General box's picture at 12 and its caption at 32.
Point GeneralBox(int top) { return {8 + 12 + 4, 40 + top + 4}; }
// GeneralBox(12) gives 24,56, and the box picture is drawn 4 pixels up and to the left of it, at
// 20,52. The caption point lies 18 pixels further right in the same row.
Point GeneralCaption(int top) { return {8 + 32 + 2, 40 + top + 4}; }
// Tab and Apply points are raw client coordinates, not page-relative.
constexpr Point kGeneralTab{50, 18};
constexpr Point kDisplayTab{150, 18};
constexpr Point kAboutTab{400, 18};
constexpr Point kApply{340, 304};

TEST_F(OptionsWindowTest, EachGeneralBoxTogglesItsSettingOnClickAndTwiceOnDoubleClick) {
  // Fullscreen Guard and All Monitors are not given here, so they start from their defaults. The
  // loop reads each flag's value before clicking, so it holds whichever way a flag starts.
  StartWith(
      "Startup=1\nAutosave=1\nTray Menu=0\nHide Dup No=1\nGet Shortcut=0\nTarnwik=1\nExclude "
      "Corners=0\n");
  options->ShowPage(OptionsPage::General);
  struct Case {
    const char* name;
    int top;
    // A pointer to member lets one loop flip, read and compare each boolean setting.
    bool Settings::*setting;
  };
  // Rows are 24 pixels apart. Top 180 is skipped because that row is Popup sensitive, which has
  // three states and is tested separately.
  const Case cases[] = {{"Startup", 12, &Settings::Startup},
                        {"Autosave", 36, &Settings::Autosave},
                        {"Tray Menu", 60, &Settings::TrayMenu},
                        {"Hide Dup No", 84, &Settings::HideDupNo},
                        {"Get Shortcut", 108, &Settings::GetShortcut},
                        {"Tarnwik", 132, &Settings::Tarnwik},
                        {"Exclude Corners", 156, &Settings::ExcludeCorners},
                        {"Fullscreen Guard", 204, &Settings::FullscreenGuard},
                        {"All Monitors", 228, &Settings::AllMonitors}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This is a reference into the live settings, so each click's effect is seen without reading
    // them again.
    bool& setting = Options().*(c.setting);
    const bool before = setting;
    Click(GeneralBox(c.top));
    EXPECT_EQ(setting, !before);
    // Picture 10 shows a box that is off and 11 one that is on. For example, Startup starts at 1,
    // so after the click the test expects "image 10 @20,52".
    EXPECT_TRUE(Painted("image " + std::to_string(before ? 10 : 11) + " @" +
                        std::to_string(GeneralBox(c.top).x - 4) + "," +
                        std::to_string(GeneralBox(c.top).y - 4)));
    // The caption click flips the setting back, so each row ends where it began before the double
    // click.
    Click(GeneralCaption(c.top));
    EXPECT_EQ(setting, before) << "the caption is part of the box";
    DoubleClick(GeneralBox(c.top));
    EXPECT_EQ(setting, before) << "a double click counts twice";
  }
}

TEST_F(OptionsWindowTest, TheTriggerGuardBoxesStandUnderTheOthersWithCaptionsFromTheLanguageFile) {
  // The language file sits in the host folder; its General10 and General11 keys replace the
  // captions of the two guard rows.
  fake.files.files[fake.host.folder + "Language.ini"] =
      "[Language]\nGeneral10=Nicht über Vollbild\nGeneral11=Jeder Bildschirm\n";
  StartWith("All Monitors=1\n");
  options->ShowPage(OptionsPage::General);
  const std::vector<std::string> calls = Paint();
  // A caption's text call starts with its rectangle's top-left corner: 32 right of the box's
  // picture and 2 below it, in the page at 8,40.
  const auto captionAt = [&](const std::string& corner, const std::string& text) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
      return call.starts_with("text " + corner + ",") &&
             call.find("'" + text + "'") != std::string::npos;
    });
  };
  // The guard rows are at tops 204 and 228, so their captions start at 8+32=40 and 40+204+2=246,
  // then 270.
  EXPECT_TRUE(captionAt("40,246", "Nicht über Vollbild"));
  EXPECT_TRUE(captionAt("40,270", "Jeder Bildschirm"));
  // Only All Monitors is stored; the guard shows picture 11 from its default alone.
  EXPECT_TRUE(Painted("image 11 @20,244")) << "the guard is on by default";
  EXPECT_TRUE(Painted("image 11 @20,268")) << "every monitor, as stored";
}

TEST_F(OptionsWindowTest, PopupSensitiveStepsThroughThreeStatesAndTreatsStrayValuesAsTheLast) {
  struct Case {
    int stored;
    int afterClick;
    int afterDoubleClick;
    int glyphShown;
  };
  // 13, 14, 15: least to most filled, for 0, 1, 2.
  const Case cases[] = {{0, 1, 0, 13}, {1, 2, 1, 14}, {2, 0, 2, 15}, {7, 0, 2, 15}, {-2, 0, 2, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case starts a fresh application, so the stored value is read exactly as given.
    StartWith("Sensitive=" + std::to_string(c.stored) + "\n");
    options->ShowPage(OptionsPage::General);
    // Row 180 gives the point 24,224, so the glyph is expected at 20,220.
    const Point box = GeneralBox(180);
    EXPECT_TRUE(Painted("image " + std::to_string(c.glyphShown) + " @20,220"));
    Click(box);
    EXPECT_EQ(Options().Sensitive, c.afterClick);
    DoubleClick(box);
    EXPECT_EQ(Options().Sensitive, c.afterDoubleClick);
  }
}

TEST_F(OptionsWindowTest, TabsBringTheirPagesForwardOnSingleClicksOnly) {
  StartWith();
  // The window is made showing About before any tab is clicked.
  EXPECT_EQ(options->Page(), OptionsPage::About) << "the window is made on the About page";
  Click(kGeneralTab);
  EXPECT_EQ(options->Page(), OptionsPage::General);
  // A press on one tab released over another is no click.
  options->FormMouseDown(MouseButton::Left, kDisplayTab);
  options->FormMouseUp(MouseButton::Left, kAboutTab);
  EXPECT_EQ(options->Page(), OptionsPage::General);
  Click(kDisplayTab);
  EXPECT_EQ(options->Page(), OptionsPage::Display);
  // The General page's boxes are behind the Display page now: a click there changes nothing.
  const bool autosave = Options().Autosave;
  Click(GeneralBox(36));
  EXPECT_EQ(Options().Autosave, autosave);
  // The Popup tab at x 250 and the MenuItem tab at x 340 sit between Display and About.
  Click({250, 18});
  EXPECT_EQ(options->Page(), OptionsPage::Popup);
  Click({340, 18});
  EXPECT_EQ(options->Page(), OptionsPage::MenuItem);
  Click(kAboutTab);
  EXPECT_EQ(options->Page(), OptionsPage::About);
}

TEST_F(OptionsWindowTest, ShowingSetsTheOptionsShareOfDialogOpenAndApplyHidingClearsIt) {
  StartWith();
  EXPECT_FALSE(OptionsWindow().visible);
  EXPECT_FALSE(Flags().OptionsShown);
  // Another owner's dialog flag is set by hand. It must survive the options window hiding, so
  // DialogOpen stays true.
  Flags().CommandDialogOpen = true;  // the context menu's own share, around a box of its own
  options->ShowPage(OptionsPage::Display);
  EXPECT_TRUE(OptionsWindow().visible);
  EXPECT_TRUE(Flags().OptionsShown);
  // Apply applies the changes and hides the window, which clears only the OptionsShown share.
  Click(kApply);
  EXPECT_FALSE(OptionsWindow().visible);
  EXPECT_FALSE(Flags().OptionsShown);
  EXPECT_TRUE(Flags().DialogOpen()) << "the other owner's share stays";
}

TEST_F(OptionsWindowTest, FirstStartShowsTheAboutPage) {
  // An empty configuration file makes this a first start. The application is built and started
  // here rather than through StartWith, so options stays null and the test goes through
  // app->Options().
  fake.files.files[fake.ConfigPath()] = "";
  app = std::make_unique<Application>(fake.platform);
  app->Start();
  EXPECT_TRUE(OptionsWindow().visible);
  EXPECT_EQ(app->Options().Page(), OptionsPage::About);
  EXPECT_TRUE(app->State().Flags().OptionsShown);
}

TEST_F(OptionsWindowTest, TheSizeButtonsCountDoubleClicksAndShowTheSize) {
  StartWith("Font Size=4\n");
  // Sets the working font size directly as well, so the steps start from 4.
  Options().MenuFont.Size = 4;
  options->ShowPage(OptionsPage::Display);
  // The larger button is at page x 112 and the smaller one at page x 80, both on the row at page y
  // 36.
  const Point larger{8 + 112 + 4, 40 + 36 + 4};
  const Point smaller{8 + 80 + 4, 40 + 36 + 4};
  // The double click counts as two steps, taking 4 to 6; one click on the smaller button then
  // gives 5.
  DoubleClick(larger);
  EXPECT_EQ(Options().MenuFont.Size, 6);
  Click(smaller);
  EXPECT_EQ(Options().MenuFont.Size, 5);
  const std::vector<std::string> calls = Paint();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
    return call.find("'5'") != std::string::npos;
  }));
}

TEST_F(OptionsWindowTest, ApplyRecoloursItemsThatWoreTheOldTextColourAndHandsTheMenuItsColours) {
  // White wears the old text colour, Red has a colour of its own, and Default has none. After
  // Apply the first and third should take the new text colour and Red should keep its own.
  StartWith("Text=16777215\n", ItemSection("White", "a.exe", 0, 0, "Color=16777215\n") +
                                   ItemSection("Red", "b.exe", 0, 1, "Color=255\n") +
                                   ItemSection("Default", "c.exe", 0, 2));
  options->ShowPage(OptionsPage::Display);
  // The fake colour dialog returns yellow when the text swatch at page 370,90 is pressed.
  fake.dialogs.chosenColor = kYellow;
  // The text swatch; the colour waits in it until Apply.
  options->FormMouseDown(MouseButton::Left, {8 + 370, 40 + 90});
  options->FormMouseUp(MouseButton::Left, {8 + 370, 40 + 90});
  EXPECT_EQ(Options().Text, kWhite);
  // The menu is shown first so that the refresh caused by Apply can be counted.
  PopUp();
  // Either a repaint or an invalidation counts as a refresh, so their sum is compared.
  const int repaintsBefore = MenuWindow().repaints + MenuWindow().invalidations;

  options->ApplyOptions();
  EXPECT_EQ(Options().Text, kYellow);
  const auto colorOf = [&](const char* description) {
    const ItemTable& table = Table();
    for (size_t i = 0; i < table.Count(); ++i) {
      if (table.At(i).Description == description) return table.At(i).ItemColor;
    }
    // This value matches none of the expected colours, so an item that is missing fails the
    // comparison.
    return Color{0xDEAD};
  };
  EXPECT_EQ(colorOf("White"), kYellow);
  EXPECT_EQ(colorOf("Default"), kYellow);
  EXPECT_EQ(colorOf("Red"), kRed);
  EXPECT_GT(MenuWindow().repaints + MenuWindow().invalidations, repaintsBefore)
      << "the menu showing is refreshed";
  fakes::RecordingCanvas canvas;
  // Paints the menu window itself, to check that the applied colour reaches its item text.
  menu->FormPaint(canvas);
  EXPECT_TRUE(std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const std::string& call) {
    return call.find("'White' 00FFFF") != std::string::npos;
  })) << "the menu paints with the applied colour";
}

TEST_F(OptionsWindowTest, ARefusedItemEditStopsApply) {
  StartWith("Text=16777215\n", ItemSection("White", "a.exe", 0, 0, "Color=16777215\n"));
  options->ShowPage(OptionsPage::Display);
  fake.dialogs.chosenColor = kYellow;
  // Only the press is sent here, yet the last check still expects yellow, so the colour is taken
  // on the press.
  options->FormMouseDown(MouseButton::Left, {8 + 370, 40 + 90});
  // A free cell given a program file and no description: the editor refuses to store it.
  options->EditCell({0, 1, 0});
  options->ShowPage(OptionsPage::MenuItem);
  OptionsWindow().editBoxes.at(MenuItemPage::kProgramFile)->Type("C:\\a.exe");
  // The item editor refuses the cell because it has no description. Apply then stops: it shows one
  // warning, keeps the window open and leaves both the text colour and the item colour white.
  options->ApplyOptions();
  EXPECT_EQ(fake.dialogs.warnings, std::vector<std::string>{"Warning: Description is missing."});
  EXPECT_TRUE(OptionsWindow().visible);
  EXPECT_EQ(Options().Text, kWhite);
  EXPECT_EQ(Table().At(0).ItemColor, kWhite);
  // Once a description is typed, the same Apply goes through: the window hides and the item takes
  // yellow.
  OptionsWindow().editBoxes.at(MenuItemPage::kDescription)->Type("A");
  options->ApplyOptions();
  EXPECT_FALSE(OptionsWindow().visible);
  EXPECT_EQ(Table().At(0).ItemColor, kYellow);
}

TEST_F(OptionsWindowTest, TheLanguageLabelChoosesAFileAndTheLinksOpenTheHomePage) {
  StartWith("Language=C:\\Lang\\Old.ini\n");
  fake.files.files["D:\\Deutsch.ini"] = "[Language]\nLanguage=Deutsch\nGeneral=Allgemein\n";
  options->ShowPage(OptionsPage::About);
  const Point language{8 + 303 + 74 - 4, 40 + 24 + 6};  // right-aligned: its text ends at 377

  // No settings file has been chosen yet, so the fake dialog cancels. It still records the current
  // language file as its preset.
  Click(language);  // cancelled
  ASSERT_EQ(fake.dialogs.settingsFilePresets, std::vector<std::string>{"C:\\Lang\\Old.ini"});
  EXPECT_EQ(Options().LanguageFile, "C:\\Lang\\Old.ini");

  fake.dialogs.chosenSettingsFile = "D:\\Deutsch.ini";
  Click(language);
  EXPECT_EQ(Options().LanguageFile, "D:\\Deutsch.ini");
  // Choosing the file reloads the language texts at once, so the About page paints them straight
  // away.
  EXPECT_EQ(app->State().Texts().Text(TextKey::Language), "Deutsch");
  const std::vector<std::string> calls = Paint();
  const auto shows = [&](const std::string& text) {
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
      return call.find("'" + text + "'") != std::string::npos;
    });
  };
  EXPECT_TRUE(shows("Deutsch"));
  EXPECT_TRUE(shows("Allgemein"));
  EXPECT_TRUE(shows("Tarnwick 2.2 Revision 2"));
  EXPECT_TRUE(shows("Settings and menus are kept in:"));
  EXPECT_TRUE(shows(fake.ConfigPath())) << "where the settings live";

  // The two links sit at page rows 96 and 136; each opens the home page, so two opens are
  // recorded.
  Click({8 + 72 + 2, 40 + 96 + 4});
  Click({8 + 72 + 2, 40 + 136 + 4});
  ASSERT_EQ(fake.shell.opened.size(), 2u);
  for (const auto& opened : fake.shell.opened) {
    EXPECT_EQ(opened.file, AboutOptions::kHomePage);
    EXPECT_EQ(opened.showCommand, 3) << "maximised";
  }
}

TEST(FitPath, APathTooWideGivesUpItsStartFolderByFolder) {
  const FontSpec font;  // 6 pixels a character in the fake
  fakes::FakeTextMeasure measure;
  const std::string path = "C:\\Users\\Me\\AppData\\Tarnwick.ini";  // 33 characters
  // All 33 characters fit at 6 pixels each, so the path comes back whole. At 30 characters,
  // dropping only "C:" would still leave 33 with the prefix, so "Users" goes too and 27 are left.
  EXPECT_EQ(FitPath(measure, font, kDesignDpi, path, 33 * 6), path);
  EXPECT_EQ(FitPath(measure, font, kDesignDpi, path, 30 * 6), "...\\Me\\AppData\\Tarnwick.ini");
  EXPECT_EQ(FitPath(measure, font, kDesignDpi, path, 20 * 6), "...\\Tarnwick.ini");
  // At 5 characters even "...\\Tarnwick.ini" (16) is too wide, so only the backslash goes and the
  // file name is kept whole.
  EXPECT_EQ(FitPath(measure, font, kDesignDpi, path, 5 * 6), "...Tarnwick.ini") << "the name stays";
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// Nothing of a page is made until the page is first shown; then it has all its controls.
TEST_F(OptionsWindowTest, APageShownForTheFirstTimeHasAllItsControls) {
  StartWith();
  fakes::FakeWindow& window = OptionsWindow();
  // Straight after start no page has made any control, hint or view.
  EXPECT_TRUE(window.editBoxes.empty());
  EXPECT_TRUE(window.listBoxes.empty());
  EXPECT_TRUE(window.scrollBars.empty());
  EXPECT_TRUE(window.hints.empty());
  for (const OptionsPage page : {OptionsPage::General, OptionsPage::Display, OptionsPage::Popup,
                                 OptionsPage::MenuItem, OptionsPage::About}) {
    EXPECT_FALSE(options->HasView(page));
  }
  struct Case {
    OptionsPage page;
    std::vector<int> editBoxes;
    std::vector<int> listBoxes;
    std::vector<int> scrollBars;
    size_t hints;
  };
  // Ten hints on Popup and nine on MenuItem; the other pages add no controls.
  const Case cases[] = {
      {OptionsPage::General, {}, {}, {}, 0},
      {OptionsPage::Popup,
       {PopupPage::kMenuName, PopupPage::kRest, PopupPage::kHotkey},
       {PopupPage::kMenuList},
       {},
       10},
      {OptionsPage::MenuItem,
       {MenuItemPage::kDescription, MenuItemPage::kProgramFile, MenuItemPage::kParameters,
        MenuItemPage::kIconLocation, MenuItemPage::kHotkey, MenuItemPage::kStartIn},
       {},
       {MenuItemPage::kIconScroll},
       9},
      {OptionsPage::Display, {}, {}, {}, 0},
      {OptionsPage::About, {}, {}, {}, 0},
  };
  // These collect the ids of every page shown so far, because a page keeps its controls after
  // another page comes to the front.
  std::vector<int> edits;
  std::vector<int> lists;
  std::vector<int> bars;
  // Lists the ids in the container's own order. The edit ids are sorted before comparing, so the
  // window is expected to hold them in ascending id order.
  const auto ids = [](const auto& controls) {
    std::vector<int> out;
    for (const auto& [id, control] : controls) out.push_back(id);
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    options->ShowPage(c.page);
    EXPECT_TRUE(options->HasView(c.page));
    edits.insert(edits.end(), c.editBoxes.begin(), c.editBoxes.end());
    lists.insert(lists.end(), c.listBoxes.begin(), c.listBoxes.end());
    bars.insert(bars.end(), c.scrollBars.begin(), c.scrollBars.end());
    std::sort(edits.begin(), edits.end());
    EXPECT_EQ(ids(window.editBoxes), edits);
    EXPECT_EQ(ids(window.listBoxes), lists);
    EXPECT_EQ(ids(window.scrollBars), bars);
    // General, Display and About expect 0 hints after Popup and MenuItem had some, so the hints
    // change with the page in front.
    EXPECT_EQ(window.hints.size(), c.hints) << "the hints of the page in front";
    for (const int id : c.editBoxes) EXPECT_TRUE(window.editBoxes.at(id)->visible) << id;
    for (const int id : c.listBoxes) EXPECT_TRUE(window.listBoxes.at(id)->visible) << id;
  }
  // Made once: showing a page again makes nothing more.
  options->ShowPage(OptionsPage::Popup);
  // The number of edit boxes made over the whole run equals the total expected, so showing Popup
  // again makes none. MenuItem's boxes are then hidden.
  EXPECT_EQ(window.editBoxOrder.size(), edits.size());
  EXPECT_FALSE(window.editBoxes.at(MenuItemPage::kDescription)->visible);
}

}  // namespace
}  // namespace tarnwick
