// Arbitrary bytes as a language file: decoded, parsed and read into the windows' texts.
// Nothing may crash, hang or touch memory out of bounds (the build adds ASan and UBSan); a
// file read twice gives the texts it gave once, and every text the file does not replace
// reads as the English one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fakes/Cp1252CodePage.h"
#include "session/LanguageFile.h"
#include "session/LanguageTexts.h"
#include "storage/TextEncoding.h"

namespace tarnwick {
namespace {

[[noreturn]] void Fail(const char* what, std::string_view key) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(key.size()), key.data());
  std::abort();
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tarnwick;
  static const fakes::Cp1252CodePage ansi;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const IniFile file = IniFile::Parse(DecodeTextFile(bytes, ansi));
  const IniSection section = file.Section("Language");

  LanguageTexts once;
  LoadLanguage(file, once);
  LanguageTexts twice;
  LoadLanguage(file, twice);
  LoadLanguage(file, twice);
  for (const LanguageTexts::Entry& entry : LanguageTexts::Entries()) {
    if (once.Text(entry.id) != twice.Text(entry.id)) Fail("a second read differs", entry.key);
    if (!section.FindView(entry.key) && once.Text(entry.id) != entry.english)
      Fail("a text the file lacks is not English", entry.key);
  }
  if (once.Font.Face != twice.Font.Face || once.Font.Size != twice.Font.Size)
    Fail("a second read gives another font", once.Font.Face);
  return 0;
}
