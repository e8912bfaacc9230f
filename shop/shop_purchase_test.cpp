/*
 * Exercises the purchase planners on starting inventories, altered where a case needs it. The
 * tests cover the price boundaries of all twelve offers, the growth of a material stack up to its
 * limit, and the state and key of a bought recipe. Values that do not read are expected to give no
 * plan.
 */
#include "shop/shop_purchase.h"

#include <gtest/gtest.h>

#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/starting_profile.h"

namespace skirmish::shop {
namespace {

// A starting inventory in which one material is set to the given amount.
std::string Materials(int id, int amount) {
  std::string inventory = profile::starting::MaterialsInventory();
  profile::WriteMaterialAmount(inventory, id, amount);
  return inventory;
}

TEST(ShopPurchase, PricesAreMetExactlyAndOfferSixPaysGems) {
  struct Case {
    Goods goods;
    int offer;
    const char* currency;
    int price;
  } cases[] = {{Goods::Material, 1, "Gold", 100},  {Goods::Material, 2, "Gold", 300},
               {Goods::Material, 3, "Gold", 1000}, {Goods::Material, 4, "Gold", 3000},
               {Goods::Material, 5, "Gold", 5000}, {Goods::Material, 6, "Gems", 100},
               {Goods::Recipe, 1, "Gold", 1000},   {Goods::Recipe, 2, "Gold", 3000},
               {Goods::Recipe, 3, "Gold", 10000},  {Goods::Recipe, 4, "Gold", 30000},
               {Goods::Recipe, 5, "Gold", 50000},  {Goods::Recipe, 6, "Gems", 1000}};
  const std::string helmets = profile::starting::HelmetsInventory();
  for (const Case& c : cases) {
    // Buys the last material and the last helmet of the offer's tier: offer 3 takes material 36
    // and item 30.
    auto plan = [&](int have) {
      const std::string money = std::to_string(have);
      return c.goods == Goods::Material
                 ? PlanMaterialPurchase(c.offer, 12 * c.offer, money, Materials(1, 0))
                 : PlanRecipePurchase(c.offer, 1, 10 * c.offer, money, helmets);
    };
    const auto exact = plan(c.price);
    ASSERT_TRUE(exact) << c.offer;
    EXPECT_EQ(exact->currencyKey, c.currency);
    EXPECT_EQ(exact->currency, "0");
    EXPECT_EQ(plan(c.price + 7)->currency, "7");
    // One below the price must fail, which together with the exact price pins the comparison in
    // Pay from both sides.
    EXPECT_FALSE(plan(c.price - 1)) << c.offer;
  }
}

TEST(ShopPurchase, AMaterialGainsOneUpTo999AndAFullStackIsRefused) {
  // The carries from 9 to 010 and from 99 to 100 show that an amount keeps its three digits; 998
  // is the last stack that can still grow.
  struct Case {
    int before;
    const char* after;
  } cases[] = {{0, "001"}, {9, "010"}, {99, "100"}, {998, "999"}};
  for (const Case& c : cases) {
    const auto plan = PlanMaterialPurchase(1, 12, "100", Materials(12, c.before));
    ASSERT_TRUE(plan) << c.before;
    EXPECT_EQ(plan->inventoryKey, "Inventory_Materials");
    // An amount takes three digits and a separator, so material 12 begins at 4 * 11 = 44. The 72
    // amounts with 71 separators make 216 + 71 = 287 characters.
    EXPECT_EQ(plan->inventory.substr(44, 3), c.after);
    EXPECT_EQ(plan->inventory.size(), 287u);
  }
  EXPECT_FALSE(PlanMaterialPurchase(1, 12, "100", Materials(12, 999)));
  EXPECT_FALSE(PlanMaterialPurchase(1, 12, "100", "garbled"));
  // "100x" begins with the full price, so it would pass if the parser stopped at the first
  // character that is not a digit.
  for (const char* money : {"", "abc", "-50", "100x"})
    EXPECT_FALSE(PlanMaterialPurchase(1, 12, money, Materials(12, 0))) << money;
}

TEST(ShopPurchase, ARecipeOwnsItsItemInItsKindsInventoryOnce) {
  const auto plan = PlanRecipePurchase(2, 2, 17, "3000", profile::starting::ArmorsInventory());
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->inventoryKey, "Inventory_Gear_Armors");
  // Item 17 has its digit at 2 * 17 - 2 = 32, and '1' there marks the recipe as owned.
  EXPECT_EQ(plan->inventory[32], '1');
  std::string owned = profile::starting::ArmorsInventory();
  for (auto state : {profile::GearState::RecipeOwned, profile::GearState::Crafted}) {
    profile::WriteGearState(owned, 17, state);
    EXPECT_FALSE(PlanRecipePurchase(2, 2, 17, "3000", owned));
  }
  const char* keys[] = {"Inventory_Gear_Helmets", "Inventory_Gear_Armors",
                        "Inventory_Gear_Arms",    "Inventory_Gear_Legs",
                        "Inventory_Gear_Weapons", "Inventory_Gear_Trinkets"};
  // The helmets value can stand in for every kind here because only the key is compared, and the
  // planner picks that from kind.
  for (int kind = 1; kind <= 6; ++kind)
    EXPECT_EQ(PlanRecipePurchase(1, kind, 59, "1000", profile::starting::HelmetsInventory())
                  ->inventoryKey,
              keys[kind - 1]);
}

}  // namespace
}  // namespace skirmish::shop
