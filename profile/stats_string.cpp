/*
 * Reads and writes the stats text at fixed positions: field i starts at character 4 * i, so Speed,
 * number 5, is at 20. ReadStat and WriteStat both go through ReadStats, so one bad field makes the
 * whole text unreadable and unwritable. IsImmobile alone looks at raw characters.
 */
#include "profile/stats_string.h"

#include "profile/field_edit.h"

namespace skirmish::profile {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<int> ReadStatField(std::string_view field) {
  if (field.size() != 3) return std::nullopt;
  // The leading minus is tested first, so "--1" fails here on its middle character and never
  // reaches the rule for a middle minus.
  if (field[0] == '-') {
    if (!IsDigit(field[1]) || !IsDigit(field[2])) return std::nullopt;
    return -((field[1] - '0') * 10 + (field[2] - '0'));
  }
  if (field[1] == '-') {
    // The first character must be a digit but does not count: "7-3" reads as -3, just like "0-3".
    if (!IsDigit(field[0]) || !IsDigit(field[2])) return std::nullopt;
    return -(field[2] - '0');
  }
  return ReadDigits(field, 0, 3);
}

std::string FormatStatField(int value) { return PadToThree(value); }

bool IsStatsString(std::string_view stats) { return ReadStats(stats).has_value(); }

std::optional<StatValues> ReadStats(std::string_view stats) {
  // The exact length keeps every position below in range: the last field covers characters 28 to
  // 30.
  if (stats.size() != kStatsLength) return std::nullopt;
  StatValues values{};
  for (int i = 0; i < kStatCount; ++i) {
    const std::size_t at = StatPosition(static_cast<Stat>(i));
    if (i > 0 && stats[at - 1] != ',') return std::nullopt;
    const auto value = ReadStatField(stats.substr(at, 3));
    if (!value) return std::nullopt;
    values[static_cast<std::size_t>(i)] = *value;
  }
  return values;
}

std::optional<int> ReadStat(std::string_view stats, Stat stat) {
  const auto values = ReadStats(stats);
  if (!values) return std::nullopt;
  return (*values)[static_cast<std::size_t>(stat)];
}

bool WriteStat(std::string& stats, Stat stat, int value) {
  if (!IsStatsString(stats)) return false;
  return ReplaceField(stats, StatPosition(stat), FormatStatField(value));
}

std::string MakeStatsString(const StatValues& values) {
  std::string stats;
  stats.reserve(kStatsLength);
  for (int i = 0; i < kStatCount; ++i) {
    if (i > 0) stats += ',';
    stats += FormatStatField(values[static_cast<std::size_t>(i)]);
  }
  return stats;
}

bool IsImmobile(std::string_view stats) {
  const std::size_t speed = StatPosition(Stat::Speed);
  // Each character has its own size check, so a text too short to reach the speed field counts as
  // mobile instead of being read past its end.
  return (stats.size() > speed && stats[speed] == '-') ||
         (stats.size() > speed + 1 && stats[speed + 1] == '-');
}

}  // namespace skirmish::profile
