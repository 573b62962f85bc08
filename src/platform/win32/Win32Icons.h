#pragma once

#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/Glyph.h"
#include "platform/Icons.h"
#include "platform/win32/Handles.h"
#include "platform/win32/IconStrip.h"
#include "platform/win32/UniqueHandle.h"

namespace tarnwick {

struct ImageListTraits {
  using Value = HIMAGELIST;
  static Value Invalid() noexcept { return nullptr; }
  static void Close(Value list) noexcept { ::ImageList_Destroy(list); }
};
using UniqueImageList = UniqueHandle<ImageListTraits>;

// The sizes the built-in glyphs are drawn for (16 pixels and 125, 150 and 200 per cent of it).
inline constexpr int kGlyphSizes[] = {16, 20, 24, 32};

// The shipped glyph size nearest to a size in pixels (the smaller of two as near).
int NearestGlyphSize(int pixels);
// The size of small icons, and so of the glyphs and item icons, on a screen of that DPI: the
// system's small-icon size for the DPI where it tells it, else 16 scaled, either taken to the
// nearest shipped glyph size.
int SmallIconSizeForDpi(int dpi);
// The size of large icons, and so of the icon picker's, on a screen of that DPI.
int LargeIconSizeForDpi(int dpi);

// Appends the 30 built-in glyphs drawn for `size`, one of kGlyphSizes, from the GLYPHS bitmap
// resources of module to list, whose images must be of that size. False when there is no such
// set or it could not be added.
bool AddBuiltInGlyphs(HIMAGELIST list, HINSTANCE module, int size);
// The same for a strip of that size.
bool AddBuiltInGlyphs(IconStrip& strip, HINSTANCE module);

// The shared pictures: the 30 built-in glyphs from the GLYPHS bitmap resources of module, then
// the item icons added at run time, by number. They are kept as one strip per size, the
// 16-pixel one made at once, the others when a canvas first draws at their size; each strip
// holds every picture, drawn for its size. The strips stay valid as long as this object lives.
class Win32Icons final : public Icons, public IconStrips {
 public:
  static constexpr int kBuiltInCount = kGlyphCount;

  explicit Win32Icons(HINSTANCE module = GetModuleHandleW(nullptr));

  // Each adds the file's icon as one new picture in every strip, scaled to the strip's size
  // with its mask; -1 and nothing added when there is no icon. Every icon handle extracted is
  // destroyed again.
  int AddAssociatedIcon(const std::string& file) override;
  int AddFileIcon(const std::string& file, int iconIndex) override;
  int ImageCount() const override;

  // The icon picker's strip, one image per cell, of large icons (32 x 32 until a canvas asks
  // for another size); a cell without an icon holds a blank.
  int CountFileIcons(const std::string& file) override;
  void LoadPickerIcons(const std::string& file, int count) override;
  void ShowPickerIcons(int first, int count) override;
  void LoadPickerAssociatedIcon(const std::string& file) override;
  void ClearPickerIcons() override;

  // One of kGlyphSizes; null for any other size.
  const IconStrip* Strip(int size) override;
  HIMAGELIST PickerIcons(int size) override;
  HIMAGELIST PickerImageList() const { return m_picker.Get(); }

 private:
  // Where an item icon came from, to extract it again for another size.
  struct Source {
    bool associated;
    std::wstring path;
    int iconIndex;
  };
  // The icon of a source drawn for a size; null when there is none.
  HICON Extract(const Source& source, int size) const;
  int Add(Source source);
  void AddPickerIcon(HICON icon);
  // The picture of a picker cell whose icon could not be had, made at its first use.
  HICON Blank();

  HINSTANCE m_module;
  std::vector<Source> m_sources;  // of the pictures after the glyphs, in order
  std::unique_ptr<IconStrip> m_strips[std::size(kGlyphSizes)];
  UniqueImageList m_picker;
  UniqueIcon m_blank;
  int m_pickerSize = 32;
  std::wstring m_pickerFile;
  std::wstring m_pickerAssociated;      // the file of the one cell of LoadPickerAssociatedIcon
  std::vector<bool> m_pickerExtracted;  // per cell of the strip
};

}  // namespace tarnwick
