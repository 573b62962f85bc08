#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/Geometry.h"
#include "model/Settings.h"
#include "platform/Screen.h"

namespace tarnwick {

inline constexpr int kTriggerTimerId = 1;
inline constexpr int kTriggerIntervalMs = 100;

// What the trigger monitor remembers from tick to tick of the cursor's rest on one trigger.
struct TriggerRest {
  int trigger = -1;            // the trigger source the cursor rests on, or -1
  int64_t since = 0;           // when the rest began (or the cursor reached a click target)
  bool fresh = false;          // no tick has asked the guards during this rest yet
  bool onClickTarget = false;  // the rest has been on a click target
  bool cancelled = false;  // a press on the click target: nothing pops up until the cursor leaves
};

// What one tick of the trigger monitor sees.
struct TickInput {
  Point cursor;
  Size screen;  // the primary screen
  bool menuLocked = false;
  bool dialogOpen = false;
  bool popupsDisabled = false;
  bool menuShowing = false;
  bool excludeCorners = true;
  const std::array<bool, kTriggerCount>* triggerEnabled = nullptr;
  int activeTrigger = -1;
  bool menuVisible = false;
  Rect menuBounds;
  bool contextVisible = false;
  Rect contextBounds;
  // With allMonitors, the corners and edges of every monitor in `monitors` trigger; without
  // (or with an empty list), those of the primary screen only.
  bool allMonitors = false;
  std::span<const Rect> monitors;
  bool fullscreenGuard = true;
  // Asked whether a button is held and whether a fullscreen program is in front, only when a
  // corner or edge would pop a menu up: both are system calls not worth making every tick.
  const Screen* guards = nullptr;
  // The rest between ticks, for the rest times and the click-target guard; without it (or
  // without guards) every trigger pops up through the "Sensitive" count alone.
  TriggerRest* rest = nullptr;
  int64_t now = 0;  // milliseconds of the guards' clock
  // Per trigger source, the milliseconds the cursor must rest on it; 0 keeps "Sensitive".
  const std::array<int, kTriggerCount>* restMs = nullptr;
};

// What the tick then does, in this order: raise, hide, hide the context menu, pop up.
struct TickActions {
  bool raiseMenu = false;
  bool hideMenu = false;
  bool hideContextMenu = false;
  int showTrigger = -1;  // a screen trigger source 0..7 to pop up, or -1
  // The cursor has rested as long as the trigger asks: the menu shows without the
  // "Sensitive" count.
  bool showAtOnce = false;
  friend bool operator==(const TickActions&, const TickActions&) = default;
};

// One tick as a pure decision, of what it sees and the rest it remembers; allocates nothing.
// The guards are asked only when a trigger would pop up.
TickActions DecideTick(const TickInput& input);

// The "Sensitive" dwell: a trigger pops its menu up only at the hit that completes the count
// (0 low: 6 hits, 1 medium: 3, else at once). Hits add up until a menu shows, whichever way
// it shows.
class Dwell {
 public:
  // One more hit; true when the menu is to show, and the count starts again.
  bool Hit(int sensitive);
  // A menu showed another way.
  void Reset() { m_hits = 0; }
  int Hits() const { return m_hits; }

 private:
  int m_hits = 0;
};

// The outer sides of the desktop a point lies on: the last column or row of its monitor with
// no monitor beyond it. Where the cursor passes on to a neighbouring monitor there is no side.
struct DesktopSides {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
  friend bool operator==(const DesktopSides&, const DesktopSides&) = default;
};

// On the primary screen alone: a side is its last column or row, whatever the other coordinate
// (a point right of the primary in its top row is on the top side).
DesktopSides SidesOnPrimary(Point point, Size screen);
// On the desktop made of these monitors; nothing for a point on none of them.
DesktopSides SidesOnMonitors(Point point, std::span<const Rect> monitors);

// Whether a point on these sides is on trigger source 0..7: a corner is where two sides meet,
// an edge is its side (without the corners when they are excluded).
bool OnTrigger(int trigger, DesktopSides sides, bool excludeCorners);

}  // namespace tarnwick
