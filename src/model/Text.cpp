#include "model/Text.h"

#include <algorithm>

namespace tarnwick {

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
  return folded;
}

}  // namespace tarnwick
