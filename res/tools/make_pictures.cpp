// Writes Tarnwick's built-in pictures as pixel art:
//   Tarnwick.ico  the application icon, 32x32 and 16x16, 32 bits per pixel with alpha;
//   glyphs.bmp    the 30 16x16 glyphs of the shared image list, side by side in one 480x16
//                 strip, magenta (255, 0, 255) marking transparent pixels;
//   glyphs20.bmp, glyphs24.bmp, glyphs32.bmp
//                 the same 30 glyphs drawn for 20, 24 and 32 pixels (for screens scaled to 125,
//                 150 and 200 per cent), with the same mask colour.
// The strips are 8-bit run-length encoded (BI_RLE8) BMPs with one palette; the program decodes
// them with GDI (LoadGlyphs in src/platform/win32/Win32Icons.cpp).
// Both files are checked in, so the build needs no host tool; run this after changing a picture.
//
// Regenerate (from the repository root):
//   g++ -std=c++20 -O2 -o /tmp/make_pictures res/tools/make_pictures.cpp && /tmp/make_pictures res
// Preview, scaled up on black and on white (likewise glyphs20.bmp, glyphs24.bmp, glyphs32.bmp):
//   convert res/glyphs.bmp -fill black -opaque magenta -scale 800% /tmp/glyphs-black.png
//   convert res/glyphs.bmp -fill white -opaque magenta -scale 800% /tmp/glyphs-white.png
//
// The icon and the 16-pixel glyphs are drawn from character maps, one character per pixel, so
// each pixel is placed by hand. The larger glyphs are drawn, not enlarged: each is a few shapes
// in a 16-unit square, filled at the target size pixel by pixel, then given a one-pixel outline
// and lit edge at every size, so that lines stay crisp and one pixel wide. Both kinds have a dark
// outline around bright fills: the fill carries the shape on the default black menu, the
// outline on light colours.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

using Picture = std::vector<std::string>;

// '.' is transparent. Pure magenta is the strip's mask colour, so no entry may use it.
const std::map<char, Rgba> kPalette = {
    {'.', {0, 0, 0, 0}},
    // outline and neutrals
    {'K', {0x1A, 0x1A, 0x1A, 0xFF}},  // outline
    {'W', {0xFF, 0xFF, 0xFF, 0xFF}},  // white
    {'w', {0xE4, 0xE4, 0xE4, 0xFF}},  // light grey
    {'v', {0xC4, 0xC4, 0xC4, 0xFF}},  // pale grey
    {'g', {0x9A, 0x9A, 0x9A, 0xFF}},  // grey
    {'d', {0x66, 0x66, 0x66, 0xFF}},  // dark grey
    // the program's raised-edge greys
    {'L', {0xAF, 0xAF, 0xAF, 0xFF}},
    {'D', {0x5F, 0x5F, 0x5F, 0xFF}},
    // green
    {'H', {0x9E, 0xEA, 0x8C, 0xFF}},
    {'G', {0x3C, 0xB8, 0x3A, 0xFF}},
    {'n', {0x22, 0x7A, 0x22, 0xFF}},
    // red
    {'P', {0xFF, 0x9A, 0x8A, 0xFF}},
    {'R', {0xE2, 0x2B, 0x22, 0xFF}},
    {'r', {0x98, 0x14, 0x10, 0xFF}},
    // blue
    {'c', {0xA8, 0xD0, 0xFF, 0xFF}},
    {'B', {0x2E, 0x72, 0xE0, 0xFF}},
    {'b', {0x1B, 0x45, 0x9A, 0xFF}},
    // yellow and gold
    {'Y', {0xFF, 0xD8, 0x3A, 0xFF}},
    {'y', {0xC8, 0x94, 0x10, 0xFF}},
    {'e', {0xFF, 0xF0, 0xA8, 0xFF}},
    // wood (the exit door)
    {'T', {0xE0, 0xA0, 0x60, 0xFF}},
    {'O', {0xB8, 0x70, 0x30, 0xFF}},
    {'o', {0x7C, 0x44, 0x18, 0xFF}},
    // magenta (the door of disabled activation)
    {'M', {0xFF, 0x8C, 0xF0, 0xFF}},
    {'m', {0xD8, 0x30, 0xC8, 0xFF}},
    {'q', {0x8A, 0x14, 0x80, 0xFF}},
    // the application icon
    {'k', {0x1E, 0x27, 0x3A, 0xFF}},  // panel
    {'C', {0x4F, 0x86, 0xC6, 0xFF}},  // cell
    {'h', {0x9C, 0xC4, 0xEE, 0xFF}},  // cell, lit edge
    {'s', {0x2F, 0x55, 0x85, 0xFF}},  // cell, shaded edge
    {'1', {0xF2, 0xA1, 0x2C, 0xFF}},  // the lit cell
    {'2', {0xFF, 0xE0, 0x8A, 0xFF}},  // lit cell, bright edge
    {'3', {0xB8, 0x6A, 0x10, 0xFF}},  // lit cell, shaded edge
};

// ---------------------------------------------------------------------------------------------
// Glyphs, in image-list order.

const Picture kPlus = {
    "................", "................", "......KKKK......", "......KHGK......",
    "......KHGK......", "......KHGK......", "..KKKKKHGKKKKK..", "..KHHHHHGGGGGK..",
    "..KGGGGGGGGGnK..", "..KKKKKHnKKKKK..", "......KHnK......", "......KHnK......",
    "......KGnK......", "......KKKK......", "................", "................",
};

const Picture kBrowseArrow = {
    "................", ".......KKKKKKKK.", ".......KWWWWWWK.", "........KWWWWWK.",
    ".........KWWWWK.", "........KWWWWWK.", ".......KWWWKWWK.", "......KWWWK.KWK.",
    ".....KWWWK...KK.", "....KWWWK.......", "...KWWWK........", "..KWWWK.........",
    ".KWWWK..........", ".KWWK...........", ".KKK............", "................",
};

const Picture kCross = {
    "................", "................", "..KKK......KKK..", "..KPRK....KPRK..",
    "..KRRRK..KPRrK..", "...KRRRKKPRrK...", "....KRRRPRrK....", ".....KRRRrK.....",
    ".....KPRRRK.....", "....KPRrKRRK....", "...KPRrK.KRRK...", "..KPRrK...KRRK..",
    "..KRrK.....KRrK.", "..KKK.......KKK.", "................", "................",
};

const Picture kTwoColumns = {
    "................", ".KKKKKKK.KKKKKK.", ".KcccccK.KccccK.", ".KBBBBBK.KBBBBK.",
    ".KKKKKKK.KKKKKK.", ".KcccccK.KccccK.", ".KBBBBBK.KBBBBK.", ".KKKKKKK.KKKKKK.",
    ".KcccccK.KccccK.", ".KBBBBBK.KBBBBK.", ".KKKKKKK.KKKKKK.", ".KcccccK.KccccK.",
    ".KBBBBBK.KBBBBK.", ".KKKKKKK.KKKKKK.", "................", "................",
};

const Picture kCircularArrow = {
    "................", "................", ".....KKKKK.KK...", "....KRRRRRKRK...",
    "...KRRKKKRRRK...", "..KRRK...KRRK...", "..KRK...KRRRK...", "..KRK...KKKKK...",
    "..KRK...........", "..KRRK....KK....", "...KRRKKKKRRK...", "....KRRRRRRK....",
    ".....KKKKKK.....", "................", "................", "................",
};

const Picture kPadlock = {
    "................", ".....KKKKKK.....", "....KvwwwwvK....", "...KvKKKKKKvK...",
    "...KwK....KgK...", "...KwK....KgK...", "..KKKKKKKKKKKK..", "..KeYYYYYYYYYK..",
    "..KYYYYKKYYYyK..", "..KYYYYKKYYYyK..", "..KYYYYKKYYYyK..", "..KYYYYYYYYYyK..",
    "..KYYYYYYYYYyK..", "..KyyyyyyyyyyK..", "..KKKKKKKKKKKK..", "................",
};

// A door in its frame, in wood; the other doors recolour it.
const Picture kDoor = {
    "................", "..KKKKKKKKKKKK..", "..KooooooooooK..", "..KoKKKKKKKKoK..",
    "..KoKTOOOOOKoK..", "..KoKTooooOKoK..", "..KoKToOOTOKoK..", "..KoKToTTTOKoK..",
    "..KoKTOOOOOKoK..", "..KoKTOOOOeKoK..", "..KoKTOOOOYKoK..", "..KoKTooooOKoK..",
    "..KoKToOOTOKoK..", "..KoKToTTTOKoK..", "..KKKKKKKKKKKK..", "................",
};

const Picture kGear = {
    "................", "......KKKK......", "..KK..KwvK..KK..", ".KwvKKwvvgKKvgK.",
    ".KvvvvvvvvvvvgK.", "..KvvvgKKgvvgK..", "..KvvgK..KgvgK..", "KKwvvK....KvggKK",
    "KwvvvK....KvvggK", "..KvvgK..KvvgK..", "..KvvvgKKvvggK..", ".KwvvvvvvvvgggK.",
    ".KvgKKvvvgKKggK.", "..KK..KvgK..KK..", "......KKKK......", "................",
};

const Picture kExclamation = {
    "................", ".....KKKKKK.....", "....KYYYYYYK....", "...KYYYKKYYYK...",
    "..KYYYYKKYYYYK..", ".KYYYYYKKYYYYYK.", ".KYYYYYKKYYYYYK.", ".KYYYYYKKYYYYYK.",
    ".KYYYYYKKYYYYYK.", ".KYYYYYYYYYYYyK.", ".KYYYYYKKYYYYyK.", "..KYYYYKKYYYyK..",
    "...KYYYYYYyyK...", "....KyyyyyyK....", ".....KKKKKK.....", "................",
};

const Picture kBox = {
    "................", ".KKKKKKKKKKKKKK.", ".KggggggggggggK.", ".KgWWWWWWWWWWWK.",
    ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.",
    ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.",
    ".KgWWWWWWWWWWWK.", ".KgWWWWWWWWWWWK.", ".KKKKKKKKKKKKKK.", "................",
};

// Drawn over kBox; '.' leaves the box showing.
const Picture kTick = {
    "................", "................", "................", "...........Rr...",
    "..........RRr...", ".........RRr....", "...Rr...RRr.....", "...RRr.RRr......",
    "....RRRRr.......", ".....RRr........", "......r.........", "................",
    "................", "................", "................", "................",
};

const Picture kFloppy = {
    "................", ".KKKKKKKKKKKKK..", ".KBKwwwwwwKcBK..", ".KBKwwwwKwKBBK..",
    ".KBKwwwwKwKBBK..", ".KBKwwwwwwKBBK..", ".KBBKKKKKKBBBK..", ".KBBBBBBBBBBBK..",
    ".KBKKKKKKKKKBK..", ".KBKWWWWWWWKBK..", ".KBKWddddWWKBK..", ".KBKWWWWWWWKBK..",
    ".KBKWddddWWKBK..", ".KbKWWWWWWWKbK..", ".KKKKKKKKKKKKK..", "................",
};

const Picture kTriangleLeft = {
    "................", "................", "..........KK....", "........KKcK....",
    "......KKcBBK....", "....KKcBBBBK....", "..KKcBBBBBBK....", "..KcBBBBBBBK....",
    "..KbBBBBBBBK....", "..KKbbBBBBBK....", "....KKbbBBBK....", "......KKbbBK....",
    "........KKbK....", "..........KK....", "................", "................",
};

const Picture kTriangleRight = {
    "................", "................", "....KK..........", "....KcKK........",
    "....KcBBKK......", "....KcBBBBKK....", "....KcBBBBBBKK..", "....KcBBBBBBBK..",
    "....KBBBBBBBbK..", "....KBBBBBbbKK..", "....KBBBbbKK....", "....KBbbKK......",
    "....KbKK........", "....KK..........", "................", "................",
};

const Picture kMinimised = {
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", ".KKKKKKKKKKKKKK.", ".KcBBBBBBBKWKWK.",
    ".KBBBBBBBBKKKKK.", ".KKKKKKKKKKKKKK.", "................", "................",
};

const Picture kOverlapping = {
    "................", "......KKKKKKKKK.", "......KcBBBBBBK.", "......KKKKKKKKK.",
    "......KWWWWWWWK.", ".KKKKKKKKKWWWWK.", ".KcBBBBBBKWWWWK.", ".KKKKKKKKKWWWWK.",
    ".KWWWWWWWKKKKKK.", ".KWWWWWWWK......", ".KWWWWWWWK......", ".KWWWWWWWK......",
    ".KWWWWWWWK......", ".KKKKKKKKK......", "................", "................",
};

const Picture kFullWindow = {
    "................", ".KKKKKKKKKKKKKK.", ".KcBBBBBBBBBBBK.", ".KBBBBBBBBBBBBK.",
    ".KKKKKKKKKKKKKK.", ".KWWWWWWWWWWWWK.", ".KWWWWWWWWWWWWK.", ".KWWWWWWWWWWWWK.",
    ".KWWWWWWWWWWWWK.", ".KWWWWWWWWWWWWK.", ".KWWWWWWWWWWWWK.", ".KWWWWWWWWWWWWK.",
    ".KWWWWWWWWWWWWK.", ".KKKKKKKKKKKKKK.", "................", "................",
};

// Key caps: a raised cap and a pressed one, each with a 5x7 letter laid on top.
const Picture kKeyRaised = {
    "................", "..KKKKKKKKKKKK..", ".KWWWWWWWWWWWwK.", ".KWwwwwwwwwwwvK.",
    ".KWwwwwwwwwwwvK.", ".KWwwwwwwwwwwvK.", ".KWwwwwwwwwwwvK.", ".KWwwwwwwwwwwvK.",
    ".KWwwwwwwwwwwvK.", ".KWwwwwwwwwwwvK.", ".KWwwwwwwwwwwvK.", ".KwvvvvvvvvvvgK.",
    ".KggggggggggggK.", "..KKKKKKKKKKKK..", "................", "................",
};

const Picture kKeyPressed = {
    "................", "................", "..KKKKKKKKKKKK..", ".KddddddddddddK.",
    ".KdggggggggggvK.", ".KdgvvvvvvvvvvK.", ".KdgvvvvvvvvvvK.", ".KdgvvvvvvvvvvK.",
    ".KdgvvvvvvvvvvK.", ".KdgvvvvvvvvvvK.", ".KdgvvvvvvvvvvK.", ".KdgvvvvvvvvvvK.",
    ".KvvvvvvvvvvvvK.", "..KKKKKKKKKKKK..", "................", "................",
};

const Picture kLetterW = {"K...K", "K...K", "K...K", "K.K.K", "K.K.K", "KK.KK", "K...K"};
const Picture kLetterC = {".KKK.", "K...K", "K....", "K....", "K....", "K...K", ".KKK."};
const Picture kLetterA = {".KKK.", "K...K", "K...K", "KKKKK", "K...K", "K...K", "K...K"};
const Picture kLetterS = {".KKKK", "K....", "K....", ".KKK.", "....K", "....K", "KKKK."};

// ---------------------------------------------------------------------------------------------
// Application icon: a raised menu panel holding a 3x3 grid of item cells, one of them lit under
// the mouse pointer.

const Picture kIcon32 = {
    "................................", ".LLLLLLLLLLLLLLLLLLLLLLLLLLLLLD.",
    ".LLLLLLLLLLLLLLLLLLLLLLLLLLLLDD.", ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.",
    ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.", ".LLkkhhhhhskkhhhhhskkhhhhhskkDD.",
    ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.", ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.",
    ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.", ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.",
    ".LLkkhssssskkhssssskkhssssskkDD.", ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.",
    ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.", ".LLkkhhhhhskkhhhhhskk22222skkDD.",
    ".LLkkhCCCCskkhCCCCskk21111skkDD.", ".LLkkhCCCCskkhCCCCskk21111skkDD.",
    ".LLkkhCCCCskkhCCCCskk21111skkDD.", ".LLkkhCCCCskkhCCCCskk21111skkDD.",
    ".LLkkhssssskkhssssskk23333skkDD.", ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.",
    ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.", ".LLkkhhhhhskkhhhhhskkhhhhhskkDD.",
    ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.", ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.",
    ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.", ".LLkkhCCCCskkhCCCCskkhCCCCskkDD.",
    ".LLkkhssssskkhssssskkhssssskkDD.", ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.",
    ".LLkkkkkkkkkkkkkkkkkkkkkkkkkkDD.", ".LDDDDDDDDDDDDDDDDDDDDDDDDDDDDD.",
    ".LDDDDDDDDDDDDDDDDDDDDDDDDDDDDD.", "................................",
};

const Picture kIcon16 = {
    "LLLLLLLLLLLLLLLD", "LkkkkkkkkkkkkkDD", "LkhCCkhCCkhCCkDD", "LkCCCkCCCkCCCkDD",
    "LkCCskCCskCCskDD", "LkkkkkkkkkkkkkDD", "LkhCCkhCCk211kDD", "LkCCCkCCCk111kDD",
    "LkCCskCCsk113kDD", "LkkkkkkkkkkkkkDD", "LkhCCkhCCkhCCkDD", "LkCCCkCCCkCCCkDD",
    "LkCCskCCskCCskDD", "LkkkkkkkkkkkkkDD", "LDDDDDDDDDDDDDDD", "LDDDDDDDDDDDDDDD",
};

// The mouse pointer laid over the icons, its tip on the lit cell.
const Picture kPointer32 = {
    "K.......", "KK......", "KWK.....", "KWWK....", "KWWWK...", "KWWWWK..", "KWWWWWK.",
    "KWWWWWWK", "KWWWKKKK", "KWKKWK..", "KK.KWWK.", "....KWWK", ".....KK.",
};

const Picture kPointer16 = {
    "K...", "KK..", "KWK.", "KWWK", "KWKK", "KK..",
};

// ---------------------------------------------------------------------------------------------

Picture Recolour(Picture picture, const std::map<char, char>& swaps) {
  for (std::string& row : picture) {
    for (char& c : row) {
      auto it = swaps.find(c);
      if (it != swaps.end()) c = it->second;
    }
  }
  return picture;
}

// top laid over base with its top-left pixel at (x, y); '.' in top leaves base showing.
Picture Overlay(Picture base, const Picture& top, int x, int y) {
  for (size_t row = 0; row < top.size(); ++row) {
    for (size_t column = 0; column < top[row].size(); ++column) {
      if (top[row][column] != '.') base[y + row][x + column] = top[row][column];
    }
  }
  return base;
}

// The box filled with blue from the bottom up to `rows` of its 12 inner rows.
Picture FilledBox(int rows) {
  Picture box = kBox;
  for (int y = 14 - rows; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) box[y][x] = (y == 14 - rows) ? 'c' : 'B';
  }
  return box;
}

std::vector<Picture> Glyphs() {
  const Picture magentaDoor = Recolour(kDoor, {{'T', 'M'}, {'O', 'm'}, {'o', 'q'}});
  const Picture greyDoor =
      Recolour(kDoor, {{'T', 'w'}, {'O', 'g'}, {'o', 'd'}, {'e', 'W'}, {'Y', 'v'}});
  const auto raised = [](const Picture& letter) { return Overlay(kKeyRaised, letter, 5, 3); };
  const auto pressed = [](const Picture& letter) { return Overlay(kKeyPressed, letter, 6, 5); };
  return {
      kPlus,                       // 0
      kBrowseArrow,                // 1
      kCross,                      // 2
      kTwoColumns,                 // 3
      kCircularArrow,              // 4
      kPadlock,                    // 5
      magentaDoor,                 // 6
      kGear,                       // 7
      kExclamation,                // 8
      kDoor,                       // 9
      kBox,                        // 10
      Overlay(kBox, kTick, 0, 0),  // 11
      kFloppy,                     // 12
      FilledBox(4),                // 13
      FilledBox(8),                // 14
      FilledBox(12),               // 15
      kTriangleLeft,               // 16
      kTriangleRight,              // 17
      kMinimised,                  // 18
      kOverlapping,                // 19
      kFullWindow,                 // 20
      raised(kLetterW),            // 21
      pressed(kLetterW),           // 22
      raised(kLetterC),            // 23
      pressed(kLetterC),           // 24
      raised(kLetterA),            // 25
      pressed(kLetterA),           // 26
      raised(kLetterS),            // 27
      pressed(kLetterS),           // 28
      greyDoor,                    // 29
  };
}

// ---------------------------------------------------------------------------------------------
// Glyphs drawn for a size. Shapes are in design units, a 16 x 16 square; a pixel belongs to a
// shape when its centre does.

using Shape = std::function<bool(double x, double y)>;

Shape Box(double left, double top, double right, double bottom) {
  return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Shape Disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A ring between radii r0 and r1, from angle `from` to `to` in degrees (0 is right, 90 down).
Shape Arc(double cx, double cy, double r0, double r1, double from, double to) {
  return [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy);
    if (d < r0 || d > r1) return false;
    double a = std::atan2(y - cy, x - cx) * 180.0 / 3.14159265358979;
    while (a < from) a += 360.0;
    return a <= to;
  };
}

// A convex or concave polygon (even-odd rule).
Shape Polygon(std::vector<std::pair<double, double>> points) {
  return [points](double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

// A straight stroke of the given width between two points, with square ends.
Shape Stroke(double x0, double y0, double x1, double y1, double width) {
  return [=](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    const double along = ((x - x0) * dx + (y - y0) * dy) / length;
    const double across = std::fabs((x - x0) * dy - (y - y0) * dx) / length;
    return along >= -width / 2 && along <= length + width / 2 && across <= width / 2;
  };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes](double x, double y) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) { return s(x, y); });
  };
}

// One shape of a glyph: its fill, and the colours of its one-pixel outline and of its lit top
// and left edge inside the outline ('.' for none).
struct Layer {
  Shape shape;
  char fill;
  char outline = 'K';
  char lit = '.';
};

// A pixel-font letter laid on a glyph at a whole-pixel scale, its top-left in design units.
struct Letter {
  const Picture* rows;
  double left, top;
};

Picture Draw(int size, const std::vector<Layer>& layers, const std::vector<Letter>& letters = {}) {
  Picture picture(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
  const double unit = 16.0 / size;
  for (const Layer& layer : layers) {
    std::vector<std::vector<bool>> in(size, std::vector<bool>(size, false));
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) in[y][x] = layer.shape((x + 0.5) * unit, (y + 0.5) * unit);
    const auto inside = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < size && y < size && in[y][x];
    };
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!in[y][x]) continue;
        const bool edge =
            !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        const bool litEdge = !edge && (!inside(x - 2, y) || !inside(x, y - 2));
        char c = layer.fill;
        if (edge && layer.outline != '.')
          c = layer.outline;
        else if (litEdge && layer.lit != '.')
          c = layer.lit;
        picture[y][x] = c;
      }
    }
  }
  const int scale = std::max(1, size / 16);
  for (const Letter& letter : letters) {
    const int left = static_cast<int>(std::lround(letter.left / unit));
    const int top = static_cast<int>(std::lround(letter.top / unit));
    for (size_t row = 0; row < letter.rows->size(); ++row)
      for (size_t column = 0; column < (*letter.rows)[row].size(); ++column)
        if ((*letter.rows)[row][column] != '.')
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
              picture[top + row * scale + dy][left + column * scale + dx] =
                  (*letter.rows)[row][column];
  }
  return picture;
}

std::vector<Layer> DoorLayers(char frame, char panel, char shade) {
  return {{Box(2, 1, 14, 15), frame},
          {Box(4.5, 3.5, 11.5, 14.6), panel, 'K', shade},
          {Box(5.8, 4.8, 10.2, 8), shade, '.'},
          {Box(5.8, 9.5, 10.2, 13), shade, '.'},
          {Disc(10.3, 9.2, 0.9), 'Y', '.'}};
}

std::vector<Layer> WindowLayers(double left, double top, double right, double bottom) {
  return {{Box(left, top, right, bottom), 'W'}, {Box(left, top, right, top + 3.2), 'B', 'K', 'c'}};
}

std::vector<Layer> BoxLayers() { return {{Box(1, 1, 15, 15), 'W', 'K', 'g'}}; }

std::vector<Layer> FilledBoxLayers(double part) {
  std::vector<Layer> layers = BoxLayers();
  layers.push_back({Box(2, 14 - 12 * part, 14, 14), 'B', '.', 'c'});
  return layers;
}

Picture KeyCap(int size, bool pressed, const Picture& letter) {
  const double drop = pressed ? 1.0 : 0.0;
  std::vector<Layer> layers = {
      {Box(1, 1 + drop, 15, 14 + drop), pressed ? 'v' : 'w', 'K', pressed ? 'd' : 'W'}};
  if (!pressed) layers.push_back({Box(1.9, 11.6, 14.1, 13.1), 'g', '.'});
  const double unit = 16.0 / size;
  const int scale = std::max(1, size / 16);
  const double width = 5 * scale * unit, height = 7 * scale * unit;
  return Draw(size, layers, {{&letter, (16 - width) / 2, (13 - height) / 2 + drop + 0.5}});
}

std::vector<Picture> GlyphsDrawnAt(int size) {
  const Shape plus = Union({Box(6, 2, 10, 14), Box(2, 6, 14, 10)});
  const Shape arrow =
      Union({Polygon({{7.5, 1.5}, {14.5, 1.5}, {14.5, 8.5}}), Stroke(2.5, 13.5, 11.5, 4.5, 3)});
  const Shape cross = Union({Stroke(3.5, 3.5, 12.5, 12.5, 3.2), Stroke(12.5, 3.5, 3.5, 12.5, 3.2)});
  std::vector<Layer> columns;
  for (int row = 0; row < 4; ++row) {
    columns.push_back({Box(1, 1 + 3.25 * row, 8, 4 + 3.25 * row), 'B', 'K', 'c'});
    columns.push_back({Box(8.5, 1 + 3.25 * row, 15, 4 + 3.25 * row), 'B', 'K', 'c'});
  }
  const Shape circular =
      Union({Arc(7.5, 8.5, 3, 5.8, -50, 250), Polygon({{8.5, 1}, {14.5, 1}, {14.5, 7.5}})});
  const std::vector<Layer> padlock = {{Arc(8, 6.5, 2.4, 4.4, 180, 360), 'v', 'K', 'W'},
                                      {Box(4.1, 6.5, 5.7, 7.5), 'v'},
                                      {Box(10.3, 6.5, 11.9, 7.5), 'v'},
                                      {Box(2, 7, 14, 15), 'Y', 'K', 'e'},
                                      {Box(7, 9, 9, 13), 'K', '.'}};
  const Shape teeth = Union({Box(6.3, 0.8, 9.7, 15.2), Box(0.8, 6.3, 15.2, 9.7),
                             Stroke(3, 3, 13, 13, 3.4), Stroke(13, 3, 3, 13, 3.4)});
  const std::vector<Layer> gear = {{Union({Disc(8, 8, 5.2), teeth}), 'v', 'K', 'W'},
                                   {Disc(8, 8, 2), 'd', 'K'}};
  const std::vector<Layer> exclamation = {{Disc(8, 8, 7), 'Y', 'K', 'e'},
                                          {Box(7, 3.5, 9, 9.5), 'K', '.'},
                                          {Box(7, 11, 9, 13), 'K', '.'}};
  std::vector<Layer> ticked = BoxLayers();
  ticked.push_back(
      {Union({Stroke(3.5, 8, 6.5, 11, 2.2), Stroke(6.5, 11, 12.5, 4, 2.2)}), 'R', '.'});
  const std::vector<Layer> floppy = {
      {Box(1, 1, 15, 15), 'B', 'K', 'c'}, {Box(4, 1, 11, 6), 'w', 'K'},
      {Box(8.5, 2, 10, 5), 'K', '.'},     {Box(3.5, 8.5, 12.5, 15), 'W', 'K'},
      {Box(5, 10.5, 11, 11.5), 'd', '.'}, {Box(5, 12.5, 11, 13.5), 'd', '.'}};
  const Shape left = Polygon({{2, 8}, {12, 2}, {12, 14}});
  const Shape right = Polygon({{14, 8}, {4, 2}, {4, 14}});
  std::vector<Layer> overlapping = WindowLayers(6, 1, 15, 10);
  for (const Layer& layer : WindowLayers(1, 5.5, 10, 14.5)) overlapping.push_back(layer);
  const auto draw = [size](const std::vector<Layer>& layers) { return Draw(size, layers); };
  return {
      draw({{plus, 'G', 'K', 'H'}}),                                                   // 0
      draw({{arrow, 'W', 'K'}}),                                                       // 1
      draw({{cross, 'R', 'K', 'P'}}),                                                  // 2
      draw(columns),                                                                   // 3
      draw({{circular, 'R', 'K', 'P'}}),                                               // 4
      draw(padlock),                                                                   // 5
      draw(DoorLayers('q', 'M', 'm')),                                                 // 6
      draw(gear),                                                                      // 7
      draw(exclamation),                                                               // 8
      draw(DoorLayers('o', 'T', 'O')),                                                 // 9
      draw(BoxLayers()),                                                               // 10
      draw(ticked),                                                                    // 11
      draw(floppy),                                                                    // 12
      draw(FilledBoxLayers(1.0 / 3)),                                                  // 13
      draw(FilledBoxLayers(2.0 / 3)),                                                  // 14
      draw(FilledBoxLayers(1.0)),                                                      // 15
      draw({{left, 'B', 'K', 'c'}}),                                                   // 16
      draw({{right, 'B', 'K', 'c'}}),                                                  // 17
      draw({{Box(1, 10, 15, 14), 'B', 'K', 'c'}, {Box(10.5, 10, 15, 14), 'W', 'K'}}),  // 18
      draw(overlapping),                                                               // 19
      draw(WindowLayers(1, 1, 15, 14.5)),                                              // 20
      KeyCap(size, false, kLetterW),                                                   // 21
      KeyCap(size, true, kLetterW),                                                    // 22
      KeyCap(size, false, kLetterC),                                                   // 23
      KeyCap(size, true, kLetterC),                                                    // 24
      KeyCap(size, false, kLetterA),                                                   // 25
      KeyCap(size, true, kLetterA),                                                    // 26
      KeyCap(size, false, kLetterS),                                                   // 27
      KeyCap(size, true, kLetterS),                                                    // 28
      draw(DoorLayers('d', 'w', 'g')),                                                 // 29
  };
}

// ---------------------------------------------------------------------------------------------

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool Check(const Picture& picture, int width, int height, const char* name) {
  if (static_cast<int>(picture.size()) != height) {
    std::fprintf(stderr, "%s has %zu rows, not %d\n", name, picture.size(), height);
    return false;
  }
  for (size_t y = 0; y < picture.size(); ++y) {
    if (static_cast<int>(picture[y].size()) != width) {
      std::fprintf(stderr, "row %zu of %s has %zu pixels, not %d\n", y, name, picture[y].size(),
                   width);
      return false;
    }
    for (char c : picture[y]) {
      if (kPalette.count(c) == 0) {
        std::fprintf(stderr, "unknown colour '%c' in %s\n", c, name);
        return false;
      }
    }
  }
  return true;
}

// One icon image: BITMAPINFOHEADER (height doubled for the mask), bottom-up BGRA rows, then the
// 1-bit AND mask with rows padded to 32 bits. The mask matters to old readers that ignore alpha.
std::vector<std::uint8_t> EncodeIconImage(const Picture& rows) {
  std::vector<std::uint8_t> out;
  const int size = static_cast<int>(rows.size());
  const int maskStride = ((size + 31) / 32) * 4;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(size));
  Put32(out, static_cast<std::uint32_t>(size * 2));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, static_cast<std::uint32_t>(size * size * 4 + maskStride * size));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int y = size - 1; y >= 0; --y) {
    for (char c : rows[y]) {
      const Rgba p = kPalette.at(c);
      out.insert(out.end(), {p.b, p.g, p.r, p.a});
    }
  }
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(maskStride), 0);
    for (int x = 0; x < size; ++x) {
      if (kPalette.at(rows[y][x]).a == 0) mask[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), mask.begin(), mask.end());
  }
  return out;
}

std::vector<std::uint8_t> EncodeIcon(const std::vector<Picture>& pictures) {
  std::vector<std::vector<std::uint8_t>> images;
  for (const Picture& picture : pictures) images.push_back(EncodeIconImage(picture));
  std::vector<std::uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);  // type: icon
  Put16(file, static_cast<std::uint16_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto size = static_cast<std::uint8_t>(pictures[i].size());
    file.insert(file.end(), {size, size, 0, 0});
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  return file;
}

// The strips' colours: index 0 is the mask colour, magenta; then the palette in its order.
std::vector<char> StripColours() {
  std::vector<char> colours = {'.'};
  for (const auto& [c, rgba] : kPalette)
    if (c != '.') colours.push_back(c);
  return colours;
}

// One row of colour indices in BI_RLE8: runs of one index as (count, index); stretches without
// runs as (0, count, indices...) padded to a whole word, or as runs of one when shorter than
// three, the least that mode takes.
void EncodeRowRle8(const std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& out) {
  const size_t n = row.size();
  const auto runAt = [&](size_t i) {
    size_t j = i;
    while (j < n && j - i < 255 && row[j] == row[i]) ++j;
    return j - i;
  };
  size_t i = 0;
  while (i < n) {
    if (const size_t run = runAt(i); run >= 2) {
      out.insert(out.end(), {static_cast<std::uint8_t>(run), row[i]});
      i += run;
      continue;
    }
    size_t end = i;
    while (end < n && end - i < 255 && runAt(end) < 2) ++end;
    if (end - i < 3) {
      for (; i < end; ++i) out.insert(out.end(), {1, row[i]});
      continue;
    }
    out.insert(out.end(), {0, static_cast<std::uint8_t>(end - i)});
    out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(i),
               row.begin() + static_cast<std::ptrdiff_t>(end));
    if ((end - i) % 2 != 0) out.push_back(0);
    i = end;
  }
}

// The indices a BI_RLE8 stream gives, bottom row first; empty if the stream is malformed. Only
// what EncodeRowRle8 writes is understood: a check of the encoder, not a general reader.
std::vector<std::uint8_t> DecodeRle8(const std::vector<std::uint8_t>& in, int width, int height) {
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> row;
  for (size_t i = 0; i + 1 < in.size(); i += 2) {
    const std::uint8_t count = in[i], value = in[i + 1];
    if (count != 0) {
      row.insert(row.end(), count, value);
    } else if (value == 0 || value == 1) {  // end of line, end of bitmap
      if (static_cast<int>(row.size()) != width) return {};
      pixels.insert(pixels.end(), row.begin(), row.end());
      row.clear();
      if (value == 1) break;
    } else if (value >= 3 && i + 2 + value <= in.size()) {
      row.insert(row.end(), in.begin() + static_cast<std::ptrdiff_t>(i + 2),
                 in.begin() + static_cast<std::ptrdiff_t>(i + 2 + value));
      i += value + value % 2;
    } else {
      return {};
    }
  }
  if (static_cast<int>(pixels.size()) != width * height) return {};
  return pixels;
}

// A bottom-up 8-bit BI_RLE8 BMP of glyphs of one size side by side, with the palette's colours
// and magenta for transparent pixels. Most of a strip is magenta, so runs make it a fraction of
// the uncompressed size. Empty if the encoding does not decode to the pictures again.
std::vector<std::uint8_t> EncodeStrip(const std::vector<Picture>& glyphs, int size) {
  const std::vector<char> colours = StripColours();
  const auto indexOf = [&](char c) {
    return static_cast<std::uint8_t>(std::find(colours.begin(), colours.end(), c) -
                                     colours.begin());
  };
  const int width = size * static_cast<int>(glyphs.size());
  std::vector<std::uint8_t> indices;  // bottom row first
  std::vector<std::uint8_t> bits;
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row;
    for (const Picture& glyph : glyphs)
      for (char c : glyph[y]) row.push_back(indexOf(c));
    indices.insert(indices.end(), row.begin(), row.end());
    EncodeRowRle8(row, bits);
    bits.insert(bits.end(), {0, static_cast<std::uint8_t>(y == 0 ? 1 : 0)});
  }
  if (DecodeRle8(bits, width, size) != indices) {
    std::fprintf(stderr, "the %d-pixel strip does not decode to its pictures\n", size);
    return {};
  }
  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(colours.size() * 4);
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(bits.size());
  std::vector<std::uint8_t> file;
  file.push_back('B');
  file.push_back('M');
  Put32(file, 14 + 40 + paletteBytes + pixelBytes);
  Put32(file, 0);
  Put32(file, 14 + 40 + paletteBytes);
  Put32(file, 40);
  Put32(file, static_cast<std::uint32_t>(width));
  Put32(file, static_cast<std::uint32_t>(size));
  Put16(file, 1);
  Put16(file, 8);
  Put32(file, 1);  // BI_RLE8
  Put32(file, pixelBytes);
  Put32(file, 2835);  // 72 dpi
  Put32(file, 2835);
  Put32(file, static_cast<std::uint32_t>(colours.size()));
  Put32(file, 0);
  for (char c : colours) {
    const Rgba p = c == '.' ? Rgba{0xFF, 0x00, 0xFF, 0xFF} : kPalette.at(c);
    file.insert(file.end(), {p.b, p.g, p.r, 0});
  }
  file.insert(file.end(), bits.begin(), bits.end());
  return file;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RESOURCE-FOLDER\n", argv[0]);
    return 2;
  }
  for (const auto& [c, rgba] : kPalette) {
    if (c != '.' && rgba.r == 0xFF && rgba.g == 0x00 && rgba.b == 0xFF) {
      std::fprintf(stderr, "colour '%c' is the strip's mask colour\n", c);
      return 1;
    }
  }
  const std::vector<Picture> glyphs = Glyphs();
  if (glyphs.size() != 30) {
    std::fprintf(stderr, "%zu glyphs, not 30\n", glyphs.size());
    return 1;
  }
  bool ok = true;
  for (size_t i = 0; i < glyphs.size(); ++i)
    ok &= Check(glyphs[i], 16, 16, ("glyph " + std::to_string(i)).c_str());
  std::vector<std::pair<int, std::vector<Picture>>> drawn;
  for (int size : {20, 24, 32}) {
    drawn.emplace_back(size, GlyphsDrawnAt(size));
    for (size_t i = 0; i < drawn.back().second.size(); ++i)
      ok &= Check(drawn.back().second[i], size, size,
                  ("glyph " + std::to_string(i) + " at " + std::to_string(size)).c_str());
  }
  const Picture icon32 = Overlay(kIcon32, kPointer32, 24, 16);
  const Picture icon16 = Overlay(kIcon16, kPointer16, 11, 7);
  ok &= Check(icon32, 32, 32, "the 32x32 icon") && Check(icon16, 16, 16, "the 16x16 icon");
  if (!ok) return 1;

  const std::string folder = argv[1];
  ok = Write(folder + "/Tarnwick.ico", EncodeIcon({icon32, icon16})) &&
       Write(folder + "/glyphs.bmp", EncodeStrip(glyphs, 16));
  for (const auto& [size, pictures] : drawn)
    ok = ok &&
         Write(folder + "/glyphs" + std::to_string(size) + ".bmp", EncodeStrip(pictures, size));
  return ok ? 0 : 1;
}
