#include "storage/ConfigurationLocation.h"

#include "storage/AtomicFile.h"
#include "storage/Configuration.h"

namespace tarnwick {

namespace {

constexpr const char* kDataFolderName = "Tarnwick";

// Whether a new file can be made beside the path, as every save makes one: the folder may
// allow changing an existing file and still refuse new ones.
bool CanCreateFilesBeside(FileSystem& files, const std::string& path) {
  std::string probe;
  const auto handle = files.CreateTempBeside(path, probe);
  if (!handle) return false;
  files.Close(*handle);
  files.Remove(probe);
  return true;
}

}  // namespace

std::string ChooseConfigurationPath(FileSystem& files, const std::string& executableFolder,
                                    const std::string& userDataFolder) {
  const std::string portable = executableFolder + kConfigFileName;
  if (userDataFolder.empty() || CanCreateFilesBeside(files, portable)) return portable;
  const std::string folder = userDataFolder + kDataFolderName;
  if (!files.CreateFolder(folder)) return portable;
  const std::string data = folder + "\\" + kConfigFileName;
  if (files.FileExists(data)) return data;
  const std::optional<std::string> seed = files.ReadWhole(portable);
  // A file that is there but cannot be read now is not traded for an empty one.
  if (!seed && files.FileExists(portable)) return portable;
  if (seed && !seed->empty() && !WriteFileAtomically(files, data, *seed)) return portable;
  return data;
}

}  // namespace tarnwick
