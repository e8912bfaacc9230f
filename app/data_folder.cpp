/*
 * Works out where the player's data lives and makes that folder on demand. DefaultDataFolder only
 * builds a path from the environment and touches no disk; EnsurePrivateFolder does the creating
 * and ends by checking that a folder is really there.
 */
#include "app/data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace skirmish {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "skirmish";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, since it would give the relative path .local/share/skirmish
  // under the working directory.
  if (home == nullptr || *home == '\0')
    throw std::runtime_error("no data folder: HOME is not set (use --data-dir)");
  return fs::path(home) / ".local" / "share" / "skirmish";
}

void EnsurePrivateFolder(const fs::path& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  // Create from the outermost missing level inward, each one owner-only.
  std::vector<fs::path> missing;
  for (fs::path p = fs::absolute(folder, ec); !p.empty() && !fs::exists(p, ec);
       p = p.parent_path()) {
    missing.push_back(p);
    // The root is its own parent, so without this the walk would never end.
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // False without an error means the level already exists, as when "a/b/" follows "a/b"; only a
    // real error throws.
    if (!fs::create_directory(*it, ec) && ec)
      throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                               ec.message());
    fs::permissions(*it, fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  if (!fs::is_directory(folder, ec))
    throw std::runtime_error("the data folder " + folder.string() + " is not a folder");
}

}  // namespace skirmish
