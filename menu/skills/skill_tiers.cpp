/*
 * Maps a skill id to its tier by integer division and builds ids from class, tier and index with
 * the matching arithmetic.
 */
#include "menu/skills/skill_tiers.h"

#include <array>

namespace skirmish::menu {
namespace {

constexpr int kSkillsPerTier = 18;

constexpr std::array<SkillTier, 6> kTiers = {{
    {1, 0, 0, ""},
    {2, 200, 20, "200"},
    {3, 1000, 80, "1000"},
    {4, 6500, 200, "6500"},
    {5, 30000, 450, "30000"},
    {6, 100000, 800, "100000"},
}};

}  // namespace

std::optional<SkillTier> TierOfSkill(int skillId) {
  if (skillId < 1 || skillId > kSkillsPerTier * static_cast<int>(kTiers.size()))
    return std::nullopt;
  return kTiers[static_cast<std::size_t>((skillId - 1) / kSkillsPerTier)];
}

int ClassSkill(int classId, int tier, int index) {
  // Class 2, tier 3, index 0 gives 36 + 6 - 2 = 40, and (40 - 1) / 18 = 2 selects the third tier.
  return kSkillsPerTier * (tier - 1) + 3 * classId - 2 + index;
}

}  // namespace skirmish::menu
