#pragma once

#include <array>
#include <memory>
#include <vector>

#include "options/ItemEditor.h"
#include "options/OptionsPage.h"
#include "ui/ImageControls.h"

namespace tarnwick {

// The Menu Item page of the options window: the view of the item editor. Its text boxes are
// child edit controls of the window (made by Create, in their tab order); the buttons, toggles,
// the colour swatch and the icon picker are drawn on the window. Every action goes to the
// editor, and the page then shows the editor's state (Reload).
class MenuItemPage final : public OptionsPageView {
 public:
  // Control ids of the page's child controls in the options window.
  static constexpr int kDescription = 301;
  static constexpr int kProgramFile = 302;
  static constexpr int kStartIn = 303;
  static constexpr int kParameters = 304;
  static constexpr int kIconLocation = 305;
  static constexpr int kHotkey = 306;
  static constexpr int kIconScroll = 307;
  // The hotkey box's text when the system did not take the hotkey.
  static constexpr Color kInUseText = 0x0000C0;

  // icons: the platform's picker strip, whose icons in view the page asks for.
  MenuItemPage(const Skin& skin, ItemEditor& editor, Icons& icons);
  ~MenuItemPage() override;

  void Create(Window& window) override;
  void UpdateTexts(const LanguageTexts& texts) override;
  // Widens the captions' column when a caption needs it: the fields shrink from the left.
  void Arrange() override;
  std::vector<CaptionPlace> Captions() const override;
  // The child controls show only while the page is in front.
  void Show(bool shown) override;
  // Shows the editor's state: box texts it changed, the hotkey, the picker's scroll range.
  void Reload() override;

  void Paint(Canvas& canvas) const override;
  Controls& Mouse() override { return m_controls; }

  bool EditChanged(int controlId) override;
  bool EditKeyDown(int controlId, int key) override;
  bool EditKeyUp(int controlId, int key) override;
  bool Scrolled(int controlId, int position) override;

  // The picker box in client pixels, and the first cell in view.
  Rect PickerBox() const;
  int FirstPickerCell() const { return m_firstCell; }
  // Cells the picker's strip shows, the last perhaps cut short.
  int VisiblePickerCells() const;
  // Where a child control of the page is (or will be made), in client pixels.
  Rect FieldBounds(int controlId) const;

 private:
  class IconPickerBox;
  class ItemColorSwatch;
  struct Places;

  // `part`: the control's entry in the page's table.
  ImageButton& Button(int part, Glyph picture, DoubleClick doubleClick,
                      void (ItemEditor::*handler)());
  ImageCheckBox& Toggle(int part, std::vector<Glyph> glyphs, std::function<int()> read,
                        void (ItemEditor::*handler)());
  // Where the room of a caption ends on its row.
  int CaptionRoomRight(size_t caption) const;
  void ShowPickerRange();
  // Runs an editor handler, then shows what it changed.
  void Run(void (ItemEditor::*handler)());
  void SetLabelTexts(const LanguageTexts& texts);
  // The icons of the cells in view are extracted before they are drawn.
  void ShowPickerIcons();

  const Skin& m_skin;
  ItemEditor& m_editor;
  Icons& m_icons;
  std::unique_ptr<Places> m_places;
  struct Placed {
    std::unique_ptr<ImageControl> control;
    int part;
  };
  std::vector<Placed> m_buttons;
  std::unique_ptr<ItemColorSwatch> m_swatch;
  std::unique_ptr<IconPickerBox> m_picker;
  ImageControl* m_getPath = nullptr;
  ImageControl* m_winMode = nullptr;
  ImageControl* m_disable = nullptr;
  ImageControl* m_getIcon = nullptr;
  ImageControl* m_clearHotkey = nullptr;
  std::array<ImageControl*, 4> m_modifiers{};
  std::vector<Label> m_labels;
  Controls m_controls;

  struct Box {
    int id;
    EditBox* box;
    std::string ItemTexts::*text;  // null for the hotkey box
    int part;
  };
  std::vector<Box> m_boxes;
  EditBox* m_hotkeyBox = nullptr;
  ScrollBar* m_scroll = nullptr;
  std::string m_inUse;
  bool m_shown = false;
  int m_seenLoads = -1;
  int m_seenPickerBuilds = -1;
  int m_firstCell = 0;
  int m_rangeCells = -1;  // the visible cells the scroll range was set for
};

}  // namespace tarnwick
