#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/MenuWindowFixture.h"
#include "options/TOptions.h"
#include "storage/ConfigurationSync.h"

namespace tarnwick {
namespace {

using testing_support::Configuration;
using testing_support::ItemSection;

TEST(ConfigurationSync, TheDecisionTable) {
  struct Case {
    DiskState disk;
    bool ownChange;
    ChangeAction onChange;
    SaveAction onSave;
  };
  const Case cases[] = {
      // Our own write (or nobody's): nothing to take in, a save writes.
      {DiskState::Ours, false, ChangeAction::Nothing, SaveAction::Write},
      {DiskState::Ours, true, ChangeAction::Nothing, SaveAction::Write},
      // Another program's change: taken in while nothing of ours would be lost; else the
      // save keeps it aside before it writes.
      {DiskState::Changed, false, ChangeAction::Reload, SaveAction::TakeTheirs},
      {DiskState::Changed, true, ChangeAction::Nothing, SaveAction::KeepTheirsAside},
      // Bytes that hold no configuration (half written, emptied) are never loaded over the
      // menus; a save keeps them aside.
      {DiskState::Unusable, false, ChangeAction::Nothing, SaveAction::KeepTheirsAside},
      {DiskState::Unusable, true, ChangeAction::Nothing, SaveAction::KeepTheirsAside},
      // The file is gone: nothing to load, the save writes it anew.
      {DiskState::Gone, false, ChangeAction::Nothing, SaveAction::Write},
      {DiskState::Gone, true, ChangeAction::Nothing, SaveAction::Write},
      // The file cannot be read now: nothing to load, and the save's write says why it fails.
      {DiskState::Unreadable, false, ChangeAction::Nothing, SaveAction::Write},
      {DiskState::Unreadable, true, ChangeAction::Nothing, SaveAction::Write},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.disk)) + (c.ownChange ? " own" : " none"));
    EXPECT_EQ(DecideOnChange(c.disk, c.ownChange), c.onChange);
    EXPECT_EQ(DecideOnSave(c.disk, c.ownChange), c.onSave);
  }
}

// The program started over the fakes; another program then writes its configuration file.
class LiveReloadTest : public testing_support::MenuWindowFixture {
 protected:
  void SetUp() override {
    Start(Configuration(1, 2, "", ItemSection("Notepad", "C:\\notepad.exe", 0, 0)));
  }
  std::string& File() { return fake.files.files[fake.ConfigPath()]; }
  // A text editor adds an item, with a hotkey, to the file as it is now.
  void HandEdit() {
    File() +=
        "\r\n[Calc]\r\nExec=C:\\calc.exe\r\nIcon=-1\r\nColumn=0\r\nRow=1\r\nMod=2\r\n"
        "KeyCode=67\r\n";
    fake.host.FolderChanged();
  }
  bool Has(const std::string& description) {
    for (const Item& item : Table().Items()) {
      if (item.Description == description) return true;
    }
    return false;
  }
  std::vector<std::string> Aside() {
    std::vector<std::string> found;
    for (const auto& [path, contents] : fake.files.files) {
      if (path.starts_with(fake.host.folder + "Tarnwick 2")) found.push_back(path);
    }
    return found;
  }
};

TEST_F(LiveReloadTest, TheWatchIsOnTheConfigurationsFolder) {
  EXPECT_EQ(fake.host.watchedFolder + "\\", fake.host.folder);
}

TEST_F(LiveReloadTest, AHandEditIsTakenInWhenTheProgramHasNoChangeOfItsOwn) {
  app->Options().ShowPage(OptionsPage::Popup);
  PopUp();
  HandEdit();
  EXPECT_TRUE(Has("Calc"));
  EXPECT_TRUE(Has("Notepad"));
  ASSERT_EQ(fake.hotkeys.registered.size(), 1u) << "the new item's hotkey";
  EXPECT_EQ(fake.hotkeys.registered[0].key, 67);
  EXPECT_EQ(menu->Grid().rows, 2);
  EXPECT_TRUE(menu->IsMenuVisible()) << "the menu shown follows";

  // Settings, menus and the pages follow too.
  File() = Configuration(1, 1, "Sensitive=0\nBackground=255\n",
                         ItemSection("Other", "C:\\other.exe", 0, 0)) +
           "[Menu]\nTarnwick=0\nSecond=4\n";
  fake.host.FolderChanged();
  EXPECT_EQ(Options().Sensitive, 0);
  EXPECT_EQ(Options().Background, 255u);
  EXPECT_FALSE(Has("Calc"));
  EXPECT_TRUE(fake.hotkeys.registered.empty()) << "the removed item's hotkey is released";

  // Nothing is lost at the exit: the save writes what was taken in.
  OptionsWindow().events.FormClose();
  EXPECT_NE(File().find("[Other]"), std::string::npos);
  EXPECT_TRUE(fake.dialogs.warnings.empty());
  EXPECT_TRUE(Aside().empty());
}

TEST_F(LiveReloadTest, OurOwnWriteIsNotTakenForAnotherProgramsChange) {
  int reloads = 0;
  app->State().SetReloadListener([&] { ++reloads; });
  Options().Sensitive = 1;
  ASSERT_TRUE(app->State().Save());
  fake.host.FolderChanged();  // the save's own temporary file, backup and rename
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(Options().Sensitive, 1);
  EXPECT_FALSE(app->State().HasOwnChange());
}

TEST_F(LiveReloadTest, WhenBothChangedTheSaveKeepsTheOtherVersionAsideAndSaysSoOnce) {
  Options().Sensitive = 0;  // a change of the program's own
  HandEdit();
  EXPECT_FALSE(Has("Calc")) << "the program's change is not thrown away";
  const std::string theirs = File();

  ASSERT_TRUE(app->State().Save());
  const std::vector<std::string> aside = Aside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(fake.files.files.at(aside[0]), theirs) << "the other version, byte for byte";
  EXPECT_TRUE(aside[0].ends_with(".ini"));
  EXPECT_NE(File().find("Sensitive=0"), std::string::npos) << "ours is saved";
  ASSERT_EQ(fake.dialogs.warnings.size(), 1u);
  EXPECT_NE(fake.dialogs.warnings[0].find(aside[0]), std::string::npos) << "named";

  // Said once: the next save is an ordinary one.
  Options().Sensitive = 1;
  ASSERT_TRUE(app->State().Save());
  EXPECT_EQ(fake.dialogs.warnings.size(), 1u);
  EXPECT_EQ(Aside().size(), 1u);
}

TEST_F(LiveReloadTest, APendingItemEditCountsAsAChangeOfTheProgramsOwn) {
  app->Options().EditCell({0, 0, 0});
  app->Options().Editor().EDescriptionChange("Renamed");
  HandEdit();
  EXPECT_FALSE(Has("Calc"));
  EXPECT_EQ(app->Options().Editor().Texts().description, "Renamed") << "the edit stays";
}

TEST_F(LiveReloadTest, AGoneUnreadableOrHalfWrittenFileIsWaitedOut) {
  const std::string before = File();
  fake.files.unreadable = fake.ConfigPath();
  fake.host.FolderChanged();
  EXPECT_TRUE(Has("Notepad"));
  fake.files.unreadable.clear();

  File() = "";  // an editor that truncates first
  fake.host.FolderChanged();
  EXPECT_TRUE(Has("Notepad"));

  fake.files.files.erase(fake.ConfigPath());
  fake.host.FolderChanged();
  EXPECT_TRUE(Has("Notepad"));
  // The save writes the file anew.
  ASSERT_TRUE(app->State().Save());
  EXPECT_NE(File().find("[Notepad]"), std::string::npos);
  EXPECT_TRUE(fake.dialogs.errors.empty());
}

TEST_F(LiveReloadTest, ASaveWithNothingOfItsOwnTakesTheNewerFileInsteadOfWritingOverIt) {
  // The change arrives just before the save, before the watch told of it.
  File() += "\r\n[Calc]\r\nExec=C:\\calc.exe\r\n";
  const std::string theirs = File();
  ASSERT_TRUE(app->State().Save());
  EXPECT_EQ(File(), theirs);
  EXPECT_TRUE(Has("Calc"));
  EXPECT_TRUE(Aside().empty());
}

}  // namespace
}  // namespace tarnwick
