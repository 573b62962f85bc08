/*
 * Builds one image check box per GeneralOptions row, stacked one step apart down the page. Each
 * box reads and writes its setting through the logic at click time. UpdateTexts loads the captions
 * and calls Arrange, which re-places boxes and captions at the skin's DPI. Captions gives each
 * caption the room up to the page's right edge.
 */
#include "options/GeneralPage.h"

namespace tarnwick {

namespace {

enum class Part { FirstImage, FirstCaption, RowStep, Count };

// The first row's picture and caption, in page units; each row lies one step below the last.
constexpr Layout<Part> kLayout{{{
    {Part::FirstImage, Box(12, 12, 16, 16)},
    {Part::FirstCaption, Box(32, 14, 0, 13)},
    {Part::RowStep, Box(0, 24, 0, 0)},
}}};
static_assert(kLayout.Complete());

// Client pixels of a part in the row's place.
Rect InRow(Part part, size_t row, int dpi) {
  // RowStep's top is the distance between rows. For row 3, down is 24 × 3 = 72, so the image sits
  // at (12, 84) page units before scaling.
  const int down = kLayout[Part::RowStep].top * static_cast<int>(row);
  return OnPage(Offset(kLayout[part], {0, down}), dpi);
}

}  // namespace

GeneralPage::GeneralPage(const Skin& skin, GeneralOptions& logic) : m_skin(skin) {
  for (size_t row = 0; row < GeneralOptions::kRows.size(); ++row) {
    // row is captured by value and logic by reference, so each box always acts on its own row.
    ImageCheckBox::State state{[&logic, row] { return logic.State(row); },
                               [&logic, row](int value) { logic.SetState(row, value); }};
    auto box =
        std::make_unique<ImageCheckBox>(skin, TopLeft(InRow(Part::FirstImage, row, skin.dpi)),
                                        std::move(state), GeneralOptions::GlyphsOf(row));
    m_controls.Add(*box);
    // Each box lives on the heap, so its address stays the same when m_boxes reallocates.
    m_boxes.push_back(std::move(box));
  }
  // Arrange indexes m_captions by row, so it must match m_boxes in size. The captions stay empty
  // until UpdateTexts.
  m_captions.resize(m_boxes.size());
}

void GeneralPage::UpdateTexts(const LanguageTexts& texts) {
  for (size_t row = 0; row < m_boxes.size(); ++row)
    m_captions[row] = texts.Text(GeneralOptions::kRows[row].caption);
  Arrange();
}

void GeneralPage::Arrange() {
  for (size_t row = 0; row < m_boxes.size(); ++row) {
    m_boxes[row]->MoveTo(TopLeft(InRow(Part::FirstImage, row, m_skin.dpi)));
    m_boxes[row]->SetCaption(
        {TopLeft(InRow(Part::FirstCaption, row, m_skin.dpi)), m_captions[row]});
  }
}

// A caption has the rest of the page's width.
std::vector<CaptionPlace> GeneralPage::Captions() const {
  std::vector<CaptionPlace> places;
  const Rect page = Scale{m_skin.dpi}(kOptionsPageArea);
  for (const auto& box : m_boxes) {
    const Rect painted = box->Caption()->Bounds(m_skin);
    places.push_back(
        {box->Caption()->text, painted, {painted.left, painted.top, page.right, painted.bottom}});
  }
  return places;
}

}  // namespace tarnwick
