/*
 * End-to-end tests that start the real program and check its first start, single-instance exit,
 * startup windows, saving and log-on registry entry. Most tests seed the ini with WriteIni, launch
 * with Launch, find windows by class name, close with Close expecting code zero, and read the file
 * back with ReadIni where saving matters. Only the options window's answer to WM_QUERYENDSESSION
 * is checked before the process ends.
 */
#include <string>

#include "e2e/Harness.h"

namespace tarnwick::e2e {
namespace {

using StartupTest = TarnwickE2eTest;

// True when the menu window covers exactly the bottom-right pixel: on a screen 1280 wide and 800
// high its rect is 1279,799 to 1280,800.
bool IsResting(HWND menuWindow) {
  const RECT r = WindowRect(menuWindow);
  const SIZE screen = ScreenSize();
  return r.left == screen.cx - 1 && r.top == screen.cy - 1 && r.right == screen.cx &&
         r.bottom == screen.cy;
}

// No ini is seeded here, so the program is expected to show the options window, 418 by 330 and
// centred, and to write a version 2.0 file on close.
TEST_F(StartupTest, FirstStartShowsTheOptionsWindowAndExitWritesVersionTwo) {
  TarnwickProcess& app = Launch();
  ASSERT_TRUE(app.IsStarted());
  const HWND options = app.WaitForWindow(kOptionsWindowClass);
  ASSERT_NE(options, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return IsShown(options); }, kStartTimeout));
  const RECT r = WindowRect(options);
  const SIZE screen = ScreenSize();
  EXPECT_EQ(r.right - r.left, 418);
  EXPECT_EQ(r.bottom - r.top, 330);
  // Integer division puts any odd leftover pixel on the right: (1281 - 418) / 2 = 431.
  EXPECT_EQ(r.left, (screen.cx - 418) / 2);
  EXPECT_EQ(r.top, (screen.cy - 330) / 2);

  EXPECT_EQ(app.Close(), std::optional<DWORD>(0));
  const std::optional<std::string> ini = ReadIni();
  ASSERT_TRUE(ini.has_value());
  // rfind from position 0 matches only at the very start, so the file must begin with these lines,
  // not merely contain them.
  EXPECT_EQ(ini->rfind("[Setting]\r\nVersion=2.0\r\n", 0), 0u) << *ini;
  EXPECT_NE(ini->find("[Menu]\r\nTarnwick=0\r\n"), std::string::npos) << *ini;
}

TEST_F(StartupTest, ASecondStartEndsAtOnceWithCodeZeroAndShowsNothing) {
  TarnwickProcess& first = Launch();
  // Waiting for the first instance's window ensures it is fully up before the second launch, so
  // the second finds it running.
  ASSERT_NE(first.WaitForWindow(kOptionsWindowClass), nullptr);
  TarnwickProcess& second = Launch();
  ASSERT_TRUE(second.IsStarted());
  EXPECT_EQ(second.WaitForExit(kStartTimeout), std::optional<DWORD>(0));
  // The second start must leave the first instance untouched.
  EXPECT_TRUE(first.IsRunning());
  EXPECT_EQ(first.Close(), std::optional<DWORD>(0));
}

TEST_F(StartupTest, AVersionTwoFileShowsNoWindowButTheRestingMenuPixel) {
  // A version 2.0 file with a menu section is expected to start quietly, with no window shown.
  WriteIni("[Setting]\r\nVersion=2.0\r\n[Menu]\r\nTarnwick=0\r\n");
  TarnwickProcess& app = Launch();
  const HWND menu = app.WaitForWindow(kMenuWindowClass);
  ASSERT_NE(menu, nullptr);
  // The other windows are created after the menu window. (Counting the process's windows
  // does not tell: Wine's IME window and the hidden owner window are top-level too.)
  for (const wchar_t* name : {kOptionsWindowClass, kContextMenuClass, kAddSpecialClass}) {
    // Waiting per class proves each window was created before checking that it stays hidden.
    const HWND window = app.WaitForWindow(name);
    ASSERT_NE(window, nullptr) << "no window of class " << std::string(name, name + wcslen(name));
    EXPECT_FALSE(IsShown(window));
  }
  // The menu window rests on the bottom-right pixel until a menu pops up.
  EXPECT_TRUE(IsResting(menu));
  // The menu window must float above others, stay off the task bar and take dropped files.
  const LONG_PTR exStyle = GetWindowLongPtrW(menu, GWL_EXSTYLE);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(exStyle & WS_EX_ACCEPTFILES);
  EXPECT_EQ(app.Close(), std::optional<DWORD>(0));
}

TEST_F(StartupTest, AutosaveOffLeavesTheFileExactlyAsItWas) {
  const std::string original =
      "[Setting]\r\nVersion=2.0\r\nAutosave=0\r\nHand Edited=kept\r\n[Menu]\r\nTarnwick=0\r\n";
  WriteIni(original);
  TarnwickProcess& app = Launch();
  EXPECT_EQ(app.Close(), std::optional<DWORD>(0));
  // The whole file is compared, so even an identical rewrite that reordered or dropped a byte
  // would fail.
  EXPECT_EQ(ReadIni(), std::optional<std::string>(original));
}

TEST_F(StartupTest, TheEndOfTheSessionSavesWithAutosaveOn) {
  WriteIni("[Setting]\r\nVersion=2.0\r\nHand Edited=dropped\r\n");
  TarnwickProcess& app = Launch();
  const HWND options = app.WaitForWindow(kOptionsWindowClass);
  ASSERT_NE(options, nullptr);
  DWORD_PTR answer = 0;
  // The 5000 ms timeout keeps a hung program from blocking the test; a zero return means the
  // message was not delivered.
  ASSERT_NE(SendMessageTimeoutW(options, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 5000, &answer), 0);
  // TRUE lets the session end.
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
  // The file is read before Close, so this sees only what the end-of-session handling saved: the
  // unknown key dropped and Autosave=1 written.
  const std::optional<std::string> saved = ReadIni();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->find("Hand Edited"), std::string::npos);
  EXPECT_NE(saved->find("Autosave=1"), std::string::npos);
  EXPECT_EQ(app.Close(), std::optional<DWORD>(0));
}

// Every save brings the log-on entry "Tarnwick" in line with "Startup": the program's full path
// while on, no entry while off.
TEST_F(StartupTest, SavingWritesOrRemovesTheLogOnEntry) {
  // Reads the Run value as REG_SZ; size is in bytes, so sizeof gives room for 1024 wide
  // characters, and any failure, including a missing value, yields nullopt.
  const auto entry = [] {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run",
                     L"Tarnwick", RRF_RT_REG_SZ, nullptr, data, &size);
    return status == ERROR_SUCCESS ? std::optional<std::wstring>(data) : std::nullopt;
  };
  WriteIni("[Setting]\r\nVersion=2.0\r\nStartup=1\r\nAutosave=1\r\n");
  EXPECT_EQ(Launch().Close(), std::optional<DWORD>(0));
  const std::wstring path = ExePath().wstring();
  // A path containing a space is expected in double quotes so the command line splits correctly;
  // without one it is stored bare.
  EXPECT_EQ(entry(), std::optional<std::wstring>(
                         path.find(L' ') == std::wstring::npos ? path : L"\"" + path + L"\""));

  // The same run with Startup=0 must delete the entry written above.
  WriteIni("[Setting]\r\nVersion=2.0\r\nStartup=0\r\nAutosave=1\r\n");
  EXPECT_EQ(Launch().Close(), std::optional<DWORD>(0));
  EXPECT_EQ(entry(), std::nullopt);
}

TEST_F(StartupTest, AChineseFileNameLoadsAndSavesIntact) {
  // UTF-8 with a byte-order mark, as the program writes text outside the ANSI code page.
  const std::string item =
      "[\xE6\x8A\xA5\xE5\x91\x8A]\r\nExec=C:\\\xE8\xB5\x84\xE6\x96\x99\\"
      "\xE6\x8A\xA5\xE5\x91\x8A.txt\r\n";
  // The byte-order mark must come first, before the first section header.
  WriteIni("\xEF\xBB\xBF[Setting]\r\nVersion=2.0\r\n[Menu]\r\nTarnwick=0\r\n" + item);
  TarnwickProcess& app = Launch();
  EXPECT_EQ(app.Close(), std::optional<DWORD>(0));
  const std::optional<std::string> saved = ReadIni();
  ASSERT_TRUE(saved.has_value());
  // The mark must survive the save at the start of the file.
  EXPECT_EQ(saved->rfind("\xEF\xBB\xBF[Setting]", 0), 0u);
  EXPECT_NE(saved->find(item), std::string::npos) << *saved;
}

}  // namespace
}  // namespace tarnwick::e2e
