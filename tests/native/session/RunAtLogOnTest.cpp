/*
 * Tests check UpdateRunKey against a fake run list, then the run entry as Application's save
 * drives it. The table test seeds each list with an unrelated "Other" value and an optional
 * earlier entry, and compares the whole map afterwards. The save test walks through one
 * application's saves in order: a first save writes the entry, turning Startup off removes it, a
 * refused write is reported, and a failed file write stops the save before the entry.
 */
#include "session/RunAtLogOn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Application.h"
#include "fakes/FakePlatform.h"

namespace tarnwick {
namespace {

TEST(RunAtLogOn, TheEntryFollowsTheSetting) {
  struct Case {
    const char* name;
    bool startup;
    const char* before;  // the entry before, or null
    std::string path;
    const char* after;  // the entry after, or null
  };
  const Case cases[] = {
      {"on", true, nullptr, "C:\\Tools\\Tarnwick.exe", "C:\\Tools\\Tarnwick.exe"},
      {"on, moved", true, "C:\\Old\\Tarnwick.exe", "D:\\Tarnwick.exe", "D:\\Tarnwick.exe"},
      {"a blank in the path is quoted", true, nullptr, "C:\\Program Files\\Tarnwick\\Tarnwick.exe",
       "\"C:\\Program Files\\Tarnwick\\Tarnwick.exe\""},
      {"off", false, "C:\\Tools\\Tarnwick.exe", "C:\\Tools\\Tarnwick.exe", nullptr},
      {"off, already absent", false, nullptr, "C:\\Tools\\Tarnwick.exe", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeRunList runList;
    runList.entries["Other"] = "other.exe";
    if (c.before) runList.entries[kRunValueName] = c.before;
    // Every table case, both the removals and the writes, must return true; only the refusing list
    // below returns false.
    EXPECT_TRUE(UpdateRunKey(runList, c.startup, c.path));
    std::map<std::string, std::string> expected{{"Other", "other.exe"}};
    if (c.after) expected[kRunValueName] = c.after;
    // Matching the whole map, not just the entry, shows that "Other" survives every case and that
    // no second value appears.
    EXPECT_EQ(runList.entries, expected);
  }
  fakes::FakeRunList refusing;
  refusing.refuse = true;
  EXPECT_FALSE(UpdateRunKey(refusing, true, "C:\\Tarnwick.exe"));
  EXPECT_TRUE(UpdateRunKey(refusing, false, "C:\\Tarnwick.exe"))
      << "a delete that fails is no error";
}

// Every save ends with the entry; a refused write is reported after the file was written, and
// the entry does not change without a save.
TEST(RunAtLogOn, EverySaveUpdatesTheEntryAndReportsARefusal) {
  fakes::FakePlatform fake;
  fake.host.folder = "C:\\Program Files\\Tarnwick\\";
  fake.files.files[fake.ConfigPath()] = "[Setting]\r\nVersion=2.0\r\nStartup=1\r\n";
  Application app(fake.platform);
  app.Start();
  EXPECT_TRUE(fake.runList.entries.empty()) << "nothing is written at start";

  ASSERT_TRUE(app.State().Save());
  // The blank in the folder makes this path quoted, as in the table's third case.
  EXPECT_EQ(fake.runList.entries[kRunValueName], "\"C:\\Program Files\\Tarnwick\\Tarnwick.exe\"");

  app.State().Options().Startup = false;
  EXPECT_EQ(fake.runList.entries.count(kRunValueName), 1u) << "not before the save";
  ASSERT_TRUE(app.State().Save());
  EXPECT_EQ(fake.runList.entries.count(kRunValueName), 0u);

  app.State().Options().Startup = true;
  fake.runList.refuse = true;
  EXPECT_FALSE(app.State().Save());
  // Since the file is written before the entry, a refused entry still leaves the file saved, yet
  // the save returns false with exactly this one error.
  EXPECT_EQ(fake.dialogs.errors, std::vector<std::string>{"Failed to set data for 'Tarnwick'"});
  EXPECT_NE(fake.files.files[fake.ConfigPath()].find("Startup=1"), std::string::npos)
      << "the file was written";

  fake.files.failStep = fakes::FakeFileSystem::Step::Create;
  fake.runList.refuse = false;
  app.State().Options().Autosave = false;  // something for the save to write
  // Startup is true again and the previous save removed the entry, so an entry here would mean the
  // save reached the run list after its file write failed.
  EXPECT_FALSE(app.State().Save(Session::FailureReport::DebuggerOutput));
  EXPECT_EQ(fake.runList.entries.count(kRunValueName), 0u)
      << "a failed file write stops the save before the entry";
}

}  // namespace
}  // namespace tarnwick
