/*
 * Turns the trigger monitor's decisions into actions on the menu windows, and keeps the tray icon
 * that replaces corners and edges while activation is off. Attach must run before the timers, the
 * tray handlers or Disable/Enable, since they dereference the stored window pointers. Each trigger
 * tick gathers cursor, menu and settings state into a TickInput, lets DecideTick choose, and
 * applies its actions in order. A refused tray icon is retried on a second timer until it is
 * accepted, activation comes back on, or the retries run out.
 */
#include "activation/Activation.h"

namespace tarnwick {

void Activation::Attach(Window& trayWindow, MenuWindowControl& menu,
                        ContextMenuControl& contextMenu) {
  m_trayWindow = &trayWindow;
  m_menu = &menu;
  m_contextMenu = &contextMenu;
}

void Activation::StartTriggerMonitor() {
  m_trayWindow->StartTimer(kTriggerTimerId, kTriggerIntervalMs);
}

void Activation::Timer(int timerId) {
  if (timerId == kTriggerTimerId) Tick();
  if (timerId == kTrayRetryTimerId) RetryTrayIcon();
}

void Activation::Tick() {
  if (m_menu == nullptr) return;
  const RuntimeFlags& flags = m_session.Flags();
  const Settings& options = m_session.Options();
  TickInput in;
  in.cursor = m_platform.screen.CursorPos();
  in.screen = m_platform.screen.ScreenSize();
  in.menuLocked = flags.MenuLocked;
  in.dialogOpen = flags.DialogOpen();
  in.popupsDisabled = flags.PopupsDisabled;
  in.menuShowing = m_menu->MenuShowing();
  in.excludeCorners = options.ExcludeCorners;
  // These pointers into the settings and into m_rest are read only inside DecideTick, before this
  // method returns.
  in.triggerEnabled = &options.TriggerEnabled;
  in.activeTrigger = m_menu->ActiveTrigger();
  in.menuVisible = m_menu->IsWindowVisible();
  in.menuBounds = m_menu->Bounds();
  in.contextVisible = m_contextMenu->IsVisible();
  in.contextBounds = m_contextMenu->Bounds();
  in.allMonitors = options.AllMonitors;
  // Without allMonitors the span stays empty and DecideTick falls back to the primary screen.
  if (in.allMonitors) in.monitors = m_platform.screen.Monitors();
  in.fullscreenGuard = options.FullscreenGuard;
  in.guards = &m_platform.screen;
  in.rest = &m_rest;
  in.now = m_platform.screen.Milliseconds();
  in.restMs = &options.TriggerRestMs;

  const TickActions actions = DecideTick(in);
  if (actions.raiseMenu) m_menu->RaiseToTop();
  if (actions.hideMenu) m_menu->HideMenu();
  if (actions.hideContextMenu) m_contextMenu->Hide();
  if (actions.showTrigger >= 0) ShowTriggerMenu(in.cursor, actions.showTrigger, actions.showAtOnce);
}

void Activation::ShowTriggerMenu(Point at, int trigger, bool rested) {
  // A trigger with a rest time of its own has waited for it: no "Sensitive" count on top.
  if (!rested && !m_session.Flags().PopupsDisabled && !m_dwell.Hit(m_session.Options().Sensitive))
    return;
  // Also cleared after a rested or tray show, so earlier hits do not shorten the next count.
  m_dwell.Reset();
  m_menu->ShowMenuAt(at.x, at.y, trigger);
}

void Activation::Disable() {
  m_menu->HideMenu();
  m_session.Flags().PopupsDisabled = true;
  AddTrayIcon();
}

void Activation::Enable() {
  StopTrayRetry();
  m_platform.tray.Remove(*m_trayWindow);
  m_session.Flags().PopupsDisabled = false;
}

void Activation::AddTrayIcon() {
  if (m_platform.tray.Add(*m_trayWindow)) {
    StopTrayRetry();
  } else if (m_trayRetriesLeft == 0) {
    m_trayRetriesLeft = kTrayRetries;
    m_trayWindow->StartTimer(kTrayRetryTimerId, kTrayRetryIntervalMs);
  }
}

void Activation::RetryTrayIcon() {
  if (m_trayRetriesLeft == 0) return;
  if (!m_session.Flags().PopupsDisabled) {
    StopTrayRetry();
    return;
  }
  if (m_platform.tray.Add(*m_trayWindow)) {
    StopTrayRetry();
    return;
  }
  // With 30 retries every 2000 ms, the 30th failure comes about a minute after the first.
  if (--m_trayRetriesLeft > 0) return;
  StopTrayRetry();
  m_session.Flags().PopupsDisabled = false;
  RestoreLockedMenu();
}

void Activation::RestoreLockedMenu() {
  // A locked menu was hidden when activation went off; it comes back where it was.
  if (m_session.Flags().MenuLocked) {
    m_dwell.Reset();
    m_menu->ShowMenuAt(m_menu->Anchor().x, m_menu->Anchor().y, kNoTrigger);
  }
}

void Activation::StopTrayRetry() {
  m_trayRetriesLeft = 0;
  m_trayWindow->StopTimer(kTrayRetryTimerId);
}

void Activation::TrayClick(MouseButton button) {
  const Settings& options = m_session.Options();
  const Point cursor = m_platform.screen.CursorPos();
  if (button == MouseButton::Left) {
    if (!options.TrayMenu) {
      Enable();
      RestoreLockedMenu();
    } else if (options.TriggerEnabled[kTriggerTrayLeftClick]) {
      ShowTriggerMenu(cursor, kTriggerTrayLeftClick);
    }
  } else if (button == MouseButton::Right && options.TrayMenu &&
             options.TriggerEnabled[kTriggerTrayRightClick]) {
    ShowTriggerMenu(cursor, kTriggerTrayRightClick);
  }
}

void Activation::TaskbarCreated() {
  // A restarted shell drops the icon; it is added again only while activation is off.
  if (m_session.Flags().PopupsDisabled) AddTrayIcon();
}

void Activation::RemoveTrayIcon() {
  if (m_session.Flags().PopupsDisabled) m_platform.tray.Remove(*m_trayWindow);
}

}  // namespace tarnwick
