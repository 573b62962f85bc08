#include "options/MenuItemPage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/ColorSwatch.h"

namespace tarnwick {

namespace {

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

enum class Part {
  RowLabel,
  ColumnLabel,
  RowPrevious,
  RowNumber,
  RowNext,
  ColumnPrevious,
  ColumnNumber,
  ColumnNext,
  MenuPrevious,
  MenuName,
  MenuNext,
  DescriptionLabel,
  Description,
  ItemColor,
  ProgramFileLabel,
  ProgramFile,
  GetPath,
  StartInLabel,
  StartIn,
  WinMode,
  ParametersLabel,
  Parameters,
  Disable,
  IconLocationLabel,
  IconLocation,
  GetIcon,
  HotkeyLabel,
  WinKey,
  CtrlKey,
  AltKey,
  ShiftKey,
  Hotkey,
  ClearHotkey,
  SelectIconLabel,
  Picker,
  PickerStrip,   // inside the picker's outline: the cells
  PickerScroll,  // under the cells
  // In a cell of the strip: the cell, a file's 32 x 32 icon, a built-in picture.
  PickerCell,
  PickerIcon,
  PickerPicture,
  Count
};

// In page units.
constexpr Layout<Part> kLayout{{{
    {Part::RowLabel, Box(16, 16, 0, 13)},         {Part::ColumnLabel, Box(128, 16, 0, 13)},
    {Part::RowPrevious, Box(72, 14, 16, 16)},     {Part::RowNumber, Box(88, 16, 16, 13)},
    {Part::RowNext, Box(104, 14, 16, 16)},        {Part::ColumnPrevious, Box(184, 14, 16, 16)},
    {Part::ColumnNumber, Box(200, 16, 16, 13)},   {Part::ColumnNext, Box(216, 14, 16, 16)},
    {Part::MenuPrevious, Box(240, 14, 16, 16)},   {Part::MenuName, Box(264, 16, 97, 13)},
    {Part::MenuNext, Box(368, 14, 16, 16)},       {Part::DescriptionLabel, Box(16, 42, 0, 13)},
    {Part::Description, Box(106, 40, 256, 19)},   {Part::ItemColor, Box(367, 40, 19, 19)},
    {Part::ProgramFileLabel, Box(16, 66, 0, 13)}, {Part::ProgramFile, Box(106, 64, 256, 19)},
    {Part::GetPath, Box(368, 65, 16, 16)},        {Part::StartInLabel, Box(16, 90, 0, 13)},
    {Part::StartIn, Box(106, 88, 256, 19)},       {Part::WinMode, Box(368, 89, 16, 16)},
    {Part::ParametersLabel, Box(16, 114, 0, 13)}, {Part::Parameters, Box(106, 112, 256, 19)},
    {Part::Disable, Box(368, 113, 16, 16)},       {Part::IconLocationLabel, Box(16, 138, 0, 13)},
    {Part::IconLocation, Box(106, 136, 256, 19)}, {Part::GetIcon, Box(368, 137, 16, 16)},
    {Part::HotkeyLabel, Box(16, 162, 0, 13)},     {Part::WinKey, Box(104, 161, 16, 16)},
    {Part::CtrlKey, Box(120, 161, 16, 16)},       {Part::AltKey, Box(136, 161, 16, 16)},
    {Part::ShiftKey, Box(152, 161, 16, 16)},      {Part::Hotkey, Box(178, 160, 184, 19)},
    {Part::ClearHotkey, Box(368, 161, 16, 16)},   {Part::SelectIconLabel, Box(16, 186, 0, 13)},
    {Part::Picker, Box(106, 184, 280, 58)},       {Part::PickerStrip, Box(107, 185, 278, 40)},
    {Part::PickerScroll, Box(107, 225, 278, 16)}, {Part::PickerCell, Box(0, 0, 40, 40)},
    {Part::PickerIcon, Box(4, 4, 32, 32)},        {Part::PickerPicture, Box(11, 11, 16, 16)},
}}};
static_assert(kLayout.Complete());

Rect Place(Part part) { return Offset(kLayout[part], TopLeft(kOptionsPageArea)); }
Point At(Part part) { return TopLeft(Place(part)); }

constexpr int kCellWidth = kLayout[Part::PickerCell].Width();
// Cells the strip shows, the last of them cut short.
constexpr int kVisibleCells = (kLayout[Part::PickerStrip].Width() + kCellWidth - 1) / kCellWidth;

struct Caption {
  TextKey key;
  Part label;
};
constexpr Caption kCaptions[] = {
    {TextKey::MenuItem1, Part::RowLabel},          {TextKey::MenuItem2, Part::ColumnLabel},
    {TextKey::MenuItem3, Part::DescriptionLabel},  {TextKey::MenuItem4, Part::ProgramFileLabel},
    {TextKey::MenuItem13, Part::StartInLabel},     {TextKey::MenuItem5, Part::ParametersLabel},
    {TextKey::MenuItem6, Part::IconLocationLabel}, {TextKey::MenuItem14, Part::HotkeyLabel},
    {TextKey::MenuItem7, Part::SelectIconLabel}};

// A rectangle filled with a colour inside a black one-pixel outline.
void DrawOutlined(Canvas& canvas, const Rect& r, Color inside) {
  canvas.FillRect(r, kBlack);
  canvas.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, inside);
}

}  // namespace

// The item colour: a swatch in a field frame; a press of any button on it opens the colour
// chooser through the editor.
class MenuItemPage::ItemColorSwatch final : public Control {
 public:
  ItemColorSwatch(ItemEditor& editor, Rect bounds) : m_editor(editor), m_bounds(bounds) {}
  void Paint(Canvas& canvas) const override {
    DrawFieldFrame(canvas, m_bounds);
    DrawOutlined(canvas, m_bounds, m_editor.ItemColor());
  }
  bool MouseDown(MouseButton, Point point) override {
    if (!m_bounds.Contains(point)) return false;
    m_editor.SItemColorMouseDown();
    return true;
  }
  bool MouseUp(MouseButton, Point) override { return false; }
  // The chooser is modal: the second press of a double click would open it once more.
  bool MouseDoubleClick(MouseButton, Point) override { return false; }

 private:
  ItemEditor& m_editor;
  Rect m_bounds;
};

// The icon picker: a white box with a black outline; inside it a strip of cells, one per icon,
// of which the page's scroll bar (under the strip) chooses the first in view.
class MenuItemPage::IconPickerBox final : public Control {
 public:
  IconPickerBox(ItemEditor& editor, const MenuItemPage& page) : m_editor(editor), m_page(page) {}

  void Paint(Canvas& canvas) const override {
    DrawOutlined(canvas, Place(Part::Picker), kWhite);
    const std::optional<IconPicker>& picker = m_editor.Picker();
    if (!picker) return;
    const Rect strip = Place(Part::PickerStrip);
    for (int k = 0; k < kVisibleCells; ++k) {
      const int cell = m_page.FirstPickerCell() + k;
      if (cell >= picker->cells) break;
      const Point corner{strip.left + k * kCellWidth, strip.top};
      if (cell == m_editor.IconIndex()) {
        Rect chosen = Offset(kLayout[Part::PickerCell], corner);
        chosen.right = std::min(chosen.right, strip.right);
        canvas.FillRect(chosen, m_editor.PickerHighlight());
      }
      if (picker->builtInPicture < 0) {
        canvas.DrawPickerIcon(cell, Offset(kLayout.At(Part::PickerIcon), corner));
      } else if (picker->builtInPicture < kGlyphCount) {
        canvas.DrawImage(picker->builtInPicture, Offset(kLayout.At(Part::PickerPicture), corner));
      }
    }
  }
  // The press hit-tests a cell; the editor is told which.
  bool MouseDown(MouseButton, Point point) override {
    const Rect strip = Place(Part::PickerStrip);
    if (!m_editor.Picker() || !strip.Contains(point)) return false;
    const int cell = m_page.FirstPickerCell() + (point.x - strip.left) / kCellWidth;
    if (cell >= m_editor.Picker()->cells) return false;
    m_editor.PickerMouseDown(cell);
    return true;
  }
  bool MouseUp(MouseButton, Point) override { return false; }
  bool MouseDoubleClick(MouseButton button, Point point) override {
    return MouseDown(button, point);
  }

 private:
  ItemEditor& m_editor;
  const MenuItemPage& m_page;
};

MenuItemPage::MenuItemPage(const Skin& skin, ItemEditor& editor, Icons& icons)
    : m_skin(skin), m_editor(editor), m_icons(icons) {
  Button(At(Part::RowPrevious), Glyph::ArrowLeft, DoubleClick::Clicks, &ItemEditor::IRowPClick);
  Button(At(Part::RowNext), Glyph::ArrowRight, DoubleClick::Clicks, &ItemEditor::IRowNClick);
  Button(At(Part::ColumnPrevious), Glyph::ArrowLeft, DoubleClick::Clicks,
         &ItemEditor::IColumnPClick);
  Button(At(Part::ColumnNext), Glyph::ArrowRight, DoubleClick::Clicks, &ItemEditor::IColumnNClick);
  Button(At(Part::MenuPrevious), Glyph::ArrowLeft, DoubleClick::Clicks, &ItemEditor::IMenuPClick);
  Button(At(Part::MenuNext), Glyph::ArrowRight, DoubleClick::Clicks, &ItemEditor::IMenuNClick);
  // The buttons that open a modal dialog take a double click as one click.
  m_getPath =
      &Button(At(Part::GetPath), Glyph::Browse, DoubleClick::Ignored, &ItemEditor::IGetPathClick);
  m_winMode = &Toggle(
      At(Part::WinMode), {Glyph::WindowMinimised, Glyph::WindowNormal, Glyph::WindowMaximised},
      [this] { return m_editor.WindowMode(); }, &ItemEditor::IWinModeClick);
  m_disable = &Toggle(
      At(Part::Disable), {Glyph::GreyDoor, Glyph::MagentaDoor},
      [this] { return m_editor.DisableAfterRun() ? 1 : 0; }, &ItemEditor::IDisableClick);
  m_getIcon =
      &Button(At(Part::GetIcon), Glyph::Browse, DoubleClick::Ignored, &ItemEditor::IGetIconClick);
  m_modifiers[0] = &Toggle(
      At(Part::WinKey), {Glyph::WinKeyUp, Glyph::WinKeyDown},
      [this] { return m_editor.Hotkey().win ? 1 : 0; }, &ItemEditor::IWinKeyClick);
  m_modifiers[1] = &Toggle(
      At(Part::CtrlKey), {Glyph::CtrlKeyUp, Glyph::CtrlKeyDown},
      [this] { return m_editor.Hotkey().ctrl ? 1 : 0; }, &ItemEditor::ICtrlClick);
  m_modifiers[2] = &Toggle(
      At(Part::AltKey), {Glyph::AltKeyUp, Glyph::AltKeyDown},
      [this] { return m_editor.Hotkey().alt ? 1 : 0; }, &ItemEditor::IAltClick);
  m_modifiers[3] = &Toggle(
      At(Part::ShiftKey), {Glyph::ShiftKeyUp, Glyph::ShiftKeyDown},
      [this] { return m_editor.Hotkey().shift ? 1 : 0; }, &ItemEditor::IShiftClick);
  m_clearHotkey = &Button(At(Part::ClearHotkey), Glyph::Cross, DoubleClick::Clicks,
                          &ItemEditor::IClearHotkeyClick);
  m_swatch = std::make_unique<ItemColorSwatch>(editor, Place(Part::ItemColor));
  m_controls.Add(*m_swatch);
  m_picker = std::make_unique<IconPickerBox>(editor, *this);
  m_controls.Add(*m_picker);
  // The modifier toggles' hints are the names of their keys, in every language.
  const char* const modifierHints[] = {"Win", "Ctrl", "Alt", "Shift"};
  for (size_t i = 0; i < m_modifiers.size(); ++i) m_modifiers[i]->SetHint(modifierHints[i]);
}

MenuItemPage::~MenuItemPage() = default;

ImageButton& MenuItemPage::Button(Point at, Glyph picture, DoubleClick doubleClick,
                                  void (ItemEditor::*handler)()) {
  auto button = std::make_unique<ImageButton>(m_skin, at, picture, doubleClick,
                                              [this, handler] { Run(handler); });
  ImageButton& added = *button;
  m_controls.Add(added);
  m_buttons.push_back(std::move(button));
  return added;
}

// The state lives in the editor; a click runs the editor's handler, which steps it.
ImageCheckBox& MenuItemPage::Toggle(Point at, std::vector<Glyph> glyphs, std::function<int()> read,
                                    void (ItemEditor::*handler)()) {
  ImageCheckBox::State state{std::move(read), [this, handler](int) { Run(handler); }};
  auto toggle = std::make_unique<ImageCheckBox>(m_skin, at, std::move(state), std::move(glyphs));
  ImageCheckBox& added = *toggle;
  m_controls.Add(added);
  m_buttons.push_back(std::move(toggle));
  return added;
}

void MenuItemPage::Run(void (ItemEditor::*handler)()) {
  (m_editor.*handler)();
  Reload();
}

Rect MenuItemPage::PickerBox() const { return Place(Part::Picker); }

void MenuItemPage::Create(Window& window) {
  struct Child {
    int id;
    Rect bounds;
    std::string ItemTexts::*text;
  };
  // In their tab order, which is the order of creation.
  const Child places[] = {
      {kDescription, Place(Part::Description), &ItemTexts::description},
      {kProgramFile, Place(Part::ProgramFile), &ItemTexts::programFile},
      {kParameters, Place(Part::Parameters), &ItemTexts::parameters},
      {kIconLocation, Place(Part::IconLocation), &ItemTexts::iconLocation},
      {kIconScroll, Place(Part::PickerScroll), nullptr},
      {kHotkey, Place(Part::Hotkey), nullptr},
      {kStartIn, Place(Part::StartIn), &ItemTexts::startIn},
  };
  for (const Child& place : places) {
    if (place.id == kIconScroll) {
      m_scroll = &window.AddScrollBar(place.id, place.bounds);
      continue;
    }
    EditBox& box = window.AddEditBox(place.id, place.bounds);
    m_boxes.push_back({place.id, &box, place.text, place.bounds});
    if (place.id == kHotkey) m_hotkeyBox = &box;
  }
  m_hotkeyBox->SetReadOnly(true);
  m_hotkeyBox->SetTakesKeys(true);
  Show(false);
}

void MenuItemPage::SetLabelTexts(const LanguageTexts& texts) {
  m_labels.clear();
  for (const Caption& caption : kCaptions)
    m_labels.push_back({At(caption.label), texts.Text(caption.key)});
  m_getPath->SetHint(texts.Text(TextKey::MenuItem8));
  m_winMode->SetHint(texts.Text(TextKey::MenuItem11));
  m_disable->SetHint(texts.Text(TextKey::MenuItem15));
  m_getIcon->SetHint(texts.Text(TextKey::MenuItem10));
  m_clearHotkey->SetHint(texts.Text(TextKey::MenuItem12));
  m_inUse = texts.Text(TextKey::MenuItem16);
}

void MenuItemPage::UpdateTexts(const LanguageTexts& texts) {
  SetLabelTexts(texts);
  for (const Box& box : m_boxes) box.box->SetFont(texts.Font);
  // The in-use note is in the language of the moment.
  m_seenLoads = -1;
  Reload();
}

void MenuItemPage::Show(bool shown) {
  m_shown = shown;
  for (const Box& box : m_boxes) box.box->SetVisible(shown);
  if (m_scroll != nullptr) {
    const std::optional<IconPicker>& picker = m_editor.Picker();
    m_scroll->SetVisible(shown && picker && picker->cells > kVisibleCells);
  }
}

void MenuItemPage::Reload() {
  const bool loaded = m_editor.Loads() != m_seenLoads;
  m_seenLoads = m_editor.Loads();
  // A box the user types in already reads as the editor holds it and is left alone (its caret
  // stays); writing a box runs its change event, which the editor takes as no change.
  for (const Box& box : m_boxes) {
    if (box.text == nullptr) continue;
    const std::string& text = m_editor.Texts().*(box.text);
    if (box.box->Text() != text) {
      box.box->SetText(text);
      box.box->CaretToEnd();
    } else if (loaded) {
      box.box->CaretToEnd();
    }
  }
  std::string hotkey = m_editor.HotkeyText();
  const bool inUse = m_editor.HotkeyInUse();
  if (inUse) hotkey += " (" + m_inUse + ")";
  m_hotkeyBox->SetTextColor(inUse ? kInUseText : kBlack);
  if (m_hotkeyBox->Text() != hotkey) {
    m_hotkeyBox->SetText(hotkey);
    m_hotkeyBox->CaretToEnd();
  }
  if (m_editor.PickerBuilds() != m_seenPickerBuilds) {
    m_seenPickerBuilds = m_editor.PickerBuilds();
    const std::optional<IconPicker>& picker = m_editor.Picker();
    const int cells = picker ? picker->cells : 0;
    const int last = std::max(0, cells - kVisibleCells);
    // The chosen icon in view, as near the left as the strip allows.
    const int chosen = m_editor.IconIndex();
    m_firstCell = chosen >= kVisibleCells ? std::min(chosen, last) : 0;
    m_scroll->SetRange(cells, kVisibleCells);
    m_scroll->SetPosition(m_firstCell);
    m_scroll->SetVisible(m_shown && cells > kVisibleCells);
    ShowPickerIcons();
  }
}

void MenuItemPage::ShowPickerIcons() {
  const std::optional<IconPicker>& picker = m_editor.Picker();
  if (picker && picker->builtInPicture < 0 && picker->cells > 0)
    m_icons.ShowPickerIcons(m_firstCell, kVisibleCells);
}

bool MenuItemPage::EditChanged(int controlId) {
  for (const Box& box : m_boxes) {
    if (box.id != controlId) continue;
    const std::string text = box.box->Text();
    switch (controlId) {
      case kDescription: m_editor.EDescriptionChange(text); break;
      case kProgramFile: m_editor.EProgramFileChange(text); break;
      case kStartIn: m_editor.EStartInChange(text); break;
      case kParameters: m_editor.EParametersChange(text); break;
      case kIconLocation: m_editor.EIconLocationChange(text); break;
      default: return true;  // the hotkey box: its text is the page's own
    }
    Reload();
    return true;
  }
  return false;
}

bool MenuItemPage::EditKeyDown(int controlId, int key) {
  if (controlId != kHotkey) return false;
  m_editor.EHotkeyKeyDown(key);
  return false;
}

bool MenuItemPage::EditKeyUp(int controlId, int key) {
  if (controlId != kHotkey) return false;
  m_editor.EHotkeyKeyUp(key);
  Reload();
  return true;
}

bool MenuItemPage::Scrolled(int controlId, int position) {
  if (controlId != kIconScroll) return false;
  const std::optional<IconPicker>& picker = m_editor.Picker();
  const int last = std::max(0, (picker ? picker->cells : 0) - kVisibleCells);
  m_firstCell = std::clamp(position, 0, last);
  ShowPickerIcons();
  return true;
}

void MenuItemPage::Paint(Canvas& canvas) const {
  for (const Label& label : m_labels) label.Paint(canvas, m_skin);
  // The cell's numbers and the menu's name, centred in their places.
  canvas.SetFont(m_skin.font);
  const auto centred = [&](Rect r, const std::string& text) {
    const int width = canvas.TextWidth(text);
    canvas.TextInRect(r, {r.left + (r.Width() - width) / 2, r.top}, text, m_skin.text,
                      m_skin.background);
  };
  const EditorCell cell = m_editor.EditedCell();
  centred(Place(Part::RowNumber), std::to_string(cell.row));
  centred(Place(Part::ColumnNumber), std::to_string(cell.column));
  centred(Place(Part::MenuName), m_editor.MenuName());
  for (const Box& box : m_boxes) DrawFieldFrame(canvas, box.bounds);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
