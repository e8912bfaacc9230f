// The display names of the gear recipes a reward chest hands out.
#pragma once

#include <string_view>

namespace skirmish::rewards {

// The name of item `item` of gear kind `kind` (1 helmet .. 6 trinket); items 41 to 60 have none
// (the empty text).
std::string_view RecipeName(int kind, int item);

}  // namespace skirmish::rewards
