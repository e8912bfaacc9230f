// Field-by-field sums on stats strings and the stats text of the character sheet.
#pragma once

#include <string>
#include <string_view>

namespace skirmish::profile {

// Adds `sign` times each field of `delta` to the same field of `stats` (each read by the stats
// field rule, written back in three characters). False, with `stats` unchanged, unless both are
// stats strings.
bool AddStatFields(std::string& stats, std::string_view delta, int sign);

// Each value in decimal followed by seven blanks, a negative one by six, so the columns keep their
// width. "" when `stats` is not a stats string.
std::string StatsText(std::string_view stats);

}  // namespace skirmish::profile
