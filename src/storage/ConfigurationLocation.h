#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace tarnwick {

// Where the configuration file lives. Beside the executable when that folder can be written
// (a portable copy, as always); otherwise, as under Program Files or on a locked stick, in
// the user's application-data folder (userDataFolder + "Tarnwick\Tarnwick.ini"), which starts
// as a copy of the file beside the executable when there is one. Should the application-data
// folder or that copy fail, the file beside the executable is kept: its settings still load,
// and a save says why it cannot write.
std::string ChooseConfigurationPath(FileSystem& files, const std::string& executableFolder,
                                    const std::string& userDataFolder);

}  // namespace tarnwick
