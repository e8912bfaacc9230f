// Field-by-field sums on stats strings, as the menu's stats computation does them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skirmish::gear {

// Adds `sign` times each three-character field of `delta` (at 0, 4, 8, ... while a whole field
// remains) to the field of `stats` at the same place, each read by the stats field rule and
// written back in three characters (held to -99..999). False, with `stats` unchanged, when a
// field of either text does not read.
bool AddStatFields(std::string& stats, std::string_view delta, int sign);

// The stats label's text: each value in decimal followed by seven blanks, a negative one by six
// (so every column keeps its width). Nothing when `stats` is not a stats string.
std::optional<std::string> StatsText(std::string_view stats);

}  // namespace skirmish::gear
