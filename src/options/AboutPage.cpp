#include "options/AboutPage.h"

#include <string>
#include <vector>

#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

constexpr Color kBlack = 0x000000;

enum class Part {
  Outer,
  Inner,
  Icon,
  Title,
  About4,
  SettingsPath,
  About1,
  HomePage,
  About2,
  FeedbackPage,
  Notice,
  Language,  // right-aligned in its width
  Count
};

// In page units.
constexpr Layout<Part> kLayout{{{
    {Part::Outer, Box(8, 8, 385, 241)},
    {Part::Inner, Box(10, 10, 381, 237)},
    {Part::Icon, Box(24, 24, 32, 32)},
    {Part::Title, Box(72, 24, 0, 13)},
    {Part::About4, Box(72, 44, 310, 13)},
    {Part::SettingsPath, Box(72, 58, 310, 13)},
    {Part::About1, Box(72, 80, 0, 13)},
    {Part::HomePage, Box(72, 96, 0, 13)},
    {Part::About2, Box(72, 120, 0, 13)},
    {Part::FeedbackPage, Box(72, 136, 0, 13)},
    {Part::Notice, Box(72, 160, 265, 73)},
    {Part::Language, Box(303, 24, 74, 13)},
}}};
static_assert(kLayout.Complete());

Rect Place(Part part) { return Offset(kLayout[part], TopLeft(kOptionsPageArea)); }
Point At(Part part) { return TopLeft(Place(part)); }

void Outline(Canvas& canvas, const Rect& r, Color color) {
  canvas.FillRect({r.left, r.top, r.right, r.top + 1}, color);
  canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, color);
  canvas.FillRect({r.left, r.top, r.left + 1, r.bottom}, color);
  canvas.FillRect({r.right - 1, r.top, r.right, r.bottom}, color);
}

}  // namespace

std::string FitPath(TextMeasure& measure, const FontSpec& font, int dpi, const std::string& path,
                    int width) {
  if (measure.TextWidth(font, dpi, path) <= width) return path;
  // Cut at the separators, keeping at least the file name.
  size_t cut = 0;
  for (;;) {
    const size_t next = path.find('\\', cut + 1);
    if (next == std::string::npos) return "..." + path.substr(path.find_last_of('\\') + 1);
    const std::string shorter = "..." + path.substr(next);
    if (measure.TextWidth(font, dpi, shorter) <= width) return shorter;
    cut = next;
  }
}

std::vector<std::string> WrapText(TextMeasure& measure, const FontSpec& font, int dpi,
                                  const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  // Words are the runs between blanks and line breaks.
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  };
  for (size_t at = 0; at < text.size();) {
    while (at < text.size() && isSpace(text[at])) ++at;
    const size_t start = at;
    while (at < text.size() && !isSpace(text[at])) ++at;
    if (at == start) break;
    const std::string word = text.substr(start, at - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && measure.TextWidth(font, dpi, longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

LinkLabel::LinkLabel(const Skin& skin, Point origin, std::function<void()> action,
                     int rightAlignWidth)
    : ClickControl(std::move(action)),
      m_skin(skin),
      m_origin(origin),
      m_rightAlignWidth(rightAlignWidth) {}

Rect LinkLabel::Bounds() const {
  const int width = m_skin.measure.TextWidth(m_skin.font, m_skin.dpi, m_text);
  const int left = m_rightAlignWidth > 0 ? m_origin.x + m_rightAlignWidth - width : m_origin.x;
  return {left, m_origin.y, left + width, m_origin.y + Label::kHeight};
}

void LinkLabel::Paint(Canvas& canvas) const {
  const Rect bounds = Bounds();
  canvas.SetFont(m_skin.font);
  canvas.TextInRect(bounds, {bounds.left, bounds.top}, m_text, kLinkColor, m_fill);
  canvas.Line({bounds.left, bounds.bottom - 1}, {bounds.right, bounds.bottom - 1}, kLinkColor, 1);
}

AboutPage::AboutPage(const Skin& skin, AboutOptions& logic)
    : m_skin(skin),
      m_logic(logic),
      m_homePage(skin, At(Part::HomePage), [&logic] { logic.LTarnwickHPClick(); }),
      m_feedbackPage(skin, At(Part::FeedbackPage), [&logic] { logic.LTarnwickFPClick(); }),
      m_language(
          skin, At(Part::Language), [&logic] { logic.ChooseLanguageFile(); },
          kLayout[Part::Language].Width()) {
  m_homePage.SetText("Tarnwick Homepage");
  m_feedbackPage.SetText("Tarnwick Feedback Page");
  for (LinkLabel* link : {&m_homePage, &m_feedbackPage, &m_language}) {
    link->SetFill(EdgeDark);
    m_controls.Add(*link);
  }
}

void AboutPage::UpdateTexts(const LanguageTexts& texts) {
  m_about1 = texts.Text(TextKey::About1);
  m_about2 = texts.Text(TextKey::About2);
  m_about3 = texts.Text(TextKey::About3);
  m_about4 = texts.Text(TextKey::About4);
  m_language.SetText(texts.Text(TextKey::Language));
}

void AboutPage::Paint(Canvas& canvas) const {
  const Rect outer = Place(Part::Outer);
  canvas.FillRect(outer, EdgeLight);
  Outline(canvas, outer, kBlack);
  canvas.FillRect(Place(Part::Inner), EdgeDark);
  canvas.DrawApplicationIcon(At(Part::Icon));

  Skin panel(m_skin.measure);
  panel.background = EdgeDark;
  panel.text = m_skin.text;
  panel.font = m_skin.font;
  Label{At(Part::Title), AboutOptions::kTitle}.Paint(canvas, panel);
  const int pathWidth = kLayout[Part::SettingsPath].Width();
  Label{At(Part::About4), m_about4, pathWidth}.Paint(canvas, panel);
  Label{At(Part::SettingsPath),
        FitPath(m_skin.measure, m_skin.font, m_skin.dpi, m_logic.SettingsPath(), pathWidth),
        pathWidth}
      .Paint(canvas, panel);
  Label{At(Part::About1), m_about1}.Paint(canvas, panel);
  Label{At(Part::About2), m_about2}.Paint(canvas, panel);
  const Rect notice = Place(Part::Notice);
  const std::vector<std::string> lines =
      WrapText(m_skin.measure, m_skin.font, m_skin.dpi, m_about3, notice.Width());
  for (size_t i = 0; i < lines.size(); ++i) {
    const int top = notice.top + static_cast<int>(i) * Label::kHeight;
    if (top + Label::kHeight > notice.bottom) break;
    Label{{notice.left, top}, lines[i], notice.Width()}.Paint(canvas, panel);
  }
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
