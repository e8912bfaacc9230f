// The player name rule: valid UTF-8 of 1 to 20 characters, not only spaces, with no control,
// format or invisible character and none of "|", "/" or "," (the separators of the replies that
// carry names). Names are unique by their folded form, so "Newbie" and "newbie" are one name.
#pragma once

#include <string>
#include <string_view>

namespace skirmish::server {

bool IsValidPlayerName(std::string_view name);

// The name with every letter in one case, for comparing names regardless of case. Only called on
// valid names.
std::string FoldedName(std::string_view name);

}  // namespace skirmish::server
