// The class levels string: six four-digit class levels joined by ",", then "," and the digit of
// the current class (31 characters). The level of class k stands at 5(k-1), the class digit at 30.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skirmish::profile {

inline constexpr std::size_t kClassLevelsLength = 31;
inline constexpr std::size_t kCurrentClassPosition = 30;
inline constexpr int kMaxClassLevel = 1000;

// 31 characters: six four-digit fields, "," after each, a digit at position 30.
bool IsClassLevels(std::string_view levels);

// `classId` 1..6.
std::optional<int> ReadClassLevel(std::string_view levels, int classId);
// Levels stop at 0 and 1000.
bool WriteClassLevel(std::string& levels, int classId, int level);

// The current class 1..6; nothing for any other digit or a garbled string.
std::optional<int> ReadCurrentClass(std::string_view levels);
// The in-place field edit of the one-character field at 30; false for a class outside 1..6.
bool WriteCurrentClass(std::string& levels, int classId);

}  // namespace skirmish::profile
