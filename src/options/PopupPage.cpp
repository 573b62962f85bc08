#include "options/PopupPage.h"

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

Rect Place(Part part) { return Offset(kLayout[part], TopLeft(kOptionsPageArea)); }
Point At(Part part) { return TopLeft(Place(part)); }

constexpr LinkGeometry kLinkGeometry{CheckList::kRowHeight, kLayout[Part::LinkRowCentre].top,
                                     kLayout[Part::Link].Height(),
                                     kLayout[Part::LinkArrowLeft].Height()};

// The trigger captions of the language texts, in trigger order.
constexpr std::array<TextKey, kTriggerCount> kTriggerCaptionKeys = {
    TextKey::Popup3, TextKey::Popup4, TextKey::Popup5,  TextKey::Popup6,  TextKey::Popup7,
    TextKey::Popup8, TextKey::Popup9, TextKey::Popup10, TextKey::Popup11, TextKey::Popup12};

}  // namespace

PopupPage::PopupPage(const Skin& skin, PopupMenus& logic)
    : m_skin(skin),
      m_logic(logic),
      m_triggers(skin, Place(Part::TriggerList),
                 {[this](int row) { return m_logic.TriggerEnabled(row); },
                  [this](int row) { Run([this, row] { m_logic.SelectTrigger(row); }); },
                  [this](int row) { Run([this, row] { m_logic.CheckListBox1ClickCheck(row); }); }}),
      m_add(skin, At(Part::Add), Glyph::Plus, DoubleClick::Ignored,
            [this] { Run([this] { m_logic.IAddMenuClick(); }); }),
      m_remove(skin, At(Part::Remove), Glyph::Cross, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IRemoveMenuClick(); }); }),
      m_import(skin, At(Part::Import), Glyph::Browse, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IImportMenuClick(); }); }),
      m_export(skin, At(Part::Export), Glyph::FloppyDisk, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IExportMenuClick(m_menuName->Text()); }); }),
      m_rename(skin, At(Part::Rename), Glyph::CircularArrow, DoubleClick::Ignored,
               [this] { Run([this] { m_logic.IRenameMenuClick(m_menuName->Text()); }); }),
      m_modifiers{Modifier(At(Part::WinKey), Glyph::WinKeyUp, Glyph::WinKeyDown, &HotkeyState::win,
                           &PopupMenus::IWinKeyClick),
                  Modifier(At(Part::CtrlKey), Glyph::CtrlKeyUp, Glyph::CtrlKeyDown,
                           &HotkeyState::ctrl, &PopupMenus::ICtrlClick),
                  Modifier(At(Part::AltKey), Glyph::AltKeyUp, Glyph::AltKeyDown, &HotkeyState::alt,
                           &PopupMenus::IAltClick),
                  Modifier(At(Part::ShiftKey), Glyph::ShiftKeyUp, Glyph::ShiftKeyDown,
                           &HotkeyState::shift, &PopupMenus::IShiftClick)},
      m_clearHotkey(skin, At(Part::ClearHotkey), Glyph::Cross, DoubleClick::Clicks,
                    [this] { Run([this] { m_logic.IClearHotkeyClick(); }); }),
      m_triggerLabel{At(Part::TriggerLabel), ""},
      m_menuLabel{At(Part::MenuLabel), ""},
      m_restLabel{At(Part::RestLabel), ""},
      m_hotkeyLabel{At(Part::HotkeyLabel), ""} {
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
}

ImageCheckBox PopupPage::Modifier(Point at, Glyph up, Glyph down, bool HotkeyState::*modifier,
                                  void (PopupMenus::*handler)()) {
  ImageCheckBox::State state{
      [this, modifier] { return m_logic.MenuHotkey().*modifier ? 1 : 0; },
      // The logic is captured itself: GCC's vptr sanitizer mistakes a member-pointer call
      // through this->m_logic in a nested lambda for an access to the page.
      [this, handler](int) { Run([&logic = m_logic, handler] { (logic.*handler)(); }); }};
  return ImageCheckBox(m_skin, at, std::move(state), {up, down});
}

void PopupPage::Create(Window& window) {
  m_menuList = &window.AddListBox(kMenuList, Place(Part::MenuList));
  m_menuName = &window.AddEditBox(kMenuName, Place(Part::MenuName));
  m_rest = &window.AddEditBox(kRest, Place(Part::Rest));
  m_hotkey = &window.AddEditBox(kHotkey, Place(Part::Hotkey));
  m_hotkey->SetReadOnly(true);
  m_hotkey->SetTakesKeys(true);
  m_menuList->SetRowHeight(CheckList::kRowHeight);
  Show(false);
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
  m_rest->SetFont(texts.Font);
  m_hotkey->SetFont(texts.Font);
  m_hotkey->SetText("");  // the in-use note is in the language of the moment
  ReloadRestAndHotkey();
  m_menuList->SetFont(texts.Font);
  m_menuName->SetFont(texts.Font);
}

std::optional<TriggerLink> PopupPage::Link() const {
  return m_logic.Link(m_menuList->TopIndex(), kLinkGeometry);
}

void PopupPage::DrawTriggerLink(Canvas& canvas) const {
  const Rect link = Place(Part::Link);
  canvas.FillRect(link, m_skin.background);
  const std::optional<TriggerLink> ends = Link();
  if (!ends) return;
  const int bend = link.left + kLayout[Part::LinkBend].left;
  const Point start{link.left, link.top + ends->a};
  const Point bendA{bend, link.top + ends->a};
  const Point bendB{bend, link.top + ends->b};
  const Point end{link.left + kLayout[Part::LinkEnd].left, link.top + ends->b};
  canvas.Line(start, bendA, m_skin.text, kLinkPen);
  canvas.Line(bendA, bendB, m_skin.text, kLinkPen);
  canvas.Line(bendB, end, m_skin.text, kLinkPen);
  canvas.DrawImage(ImageOf(Glyph::ArrowRight),
                   {link.left + kLayout[Part::LinkArrowLeft].left, link.top + ends->arrowTop});
}

void PopupPage::Paint(Canvas& canvas) const {
  m_triggerLabel.Paint(canvas, m_skin);
  m_menuLabel.Paint(canvas, m_skin);
  m_restLabel.Paint(canvas, m_skin);
  m_hotkeyLabel.Paint(canvas, m_skin);
  DrawFieldFrame(canvas, Place(Part::MenuList));
  DrawFieldFrame(canvas, Place(Part::MenuName));
  DrawFieldFrame(canvas, Place(Part::Rest));
  DrawFieldFrame(canvas, Place(Part::Hotkey));
  DrawTriggerLink(canvas);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
