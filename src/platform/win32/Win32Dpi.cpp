/*
 * Answers DPI questions for windows and monitors, and gives system metrics and window rectangles
 * for a DPI. It uses the per-monitor functions of user32 and shcore where they exist, and
 * otherwise falls back to the system DPI and the plain functions. The function pointers are looked
 * up once, on the first call to Dpi(), and every call shares them.
 */
#include "platform/win32/Win32Dpi.h"

#include "model/Geometry.h"

namespace tarnwick {

namespace {

template <typename Function>
Function Lookup(const wchar_t* module, const char* name) {
  HMODULE handle = GetModuleHandleW(module);
  if (handle == nullptr) handle = LoadLibraryW(module);  // shcore is not loaded at start
  // A missing module or export yields null, which every caller checks before using the pointer.
  return handle != nullptr
             ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name)))
             : nullptr;
}

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

struct Functions {
  GetDpiForWindowFn forWindow = Lookup<GetDpiForWindowFn>(L"user32.dll", "GetDpiForWindow");
  GetDpiForMonitorFn forMonitor = Lookup<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
  GetSystemMetricsForDpiFn metrics =
      Lookup<GetSystemMetricsForDpiFn>(L"user32.dll", "GetSystemMetricsForDpi");
  AdjustWindowRectExForDpiFn adjust =
      Lookup<AdjustWindowRectExForDpiFn>(L"user32.dll", "AdjustWindowRectExForDpi");
};

const Functions& Dpi() {
  // A function-local static, so the lookups run once, on first use.
  static const Functions functions;
  return functions;
}

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

}  // namespace

int SystemDpi() {
  // Measured once; a failed GetDC or a non-positive answer gives kDesignDpi.
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int value = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : kDesignDpi;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return value > 0 ? value : kDesignDpi;
  }();
  return dpi;
}

int WindowDpi(HWND window) {
  if (Dpi().forWindow != nullptr && window != nullptr) {
    // Zero means the call failed, so the system DPI is used instead.
    if (const UINT dpi = Dpi().forWindow(window); dpi != 0) return static_cast<int>(dpi);
  }
  return SystemDpi();
}

int MonitorDpi(HMONITOR monitor) {
  UINT x = 0;
  UINT y = 0;
  // Only the horizontal DPI is used, and a zero value counts as failure.
  if (Dpi().forMonitor != nullptr && monitor != nullptr &&
      SUCCEEDED(Dpi().forMonitor(monitor, kEffectiveDpi, &x, &y)) && x != 0) {
    return static_cast<int>(x);
  }
  return SystemDpi();
}

int SystemMetricForDpi(int index, int dpi) {
  if (Dpi().metrics != nullptr) return Dpi().metrics(index, static_cast<UINT>(dpi));
  // Scales the system-DPI metric, e.g. 32 at system 96 for dpi 144 gives MulDiv(32, 144, 96) = 48.
  return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

bool AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
  if (Dpi().adjust != nullptr) {
    return Dpi().adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)) != FALSE;
  }
  // This fallback ignores dpi, so the frame is measured at the system's metrics.
  return AdjustWindowRectEx(&rect, style, FALSE, exStyle) != FALSE;
}

}  // namespace tarnwick
