/*
 * Pins the reward rules with draws that are not random. Lowest and Highest take the two ends of
 * each range and so check the limits of an amount, while ScriptedDraw feeds chosen numbers and
 * records the ranges asked for, which checks the order of the draws. The inventory tests start
 * from the starting profile's strings and compare what is around the edited cell as well. The step
 * tests run a counter until Step::End and look at the whole sequence.
 */
#include "rewards/reward_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "engine/random/random.h"
#include "profile/material_catalogue.h"
#include "profile/starting_profile.h"
#include "rewards/recipe_names.h"

namespace skirmish::rewards {
namespace {

// Always the lowest or always the highest number of the range.
int Lowest(int a, int) { return a; }
// The upper end of a range is exclusive, and an empty range gives `a`, as the real source does.
int Highest(int a, int b) { return b > a ? b - 1 : a; }

// Hands out scripted numbers and records the ranges asked for.
struct ScriptedDraw {
  // The script must hold at least one number per draw, because front() on an empty deque is
  // undefined. An empty range uses up a scripted number too, unlike the engine's source.
  explicit ScriptedDraw(std::deque<int> scripted) : numbers(std::move(scripted)) {}
  std::deque<int> numbers;
  std::vector<std::pair<int, int>> asked;
  Draw AsDraw() {
    // The function points back at this object, which must stay alive and in place while the draw
    // is in use.
    return [this](int a, int b) {
      asked.emplace_back(a, b);
      const int n = numbers.front();
      numbers.pop_front();
      return n;
    };
  }
};

TEST(RewardAmounts, RangesByLevel) {
  struct Case {
    int level, expMin, expMax, goldMin, goldMax, gemsMin, gemsMax;
  };
  // Level 6 draws experience from (3, 7), (2, 3) and (1, 1): at least 3 + 2 + 1 = 6, at most 6 + 2
  // + 1 = 9. Its gold runs from 3 * 3 + 5 = 14 to 6 * 6 + 10 = 46.
  for (const Case& c :
       {Case{1, 1, 6, 5, 11, 1, 1}, Case{2, 1, 2, 6, 14, 1, 1}, Case{6, 6, 9, 14, 46, 2, 2},
        Case{49, 48, 83, 581, 2411, 9, 12}, Case{50, 0, 0, 630, 2510, 9, 12}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(ExperienceAmount(c.level, Lowest), c.expMin);
    EXPECT_EQ(ExperienceAmount(c.level, Highest), c.expMax);
    EXPECT_EQ(GoldAmount(c.level, Lowest), c.goldMin);
    EXPECT_EQ(GoldAmount(c.level, Highest), c.goldMax);
    EXPECT_EQ(GemsAmount(c.level, Lowest), c.gemsMin);
    EXPECT_EQ(GemsAmount(c.level, Highest), c.gemsMax);
  }
}

TEST(RewardAmounts, DrawsComeInTheListedOrder) {
  // The first three numbers would add up to 60; the expected 3 shows that the sum is dropped,
  // though its draws are still taken.
  ScriptedDraw draw({10, 20, 30, 3});
  EXPECT_EQ(ExperienceAmount(1, draw.AsDraw()), 3);  // level 1: a fourth draw replaces the sum
  EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{0, 2}, {0, 0}, {0, 0}, {1, 7}}));

  ScriptedDraw gold({7, 8, 9});
  EXPECT_EQ(GoldAmount(12, gold.AsDraw()), 7 * 8 + 9);
  EXPECT_EQ(gold.asked, (std::vector<std::pair<int, int>>{{6, 13}, {6, 13}, {5, 11}}));
}

// An empty range takes no number from the seeded source, so a visit replays exactly.
TEST(RewardAmounts, EmptyRangeTakesNoNumber) {
  // Two sources with one seed stay in step only if the empty ranges below take nothing from `a`.
  engine::Random a(42), b(42);
  const Draw draw = DrawFrom(a);
  EXPECT_EQ(draw(3, 3), 3);
  EXPECT_EQ(draw(5, 2), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(draw(0, 100), b.Range(0, 100));
}

TEST(RewardAmounts, LevelUpRule) {
  struct Case {
    int level, exp, gained, postedExp, postedLevel;
  };
  // The level 30 row lands exactly on the need and posts 0 with the next level. The level 1 row
  // with 6 gained from 0 stays below it, so its posted level is 0.
  for (const Case& c : {Case{1, 14, 6, 5, 2}, Case{1, 0, 6, 6, 0}, Case{29, 2470, 40, 37, 30},
                        Case{30, 2930, 37, 0, 31}, Case{2, 100, 1, 83, 3},
                        Case{49, 94795, 1, 0, 50}, Case{50, 1234, 0, 0, 50}}) {
    SCOPED_TRACE(c.level);
    const LevelUp up = ApplyExperience(c.level, c.exp, c.gained);
    EXPECT_EQ(up.exp, c.postedExp);
    EXPECT_EQ(up.level, c.postedLevel);
  }
}

TEST(RewardAmounts, TotalsStopAtTheCap) {
  EXPECT_EQ(CappedTotal(999'999'950, 50), 999'999'999);
  EXPECT_EQ(CappedTotal(999'999'999, 2510), 999'999'999);
  EXPECT_EQ(CappedTotal(100, 50), 150);
}

TEST(RarityRoll, TierBoundaries) {
  struct Case {
    int level, c, tier;
  };
  // Most rows come in pairs on the two sides of a threshold, so a comparison that is off by one
  // fails here.
  for (const Case& c :
       {Case{1, 99, 1}, Case{9, 99, 1}, Case{10, 80, 1}, Case{10, 81, 2}, Case{25, 70, 1},
        Case{25, 71, 2}, Case{25, 80, 2}, Case{25, 81, 3}, Case{35, 90, 3}, Case{35, 91, 4},
        Case{45, 98, 4}, Case{45, 99, 5}, Case{50, 99, 5}, Case{50, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.c);
    EXPECT_EQ(RarityTier(c.level, c.c), c.tier);
  }
  EXPECT_EQ(Tier(1).name, "Common");
  EXPECT_EQ(Tier(6).colour, (engine::Color{0.6f, 0.1f, 0.1f, 1}));
}

TEST(MaterialReward, EachTierAndPickHasItsOwnCell) {
  std::set<int> ids;
  for (int tier = 1; tier <= 6; ++tier)
    for (int pick = 1; pick <= 12; ++pick) {
      const profile::Material* row = profile::MaterialOfTier(tier, pick);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->id, 12 * (tier - 1) + pick);
      ids.insert(row->id);
    }
  // A set drops duplicates, so 72 entries prove that no two tier and pick pairs share a cell.
  EXPECT_EQ(ids.size(), 72u);
  EXPECT_EQ(profile::FindMaterial(0), nullptr);
  EXPECT_EQ(profile::FindMaterial(73), nullptr);
  EXPECT_EQ(profile::FindMaterialByPictureKey("BasilliskClaw"), profile::FindMaterial(41));

  ScriptedDraw draw({85, 7});
  const MaterialPick pick = DrawMaterial(25, draw.AsDraw());
  EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{0, 100}, {1, 13}}));  // tier draw first
  EXPECT_EQ(pick.tier, 3);
  EXPECT_EQ(pick.id, 31);
}

TEST(MaterialReward, CellArithmetic) {
  const std::string start = profile::starting::MaterialsInventory();
  struct Case {
    const char* before;
    const char* after;
  };
  for (const Case& c : {Case{"000", "001"}, Case{"009", "010"}, Case{"099", "100"},
                        Case{"998", "999"}, Case{"999", "999"}}) {
    SCOPED_TRACE(c.before);
    std::string inventory = start;
    // A cell is three digits and a comma, so material 72 starts at 71 * 4 = 284.
    inventory.replace(284, 3, c.before);  // material 72 is the last cell
    const auto raised = RaiseMaterial(inventory, 72);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->substr(284, 3), c.after);
    // Everything before the edited cell must come back unchanged.
    EXPECT_EQ(raised->substr(0, 284), inventory.substr(0, 284));
  }
  std::string first = start;
  first.replace(0, 3, "041");
  EXPECT_EQ(RaiseMaterial(first, 1)->substr(0, 4), "042,");
  EXPECT_FALSE(RaiseMaterial(start.substr(0, 200), 72));   // a short reply
  EXPECT_FALSE(RaiseMaterial("Server error" + start, 1));  // not an inventory at all
  EXPECT_FALSE(RaiseMaterial(start, 73));
}

TEST(RecipeReward, PicksAndOwnsTheRecipe) {
  // At level 15 the 85 rolls tier 2, and that tier sets the last range to (11, 21); the 15 is then
  // the item itself.
  ScriptedDraw draw({2, 85, 15});
  const RecipePick recipe = DrawRecipe(15, draw.AsDraw());
  EXPECT_EQ(draw.asked, (std::vector<std::pair<int, int>>{{1, 7}, {0, 100}, {11, 21}}));
  EXPECT_EQ(recipe.kind, 2);
  EXPECT_EQ(recipe.tier, 2);
  EXPECT_EQ(GearInventoryKey(recipe.kind), "Inventory_Gear_Armors");
  EXPECT_EQ(RecipeName(2, 15), "Desert blade hood");
  EXPECT_EQ(RecipeName(4, 36), "Archbishop gloves");
  EXPECT_EQ(RecipeName(1, 41), "");

  std::string inventory = profile::starting::ArmorsInventory();
  // State digits are separated by commas, so item 15 sits at 14 * 2 = 28, and sixty items take 60
  // + 59 = 119 characters.
  inventory[28] = '0';
  const auto owned = OwnRecipe(inventory, 15);
  ASSERT_TRUE(owned);
  EXPECT_EQ(owned->size(), 119u);
  EXPECT_EQ((*owned)[28], '1');
  int changed = 0;
  // Counts the characters that differ, so a write that also touched another item would fail.
  for (std::size_t i = 0; i < owned->size(); ++i) changed += (*owned)[i] != inventory[i];
  EXPECT_EQ(changed, 1);
  for (char state : {'1', '2'}) {
    inventory[28] = state;
    EXPECT_FALSE(OwnRecipe(inventory, 15));
  }
  EXPECT_FALSE(OwnRecipe(inventory.substr(0, 20), 15));
}

TEST(ClassLevelPoint, RaisesTheCurrentClass) {
  struct Case {
    const char* before;
    const char* after;
  };
  // The last digit names the current class. With 2 the second level goes from 5 to 6; with 8 no
  // class is named and the string comes back as it was.
  for (const Case& c :
       {Case{"0999,0000,0000,0000,0000,0000,1", "1000,0000,0000,0000,0000,0000,1"},
        Case{"1000,0000,0000,0000,0000,0000,1", "1000,0000,0000,0000,0000,0000,1"},
        Case{"0003,0005,0000,0000,0000,0007,2", "0003,0006,0000,0000,0000,0007,2"},
        Case{"0003,0005,0000,0000,0000,0007,8", "0003,0005,0000,0000,0000,0007,8"}}) {
    SCOPED_TRACE(c.before);
    EXPECT_EQ(RaiseClassLevel(c.before), c.after);
  }
  EXPECT_FALSE(RaiseClassLevel("0003,0005"));
}

TEST(ChestSteps, SequencesAndPassedOverChances) {
  // Collects the steps from counter `first` up to the end, which is itself left out of the result.
  auto run = [](ChestPlan plan, int first, std::deque<int> numbers) {
    ScriptedDraw draw(std::move(numbers));
    std::vector<Step> steps;
    int n = first;
    for (Step s = NextStep(plan, n, draw.AsDraw()); s != Step::End;
         s = NextStep(plan, n, draw.AsDraw()))
      steps.push_back(s);
    return steps;
  };
  using S = Step;
  // A defeat: gold and three materials; draws are the step's own, not the list's.
  EXPECT_EQ(run({true, 60, 15}, 0, {}),
            (std::vector<S>{S::Gold, S::Material, S::Material, S::Material}));
  // A victory whose chances both fail: experience, gold, then eleven materials.
  const auto bare = run({false, 60, 15}, 0, {75, 60});
  // Experience, gold and the materials of counters 4..14 make 2 + 11 = 13.
  ASSERT_EQ(bare.size(), 13u);
  EXPECT_EQ(bare[1], S::Gold);
  EXPECT_EQ(bare[2], S::Material);
  // Both come up (76 and 61 are the first that do).
  const auto full = run({false, 60, 15}, 0, {76, 61});
  ASSERT_EQ(full.size(), 15u);
  EXPECT_EQ(full[2], S::Gems);
  EXPECT_EQ(full[3], S::Recipe);
  // The daily chest from step 1 with its 50 and 20: gold first, 16 materials.
  const auto daily = run({false, 50, 20}, 1, {10, 51});
  EXPECT_EQ(daily.front(), S::Gold);
  EXPECT_EQ(daily[1], S::Recipe);
  // Gold, the recipe and the materials of counters 4..19 make 2 + 16 = 18; the draw of 10 loses
  // the gems.
  EXPECT_EQ(daily.size(), 18u);
  EXPECT_EQ(run({false, 60, 15}, 1, {0, 0}).size(), 12u);  // the four-hour chest at its least
  // The end stays the end.
  int n = 15;
  EXPECT_EQ(NextStep({false, 60, 15}, n, Lowest), S::End);
  EXPECT_EQ(NextStep({false, 60, 15}, n, Lowest), S::End);
  EXPECT_EQ(n, 15);
}

}  // namespace
}  // namespace skirmish::rewards

namespace skirmish::rewards {
namespace {

TEST(RaidRewards, TiersGoldAndSteps) {
  struct Case {
    int level;
    int64_t damage;
    int tiers;
  };
  // The rows at 349, 191999 and 139999 lie one below a bound and those at 700 and 192000 on one:
  // damage equal to a bound has already passed it.
  for (const Case& c : {Case{5, 349, 1}, Case{5, 400, 4}, Case{5, 700, 5}, Case{15, 2500, 3},
                        Case{25, 12345, 3}, Case{50, 60000, 3}, Case{50, 191999, 3},
                        Case{50, 192000, 5}, Case{45, 139999, 4}, Case{1, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.damage);
    EXPECT_EQ(RaidTiersReached(c.level, c.damage), c.tiers);
  }
  // Level 25 is in the 3200 band, so three tiers reached are worth 9600.
  EXPECT_EQ(RaidGoldBase(25) * 3, 9600);
  EXPECT_EQ(RaidGoldBase(50), 25600);
  EXPECT_EQ(RaidGoldBase(9), 200);
  EXPECT_EQ(RaidMaterialTier(50), 6);
  EXPECT_EQ(RaidMaterialTier(19), 2);
  for (auto [rank, materials] : {std::pair{0, 3}, {1, 6}, {3, 12}, {5, 18}}) {
    int n = 0;
    std::vector<Step> steps;
    for (Step s = NextRaidStep(n, rank); s != Step::End; s = NextRaidStep(n, rank))
      steps.push_back(s);
    // One step more than the materials, for the gold in front.
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(materials + 1)) << rank;
    EXPECT_EQ(steps.front(), Step::Gold);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), Step::Material), materials);
  }
}

}  // namespace
}  // namespace skirmish::rewards
