/*
 * Builds, lays out and runs the add-special dialog. FormCreate makes the window and its three
 * child controls once. Open records the target cell and menu, lays the dialog out again if the
 * window's DPI has moved, and FormShow then fills in the texts and selects the first kind.
 * Choosing a kind sets the boxes, labels and swatch from LayoutOf. Apply builds a SpecialRequest
 * for AddSpecialItems, refreshes the menu window and hides the dialog. Every placement scales one
 * design-unit table by m_skin.dpi, so any change to that DPI must be followed by placing the
 * controls again.
 */
#include "special/TAddSpecial.h"

#include <utility>

#include "ui/Layout.h"
#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

// The dialog's parts.
enum class Part {
  Client,
  KindList,
  Parameter1Box,
  Parameter2Box,
  Swatch,
  Parameter1Label,
  Parameter2Label,
  ColorLabel,
  CancelImage,
  CancelLabel,
  ApplyImage,
  ApplyLabel,
  Count
};

// Its layout, in design units: labels are given their width and the line height; images are
// 16 x 16.
constexpr Layout<Part> kLayout{{{
    {Part::Client, Box(0, 0, 371, 131)},
    {Part::KindList, {16, 16, 137, 109}},
    {Part::Parameter1Box, {216, 16, 357, 35}},
    {Part::Parameter2Box, {216, 40, 357, 59}},
    {Part::Swatch, {338, 64, 357, 83}},
    {Part::Parameter1Label, Box(144, 18, 65, 13)},
    {Part::Parameter2Label, Box(144, 42, 65, 13)},
    {Part::ColorLabel, Box(144, 66, 65, 13)},
    {Part::CancelImage, Box(220, 98, 16, 16)},
    {Part::CancelLabel, Box(241, 100, 0, 13)},
    {Part::ApplyImage, Box(292, 98, 16, 16)},
    {Part::ApplyLabel, Box(313, 100, 0, 13)},
}}};
static_assert(kLayout.Complete());

// The dialog centred on the primary screen, at that DPI.
Rect CentredBounds(Size screen, int dpi) {
  // Integer division rounds down: a client of 371 by 131 pixels on a 1920 by 1080 screen lands at
  // 774, 474.
  const Rect client = Scale{dpi}(kLayout[Part::Client]);
  return Box((screen.width - client.Width()) / 2, (screen.height - client.Height()) / 2,
             client.Width(), client.Height());
}

// A part's place in the pixels of the dialog drawn at that DPI.
Rect Place(Part part, int dpi) { return Scale{dpi}(kLayout[part]); }

}  // namespace

// Members start in declaration order, so m_skin exists before the buttons that take it, and
// m_color before the swatch.
TAddSpecial::TAddSpecial(Platform& platform, Session& session, MenuWindowControl& menu)
    : m_platform(platform),
      m_session(session),
      m_menu(menu),
      m_skin(platform.measure),
      // Placed at the window's DPI when it is created.
      m_cancel(m_skin, kLayout.At(Part::CancelImage), Glyph::Cross, DoubleClick::Ignored,
               [this] { ICancelClick(); }),
      m_apply(m_skin, kLayout.At(Part::ApplyImage), Glyph::CircularArrow, DoubleClick::Ignored,
              [this] { IApplyClick(); }),
      m_swatch(platform.dialogs, kLayout[Part::Swatch], m_color) {
  // Only what is in m_controls receives the mouse and painting handled below.
  m_controls.Add(m_cancel);
  m_controls.Add(m_apply);
  m_controls.Add(m_swatch);
}

void TAddSpecial::FormCreate() {
  const Size screen = m_platform.screen.ScreenSize();
  // Laid out at the DPI of the monitor it is centred on.
  m_skin.dpi = m_platform.screen.MonitorDpi({screen.width / 2, screen.height / 2});
  WindowSpec spec;
  spec.className = "TAddSpecial";
  spec.title = "Tarnwick";
  spec.bounds = CentredBounds(screen, m_skin.dpi);
  m_window = m_platform.windows.Create(spec, *this);
  // The window must exist before its child controls can be added.
  m_kinds = &m_window->AddListBox(kKindList, Place(Part::KindList, m_skin.dpi));
  m_parameter1 = &m_window->AddEditBox(kParameter1, Place(Part::Parameter1Box, m_skin.dpi));
  m_parameter2 = &m_window->AddEditBox(kParameter2, Place(Part::Parameter2Box, m_skin.dpi));
  // This has to come after m_skin.dpi is set.
  PlaceControls();
  // Until a kind is chosen the boxes take nothing.
  m_parameter1->SetEnabled(false);
  m_parameter2->SetEnabled(false);
}

void TAddSpecial::PlaceControls() {
  for (auto [label, part] : {std::pair{&m_parameter1Label, Part::Parameter1Label},
                             {&m_parameter2Label, Part::Parameter2Label},
                             {&m_colorLabel, Part::ColorLabel}}) {
    const Rect place = Place(part, m_skin.dpi);
    label->origin = TopLeft(place);
    label->width = place.Width();
  }
  m_cancel.MoveTo(TopLeft(Place(Part::CancelImage, m_skin.dpi)));
  m_apply.MoveTo(TopLeft(Place(Part::ApplyImage, m_skin.dpi)));
  for (auto [button, part] :
       {std::pair{&m_cancel, Part::CancelLabel}, {&m_apply, Part::ApplyLabel}}) {
    // A button without a caption, as before the first FormShow, is skipped; otherwise only the
    // caption's origin changes and its text is kept.
    if (!button->Caption()) continue;
    Label caption = *button->Caption();
    caption.origin = TopLeft(Place(part, m_skin.dpi));
    button->SetCaption(caption);
  }
  m_swatch.SetBounds(Place(Part::Swatch, m_skin.dpi));
}

void TAddSpecial::LayOut(int dpi, Point topLeft) {
  m_skin.dpi = dpi;
  const Rect client = Place(Part::Client, m_skin.dpi);
  // The client box starts at 0, 0, so offsetting it keeps the layout's size and puts its corner at
  // topLeft.
  m_window->SetBounds(Offset(client, topLeft));
  m_kinds->SetBounds(Place(Part::KindList, m_skin.dpi));
  m_parameter1->SetBounds(Place(Part::Parameter1Box, m_skin.dpi));
  m_parameter2->SetBounds(Place(Part::Parameter2Box, m_skin.dpi));
  PlaceControls();
  // The child controls make their fonts at the window's DPI when given them.
  const FontSpec& font = m_session.Texts().Font;
  m_kinds->SetFont(font);
  m_parameter1->SetFont(font);
  m_parameter2->SetFont(font);
  m_window->Invalidate();
}

// The system suggests where the dialog goes at the new DPI; the size is the layout's.
void TAddSpecial::FormDpiChanged(int dpi, const Rect& suggested) {
  LayOut(dpi, TopLeft(suggested));
}

void TAddSpecial::Open(Cell target, int menuId) {
  m_target = target;
  m_targetMenuId = menuId;
  // The scale may have changed while the dialog was hidden, with no word to it.
  if (m_window->Dpi() != m_skin.dpi) {
    // The dialog is centred again at the new DPI.
    LayOut(m_window->Dpi(),
           TopLeft(CentredBounds(m_platform.screen.ScreenSize(), m_window->Dpi())));
  }
  // Texts and the selection are filled in before the window is shown, so it never appears half
  // set.
  FormShow();
  m_window->ShowActivate();
  m_window->Repaint();
  m_parameter1->Focus();
}

void TAddSpecial::FormShow() {
  const LanguageTexts& texts = m_session.Texts();
  // Fonts and texts are read afresh at every opening, so a change of language since the last one
  // shows.
  m_kinds->SetFont(texts.Font);
  m_parameter1->SetFont(texts.Font);
  m_parameter2->SetFont(texts.Font);
  // The list's order must match SpecialKind, because a selected index is cast straight to a kind.
  m_kinds->SetItems({texts.Text(TextKey::ASpecial1), texts.Text(TextKey::ASpecial2),
                     texts.Text(TextKey::ASpecial3), texts.Text(TextKey::ASpecial4),
                     texts.Text(TextKey::ASpecial5)});
  m_colorLabel.text = texts.Text(TextKey::ASpecial6);
  m_cancel.SetCaption({TopLeft(Place(Part::CancelLabel, m_skin.dpi)), texts.Text(TextKey::Cancel)});
  m_apply.SetCaption({TopLeft(Place(Part::ApplyLabel, m_skin.dpi)), texts.Text(TextKey::Apply)});
  UpdateSkin();
  // The boxes keep what was typed at an earlier opening.
  m_kinds->Select(0);
  // Called directly so the boxes, labels and swatch match the first kind.
  ListBox1Click();
}

void TAddSpecial::ListBox1Click() {
  const int selected = m_kinds->Selected();
  // This guards against no selection (-1) and any index past the kinds.
  if (selected < 0 || selected >= kSpecialKindCount) return;
  // The layout is kept so that Layout() can report it.
  m_layout = LayoutOf(static_cast<SpecialKind>(selected), m_session.Texts());
  m_parameter1->SetEnabled(m_layout.parameter1Enabled);
  m_parameter2->SetEnabled(m_layout.parameter2Enabled);
  m_parameter1Label.text = m_layout.parameter1;
  m_parameter1Label.enabled = m_layout.parameter1Enabled;
  m_parameter2Label.text = m_layout.parameter2;
  m_parameter2Label.enabled = m_layout.parameter2Enabled;
  m_colorLabel.enabled = m_layout.colorEnabled;
  m_swatch.SetEnabled(m_layout.colorEnabled);
  m_window->Invalidate();
}

void TAddSpecial::FormControlChanged(int controlId) {
  // Only changes to the kind list matter; typing in the boxes needs nothing here.
  if (controlId == kKindList) ListBox1Click();
}

void TAddSpecial::FormDialogKey(bool accept) {
  if (accept) {
    IApplyClick();
  } else {
    ICancelClick();
  }
}

void TAddSpecial::FormMouseDown(MouseButton button, Point point) {
  // The window is redrawn only when a control reports a change.
  if (m_controls.MouseDown(button, point)) m_window->Invalidate();
}

void TAddSpecial::FormMouseUp(MouseButton button, Point point) {
  if (m_controls.MouseUp(button, point)) m_window->Invalidate();
}

void TAddSpecial::FormMouseDoubleClick(MouseButton button, Point point) {
  if (m_controls.MouseDoubleClick(button, point)) m_window->Invalidate();
}

void TAddSpecial::IApplyClick() {
  const int selected = m_kinds->Selected();
  // With no valid kind nothing is added, but the menu is still refreshed and the dialog hidden.
  if (selected >= 0 && selected < kSpecialKindCount) {
    SpecialRequest request;
    request.kind = static_cast<SpecialKind>(selected);
    request.parameter1 = m_parameter1->Text();
    request.parameter2 = m_parameter2->Text();
    request.color = m_swatch.Value();
    request.target = m_target;
    request.menuId = m_targetMenuId;
    // Placeholders take the settings' text colour; other items take the swatch's colour in the
    // request.
    AddSpecialItems(m_session.Table(), m_session.Menus(), request, m_session.Options().Text);
  }
  m_menu.RefreshIfVisible();
  m_window->Hide();
}

// Hiding keeps the typed texts and the colour for the next opening.
void TAddSpecial::ICancelClick() { m_window->Hide(); }

void TAddSpecial::UpdateSkin() {
  m_skin.background = m_session.Options().Background;
  m_skin.text = m_session.Options().Text;
  m_skin.font = m_session.Texts().Font;
}

void TAddSpecial::FormPaint(Canvas& canvas) {
  // The skin is refreshed at each paint, so changed options show without reopening.
  UpdateSkin();
  const Rect client = Place(Part::Client, m_skin.dpi);
  // The background is painted first and the frames, labels and controls over it, in that order.
  canvas.FillRect(client, m_skin.background);
  DrawRaisedFrame(canvas, client);
  for (const Part field : {Part::KindList, Part::Parameter1Box, Part::Parameter2Box})
    DrawFieldFrame(canvas, Place(field, m_skin.dpi));
  m_parameter1Label.Paint(canvas, m_skin);
  m_parameter2Label.Paint(canvas, m_skin);
  m_colorLabel.Paint(canvas, m_skin);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
