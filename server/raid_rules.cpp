/*
 * Bounds the damage one raid fight may count for, as if the fighter landed the strongest hit at
 * the full rate for the longest fight.
 */
#include "server/raid_rules.h"

#include <algorithm>

#include "profile/stats_string.h"

namespace skirmish::server {

long long MostDamageOfOneFight(std::string_view stats) {
  const auto values = profile::ReadStats(stats);
  if (!values) return 0;
  const long long attack = std::max(0, (*values)[static_cast<int>(profile::Stat::Attack)]);
  const long long magic = std::max(0, (*values)[static_cast<int>(profile::Stat::Magic)]);
  // Attack 100 and magic 50 give 3 * 150 + 50 = 500 a hit, so 600 * 10 * 500 = 3,000,000 a fight.
  const long long hit = kMostHitPerStatPoint * (attack + magic) + kMostHitBeyondStats;
  return kLongestRaidFightSeconds * kMostRaidHitsPerSecond * hit;
}

}  // namespace skirmish::server
