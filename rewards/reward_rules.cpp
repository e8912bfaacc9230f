/*
 * Turns a player's level and a source of random numbers into chest rewards, and edits the profile
 * strings that store them. The functions here keep no state of their own: amounts and picks depend
 * on the arguments and on the numbers a Draw hands out, in a fixed order. The inventory and class
 * functions change a copy of the string they get and return nothing for one they refuse. The step
 * functions move a counter owned by the caller until they answer Step::End.
 */
#include "rewards/reward_rules.h"

#include <algorithm>
#include <array>

#include "engine/random/random.h"
#include "profile/class_levels.h"
#include "profile/field_list.h"
#include "profile/gear_inventory.h"
#include "profile/level_table.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"

namespace skirmish::rewards {

// The returned function holds a reference, so `random` must outlive it.
Draw DrawFrom(engine::Random& random) {
  return [&random](int a, int b) { return random.Range(a, b); };
}

// Each draw is a statement of its own: the order of the operands of + is not fixed in C++.
int ExperienceAmount(int level, const Draw& draw) {
  const int a = draw(level / 2, level + 1);
  const int b = draw(level / 3, level / 2);
  // Integer division empties this range at low levels: at level 6 it is (1, 1), which gives 1
  // without using up a number.
  const int c = draw(level / 6, level / 4);
  int amount = a + b + c;
  if (level == 1) amount = draw(1, 7);
  if (level == kMaxLevel) amount = 0;
  return amount;
}

int GoldAmount(int level, const Draw& draw) {
  const int a = draw(level / 2, level + 1);
  const int b = draw(level / 2, level + 1);
  const int c = draw(5, 11);
  return a * b + c;
}

int GemsAmount(int level, const Draw& draw) { return draw(level / 6, level / 4) + 1; }

int CappedTotal(int total, int amount) {
  // Summed in 64 bits, so a large total is cut to the cap rather than overflowing int first.
  const int64_t sum = static_cast<int64_t>(total) + amount;
  return static_cast<int>(std::min<int64_t>(sum, kMaxTotal));
}

LevelUp ApplyExperience(int level, int exp, int gained) {
  if (level == kMaxLevel) return {0, kMaxLevel};
  const int64_t total = static_cast<int64_t>(exp) + gained;
  const int needed = profile::ExperienceNeeded(level);
  // Reaching the need exactly is enough, and what is left over is carried on. Where level 1 needs
  // 15, 14 stored plus 6 gained posts 5 and level 2.
  if (level >= 1 && level < kMaxLevel && needed > 0 && total >= needed)
    return {static_cast<int>(total - needed), level + 1};
  return {static_cast<int>(std::min<int64_t>(total, INT32_MAX)), 0};
}

// The highest threshold is tested first. In the twenties, 81..99 gives tier 3 (19 in 100) and
// 71..80 tier 2 (10 in 100); from level 40 on only 99 gives tier 5.
int RarityTier(int level, int c) {
  if (level < 10) return 1;
  if (level < 20) return c >= 81 ? 2 : 1;
  if (level < 30) return c >= 81 ? 3 : c >= 71 ? 2 : 1;
  if (level < 40) return c >= 91 ? 4 : c >= 81 ? 3 : c >= 71 ? 2 : 1;
  return c >= 99 ? 5 : c >= 91 ? 4 : c >= 81 ? 3 : c >= 71 ? 2 : 1;
}

const TierLook& Tier(int tier) {
  return profile::kTiers[static_cast<std::size_t>(std::clamp(tier, 1, profile::kTierCount) - 1)];
}

MaterialPick DrawMaterial(int level, const Draw& draw) {
  const int c = draw(0, 100);
  const int pick = draw(1, 13);
  const int tier = RarityTier(level, c);
  // Twelve ids belong to a tier: tier 3 with pick 7 is 12 * 2 + 7 = 31.
  return {tier, pick, 12 * (tier - 1) + pick};
}

std::optional<std::string> RaiseMaterial(std::string_view inventory, int materialId) {
  if (!profile::IsMaterialsInventory(inventory)) return std::nullopt;
  const auto amount = profile::ReadMaterialAmount(inventory, materialId);
  if (!amount) return std::nullopt;
  std::string raised(inventory);
  // No cap is applied here: a cell at 999 passes 1000 on, and WriteMaterialAmount keeps it at 999.
  if (!profile::WriteMaterialAmount(raised, materialId, *amount + 1)) return std::nullopt;
  return raised;
}

RecipePick DrawRecipe(int level, const Draw& draw) {
  const int kind = draw(1, 7);
  const int tier = RarityTier(level, draw(0, 100));
  // Ten items belong to a tier: tier 2 draws from (11, 21), which is 11..20.
  const int item = draw(10 * tier - 9, 10 * tier + 1);
  return {kind, tier, item};
}

std::string_view GearInventoryKey(int kind) {
  namespace keys = profile::keys;
  // The order is the meaning of `kind`; moving an entry would send recipes to another inventory.
  static constexpr std::array<std::string_view, 6> kKeys{
      keys::kInventoryGearHelmets, keys::kInventoryGearArmors,  keys::kInventoryGearArms,
      keys::kInventoryGearLegs,    keys::kInventoryGearWeapons, keys::kInventoryGearTrinkets};
  return kKeys[static_cast<std::size_t>(std::clamp(kind, 1, 6) - 1)];
}

std::optional<std::string> OwnRecipe(std::string_view inventory, int item) {
  if (!profile::IsGearInventory(inventory)) return std::nullopt;
  // Items count from 1 and fields from 0, so item 15 is field 14.
  const auto state = profile::ReadField(profile::kGearInventoryFormat, inventory, item - 1);
  if (!state || *state != static_cast<int>(profile::GearState::NotOwned)) return std::nullopt;
  std::string owned(inventory);
  profile::WriteField(profile::kGearInventoryFormat, owned, item - 1,
                      static_cast<int>(profile::GearState::RecipeOwned));
  return owned;
}

std::optional<std::string> RaiseClassLevel(std::string_view classLevels) {
  if (!profile::IsClassLevels(classLevels)) return std::nullopt;
  std::string raised(classLevels);
  const auto current = profile::ReadCurrentClass(classLevels);
  if (!current) return raised;
  const auto level = profile::ReadClassLevel(classLevels, *current);
  if (level)
    profile::WriteClassLevel(raised, *current, std::min(*level + 1, profile::kMaxClassLevel));
  return raised;
}

Step NextStep(const ChestPlan& plan, int& n, const Draw& draw) {
  if (plan.lose) {
    if (n > 3) return Step::End;
    return n++ == 0 ? Step::Gold : Step::Material;
  }
  // A chance step that fails goes round again with `n` already moved, so it is not rolled twice.
  for (;;) {
    switch (n) {
      case 0:
        ++n;
        return Step::Experience;
      case 1:
        ++n;
        return Step::Gold;
      case 2:
        ++n;
        if (draw(0, 100) >= 76) return Step::Gems;
        continue;
      case 3:
        ++n;
        // Strictly above: a chance of 60 lets 61..99 through, 39 in 100.
        if (draw(0, 100) > plan.receptChance) return Step::Recipe;
        continue;
      default:
        if (n >= plan.maxPrices) return Step::End;
        ++n;
        return Step::Material;
    }
  }
}

std::optional<HeroReward> HeroRewardFor(int heroId) {
  static constexpr std::array<int, 24> kExperience{
      25,  35,  50,   70,   95,   120,  145,  180,  225,   275,   350,   425,
      550, 725, 1000, 1650, 2500, 4000, 6250, 9000, 14000, 21000, 30000, 45000};
  if (heroId < 1 || heroId > static_cast<int>(kExperience.size())) return std::nullopt;
  const int exp = kExperience[static_cast<std::size_t>(heroId - 1)];
  // Hero 5 gives 95 experience, 950 gold and tier (5 - 1) / 4 + 1 = 2.
  return HeroReward{exp, 10 * exp, (heroId - 1) / 4 + 1};
}

Step NextHeroStep(int& n) {
  if (n == 2) n = 3;
  if (n > 14) return Step::End;
  const int shown = n++;
  if (shown == 0) return Step::Experience;
  if (shown == 1) return Step::Gold;
  return Step::Material;
}

int RaidGoldBase(int level) {
  static constexpr std::array<int, 6> kBase{200, 800, 3200, 6400, 12800, 25600};
  return kBase[static_cast<std::size_t>(RaidMaterialTier(level) - 1)];
}

int RaidMaterialTier(int level) { return std::clamp(level / 10, 0, 5) + 1; }

Step NextRaidStep(int& n, int rank) {
  if (n == 1) n = 2;
  // Counters 2 to 3 * rank + 4 are materials: rank 1 gives 2..7, six of them.
  if (n >= 3 * rank + 5) return Step::End;
  return n++ == 0 ? Step::Gold : Step::Material;
}

int RaidTiersReached(int level, int64_t damage) {
  // Per band, the damage below which each tier count holds; 0 marks a count the band never gives.
  static constexpr std::array<std::array<int64_t, 4>, 6> kBounds{{
      {350, 0, 0, 700},
      {600, 1200, 12000, 24000},
      {3500, 7000, 14000, 28000},
      {7000, 14000, 28000, 56000},
      {17500, 35000, 70000, 140000},
      {9600, 12800, 192000, 0},
  }};
  const auto& bounds = kBounds[static_cast<std::size_t>(RaidMaterialTier(level) - 1)];
  // The first bound above the damage decides. At level 5, 400 damage is past 350, skips both zeros
  // and stops at 700, which is four tiers.
  for (std::size_t k = 0; k < bounds.size(); ++k)
    if (bounds[k] != 0 && damage < bounds[k]) return static_cast<int>(k) + 1;
  return 5;
}

}  // namespace skirmish::rewards
