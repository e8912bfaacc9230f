// The raid's rules on the server's side: how often one player may fight the boss, the most one
// fight can deal, and how much of the boss one account may wear down in a raid. The game reports
// a fight's damage itself; these bounds keep a forged report from ending the raid, topping it or
// arming its reward more than once.
#pragma once

#include <cstdint>
#include <string_view>

#include "profile/raid_cooldown.h"

namespace skirmish::server {

// One raid fight per this many seconds, counted from the last fight the server took (the raid
// board's fight button waits as long).
inline constexpr std::int64_t kRaidFightCooldownSeconds = profile::kRaidFightCooldownSeconds;

// A fight's damage is counted as if it lasted at most this long: the server sees no fight start,
// and the cooldown spaces fights further apart than this anyway.
inline constexpr std::int64_t kLongestRaidFightSeconds = 600;
// Hits a second a fighter can land at most (volleys, rains and companions together), and what one
// hit can deal at most per point of attack and magic (skill factors and stat buffs together) and
// beyond them.
inline constexpr long long kMostRaidHitsPerSecond = 10;
inline constexpr long long kMostHitPerStatPoint = 3;
inline constexpr long long kMostHitBeyondStats = 50;

// One account wears down at most this share of the boss's full life in one raid (its damage
// beyond that still fights, but counts for nothing), so no account ends a raid alone.
inline constexpr long long kRaidShareDivisor = 10;

// The most damage one fight of a fighter with these stats (a stats string) can deal; 0 for a
// value that is not a stats string.
long long MostDamageOfOneFight(std::string_view stats);

}  // namespace skirmish::server
