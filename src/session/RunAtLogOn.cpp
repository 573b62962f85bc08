/*
 * Turns the executable path into the log-on command, then writes or removes the run-list entry to
 * match the Startup setting.
 */
#include "session/RunAtLogOn.h"

namespace tarnwick {

std::string RunCommandFor(const std::string& executablePath) {
  // A path with no space or tab needs no quotes and is stored as it is.
  if (executablePath.find_first_of(" \t") == std::string::npos) return executablePath;
  return "\"" + executablePath + "\"";
}

bool UpdateRunKey(RunList& runList, bool startup, const std::string& executablePath) {
  if (!startup) {
    runList.Remove(kRunValueName);
    return true;
  }
  return runList.Set(kRunValueName, RunCommandFor(executablePath));
}

}  // namespace tarnwick
