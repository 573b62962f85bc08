// Every quoted #include under src/ must point down the layers, or within its own folder. The
// table below is the whole rule; a new folder under src/ must be added to it before it builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using Folders = std::set<std::string>;

// The layers, lowest first:
//   model <- platform <- storage <- session <- ui <- window folders <- app
// Each folder may include itself and the folders listed. The window folders talk to each other
// only through ui/ interfaces; the win32 folders implement the platform and hold the entry
// point.
const Folders kModel = {"model"};
const Folders kPlatform = {"model", "platform"};
const Folders kStorage = {"model", "platform", "storage"};
const Folders kSession = {"model", "platform", "storage", "session"};
const Folders kUi = {"model", "platform", "storage", "session", "ui"};
Folders Window(const std::string& self) {
  Folders allowed = kUi;
  allowed.insert(self);
  return allowed;
}

const std::map<std::string, Folders>& AllowedIncludes() {
  static const std::map<std::string, Folders> table = {
      {"model", kModel},
      {"platform", kPlatform},
      {"platform/win32", {"model", "platform", "platform/win32"}},
      {"storage", kStorage},
      {"session", kSession},
      {"ui", kUi},
      {"activation", Window("activation")},
      {"contextmenu", Window("contextmenu")},
      {"menuwindow", Window("menuwindow")},
      {"options", Window("options")},
      {"special", Window("special")},
      {"app",
       {"model", "platform", "storage", "session", "ui", "activation", "contextmenu", "menuwindow",
        "options", "special", "app"}},
      {"app/win32", {"model", "platform", "platform/win32", "app", "app/win32"}},
  };
  return table;
}

// The folder of a path relative to src/: "platform/win32/Unicode.h" -> "platform/win32".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The quoted includes of a file, in order.
std::vector<std::string> QuotedIncludes(const fs::path& file) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::ifstream in(file);
  std::vector<std::string> includes;
  std::string line;
  std::smatch match;
  while (std::getline(in, line)) {
    if (std::regex_search(line, match, kInclude)) includes.push_back(match[1]);
  }
  return includes;
}

// One line per include against the table: "<file>: <include>" (with a reason for folders the
// table does not know).
std::vector<std::string> IncludesAgainstTheLayers(const fs::path& sourceRoot) {
  std::vector<std::string> wrong;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
    if (!entry.is_regular_file()) continue;
    const std::string extension = entry.path().extension().string();
    if (extension != ".h" && extension != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
    const auto allowed = AllowedIncludes().find(FolderOf(file));
    if (allowed == AllowedIncludes().end()) {
      wrong.push_back(file + ": its folder has no row in the layer table");
      continue;
    }
    for (const std::string& include : QuotedIncludes(entry.path())) {
      if (!allowed->second.contains(FolderOf(include))) wrong.push_back(file + ": " + include);
    }
  }
  std::sort(wrong.begin(), wrong.end());
  return wrong;
}

TEST(Layers, EveryIncludeUnderSrcPointsDownTheLayers) {
  const fs::path root = TARNWICK_SOURCE_DIR "/src";
  ASSERT_TRUE(fs::is_directory(root / "model")) << root;
  EXPECT_EQ(IncludesAgainstTheLayers(root), std::vector<std::string>{});
}

// The check itself, on a scratch tree: what it must refuse and what it must let through.
TEST(Layers, TheCheckRefusesIncludesUpwardAcrossWindowsAndFromUnknownFolders) {
  const fs::path root =
      fs::temp_directory_path() /
      ("tarnwick-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(root);
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
  };
  write("model/Item.h", "#pragma once\n#include <string>\n#include \"model/Geometry.h\"\n");
  write("model/Bad.h", "#include \"platform/Icons.h\"\n");
  write("session/Session.cpp", "#include \"storage/IniFile.h\"\n#include \"ui/Control.h\"\n");
  write("options/TOptions.h",
        "#  include \"activation/Activation.h\"\n#include \"ui/Control.h\"\n");
  write("ui/Control.h", "#include \"platform/win32/Handles.h\"\n");
  write("app/win32/WinMain.cpp",
        "#include \"platform/win32/Win32Tray.h\"\n#include \"app/Application.h\"\n");
  write("extra/Thing.h", "\n");
  EXPECT_EQ(IncludesAgainstTheLayers(root),
            (std::vector<std::string>{
                "extra/Thing.h: its folder has no row in the layer table",
                "model/Bad.h: platform/Icons.h", "options/TOptions.h: activation/Activation.h",
                "session/Session.cpp: ui/Control.h", "ui/Control.h: platform/win32/Handles.h"}));
  fs::remove_all(root);
}

}  // namespace
}  // namespace tarnwick
