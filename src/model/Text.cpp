/*
 * Whole-string case folding with the same ASCII-only FoldChar that the inline comparison and hash
 * use.
 */
#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
  return folded;
}

void AppendFolded(std::string& out, std::string_view text) {
  // Only the appended part is folded; what out already held is left as it is.
  const size_t start = out.size();
  out += text;
  std::transform(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
                 out.begin() + static_cast<std::ptrdiff_t>(start), FoldChar);
}

}  // namespace tarnwick
