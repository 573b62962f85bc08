#pragma once

#include <memory>
#include <vector>

#include "options/GeneralOptions.h"
#include "options/OptionsPage.h"
#include "ui/ImageControls.h"

namespace tarnwick {

// The General page: one image check box per row of GeneralOptions, its caption beside it. A
// click on a box or its caption steps the setting; a double click counts as two clicks.
class GeneralPage final : public OptionsPageView {
 public:
  GeneralPage(const Skin& skin, GeneralOptions& logic);

  void UpdateTexts(const LanguageTexts& texts) override;
  void Arrange() override;
  std::vector<CaptionPlace> Captions() const override;
  void Paint(Canvas& canvas) const override { m_controls.Paint(canvas); }
  Controls& Mouse() override { return m_controls; }

 private:
  const Skin& m_skin;
  std::vector<std::unique_ptr<ImageCheckBox>> m_boxes;
  std::vector<std::string> m_captions;
  Controls m_controls;
};

}  // namespace tarnwick
