#include "rewards/bounty_scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/starting_profile.h"
#include "rewards/testing/chest_world.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;

class ChestWorld : public testing::ChestWorld {
 public:
  BountySceneManager& Manager() { return Get<BountySceneManager>("BountySceneManager"); }

  // Taps the chest and waits for the first reward; then taps next until the visit ends. The
  // number of rewards shown.
  int OpenAndTapThrough() {
    Click("Chest");
    EXPECT_TRUE(RunUntil([&] { return Manager().opened(); }, 200));
    const std::string& first = Get<engine::ui::Label>("nameMat").text;
    firstShown = std::stoi(first.substr(2));  // "+ N"
    int shown = 1;
    while (!Manager().ending()) {
      Click("ShowNext");
      if (!Manager().ending()) ++shown;
    }
    return shown;
  }
  int firstShown = 0;
};

TEST(BountyScene, DefeatPaysGoldAndThreeMaterialsThenLoadsTheMenuOnce) {
  ChestWorld world;
  world.ServeMaterials();
  world.Enter("Lose", "BountyBattle");
  EXPECT_EQ(world.engine.time().timeScale, 1);
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "Correct");

  world.Manager().ShowNext();  // before the chest opens (its button is not even shown yet)
  world.Frames(2);
  EXPECT_TRUE(world.Posted("Gold", "GoldPost").empty());

  world.Click("Chest");
  world.Click("Chest");  // a second tap while it shrinks does nothing
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Gold");
  for (int i = 0; i < 3; ++i) {
    world.Click("ShowNext");
    EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Common");  // level 1
    EXPECT_FALSE(world.Manager().ending());
  }
  world.Click("ShowNext");
  world.Manager().ShowNext();  // a tap after the end does nothing more
  EXPECT_TRUE(world.Manager().ending());
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 400));
  world.Frames(5);

  EXPECT_EQ(world.Posted("ClasesLevels", "ClaseslevelsPost"),
            std::vector<std::string>{"0005,1000,0000,0000,0000,0000,2"});
  const auto gold = world.Posted("Gold", "GoldPost");
  ASSERT_EQ(gold.size(), 1u);
  EXPECT_GE(std::stoi(gold[0]), 105);
  EXPECT_LE(std::stoi(gold[0]), 111);
  // One read; each write carries every material shown so far.
  EXPECT_EQ(world.net().RequestsTo("GetData.php").size(), 1u);
  const auto sent = world.Posted("Inventory_Materials", "InventorymaterialsPost");
  ASSERT_FALSE(sent.empty());
  for (std::size_t i = 0; i < sent.size(); ++i)
    EXPECT_EQ(world.MaterialsAdded(sent[i]), static_cast<int>(i) + 1);
  EXPECT_EQ(
      world.MaterialsAdded(world.LastWritten("Inventory_Materials", "InventorymaterialsPost")), 3);
}

TEST(BountyScene, VictoryShowsThirteenToFifteenRewardsAndPaysTheLevelAfterTheExperience) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    ChestWorld world;
    world.ServeMaterials();
    world.engine.random().Seed(seed);
    world.Enter("Victory", "BountyBattle");
    const int shown = world.OpenAndTapThrough();
    EXPECT_GE(shown, 13);
    EXPECT_LE(shown, 15);
    ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 600));
    world.Frames(5);
    const auto exp = world.Posted("Exp", "ExpPost");
    ASSERT_EQ(exp.size(), 1u);
    // Level 1 with 14: any amount reaches 15, so the rest and then level 2.
    EXPECT_EQ(exp[0], std::to_string(14 + world.firstShown - 15));
    EXPECT_EQ(world.Posted("Level", "LevelPost"), std::vector<std::string>{"2"});
    std::vector<std::string> order;
    for (const auto& r : world.net().RequestsTo("PlayerData.php"))
      order.push_back(*r.Section("ThingPost"));
    const auto expAt = std::find(order.begin(), order.end(), "Exp");
    ASSERT_NE(expAt, order.end());
    EXPECT_EQ(*(expAt + 1), "Level");
    EXPECT_EQ(
        world.MaterialsAdded(world.LastWritten("Inventory_Materials", "InventorymaterialsPost")),
        11);
  }
}

TEST(BountyScene, TimerChestsPostTheirOpeningTimeAndStartAtGold) {
  struct Case {
    const char* result;
    const char* thing;
    int least, most;
  };
  for (const Case& c :
       {Case{"BountyDaily", "DailyChest10", 17, 19}, Case{"Bounty4Hours", "HoursChest4", 12, 14}}) {
    SCOPED_TRACE(c.result);
    ChestWorld world;
    world.ServeMaterials();
    world.Enter(c.result, c.result);
    world.Click("Chest");
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
    EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Gold");
    int shown = 1;
    while (!world.Manager().ending()) {
      world.Click("ShowNext");
      if (!world.Manager().ending()) ++shown;
    }
    EXPECT_GE(shown, c.least);
    EXPECT_LE(shown, c.most);
    ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 600));
    EXPECT_EQ(world.Posted(c.thing, c.thing), std::vector<std::string>{"5/3/2026 9:7:3"});
    EXPECT_TRUE(world.Posted("ClasesLevels", "ClaseslevelsPost").empty());
    EXPECT_TRUE(world.Posted("Exp", "ExpPost").empty());
  }
}

// A reply that is not an inventory is asked again and changes nothing; failures are resent.
TEST(BountyScene, MaterialReadIsCheckedAndResent) {
  ChestWorld world;
  world.net().Script("GetData.php", ScriptedReply::NetworkError());
  world.net().Script("GetData.php", ScriptedReply::Text("<html>busy</html>"));
  world.net().Script("GetData.php",
                     ScriptedReply::Text(profile::starting::MaterialsInventory().substr(0, 100)));
  world.ServeMaterials();
  world.Enter("Lose", "BountyBattle");
  const std::string before = world.store().GetString(keys::kInventoryMaterials);
  world.Click("Chest");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  world.Click("ShowNext");  // the first material
  ASSERT_TRUE(world.RunUntil(
      [&] { return !world.Posted("Inventory_Materials", "InventorymaterialsPost").empty(); }, 600));
  EXPECT_EQ(world.net().RequestsTo("GetData.php").size(), 4u);
  EXPECT_EQ(world.store().GetString(keys::kInventoryMaterials), before);
  EXPECT_EQ(world.MaterialsAdded(world.Posted("Inventory_Materials", "InventorymaterialsPost")[0]),
            1);
}

// Materials shown while the read is still out are all paid on top of the one reply, and the
// menu waits (behind the cover) until each is queued.
TEST(BountyScene, OverlappingMaterialStepsKeepEveryIncrease) {
  ChestWorld world;
  world.ServeMaterials(ScriptedReply::Text(profile::starting::MaterialsInventory()).Delay(30));
  world.Enter("Lose", "BountyBattle");
  world.Click("Chest");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  for (int i = 0; i < 4; ++i) world.Click("ShowNext");  // three materials and the end at once
  EXPECT_TRUE(world.Manager().ending());
  EXPECT_TRUE(world.engine.Find("backCharge") != nullptr);
  world.Frames(3);
  EXPECT_FALSE(world.InScene("MainMenu"));
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 600));
  const std::string last = world.LastWritten("Inventory_Materials", "InventorymaterialsPost");
  EXPECT_EQ(world.MaterialsAdded(last), 3);
}

}  // namespace
}  // namespace skirmish::rewards
