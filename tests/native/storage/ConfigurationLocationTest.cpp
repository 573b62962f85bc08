/*
 * Tests where the configuration lives. ChooseConfigurationPath first probes whether the
 * executable's folder can be written, and if so uses the file beside the executable. Otherwise it
 * uses a file in a Tarnwick folder under application data, seeded once from the file beside the
 * executable when it has none. If application data is missing or cannot be written, it falls back
 * to the portable path. The last test runs a whole Session over the fakes to show a load and a
 * save in that read-only case.
 */
#include "storage/ConfigurationLocation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "fakes/FakePlatform.h"
#include "fakes/QuietItemServices.h"
#include "session/Session.h"

namespace tarnwick {
namespace {

const std::string kExeFolder = "C:\\Program Files\\Tarnwick\\";
const std::string kPortable = kExeFolder + "Tarnwick.ini";
const std::string kUserData = "C:\\Users\\Me\\AppData\\Roaming\\";
const std::string kData = kUserData + "Tarnwick\\Tarnwick.ini";

TEST(ConfigurationLocation, PortableWhereTheExecutablesFolderCanBeWrittenElseApplicationData) {
  struct Case {
    const char* name;
    bool exeFolderWritable;
    std::optional<std::string> portableFile;
    std::optional<std::string> dataFile;
    bool userDataWritable;
    std::string userData;
    std::string expected;
    std::optional<std::string> expectedData;  // the application-data file afterwards
  };
  // A read-only executable folder moves the file to application data only when that folder can be
  // made. An empty or read-only user-data path keeps the portable file, even though it cannot be
  // written.
  const Case cases[] = {
      {"portable, file there", true, "[Setting]\n", std::nullopt, true, kUserData, kPortable,
       std::nullopt},
      {"portable, first run", true, std::nullopt, std::nullopt, true, kUserData, kPortable,
       std::nullopt},
      {"portable wins over an application-data file", true, "[Setting]\n", "[Menu]\n", true,
       kUserData, kPortable, "[Menu]\n"},
      {"read-only folder: seeded from the file beside the executable", false, "[Setting]\n",
       std::nullopt, true, kUserData, kData, "[Setting]\n"},
      {"read-only folder: an application-data file is kept as it is", false, "[Setting]\n",
       "[Menu]\n", true, kUserData, kData, "[Menu]\n"},
      {"read-only folder, first run: nothing to seed", false, std::nullopt, std::nullopt, true,
       kUserData, kData, std::nullopt},
      {"application data cannot be made either", false, "[Setting]\n", std::nullopt, false,
       kUserData, kPortable, std::nullopt},
      {"no application-data folder", false, "[Setting]\n", std::nullopt, true, "", kPortable,
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeFileSystem files;
    if (!c.exeFolderWritable) files.readOnlyFolders.insert(kExeFolder);
    if (!c.userDataWritable) files.readOnlyFolders.insert(kUserData);
    if (c.portableFile) files.files[kPortable] = *c.portableFile;
    if (c.dataFile) {
      // An existing data file needs its folder in the fake as well.
      files.folders.insert(kUserData + "Tarnwick");
      files.files[kData] = *c.dataFile;
    }
    EXPECT_EQ(ChooseConfigurationPath(files, kExeFolder, c.userData), c.expected);
    if (c.expectedData) {
      EXPECT_EQ(files.files.at(kData), *c.expectedData);
    } else {
      EXPECT_FALSE(files.files.contains(kData));
    }
    // The probe of the folder leaves nothing behind, and the portable file is never touched.
    EXPECT_EQ(files.files.contains(kPortable), c.portableFile.has_value());
    if (c.portableFile) {
      EXPECT_EQ(files.files.at(kPortable), *c.portableFile);
    }
    // Exactly the portable file and the expected data file remain, so the writability probe leaves
    // no file of its own.
    EXPECT_EQ(files.files.size(),
              size_t{c.portableFile.has_value()} + size_t{c.expectedData.has_value()});
    EXPECT_EQ(files.OpenHandles(), 0u);
  }
}

TEST(ConfigurationLocation, AFileBesideTheExecutableThatCannotBeReadIsNotTradedForAnEmptyOne) {
  fakes::FakeFileSystem files;
  files.readOnlyFolders.insert(kExeFolder);
  files.files[kPortable] = "[Setting]\n";
  // Being unreadable, the file cannot seed a copy, so the portable path is kept rather than
  // starting application data empty.
  files.unreadable = kPortable;
  EXPECT_EQ(ChooseConfigurationPath(files, kExeFolder, kUserData), kPortable);
  EXPECT_FALSE(files.files.contains(kData));
}

}  // namespace
}  // namespace tarnwick

namespace tarnwick {
namespace {

// Started from a folder that cannot be written: the settings come from the file beside the
// executable, and the save goes to the application-data copy without a word.
TEST(ConfigurationLocation, ASessionInAReadOnlyFolderLoadsAndSavesInApplicationData) {
  fakes::FakePlatform fake;
  fakes::AcceptingHotkeys hotkeys;
  // The host folder plays the executable's folder, so the session must use application data.
  fake.files.readOnlyFolders.insert(fake.host.folder);
  fake.files.files[fake.ConfigPath()] =
      "[Setting]\nVersion=2.0\nSensitive=1\n[Tool]\nExec=C:\\tool.exe\n";
  Session session(fake.platform, hotkeys);
  const std::string data = fake.host.userData + "Tarnwick\\Tarnwick.ini";
  // The path is chosen when the session is built, before Load.
  EXPECT_EQ(session.ConfigPath(), data);
  session.Load();
  EXPECT_EQ(session.Options().Sensitive, 1);
  EXPECT_EQ(session.Table().Count(), 1u);
  session.Options().Sensitive = 0;
  EXPECT_TRUE(session.Save());
  // No error dialog appears: saving to application data needs no word to the user.
  EXPECT_TRUE(fake.dialogs.errors.empty());
  // The save lands in the application-data copy, which was seeded earlier from the portable file.
  EXPECT_NE(fake.files.files.at(data).find("Sensitive=0"), std::string::npos);
  EXPECT_NE(fake.files.files.at(fake.ConfigPath()).find("Sensitive=1"), std::string::npos)
      << "the file beside the executable is left as it was";
}

}  // namespace
}  // namespace tarnwick
