// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback: a player is refused a craft for each reason with its toast, then crafts a helmet with
// exactly its Gold and materials, wears it, and after a restart the menu shows it worn with the
// stats raised by its modifiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "gear/gear_catalogue.h"
#include "profile/materials_inventory.h"
#include "profile/starting_profile.h"
#include "profile/stats_string.h"

namespace skirmish::equipment {
namespace {

constexpr const char* kName = "e2ecraft";
constexpr const char* kPassword = "pw 2";
// The play lines that open helmet 1 on the forge's craft page.
constexpr std::string_view kOpenHelmet1 = R"(click ForgeMenu
click ForgeMenuCraft
click CraftHelmets
click Helmet1
)";
// The menu's stats of a new fighter, with the gear it starts in.
constexpr profile::StatValues kMenuStatsBefore = {6, 7, 6, 7, 6, 11, 1, 1};
// Indices of the profile download.
constexpr std::size_t kGold = 2, kStats = 5, kGear = 8, kHelmets = 11, kMaterials = 18;

class EquipmentFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { world_.StartServer(); }
  int Play(const std::string& script) { return world_.Play("phone", script); }
  std::vector<std::string> Profile() { return world_.DownloadProfile(kName, kPassword); }
  bool Write(const std::string& thing, const std::string& section, const std::string& value) {
    return world_.WriteProfile(kName, kPassword, thing, section, value);
  }
  skirmish::testing::ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-equipment"};
};

TEST_F(EquipmentFlowTest, ACraftedHelmetIsWornAndStaysWornAfterARestart) {
  ASSERT_EQ(Play(skirmish::testing::ShellWorld::RegisterLines(kName, kPassword) + "quit\n"), 0)
      << world_.Log();
  // Helmet 1 (a recipe a new account owns) costs 150 Gold, 4 of material 3 and 6 of material 10.
  std::string materials = profile::starting::MaterialsInventory();
  profile::WriteMaterialAmount(materials, 3, 4);
  profile::WriteMaterialAmount(materials, 10, 5);
  ASSERT_TRUE(Write("Inventory_Materials", "InventorymaterialsPost", materials));

  // 100 Gold: too little. Then 150, with one of material 10 short. Helmet 2: no recipe. Armour 1:
  // a new account's armour is crafted already.
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 100
wait text PlayerStats 6       7       6       7       6       11       1       1
)" + std::string(kOpenHelmet1) +
                 R"(wait text HelmetsCost 150
click CraftHelmetButton
wait text UserMessage(Clone) you don't have enough gold.
click Helmet2
wait text HelmetsName ???
click CraftHelmetButton
wait text UserMessage(Clone) you don't have the recipe of this object!
click CraftSelectHelmet
click CraftArmors
click Armor1
wait text ArmorsCost crafted
click CraftArmorButton
wait text UserMessage(Clone) this object is already crafted!
quit
)"),
            0)
      << world_.Log();
  ASSERT_TRUE(Write("Gold", "GoldPost", "150"));
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 150
)" + std::string(kOpenHelmet1) +
                 R"(wait text MaterialCount2 5/6
click CraftHelmetButton
wait text UserMessage(Clone) you don't have enough crafting materials.
quit
)"),
            0)
      << world_.Log();
  EXPECT_EQ(Profile()[kGold], "150");

  profile::WriteMaterialAmount(materials, 10, 6);
  ASSERT_TRUE(Write("Inventory_Materials", "InventorymaterialsPost", materials));
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 150
)" + std::string(kOpenHelmet1) +
                 R"(wait text MaterialCount2 6/6
click CraftHelmetButton
wait text HelmetsCost crafted
wait text VisorCoinText 0
click EquipMenu
click EnableHelmets
click EquipHelmet1
wait text HelmetToEquipName Basic bucket
click EquipButton
wait text HelmetWornName Basic bucket
frames 60
quit
)"),
            0)
      << world_.Log();

  // A new start: the menu shows the helmet worn.
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 0
wait text PlayerStats 6       7       7       7       7       11       1       1
click EquipMenu
click EnableHelmets
wait text HelmetWornName Basic bucket
quit
)"),
            0)
      << world_.Log();
  const std::vector<std::string> after = Profile();
  ASSERT_EQ(after.size(), 22u);
  EXPECT_EQ(after[kGold], "0");
  EXPECT_EQ(after[kMaterials], profile::starting::MaterialsInventory());
  EXPECT_EQ(after[kHelmets][0], '2');
  EXPECT_EQ(after[kGear].substr(0, 3), "001");
  // The stored stats are the menu's: a new fighter's, raised by the helmet's modifiers.
  const auto mods =
      profile::ReadStats(*gear::GearCatalogue::Default().Modifiers(gear::Slot::Helmet, 1)).value();
  profile::StatValues expected = kMenuStatsBefore;
  for (int i = 0; i < profile::kStatCount; ++i) expected[i] += mods[i];
  EXPECT_EQ(profile::ReadStats(after[kStats]).value(), expected);
}

}  // namespace
}  // namespace skirmish::equipment
