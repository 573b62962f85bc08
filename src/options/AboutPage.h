#pragma once

#include <functional>
#include <string>
#include <vector>

#include "options/AboutOptions.h"
#include "options/OptionsPage.h"

namespace tarnwick {

// A caption that acts when clicked (a press and a release on it): drawn underlined in aqua.
// A right-aligned link ends at its origin's x plus its width and grows to the left.
class LinkLabel final : public ClickControl {
 public:
  static constexpr Color kLinkColor = 0xFFFF00;

  LinkLabel(const Skin& skin, Point origin, std::function<void()> action, int rightAlignWidth = 0);
  void SetText(std::string text) { m_text = std::move(text); }
  const std::string& Text() const { return m_text; }
  Rect Bounds() const override;
  void MoveTo(Point origin, int rightAlignWidth = 0) {
    m_origin = origin;
    m_rightAlignWidth = rightAlignWidth;
  }
  // Drawn on a fill of its own: the panel it stands on.
  void SetFill(Color fill) { m_fill = fill; }

  void Paint(Canvas& canvas) const override;

 private:
  const Skin& m_skin;
  Point m_origin;
  int m_rightAlignWidth;
  std::string m_text;
  Color m_fill = 0;
};

// The About page: the program's icon and title, the two web links, a short notice, and the
// name of the language in use, which opens the choice of another language file.
class AboutPage final : public OptionsPageView {
 public:
  AboutPage(const Skin& skin, AboutOptions& logic);

  void UpdateTexts(const LanguageTexts& texts) override;
  void Arrange() override;
  std::vector<CaptionPlace> Captions() const override;
  void Paint(Canvas& canvas) const override;
  Controls& Mouse() override { return m_controls; }

  // The parts of the page's table.
  enum class Part;

 private:
  // A line of the panel; the title shares its row with the language link.
  struct Line {
    Label label;
    bool title;
  };
  Skin Panel() const;
  Point Below(Part part, const std::string& text) const;
  std::vector<Line> Lines() const;

  const Skin& m_skin;
  const AboutOptions& m_logic;
  std::string m_about1;
  std::string m_about2;
  std::string m_about3;
  std::string m_about4;
  LinkLabel m_homePage;
  LinkLabel m_feedbackPage;
  LinkLabel m_language;
  Controls m_controls;
};

// Breaks text into lines at blanks so that each line is at most width pixels wide in the font
// at dpi (a single word wider than that stands alone on its line).
std::vector<std::string> WrapText(TextMeasure& measure, const FontSpec& font, int dpi,
                                  const std::string& text, int width);

// A path at most width pixels wide: its start is given up first ("...\\Tarnwick\\Tarnwick.ini"),
// as the end names the file.
std::string FitPath(TextMeasure& measure, const FontSpec& font, int dpi, const std::string& path,
                    int width);

}  // namespace tarnwick
