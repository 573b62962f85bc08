#include "storage/ConfigurationSync.h"

namespace tarnwick {

ChangeAction DecideOnChange(DiskState disk, bool ownChange) {
  // A half-written, missing or locked file is waited out: the next change, or the save, sees
  // how it ends.
  return disk == DiskState::Changed && !ownChange ? ChangeAction::Reload : ChangeAction::Nothing;
}

SaveAction DecideOnSave(DiskState disk, bool ownChange) {
  switch (disk) {
    case DiskState::Changed:
      return ownChange ? SaveAction::KeepTheirsAside : SaveAction::TakeTheirs;
    case DiskState::Unusable: return SaveAction::KeepTheirsAside;
    case DiskState::Ours:
    case DiskState::Gone:
    // The write then fails and says why; the file stays as it is.
    case DiskState::Unreadable: break;
  }
  return SaveAction::Write;
}

uint64_t Fingerprint(std::string_view bytes) {
  // FNV-1a, 64 bits.
  uint64_t hash = 14695981039346656037ULL;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ULL;
  }
  return hash;
}

}  // namespace tarnwick
