#pragma once

#include <functional>
#include <string>

namespace tarnwick {

// The process: its single-instance mark, its folder and its message loop.
class ApplicationHost {
 public:
  ApplicationHost() = default;
  ApplicationHost(const ApplicationHost&) = delete;
  ApplicationHost& operator=(const ApplicationHost&) = delete;
  virtual ~ApplicationHost() = default;

  // True when another copy already runs; this copy then ends at once.
  virtual bool AnotherInstanceRunning() = 0;
  // Full path of the running executable, and its folder with the trailing separator.
  virtual std::string ExecutablePath() = 0;
  virtual std::string ExecutableFolder() = 0;
  // The user's folder for application data (%APPDATA%), with the trailing separator; empty
  // when the system names none.
  virtual std::string UserDataFolder() = 0;
  // Runs until the main window is destroyed.
  virtual void RunMessageLoop() = 0;
  // Watches a folder: after files in it were created, written, renamed or deleted, and it has
  // then been quiet for a moment, `changed` runs once, from the message loop (never inside a
  // modal box or dialog). A later call replaces the watch; an empty folder ends it. False when
  // the folder cannot be watched.
  virtual bool WatchFolder(const std::string& folder, std::function<void()> changed) = 0;
};

}  // namespace tarnwick
