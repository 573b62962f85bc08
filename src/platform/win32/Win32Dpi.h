#pragma once

#include <windows.h>

namespace tarnwick {

// The per-monitor DPI functions of Windows 10 (1607) and 8.1, looked up at run time so that
// the program still starts on older systems, where every answer is the system's DPI.

// The DPI the window draws at.
int WindowDpi(HWND window);
// The DPI of the monitor.
int MonitorDpi(HMONITOR monitor);
// The DPI the whole screen had when the program started (what an unaware window is drawn at).
int SystemDpi();
// GetSystemMetrics for a window of that DPI.
int SystemMetricForDpi(int index, int dpi);
// The window rectangle of a client rectangle, for a window of that DPI.
bool AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);

}  // namespace tarnwick
