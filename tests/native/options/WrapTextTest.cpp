#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakePlatform.h"
#include "options/AboutPage.h"

namespace tarnwick {
namespace {

using Lines = std::vector<std::string>;

// The About page's notice: words are the runs between blanks and line breaks, joined by one
// blank, and a line takes words while it stays within the width.
TEST(WrapTextTest, BreaksBetweenWordsWithinTheWidth) {
  fakes::FakeTextMeasure measure;
  const FontSpec font;
  const int width = fakes::FakeTextWidth(font, "aaa bbb");
  struct Case {
    std::string text;
    Lines expected;
  };
  const Case cases[] = {
      {"aaa bbb ccc ddd eee", {"aaa bbb", "ccc ddd", "eee"}},
      {"  aaa\t\tbbb\r\nccc \v\fddd\n", {"aaa bbb", "ccc ddd"}},
      {"aaaaaaaaaaaa bbb", {"aaaaaaaaaaaa", "bbb"}},  // a long word keeps a line of its own
      {" \t\r\n ", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapText(measure, font, kDesignDpi, c.text, width), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace tarnwick
