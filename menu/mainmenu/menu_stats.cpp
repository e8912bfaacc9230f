/*
 * Works on stats strings by parsing them to numbers first, so a malformed one is turned down
 * before anything is written. The column split instead takes words as they stand and never parses
 * them.
 */
#include "menu/mainmenu/menu_stats.h"

#include <cstdlib>

#include "profile/stats_string.h"

namespace skirmish::menu {

using profile::ReadStats;

bool AddStatFields(std::string& stats, std::string_view delta, int sign) {
  const auto base = ReadStats(stats);
  const auto add = ReadStats(delta);
  if (!base || !add) return false;
  profile::StatValues sum{};
  for (int i = 0; i < profile::kStatCount; ++i) sum[i] = (*base)[i] + sign * (*add)[i];
  stats = profile::MakeStatsString(sum);
  return true;
}

std::string StatsText(std::string_view stats) {
  const auto values = ReadStats(stats);
  if (!values) return "";
  std::string text;
  for (int v : *values) {
    if (v < 0) {
      // The sign takes the place of one blank: -3 and 3 both come out eight characters wide.
      text += "-" + std::to_string(std::abs(v)) + std::string(6, ' ');
    } else {
      text += std::to_string(v) + std::string(7, ' ');
    }
  }
  return text;
}

std::array<std::string, kStatColumns> StatColumnTexts(std::string_view row) {
  std::array<std::string, kStatColumns> columns;
  std::size_t at = 0;
  for (std::string& column : columns) {
    at = row.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    const std::size_t end = row.find(' ', at);
    column =
        std::string(row.substr(at, end == std::string_view::npos ? row.size() - at : end - at));
    // After the last word this is npos, from which the next search finds nothing, so the loop ends
    // with the remaining columns empty.
    at = end;
  }
  return columns;
}

}  // namespace skirmish::menu
