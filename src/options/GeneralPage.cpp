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

// Client point of a part in the row's place.
Point InRow(Part part, size_t row) {
  const int down = kLayout[Part::RowStep].top * static_cast<int>(row);
  return Offset(kLayout.At(part), Offset(TopLeft(kOptionsPageArea), {0, down}));
}

}  // namespace

GeneralPage::GeneralPage(const Skin& skin, GeneralOptions& logic) {
  for (size_t row = 0; row < GeneralOptions::kRows.size(); ++row) {
    ImageCheckBox::State state{[&logic, row] { return logic.State(row); },
                               [&logic, row](int value) { logic.SetState(row, value); }};
    auto box = std::make_unique<ImageCheckBox>(skin, InRow(Part::FirstImage, row), std::move(state),
                                               GeneralOptions::GlyphsOf(row));
    m_controls.Add(*box);
    m_boxes.push_back(std::move(box));
  }
}

void GeneralPage::UpdateTexts(const LanguageTexts& texts) {
  for (size_t row = 0; row < m_boxes.size(); ++row) {
    m_boxes[row]->SetCaption(
        {InRow(Part::FirstCaption, row), texts.Text(GeneralOptions::kRows[row].caption)});
  }
}

}  // namespace tarnwick
