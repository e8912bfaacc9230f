// The player name rule: valid UTF-8 of 1 to 20 characters, not beginning or ending with a space,
// with no control, format or invisible character, none of "|", "/" or "," (the separators of the
// replies that carry names), and only characters the game's text faces draw. Names are unique by
// their look-alike key, so "Newbie", "newbie", "NEWBIE" and "Nеwbie" with a Cyrillic "е" are one
// name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skirmish::server {

// Why `name` cannot be a new player's name, for the player to read; nothing when it can.
std::optional<std::string> NameRefusal(std::string_view name);
inline bool IsValidPlayerName(std::string_view name) { return !NameRefusal(name); }

// The name with its compatibility forms unfolded and every letter in one case ("ＡＢ" and "ab"
// alike), for telling a case twin from a look-alike. Bytes that are not UTF-8 stay as they are.
std::string FoldedName(std::string_view name);

// The form names are compared in: folded as above, then every character taken as the one it is
// confusable with (Unicode's confusables, through ICU's spoof checker) and folded again, so names
// that look alike have one key. Bytes that are not UTF-8 stay as they are.
std::string LookAlikeKey(std::string_view name);

}  // namespace skirmish::server
