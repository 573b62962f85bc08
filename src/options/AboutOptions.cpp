/*
 * Actions behind the About page's links. The home and feedback links open the home page through
 * the shell. The language link lets the user pick a file, which is written to the settings before
 * the callback runs.
 */
#include "options/AboutOptions.h"

#include <optional>
#include <string>
#include <utility>

namespace tarnwick {

AboutOptions::AboutOptions(Settings& settings, Dialogs& dialogs, Shell& shell,
                           std::function<void()> languageChosen)
    : m_settings(settings),
      m_dialogs(dialogs),
      m_shell(shell),
      m_languageChosen(std::move(languageChosen)) {}

void AboutOptions::LTarnwickHPClick() { m_shell.Open(kHomePage, "", "", kShowMaximized); }

void AboutOptions::ChooseLanguageFile() {
  const std::optional<std::string> chosen = m_dialogs.ChooseSettingsFile(m_settings.LanguageFile);
  // On cancel, neither the setting nor the callback is touched.
  if (!chosen) return;
  m_settings.LanguageFile = *chosen;
  if (m_languageChosen) m_languageChosen();
}

}  // namespace tarnwick
