// The level-up table and what a level gives on the character sheet: the experience needed for the
// next level and the base stats before any gear.
#pragma once

#include <string>

namespace skirmish::profile {

inline constexpr int kMaxLevel = 50;

// Experience needed to leave `level` (1..49); 0 for any other level.
int ExperienceNeeded(int level);

// The experience bar's fill. A level with nothing left to gain (needed 0, as at level 50) shows a
// full bar rather than a division by zero.
float ExperienceFill(float exp, float needed);

// Constitution, attack, defence, magic and resistance level + 5, speed level + 10, mana
// regeneration and cooldown reduction the level itself.
std::string BaseStats(int level);

}  // namespace skirmish::profile
