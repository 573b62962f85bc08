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

// In the client.
Rect Place(Part part) { return Offset(kLayout[part], TopLeft(kOptionsPageArea)); }
Point At(Part part) { return TopLeft(Place(part)); }

struct Caption {
  Part label;
  TextKey key;
};
constexpr std::array<Caption, 6> kCaptions = {{{Part::FontLabel, TextKey::Display1},
                                               {Part::SizeLabel, TextKey::Display2},
                                               {Part::BackgroundLabel, TextKey::Display5},
                                               {Part::TextLabel, TextKey::Display6},
                                               {Part::HighlightLabel, TextKey::Display7},
                                               {Part::HighlightTextLabel, TextKey::Display8}}};

}  // namespace

FontBox::FontBox(const Rect& bounds, const FontSpec& font, std::function<void()> action)
    : m_bounds(bounds), m_font(font), m_action(std::move(action)) {}

void FontBox::Paint(Canvas& canvas) const {
  DrawFieldFrame(canvas, m_bounds);
  // The face alone shows it: a bold or italic menu font shows in the regular cut.
  FontSpec face;
  face.Face = m_font.Face;
  canvas.SetFont(face);
  canvas.TextInRect(m_bounds, Offset(kLayout.At(Part::FontText), TopLeft(m_bounds)), m_font.Face,
                    kBlack, kWhite);
}

bool FontBox::MouseDown(MouseButton, Point point) {
  if (!m_bounds.Contains(point)) return false;
  m_action();
  return true;
}

DisplayPage::DisplayPage(const Skin& skin, DisplayOptions& logic, Dialogs& dialogs)
    : m_skin(skin),
      m_logic(logic),
      m_font(Place(Part::FontBox), logic.MenuFont(), [&logic] { logic.EFontClick(); }),
      m_smaller(skin, At(Part::Smaller), Glyph::ArrowLeft, DoubleClick::Clicks,
                [&logic] { logic.ISizePClick(); }),
      m_larger(skin, At(Part::Larger), Glyph::ArrowRight, DoubleClick::Clicks,
               [&logic] { logic.ISizeNClick(); }),
      m_bold(skin, At(Part::Bold), ImageCheckBox::Of(logic.MenuFont().Bold)),
      m_italic(skin, At(Part::Italic), ImageCheckBox::Of(logic.MenuFont().Italic)),
      m_background(dialogs, Place(Part::BackgroundSwatch), logic.ChosenColors().background),
      m_text(dialogs, Place(Part::TextSwatch), logic.ChosenColors().text),
      m_highlight(dialogs, Place(Part::HighlightSwatch), logic.ChosenColors().highlight),
      m_highlightText(dialogs, Place(Part::HighlightTextSwatch),
                      logic.ChosenColors().highlightText) {
  for (Control* control :
       std::initializer_list<Control*>{&m_font, &m_smaller, &m_larger, &m_bold, &m_italic,
                                       &m_background, &m_text, &m_highlight, &m_highlightText}) {
    m_controls.Add(*control);
  }
  for (size_t i = 0; i < kCaptions.size(); ++i) m_labels[i].origin = At(kCaptions[i].label);
}

void DisplayPage::UpdateTexts(const LanguageTexts& texts) {
  for (size_t i = 0; i < kCaptions.size(); ++i) m_labels[i].text = texts.Text(kCaptions[i].key);
  m_bold.SetCaption({At(Part::BoldCaption), texts.Text(TextKey::Display3)});
  m_italic.SetCaption({At(Part::ItalicCaption), texts.Text(TextKey::Display4)});
}

void DisplayPage::Paint(Canvas& canvas) const {
  for (const Label& label : m_labels) label.Paint(canvas, m_skin);
  // The size, centred between its buttons.
  const Rect size = Place(Part::Size);
  const std::string number = std::to_string(m_logic.MenuFont().Size);
  canvas.SetFont(m_skin.font);
  const int width = canvas.TextWidth(number);
  canvas.TextInRect(size, {size.left + (size.Width() - width) / 2, size.top}, number, m_skin.text,
                    m_skin.background);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
