#include "menu/startup/launcher_tuning.h"

namespace skirmish::profile::launcher {

std::string_view VersionGame() { return SKIRMISH_VERSION_TEXT; }

}  // namespace skirmish::profile::launcher
