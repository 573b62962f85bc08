/*
 * Caches icon images under a text key built from the kind of request, the icon number and the
 * case-folded path. A repeated request gets back the image already made, and only the first one
 * reaches the wrapped icons.
 */
#include "session/SharedIcons.h"

#include <charconv>

#include "model/Text.h"

namespace tarnwick {

template <typename Extract>
int SharedIcons::Shared(Extract&& extract) {
  const auto it = m_images.find(std::string_view(m_key));
  if (it != m_images.end()) return it->second;
  ++m_extractions;
  const int image = extract();
  // A negative image is not stored, so the next identical request tries to extract it again.
  if (image >= 0) m_images.emplace(m_key, image);
  return image;
}

int SharedIcons::AddAssociatedIcon(const std::string& file) {
  // Windows paths compare without regard to case.
  m_key.assign("assoc|");
  AppendFolded(m_key, file);
  return Shared([&] { return m_icons.AddAssociatedIcon(file); });
}

int SharedIcons::AddFileIcon(const std::string& file, int iconIndex) {
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, iconIndex);
  (void)error;  // 16 characters hold every int
  // The bar after the number keeps it apart from the path; for icon 3 the key starts "file|3|" and
  // then the folded path.
  m_key.assign("file|").append(digits, end).append("|");
  AppendFolded(m_key, file);
  return Shared([&] { return m_icons.AddFileIcon(file, iconIndex); });
}

}  // namespace tarnwick
