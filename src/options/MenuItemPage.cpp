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

// The field frame stands this far out of its field; a caption keeps this much more from it.
constexpr int kFrame = 2;
constexpr int kCaptionGap = 2;
// The hotkey box, the narrowest of the second column, keeps at least this width when the
// captions' column widens.
constexpr int kMinHotkeyWidth = 40;

// A caption and what ends its room. The captions of the left column all end before the second
// column, which moves right as a whole when one of them needs more room.
struct Caption {
  TextKey key;
  Part label;
  Part next;
  bool column;
};
constexpr Caption kCaptions[] = {
    {TextKey::MenuItem1, Part::RowLabel, Part::RowPrevious, false},
    {TextKey::MenuItem2, Part::ColumnLabel, Part::ColumnPrevious, false},
    {TextKey::MenuItem3, Part::DescriptionLabel, Part::Description, true},
    {TextKey::MenuItem4, Part::ProgramFileLabel, Part::ProgramFile, true},
    {TextKey::MenuItem13, Part::StartInLabel, Part::StartIn, true},
    {TextKey::MenuItem5, Part::ParametersLabel, Part::Parameters, true},
    {TextKey::MenuItem6, Part::IconLocationLabel, Part::IconLocation, true},
    {TextKey::MenuItem14, Part::HotkeyLabel, Part::WinKey, true},
    {TextKey::MenuItem7, Part::SelectIconLabel, Part::Picker, true}};

// The parts of the second column: their left edges move with it (their right edges stay), the
// pictures of the hotkey row move whole.
constexpr Part kWidened[] = {Part::Description, Part::ProgramFile,  Part::StartIn,
                             Part::Parameters,  Part::IconLocation, Part::Hotkey,
                             Part::Picker,      Part::PickerStrip,  Part::PickerScroll};
constexpr Part kMoved[] = {Part::WinKey, Part::CtrlKey, Part::AltKey, Part::ShiftKey};

constexpr int Id(Part part) { return static_cast<int>(part); }

// Fields in a field frame: their caption ends before the frame.
constexpr bool Framed(Part part) {
  return part == Part::Description || part == Part::ProgramFile || part == Part::StartIn ||
         part == Part::Parameters || part == Part::IconLocation;
}

}  // namespace

// Where the page's parts are at a DPI, in client pixels, around its captions.
struct MenuItemPage::Places {
  std::array<Rect, static_cast<size_t>(Part::Count)> rects;
  int cellWidth = 0;
  // Cells the strip shows, the last of them cut short.
  int visibleCells = 0;

  const Rect& operator[](Part part) const { return rects[static_cast<size_t>(part)]; }
  Rect& operator[](Part part) { return rects[static_cast<size_t>(part)]; }
  Point At(Part part) const { return TopLeft((*this)[part]); }
  // A part of a picker cell whose corner is at `corner`.
  Rect InCell(Part part, Point corner, int dpi) const {
    return Offset(Scale{dpi}(kLayout[part]), corner);
  }
};

// The item colour: a swatch in a field frame; a press of any button on it opens the colour
// chooser through the editor.
class MenuItemPage::ItemColorSwatch final : public Control {
 public:
  ItemColorSwatch(ItemEditor& editor, Rect bounds) : m_editor(editor), m_bounds(bounds) {}
  void SetBounds(const Rect& bounds) { m_bounds = bounds; }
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
    const Places& places = *m_page.m_places;
    const int dpi = m_page.m_skin.dpi;
    DrawOutlined(canvas, places[Part::Picker], kWhite);
    const std::optional<IconPicker>& picker = m_editor.Picker();
    if (!picker) return;
    const Rect strip = places[Part::PickerStrip];
    for (int k = 0; k < places.visibleCells; ++k) {
      const int cell = m_page.FirstPickerCell() + k;
      if (cell >= picker->cells) break;
      const Point corner{strip.left + k * places.cellWidth, strip.top};
      if (cell == m_editor.IconIndex()) {
        Rect chosen = places.InCell(Part::PickerCell, corner, dpi);
        chosen.right = std::min(chosen.right, strip.right);
        canvas.FillRect(chosen, m_editor.PickerHighlight());
      }
      if (picker->builtInPicture < 0) {
        canvas.DrawPickerIcon(cell, TopLeft(places.InCell(Part::PickerIcon, corner, dpi)));
      } else if (picker->builtInPicture < kGlyphCount) {
        canvas.DrawImage(picker->builtInPicture,
                         TopLeft(places.InCell(Part::PickerPicture, corner, dpi)));
      }
    }
  }
  // The press hit-tests a cell; the editor is told which.
  bool MouseDown(MouseButton, Point point) override {
    const Places& places = *m_page.m_places;
    const Rect strip = places[Part::PickerStrip];
    if (!m_editor.Picker() || !strip.Contains(point)) return false;
    const int cell = m_page.FirstPickerCell() + (point.x - strip.left) / places.cellWidth;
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
    : m_skin(skin), m_editor(editor), m_icons(icons), m_places(std::make_unique<Places>()) {
  Button(Id(Part::RowPrevious), Glyph::ArrowLeft, DoubleClick::Clicks, &ItemEditor::IRowPClick);
  Button(Id(Part::RowNext), Glyph::ArrowRight, DoubleClick::Clicks, &ItemEditor::IRowNClick);
  Button(Id(Part::ColumnPrevious), Glyph::ArrowLeft, DoubleClick::Clicks,
         &ItemEditor::IColumnPClick);
  Button(Id(Part::ColumnNext), Glyph::ArrowRight, DoubleClick::Clicks, &ItemEditor::IColumnNClick);
  Button(Id(Part::MenuPrevious), Glyph::ArrowLeft, DoubleClick::Clicks, &ItemEditor::IMenuPClick);
  Button(Id(Part::MenuNext), Glyph::ArrowRight, DoubleClick::Clicks, &ItemEditor::IMenuNClick);
  // The buttons that open a modal dialog take a double click as one click.
  m_getPath =
      &Button(Id(Part::GetPath), Glyph::Browse, DoubleClick::Ignored, &ItemEditor::IGetPathClick);
  m_winMode = &Toggle(
      Id(Part::WinMode), {Glyph::WindowMinimised, Glyph::WindowNormal, Glyph::WindowMaximised},
      [this] { return m_editor.WindowMode(); }, &ItemEditor::IWinModeClick);
  m_disable = &Toggle(
      Id(Part::Disable), {Glyph::GreyDoor, Glyph::MagentaDoor},
      [this] { return m_editor.DisableAfterRun() ? 1 : 0; }, &ItemEditor::IDisableClick);
  m_getIcon =
      &Button(Id(Part::GetIcon), Glyph::Browse, DoubleClick::Ignored, &ItemEditor::IGetIconClick);
  m_modifiers[0] = &Toggle(
      Id(Part::WinKey), {Glyph::WinKeyUp, Glyph::WinKeyDown},
      [this] { return m_editor.Hotkey().win ? 1 : 0; }, &ItemEditor::IWinKeyClick);
  m_modifiers[1] = &Toggle(
      Id(Part::CtrlKey), {Glyph::CtrlKeyUp, Glyph::CtrlKeyDown},
      [this] { return m_editor.Hotkey().ctrl ? 1 : 0; }, &ItemEditor::ICtrlClick);
  m_modifiers[2] = &Toggle(
      Id(Part::AltKey), {Glyph::AltKeyUp, Glyph::AltKeyDown},
      [this] { return m_editor.Hotkey().alt ? 1 : 0; }, &ItemEditor::IAltClick);
  m_modifiers[3] = &Toggle(
      Id(Part::ShiftKey), {Glyph::ShiftKeyUp, Glyph::ShiftKeyDown},
      [this] { return m_editor.Hotkey().shift ? 1 : 0; }, &ItemEditor::IShiftClick);
  m_clearHotkey = &Button(Id(Part::ClearHotkey), Glyph::Cross, DoubleClick::Clicks,
                          &ItemEditor::IClearHotkeyClick);
  m_swatch = std::make_unique<ItemColorSwatch>(editor, Rect{});
  m_controls.Add(*m_swatch);
  m_picker = std::make_unique<IconPickerBox>(editor, *this);
  m_controls.Add(*m_picker);
  // The modifier toggles' hints are the names of their keys, in every language.
  const char* const modifierHints[] = {"Win", "Ctrl", "Alt", "Shift"};
  for (size_t i = 0; i < m_modifiers.size(); ++i) m_modifiers[i]->SetHint(modifierHints[i]);
  Arrange();
}

MenuItemPage::~MenuItemPage() = default;

ImageButton& MenuItemPage::Button(int part, Glyph picture, DoubleClick doubleClick,
                                  void (ItemEditor::*handler)()) {
  auto button = std::make_unique<ImageButton>(m_skin, Point{}, picture, doubleClick,
                                              [this, handler] { Run(handler); });
  ImageButton& added = *button;
  m_controls.Add(added);
  m_buttons.push_back({std::move(button), part});
  return added;
}

// The state lives in the editor; a click runs the editor's handler, which steps it.
ImageCheckBox& MenuItemPage::Toggle(int part, std::vector<Glyph> glyphs, std::function<int()> read,
                                    void (ItemEditor::*handler)()) {
  ImageCheckBox::State state{std::move(read), [this, handler](int) { Run(handler); }};
  auto toggle =
      std::make_unique<ImageCheckBox>(m_skin, Point{}, std::move(state), std::move(glyphs));
  ImageCheckBox& added = *toggle;
  m_controls.Add(added);
  m_buttons.push_back({std::move(toggle), part});
  return added;
}

void MenuItemPage::Run(void (ItemEditor::*handler)()) {
  (m_editor.*handler)();
  Reload();
}

Rect MenuItemPage::PickerBox() const { return (*m_places)[Part::Picker]; }

int MenuItemPage::VisiblePickerCells() const { return m_places->visibleCells; }

Rect MenuItemPage::FieldBounds(int controlId) const {
  for (const Box& box : m_boxes) {
    if (box.id == controlId) return (*m_places)[static_cast<Part>(box.part)];
  }
  return controlId == kIconScroll ? (*m_places)[Part::PickerScroll] : Rect{};
}

void MenuItemPage::Create(Window& window) {
  struct Child {
    int id;
    Part part;
    std::string ItemTexts::*text;
  };
  // In their tab order, which is the order of creation.
  const Child children[] = {
      {kDescription, Part::Description, &ItemTexts::description},
      {kProgramFile, Part::ProgramFile, &ItemTexts::programFile},
      {kParameters, Part::Parameters, &ItemTexts::parameters},
      {kIconLocation, Part::IconLocation, &ItemTexts::iconLocation},
      {kIconScroll, Part::PickerScroll, nullptr},
      {kHotkey, Part::Hotkey, nullptr},
      {kStartIn, Part::StartIn, &ItemTexts::startIn},
  };
  const Places& places = *m_places;
  for (const Child& child : children) {
    if (child.id == kIconScroll) {
      m_scroll = &window.AddScrollBar(child.id, places[child.part]);
      continue;
    }
    EditBox& box = window.AddEditBox(child.id, places[child.part]);
    m_boxes.push_back({child.id, &box, child.text, static_cast<int>(child.part)});
    if (child.id == kHotkey) m_hotkeyBox = &box;
  }
  m_hotkeyBox->SetReadOnly(true);
  m_hotkeyBox->SetTakesKeys(true);
  Show(false);
}

void MenuItemPage::SetLabelTexts(const LanguageTexts& texts) {
  m_labels.clear();
  for (const Caption& caption : kCaptions) m_labels.push_back({{}, texts.Text(caption.key)});
  m_getPath->SetHint(texts.Text(TextKey::MenuItem8));
  m_winMode->SetHint(texts.Text(TextKey::MenuItem11));
  m_disable->SetHint(texts.Text(TextKey::MenuItem15));
  m_getIcon->SetHint(texts.Text(TextKey::MenuItem10));
  m_clearHotkey->SetHint(texts.Text(TextKey::MenuItem12));
  m_inUse = texts.Text(TextKey::MenuItem16);
}

void MenuItemPage::UpdateTexts(const LanguageTexts& texts) {
  SetLabelTexts(texts);
  Arrange();
  // The in-use note is in the language of the moment.
  m_seenLoads = -1;
  Reload();
}

void MenuItemPage::Arrange() {
  const int dpi = m_skin.dpi;
  const Scale scale{dpi};
  Places& places = *m_places;
  for (size_t i = 0; i < places.rects.size(); ++i)
    places.rects[i] = OnPage(kLayout[static_cast<Part>(i)], dpi);

  // The captions' column widens to its widest caption, measured as it is painted; the second
  // column gives up what it needs from the left of its fields.
  const auto captionWidth = [&](size_t i) {
    return i < m_labels.size() ? m_skin.measure.TextWidth(m_skin.font, dpi, m_labels[i].text) : 0;
  };
  const int columnLeft = places[Part::DescriptionLabel].left;
  int needed = 0;
  for (size_t i = 0; i < std::size(kCaptions); ++i) {
    if (kCaptions[i].column) needed = std::max(needed, columnLeft + captionWidth(i));
  }
  needed += scale(kCaptionGap);
  const int secondColumn =
      std::min(places[Part::Description].left - scale(kFrame), places[Part::WinKey].left);
  const int most = places[Part::Hotkey].Width() - scale(kMinHotkeyWidth);
  const int widen = std::clamp(needed - secondColumn, 0, std::max(0, most));
  for (const Part part : kWidened) places[part].left += widen;
  for (const Part part : kMoved) places[part] = Offset(places[part], {widen, 0});

  places.cellWidth = scale(kLayout[Part::PickerCell].Width());
  places.visibleCells =
      (places[Part::PickerStrip].Width() + places.cellWidth - 1) / places.cellWidth;

  // A caption longer than its room even so is cut at the room's end.
  for (size_t i = 0; i < m_labels.size(); ++i) {
    Label& label = m_labels[i];
    label.origin = places.At(kCaptions[i].label);
    const int width = captionWidth(i);
    const int room = CaptionRoomRight(i) - label.origin.x;
    label.width = width > room ? std::max(room, 0) : Label::kFitText;
  }
  for (const auto& [button, part] : m_buttons) button->MoveTo(places.At(static_cast<Part>(part)));
  m_swatch->SetBounds(places[Part::ItemColor]);

  if (m_scroll == nullptr) return;  // the child controls are made with the window
  for (const Box& box : m_boxes) {
    box.box->SetBounds(places[static_cast<Part>(box.part)]);
    // Fonts are made at the DPI of the window: a new DPI needs them made anew.
    box.box->SetFont(m_skin.font);
  }
  m_scroll->SetBounds(places[Part::PickerScroll]);
  if (m_rangeCells >= 0 && places.visibleCells != m_rangeCells) ShowPickerRange();
}

int MenuItemPage::CaptionRoomRight(size_t caption) const {
  const Places& places = *m_places;
  const Part next = kCaptions[caption].next;
  return places[next].left - (Framed(next) ? Scale{m_skin.dpi}(kFrame) : 0);
}

std::vector<CaptionPlace> MenuItemPage::Captions() const {
  std::vector<CaptionPlace> captions;
  for (size_t i = 0; i < m_labels.size(); ++i) {
    const Rect painted = m_labels[i].Bounds(m_skin);
    captions.push_back({m_labels[i].text,
                        painted,
                        {painted.left, painted.top, CaptionRoomRight(i), painted.bottom}});
  }
  return captions;
}

void MenuItemPage::Show(bool shown) {
  m_shown = shown;
  for (const Box& box : m_boxes) box.box->SetVisible(shown);
  if (m_scroll != nullptr) {
    const std::optional<IconPicker>& picker = m_editor.Picker();
    m_scroll->SetVisible(shown && picker && picker->cells > VisiblePickerCells());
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
    ShowPickerRange();
  }
}

// The scroll range for the cells the strip shows (fewer when the captions' column widened).
void MenuItemPage::ShowPickerRange() {
  const int visible = VisiblePickerCells();
  m_rangeCells = visible;
  const std::optional<IconPicker>& picker = m_editor.Picker();
  const int cells = picker ? picker->cells : 0;
  const int last = std::max(0, cells - visible);
  // The chosen icon in view, as near the left as the strip allows.
  const int chosen = m_editor.IconIndex();
  m_firstCell = chosen >= visible ? std::min(chosen, last) : 0;
  m_scroll->SetRange(cells, visible);
  m_scroll->SetPosition(m_firstCell);
  m_scroll->SetVisible(m_shown && cells > visible);
  ShowPickerIcons();
}

void MenuItemPage::ShowPickerIcons() {
  const std::optional<IconPicker>& picker = m_editor.Picker();
  if (picker && picker->builtInPicture < 0 && picker->cells > 0)
    m_icons.ShowPickerIcons(m_firstCell, VisiblePickerCells());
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
  const int last = std::max(0, (picker ? picker->cells : 0) - VisiblePickerCells());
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
  const Places& places = *m_places;
  centred(places[Part::RowNumber], std::to_string(cell.row));
  centred(places[Part::ColumnNumber], std::to_string(cell.column));
  centred(places[Part::MenuName], m_editor.MenuName());
  for (const Box& box : m_boxes) DrawFieldFrame(canvas, places[static_cast<Part>(box.part)]);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
