// The skill tiers: six tiers of eighteen player skills, three per class per tier in class order.
// Tier 1 is owned from registration; the others are sold for gold to a current class of at least
// the tier's level.
#pragma once

#include <optional>
#include <string_view>

namespace skirmish::menu {

struct SkillTier {
  int tier;         // 1..6
  int price;        // gold; 0 for the starting tier (not sold)
  int levelNeeded;  // of the current class
  std::string_view priceText;
};

// The tier of a player skill 1..108; nothing otherwise.
std::optional<SkillTier> TierOfSkill(int skillId);

// Class k's skills of tier t: 18(t-1) + 3k - 2, ... - 1, ... (`index` 0..2).
int ClassSkill(int classId, int tier, int index);

}  // namespace skirmish::menu
