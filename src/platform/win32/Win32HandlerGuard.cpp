#include "platform/win32/Win32HandlerGuard.h"

namespace tarnwick {

std::optional<std::string> HandlerGuard::ErrorText(const char* text) noexcept {
  try {
    return std::string(text);
  } catch (...) {
    return std::optional<std::string>(std::in_place);
  }
}

void HandlerGuard::Report(const std::string& message) noexcept {
  try {
    m_dialogs.ShowError(message);
  } catch (...) {
    // Nothing better is left to do with an error whose display failed.
  }
}

}  // namespace tarnwick
