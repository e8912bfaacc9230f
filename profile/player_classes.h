// The player classes, always in this order: 1 Assassin, 2 Hunter, 3 Mage, 4 Warrior,
// 5 Necromancer, 6 Paladin. A class's name is also the asset path of its icon sprite.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace skirmish::profile {

inline constexpr int kClassCount = 6;

// "Assassin" .. "Paladin" for 1..6; "" for any other id.
std::string_view ClassName(int classId);

// Class k owns the starter skills 3k-2, 3k-1 and 3k.
std::array<int, 3> StarterSkills(int classId);

// The skills string of a new fighter of class k: its three starter skills, then "000,000,000".
// Any id outside 1..6 is taken as class 1.
std::string StarterSkillsString(int classId);

}  // namespace skirmish::profile
