#include "menu/mainmenu/menu_stats.h"

#include <cstdlib>

#include "profile/stats_string.h"

namespace skirmish::profile {

bool AddStatFields(std::string& stats, std::string_view delta, int sign) {
  const auto base = ReadStats(stats);
  const auto add = ReadStats(delta);
  if (!base || !add) return false;
  StatValues sum{};
  for (int i = 0; i < kStatCount; ++i) sum[i] = (*base)[i] + sign * (*add)[i];
  stats = MakeStatsString(sum);
  return true;
}

std::string StatsText(std::string_view stats) {
  const auto values = ReadStats(stats);
  if (!values) return "";
  std::string text;
  for (int v : *values) {
    if (v < 0) {
      text += "-" + std::to_string(std::abs(v)) + std::string(6, ' ');
    } else {
      text += std::to_string(v) + std::string(7, ' ');
    }
  }
  return text;
}

}  // namespace skirmish::profile
