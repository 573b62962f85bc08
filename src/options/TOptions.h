#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "options/AboutOptions.h"
#include "options/DisplayOptions.h"
#include "options/GeneralOptions.h"
#include "options/ItemEditor.h"
#include "options/OptionsPage.h"
#include "options/PopupMenus.h"
#include "platform/Platform.h"
#include "session/Session.h"
#include "ui/Control.h"
#include "ui/ImageControls.h"
#include "ui/WindowControls.h"

namespace tarnwick {

class MenuItemPage;
class PopupPage;

// A tab of the options window: a picture with its caption centred on it. A single click runs
// its action.
class OptionsTab final : public ClickControl {
 public:
  OptionsTab(const Skin& skin, const Rect& bounds, std::function<void()> action);
  void SetCaption(std::string caption) { m_caption = std::move(caption); }
  void SetPressed(bool pressed) { m_pressed = pressed; }
  Rect Bounds() const override { return m_bounds; }
  void SetBounds(const Rect& bounds) { m_bounds = bounds; }
  // Where the caption is centred and clipped.
  Rect CaptionRoom() const;
  CaptionPlace Caption() const;

  void Paint(Canvas& canvas) const override;

 private:
  const Skin& m_skin;
  Rect m_bounds;
  std::string m_caption;
  bool m_pressed = false;  // the tab of the page in front
};

// The options window: the main window of the program; closing it ends the application. It
// hosts the tray icon and the trigger timer, whose events it hands to activation. What the
// user sees is a borderless window in the menu colours with five tabs over five pages. The
// window owns the frame, the tabs and one table of its pages; each page is a logic class,
// made with the window, and a view (OptionsPageView), made when the page is first shown.
class TOptions final : public WindowEvents, public ItemEditorControl {
 public:
  static constexpr size_t kPageCount = 5;
  // The window's size at a DPI, in pixels.
  static Size ClientSize(int dpi);

  TOptions(Platform& platform, Session& session, TrayTimerEvents& activation);
  ~TOptions() override;

  // Creates the window, hidden, on the About page.
  void FormCreate();
  // The settings are loaded: the pages take what they hold from them.
  void SettingsLoaded();
  // The configuration was loaded anew: every page shows the new state, the item editor stays
  // on its cell when its menu is still there.
  void SettingsReloaded();
  // The item editor holds an edit not yet stored.
  bool HasPendingEdit() const { return m_itemEditor.Dirty(); }
  // The window that Apply hands the colours and the font to, and that the item editor adds
  // items from files through.
  void AttachMenuWindow(MenuWindowControl& menu);
  void ShowAtStartIfNeeded();
  // Brings a page to the front and shows the window.
  void ShowPage(OptionsPage page);

  // Writes the whole configuration file; see Session::Save.
  bool SaveSettings() { return m_session.Save(); }

  // The page switches: the tabs' actions and the context menu's way in.
  void IGeneralClick() { SelectPage(OptionsPage::General); }
  void IDisplayClick() { SelectPage(OptionsPage::Display); }
  void IPopupClick() { SelectPage(OptionsPage::Popup); }
  void IMenuItemClick() { SelectPage(OptionsPage::MenuItem); }
  void IAboutClick() { SelectPage(OptionsPage::About); }

  // Apply: stores a pending item edit (stopping if the editor refuses it), recolours the
  // items that wore the old text colour, takes the chosen colours into the settings, gives
  // the colours and the font to the menu window, refreshes it and hides this window.
  void ApplyOptions();

  void FormShow();
  void FormHide();
  void FormPaint(Canvas& canvas) override;
  void FormClose() override;
  void FormQueryEndSession() override;
  void FormTimer(int timerId) override { m_activation.Timer(timerId); }
  void FormTrayClick(MouseButton button) override { m_activation.TrayClick(button); }
  void FormTaskbarCreated() override { m_activation.TaskbarCreated(); }
  void FormMouseDown(MouseButton button, Point point) override;
  void FormMouseUp(MouseButton button, Point point) override;
  void FormMouseDoubleClick(MouseButton button, Point point) override;
  void FormControlChanged(int controlId) override;
  void FormEditChanged(int controlId) override;
  void FormEditKeyDown(int controlId, int key) override;
  void FormEditKeyUp(int controlId, int key) override;
  void FormScrolled(int controlId, int position) override;
  // Another monitor or another scale: the window takes the suggested place at its own size
  // for the DPI, and every page made so far is arranged again.
  void FormDpiChanged(int dpi, const Rect& suggested) override;

  Window& FormWindow() { return *m_window; }
  OptionsPage Page() const { return m_page; }
  // The pages' logic.
  GeneralOptions& General() { return m_general; }
  DisplayOptions& Display() { return m_display; }
  AboutOptions& About() { return m_about; }
  PopupMenus& Popup() { return m_popup; }
  ItemEditor& Editor() { return m_itemEditor; }
  // A page's view, made if it was not yet; the window must have been created.
  OptionsPageView& View(OptionsPage page);
  PopupPage& PopupView();
  MenuItemPage& MenuItemView();
  // Whether a page's view was made (it is, at the page's first showing).
  bool HasView(OptionsPage page) const;
  // The captions of the tabs and of Apply, where and in what room they are painted.
  std::vector<CaptionPlace> FrameCaptions() const;
  const Skin& WindowSkin() const { return m_skin; }

  // The item editor's cell; moving it loads the cell and drops a pending edit.
  EditorCell EditedCell() const override { return m_itemEditor.EditedCell(); }
  void EditCell(EditorCell cell) override;
  // The window's own font: the default of the menu font.
  const FontSpec& WindowFont() const { return m_windowFont; }

 private:
  struct PageEntry;
  static const std::array<PageEntry, kPageCount> kPages;
  static size_t IndexOf(OptionsPage page);

  std::unique_ptr<OptionsPageView> MakeGeneral();
  std::unique_ptr<OptionsPageView> MakeDisplay();
  std::unique_ptr<OptionsPageView> MakePopup();
  std::unique_ptr<OptionsPageView> MakeMenuItem();
  std::unique_ptr<OptionsPageView> MakeAbout();

  void SelectPage(OptionsPage page);
  // Lays the window and every view made so far out at a DPI.
  void ArrangeAt(int dpi);
  void PlaceApply();
  void UpdateHints();
  void PaintTabs();
  void Show();
  void Hide();
  // Captions and the skin from the language texts and the settings as they are now.
  void UpdateTexts();
  void UpdateSkin();
  void LanguageChosen();
  // The view of the page in front, made if need be; null before the window is.
  OptionsPageView* FrontView();
  // Runs an event on every view made so far, until one takes it.
  bool ToViews(const std::function<bool(OptionsPageView&)>& event);
  void Repaint(bool needed);

  Platform& m_platform;
  Session& m_session;
  TrayTimerEvents& m_activation;
  MenuWindowControl* m_menu = nullptr;
  std::unique_ptr<Window> m_window;
  FontSpec m_windowFont;
  OptionsPage m_page = OptionsPage::About;
  Skin m_skin;
  GeneralOptions m_general;
  DisplayOptions m_display;
  AboutOptions m_about;
  PopupMenus m_popup;
  ItemEditor m_itemEditor;
  // In the order of kPages, which is the order of the tabs.
  std::array<std::unique_ptr<OptionsPageView>, kPageCount> m_views;
  std::array<std::unique_ptr<OptionsTab>, kPageCount> m_tabs;
  ImageButton m_apply;
  Controls m_frame;
};

}  // namespace tarnwick
