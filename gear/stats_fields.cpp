/*
 * Works on stats strings as fixed columns: three characters of value, then one that is stepped
 * over without being read.
 */
#include "gear/stats_fields.h"

#include <vector>

#include "profile/stats_string.h"

namespace skirmish::gear {
namespace {
constexpr std::size_t kFieldWidth = 3;
constexpr std::size_t kFieldStep = 4;
}  // namespace

bool AddStatFields(std::string& stats, std::string_view delta, int sign) {
  std::vector<std::pair<std::size_t, int>> sums;
  for (std::size_t pos = 0; pos + kFieldWidth <= delta.size(); pos += kFieldStep) {
    // A `delta` with more fields than `stats` is refused, not cut short.
    if (pos + kFieldWidth > stats.size()) return false;
    const auto add = profile::ReadStatField(delta.substr(pos, kFieldWidth));
    const auto old = profile::ReadStatField(std::string_view(stats).substr(pos, kFieldWidth));
    if (!add || !old) return false;
    sums.emplace_back(pos, *old + sign * *add);
  }
  // Writing waits until every field has been read, so a failure halfway leaves `stats` untouched.
  // Each replacement is as wide as the field, which keeps the later positions valid.
  for (const auto& [pos, value] : sums)
    stats.replace(pos, kFieldWidth, profile::FormatStatField(value));
  return true;
}

std::optional<std::string> StatsText(std::string_view stats) {
  const auto values = profile::ReadStats(stats);
  if (!values) return std::nullopt;
  std::string text;
  for (int value : *values) {
    text += std::to_string(value);
    text.append(value < 0 ? 6 : 7, ' ');
  }
  return text;
}

}  // namespace skirmish::gear
