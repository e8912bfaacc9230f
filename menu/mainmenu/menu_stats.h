// Field-by-field sums on stats strings and the stats text of the character sheet.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace skirmish::menu {

// Adds `sign` times each field of `delta` to the same field of `stats` (each read by the stats
// field rule, written back in three characters). False, with `stats` unchanged, unless both are
// stats strings.
bool AddStatFields(std::string& stats, std::string_view delta, int sign);

// Each value in decimal followed by seven blanks, a negative one by six, so the columns keep their
// width. "" when `stats` is not a stats string.
std::string StatsText(std::string_view stats);

// The words of a stats row (values, or "???", between blanks), left to right, for the eight
// columns that draw a row each value under its caption; columns past the row's words stay empty.
inline constexpr std::size_t kStatColumns = 8;
std::array<std::string, kStatColumns> StatColumnTexts(std::string_view row);

}  // namespace skirmish::menu
