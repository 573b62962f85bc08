/*
 * The reading is done by the inline ParseIntTo; a failure gives nullopt.
 */
#include "model/Numbers.h"

namespace tarnwick {

std::optional<int32_t> ParseInt(std::string_view text, bool allowHex) {
  int32_t number = 0;
  if (!ParseIntTo(text, allowHex, number)) return std::nullopt;
  return number;
}

}  // namespace tarnwick
