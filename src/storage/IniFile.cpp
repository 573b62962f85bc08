#include "storage/IniFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "model/Numbers.h"
#include "model/Text.h"
#include "storage/IniIndex.h"

namespace tarnwick {

using ini::EqualFolded;
using ini::HashFolded;
using ini::Trim;

namespace {

// Sections with more keys than this get an index; smaller ones are scanned, which is faster
// than hashing for the dozen keys of an item.
constexpr uint32_t kScanLimit = 24;

// A little under the length of a configuration's lines, so that room for the entries is seldom
// too small.
constexpr size_t kBytesPerLineEstimate = 12;

}  // namespace

// A piece of the document's text. Offsets keep entries small (the text is capped at 4 GiB).
struct IniTextSpan {
  uint32_t offset = 0;
  uint32_t length = 0;
};

// The parsed file: its text, and spans of it.
struct IniFile::Document {
  struct Entry {
    IniTextSpan key;
    IniTextSpan value;
    uint32_t keyHash;  // HashFolded(key): a scan compares names only when these agree
    bool hasValue;     // false for a line without "="
  };
  struct SectionRecord {
    IniTextSpan name;
    uint32_t begin;  // its entries: [begin, end) of `entries`
    uint32_t end;
    bool indexed;  // its entries are in keyIndex
  };

  std::string text;
  std::vector<Entry> entries;
  std::vector<SectionRecord> sections;
  IniNumberIndex sectionIndex;
  IniNumberIndex keyIndex;

  std::string_view View(IniTextSpan span) const {
    return std::string_view(text).substr(span.offset, span.length);
  }
  std::string_view Key(uint32_t entry) const { return View(entries[entry].key); }
  std::string_view SectionName(uint32_t section) const { return View(sections[section].name); }

  std::optional<uint32_t> FindSection(std::string_view name) const {
    return sectionIndex.Find(HashFolded(name),
                             [&](uint32_t n) { return EqualFolded(SectionName(n), name); });
  }

  // The first line of this key in the section, with or without a value.
  const Entry* FindEntry(uint32_t section, IniKey key) const {
    const SectionRecord& record = sections[section];
    const uint32_t hash = key.Hash();
    if (!record.indexed) {
      for (uint32_t n = record.begin; n < record.end; ++n) {
        if (entries[n].keyHash == hash && EqualFolded(Key(n), key.Name())) return &entries[n];
      }
      return nullptr;
    }
    const std::optional<uint32_t> found =
        keyIndex.Find(KeyIndexHash(hash, section), [&](uint32_t n) {
          return n >= record.begin && n < record.end && EqualFolded(Key(n), key.Name());
        });
    return found ? &entries[*found] : nullptr;
  }

  // Equal keys of different sections land apart in keyIndex.
  static uint32_t KeyIndexHash(uint32_t keyHash, uint32_t section) {
    return keyHash ^ ((section + 1) * 0x9E3779B9U);
  }
};

namespace {

// Turns the text into the document's sections and entries in one pass over its bytes.
class Parser {
 public:
  explicit Parser(IniFile::Document& document) : m_document(document) {}

  void Run() {
    const std::string& text = m_document.text;
    const size_t size = text.size();
    // Most lines are entries: room for about one per line spares the vector its regrowth.
    // The lines are not counted, which would take a pass over the text of its own; a
    // configuration's lines are some 15 bytes long.
    m_document.entries.reserve(text.size() / kBytesPerLineEstimate + 16);
    // Lines end at LF or at CR; the first "=" of each is noted on the way.
    const char* const bytes = text.data();
    for (size_t pos = 0; pos < size;) {
      size_t at = pos;
      size_t equals = std::string_view::npos;
      // Keys are short: the bytes up to the "=" are looked at one by one.
      for (; at < size; ++at) {
        const char c = bytes[at];
        if (ini::IsLineEnd(c)) break;
        if (c == '=') {
          equals = at;
          at = EndOfLine(text, at + 1);
          break;
        }
      }
      AddLine(pos, at, equals);
      pos = at + 1;
    }
    CloseSection();
  }

 private:
  // The first CR or LF at or after at, or the size. Values make up most of a file, so this
  // looks at eight bytes at a time.
  static size_t EndOfLine(const std::string& text, size_t at) {
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    const char* const bytes = text.data();
    const size_t size = text.size();
    for (; at + 8 <= size; at += 8) {
      uint64_t word;
      std::memcpy(&word, bytes + at, sizeof word);
      // A byte of lf or cr is zero where the word holds that character; the lowest flagged
      // byte of each is exact.
      const uint64_t lf = word ^ (kOnes * '\n');
      const uint64_t cr = word ^ (kOnes * '\r');
      const uint64_t found = (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighBits;
      if (found != 0) return at + static_cast<size_t>(std::countr_zero(found)) / 8;
    }
    while (at < size && !ini::IsLineEnd(bytes[at])) ++at;
    return at;
  }

  IniTextSpan Span(std::string_view part) const {
    return {static_cast<uint32_t>(part.data() - m_document.text.data()),
            static_cast<uint32_t>(part.size())};
  }

  // The line [begin, end) of the text, with its first "=" at equals (npos: none).
  void AddLine(size_t begin, size_t end, size_t equals) {
    const std::string_view text = m_document.text;
    const std::string_view line = Trim(text.substr(begin, end - begin));
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[') {
      const size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        OpenSection(Trim(line.substr(1, close - 1)));
        return;
      }
      // Without any "]" the line is not a header; it reads as an ordinary line.
    }
    if (!m_open) return;
    if (equals == std::string_view::npos) {
      m_document.entries.push_back({Span(line), {}, HashFolded(line), false});
    } else {
      const std::string_view key = Trim(text.substr(begin, equals - begin));
      const std::string_view value = Trim(text.substr(equals + 1, end - equals - 1));
      m_document.entries.push_back({Span(key), Span(ini::Unquoted(value)), HashFolded(key), true});
    }
  }

  void OpenSection(std::string_view name) {
    CloseSection();
    const auto number = static_cast<uint32_t>(m_document.sections.size());
    const uint32_t stored = m_document.sectionIndex.Insert(
        HashFolded(name), number,
        [&](uint32_t n) { return EqualFolded(m_document.SectionName(n), name); });
    // A repeated header opens nothing: its lines are dropped rather than merged.
    m_open = stored == number;
    if (!m_open) return;
    const auto begin = static_cast<uint32_t>(m_document.entries.size());
    m_document.sections.push_back({Span(name), begin, begin, false});
  }

  void CloseSection() {
    if (!m_open) return;
    m_open = false;
    const auto number = static_cast<uint32_t>(m_document.sections.size() - 1);
    IniFile::Document::SectionRecord& record = m_document.sections.back();
    record.end = static_cast<uint32_t>(m_document.entries.size());
    if (record.end - record.begin <= kScanLimit) return;
    record.indexed = true;
    for (uint32_t n = record.begin; n < record.end; ++n) {
      const std::string_view key = m_document.Key(n);
      const uint32_t hash = IniFile::Document::KeyIndexHash(m_document.entries[n].keyHash, number);
      m_document.keyIndex.Insert(hash, n, [&](uint32_t stored) {
        return stored >= record.begin && EqualFolded(m_document.Key(stored), key);
      });
    }
  }

  IniFile::Document& m_document;
  bool m_open = false;
};

// Beyond this the text is not read; no configuration file comes near it.
constexpr size_t kMaxTextSize = UINT32_MAX;

}  // namespace

IniFile::IniFile() = default;

IniFile::IniFile(std::shared_ptr<const Document> document) : m_document(std::move(document)) {}

IniFile IniFile::Parse(std::string_view utf8Text) { return Parse(std::string(utf8Text)); }

IniFile IniFile::Parse(const char* utf8Text) { return Parse(std::string(utf8Text)); }

IniFile IniFile::Parse(std::string&& utf8Text) {
  auto document = std::make_shared<Document>();
  document->text = std::move(utf8Text);
  std::string& text = document->text;
  // A mark left in front of the text would hide the first header.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  if (text.size() > kMaxTextSize) text.resize(kMaxTextSize);
  Parser(*document).Run();
  return IniFile(std::move(document));
}
std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  if (!m_document) return names;
  names.reserve(m_document->sections.size());
  for (uint32_t n = 0; n < m_document->sections.size(); ++n)
    names.emplace_back(m_document->SectionName(n));
  return names;
}

std::vector<IniSection> IniFile::Sections() const {
  std::vector<IniSection> sections;
  if (!m_document) return sections;
  sections.reserve(m_document->sections.size());
  for (uint32_t n = 0; n < m_document->sections.size(); ++n)
    sections.push_back(IniSection(m_document.get(), n));
  return sections;
}

IniSection IniFile::Section(std::string_view name) const {
  if (!m_document) return {};
  const std::optional<uint32_t> found = m_document->FindSection(Trim(name));
  return found ? IniSection(m_document.get(), *found) : IniSection();
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
  return Section(section).KeyNames();
}

bool IniFile::HasSection(std::string_view section) const { return Section(section).Exists(); }

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  return Section(section).Find(key);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return Section(section).ReadString(key, fallback);
}

int32_t IniFile::ReadInt(std::string_view section, std::string_view key, int32_t fallback) const {
  return Section(section).ReadInt(key, fallback);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return Section(section).ReadBool(key, fallback);
}

std::string_view IniSection::Name() const {
  return m_document ? m_document->SectionName(m_index) : std::string_view();
}

std::vector<std::string> IniSection::KeyNames() const {
  std::vector<std::string> names;
  if (!m_document) return names;
  const IniFile::Document::SectionRecord& record = m_document->sections[m_index];
  const auto& entries = m_document->entries;
  // Each name once, at its first line with a value.
  IniNumberIndex listed;
  for (uint32_t n = record.begin; n < record.end; ++n) {
    if (!entries[n].hasValue) continue;
    const std::string_view key = m_document->Key(n);
    const uint32_t stored = listed.Insert(entries[n].keyHash, n, [&](uint32_t other) {
      return EqualFolded(m_document->Key(other), key);
    });
    if (stored == n) names.emplace_back(key);
  }
  return names;
}

std::optional<std::string_view> IniSection::FindView(IniKey key) const {
  if (!m_document) return std::nullopt;
  const IniFile::Document::Entry* entry = m_document->FindEntry(m_index, key);
  if (entry == nullptr || !entry->hasValue) return std::nullopt;
  return m_document->View(entry->value);
}

void IniSection::FindViews(std::span<const IniKey> keys,
                           std::span<std::optional<std::string_view>> values) const {
  for (std::optional<std::string_view>& value : values) value.reset();
  if (!m_document) return;
  const IniFile::Document::SectionRecord& record = m_document->sections[m_index];
  constexpr size_t kMaxKeys = 32;  // one bit each below
  if (record.indexed || keys.size() > kMaxKeys) {
    for (size_t i = 0; i < keys.size(); ++i) values[i] = FindView(keys[i]);
    return;
  }
  const size_t count = keys.size();
  const uint32_t all = count == kMaxKeys ? ~0U : (1U << count) - 1;
  uint32_t seen = 0;    // keys whose first line was met, with or without a value
  size_t expected = 0;  // files list the keys in the order asked for, so that one is tried first
  for (uint32_t n = record.begin; n < record.end && seen != all; ++n) {
    const IniFile::Document::Entry& entry = m_document->entries[n];
    for (size_t tried = 0; tried < count; ++tried) {
      const size_t i = expected + tried < count ? expected + tried : expected + tried - count;
      if (entry.keyHash != keys[i].Hash() || !EqualFolded(m_document->Key(n), keys[i].Name()))
        continue;
      expected = i + 1;
      if ((seen & (1U << i)) == 0) {
        seen |= 1U << i;
        if (entry.hasValue) values[i] = m_document->View(entry.value);
      }
      break;
    }
  }
}

std::optional<std::string> IniSection::Find(IniKey key) const {
  const std::optional<std::string_view> value = FindView(key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::string IniSection::ReadString(IniKey key, std::string_view fallback) const {
  return std::string(FindView(key).value_or(fallback));
}

int32_t IniSection::ReadInt(IniKey key, int32_t fallback) const {
  const std::optional<std::string_view> value = FindView(key);
  return value ? IntOr(*value, fallback, /*allowHex=*/true) : fallback;
}

bool IniSection::ReadBool(IniKey key, bool fallback) const {
  return ReadInt(key, fallback ? 1 : 0) != 0;
}

}  // namespace tarnwick
