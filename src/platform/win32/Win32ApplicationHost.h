#pragma once

#include <optional>
#include <string>

#include "platform/Application.h"
#include "platform/win32/Handles.h"

namespace tarnwick {

class Win32ApplicationHost final : public ApplicationHost {
 public:
  // instanceName names both the single-instance mutex and the main window's class; tests
  // pass a name of their own so as not to meet a running program.
  explicit Win32ApplicationHost(std::wstring instanceName = L"Tarnwick");

  // The first call takes the mutex and keeps it for the life of this object.
  bool AnotherInstanceRunning() override;
  std::string ExecutablePath() override;
  std::string ExecutableFolder() override;
  std::string UserDataFolder() override;
  // The loop also waits on the watched folder's change notification and on a timer that
  // runs out once the folder has been quiet, so a watch costs nothing between changes.
  void RunMessageLoop() override;
  bool WatchFolder(const std::string& folder, std::function<void()> changed) override;

 private:
  void DispatchWaitingMessages(bool& quit);

  UniqueChangeNotification m_change;
  UniqueKernelHandle m_quiet;
  std::function<void()> m_changed;
  std::wstring m_instanceName;
  UniqueKernelHandle m_mutex;
  std::optional<bool> m_anotherRunning;
};

}  // namespace tarnwick
