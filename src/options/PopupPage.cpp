#include "options/PopupPage.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/Numbers.h"
#include "ui/ColorSwatch.h"

namespace tarnwick {

namespace {

enum class Part {
  TriggerLabel,
  TriggerList,
  Link,
  MenuLabel,
  MenuList,
  Add,
  Remove,
  Import,
  Export,
  MenuName,
  Rename,
  RestLabel,
  Rest,
  HotkeyLabel,
  WinKey,
  CtrlKey,
  AltKey,
  ShiftKey,
  Hotkey,
  ClearHotkey,
  // In the connector: where a row is pointed at below its top, the bend, the end and the arrow.
  LinkRowCentre,
  LinkBend,
  LinkEnd,
  LinkArrowLeft,
  Count
};

// In page units.
constexpr Layout<Part> kLayout{{{
    {Part::TriggerLabel, Box(16, 16, 0, 13)},
    {Part::TriggerList, Box(18, 42, 141, 133)},
    {Part::Link, Box(164, 42, 49, 133)},
    {Part::MenuLabel, Box(216, 16, 0, 13)},
    {Part::MenuList, Box(218, 42, 141, 133)},
    {Part::Add, Box(368, 49, 16, 16)},
    {Part::Remove, Box(368, 73, 16, 16)},
    {Part::Import, Box(368, 105, 16, 16)},
    {Part::Export, Box(368, 129, 16, 16)},
    {Part::MenuName, Box(218, 188, 141, 19)},
    {Part::Rename, Box(368, 189, 16, 16)},
    // Under the trigger list, the selected trigger's rest; below, the selected menu's hotkey
    // in the Menu Item page's hotkey row.
    {Part::RestLabel, Box(16, 190, 0, 13)},
    {Part::Rest, Box(104, 188, 55, 19)},
    {Part::HotkeyLabel, Box(16, 222, 0, 13)},
    {Part::WinKey, Box(104, 221, 16, 16)},
    {Part::CtrlKey, Box(120, 221, 16, 16)},
    {Part::AltKey, Box(136, 221, 16, 16)},
    {Part::ShiftKey, Box(152, 221, 16, 16)},
    {Part::Hotkey, Box(178, 220, 184, 19)},
    {Part::ClearHotkey, Box(368, 221, 16, 16)},
    {Part::LinkRowCentre, Box(0, 7, 0, 0)},
    {Part::LinkBend, Box(24, 0, 0, 0)},
    {Part::LinkEnd, Box(48, 0, 0, 0)},
    {Part::LinkArrowLeft, Box(16, 0, 16, 16)},
}}};
static_assert(kLayout.Complete());

constexpr int kLinkPen = 2;
// The field frame stands this far out of its field.
constexpr int kFrame = 2;

// A caption keeps this much room before the frame or picture after it.
constexpr int kCaptionGap = 2;
// The hotkey box keeps at least this width when the captions' column widens.
constexpr int kMinHotkeyWidth = 40;
// The trigger list widens into the connector for a long trigger name, up to where the connector
// keeps this much from its start to its end: the arrow and a stub of line either side of it.
constexpr int kLeastLinkSpan = 32;

// In client pixels at a DPI. `widen`: for the trigger list and the connector, how far the list
// widened into the connector; for the rest and hotkey rows, how far their captions' column
// widened: the rest box and the modifier pictures move by it, the hotkey box gives it up.
Rect Place(Part part, int dpi, int widen = 0) {
  Rect r = OnPage(kLayout[part], dpi);
  switch (part) {
    case Part::TriggerList: r.right += widen; return r;
    case Part::Link: r.left += widen; return r;
    case Part::Rest:
    case Part::WinKey:
    case Part::CtrlKey:
    case Part::AltKey:
    case Part::ShiftKey: return Offset(r, {widen, 0});
    case Part::Hotkey: r.left += widen; return r;
    default: return r;
  }
}
Point At(Part part, int dpi, int widen = 0) { return TopLeft(Place(part, dpi, widen)); }

// The connector's figures in pixels at a DPI; rows as high as the trigger list's.
LinkGeometry LinkGeometryAt(int dpi) {
  const Scale scale{dpi};
  return {scale(CheckList::kRowHeight), scale(kLayout[Part::LinkRowCentre].top),
          Place(Part::Link, dpi).Height(), scale(kLayout[Part::LinkArrowLeft].Height())};
}

// The trigger captions of the language texts, in trigger order.
constexpr std::array<TextKey, kTriggerCount> kTriggerCaptionKeys = {
    TextKey::Popup3, TextKey::Popup4, TextKey::Popup5,  TextKey::Popup6,  TextKey::Popup7,
    TextKey::Popup8, TextKey::Popup9, TextKey::Popup10, TextKey::Popup11, TextKey::Popup12};

}  // namespace

PopupPage::PopupPage(const Skin& skin, PopupMenus& logic)
    : m_skin(skin),
      m_logic(logic),
      m_triggers(skin, {},
                 {[this](int row) { return m_logic.TriggerEnabled(row); },
                  [this](int row) { Run([this, row] { m_logic.SelectTrigger(row); }); },
                  [this](int row) { Run([this, row] { m_logic.CheckListBox1ClickCheck(row); }); }}),
      m_add(skin, {}, Glyph::Plus, DoubleClick::Ignored,
            [this] { Run([this] { m_logic.IAddMenuClick(); }); }),
      m_remove(skin, {}, Glyph::Cross, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IRemoveMenuClick(); }); }),
      m_import(skin, {}, Glyph::Browse, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IImportMenuClick(); }); }),
      m_export(skin, {}, Glyph::FloppyDisk, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IExportMenuClick(m_menuName->Text()); }); }),
      m_rename(skin, {}, Glyph::CircularArrow, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IRenameMenuClick(m_menuName->Text()); }); }),
      m_modifiers{
          Modifier(Glyph::WinKeyUp, Glyph::WinKeyDown, &HotkeyState::win,
                   &PopupMenus::IWinKeyClick),
          Modifier(Glyph::CtrlKeyUp, Glyph::CtrlKeyDown, &HotkeyState::ctrl,
                   &PopupMenus::ICtrlClick),
          Modifier(Glyph::AltKeyUp, Glyph::AltKeyDown, &HotkeyState::alt, &PopupMenus::IAltClick),
          Modifier(Glyph::ShiftKeyUp, Glyph::ShiftKeyDown, &HotkeyState::shift,
                   &PopupMenus::IShiftClick)},
      m_clearHotkey(skin, {}, Glyph::Cross, DoubleClick::Clicks,
                    [this] { Run([this] { m_logic.IClearHotkeyClick(); }); }) {
  for (Control* control : std::initializer_list<Control*>{&m_triggers, &m_add, &m_remove, &m_import,
                                                          &m_export, &m_rename, &m_clearHotkey}) {
    m_controls.Add(*control);
  }
  // The modifier toggles' hints are the names of their keys, in every language.
  const char* const modifierHints[] = {"Win", "Ctrl", "Alt", "Shift"};
  for (size_t i = 0; i < m_modifiers.size(); ++i) {
    m_modifiers[i].SetHint(modifierHints[i]);
    m_controls.Add(m_modifiers[i]);
  }
  Arrange();
}

ImageCheckBox PopupPage::Modifier(Glyph up, Glyph down, bool HotkeyState::*modifier,
                                  void (PopupMenus::*handler)()) {
  ImageCheckBox::State state{
      [this, modifier] { return m_logic.MenuHotkey().*modifier ? 1 : 0; },
      // The logic is captured itself: GCC's vptr sanitizer mistakes a member-pointer call
      // through this->m_logic in a nested lambda for an access to the page.
      [this, handler](int) { Run([&logic = m_logic, handler] { (logic.*handler)(); }); }};
  return ImageCheckBox(m_skin, {}, std::move(state), {up, down});
}

void PopupPage::Create(Window& window) {
  const int dpi = m_skin.dpi;
  m_menuList = &window.AddListBox(kMenuList, Place(Part::MenuList, dpi));
  m_menuName = &window.AddEditBox(kMenuName, Place(Part::MenuName, dpi));
  m_rest = &window.AddEditBox(kRest, Place(Part::Rest, dpi, m_widen));
  m_hotkey = &window.AddEditBox(kHotkey, Place(Part::Hotkey, dpi, m_widen));
  m_hotkey->SetReadOnly(true);
  m_hotkey->SetTakesKeys(true);
  m_menuList->SetRowHeight(m_triggers.RowHeight());
  Show(false);
}

void PopupPage::Arrange() {
  const int dpi = m_skin.dpi;
  // The rest's and the hotkey's captions share a column; when one of them is longer than its
  // room, the column widens: the rest box moves right (short of the name box), the modifier
  // pictures move and the hotkey box gives up room on its left.
  const Scale scale{dpi};
  const int frame = scale(kFrame);
  const int captions = std::max(m_skin.measure.TextWidth(m_skin.font, dpi, m_restLabel.text),
                                m_skin.measure.TextWidth(m_skin.font, dpi, m_hotkeyLabel.text));
  const int needed = At(Part::RestLabel, dpi).x + captions + scale(kCaptionGap);
  const int column = std::min(Place(Part::Rest, dpi).left - frame, At(Part::WinKey, dpi).x);
  const int most = std::min(Place(Part::MenuName, dpi).left - frame - scale(kCaptionGap) -
                                (Place(Part::Rest, dpi).right + frame),
                            Place(Part::Hotkey, dpi).Width() - scale(kMinHotkeyWidth));
  m_widen = std::clamp(needed - column, 0, std::max(most, 0));
  // The trigger names end a gap short of the list's frame; the longest one widens the list.
  int longest = 0;
  for (int row = 0; row < m_triggers.Count(); ++row)
    longest =
        std::max(longest, m_skin.measure.TextWidth(m_skin.font, dpi, m_triggers.Caption(row)));
  const Rect list = Place(Part::TriggerList, dpi);
  const int listNeeds = m_triggers.CaptionLeft() + longest + scale(kCaptionGap) - list.Width();
  const int listMost = scale(kLayout[Part::LinkEnd].left - kLeastLinkSpan);
  m_listWiden = std::clamp(listNeeds, 0, listMost);
  m_triggers.SetBounds(Place(Part::TriggerList, dpi, m_listWiden));
  const std::pair<ImageButton*, Part> buttons[] = {
      {&m_add, Part::Add},       {&m_remove, Part::Remove}, {&m_import, Part::Import},
      {&m_export, Part::Export}, {&m_rename, Part::Rename}, {&m_clearHotkey, Part::ClearHotkey}};
  for (const auto& [button, part] : buttons) button->MoveTo(At(part, dpi));
  const Part modifiers[] = {Part::WinKey, Part::CtrlKey, Part::AltKey, Part::ShiftKey};
  for (size_t i = 0; i < m_modifiers.size(); ++i)
    m_modifiers[i].MoveTo(At(modifiers[i], dpi, m_widen));
  m_triggerLabel.origin = At(Part::TriggerLabel, dpi);
  m_menuLabel.origin = At(Part::MenuLabel, dpi);
  m_restLabel.origin = At(Part::RestLabel, dpi);
  m_hotkeyLabel.origin = At(Part::HotkeyLabel, dpi);
  if (m_menuList == nullptr) return;  // the child controls are made with the window
  m_menuList->SetBounds(Place(Part::MenuList, dpi));
  m_menuName->SetBounds(Place(Part::MenuName, dpi));
  m_rest->SetBounds(Place(Part::Rest, dpi, m_widen));
  m_hotkey->SetBounds(Place(Part::Hotkey, dpi, m_widen));
  // Fonts are made at the DPI of the window: a new DPI needs them made anew.
  for (EditBox* box : {m_menuName, m_rest, m_hotkey}) box->SetFont(m_skin.font);
  m_menuList->SetFont(m_skin.font);
  m_menuList->SetRowHeight(m_triggers.RowHeight());
}

std::vector<CaptionPlace> PopupPage::Captions() const {
  const int dpi = m_skin.dpi;
  const int frame = Scale{dpi}(kFrame);
  const int pageRight = Scale{dpi}(kOptionsPageArea).right;
  // Each caption up to what stands right of it on its row.
  const auto place = [&](const Label& label, int right) {
    const Rect painted = label.Bounds(m_skin);
    return CaptionPlace{label.text, painted, {painted.left, painted.top, right, painted.bottom}};
  };
  std::vector<CaptionPlace> places = {
      place(m_triggerLabel, At(Part::MenuLabel, dpi).x),
      place(m_menuLabel, pageRight),
      place(m_restLabel, Place(Part::Rest, dpi, m_widen).left - frame),
      place(m_hotkeyLabel, At(Part::WinKey, dpi, m_widen).x),
  };
  // The trigger names, in their rows of the list.
  const Rect list = m_triggers.Bounds();
  for (int row = 0; row < m_triggers.Count(); ++row) {
    const Rect caption = m_triggers.CaptionBounds(row);
    const int width = m_skin.measure.TextWidth(m_skin.font, dpi, m_triggers.Caption(row));
    places.push_back({m_triggers.Caption(row),
                      {caption.left, caption.top, caption.left + width, caption.bottom},
                      {caption.left, caption.top, list.right, caption.bottom}});
  }
  return places;
}

void PopupPage::Show(bool shown) {
  m_menuList->SetVisible(shown);
  m_menuName->SetVisible(shown);
  m_rest->SetVisible(shown);
  m_hotkey->SetVisible(shown);
}

void PopupPage::Run(const std::function<void()>& action) {
  m_logic.SetSelectedMenu(m_menuList->Selected());
  action();
  Reload();
}

void PopupPage::Reload() {
  m_triggers.Select(m_logic.SelectedTrigger());
  if (m_logic.ListChanges() != m_seenListChanges) {
    m_seenListChanges = m_logic.ListChanges();
    m_menuList->SetItems(m_logic.Names());
  }
  if (m_menuList->Selected() != m_logic.SelectedMenu()) m_menuList->Select(m_logic.SelectedMenu());
  if (m_logic.NameShowings() != m_seenNameShowings) {
    m_seenNameShowings = m_logic.NameShowings();
    m_menuName->SetText(m_logic.ShownName());
    m_menuName->CaretToEnd();
  }
  ReloadRestAndHotkey();
}

void PopupPage::ReloadRestAndHotkey() {
  // While the user types, the box keeps what was typed unless it stands for another rest; a
  // trigger newly selected shows its own.
  const std::optional<int32_t> typed = ParseInt(m_rest->Text());
  const int rest = m_logic.TriggerRest();
  const bool sameTrigger = m_logic.SelectedTrigger() == m_restTrigger;
  m_restTrigger = m_logic.SelectedTrigger();
  if (!sameTrigger || (!(typed && *typed == rest) && !(rest == 0 && m_rest->Text().empty()))) {
    m_rest->SetText(std::to_string(rest));
    m_rest->CaretToEnd();
  }
  std::string hotkey = m_logic.MenuHotkeyText();
  const bool inUse = m_logic.MenuHotkeyInUse();
  if (inUse) hotkey += " (" + m_inUse + ")";
  m_hotkey->SetTextColor(inUse ? kInUseText : Color{0x000000});
  if (m_hotkey->Text() != hotkey) {
    m_hotkey->SetText(hotkey);
    m_hotkey->CaretToEnd();
  }
}

bool PopupPage::EditChanged(int controlId) {
  if (controlId == kHotkey) return true;  // its text is the page's own
  if (controlId != kRest) return false;
  m_logic.ERestChange(m_rest->Text());
  return true;
}

bool PopupPage::EditKeyDown(int controlId, int key) {
  if (controlId != kHotkey) return false;
  m_logic.SetSelectedMenu(m_menuList->Selected());
  m_logic.EHotkeyKeyDown(key);
  return false;
}

bool PopupPage::EditKeyUp(int controlId, int key) {
  if (controlId != kHotkey) return false;
  Run([this, key] { m_logic.EHotkeyKeyUp(key); });
  return true;
}

bool PopupPage::ControlChanged(int controlId) {
  if (controlId != kMenuList) return false;
  m_logic.ListBox1Click(m_menuList->Selected());
  Reload();
  return true;
}

void PopupPage::UpdateTexts(const LanguageTexts& texts) {
  std::vector<std::string> captions;
  for (const TextKey key : kTriggerCaptionKeys) captions.push_back(texts.Text(key));
  m_triggers.SetCaptions(std::move(captions));
  m_triggerLabel.text = texts.Text(TextKey::Popup1);
  m_menuLabel.text = texts.Text(TextKey::Popup2);
  m_add.SetHint(texts.Text(TextKey::Popup13));
  m_remove.SetHint(texts.Text(TextKey::Popup14));
  m_import.SetHint(texts.Text(TextKey::Popup15));
  m_export.SetHint(texts.Text(TextKey::Popup16));
  m_rename.SetHint(texts.Text(TextKey::Popup17));
  m_restLabel.text = texts.Text(TextKey::Popup18);
  m_hotkeyLabel.text = texts.Text(TextKey::Popup19);
  m_clearHotkey.SetHint(texts.Text(TextKey::MenuItem12));
  m_inUse = texts.Text(TextKey::MenuItem16);
  m_hotkey->SetText("");  // the in-use note is in the language of the moment
  ReloadRestAndHotkey();
  Arrange();
}

std::optional<TriggerLink> PopupPage::Link() const {
  return m_logic.Link(m_menuList->TopIndex(), LinkGeometryAt(m_skin.dpi));
}

void PopupPage::DrawTriggerLink(Canvas& canvas) const {
  const Scale scale{m_skin.dpi};
  const Rect link = Place(Part::Link, m_skin.dpi, m_listWiden);
  canvas.FillRect(link, m_skin.background);
  const std::optional<TriggerLink> ends = Link();
  if (!ends) return;
  // The connector starts where the list ends; its end stays at the menu list, and the bend
  // with the arrow on it moves half as far as the start.
  const int designLeft = Place(Part::Link, m_skin.dpi).left;
  const int bend = designLeft + scale(kLayout[Part::LinkBend].left) + m_listWiden / 2;
  const Point start{link.left, link.top + ends->a};
  const Point bendA{bend, link.top + ends->a};
  const Point bendB{bend, link.top + ends->b};
  const Point end{designLeft + scale(kLayout[Part::LinkEnd].left), link.top + ends->b};
  canvas.Line(start, bendA, m_skin.text, scale(kLinkPen));
  canvas.Line(bendA, bendB, m_skin.text, scale(kLinkPen));
  canvas.Line(bendB, end, m_skin.text, scale(kLinkPen));
  canvas.DrawImage(ImageOf(Glyph::ArrowRight),
                   {designLeft + scale(kLayout[Part::LinkArrowLeft].left) + m_listWiden / 2,
                    link.top + ends->arrowTop});
}

void PopupPage::Paint(Canvas& canvas) const {
  const int dpi = m_skin.dpi;
  m_triggerLabel.Paint(canvas, m_skin);
  m_menuLabel.Paint(canvas, m_skin);
  m_restLabel.Paint(canvas, m_skin);
  m_hotkeyLabel.Paint(canvas, m_skin);
  for (const Part field : {Part::MenuList, Part::MenuName, Part::Rest, Part::Hotkey})
    DrawFieldFrame(canvas, Place(field, dpi, m_widen));
  DrawTriggerLink(canvas);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
