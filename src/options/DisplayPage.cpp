/*
 * Lays out and paints the Display options page. A fixed table of parts in page units is scaled to
 * the skin's DPI to place the font box, the size buttons, the bold and italic boxes, the four
 * colour swatches and their captions. The constructor wires each control to an action of
 * DisplayOptions and registers all nine with m_controls, which paints them and takes the mouse.
 * UpdateTexts fills the captions from the language texts and then calls Arrange, which recomputes
 * every position from the current DPI. Captions reports each caption's painted rectangle and the
 * room it has up to the next control or the page's right edge.
 */
#include "options/DisplayPage.h"

#include <string>

namespace tarnwick {

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

enum class Part {
  FontLabel,
  FontBox,
  FontText,  // where the face name starts, in the box
  SizeLabel,
  Smaller,
  Size,
  Larger,
  Bold,
  BoldCaption,
  Italic,
  ItalicCaption,
  BackgroundLabel,
  BackgroundSwatch,
  TextLabel,
  TextSwatch,
  HighlightLabel,
  HighlightSwatch,
  HighlightTextLabel,
  HighlightTextSwatch,
  Count
};

// In page units.
constexpr Layout<Part> kLayout{{{
    {Part::FontLabel, Box(12, 14, 0, 13)},
    {Part::FontBox, Box(80, 10, 135, 19)},
    {Part::FontText, Box(1, 2, 0, 0)},
    {Part::SizeLabel, Box(12, 38, 0, 13)},
    {Part::Smaller, Box(80, 36, 16, 16)},
    {Part::Size, Box(96, 38, 16, 13)},
    {Part::Larger, Box(112, 36, 16, 16)},
    {Part::Bold, Box(252, 12, 16, 16)},
    {Part::BoldCaption, Box(272, 14, 0, 13)},
    {Part::Italic, Box(252, 36, 16, 16)},
    {Part::ItalicCaption, Box(272, 38, 0, 13)},
    {Part::BackgroundLabel, Box(12, 62, 0, 13)},
    {Part::BackgroundSwatch, Box(368, 60, 19, 19)},
    {Part::TextLabel, Box(12, 86, 0, 13)},
    {Part::TextSwatch, Box(368, 84, 19, 19)},
    {Part::HighlightLabel, Box(12, 110, 0, 13)},
    {Part::HighlightSwatch, Box(368, 108, 19, 19)},
    {Part::HighlightTextLabel, Box(12, 134, 0, 13)},
    {Part::HighlightTextSwatch, Box(368, 132, 19, 19)},
}}};
static_assert(kLayout.Complete());

// In client pixels at a DPI.
Rect Place(Part part, int dpi) { return OnPage(kLayout[part], dpi); }
// Only the corner is kept, so a part with zero width or height, such as a label, still gives a
// usable origin.
Point At(Part part, int dpi) { return TopLeft(Place(part, dpi)); }

// A caption and what ends its room: the field frame or the picture after it.
struct Caption {
  Part label;
  TextKey key;
  // The part whose left edge ends the caption's room.
  Part next;
};
// Entry i belongs to m_labels[i] in UpdateTexts, Arrange and Captions, so the two arrays must keep
// the same order and length.
constexpr std::array<Caption, 6> kCaptions = {
    {{Part::FontLabel, TextKey::Display1, Part::FontBox},
     {Part::SizeLabel, TextKey::Display2, Part::Smaller},
     {Part::BackgroundLabel, TextKey::Display5, Part::BackgroundSwatch},
     {Part::TextLabel, TextKey::Display6, Part::TextSwatch},
     {Part::HighlightLabel, TextKey::Display7, Part::HighlightSwatch},
     {Part::HighlightTextLabel, TextKey::Display8, Part::HighlightTextSwatch}}};

// The field frame stands this far out of its field.
constexpr int kFrame = 2;

}  // namespace

FontBox::FontBox(const Skin& skin, const FontSpec& font, std::function<void()> action)
    : m_skin(skin), m_font(font), m_action(std::move(action)) {}

// The frame goes on first and the face name is written over it, starting FontText's offset from
// the box's top-left corner.
void FontBox::Paint(Canvas& canvas) const {
  DrawFieldFrame(canvas, m_bounds);
  // The face alone shows it: a bold or italic menu font shows in the regular cut.
  FontSpec face;
  face.Face = m_font.Face;
  canvas.SetFont(face);
  canvas.TextInRect(m_bounds,
                    Offset(Scale{m_skin.dpi}(kLayout.At(Part::FontText)), TopLeft(m_bounds)),
                    m_font.Face, kBlack, kWhite);
}

bool FontBox::MouseDown(MouseButton, Point point) {
  // A press outside the box is declined, and the action runs only for a press inside it.
  if (!m_bounds.Contains(point)) return false;
  m_action();
  return true;
}

// The lambdas and m_font keep references to logic, so logic must outlive the page. m_font reads
// MenuFont live, so it shows the face chosen by EFontClick without being rebuilt.
DisplayPage::DisplayPage(const Skin& skin, DisplayOptions& logic, Dialogs& dialogs)
    : m_skin(skin),
      m_logic(logic),
      m_font(skin, logic.MenuFont(), [&logic] { logic.EFontClick(); }),
      m_smaller(skin, {}, Glyph::ArrowLeft, DoubleClick::Clicks, [&logic] { logic.ISizePClick(); }),
      m_larger(skin, {}, Glyph::ArrowRight, DoubleClick::Clicks, [&logic] { logic.ISizeNClick(); }),
      m_bold(skin, {}, ImageCheckBox::Of(logic.MenuFont().Bold)),
      m_italic(skin, {}, ImageCheckBox::Of(logic.MenuFont().Italic)),
      m_background(dialogs, {}, logic.ChosenColors().background),
      m_text(dialogs, {}, logic.ChosenColors().text),
      m_highlight(dialogs, {}, logic.ChosenColors().highlight),
      m_highlightText(dialogs, {}, logic.ChosenColors().highlightText) {
  // All nine controls are registered here, so m_controls paints them and routes the mouse to them.
  for (Control* control :
       std::initializer_list<Control*>{&m_font, &m_smaller, &m_larger, &m_bold, &m_italic,
                                       &m_background, &m_text, &m_highlight, &m_highlightText}) {
    m_controls.Add(*control);
  }
  // Places the controls at once. The captions stay empty until UpdateTexts runs.
  Arrange();
}

void DisplayPage::UpdateTexts(const LanguageTexts& texts) {
  for (size_t i = 0; i < kCaptions.size(); ++i) m_labels[i].text = texts.Text(kCaptions[i].key);
  m_boldCaption = texts.Text(TextKey::Display3);
  m_italicCaption = texts.Text(TextKey::Display4);
  // Arrange is what hands the bold and italic captions to their boxes, so it must run after the
  // strings change.
  Arrange();
}

void DisplayPage::Arrange() {
  const int dpi = m_skin.dpi;
  // Fields and swatches take whole rectangles, while buttons and check boxes are only moved by
  // their corner.
  m_font.SetBounds(Place(Part::FontBox, dpi));
  m_smaller.MoveTo(At(Part::Smaller, dpi));
  m_larger.MoveTo(At(Part::Larger, dpi));
  m_bold.MoveTo(At(Part::Bold, dpi));
  m_italic.MoveTo(At(Part::Italic, dpi));
  m_background.SetBounds(Place(Part::BackgroundSwatch, dpi));
  m_text.SetBounds(Place(Part::TextSwatch, dpi));
  m_highlight.SetBounds(Place(Part::HighlightSwatch, dpi));
  m_highlightText.SetBounds(Place(Part::HighlightTextSwatch, dpi));
  for (size_t i = 0; i < kCaptions.size(); ++i) m_labels[i].origin = At(kCaptions[i].label, dpi);
  m_bold.SetCaption({At(Part::BoldCaption, dpi), m_boldCaption});
  m_italic.SetCaption({At(Part::ItalicCaption, dpi), m_italicCaption});
}

std::vector<CaptionPlace> DisplayPage::Captions() const {
  const int dpi = m_skin.dpi;
  const int frame = Scale{dpi}(kFrame);
  std::vector<CaptionPlace> places;
  for (size_t i = 0; i < kCaptions.size(); ++i) {
    const Rect painted = m_labels[i].Bounds(m_skin);
    // A field's frame stands out of it; a picture has no frame.
    const Rect next = Place(kCaptions[i].next, dpi);
    // Only the size caption ends at a button picture, which has no frame. For the font caption,
    // the room ends at FontBox's left edge minus the scaled frame. The size caption ends exactly
    // at Smaller's left edge, 80 page units, scaled.
    const bool framed = kCaptions[i].next != Part::Smaller;
    places.push_back(
        {m_labels[i].text,
         painted,
         {painted.left, painted.top, next.left - (framed ? frame : 0), painted.bottom}});
  }
  // The bold and italic captions have nothing to their right, so their room runs to the page
  // area's right edge.
  const int pageRight = Scale{dpi}(kOptionsPageArea).right;
  for (const ImageCheckBox* box : {&m_bold, &m_italic}) {
    const Rect painted = box->Caption()->Bounds(m_skin);
    places.push_back(
        {box->Caption()->text, painted, {painted.left, painted.top, pageRight, painted.bottom}});
  }
  return places;
}

void DisplayPage::Paint(Canvas& canvas) const {
  for (const Label& label : m_labels) label.Paint(canvas, m_skin);
  // The size, centred between its buttons.
  const Rect size = Place(Part::Size, m_skin.dpi);
  // The size is read at each paint, so a change from the buttons or the font dialog shows on the
  // next paint.
  const std::string number = std::to_string(m_logic.MenuFont().Size);
  canvas.SetFont(m_skin.font);
  // The font is set before measuring, so the width matches the drawn text. For example, if the box
  // is 16 pixels wide and "12" measures 10, the text starts 3 pixels in.
  const int width = canvas.TextWidth(number);
  canvas.TextInRect(size, {size.left + (size.Width() - width) / 2, size.top}, number, m_skin.text,
                    m_skin.background);
  // The controls are painted last, over the labels and the size.
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
