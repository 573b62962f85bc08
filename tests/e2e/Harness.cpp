/*
 * Runs copies of Tarnwick.exe under test and watches them from outside, through their windows,
 * screen pixels, synthetic mouse and keyboard input, and files. TarnwickE2eTest::SetUp gives each
 * test a fresh folder holding a copy of the exe, creates a kill-on-close job and parks the cursor.
 * Launch starts each process suspended, puts it in that job, and keeps it in a deque so the
 * references it hands out stay valid. TearDown closes each process politely, terminates what is
 * left through the job, then removes the folder. The cursor helpers pair SetCursorPos with WM_NULL
 * round trips and fixed sleeps, so a click follows only a move the target window has taken.
 */
#include "e2e/Harness.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <thread>
#include <utility>

#include "platform/win32/Handles.h"

namespace tarnwick::e2e {

namespace fs = std::filesystem;

namespace {

// Closing politely lets Tarnwick run its normal shutdown; after this the job kills the rest.
constexpr Milliseconds kTearDownCloseTimeout = 2s;
// Deleting the folder can fail for a moment while a just-ended process still maps the exe.
constexpr Milliseconds kRemoveTimeout = 2s;
// Wine re-reads the X pointer only when its own record of the position is older than 100 ms, so
// a warp that did not stick cannot be seen before; nothing earlier tells.
constexpr Milliseconds kPointerReread = 110ms;
// A window of Tarnwick answers a sent message within milliseconds; this is slack for a loaded
// machine, and a window that does not answer in it is reported rather than waited for.
constexpr UINT kAnswerTimeoutMs = 2000;
// How long PushCursorTo sleeps after SetCursorPos before asking the target to take its input; the
// reason is given there.
constexpr Milliseconds kWarpSettle = 50ms;

// Holds the whole-screen DC from GetDC(nullptr) and releases it once; copying is deleted so
// ReleaseDC cannot run twice. Get returns nullptr when GetDC failed, which ScreenPixel checks.
class ScreenDc {
 public:
  ScreenDc() : m_dc(GetDC(nullptr)) {}
  ~ScreenDc() {
    if (m_dc != nullptr) {
      ReleaseDC(nullptr, m_dc);
    }
  }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return m_dc; }

 private:
  HDC m_dc;
};

// Owns a handle from CreateFileW and tests it against INVALID_HANDLE_VALUE, the value CreateFileW
// returns on failure, rather than against null.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : m_handle(handle) {}
  ~FileHandle() {
    if (IsValid()) {
      CloseHandle(m_handle);
    }
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool IsValid() const { return m_handle != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return m_handle; }

 private:
  HANDLE m_handle;
};

// A folder name from the test's name; parameterised names contain '/'. Kept short because the
// program under test may hold paths in MAX_PATH buffers.
std::wstring FolderNameForCurrentTest() {
  // Counts the folders made in this process, so a test that runs twice still gets a new name, e.g.
  // "Suite.Case-1234-1" and then "Suite.Case-1234-2"; the pid separates test processes running at
  // the same time.
  static int counter = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Cuts to 60 characters before the pid and counter are appended, so the suffixes always survive.
  name.resize(std::min<std::size_t>(name.size(), 60));
  // E.g. "Params/Suite.Case/0" becomes "Params_Suite.Case_0".
  std::replace_if(
      name.begin(), name.end(),
      [](char c) { return !(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_'); },
      '_');
  return std::wstring(name.begin(), name.end()) + L"-" + std::to_wstring(GetCurrentProcessId()) +
         L"-" + std::to_wstring(++counter);
}

// Closing the last handle to this job ends every process in it. Returns nullptr when the job
// cannot be created, and then processes run outside any job.
HANDLE CreateKillOnCloseJob() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) {
    return nullptr;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

}  // namespace

fs::path TarnwickExePath() {
  wchar_t buffer[MAX_PATH];
  // Returns 0 when the variable is unset, and the needed size, which is at least MAX_PATH, when
  // the buffer is too small; either case falls back to the folder of this test program.
  DWORD length = GetEnvironmentVariableW(L"TARNWICK_EXE", buffer, MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    return fs::path(buffer);
  }
  length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  return fs::path(std::wstring(buffer, length)).parent_path() / L"Tarnwick.exe";
}

// A last check runs after the deadline, so done is called at least once even with a zero timeout.
// Example: 2 s at 50 ms tries about 40 times before that final call.
bool WaitUntil(const std::function<bool()>& done, Milliseconds timeout, Milliseconds interval) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(interval);
  }
  return done();
}

std::vector<HWND> TopLevelWindowsOf(DWORD pid, const wchar_t* className) {
  struct Search {
    DWORD pid;
    const wchar_t* className;
    std::vector<HWND> found;
  } search{pid, className, {}};
  // The captureless lambda converts to the callback pointer EnumWindows needs; the state travels
  // through the LPARAM as a pointer to the local search, and returning TRUE keeps the enumeration
  // going.
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(param);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == s.pid && (s.className == nullptr || ClassNameOf(window) == s.className)) {
          s.found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t buffer[256];
  // Returns 0 on failure, clamped below to an empty string; names longer than 255 characters are
  // cut.
  const int length = GetClassNameW(window, buffer, 256);
  return std::wstring(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

std::wstring TitleOf(HWND window) {
  // One extra character for the terminator; the string is then cut to the count actually copied,
  // which is 0 for a window that is gone.
  std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  title.resize(static_cast<std::size_t>(
      GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
  return title;
}

RECT WindowRect(HWND window) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) {
    rect = RECT{};
  }
  return rect;
}

bool IsShown(HWND window) { return IsWindowVisible(window) != FALSE; }

SIZE ScreenSize() { return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

COLORREF ScreenPixel(int x, int y) {
  ScreenDc screen;
  return screen.Get() == nullptr ? CLR_INVALID : GetPixel(screen.Get(), x, y);
}

// A negative height makes the DIB top-down, so index 0 is the top-left pixel and the rows come in
// screen order. The three guards are destroyed in reverse order of declaration.
std::vector<COLORREF> GrabPixels(HDC source, int left, int top, int width, int height) {
  std::vector<COLORREF> pixels;
  UniqueMemoryDc dc(CreateCompatibleDC(source));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueGdiObject<HBITMAP> bitmap(
      CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return pixels;
  SelectedObject selected(dc.Get(), bitmap.Get());
  BitBlt(dc.Get(), 0, 0, width, height, source, left, top, SRCCOPY);
  // Makes sure the BitBlt has finished writing the bits before they are read.
  GdiFlush();
  const auto* dib = static_cast<const uint32_t*>(bits);
  for (int i = 0; i < width * height; ++i) {
    const uint32_t p = dib[i];  // 0x00RRGGBB
    // The 32-bit DIB stores red in bits 16 to 23, while COLORREF keeps red in the low byte, so the
    // channels are swapped here.
    pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  }
  return pixels;
}

bool CursorIsAt(int x, int y) {
  POINT at{};
  return GetCursorPos(&at) && at.x == x && at.y == y;
}

bool MoveCursorTo(int x, int y) {
  // Two tries of kPointerReread each, so a cursor that never sticks costs about 220 ms.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SetCursorPos(x, y);
    std::this_thread::sleep_for(kPointerReread);
    if (CursorIsAt(x, y)) {
      return true;
    }
  }
  return false;
}

void ParkCursorAtCentre() {
  const SIZE screen = ScreenSize();
  POINT at{};
  // Checking first saves the 110 ms reread when the cursor is already at the centre.
  if (GetCursorPos(&at) && at.x == screen.cx / 2 && at.y == screen.cy / 2) {
    return;  // most tests leave it there; saves the settle time
  }
  EXPECT_TRUE(MoveCursorTo(screen.cx / 2, screen.cy / 2))
      << "the cursor did not move to the centre";
}

bool WaitForInputTaken(HWND window) {
  for (int roundTrip = 0; roundTrip < 2; ++roundTrip) {
    DWORD_PTR answer = 0;
    // SMTO_ABORTIFHUNG gives up at once on a window the system considers hung; a zero return means
    // timeout, failure or a destroyed window.
    if (SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                            &answer) == 0) {
      return false;
    }
  }
  return true;
}

bool PushCursorTo(int x, int y, HWND target) {
  // Without a target there is nothing to ask, so every check passes and only the final cursor
  // position decides.
  const auto taken = [target] { return target == nullptr || WaitForInputTaken(target); };
  // A window of Tarnwick shown or moved under the cursor reports, through X, the cursor where
  // it was; the target takes such a report first, or it would undo this move.
  if (!taken()) {
    return false;
  }
  SetCursorPos(x, y);
  // The warp of the X pointer also reaches Tarnwick through X, where nothing here can see it
  // arrive. Without this settle, one run in three of the context menu tests lost a click
  // that followed a move at once; only then is the target asked to take what came.
  std::this_thread::sleep_for(kWarpSettle);
  if (!taken()) {
    return false;
  }
  const SIZE screen = ScreenSize();
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute coordinates run from 0 to 65535 across the screen, rounded to the nearest. Example at
  // 1280 wide: x 1279 gives 65535, the last pixel; x 640 gives (640*65535+639)/1279 = 32793.
  input.mi.dx = (x * 65535 + (screen.cx - 1) / 2) / (screen.cx - 1);
  input.mi.dy = (y * 65535 + (screen.cy - 1) / 2) / (screen.cy - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
  // True only when the target answered again after the SendInput and GetCursorPos reports the
  // exact point.
  return taken() && CursorIsAt(x, y);
}

namespace {

// Down and up go in one SendInput call, so no other input lands between them; with no move flag
// the click is where the cursor already is.
void ClickButton(DWORD down, DWORD up) {
  INPUT inputs[2]{};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = down;
  inputs[1].type = INPUT_MOUSE;
  inputs[1].mi.dwFlags = up;
  SendInput(2, inputs, sizeof inputs[0]);
}

}  // namespace

void ClickLeftButton() { ClickButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }

void ClickRightButton() { ClickButton(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

// Example: {VK_CONTROL, 'C'} sends Ctrl down, C down, C up, Ctrl up, all in one SendInput call.
// The virtual key is what counts, since KEYEVENTF_SCANCODE is not set; the scan code goes along
// with it.
void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    inputs.push_back(input);
  }
  for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *it;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(*it, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool IsOnScreen(HWND window) {
  if (!IsShown(window)) return false;
  const RECT r = WindowRect(window);
  // A height of more than 1 excludes the resting one-pixel window; CLR_INVALID from ScreenPixel
  // never equals kFrameLight, so an unreadable screen counts as not on screen.
  return r.bottom - r.top > 1 && ScreenPixel(r.left, r.top) == kFrameLight;
}

namespace {

// The DPI the program draws at: the screen's, which Wine reports to every window.
int DrawingDpi() {
  // Falls back to 96 when there is no screen DC or the reported value is not positive.
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

bool WaitForItemsLoaded(HWND menu, Milliseconds timeout) {
  // Polls the extended style at WaitUntil's default 10 ms interval.
  return WaitUntil([&] { return (GetWindowLongPtrW(menu, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; },
                   timeout);
}

// RECT right and bottom are exclusive, so on a 1280 x 800 screen the cursor goes to (1279, 799)
// and the menu must report right 1280 and bottom 800. A failed push is recorded, but the wait
// still runs.
bool PopUpInTheCorner(HWND menu) {
  const SIZE screen = ScreenSize();
  EXPECT_TRUE(PushCursorTo(screen.cx - 1, screen.cy - 1));
  const auto poppedUp = [&] {
    const RECT r = WindowRect(menu);
    return r.right == screen.cx && r.bottom == screen.cy && IsOnScreen(menu);
  };
  if (WaitUntil(poppedUp, 2s)) return true;
  ADD_FAILURE() << "the menu did not pop up";
  return false;
}

ContextMenuOpening RightClickRow(const TarnwickProcess& app, HWND menu, int row) {
  ContextMenuOpening opening;
  const RECT r = WindowRect(menu);
  const int rows = RowsOfHeight(r.bottom - r.top);
  // Example: a 62-pixel menu has (62-2)/20 = 3 rows; row 0, the bottom one, has its middle
  // (3-0-1)*20+10 = 50 pixels below the top.
  opening.clicked = POINT{r.left + 60, r.top + RowMiddle(rows, row)};
  EXPECT_TRUE(PushCursorTo(opening.clicked.x, opening.clicked.y, menu));
  // Timing starts just before the click, so `after` covers the click's delivery as well as the
  // painting.
  const auto clicked = std::chrono::steady_clock::now();
  ClickRightButton();
  HWND context = nullptr;
  // Polled finely: the time until its frame is on the screen is reported, not asserted.
  const bool painted = WaitUntil(
      [&] {
        context = app.Window(kContextMenuClass);
        return context != nullptr && IsOnScreen(context);
      },
      2s, 1ms);
  opening.after =
      std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - clicked);
  if (painted) opening.context = context;
  return opening;
}

void ChooseContextEntry(HWND context, std::wstring_view entry) {
  const RECT r = WindowRect(context);
  // Entries and the frame are as many pixels as their design units scaled to the DPI.
  const int dpi = DrawingDpi();
  const int entryHeight = MulDiv(kRowHeight, dpi, 96);
  const int frame = MulDiv(2, dpi, 96);
  constexpr int kEntries = static_cast<int>(std::size(kCellContextEntries));
  // Example at 96 DPI: entries 20 high and a 2-pixel frame, so 14 entries make 282 pixels and
  // (282-2)/20 = 14. At 144 DPI they are 30 and 3 pixels. A mismatch is recorded, but the choice
  // still goes on.
  EXPECT_EQ((r.bottom - r.top - frame) / entryHeight, kEntries)
      << "not the context menu of a cell of a one-column menu";
  const auto* found =
      std::find(std::begin(kCellContextEntries), std::end(kCellContextEntries), entry);
  // Empty names are the separator bars, so an empty entry is rejected even though find would match
  // one.
  if (entry.empty() || found == std::end(kCellContextEntries)) {
    ADD_FAILURE() << "no context entry named " << std::string(entry.begin(), entry.end());
    return;
  }
  const int index = static_cast<int>(found - std::begin(kCellContextEntries));
  // Example at 96 DPI: "Remove" has index 3, so y is the top plus 3*20+10 = 70.
  const int y = r.top + index * entryHeight + entryHeight / 2;
  const auto highlighted = [&] {
    return ScreenPixel(r.right - MulDiv(6, dpi, 96), y) == kContextHighlight;
  };
  bool hot = false;
  // Tries points 40, 50 and 60 design units in (70 is excluded), waiting up to 1 s at each for the
  // highlight. The click happens even when none lit up.
  for (int x = r.left + MulDiv(40, dpi, 96); !hot && x < r.left + MulDiv(70, dpi, 96);
       x += MulDiv(10, dpi, 96)) {
    PushCursorTo(x, y, context);
    hot = WaitUntil(highlighted, 1s);
  }
  EXPECT_TRUE(hot) << "entry " << std::string(entry.begin(), entry.end()) << " is not highlighted";
  ClickLeftButton();
}

fs::path LaunchProbePath() {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  return fs::path(std::wstring(buffer, length)).parent_path() / L"tarnwick_launch_probe.exe";
}

std::optional<ProbeReport> WaitForProbeReport(const fs::path& probe, Milliseconds timeout) {
  fs::path reportFile = probe;
  // The report sits beside the probe copy with the same stem: dir\tool.exe reports in
  // dir\tool.txt.
  reportFile.replace_extension(L".txt");
  std::optional<std::string> bytes;
  if (!WaitUntil([&] { return (bytes = ReadFileBytes(reportFile)).has_value(); }, timeout)) {
    return std::nullopt;
  }
  ProbeReport report;
  std::size_t start = 0;
  while (start < bytes->size()) {
    std::size_t end = bytes->find('\n', start);
    if (end == std::string::npos) {
      end = bytes->size();
    }
    const std::string line = bytes->substr(start, end - start);
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    // A line without '=' becomes a key with an empty value. Keys other than the three known ones
    // are ignored.
    const std::string value = equals == std::string::npos ? std::string() : line.substr(equals + 1);
    if (key == "commandLine") {
      report.commandLine = value;
    } else if (key == "folder") {
      report.folder = value;
    } else if (key == "showWindow") {
      // std::stoi throws when the value does not start with a number.
      report.showWindow = std::stoi(value);
    }
    start = end + 1;
  }
  return report;
}

std::optional<std::string> ReadFileBytes(const fs::path& file) {
  // Sharing reads and writes lets a file that another process still holds open for writing be
  // read.
  FileHandle handle(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size{};
  if (!handle.IsValid() || !GetFileSizeEx(handle.Get(), &size)) {
    return std::nullopt;
  }
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    // ReadFile takes a DWORD count, so the file is read at most 1 MiB at a time. A read of 0
    // before the expected size gives nullopt; an empty file gives an empty string.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    if (!ReadFile(handle.Get(), bytes.data() + done, chunk, &read, nullptr) || read == 0) {
      return std::nullopt;
    }
    done += read;
  }
  return bytes;
}

bool WriteFileBytes(const fs::path& file, std::string_view bytes) {
  // CREATE_ALWAYS creates the file or truncates an existing one; share mode 0 keeps it exclusive
  // while it is written.
  FileHandle handle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle.IsValid()) {
    return false;
  }
  DWORD written = 0;
  return WriteFile(handle.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) &&
         written == bytes.size();
}

// Takes ownership of the process handle only; Launch closes the thread handle.
TarnwickProcess::TarnwickProcess(const PROCESS_INFORMATION& info)
    : m_process(info.hProcess), m_pid(info.dwProcessId) {}

// The moved-from object keeps a null handle and pid 0, so its destructor closes nothing and
// IsStarted is false.
TarnwickProcess::TarnwickProcess(TarnwickProcess&& other) noexcept
    : m_process(std::exchange(other.m_process, nullptr)), m_pid(std::exchange(other.m_pid, 0)) {}

TarnwickProcess& TarnwickProcess::operator=(TarnwickProcess&& other) noexcept {
  if (this != &other) {
    if (m_process != nullptr) {
      CloseHandle(m_process);
    }
    m_process = std::exchange(other.m_process, nullptr);
    m_pid = std::exchange(other.m_pid, 0);
  }
  return *this;
}

TarnwickProcess::~TarnwickProcess() {
  if (m_process != nullptr) {
    CloseHandle(m_process);
  }
}

bool TarnwickProcess::IsRunning() const {
  // A zero-timeout wait returns WAIT_TIMEOUT only while the process is still unsignalled, that is,
  // running.
  return m_process != nullptr && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> TarnwickProcess::WaitForExit(Milliseconds timeout) const {
  DWORD code = 0;
  if (m_process == nullptr ||
      WaitForSingleObject(m_process, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(m_process, &code)) {
    return std::nullopt;
  }
  return code;
}

HWND TarnwickProcess::Window(const wchar_t* className) const {
  const std::vector<HWND> windows = TopLevelWindowsOf(m_pid, className);
  return windows.empty() ? nullptr : windows.front();
}

HWND TarnwickProcess::WaitForWindow(const wchar_t* className, Milliseconds timeout) const {
  HWND found = nullptr;
  // Stops early when the process ends, so a crashed start does not cost the whole timeout.
  WaitUntil([&] { return (found = Window(className)) != nullptr || !IsRunning(); }, timeout);
  return found;
}

std::optional<DWORD> TarnwickProcess::Close(Milliseconds timeout) const {
  if (m_process == nullptr) {
    return std::nullopt;
  }
  // Waits up to kStartTimeout for the window, then up to `timeout` for the exit. PostMessageW
  // keeps the test thread from blocking inside the window's shutdown.
  if (HWND options = WaitForWindow(kOptionsWindowClass)) {
    PostMessageW(options, WM_CLOSE, 0, 0);
  }
  return WaitForExit(timeout);
}

void TarnwickProcess::Terminate() const {
  if (IsRunning()) {
    // Exit code 1, then a wait of up to kExitTimeout, so the process has ended before teardown
    // goes on.
    TerminateProcess(m_process, 1);
    WaitForSingleObject(m_process, static_cast<DWORD>(kExitTimeout.count()));
  }
}

void TarnwickE2eTest::SetUp() {
  const fs::path exe = TarnwickExePath();
  // m_folder is still empty after this assertion fails, so TearDown removes nothing.
  ASSERT_TRUE(fs::exists(exe)) << "Tarnwick.exe not found at " << exe.string()
                               << "; build the Tarnwick target or set TARNWICK_EXE";

  m_folder = fs::temp_directory_path() / L"tarnwick-e2e" / FolderNameForCurrentTest();
  std::error_code error;
  // Clears a leftover folder of the same name; error afterwards reflects create_directories, which
  // makes both the folder and its work subfolder.
  fs::remove_all(m_folder, error);
  fs::create_directories(WorkFolder(), error);
  ASSERT_FALSE(error) << "cannot create " << WorkFolder().string() << ": " << error.message();
  // Without overwrite options copy_file fails on an existing target, which the emptied folder
  // rules out.
  fs::copy_file(exe, ExePath(), error);
  ASSERT_FALSE(error) << "cannot copy Tarnwick.exe to " << Folder().string() << ": "
                      << error.message();

  m_job = CreateKillOnCloseJob();
  ParkCursorAtCentre();
}

void TarnwickE2eTest::TearDown() {
  // Polite close first; a process already ended is skipped. Close may wait up to kStartTimeout for
  // the window before its 2 s exit wait.
  for (const TarnwickProcess& process : m_processes) {
    if (process.IsRunning() && !process.Close(kTearDownCloseTimeout)) {
      process.Terminate();
    }
  }
  if (m_job != nullptr) {
    // Also ends what Tarnwick launched: helper programs, folder windows.
    TerminateJobObject(m_job, 1);
    CloseHandle(m_job);
    m_job = nullptr;
  }
  // Clearing runs each destructor, which closes each process handle.
  m_processes.clear();

  if (!m_folder.empty()) {
    // Retries every 50 ms for up to kRemoveTimeout while files are still mapped.
    WaitUntil(
        [this] {
          std::error_code error;
          fs::remove_all(m_folder, error);
          return !error;
        },
        kRemoveTimeout, 50ms);
  }
}

fs::path TarnwickE2eTest::CopyLaunchProbe(const fs::path& relativePath) {
  const fs::path copy = m_folder / relativePath;
  std::error_code error;
  fs::create_directories(copy.parent_path(), error);
  // overwrite_existing lets a test copy the probe to the same path twice. Example: "sub/tool.exe"
  // lands at Folder()/sub/tool.exe.
  fs::copy_file(LaunchProbePath(), copy, fs::copy_options::overwrite_existing, error);
  EXPECT_FALSE(error) << "cannot copy the launch probe to " << copy.string() << ": "
                      << error.message();
  return copy;
}

void TarnwickE2eTest::WriteIni(std::string_view bytes) {
  EXPECT_TRUE(WriteFileBytes(IniPath(), bytes)) << "cannot write " << IniPath().string();
}

TarnwickProcess& TarnwickE2eTest::Launch() {
  const std::wstring exe = ExePath().wstring();
  // Quoted because the temp path may contain spaces; the command line is a mutable string because
  // CreateProcessW may write to that buffer.
  std::wstring commandLine = L"\"" + exe + L"\"";
  const std::wstring workFolder = WorkFolder().wstring();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // Suspended until it is in the job, so nothing it starts can escape it.
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, workFolder.c_str(), &startup, &info)) {
    ADD_FAILURE() << "CreateProcessW failed for " << ExePath().string() << ", error "
                  << GetLastError();
    // The default-constructed entry reports IsStarted false. emplace_back on a deque keeps earlier
    // references valid.
    return m_processes.emplace_back();
  }
  if (m_job != nullptr) {
    AssignProcessToJobObject(m_job, info.hProcess);
  }
  // Only now, inside the job, does the main thread run; its handle is not needed afterwards, so it
  // is closed.
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  return m_processes.emplace_back(info);
}

}  // namespace tarnwick::e2e
