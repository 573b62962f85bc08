#include "platform/win32/Win32Icons.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/GdiCanvas.h"
#include "platform/win32/Handles.h"
#include "platform/win32/Unicode.h"
#include "probe/ProbeIcons.h"
#include "win32/DibSurface.h"

namespace tarnwick {
namespace {

constexpr COLORREF kMaskColour = RGB(255, 0, 255);
constexpr COLORREF kBackground = RGB(0x20, 0x40, 0x80);  // in no glyph and no probe icon

namespace fs = std::filesystem;

// This test program carries the probe's icons (ProbeIcons.rc).
std::string OwnExe() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return Narrow(path);
}

// The glyph strip of that size of this executable as COLORREFs, row by row; empty if it cannot
// be read. Decoded by LoadImageW, apart from the program's own loader, so that a strip the
// program decodes wrong differs from it.
std::vector<COLORREF> ReadStrip(int& width, int size = 16) {
  const std::wstring name = size == 16 ? L"GLYPHS" : L"GLYPHS" + std::to_wstring(size);
  UniqueGdiObject<HBITMAP> strip(static_cast<HBITMAP>(LoadImageW(
      GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  BITMAP info{};
  if (!strip || GetObjectW(strip.Get(), sizeof info, &info) == 0) return {};
  width = info.bmWidth;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = info.bmWidth;
  format.bmiHeader.biHeight = -info.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> bits(static_cast<size_t>(info.bmWidth) *
                             static_cast<size_t>(info.bmHeight));
  WindowDc screen(nullptr);
  if (GetDIBits(screen.Get(), strip.Get(), 0, static_cast<UINT>(info.bmHeight), bits.data(),
                &format, DIB_RGB_COLORS) != info.bmHeight) {
    return {};
  }
  std::vector<COLORREF> pixels;
  for (uint32_t p : bits) pixels.push_back(RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF));
  return pixels;
}

// Pixels of the surface that differ from the background, outside the size x size square at
// origin.
int ChangedOutside(const test::DibSurface& surface, Point origin, int size) {
  int changed = 0;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const bool inside =
          x >= origin.x && x < origin.x + size && y >= origin.y && y < origin.y + size;
      changed += !inside && surface.At(x, y) != kBackground;
    }
  }
  return changed;
}

class Win32IconsTest : public ::testing::Test {
 protected:
  Win32Icons icons_;
};

// A DPI whose small-icon size is `size` pixels.
int DpiFor(int size) { return size * 6; }

TEST_F(Win32IconsTest, EveryStripStartsWithTheThirtyBuiltInGlyphs) {
  EXPECT_EQ(icons_.ImageCount(), 30);
  for (const int size : kGlyphSizes) {
    const IconStrip* strip = icons_.Strip(size);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->Size(), size);
    EXPECT_EQ(strip->Count(), 30);
    EXPECT_EQ(SmallIconSizeForDpi(DpiFor(size)), size);
  }
  EXPECT_EQ(icons_.Strip(18), nullptr) << "no 18-pixel set";
}

// Each glyph of each size, drawn through the canvas at the DPI of that size from the shared
// strips, and through an image list of that size, shows exactly its pixels of the resource:
// the resource's own colours where it is opaque and the background through the mask colour,
// nothing beyond its square.
TEST_F(Win32IconsTest, EveryGlyphOfEverySizeDrawsItsStripPixelsThroughTheMask) {
  for (const bool imageList : {false, true}) {
    for (const int size : kGlyphSizes) {
      SCOPED_TRACE(::testing::Message() << size << " pixels" << (imageList ? ", image list" : ""));
      int stripWidth = 0;
      const std::vector<COLORREF> strip = ReadStrip(stripWidth, size);
      ASSERT_EQ(stripWidth, size * 30);
      ASSERT_EQ(strip.size(), static_cast<size_t>(size * size * 30));
      UniqueImageList own(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 30, 0));
      ASSERT_TRUE(own);
      ImageList_SetBkColor(own.Get(), CLR_NONE);
      ASSERT_TRUE(AddBuiltInGlyphs(own.Get(), GetModuleHandleW(nullptr), size));
      ASSERT_EQ(ImageList_GetImageCount(own.Get()), 30);
      test::DibSurface surface(size + 32, size + 16);
      const Point origin{20, 8};
      for (int glyph = 0; glyph < Win32Icons::kBuiltInCount; ++glyph) {
        SCOPED_TRACE(::testing::Message() << "glyph " << glyph);
        surface.Fill(kBackground);
        if (imageList) {
          ImageList_Draw(own.Get(), glyph, surface.Dc(), origin.x, origin.y, ILD_NORMAL);
        } else {
          GdiCanvas(surface.Dc(), DpiFor(size), &icons_).DrawImage(glyph, origin);
        }
        int opaque = 0, transparent = 0, wrong = 0, outside = 0;
        for (int y = 0; y < surface.Height(); ++y) {
          for (int x = 0; x < surface.Width(); ++x) {
            const COLORREF drawn = surface.At(x, y);
            const int gx = x - origin.x, gy = y - origin.y;
            if (gx < 0 || gy < 0 || gx >= size || gy >= size) {
              outside += drawn != kBackground;
              continue;
            }
            const COLORREF source = strip[static_cast<size_t>(gy * stripWidth + glyph * size + gx)];
            const bool clear = source == kMaskColour;
            (clear ? transparent : opaque)++;
            if (drawn != (clear ? kBackground : source) && wrong++ < 3) {
              ADD_FAILURE() << "pixel " << gx << "," << gy << ": " << std::hex << drawn << " for "
                            << source;
            }
          }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(opaque, 0);
        EXPECT_GT(transparent, 0);
        EXPECT_EQ(outside, 0);
      }
    }
  }
  UniqueImageList odd(ImageList_Create(18, 18, ILC_COLOR32 | ILC_MASK, 30, 0));
  EXPECT_FALSE(AddBuiltInGlyphs(odd.Get(), GetModuleHandleW(nullptr), 18)) << "no 18-pixel set";
}

// The larger sets are drawn for their size, not the 16-pixel glyphs enlarged: at 32 pixels an
// outline is one pixel wide, where a doubled glyph has it two.
TEST_F(Win32IconsTest, TheThirtyTwoPixelGlyphsAreNotTheSixteenPixelOnesDoubled) {
  int width16 = 0, width32 = 0;
  const std::vector<COLORREF> small = ReadStrip(width16, 16);
  const std::vector<COLORREF> large = ReadStrip(width32, 32);
  ASSERT_EQ(width16 * 2, width32);
  for (int glyph = 0; glyph < Win32Icons::kBuiltInCount; ++glyph) {
    SCOPED_TRACE(::testing::Message() << "glyph " << glyph);
    int differ = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const COLORREF doubled = small[static_cast<size_t>((y / 2) * width16 + glyph * 16 + x / 2)];
        differ += large[static_cast<size_t>(y * width32 + glyph * 32 + x)] != doubled;
      }
    }
    EXPECT_GT(differ, 32) << "only " << differ << " of 1024 pixels differ from the doubled glyph";
  }
}

// A scratch folder with a document (no icon resources, no association under Wine) in it.
class Win32IconsFilesTest : public Win32IconsTest {
 protected:
  void SetUp() override {
    Win32IconsTest::SetUp();
    folder_ =
        fs::temp_directory_path() / (L"tarnwick-icons-" + std::to_wstring(GetCurrentProcessId()));
    fs::create_directories(folder_);
    std::ofstream(Document()) << "notes";
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path Document() const { return folder_ / L"notes \u00E9.txt"; }
  std::string Path(const fs::path& path) const { return Narrow(path.wstring()); }

  fs::path folder_;
};

// Every extraction appends exactly one picture, at the end, to every strip: the strip made
// before the icon came and the strip made after it. Drawn at the DPI of the strip's size it is
// the file's large icon at that size (at 16 pixels the large icon scaled, not the 16 x 16
// image), with the transparent corner of the first icon kept transparent, nothing outside its
// cell.
TEST_F(Win32IconsFilesTest, ExtractedIconsDrawAtTheirCellInEveryStripWithTheirMask) {
  struct Case {
    const char* name;
    bool associated;
    int iconIndex;
    COLORREF colour;
    bool clearCorner;
  };
  const Case cases[] = {
      {"the program's own icon", true, 0, test::kFirstIconLarge, true},
      {"icon number 0", false, 0, test::kFirstIconLarge, true},
      {"icon number 1", false, 1, test::kSecondIconLarge, false},
  };
  for (const int size : {16, 32}) {
    for (const bool stripFirst : {true, false}) {
      SCOPED_TRACE(::testing::Message() << size << " pixels, strip made "
                                        << (stripFirst ? "before" : "after") << " the icons");
      Win32Icons icons;
      if (stripFirst) {
        ASSERT_NE(icons.Strip(size), nullptr);
      }
      std::vector<int> images;
      for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = icons.ImageCount();
        images.push_back(c.associated ? icons.AddAssociatedIcon(OwnExe())
                                      : icons.AddFileIcon(OwnExe(), c.iconIndex));
        ASSERT_EQ(images.back(), before);
        EXPECT_EQ(icons.ImageCount(), before + 1);
      }
      ASSERT_NE(icons.Strip(size), nullptr);
      EXPECT_EQ(icons.Strip(size)->Count(), icons.ImageCount());
      test::DibSurface surface(size + 32, size + 16);
      ASSERT_TRUE(surface.Valid());
      const Point origin{20, 8};
      const int corner = test::kFirstIconClearCorner * size / 32;
      for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        surface.Fill(kBackground);
        GdiCanvas(surface.Dc(), DpiFor(size), &icons).DrawImage(images[i], origin);
        EXPECT_EQ(surface.At(origin.x + size / 2 + 2, origin.y + size / 2 + 2), c.colour);
        EXPECT_EQ(surface.At(origin.x + size - 1, origin.y + size - 1), c.colour);
        EXPECT_EQ(surface.At(origin.x + corner - 1, origin.y + corner - 1),
                  c.clearCorner ? kBackground : c.colour);
        EXPECT_EQ(surface.At(origin.x + corner, origin.y + corner), c.colour);
        EXPECT_EQ(ChangedOutside(surface, origin, size), 0);
      }
    }
  }
}

// Wine's ExtractAssociatedIconW has nothing for a document; the shell's file information has.
TEST_F(Win32IconsFilesTest, ADocumentGetsAnIconToo) {
  const int before = icons_.ImageCount();
  EXPECT_EQ(icons_.AddAssociatedIcon(Path(Document())), before);
  EXPECT_EQ(icons_.ImageCount(), before + 1);
}

TEST_F(Win32IconsFilesTest, NoIconAddsNoImage) {
  struct Case {
    const char* name;
    bool associated;
    std::string file;
    int iconIndex;
  };
  const Case cases[] = {
      {"associated icon of a missing file", true, Path(folder_ / L"missing.exe"), 0},
      {"associated icon of a folder", true, Path(folder_), 0},
      {"associated icon of no file at all", true, "", 0},
      {"icon of a missing file", false, Path(folder_ / L"missing.exe"), 0},
      {"icon of a file without icons", false, Path(Document()), 0},
      {"icon number past the last one", false, OwnExe(), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = icons_.ImageCount();
    EXPECT_EQ(
        c.associated ? icons_.AddAssociatedIcon(c.file) : icons_.AddFileIcon(c.file, c.iconIndex),
        -1);
    EXPECT_EQ(icons_.ImageCount(), before);
  }
}

// Not tested here: that extractions leave no icon handles behind. Only Windows counts a
// process's USER objects (Wine's GetGuiResources answers 0), so such a test could only skip
// under Wine. Every extracted icon is held by a UniqueIcon; the release rules of the handle
// owners are tested in UniqueHandleTest.

// The icon picker's strip: one 32 x 32 image per cell, in the file's order, each extracted when
// its cell is shown; a cell past the file's icons stays empty, and a missing file has none.
TEST_F(Win32IconsTest, ThePickerStripHoldsTheFilesLargeIconsOnePerCell) {
  EXPECT_EQ(icons_.CountFileIcons(OwnExe()), 2);
  EXPECT_EQ(icons_.CountFileIcons("C:\\no such folder\\none.dll"), 0);
  icons_.LoadPickerIcons(OwnExe(), 3);
  ASSERT_EQ(ImageList_GetImageCount(icons_.PickerImageList()), 3);
  icons_.ShowPickerIcons(1, 5);
  icons_.ShowPickerIcons(0, 1);
  test::DibSurface strip(3 * 40, 40);
  ASSERT_TRUE(strip.Valid());
  strip.Fill(kBackground);
  {
    GdiCanvas canvas(strip.Dc(), kDesignDpi, &icons_, GdiFontCache::Shared(),
                     icons_.PickerImageList());
    for (int cell = 0; cell < 3; ++cell) canvas.DrawPickerIcon(cell, {40 * cell + 4, 4});
  }
  EXPECT_EQ(strip.At(4 + 20, 4 + 20), test::kFirstIconLarge)
      << "the large image, not the small one";
  EXPECT_EQ(strip.At(4 + 2, 4 + 2), kBackground) << "drawn through its mask";
  EXPECT_EQ(strip.At(40 + 4 + 16, 4 + 16), test::kSecondIconLarge);
  EXPECT_EQ(strip.At(80 + 4 + 16, 4 + 16), kBackground) << "a cell without an icon shows nothing";

  icons_.LoadPickerIcons("C:\\no such folder\\none.dll", 2);
  EXPECT_EQ(ImageList_GetImageCount(icons_.PickerImageList()), 2) << "two empty cells";
  icons_.ClearPickerIcons();
  EXPECT_EQ(ImageList_GetImageCount(icons_.PickerImageList()), 0);
}

// At another DPI the picker's icons are drawn at that DPI's large-icon size, the cells shown so
// far extracted again for it, with their masks.
TEST_F(Win32IconsTest, ThePickerDrawsItsIconsAtTheLargeIconSizeOfTheDpi) {
  icons_.LoadPickerIcons(OwnExe(), 2);
  icons_.ShowPickerIcons(0, 2);
  for (const int dpi : {192, kDesignDpi}) {
    const int size = LargeIconSizeForDpi(dpi);
    SCOPED_TRACE(::testing::Message() << dpi << " DPI, " << size << " pixels");
    EXPECT_EQ(size, 32 * dpi / kDesignDpi);
    test::DibSurface surface(2 * size + 24, size + 16);
    ASSERT_TRUE(surface.Valid());
    surface.Fill(kBackground);
    {
      GdiCanvas canvas(surface.Dc(), dpi, &icons_, GdiFontCache::Shared(),
                       icons_.PickerImageList());
      canvas.DrawPickerIcon(0, {8, 8});
      canvas.DrawPickerIcon(1, {size + 16, 8});
    }
    const int corner = test::kFirstIconClearCorner * size / 32;
    EXPECT_EQ(surface.At(8 + corner - 1, 8 + corner - 1), kBackground) << "through its mask";
    EXPECT_EQ(surface.At(8 + corner, 8 + corner), test::kFirstIconLarge);
    EXPECT_EQ(surface.At(8 + size - 1, 8 + size - 1), test::kFirstIconLarge);
    EXPECT_EQ(surface.At(8 + size, 8 + size - 1), kBackground) << "nothing past its size";
    EXPECT_EQ(surface.At(size + 16 + size - 1, 8 + size - 1), test::kSecondIconLarge);
  }
}

}  // namespace
}  // namespace tarnwick
