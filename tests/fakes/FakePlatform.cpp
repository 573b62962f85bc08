/*
 * In-memory fakes of the platform for unit tests: a file system over maps of path to contents and
 * stamps, a window factory whose windows record state and drawing, a canvas that turns each
 * drawing call into a text line, and hotkey and icon registries that log their calls. Refusals in
 * the file system go through Fail, which sets LastError, except in ReplaceWithLink, which returns
 * false without setting it. The factory owns every FakeWindow and hands out WindowHandle objects
 * that forward each call, so a test can still inspect a window after its form is gone.
 */
#include "fakes/FakePlatform.h"

#include <algorithm>
#include <cstdio>

namespace tarnwick::fakes {

// Stores the reason for LastError and returns false, so refusals read as return Fail(...).
bool FakeFileSystem::Fail(std::string reason) {
  m_lastError = std::move(reason);
  return false;
}

std::optional<std::string> FakeFileSystem::ReadWhole(const std::string& path) {
  const auto it = files.find(path);
  if (it == files.end()) {
    Fail("The system cannot find the file specified.");
    return std::nullopt;
  }
  // Existence is checked first, so an unreadable path that is missing reports not found.
  if (path == unreadable) {
    Fail("The process cannot access the file because it is being used by another process.");
    return std::nullopt;
  }
  return it->second;
}

std::vector<FileSystem::FileInfo> FakeFileSystem::FilesStartingWith(const std::string& pathPrefix) {
  std::vector<FileInfo> found;
  for (const auto& [path, contents] : files) {
    // modified[path] inserts a stamp of 0 for a file never stamped, so such files report time 0.
    if (path.starts_with(pathPrefix)) found.push_back({path, modified[path]});
  }
  return found;
}

bool FakeFileSystem::SameFile(const std::string& a, const std::string& b) {
  const auto named = [this](const std::string& path) {
    const auto alias = aliases.find(path);
    return alias == aliases.end() ? path : alias->second;
  };
  // Resolves each spelling through one level of aliases, then requires the resolved file to exist,
  // so two identical spellings of a missing file are not the same file.
  return files.contains(named(a)) && named(a) == named(b);
}

bool FakeFileSystem::CreateFolder(const std::string& path) {
  if (folders.contains(path)) return true;
  const size_t separator = path.find_last_of('\\', path.size() - 2);
  if (separator != std::string::npos && readOnlyFolders.contains(path.substr(0, separator + 1)))
    return Fail("Access is denied.");
  folders.insert(path);
  return true;
}

std::optional<FileSystem::Handle> FakeFileSystem::CreateTempBeside(const std::string& targetPath,
                                                                   std::string& tempPath) {
  const size_t separator = targetPath.find_last_of('\\');
  // A target with no backslash has no folder to check, so only failStep can refuse it.
  if (failStep == Step::Create || (separator != std::string::npos &&
                                   readOnlyFolders.contains(targetPath.substr(0, separator + 1)))) {
    Fail("Access is denied.");
    return std::nullopt;
  }
  // Named as the real ones are: process id, then a counter.
  tempPath = targetPath + ".4242." + std::to_string(++m_tempCounter) + ".tmp";
  // The temp exists empty and stamped from creation, so a Replace before any Write moves an empty
  // file.
  files[tempPath].clear();
  modified[tempPath] = ++m_clock;
  // Handles start at 1 and are never reused, so a closed handle stays invalid.
  const Handle handle = m_nextHandle++;
  m_open[handle] = tempPath;
  return handle;
}

bool FakeFileSystem::Write(Handle file, std::string_view bytes) {
  if (!m_open.contains(file)) return Fail("The handle is invalid.");
  // The count spans all handles and never resets: failOnWriteNumber 3 fails the third Write of the
  // test, whichever file it targets.
  ++m_writes;
  if (failStep == Step::Write && m_writes == failOnWriteNumber) {
    // A full disk: part of the chunk made it.
    files[m_open[file]] += bytes.substr(0, bytes.size() / 2);
    return Fail("There is not enough space on the disk.");
  }
  files[m_open[file]] += bytes;
  modified[m_open[file]] = ++m_clock;
  return true;
}

bool FakeFileSystem::Flush(Handle file) {
  if (!m_open.contains(file)) return Fail("The handle is invalid.");
  // The handle check comes first, so an injected flush failure is reported only for an open
  // handle.
  return failStep != Step::Flush ||
         Fail("The request could not be performed because of an I/O device error.");
}

bool FakeFileSystem::Close(Handle file) {
  // The handle is released before the injected failure, so a failed Close still drops OpenHandles.
  if (m_open.erase(file) == 0) return Fail("The handle is invalid.");
  return failStep != Step::Close ||
         Fail("The request could not be performed because of an I/O device error.");
}

bool FakeFileSystem::Replace(const std::string& source, const std::string& target) {
  // An empty failReplaceOf refuses every Replace while Step::Replace is set; otherwise only the
  // named target, so other replaces in the same save succeed.
  if (failStep == Step::Replace && (failReplaceOf.empty() || failReplaceOf == target)) {
    return Fail("The file is read-only.");
  }
  if (!files.contains(source)) return Fail("The system cannot find the file specified.");
  // Contents and stamp overwrite any existing target, then the source is dropped, as a rename
  // does.
  files[target] = files[source];
  modified[target] = modified[source];
  files.erase(source);
  modified.erase(source);
  return true;
}

bool FakeFileSystem::ReplaceWithLink(const std::string& existing, const std::string& target) {
  // The existing file stays in place, both paths end with the same contents, and each filled
  // target is logged.
  if (!linksWork || !files.contains(existing)) return false;
  if (failStep == Step::Replace && (failReplaceOf.empty() || failReplaceOf == target)) return false;
  files[target] = files[existing];
  modified[target] = modified[existing];
  linkedTargets.push_back(target);
  return true;
}

bool FakeFileSystem::Remove(const std::string& path) {
  // Logged before the outcome, so a missing path still appears in removed.
  removed.push_back(path);
  modified.erase(path);
  return files.erase(path) > 0 || Fail("The system cannot find the file specified.");
}

namespace {

// What a form holds: destroying it marks the recorded window destroyed, which stays for
// the test to inspect after the application has ended.
class WindowHandle final : public Window {
 public:
  // Refers into the factory's storage, which outlives every handle it gives out.
  explicit WindowHandle(FakeWindow& window) : m_window(window) {}
  ~WindowHandle() override { m_window.destroyed = true; }

  void SetBounds(const Rect& bounds) override { m_window.SetBounds(bounds); }
  Rect Bounds() const override { return m_window.Bounds(); }
  int Dpi() const override { return m_window.Dpi(); }
  void ShowNoActivate() override { m_window.ShowNoActivate(); }
  void ShowActivate() override { m_window.ShowActivate(); }
  void Hide() override { m_window.Hide(); }
  bool IsVisible() const override { return m_window.IsVisible(); }
  void Invalidate() override { m_window.Invalidate(); }
  void Close() override { m_window.Close(); }
  void AcceptFiles(bool accept) override { m_window.AcceptFiles(accept); }
  void StartTimer(int timerId, int milliseconds) override {
    m_window.StartTimer(timerId, milliseconds);
  }
  void StopTimer(int timerId) override { m_window.StopTimer(timerId); }
  void Repaint() override { m_window.Repaint(); }
  void Draw(const std::function<void(Canvas&)>& draw) override { m_window.Draw(draw); }
  void RaiseToTop() override { m_window.RaiseToTop(); }
  Point ClientToScreen(Point client) const override { return m_window.ClientToScreen(client); }
  EditBox& AddEditBox(int controlId, const Rect& bounds) override {
    return m_window.AddEditBox(controlId, bounds);
  }
  ListBox& AddListBox(int controlId, const Rect& bounds) override {
    return m_window.AddListBox(controlId, bounds);
  }
  ScrollBar& AddScrollBar(int controlId, const Rect& bounds) override {
    return m_window.AddScrollBar(controlId, bounds);
  }
  void SetHints(const std::vector<Hint>& hints) override { m_window.SetHints(hints); }
  void AnnounceFocus(int part) override { m_window.AnnounceFocus(part); }

 private:
  FakeWindow& m_window;
};

}  // namespace

void FakeWindow::Repaint() {
  ++repaints;
  // A fresh canvas per paint, reporting paintArea when a test set one and the default whole area
  // otherwise.
  RecordingCanvas canvas;
  if (paintArea) canvas.paintArea = *paintArea;
  canvas.dpi = dpi;
  events.FormPaint(canvas);
  // A full paint replaces what was painted and clears what Draw added since the previous one.
  painted = std::move(canvas.calls);
  drawn.clear();
}

void FakeWindow::Draw(const std::function<void(Canvas&)>& draw) {
  if (!drawable) return;  // as Win32 skips the drawing when it gets no device context
  RecordingCanvas canvas;
  canvas.dpi = dpi;
  draw(canvas);
  // Draw appends, so drawn accumulates every Draw call after the last Repaint.
  drawn.insert(drawn.end(), canvas.calls.begin(), canvas.calls.end());
}

int FakeTextWidth(const FontSpec& font, std::string_view text, int dpi) {
  // Width counts bytes, so each byte of multibyte UTF-8 adds width; 5 bytes at 96 DPI is 30
  // pixels, or 20 in Small Fonts.
  return Scale{dpi}(static_cast<int>(text.size()) * (font.Face == "Small Fonts" ? 4 : 6));
}

namespace {

std::string Hex(Color color) {
  char buffer[16];
  // Six upper-case hex digits, zero-padded: 255 prints 0000FF.
  std::snprintf(buffer, sizeof buffer, "%06X", static_cast<unsigned>(color));
  return buffer;
}

std::string Text(Rect r) {
  // Comma-separated with no spaces, e.g. 0,0,10,20, so tests can compare whole lines.
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

std::string Text(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

void RecordingCanvas::FillRect(const Rect& rect, Color color) {
  // Each line starts with the call's name, e.g. fill 0,0,10,20 0000FF.
  calls.push_back("fill " + Text(rect) + " " + Hex(color));
}

void RecordingCanvas::Line(Point from, Point to, Color color, int width) {
  calls.push_back("line " + Text(from) + " " + Text(to) + " " + Hex(color) + " w" +
                  std::to_string(width));
}

void RecordingCanvas::SetFont(const FontSpec& font) {
  // The font is kept so TextWidth measures with it; bold and italic add words only when set.
  m_font = font;
  calls.push_back("font " + font.Face + " " + std::to_string(font.Size) +
                  (font.Bold ? " bold" : "") + (font.Italic ? " italic" : ""));
}

void RecordingCanvas::TextInRect(const Rect& rect, Point origin, std::string_view utf8, Color text,
                                 Color fill) {
  // Records the rectangle, origin, text in quotes and both colours, e.g. text 0,0,50,16 @2,1 'Hi'
  // 000000 on FFFFFF.
  calls.push_back("text " + Text(rect) + " @" + Text(origin) + " '" + std::string(utf8) + "' " +
                  Hex(text) + " on " + Hex(fill));
}

void RecordingCanvas::OpaqueText(Point origin, std::string_view utf8, Color text,
                                 Color background) {
  calls.push_back("opaque @" + Text(origin) + " '" + std::string(utf8) + "' " + Hex(text) + " on " +
                  Hex(background));
}

void RecordingCanvas::DrawImage(int index, Point origin) {
  calls.push_back("image " + std::to_string(index) + " @" + Text(origin));
}

void RecordingCanvas::DrawPickerIcon(int cell, Point origin) {
  calls.push_back("picker icon " + std::to_string(cell) + " @" + Text(origin));
}

void RecordingCanvas::DrawApplicationIcon(Point origin) {
  calls.push_back("application icon @" + Text(origin));
}

std::unique_ptr<Window> FakeWindowFactory::Create(const WindowSpec& spec, WindowEvents& events) {
  // Throws before anything is made, so a failed creation leaves created unchanged.
  if (spec.className == failForClass)
    throw std::runtime_error("Cannot create window " + spec.className);
  m_windows.push_back(std::make_unique<FakeWindow>(spec, events));
  // Each window takes the factory's dpi at creation; changing it later affects only windows made
  // afterwards.
  m_windows.back()->dpi = dpi;
  created.push_back(m_windows.back().get());
  return std::make_unique<WindowHandle>(*m_windows.back());
}

// Returns the first window of that class in creation order, or nullptr; windows already destroyed
// still match.
FakeWindow* FakeWindowFactory::Find(const std::string& className) const {
  for (FakeWindow* window : created) {
    if (window->spec.className == className) return window;
  }
  return nullptr;
}

bool FakeHotkeys::Register(Window&, int id, int modifiers, int key) {
  // A combination already registered is refused whatever its id; ids are not checked, so one id
  // can hold several combinations.
  const bool taken = std::any_of(registered.begin(), registered.end(), [&](const Registration& r) {
    return r.modifiers == modifiers && r.key == key;
  });
  if (taken) return false;
  registered.push_back({id, modifiers, key});
  return true;
}

void FakeHotkeys::Unregister(Window&, int id) {
  unregistered.push_back(id);
  // Removes every registration with that id, and the call is logged even when none matched.
  std::erase_if(registered, [id](const Registration& r) { return r.id == id; });
}

int FakeIcons::AddAssociatedIcon(const std::string& file) {
  calls.push_back("assoc:" + file);
  // Indices start at 30 and rise only on success; a failure returns -1 without using one, so
  // ImageCount stays unchanged.
  return fail ? -1 : nextIndex++;
}

int FakeIcons::AddFileIcon(const std::string& file, int iconIndex) {
  calls.push_back("file:" + file + "," + std::to_string(iconIndex));
  return fail ? -1 : nextIndex++;
}

}  // namespace tarnwick::fakes
