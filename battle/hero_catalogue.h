// The 24 heroes a player can fight, four to each rarity tier: their stats, and what their
// templates under "HeroPrefabs/" are made of (name, look and the skills in their six slots).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace skirmish::battle {

enum class HeroTier { Common, Uncommon, Rare, Epic, Legendary, Mythic };

struct HeroRow {
  int id;  // `HeroID`, 1..24
  HeroTier tier;
  std::string_view stats;   // written to `EnemyStats`
  std::string_view name;    // the display name, also the template's name
  std::string_view gear;    // the gear string it wears
  std::string_view colour;  // its colour string (gender, eyes, hair, skin)
  bool female;
  std::array<int, 6> skills;  // skill ids of its slots 1..6; 0 leaves a slot empty
};

inline constexpr int kHeroCount = 24;
inline constexpr std::string_view kHeroTemplatePrefix = "HeroPrefabs/";

std::span<const HeroRow> HeroCatalogue();
// The hero of `id`, or null for an id outside 1..24.
const HeroRow* FindHero(int id);
std::string HeroTemplatePath(const HeroRow& hero);
std::string_view HeroTierName(HeroTier tier);

}  // namespace skirmish::battle
