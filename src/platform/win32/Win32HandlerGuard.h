#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "platform/Dialogs.h"

namespace tarnwick {

// Where an exception thrown by a window's handler stops: the procedure must not let it reach
// the system, so it is shown with the error display and the message loop goes on.
class HandlerGuard {
 public:
  explicit HandlerGuard(Dialogs& dialogs) : m_dialogs(dialogs) {}

  // Runs a handler; returns the text of an exception it threw.
  template <typename Handler>
  static std::optional<std::string> Catch(Handler&& handler) noexcept {
    try {
      handler();
      return std::nullopt;
    } catch (const std::exception& e) {
      return ErrorText(e.what());
    } catch (...) {
      return ErrorText("An unknown error occurred.");
    }
  }

  // Runs a handler and shows an exception it threw; false when it threw.
  template <typename Handler>
  bool Guarded(Handler&& handler) noexcept {
    std::optional<std::string> error = Catch(std::forward<Handler>(handler));
    if (error) Report(*error);
    return !error;
  }

  void Report(const std::string& message) noexcept;

 private:
  // Never throws: without memory for the text the error is still reported, only without words.
  static std::optional<std::string> ErrorText(const char* text) noexcept;

  Dialogs& m_dialogs;
};

}  // namespace tarnwick
