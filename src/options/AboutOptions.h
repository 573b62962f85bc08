#pragma once

#include <functional>
#include <string>

#include "model/Settings.h"
#include "model/Version.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

namespace tarnwick {

// The About page's logic: the web links and the choice of a language file.
class AboutOptions {
 public:
  static constexpr const char* kTitle = TARNWICK_TITLE;
  static constexpr const char* kHomePage = "https://tarnwick.org/";
  // Pages open maximised, as a browser window with room to read.
  static constexpr int kShowMaximized = 3;

  // languageChosen runs after a new language file was stored in the settings.
  AboutOptions(Settings& settings, Dialogs& dialogs, Shell& shell,
               std::function<void()> languageChosen);

  void LTarnwickHPClick();
  void LTarnwickFPClick() { LTarnwickHPClick(); }
  // The file dialog for a language file, preset to the current one; on OK the path becomes
  // the "Language" setting and the texts are read from it.
  void ChooseLanguageFile();

  // The configuration file in use, which the page shows: the user can see where the settings
  // live (beside the program, or in the application-data folder).
  void SetSettingsPath(std::string path) { m_settingsPath = std::move(path); }
  const std::string& SettingsPath() const { return m_settingsPath; }

 private:
  std::string m_settingsPath;
  Settings& m_settings;
  Dialogs& m_dialogs;
  Shell& m_shell;
  std::function<void()> m_languageChosen;
};

}  // namespace tarnwick
