#pragma once

#include <cstdint>
#include <string_view>

namespace tarnwick {

// The configuration file on the disk, next to the bytes this program last loaded or saved.
enum class DiskState {
  Ours,        // the same bytes: nobody else wrote, or what was written is ours
  Changed,     // another program wrote a configuration
  Unusable,    // another program left bytes that hold no configuration (empty, half written)
  Gone,        // no file
  Unreadable,  // a file that cannot be read now (another program holds it)
};

// What to do when the configuration's folder changed.
enum class ChangeAction {
  Nothing,
  Reload,  // take the other program's file: menus, settings, triggers and hotkeys follow
};

// What a save does.
enum class SaveAction {
  Write,            // write as always
  TakeTheirs,       // write nothing, load the other program's file instead
  KeepTheirsAside,  // keep the other file under a name of its own, then write ours
};

// ownChange: the program's state differs from what it last loaded or saved. An outside change
// is taken in only while there is nothing of the program's own to lose; when both changed,
// the save keeps the other version aside, so that nothing on the disk goes without a copy.
ChangeAction DecideOnChange(DiskState disk, bool ownChange);
SaveAction DecideOnSave(DiskState disk, bool ownChange);

// A fingerprint of file contents, to tell our own bytes from another program's without
// keeping a copy of them.
uint64_t Fingerprint(std::string_view bytes);

}  // namespace tarnwick
