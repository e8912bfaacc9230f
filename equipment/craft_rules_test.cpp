/*
 * Checks the craft rules on plain strings, with no engine or store running. The helpers start from
 * the starting profile's inventories and overwrite just the entries a case needs, so the rest of
 * each string keeps its real layout. One table runs through the order of the refusals at their
 * exact limits; the other tests cover the arithmetic of the charge and the wording of the
 * refusals.
 */
#include "equipment/craft_rules.h"

#include <gtest/gtest.h>

#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/starting_profile.h"

namespace skirmish::equipment {
namespace {

// Materials not listed keep their starting count; an id listed twice ends with the later one.
std::string Materials(std::initializer_list<std::pair<int, int>> counts) {
  std::string inventory = profile::starting::MaterialsInventory();
  for (auto [id, count] : counts) profile::WriteMaterialAmount(inventory, id, count);
  return inventory;
}

// Item 1 is cleared before `itemId` is written, so the order matters for itemId 1: it still ends
// in `state`.
std::string Inventory(int itemId, profile::GearState state) {
  std::string inventory = profile::starting::HelmetsInventory();
  profile::WriteGearState(inventory, 1, profile::GearState::NotOwned);
  profile::WriteGearState(inventory, itemId, state);
  return inventory;
}

// Item 3 costs 150 Gold, 10 of material 5 and 4 of material 17.
constexpr int kItem = 3;
constexpr int kPrice = 150;
const Recipe kRecipe = {{{5, 10}, {17, 4}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};

TEST(CraftRules, TheChecksInTheirOrder) {
  using profile::GearState;
  // An empty `refusal` means the craft succeeds. Such a row must hold exactly the price and the
  // needs, because the checks below expect everything to be spent to zero.
  struct Case {
    const char* what;
    GearState state;
    const char* gold;
    int have5, have17;
    std::optional<CraftRefusal> refusal;
  };
  const Case cases[] = {
      {"Gold equal to the price, counts equal to the needs", GearState::RecipeOwned, "150", 10, 4,
       std::nullopt},
      {"one Gold short", GearState::RecipeOwned, "149", 10, 4, CraftRefusal::NotEnoughGold},
      {"one of a material short", GearState::RecipeOwned, "150", 10, 3,
       CraftRefusal::NotEnoughMaterials},
      {"Gold and materials short: the Gold is named", GearState::RecipeOwned, "0", 0, 0,
       CraftRefusal::NotEnoughGold},
      {"no recipe comes before everything", GearState::NotOwned, "0", 0, 0, CraftRefusal::NoRecipe},
      {"crafted already", GearState::Crafted, "9999", 99, 99, CraftRefusal::AlreadyCrafted},
      {"Gold that is no number", GearState::RecipeOwned, "-5", 10, 4, CraftRefusal::BadProfile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CraftValues now{c.gold, Materials({{5, c.have5}, {17, c.have17}}),
                          Inventory(kItem, c.state)};
    const auto plan = PlanCraft(now, kItem, kPrice, kRecipe);
    if (c.refusal) {
      ASSERT_TRUE(std::holds_alternative<CraftRefusal>(plan));
      EXPECT_EQ(std::get<CraftRefusal>(plan), *c.refusal);
    } else {
      ASSERT_TRUE(std::holds_alternative<CraftValues>(plan));
      const CraftValues& next = std::get<CraftValues>(plan);
      EXPECT_EQ(next.gold, "0");
      // A count takes three digits and a separator, so material n starts at 4 * (n - 1): 16 for
      // material 5, 64 for 17. The unchanged length shows that zero is written at full width.
      EXPECT_EQ(next.materials.substr(16, 3), "000");  // material 5
      EXPECT_EQ(next.materials.substr(64, 3), "000");  // material 17
      EXPECT_EQ(next.materials.size(), 287u);
      EXPECT_EQ(profile::ReadGearState(next.gearInventory, kItem), GearState::Crafted);
    }
  }
}

TEST(CraftRules, OnlyTheRecipeIsChargedAndAMaterialInTwoPairsMustCoverBoth) {
  const CraftValues now{"1000", Materials({{5, 12}, {17, 4}, {9, 7}}),
                        Inventory(kItem, profile::GearState::RecipeOwned)};
  // std::get throws if the plan is a refusal, which fails the test. Here 1000 - 150 leaves 850
  // Gold, 12 - 10 leaves 2 of material 5, and material 9 is outside the recipe.
  const auto next = std::get<CraftValues>(PlanCraft(now, kItem, kPrice, kRecipe));
  EXPECT_EQ(next.gold, "850");
  EXPECT_EQ(profile::ReadMaterialAmount(next.materials, 5), 2);
  EXPECT_EQ(profile::ReadMaterialAmount(next.materials, 9), 7);

  // The 12 of material 5 cover either pair alone, but the first leaves 5, short of the second 7.
  const Recipe twice = {{{5, 7}, {5, 7}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
  EXPECT_EQ(std::get<CraftRefusal>(PlanCraft(now, kItem, kPrice, twice)),
            CraftRefusal::NotEnoughMaterials);
}

// The texts are compared whole, so a change of wording or punctuation must be made here too.
TEST(CraftRules, RefusalTexts) {
  EXPECT_EQ(RefusalText(CraftRefusal::NoRecipe), "you don't have the recipe of this object!");
  EXPECT_EQ(RefusalText(CraftRefusal::AlreadyCrafted), "this object is already crafted!");
  EXPECT_EQ(RefusalText(CraftRefusal::NotEnoughGold), "you don't have enough gold.");
  EXPECT_EQ(RefusalText(CraftRefusal::NotEnoughMaterials),
            "you don't have enough crafting materials.");
}

}  // namespace
}  // namespace skirmish::equipment
