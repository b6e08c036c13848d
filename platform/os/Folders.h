#pragma once
// Where the program's files live: the program folder (the running executable's
// directory), the per-user configuration folder and the private runtime folder.
// Every returned folder ends in "/".

#include <sys/types.h>
#include <optional>
#include <string>

namespace platform::os {

// Directory of the running executable with a trailing "/", read once from
// /proc/self/exe. This is the one process-wide place that holds it.
std::string ProgramFolder();

// Replaces the program folder for the rest of the process (tests point it at a
// temporary folder). A missing trailing "/" is added; an empty text restores
// the executable's directory.
void SetProgramFolder(const std::string& folder);

// The user's home folder: $HOME when it is absolute, else the password
// database's entry. Empty when neither gives one.
std::string HomeFolder();

// The per-user configuration folder: $XDG_CONFIG_HOME, else $HOME/.config,
// with a trailing "/". Empty when neither can be found. Not created here.
std::string UserConfigFolder();

// The private runtime folder: $XDG_RUNTIME_DIR/brontel/, else (no absolute
// XDG_RUNTIME_DIR) $HOME/.cache/brontel/runtime-<host name>/, a folder in
// the user's own home that no other user can create first (a shared /tmp
// name could be taken by anyone). The first use of the second one says on
// standard error which folder is used. Created with mode 0700 when missing.
// None when it exists but is a symlink, not a directory, not owned by this
// user or not of mode 0700, or cannot be created; callers then go on
// without it.
std::optional<std::string> RuntimeFolder();

// Creates every missing folder of the chain `path` with `mode`. True when the
// whole chain exists as directories afterwards.
bool CreateFolderChain(const std::string& path, mode_t mode = 0700);

}  // namespace platform::os
