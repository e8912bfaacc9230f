// How often a player may fight the raid boss: the raid board's fight button waits this long after
// a fight, and the server refuses a fight sooner. Both read it here so they cannot drift apart.
#pragma once

namespace skirmish::profile {

inline constexpr int kRaidFightCooldownSeconds = 1800;

}  // namespace skirmish::profile
