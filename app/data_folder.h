// The player's data folder: the preferences store, the credentials and the built-in server's
// database live there, so it is created readable by its owner only.
#pragma once

#include <filesystem>

namespace skirmish {

// $XDG_DATA_HOME/skirmish when XDG_DATA_HOME is an absolute path, else ~/.local/share/skirmish.
// Throws std::runtime_error when neither can be worked out (no HOME).
std::filesystem::path DefaultDataFolder();

// Creates the folder and any missing parents with mode 0700; an existing folder is left as it
// is. Throws std::runtime_error naming the folder when it cannot be created.
void EnsurePrivateFolder(const std::filesystem::path& folder);

}  // namespace skirmish
