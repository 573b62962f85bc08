#include "storage/ConfigurationFile.h"

#include <optional>
#include <utility>

#include "storage/Configuration.h"

namespace tarnwick {

namespace {

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<process>.<counter>.tmp": the name a temporary file of ours has after "Tarnwick.ini.".
bool IsTempSuffix(std::string_view suffix) {
  if (!suffix.ends_with(".tmp")) return false;
  suffix.remove_suffix(4);
  const size_t dot = suffix.find('.');
  return dot != std::string_view::npos && IsDigits(suffix.substr(0, dot)) &&
         IsDigits(suffix.substr(dot + 1));
}

// What follows the prefix in a listed path; empty for a path no longer than the prefix.
std::string_view SuffixAfter(std::string_view path, std::string_view prefix) {
  return path.size() > prefix.size() ? path.substr(prefix.size()) : std::string_view();
}

}  // namespace

ConfigurationFile::ConfigurationFile(FileSystem& files, std::string path)
    : m_files(files), m_path(std::move(path)) {}

std::string ConfigurationFile::Read() {
  std::optional<std::string> bytes = m_files.ReadWhole(m_path);
  if (bytes && !bytes->empty()) return std::move(*bytes);
  // A file that is there but cannot be read (another program holds it) is not replaced.
  if (!bytes && m_files.FileExists(m_path)) return {};

  // Only a save writes temporary files, and it replaces the file with one as soon as it is
  // complete: a complete one beside a missing file is the last save, cut off at that moment.
  const std::string prefix = m_path + ".";
  std::optional<FileSystem::FileInfo> newest;
  std::string newestBytes;
  for (FileSystem::FileInfo& candidate : m_files.FilesStartingWith(prefix)) {
    if (!IsTempSuffix(SuffixAfter(candidate.path, prefix))) continue;
    if (newest && candidate.modified <= newest->modified) continue;
    std::optional<std::string> contents = m_files.ReadWhole(candidate.path);
    if (!contents || !IsCompleteConfiguration(*contents)) continue;
    newest = std::move(candidate);
    newestBytes = std::move(*contents);
  }
  if (!newest) return {};
  // If it cannot take the file's place, it is still what is loaded, and the next save
  // writes the file.
  m_files.Replace(newest->path, m_path);
  return newestBytes;
}

std::string ConfigurationFile::AsidePath(const std::string& time) {
  const size_t dot = m_path.find_last_of('.');
  const size_t separator = m_path.find_last_of("\\/");
  const bool hasExtension =
      dot != std::string::npos && (separator == std::string::npos || dot > separator);
  const std::string stem = m_path.substr(0, hasExtension ? dot : m_path.size()) + " " + time;
  const std::string extension = hasExtension ? m_path.substr(dot) : ".ini";
  std::string path = stem + extension;
  for (int number = 2; m_files.FileOrFolderExists(path); ++number)
    path = stem + " (" + std::to_string(number) + ")" + extension;
  return path;
}

WriteResult ConfigurationFile::Save(std::string_view bytes) {
  const std::optional<std::string> previous = m_files.ReadWhole(m_path);
  if (!previous && m_files.FileExists(m_path))
    return WriteResult::Failed(m_path, m_files.LastError());

  if (!previous || *previous != bytes) {
    if (previous && !previous->empty() && !m_backupIsOnlyCopy) {
      // Without a backup the previous file would be gone, so a backup that fails stops the save.
      if (WriteResult kept = KeepBackup(*previous); !kept) return kept;
      m_backupIsOnlyCopy = m_unusableLoaded;
    }
    if (WriteResult written = WriteFileAtomically(m_files, m_path, bytes); !written) return written;
  }
  RemoveLeftovers();
  return {};
}

WriteResult ConfigurationFile::KeepBackup(std::string_view previous) {
  // The file as it is becomes the backup under a second name where the volume allows it: no
  // copy of its bytes is written and flushed, which is most of a large save's time.
  if (m_files.ReplaceWithLink(m_path, BackupPath())) return {};
  return WriteFileAtomically(m_files, BackupPath(), previous);
}

void ConfigurationFile::RemoveLeftovers() {
  const std::string prefix = m_path + ".";
  for (const FileSystem::FileInfo& file : m_files.FilesStartingWith(prefix)) {
    std::string_view suffix = SuffixAfter(file.path, prefix);
    if (suffix.starts_with("bak.")) suffix.remove_prefix(4);
    if (IsTempSuffix(suffix)) m_files.Remove(file.path);
  }
}

}  // namespace tarnwick
