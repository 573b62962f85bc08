/*
 * Tests the Win32Dialogs file dialogs by scripting answers to their real modal boxes. Each dialog
 * call blocks until its box closes. A DialogScript built just before the call therefore answers
 * from a thread timer whose ticks are dispatched inside the box's modal loop. Steps such as
 * TypeAndOk and Press act on each newly found box in order, and StepsTaken shows how many boxes
 * appeared. The fixture gives the dialogs a per-process temporary folder and removes it
 * afterwards.
 */
#include "platform/win32/Win32Dialogs.h"

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Unicode.h"

namespace tarnwick {
namespace {

// Answers the modal boxes of this thread in turn, from a timer that keeps ticking inside their
// loops: each step gets the next box that takes input (a box over another disables it).
class DialogScript {
 public:
  using Step = std::function<void(HWND)>;

  // s_current holds only one script, so just one DialogScript may be alive at a time. A timer with
  // no window gets a fresh id and calls Tick on this thread.
  explicit DialogScript(std::vector<Step> steps) : m_steps(std::move(steps)) {
    s_current = this;
    m_timer = SetTimer(nullptr, 0, 20, &DialogScript::Tick);
  }
  // Kills the timer before clearing s_current so no tick sees a half-destroyed script.
  ~DialogScript() {
    KillTimer(nullptr, m_timer);
    s_current = nullptr;
  }
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  size_t StepsTaken() const { return m_next; }

 private:
  // Callback for EnumThreadWindows. "#32770" is the dialog class; a longer class name is cut to 15
  // characters and cannot match. Every match overwrites found, so the last enabled, visible dialog
  // in enumeration order wins. Returning TRUE keeps the enumeration going.
  static BOOL CALLBACK Collect(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window) &&
        IsWindowEnabled(window)) {
      *reinterpret_cast<HWND*>(found) = window;
    }
    return TRUE;
  }

  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogScript* script = s_current;
    // m_busy stops a tick from re-entering while a step runs. Ticks after the last step do
    // nothing.
    if (script == nullptr || script->m_busy || script->m_next >= script->m_steps.size()) return;
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &DialogScript::Collect, reinterpret_cast<LPARAM>(&box));
    // m_handled keeps a box from being answered twice while it is still processing the click it
    // was posted.
    if (box == nullptr || box == script->m_handled) return;
    script->m_busy = true;
    script->m_handled = box;
    // m_next advances before the step runs, so StepsTaken already counts a step even if that step
    // pumps messages.
    script->m_steps[script->m_next++](box);
    script->m_busy = false;
  }

  static inline DialogScript* s_current = nullptr;
  std::vector<Step> m_steps;
  size_t m_next = 0;
  HWND m_handled = nullptr;
  bool m_busy = false;
  UINT_PTR m_timer = 0;
};

// cmb13 is the file name box of the common file dialogs.
std::wstring NameBox(HWND dialog) {
  wchar_t text[MAX_PATH] = {};
  GetDlgItemTextW(dialog, cmb13, text, MAX_PATH);
  return text;
}

// Types a name into the file dialog's name box and presses its OK button.
DialogScript::Step TypeAndOk(std::wstring name, std::wstring* proposed = nullptr,
                             bool* readOnlyShown = nullptr, bool* resizable = nullptr) {
  // Captures by value, so the name and the result pointers are taken along. The pointers must
  // outlive the dialog call. The click is posted, not sent, so the step returns first; a box it
  // leads to is found by a later tick.
  return [=](HWND dialog) {
    if (proposed != nullptr) *proposed = NameBox(dialog);
    if (readOnlyShown != nullptr)
      *readOnlyShown = IsWindowVisible(GetDlgItem(dialog, chx1)) != FALSE;
    if (resizable != nullptr) *resizable = (GetWindowLongW(dialog, GWL_STYLE) & WS_THICKFRAME) != 0;
    SetDlgItemTextW(dialog, cmb13, name.c_str());
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  };
}

DialogScript::Step Press(int button) {
  return [button](HWND box) { PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0); };
}

class Win32DialogsTest : public ::testing::Test {
 protected:
  // One folder per process, created fresh for each test and removed in TearDown, so tests do not
  // see each other's files.
  void SetUp() override {
    wchar_t temp[MAX_PATH + 1];
    ASSERT_GT(GetTempPathW(MAX_PATH + 1, temp), 0u);
    m_folder =
        std::wstring(temp) + L"tarnwick-dialogs-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }
  std::wstring In(const std::wstring& name) const { return m_folder + name; }
  // Creates an empty file, replacing any existing one.
  void Put(const std::wstring& name) const {
    HANDLE file =
        CreateFileW(In(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
  }

  Win32Dialogs dialogs;
  std::wstring m_folder;
};

// The proposed name turns ':' and '?' into '_' and appends ".ini". The typed "Saved" also gains
// ".ini".
TEST_F(Win32DialogsTest, ExportAddsTheExtensionAndProposesANameAFileMayHave) {
  std::wstring proposed;
  bool readOnlyShown = true;
  bool resizable = false;
  DialogScript script({TypeAndOk(In(L"Saved"), &proposed, &readOnlyShown, &resizable)});
  const std::optional<std::string> chosen = dialogs.ChooseExportFile("Tools: Work?");
  EXPECT_EQ(proposed, L"Tools_ Work_.ini");
  EXPECT_FALSE(readOnlyShown);
  EXPECT_TRUE(resizable);
  EXPECT_EQ(chosen, Narrow(In(L"Saved.ini")));
}

TEST_F(Win32DialogsTest, ExportOverAnExistingFileAsksFirst) {
  Put(L"Old.ini");
  // The name, then the question whether to replace the file: Yes.
  std::wstring proposed;
  // Two steps: the name, then Yes on the replace question. StepsTaken proves the question
  // appeared.
  DialogScript script({TypeAndOk(In(L"Old"), &proposed), Press(IDYES)});
  EXPECT_EQ(dialogs.ChooseExportFile("Old.INI"), Narrow(In(L"Old.ini")));
  EXPECT_EQ(script.StepsTaken(), 2u);
  // A name already ending in ".INI", in any case, is proposed unchanged, not given a second
  // extension.
  EXPECT_EQ(proposed, L"Old.INI");
}

TEST_F(Win32DialogsTest, ImportTakesOnlyAnExistingFileAndCancelGivesNothing) {
  Put(L"Menu.ini");
  {
    bool readOnlyShown = true;
    DialogScript script({TypeAndOk(In(L"Menu.ini"), nullptr, &readOnlyShown)});
    EXPECT_EQ(dialogs.ChooseMenuFileToImport(), Narrow(In(L"Menu.ini")));
    EXPECT_FALSE(readOnlyShown);
  }
  {
    // A missing file is refused with a message, and the dialog stays for another choice.
    DialogScript script({TypeAndOk(In(L"Missing.ini")), Press(IDOK), Press(IDCANCEL)});
    // Three steps show the order: the name, OK on the refusal message, then Cancel on the file
    // dialog still open.
    EXPECT_EQ(dialogs.ChooseMenuFileToImport(), std::nullopt);
    EXPECT_EQ(script.StepsTaken(), 3u);
  }
}

}  // namespace
}  // namespace tarnwick
