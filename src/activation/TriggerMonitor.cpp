#include "activation/TriggerMonitor.h"

#include <algorithm>

namespace tarnwick {

namespace {

bool OnAnyMonitor(Point point, std::span<const Rect> monitors) {
  for (const Rect& monitor : monitors) {
    if (monitor.Contains(point)) return true;
  }
  return false;
}

}  // namespace

DesktopSides SidesOnPrimary(Point p, Size screen) {
  return {p.x == 0, p.y == 0, p.x == screen.width - 1, p.y == screen.height - 1};
}

DesktopSides SidesOnMonitors(Point p, std::span<const Rect> monitors) {
  const Rect* home = nullptr;
  for (const Rect& monitor : monitors) {
    if (monitor.Contains(p)) {
      home = &monitor;
      break;
    }
  }
  if (home == nullptr) return {};
  return {p.x == home->left && !OnAnyMonitor({p.x - 1, p.y}, monitors),
          p.y == home->top && !OnAnyMonitor({p.x, p.y - 1}, monitors),
          p.x == home->right - 1 && !OnAnyMonitor({p.x + 1, p.y}, monitors),
          p.y == home->bottom - 1 && !OnAnyMonitor({p.x, p.y + 1}, monitors)};
}

bool OnTrigger(int trigger, DesktopSides s, bool excludeCorners) {
  // With corners excluded an edge does not fire where it meets another side.
  const bool awayFromTopAndBottom = !excludeCorners || (!s.top && !s.bottom);
  const bool awayFromLeftAndRight = !excludeCorners || (!s.left && !s.right);
  switch (trigger) {
    case kTriggerBottomRight: return s.right && s.bottom;
    case kTriggerTopRight: return s.right && s.top;
    case kTriggerBottomLeft: return s.left && s.bottom;
    case kTriggerTopLeft: return s.left && s.top;
    case kTriggerRight: return s.right && awayFromTopAndBottom;
    case kTriggerLeft: return s.left && awayFromTopAndBottom;
    case kTriggerBottom: return s.bottom && awayFromLeftAndRight;
    case kTriggerTop: return s.top && awayFromLeftAndRight;
    default: return false;
  }
}

TickActions DecideTick(const TickInput& in) {
  TickActions out;
  const bool insideMenu = in.menuBounds.Contains(in.cursor);
  const bool insideContext = in.contextBounds.Contains(in.cursor);
  const DesktopSides sides = in.allMonitors && !in.monitors.empty()
                                 ? SidesOnMonitors(in.cursor, in.monitors)
                                 : SidesOnPrimary(in.cursor, in.screen);

  out.raiseMenu = in.menuLocked && !in.dialogOpen && !in.contextVisible && in.menuVisible;

  bool menuShowing = in.menuShowing;
  if (!in.menuLocked && in.menuVisible && !insideMenu) {
    // An edge keeps the menu it opened while the cursor stays on that edge; corners,
    // tray sources and no source never hold.
    const bool held = in.activeTrigger >= kTriggerRight && in.activeTrigger <= kTriggerTop &&
                      OnTrigger(in.activeTrigger, sides, in.excludeCorners);
    if (!held && (!in.contextVisible || !insideContext)) {
      out.hideMenu = true;
      menuShowing = false;  // hiding re-arms detection within the same tick
    }
  }
  out.hideContextMenu = in.contextVisible && !insideContext;

  int trigger = -1;
  if (!in.popupsDisabled && !menuShowing && in.triggerEnabled != nullptr) {
    for (int source = kTriggerBottomRight; source <= kTriggerTop; ++source) {
      if ((*in.triggerEnabled)[static_cast<size_t>(source)] &&
          OnTrigger(source, sides, in.excludeCorners)) {
        trigger = source;
        break;
      }
    }
  }
  TriggerRest* rest = in.guards != nullptr ? in.rest : nullptr;
  if (trigger < 0) {
    // Leaving the trigger ends the rest and lifts a cancel.
    if (rest != nullptr) *rest = TriggerRest{};
    return out;
  }
  if (rest != nullptr && rest->trigger != trigger) *rest = TriggerRest{trigger, in.now, true};
  if (in.guards != nullptr) {
    if (rest != nullptr) {
      // A press before the cursor got here is not a press on what lies here.
      if (rest->fresh) in.guards->MouseButtonPressed();
      rest->fresh = false;
      // Aiming at a caption button that sits in a corner (close, on a maximised window) or at
      // the show-desktop button must not pop up a menu that takes the click. The mark stays
      // for the rest: a click that closed the window leaves no button to ask about.
      if (!rest->onClickTarget && in.guards->OnClickTarget(in.cursor)) {
        rest->onClickTarget = true;
        rest->since = in.now;
      }
      if (rest->onClickTarget && in.guards->MouseButtonPressed()) rest->cancelled = true;
      if (rest->cancelled) return out;
    }
    // A drag into a corner (a file, a selection, a window) or a game pushed against an edge
    // must not pop anything up. The menu comes at the first tick after the release, if the
    // cursor is still there.
    if (in.guards->MouseButtonHeld() ||
        (in.fullscreenGuard && in.guards->ForegroundIsFullscreen())) {
      return out;
    }
  }
  if (rest != nullptr) {
    int wait = in.restMs != nullptr ? (*in.restMs)[static_cast<size_t>(trigger)] : 0;
    if (rest->onClickTarget) wait = std::max(wait, kClickTargetRestMs);
    if (wait > 0) {
      if (in.now - rest->since < wait) return out;
      out.showAtOnce = true;
    }
  }
  out.showTrigger = trigger;
  return out;
}

namespace {

constexpr int kDwellHitsLow = 6;
constexpr int kDwellHitsMedium = 3;

int DwellHitsFor(int sensitive) {
  switch (sensitive) {
    case 0: return kDwellHitsLow;
    case 1: return kDwellHitsMedium;
    default: return 0;
  }
}

}  // namespace

bool Dwell::Hit(int sensitive) {
  ++m_hits;
  if (m_hits < DwellHitsFor(sensitive)) return false;
  m_hits = 0;
  return true;
}

}  // namespace tarnwick
