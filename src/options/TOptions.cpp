#include "options/TOptions.h"

#include <algorithm>
#include <optional>

#include "options/AboutPage.h"
#include "options/DisplayPage.h"
#include "options/GeneralPage.h"
#include "options/MenuItemPage.h"
#include "options/PopupPage.h"
#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

enum class Part {
  Client,
  Page,
  GeneralTab,
  DisplayTab,
  PopupTab,
  MenuItemTab,
  AboutTab,
  TabCaption,  // in a tab: where its caption is centred
  ApplyImage,
  ApplyLabel,
  Count
};

// The window's frame, in design units from the client's corner. The About tab is a narrow one with
// a mark for its caption.
constexpr Layout<Part> kLayout{{{
    {Part::Client, Box(0, 0, 418, 330)},
    {Part::Page, kOptionsPageArea},
    {Part::GeneralTab, Box(8, 8, 90, 20)},
    {Part::DisplayTab, Box(104, 8, 90, 20)},
    {Part::PopupTab, Box(200, 8, 90, 20)},
    {Part::MenuItemTab, Box(296, 8, 90, 20)},
    {Part::AboutTab, Box(392, 8, 18, 20)},
    {Part::TabCaption, {2, 3, -2, 16}},
    {Part::ApplyImage, Box(332, 296, 16, 16)},
    {Part::ApplyLabel, Box(352, 298, 0, 13)},
}}};
static_assert(kLayout.Complete());

constexpr int kTabEdge = 2;
// Apply's caption ends this far inside the client at the most (the frame and a gap).
constexpr int kApplyMargin = 4;

}  // namespace

// A page: its tab, the caption of the tab, and how its view is made.
struct TOptions::PageEntry {
  OptionsPage page;
  Part tab;
  std::optional<TextKey> caption;  // none: the fixed caption
  const char* fixedCaption;
  std::unique_ptr<OptionsPageView> (TOptions::*make)();
};

// Left to right.
const std::array<TOptions::PageEntry, TOptions::kPageCount> TOptions::kPages = {{
    {OptionsPage::General, Part::GeneralTab, TextKey::General, nullptr, &TOptions::MakeGeneral},
    {OptionsPage::Display, Part::DisplayTab, TextKey::Display, nullptr, &TOptions::MakeDisplay},
    {OptionsPage::Popup, Part::PopupTab, TextKey::Popup, nullptr, &TOptions::MakePopup},
    {OptionsPage::MenuItem, Part::MenuItemTab, TextKey::MenuItem, nullptr, &TOptions::MakeMenuItem},
    {OptionsPage::About, Part::AboutTab, std::nullopt, "!", &TOptions::MakeAbout},
}};

OptionsTab::OptionsTab(const Skin& skin, const Rect& bounds, std::function<void()> action)
    : ClickControl(std::move(action)), m_skin(skin), m_bounds(bounds) {}

void OptionsTab::Paint(Canvas& canvas) const {
  const Rect& r = m_bounds;
  const Scale scale{m_skin.dpi};
  canvas.FillRect(r, m_skin.background);
  const int w = r.Width();
  const int h = r.Height();
  const int edge = scale(kTabEdge);
  // The tab in front looks pressed (light right and bottom edges), the others raised (light
  // top and left edges).
  if (m_pressed) {
    canvas.Line({r.left + w, r.top}, {r.left + w, r.top + h}, EdgeLight, edge);
    canvas.Line({r.left + w, r.top + h}, {r.left, r.top + h}, EdgeLight, edge);
  } else {
    canvas.Line({r.left + w, r.top}, {r.left, r.top}, EdgeLight, edge);
    canvas.Line({r.left, r.top}, {r.left, r.top + h}, EdgeLight, edge);
  }
  canvas.SetFont(m_skin.font);
  const int textWidth = canvas.TextWidth(m_caption);
  const Rect caption = CaptionRoom();
  canvas.TextInRect(caption, {r.left + (w - textWidth) / 2, caption.top}, m_caption, m_skin.text,
                    m_skin.background);
}

Rect OptionsTab::CaptionRoom() const {
  const Rect inset = Scale{m_skin.dpi}(kLayout[Part::TabCaption]);
  return {m_bounds.left + inset.left, m_bounds.top + inset.top, m_bounds.right + inset.right,
          m_bounds.top + inset.bottom};
}

CaptionPlace OptionsTab::Caption() const {
  const Rect room = CaptionRoom();
  const int width = m_skin.measure.TextWidth(m_skin.font, m_skin.dpi, m_caption);
  const int left = m_bounds.left + (m_bounds.Width() - width) / 2;
  return {m_caption, {left, room.top, left + width, room.bottom}, room};
}

TOptions::TOptions(Platform& platform, Session& session, TrayTimerEvents& activation)
    : m_platform(platform),
      m_session(session),
      m_activation(activation),
      m_skin(platform.measure),
      m_general(session.Options()),
      m_display(session.Options(), platform.dialogs, platform.measure),
      m_about(session.Options(), platform.dialogs, platform.shell, [this] { LanguageChosen(); }),
      m_popup(session, platform.dialogs, *this),
      m_itemEditor(session, platform),
      m_apply(m_skin, kLayout.At(Part::ApplyImage), Glyph::CircularArrow, DoubleClick::Ignored,
              [this] { ApplyOptions(); }) {
  for (size_t i = 0; i < kPages.size(); ++i) {
    const OptionsPage page = kPages[i].page;
    m_tabs[i] = std::make_unique<OptionsTab>(m_skin, kLayout[kPages[i].tab],
                                             [this, page] { SelectPage(page); });
    m_frame.Add(*m_tabs[i]);
  }
  m_frame.Add(m_apply);
  UpdateSkin();
  UpdateTexts();
  PaintTabs();
}

TOptions::~TOptions() = default;

size_t TOptions::IndexOf(OptionsPage page) {
  for (size_t i = 0; i < kPages.size(); ++i) {
    if (kPages[i].page == page) return i;
  }
  return IndexOf(OptionsPage::About);
}

std::unique_ptr<OptionsPageView> TOptions::MakeGeneral() {
  return std::make_unique<GeneralPage>(m_skin, m_general);
}
std::unique_ptr<OptionsPageView> TOptions::MakeDisplay() {
  return std::make_unique<DisplayPage>(m_skin, m_display, m_platform.dialogs);
}
std::unique_ptr<OptionsPageView> TOptions::MakePopup() {
  return std::make_unique<PopupPage>(m_skin, m_popup);
}
std::unique_ptr<OptionsPageView> TOptions::MakeMenuItem() {
  return std::make_unique<MenuItemPage>(m_skin, m_itemEditor, m_platform.icons);
}
std::unique_ptr<OptionsPageView> TOptions::MakeAbout() {
  return std::make_unique<AboutPage>(m_skin, m_about);
}

Size TOptions::ClientSize(int dpi) {
  const Rect client = Scale{dpi}(kLayout[Part::Client]);
  return {client.Width(), client.Height()};
}

// Centred on the screen, at the DPI of the monitor there.
void TOptions::FormCreate() {
  const Size screen = m_platform.screen.ScreenSize();
  const auto centred = [&screen](Size size) {
    return Box((screen.width - size.width) / 2, (screen.height - size.height) / 2, size.width,
               size.height);
  };
  const int dpi = m_platform.screen.MonitorDpi({screen.width / 2, screen.height / 2});
  WindowSpec spec;
  spec.className = "Tarnwick";
  spec.title = "Tarnwick";
  spec.bounds = centred(ClientSize(dpi));
  spec.mainWindow = true;
  m_window = m_platform.windows.Create(spec, *this);
  // The window knows best where it ended up.
  const int windowDpi = m_window->Dpi();
  if (windowDpi != dpi) m_window->SetBounds(centred(ClientSize(windowDpi)));
  ArrangeAt(windowDpi);
}

void TOptions::FormDpiChanged(int dpi, const Rect& suggested) {
  // The suggested place, at the window's own size for the DPI.
  m_window->SetBounds(
      Offset(Box(0, 0, ClientSize(dpi).width, ClientSize(dpi).height), TopLeft(suggested)));
  ArrangeAt(dpi);
  UpdateHints();
  m_window->Invalidate();
}

void TOptions::ArrangeAt(int dpi) {
  const Scale scale{dpi};
  m_skin.dpi = dpi;
  m_display.SetDpi(dpi);
  for (size_t i = 0; i < kPages.size(); ++i) m_tabs[i]->SetBounds(scale(kLayout[kPages[i].tab]));
  PlaceApply();
  ToViews([](OptionsPageView& view) {
    view.Arrange();
    return false;
  });
}

// Apply's picture and caption; a caption too long for the corner moves both to the left.
void TOptions::PlaceApply() {
  const Scale scale{m_skin.dpi};
  const std::string caption = m_apply.Caption() ? m_apply.Caption()->text : std::string();
  const Point label = scale(kLayout.At(Part::ApplyLabel));
  const int limit = scale(kLayout[Part::Client].right - kApplyMargin);
  const int over = label.x + m_skin.measure.TextWidth(m_skin.font, m_skin.dpi, caption) - limit;
  const Point by{-std::max(over, 0), 0};
  m_apply.MoveTo(Offset(scale(kLayout.At(Part::ApplyImage)), by));
  m_apply.SetCaption({Offset(label, by), caption});
}

std::vector<CaptionPlace> TOptions::FrameCaptions() const {
  std::vector<CaptionPlace> places;
  for (const std::unique_ptr<OptionsTab>& tab : m_tabs) places.push_back(tab->Caption());
  const Rect painted = m_apply.Caption()->Bounds(m_skin);
  const Rect client = Scale{m_skin.dpi}(kLayout[Part::Client]);
  // Inside the raised frame.
  places.push_back(
      {m_apply.Caption()->text,
       painted,
       {painted.left, painted.top, client.right - Scale{m_skin.dpi}(2), painted.bottom}});
  return places;
}

OptionsPageView& TOptions::View(OptionsPage page) {
  const size_t index = IndexOf(page);
  std::unique_ptr<OptionsPageView>& view = m_views[index];
  if (!view) {
    // What a page needs (child controls, their fonts, the picker's icons, hints) is made now,
    // not at start-up: most runs never show most pages.
    view = (this->*kPages[index].make)();
    view->Create(*m_window);
    view->UpdateTexts(m_session.Texts());
    view->Reload();
  }
  return *view;
}

PopupPage& TOptions::PopupView() { return static_cast<PopupPage&>(View(OptionsPage::Popup)); }

MenuItemPage& TOptions::MenuItemView() {
  return static_cast<MenuItemPage&>(View(OptionsPage::MenuItem));
}

bool TOptions::HasView(OptionsPage page) const { return m_views[IndexOf(page)] != nullptr; }

OptionsPageView* TOptions::FrontView() { return m_window ? &View(m_page) : nullptr; }

bool TOptions::ToViews(const std::function<bool(OptionsPageView&)>& event) {
  for (const std::unique_ptr<OptionsPageView>& view : m_views) {
    if (view && event(*view)) return true;
  }
  return false;
}

void TOptions::Repaint(bool needed) {
  if (needed && m_window) m_window->Invalidate();
}

void TOptions::AttachMenuWindow(MenuWindowControl& menu) {
  m_menu = &menu;
  m_popup.AttachMenuWindow(menu);
  m_itemEditor.AttachMenuWindow(menu);
}

void TOptions::EditCell(EditorCell cell) {
  m_itemEditor.EditCell(cell);
  if (HasView(OptionsPage::MenuItem)) View(OptionsPage::MenuItem).Reload();
  Repaint(true);
}

void TOptions::SettingsLoaded() {
  // The editor starts on the first cell of the first menu.
  m_itemEditor.ResetCell();
  m_display.LoadColors();
  m_popup.Load();
  m_about.SetSettingsPath(m_session.ConfigPath());
  UpdateSkin();
  UpdateTexts();
  ToViews([](OptionsPageView& view) {
    view.Reload();
    return false;
  });
}

void TOptions::SettingsReloaded() {
  // The editor stays on its cell while its menu is there; the page shows the cell as loaded.
  const EditorCell cell = m_itemEditor.EditedCell();
  if (m_session.Menus().HasMenu(cell.menuId)) {
    m_itemEditor.EditCell(cell);
  } else {
    m_itemEditor.ResetCell();
    m_itemEditor.FillItemEditor();
  }
  m_display.LoadColors();
  m_popup.Load();
  m_about.SetSettingsPath(m_session.ConfigPath());
  UpdateSkin();
  UpdateTexts();
  ToViews([](OptionsPageView& view) {
    view.Reload();
    return false;
  });
  Repaint(true);
}

void TOptions::ShowAtStartIfNeeded() {
  if (m_session.ShowOptionsAtStart()) Show();
}

void TOptions::ShowPage(OptionsPage page) {
  SelectPage(page);
  Show();
}

void TOptions::SelectPage(OptionsPage page) {
  // Showing the Menu Item page loads the item editor; no other switch runs anything, and none
  // stores the editor's pending edit.
  if (page == OptionsPage::MenuItem) m_itemEditor.FillItemEditor();
  if (m_window) {
    if (HasView(m_page) && m_page != page) View(m_page).Show(false);
    OptionsPageView& front = View(page);
    front.Reload();
    front.Show(true);
  }
  m_page = page;
  PaintTabs();
  UpdateHints();
  Repaint(true);
}

// The hints of the frame and of the page in front: only what can be seen has one.
void TOptions::UpdateHints() {
  if (!m_window) return;
  std::vector<Hint> hints = m_frame.Hints();
  if (HasView(m_page)) {
    for (Hint& hint : View(m_page).Mouse().Hints()) hints.push_back(std::move(hint));
  }
  m_window->SetHints(hints);
}

void TOptions::PaintTabs() {
  for (size_t i = 0; i < kPages.size(); ++i) m_tabs[i]->SetPressed(kPages[i].page == m_page);
}

void TOptions::Show() {
  FormShow();
  // The page in front is made before the window comes up.
  View(m_page).Show(true);
  UpdateHints();
  // A window already up repaints; one coming up paints once as it appears.
  if (m_window->IsVisible()) {
    m_window->Invalidate();
  } else {
    m_window->ShowActivate();
  }
}

void TOptions::Hide() {
  m_window->Hide();
  FormHide();
}

void TOptions::FormShow() {
  m_session.Flags().OptionsShown = true;
  UpdateSkin();
  UpdateTexts();
}

void TOptions::FormHide() { m_session.Flags().OptionsShown = false; }

void TOptions::ApplyOptions() {
  if (!m_itemEditor.CommitItemEditor()) return;
  ApplyDisplayColors(m_session.Options(), m_session.Table(), m_display.ChosenColors());
  if (m_menu != nullptr) {
    m_menu->ApplyDisplaySettings();
    m_menu->RefreshIfVisible();
  }
  Hide();
}

void TOptions::LanguageChosen() {
  m_session.LoadLanguage();
  UpdateSkin();
  UpdateTexts();
  m_window->Invalidate();
}

void TOptions::UpdateSkin() {
  m_skin.background = m_session.Options().Background;
  m_skin.text = m_session.Options().Text;
  m_skin.font = m_session.Texts().Font;
}

void TOptions::UpdateTexts() {
  const LanguageTexts& texts = m_session.Texts();
  for (size_t i = 0; i < kPages.size(); ++i) {
    const PageEntry& entry = kPages[i];
    m_tabs[i]->SetCaption(entry.caption ? texts.Text(*entry.caption)
                                        : std::string(entry.fixedCaption));
  }
  m_apply.SetCaption({{}, texts.Text(TextKey::Apply)});
  PlaceApply();
  ToViews([&texts](OptionsPageView& view) {
    view.UpdateTexts(texts);
    return false;
  });
  UpdateHints();
}

void TOptions::FormMouseDown(MouseButton button, Point point) {
  bool acted = m_frame.MouseDown(button, point);
  if (OptionsPageView* page = FrontView()) acted = page->Mouse().MouseDown(button, point) || acted;
  Repaint(acted);
}

void TOptions::FormMouseUp(MouseButton button, Point point) {
  // The page of the press: a tab's release may bring another page forward.
  OptionsPageView* page = FrontView();
  bool acted = page != nullptr && page->Mouse().MouseUp(button, point);
  acted = m_frame.MouseUp(button, point) || acted;
  if (acted && m_window->IsVisible()) m_window->Invalidate();
}

void TOptions::FormMouseDoubleClick(MouseButton button, Point point) {
  bool acted = m_frame.MouseDoubleClick(button, point);
  if (OptionsPageView* page = FrontView())
    acted = page->Mouse().MouseDoubleClick(button, point) || acted;
  Repaint(acted);
}

void TOptions::FormControlChanged(int controlId) {
  Repaint(ToViews([&](OptionsPageView& view) { return view.ControlChanged(controlId); }));
}

void TOptions::FormEditChanged(int controlId) {
  Repaint(ToViews([&](OptionsPageView& view) { return view.EditChanged(controlId); }));
}

void TOptions::FormEditKeyDown(int controlId, int key) {
  Repaint(ToViews([&](OptionsPageView& view) { return view.EditKeyDown(controlId, key); }));
}

void TOptions::FormEditKeyUp(int controlId, int key) {
  Repaint(ToViews([&](OptionsPageView& view) { return view.EditKeyUp(controlId, key); }));
}

void TOptions::FormScrolled(int controlId, int position) {
  Repaint(ToViews([&](OptionsPageView& view) { return view.Scrolled(controlId, position); }));
}

void TOptions::FormPaint(Canvas& canvas) {
  UpdateSkin();
  const Rect client = Scale{m_skin.dpi}(kLayout[Part::Client]);
  canvas.FillRect(client, m_skin.background);
  DrawRaisedFrame(canvas, client);
  m_frame.Paint(canvas);
  if (OptionsPageView* page = FrontView()) page->Paint(canvas);
}

void TOptions::FormClose() {
  m_activation.RemoveTrayIcon();
  // A failed save has been reported and the previous file kept; the close goes on.
  if (m_session.Options().Autosave) SaveSettings();
}

void TOptions::FormQueryEndSession() {
  // Nobody is there to answer a box, which would hold up the log-off.
  if (m_session.Options().Autosave) m_session.Save(Session::FailureReport::DebuggerOutput);
}

}  // namespace tarnwick
