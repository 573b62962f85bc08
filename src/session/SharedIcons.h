#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Icons.h"

namespace tarnwick {

// Items whose icon comes from the same source (the same file and number, or the association of
// the same file) share one image, so a menu of hundreds of items pointing at a few programs
// extracts each icon once. Failures are not remembered: the file may appear later.
class SharedIcons final : public Icons {
 public:
  explicit SharedIcons(Icons& icons) : m_icons(icons) {}

  int AddAssociatedIcon(const std::string& file) override;
  int AddFileIcon(const std::string& file, int iconIndex) override;
  int ImageCount() const override { return m_icons.ImageCount(); }
  // Requests that reached the platform's icons (each an extraction), so far.
  int Extractions() const { return m_extractions; }
  // The picker's strip is not shared: it passes straight through.
  int CountFileIcons(const std::string& file) override { return m_icons.CountFileIcons(file); }
  void LoadPickerIcons(const std::string& file, int count) override {
    m_icons.LoadPickerIcons(file, count);
  }
  void ShowPickerIcons(int first, int count) override { m_icons.ShowPickerIcons(first, count); }
  void LoadPickerAssociatedIcon(const std::string& file) override {
    m_icons.LoadPickerAssociatedIcon(file);
  }
  void ClearPickerIcons() override { m_icons.ClearPickerIcons(); }

 private:
  template <typename Extract>
  int Shared(Extract&& extract);

  // Looked up without a copy of the key: most items share an image already made.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  Icons& m_icons;
  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> m_images;
  std::string m_key;  // the key of the image asked for, built anew for every request
  int m_extractions = 0;
};

}  // namespace tarnwick
