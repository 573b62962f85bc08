#include "options/PopupPage.h"

#include <array>
#include <string>
#include <vector>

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
    {Part::TriggerList, Box(18, 42, 141, 159)},
    {Part::Link, Box(164, 42, 49, 159)},
    {Part::MenuLabel, Box(216, 16, 0, 13)},
    {Part::MenuList, Box(218, 42, 141, 159)},
    {Part::Add, Box(368, 49, 16, 16)},
    {Part::Remove, Box(368, 73, 16, 16)},
    {Part::Import, Box(368, 105, 16, 16)},
    {Part::Export, Box(368, 129, 16, 16)},
    {Part::MenuName, Box(218, 216, 141, 19)},
    {Part::Rename, Box(368, 217, 16, 16)},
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
      m_triggerLabel{At(Part::TriggerLabel), ""},
      m_menuLabel{At(Part::MenuLabel), ""} {
  for (Control* control : std::initializer_list<Control*>{&m_triggers, &m_add, &m_remove, &m_import,
                                                          &m_export, &m_rename}) {
    m_controls.Add(*control);
  }
}

void PopupPage::Create(Window& window) {
  m_menuList = &window.AddListBox(kMenuList, Place(Part::MenuList));
  m_menuName = &window.AddEditBox(kMenuName, Place(Part::MenuName));
  m_menuList->SetRowHeight(CheckList::kRowHeight);
  Show(false);
}

void PopupPage::Show(bool shown) {
  m_menuList->SetVisible(shown);
  m_menuName->SetVisible(shown);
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
  DrawFieldFrame(canvas, Place(Part::MenuList));
  DrawFieldFrame(canvas, Place(Part::MenuName));
  DrawTriggerLink(canvas);
  m_controls.Paint(canvas);
}

}  // namespace tarnwick
