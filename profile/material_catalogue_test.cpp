/*
 * Checks the catalogue against a second, hand-written copy of the gathering lookup, so a row moved
 * or edited by mistake shows up as a disagreement. Further tests cover names and picture paths
 * that don't follow from each other, the table's id order, the chests' spelling, and the fit
 * between material ids and the inventory string.
 */
#include "profile/material_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "profile/materials_inventory.h"

namespace skirmish::profile {
namespace {

// The gathering lookup as the game design fixes it, with ids 64..70 as this game numbers them:
// per place and pick, the material of tiers 1..6.
struct LookupRow {
  GatheringPlace place;
  int pick;
  // The material of tier t stands at index t - 1.
  int ids[kMaterialTiers];
};
// Four places with three picks each make twelve rows, and six tiers make 72 entries.
constexpr LookupRow kLookup[] = {
    {GatheringPlace::Mine, 1, {1, 14, 25, 38, 49, 61}},
    {GatheringPlace::Mine, 2, {10, 22, 34, 46, 50, 63}},
    {GatheringPlace::Mine, 3, {7, 13, 26, 47, 58, 72}},
    {GatheringPlace::Space, 1, {4, 23, 28, 37, 53, 66}},
    {GatheringPlace::Space, 2, {5, 21, 29, 45, 52, 65}},
    {GatheringPlace::Space, 3, {12, 24, 30, 48, 57, 69}},
    {GatheringPlace::Sea, 1, {2, 15, 31, 40, 54, 64}},
    {GatheringPlace::Sea, 2, {8, 17, 32, 43, 55, 67}},
    {GatheringPlace::Sea, 3, {11, 19, 36, 42, 56, 71}},
    {GatheringPlace::Forest, 1, {9, 18, 27, 39, 51, 62}},
    {GatheringPlace::Forest, 2, {6, 20, 33, 41, 59, 68}},
    {GatheringPlace::Forest, 3, {3, 16, 35, 44, 60, 70}},
};

TEST(MaterialCatalogue, GatheringLookupCoversEveryIdOnceAndAgreesWithTheRows) {
  std::set<int> seen;
  for (const LookupRow& row : kLookup) {
    for (int tier = 1; tier <= kMaterialTiers; ++tier) {
      const int id = row.ids[tier - 1];
      SCOPED_TRACE(std::string(GatheringPlaceName(row.place)) + " pick " +
                   std::to_string(row.pick) + " tier " + std::to_string(tier));
      EXPECT_EQ(GatheredMaterial(row.place, tier, row.pick), id);
      EXPECT_EQ(MaterialTier(id), tier);
      seen.insert(id);
    }
  }
  // The loops make 72 lookups, so 72 different ids mean that none came twice. With 1 as the
  // smallest and 72 as the largest, no id is left out.
  EXPECT_EQ(seen.size(), 72u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 72);
  // One step outside the limits: tiers 0 and 7, then pick 4.
  EXPECT_EQ(GatheredMaterial(GatheringPlace::Mine, 0, 1), std::nullopt);
  EXPECT_EQ(GatheredMaterial(GatheringPlace::Mine, 7, 1), std::nullopt);
  EXPECT_EQ(GatheredMaterial(GatheringPlace::Mine, 1, 4), std::nullopt);
}

TEST(MaterialCatalogue, NamesPicturesAndTiersOfTheAwkwardRows) {
  struct Case {
    int id;
    const char* name;
    const char* picture;
    int tier;
  };
  const Case cases[] = {
      {1, "Iron Ingot", "Materials/IronIngot", 1},
      {5, "Dense oil", "Materials/DenseOil", 1},
      {12, "JACK-5", "Materials/JACK-5", 1},
      {13, "Sunlight", "Materials/Sunlight", 2},
      {21, "DL6 chipset", "Materials/DL6Chipset", 2},
      {41, "Basilisk Claw", "Materials/BasiliskClaw", 4},
      {57, "Mecatech 777", "Materials/Mecatech777", 5},
      {64, "First Law Cloth", "Materials/FirstLawCloth", 6},
      {72, "Obsidium", "Materials/Obsidium", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Material* material = FindMaterial(c.id);
    // An assert, since the lines below read through the pointer.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->id, c.id);
    EXPECT_EQ(material->name, c.name);
    EXPECT_EQ(MaterialPicturePath(*material), c.picture);
    EXPECT_EQ(MaterialTier(c.id), c.tier);
  }
  EXPECT_EQ(FindMaterial(0), nullptr);
  EXPECT_EQ(FindMaterial(73), nullptr);
  EXPECT_EQ(MaterialTier(0), std::nullopt);
}

TEST(MaterialCatalogue, EveryRowHasItsOwnIdPictureAndDescription) {
  std::set<std::string_view> pictures;
  // Counts along with the rows, so a swapped, repeated or missing id fails at the row where it
  // happens.
  int expectedId = 1;
  for (const Material& material : MaterialCatalogue()) {
    EXPECT_EQ(material.id, expectedId++);
    EXPECT_FALSE(material.description.empty()) << material.id;
    // insert reports false for a key already in the set, which catches two materials sharing one
    // picture.
    EXPECT_TRUE(pictures.insert(material.pictureKey).second) << material.pictureKey;
  }
  EXPECT_EQ(expectedId, 73);
}

TEST(MaterialCatalogue, TheChestsSpellingOfBasiliskClawFindsTheSameMaterial) {
  ASSERT_NE(FindMaterialByPictureKey("BasilliskClaw"), nullptr);
  EXPECT_EQ(FindMaterialByPictureKey("BasilliskClaw")->id, 41);
  EXPECT_EQ(FindMaterialByPictureKey("BasiliskClaw")->id, 41);
  // An unknown key must give nullptr and not fall back to some row.
  EXPECT_EQ(FindMaterialByPictureKey("Unobtainium"), nullptr);
}

TEST(MaterialCatalogue, FirstAndLastMaterialOwnTheEndsOfTheInventoryString) {
  std::string inventory;
  for (int id = 1; id <= kMaterialCatalogueSize; ++id) {
    if (id > 1) inventory += ',';
    inventory += "000";
  }
  // 72 amounts of three digits and 71 commas: 216 + 71 = 287.
  ASSERT_EQ(inventory.size(), 287u);
  ASSERT_TRUE(WriteMaterialAmount(inventory, 1, 123));
  ASSERT_TRUE(WriteMaterialAmount(inventory, 72, 456));
  EXPECT_EQ(inventory.substr(0, 3), "123");
  // An amount and its comma take four characters, so material 72 starts at 71 x 4 = 284 and ends
  // the string.
  EXPECT_EQ(inventory.substr(284, 3), "456");
}

}  // namespace
}  // namespace skirmish::profile
