// The heroes string: one digit per hero 1 to 24 with no separator; 1 beaten at least once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

inline constexpr int kHeroCount = 24;
inline constexpr FieldList kHeroesStringFormat{kHeroCount, 1, false};

inline bool IsHeroesString(std::string_view heroes) {
  return IsWellFormed(kHeroesStringFormat, heroes);
}

// `heroId` 1..24; beaten when its digit is not 0.
inline std::optional<bool> IsHeroBeaten(std::string_view heroes, int heroId) {
  const auto digit = ReadField(kHeroesStringFormat, heroes, heroId - 1);
  if (!digit) return std::nullopt;
  return *digit != 0;
}

inline bool WriteHeroBeaten(std::string& heroes, int heroId, bool beaten) {
  return WriteField(kHeroesStringFormat, heroes, heroId - 1, beaten ? 1 : 0);
}

}  // namespace skirmish::profile
