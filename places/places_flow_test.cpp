// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback: a player buys a material and a recipe in the shop, upgrades the Mine, enters it,
// picks the materials that turn up by sweeping the pointer over the pick area, and comes back to
// the menu with the server's inventories raised by exactly what the popups showed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "profile/gear_inventory.h"
#include "profile/material_catalogue.h"
#include "profile/materials_inventory.h"

namespace skirmish::places {
namespace {

constexpr const char* kName = "e2eplaces";
constexpr const char* kPassword = "pw 3";
// Indices of the profile download.
constexpr std::size_t kGold = 2, kGems = 3, kPlaces = 7, kHelmets = 11, kMaterials = 18;
constexpr int kFinds = 3;

// Taps over the Mine's pick area, 140 screen units apart (a rock's pick box is 154 across), but
// never on the popup's close button, whose neighbourhood four offset taps cover instead.
std::string Sweep() {
  std::string lines;
  for (int y = 280; y <= 1120; y += 140)
    for (int x = 100; x <= 680; x += 140)
      if (!(x == 380 && y == 420))
        lines += "tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
  for (const char* extra : {"310 350", "450 350", "310 490", "450 490"})
    lines += std::string("tap ") + extra + "\n";
  return lines;
}

class PlacesFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { world_.StartServer(); }
  // A fixed seed: the finds lie where the sweep of taps below reaches them.
  int Play(const std::string& script) { return world_.Play("phone", script, "--seed 7"); }
  std::vector<std::string> Profile() { return world_.DownloadProfile(kName, kPassword); }
  bool Write(const std::string& thing, const std::string& section, const std::string& value) {
    return world_.WriteProfile(kName, kPassword, thing, section, value);
  }
  skirmish::testing::ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-places"};
};

TEST_F(PlacesFlowTest, ShopAndMineChangeTheServersValuesByExactlyWhatWasBoughtAndFound) {
  ASSERT_EQ(Play(skirmish::testing::ShellWorld::RegisterLines(kName, kPassword) + "quit\n"), 0)
      << world_.Log();
  ASSERT_TRUE(Write("Gold", "GoldPost", "20000"));
  ASSERT_TRUE(Write("Gems", "GemsPost", "1000"));
  const std::vector<std::string> before = Profile();

  // The server's offer: material offer 1 is code 15 (material 5), recipe offer 1 code 13 (helmet
  // 3), material offer 6 code 75 (material 65) for 100 Gems. (A wait on a text waits until the
  // label contains it.)
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 20000
click ShopMenu
wait text RecipeOffer1Name Helmet 3 recipe
click BuyMat1
wait text ShopGold 19900
click BuyRecipe1
wait text ShopGold 18900
wait text BuyRecipe1Text Owned
click BuyMat6
wait text ShopGems 900
click PlacesMenu
click UpgradeMine
wait text MineLevel 1
wait text VisorCoinText 8900
click DisableLevelUpPanel
quit
)"),
            0)
      << world_.Log();
  // Writes still pending at the quit go out from the next start's loader, before its download.
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerGold 8900\nquit\n"), 0) << world_.Log();
  const std::vector<std::string> bought = Profile();
  EXPECT_EQ(bought[kGold], "8900");
  EXPECT_EQ(bought[kGems], "900");
  EXPECT_EQ(bought[kPlaces], "1,0,0,0");
  EXPECT_EQ(profile::ReadGearState(bought[kHelmets], 3), profile::GearState::RecipeOwned);
  EXPECT_EQ(*profile::ReadMaterialAmount(bought[kMaterials], 5),
            *profile::ReadMaterialAmount(before[kMaterials], 5) + 1);
  EXPECT_EQ(*profile::ReadMaterialAmount(bought[kMaterials], 65),
            *profile::ReadMaterialAmount(before[kMaterials], 65) + 1);

  std::string visit = "wait scene MainMenu\nclick PlacesMenu\nclick GoMine\nwait scene Mine\n";
  for (int find = 1; find <= kFinds; ++find)
    visit += "wait active Material\nframes 2\n" + Sweep() + "wait active HideLayer\ndump " +
             world_.PathOf("find" + std::to_string(find) + ".json") + "\nclick HideLayer\n";
  visit += "click ShowMenu\nclick ExitMine\nwait scene MainMenu\nwait text PlayerGold 8900\nquit\n";
  ASSERT_EQ(Play(visit), 0) << world_.Log();

  std::map<int, int> found;
  for (int find = 1; find <= kFinds; ++find) {
    std::ifstream in(world_.PathOf("find" + std::to_string(find) + ".json"));
    const nlohmann::json dump = nlohmann::json::parse(in);
    const auto* label = skirmish::testing::ShellWorld::FindObject(dump["objects"], "FoundName");
    ASSERT_NE(label, nullptr);
    const std::string name = (*label)["text"].get<std::string>();
    int id = 0;
    for (const profile::Material& m : profile::MaterialCatalogue())
      if (m.name == name) id = m.id;
    ASSERT_NE(id, 0) << name;
    ++found[id];
  }
  const std::vector<std::string> after = Profile();
  for (int id = 1; id <= profile::kMaterialCount; ++id)
    EXPECT_EQ(*profile::ReadMaterialAmount(after[kMaterials], id),
              *profile::ReadMaterialAmount(bought[kMaterials], id) + found[id])
        << id;
}

}  // namespace
}  // namespace skirmish::places
