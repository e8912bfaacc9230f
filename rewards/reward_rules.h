// The rules every reward chest shares: the amounts drawn from the player's level, the level-up
// rule, capped totals, the rarity roll, the recipe and material picks with their inventory edits,
// the class level point, and the step list of the battle and timer chests.
//
// Every draw goes through a `Draw`: R(a, b) is an integer in [a, b). An empty range (b <= a)
// yields a and takes no number from the source, so a seeded visit replays exactly. The draws of
// one reward are taken in the order the functions below list them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "profile/rarity_tiers.h"

namespace engine {
class Random;
}

namespace skirmish::rewards {

using Draw = std::function<int(int, int)>;

// The engine's seeded source as a `Draw`.
Draw DrawFrom(engine::Random& random);

inline constexpr int kMaxLevel = 50;
inline constexpr int kMaxTotal = 999'999'999;  // gold and gems stop here

// Experience of one victory: R(L/2, L+1) + R(L/3, L/2) + R(L/6, L/4); at level 1 a fourth draw
// R(1, 7) replaces the sum; at level 50 it is 0 (the draws are still taken).
int ExperienceAmount(int level, const Draw& draw);
// Gold: R(L/2, L+1) x R(L/2, L+1) + R(5, 11).
int GoldAmount(int level, const Draw& draw);
// Gems: R(L/6, L/4) + 1.
int GemsAmount(int level, const Draw& draw);

// `total` + `amount`, at most kMaxTotal.
int CappedTotal(int total, int amount);

// The experience and level to post after `gained` experience at `level` with `exp` stored. One
// reward passes one level at most. `level` is 0 when no level is to be posted; at level 50 the
// experience posted is 0 and the level 50.
struct LevelUp {
  int exp = 0;
  int level = 0;
};
LevelUp ApplyExperience(int level, int exp, int gained);

// The rarity tier 1..6 from the player's level and a draw c in [0, 100). Level 50 keeps the
// chances of levels 40 to 49: these chests hand out no Mythic tier.
int RarityTier(int level, int c);

using profile::TierLook;
// "Common" .. "Mythic" with their text colours; tier outside 1..6 reads as Common.
const TierLook& Tier(int tier);

// A material of a material step: c := R(0, 100), then pick := R(1, 13).
struct MaterialPick {
  int tier = 1;
  int pick = 1;
  int id = 1;  // 12 x (tier - 1) + pick
};
MaterialPick DrawMaterial(int level, const Draw& draw);

// `inventory` with the cell of `materialId` raised by one (999 stays 999); nothing when it is not
// a materials inventory string or the id is outside 1..72.
std::optional<std::string> RaiseMaterial(std::string_view inventory, int materialId);

// A recipe of the recipe step: kind := R(1, 7), c := R(0, 100) for the tier, item :=
// R(10t - 9, 10t + 1).
struct RecipePick {
  int kind = 1;  // 1 helmet .. 6 trinket
  int tier = 1;
  int item = 1;  // 1..60
};
RecipePick DrawRecipe(int level, const Draw& draw);

// The profile key, `ThingPost`, of a gear kind 1..6.
std::string_view GearInventoryKey(int kind);

// `inventory` with item `item`'s state digit set to 1 (recipe owned) when it was 0; nothing when
// the recipe is owned or crafted already, or the string is not a gear inventory string.
std::optional<std::string> OwnRecipe(std::string_view inventory, int item);

// The class levels string with the current class's level raised by one (at most 1000); unchanged
// when the class digit is not 1..6; nothing when it is not a class levels string at all.
std::optional<std::string> RaiseClassLevel(std::string_view classLevels);

// The step list of the battle and timer chests.
enum class Step { Experience, Gold, Gems, Recipe, Material, End };
struct ChestPlan {
  bool lose = false;      // after a lost ranked battle: gold and three materials
  int receptChance = 60;  // the recipe shows when a draw in 0..99 is above it
  int maxPrices = 15;     // first step number that ends the visit
};
// The step at counter `n`, and `n` moved past it. A chance step that does not come up is passed
// over (its draw taken) and the next step returned in the same call; at the end `n` stays.
Step NextStep(const ChestPlan& plan, int& n, const Draw& draw);

// The reward for the first victory over hero 1..24: experience, gold (ten times it) and the tier
// of its twelve materials (four heroes to a tier); nothing for any other id.
struct HeroReward {
  int exp = 0;
  int gold = 0;
  int tier = 1;
};
std::optional<HeroReward> HeroRewardFor(int heroId);

// The hero chest's steps: experience, gold, then twelve materials; `n` 2 is passed over.
Step NextHeroStep(int& n);

// The raid chest: gold per reward tier reached by the player's level band (200 below level 10,
// then 800, 3200, 6400, 12800, 25600 from level 50), and the material tier of that band (1..6).
int RaidGoldBase(int level);
int RaidMaterialTier(int level);
// The raid chest's steps: gold, then 3 x `rank` + 3 materials; `n` 1 is passed over.
Step NextRaidStep(int& n, int rank);

// The raid reward tiers 1..5 a player of `level` reaches with `damage` (the bands have gaps on
// purpose: below level 10 never two or three, at level 50 never four).
int RaidTiersReached(int level, int64_t damage);

}  // namespace skirmish::rewards
