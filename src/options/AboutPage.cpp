/*
 * Lays out and paints the About page. Fixed boxes in page units are scaled by the DPI. The static
 * texts become lines on a dark inner panel, and three link labels are controls that run
 * AboutOptions actions. Lines() is rebuilt on each Paint and Captions call from the current texts
 * and settings path. Captions reports each text's drawn extent and the room it may use to its
 * right. UpdateTexts replaces the texts and then re-places the links with Arrange.
 */
#include "options/AboutPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ui/RaisedFrame.h"

namespace tarnwick {

namespace {

constexpr Color kBlack = 0x000000;

}  // namespace

enum class AboutPage::Part {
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

namespace {

using Part = AboutPage::Part;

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

// A line ends this far inside the panel at the most.
constexpr int kLineGap = 2;

Rect Place(Part part, int dpi) { return OnPage(kLayout[part], dpi); }
Point At(Part part, int dpi) { return TopLeft(Place(part, dpi)); }

// Four strips of thickness line along the inside of r, so the outline never reaches past r.
void Outline(Canvas& canvas, const Rect& r, Color color, int line) {
  canvas.FillRect({r.left, r.top, r.right, r.top + line}, color);
  canvas.FillRect({r.left, r.bottom - line, r.right, r.bottom}, color);
  canvas.FillRect({r.left, r.top, r.left + line, r.bottom}, color);
  canvas.FillRect({r.right - line, r.top, r.right, r.bottom}, color);
}

}  // namespace

std::string FitPath(TextMeasure& measure, const FontSpec& font, int dpi, const std::string& path,
                    int width) {
  // A path that fits is returned unchanged.
  if (measure.TextWidth(font, dpi, path) <= width) return path;
  // Cut at the separators, keeping at least the file name.
  size_t cut = 0;
  for (;;) {
    // The search starts after the previous cut, so each step drops one more leading folder. For
    // example, "C:\Users\me\t.ini" tries "...\Users\me\t.ini", then "...\me\t.ini", then
    // "...\t.ini", and finally "...t.ini".
    const size_t next = path.find('\\', cut + 1);
    // This result is not measured. With no backslash at all, find_last_of gives npos, +1 wraps to
    // 0, and the whole path gets the "...".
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
    // Only blanks remain, so no word follows.
    if (at == start) break;
    const std::string word = text.substr(start, at - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    // The first word of a line is taken even when wider than width, so no line is empty and each
    // word is placed.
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
  // A positive rightAlignWidth makes the text end at origin.x plus that width; otherwise it starts
  // at origin.x.
  const int left = m_rightAlignWidth > 0 ? m_origin.x + m_rightAlignWidth - width : m_origin.x;
  return {left, m_origin.y, left + width, m_origin.y + Scale{m_skin.dpi}(Label::kHeight)};
}

void LinkLabel::Paint(Canvas& canvas) const {
  const Rect bounds = Bounds();
  canvas.SetFont(m_skin.font);
  canvas.TextInRect(bounds, {bounds.left, bounds.top}, m_text, kLinkColor, m_fill);
  // The underline is one scaled unit thick, on the bottom row inside the bounds.
  const int line = Scale{m_skin.dpi}(1);
  canvas.Line({bounds.left, bounds.bottom - line}, {bounds.right, bounds.bottom - line}, kLinkColor,
              line);
}

AboutPage::AboutPage(const Skin& skin, AboutOptions& logic)
    : m_skin(skin),
      m_logic(logic),
      m_homePage(skin, {}, [&logic] { logic.LTarnwickHPClick(); }),
      m_feedbackPage(skin, {}, [&logic] { logic.LTarnwickFPClick(); }),
      m_language(
          skin, {}, [&logic] { logic.ChooseLanguageFile(); }, 1) {
  m_homePage.SetText("Tarnwick Homepage");
  m_feedbackPage.SetText("Tarnwick Feedback Page");
  for (LinkLabel* link : {&m_homePage, &m_feedbackPage, &m_language}) {
    // The links are filled with the panel colour, so their backgrounds match the dark panel they
    // sit on.
    link->SetFill(EdgeDark);
    m_controls.Add(*link);
  }
  // The links are placed during construction, so they have positions before any texts arrive.
  Arrange();
}

void AboutPage::Arrange() {
  const int dpi = m_skin.dpi;
  m_homePage.MoveTo(At(Part::HomePage, dpi));
  m_feedbackPage.MoveTo(At(Part::FeedbackPage, dpi));
  const Rect language = Place(Part::Language, dpi);
  // The language link gets its box's width, so its text ends at the box's right edge.
  m_language.MoveTo(TopLeft(language), language.Width());
}

// A line under the icon, at its place or, when it is too long to end inside the panel there,
// further left, as far as the icon's left edge.
Point AboutPage::Below(Part part, const std::string& text) const {
  const int dpi = m_skin.dpi;
  const Point at = At(part, dpi);
  const int width = m_skin.measure.TextWidth(m_skin.font, dpi, text);
  const int room = Place(Part::Inner, dpi).right - Scale{dpi}(kLineGap);
  // The line moves left from its own x as far as the icon's x. In page units, the room is 391 - 2
  // = 389. A text 350 wide starts at 39; one 300 wide would start at 89 and so stays at 72.
  return {std::clamp(room - width, At(Part::Icon, dpi).x, at.x), at.y};
}

// The panel's skin: the page's, on the dark panel.
Skin AboutPage::Panel() const {
  // The measure, dpi, text colour and font come from the page; only the background becomes
  // EdgeDark.
  Skin panel(m_skin.measure);
  panel.dpi = m_skin.dpi;
  panel.background = EdgeDark;
  panel.text = m_skin.text;
  panel.font = m_skin.font;
  return panel;
}

std::vector<AboutPage::Line> AboutPage::Lines() const {
  const int dpi = m_skin.dpi;
  const int pathWidth = Place(Part::SettingsPath, dpi).Width();
  // Only the title line is flagged, so that Captions limits it to the language link.
  std::vector<Line> lines = {
      {{At(Part::Title, dpi), AboutOptions::kTitle}, true},
      {{At(Part::About4, dpi), m_about4, pathWidth}, false},
      {{At(Part::SettingsPath, dpi),
        FitPath(m_skin.measure, m_skin.font, dpi, m_logic.SettingsPath(), pathWidth), pathWidth},
       false},
      {{Below(Part::About1, m_about1), m_about1}, false},
      {{Below(Part::About2, m_about2), m_about2}, false}};
  const Rect notice = Place(Part::Notice, dpi);
  const int height = Scale{dpi}(Label::kHeight);
  const std::vector<std::string> words =
      WrapText(m_skin.measure, m_skin.font, dpi, m_about3, notice.Width());
  for (size_t i = 0; i < words.size(); ++i) {
    const int top = notice.top + static_cast<int>(i) * height;
    // A wrapped line that would run past the bottom of the notice box is dropped, along with every
    // line after it.
    if (top + height > notice.bottom) break;
    lines.push_back({{{notice.left, top}, words[i], notice.Width()}, false});
  }
  return lines;
}

// A line has the panel's width; the title ends where the language link begins.
std::vector<CaptionPlace> AboutPage::Captions() const {
  const int dpi = m_skin.dpi;
  const Skin panel = Panel();
  const int inner = Place(Part::Inner, dpi).right;
  std::vector<CaptionPlace> places;
  for (const Line& line : Lines()) {
    const Rect painted = line.label.Bounds(panel);
    const int right = line.title ? m_language.Bounds().left : inner;
    // A line of a given width is cut to it: what counts is its text.
    const int width = m_skin.measure.TextWidth(m_skin.font, dpi, line.label.text);
    // Each place holds the text, its drawn extent by text width, and the room it may use. For the
    // title, the room ends where the language link begins; for the other lines it ends at the
    // inner panel's right edge.
    places.push_back({line.label.text,
                      {painted.left, painted.top, painted.left + width, painted.bottom},
                      {painted.left, painted.top, right, painted.bottom}});
  }
  for (const LinkLabel* link : {&m_homePage, &m_feedbackPage, &m_language}) {
    const Rect painted = link->Bounds();
    // A link reports its own bounds as its drawn extent, and its room runs to the inner panel's
    // edge.
    places.push_back({link->Text(), painted, {painted.left, painted.top, inner, painted.bottom}});
  }
  return places;
}

void AboutPage::UpdateTexts(const LanguageTexts& texts) {
  m_about1 = texts.Text(TextKey::About1);
  m_about2 = texts.Text(TextKey::About2);
  m_about3 = texts.Text(TextKey::About3);
  m_about4 = texts.Text(TextKey::About4);
  m_language.SetText(texts.Text(TextKey::Language));
  Arrange();
}

void AboutPage::Paint(Canvas& canvas) const {
  const int dpi = m_skin.dpi;
  const Rect outer = Place(Part::Outer, dpi);
  // Each part is painted over the one before: the light outer box, the black outline, the dark
  // inner panel, the icon, the lines, and last the link controls.
  canvas.FillRect(outer, EdgeLight);
  Outline(canvas, outer, kBlack, Scale{dpi}(1));
  canvas.FillRect(Place(Part::Inner, dpi), EdgeDark);
  canvas.DrawApplicationIcon(At(Part::Icon, dpi));
  const Skin panel = Panel();
  for (const Line& line : Lines()) line.label.Paint(canvas, panel);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
