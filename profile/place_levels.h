// The place levels string: the levels 0 to 6 of Mine, Sea, Space and Forest joined by ","
// (7 characters).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/field_list.h"

namespace skirmish::profile {

enum class Place { Mine = 0, Sea, Space, Forest };
inline constexpr int kPlaceCount = 4;
inline constexpr int kMaxPlaceLevel = 6;
inline constexpr FieldList kPlaceLevelsFormat{kPlaceCount, 1, true};

inline bool IsPlaceLevels(std::string_view levels) {
  return IsWellFormed(kPlaceLevelsFormat, levels);
}

inline std::optional<int> ReadPlaceLevel(std::string_view levels, Place place) {
  return ReadField(kPlaceLevelsFormat, levels, static_cast<int>(place));
}

// False for a level outside 0..6.
inline bool WritePlaceLevel(std::string& levels, Place place, int level) {
  if (level < 0 || level > kMaxPlaceLevel) return false;
  return WriteField(kPlaceLevelsFormat, levels, static_cast<int>(place), level);
}

}  // namespace skirmish::profile
