#include "model/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

// The hash folds eight bytes at once: every byte value, at every place of a word, of the
// overlapping last word and of the short forms under eight bytes, must fold exactly as FoldChar
// does (ASCII letters only; "@", "[", "`", "{" and bytes above 0x7F stay).
TEST(Text_HashIgnoringCase, FoldsEveryByteAsFoldCharDoes) {
  for (const size_t length : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 21u}) {
    for (size_t place = 0; place < length; ++place) {
      for (int value = 0; value < 256; ++value) {
        std::string text(length, 'q');
        text[place] = static_cast<char>(value);
        std::string folded = text;
        folded[place] = FoldChar(folded[place]);
        ASSERT_EQ(HashIgnoringCase(text), HashIgnoringCase(folded)) << length << " " << value;
        if (folded[place] != 'q') {
          std::string other = text;
          other[place] = 'q';
          ASSERT_NE(HashIgnoringCase(text), HashIgnoringCase(other)) << length << " " << value;
        }
        // Nor does a byte that is no letter fold into its other case bit ("@" and "`").
        const char flip = static_cast<char>(value ^ 0x20);
        if (FoldChar(text[place]) == text[place] && FoldChar(flip) == flip) {
          std::string flipped = text;
          flipped[place] = flip;
          ASSERT_NE(HashIgnoringCase(text), HashIgnoringCase(flipped)) << length << " " << value;
        }
      }
    }
  }
}

// Key names are hashed at compile time and the file's names at run time: both must agree,
// also past the first eight bytes and for trailing zero bytes, which the length tells apart.
TEST(Text_HashIgnoringCase, CompileTimeAgreesWithRunTime) {
  constexpr uint64_t kShort = HashIgnoringCase("Exec");
  constexpr uint64_t kLong = HashIgnoringCase("Fullscreen Guard Extra");
  EXPECT_EQ(kShort, HashIgnoringCase(std::string("eXEC")));
  EXPECT_EQ(kLong, HashIgnoringCase(std::string("FULLSCREEN guard extra")));
  EXPECT_NE(HashIgnoringCase(std::string("ab")), HashIgnoringCase(std::string("ab\0", 3)));
  EXPECT_NE(HashIgnoringCase(""), HashIgnoringCase(std::string(8, '\0')));
}

}  // namespace
}  // namespace tarnwick
