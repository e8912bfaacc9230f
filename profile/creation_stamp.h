// The creation stamp of a new account: the date-time text of the local time exactly one day
// before registration, so that both chests can be opened at once.
#pragma once

#include <string>

#include "engine/clock/clock.h"

namespace skirmish::profile {

std::string CreationStamp(const engine::DateTime& now);

}  // namespace skirmish::profile
