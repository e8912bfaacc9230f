#include "rewards/bounty_scene_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "profile/materials_inventory.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_write.h"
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
  // The amount the reward layer shows ("+ N").
  int ShownAmount() { return std::stoi(Get<engine::ui::Label>("nameMat").text.substr(2)); }
};

TEST(BountyScene, DefeatPaysGoldAndThreeMaterialsThenLoadsTheMenuOnce) {
  ChestWorld world;
  world.Enter("Lose", "BountyBattle");
  EXPECT_EQ(world.engine.time().timeScale, 1);
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "Correct");
  EXPECT_EQ(world.store().GetString(keys::kClasesLevels), "0005,1000,0000,0000,0000,0000,2");

  world.Manager().ShowNext();  // before the chest opens (its button is not even shown yet)
  world.Frames(2);
  EXPECT_TRUE(world.Posted("Gold", "GoldPost").empty());

  world.Click("Chest");
  world.Click("Chest");  // a second tap while it shrinks does nothing
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Gold");
  // Each reward is stored as it is shown, so the next builds on it.
  const int gold = std::stoi(world.store().GetString(keys::kGold));
  EXPECT_EQ(gold, 100 + world.ShownAmount());
  for (int i = 0; i < 3; ++i) {
    world.Click("ShowNext");
    EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Common");  // level 1
    EXPECT_EQ(world.MaterialsAdded(world.store().GetString(keys::kInventoryMaterials)), i + 1);
    EXPECT_FALSE(world.Manager().ending());
  }
  world.Click("ShowNext");
  world.Manager().ShowNext();  // a tap after the end does nothing more
  EXPECT_TRUE(world.Manager().ending());
  EXPECT_TRUE(world.engine.Find("backCharge") != nullptr);
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 400));
  world.Frames(5);

  EXPECT_EQ(world.Posted("ClasesLevels", "ClaseslevelsPost"),
            std::vector<std::string>{"0005,1000,0000,0000,0000,0000,2"});
  EXPECT_EQ(world.LastWritten("Gold", "GoldPost"), std::to_string(gold));
  EXPECT_GE(gold, 105);
  EXPECT_LE(gold, 111);
  // No read of the server: each write carries every material shown so far, on the stored base.
  EXPECT_TRUE(world.net().RequestsTo("GetData.php").empty());
  // (A write the scene change cut is sent again: the same value twice in a row.)
  std::vector<std::string> sent = world.Posted("Inventory_Materials", "InventorymaterialsPost");
  for (const auto& entry : profile::ProfileOutbox::Of(world.engine).Pending())
    if (entry.request.sections[1].value == "Inventory_Materials")
      sent.push_back(entry.request.sections[2].value);
  sent.erase(std::unique(sent.begin(), sent.end()), sent.end());
  ASSERT_EQ(sent.size(), 3u);
  for (std::size_t i = 0; i < sent.size(); ++i)
    EXPECT_EQ(world.MaterialsAdded(sent[i]), static_cast<int>(i) + 1);
  EXPECT_EQ(sent.back(), world.store().GetString(keys::kInventoryMaterials));
}

TEST(BountyScene, VictoryShowsThirteenToFifteenRewardsAndPaysTheLevelAfterTheExperience) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    ChestWorld world;
    world.engine.random().Seed(seed);
    world.Enter("Victory", "BountyBattle");
    const int shown = world.OpenAndTapThrough();
    EXPECT_GE(shown, 13);
    EXPECT_LE(shown, 15);
    ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 600));
    world.Frames(5);
    // Level 1 with 14: any amount reaches 15, so the rest and then level 2.
    EXPECT_EQ(world.LastWritten("Exp", "ExpPost"), std::to_string(14 + world.firstShown - 15));
    EXPECT_EQ(world.LastWritten("Level", "LevelPost"), "2");
    EXPECT_EQ(world.store().GetString(keys::kLevel), "2");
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

// A level-up in the experience step does not change the later steps of the same visit: at level
// 11 the gems are 2, at level 12 they would be 3.
TEST(BountyScene, EveryStepDrawsFromTheLevelTheVisitStartedWith) {
  int gemSteps = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    ChestWorld world;
    world.store().SetString(keys::kLevel, "11");
    world.store().SetString(keys::kExp, "92");
    world.engine.random().Seed(seed);
    world.Enter("Victory", "BountyBattle");
    world.Click("Chest");
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
    while (!world.Manager().ending()) {
      if (world.Get<engine::ui::Label>("rarityMat").text == "Gems") {
        ++gemSteps;
        EXPECT_EQ(world.Get<engine::ui::Label>("nameMat").text, "+ 2");
      }
      world.Click("ShowNext");
    }
    EXPECT_EQ(world.store().GetString(keys::kLevel), "12");
  }
  EXPECT_GT(gemSteps, 0) << "no seed showed the gem step";
}

// A timer chest draws its whole visit and pays it with its opening time as it starts, before
// anything is shown: a visit cut short at once has paid all, and the steps shown are the ones paid.
TEST(BountyScene, TimerChestsPayTheirWholeDrawWithTheOpeningTimeBeforeShowingIt) {
  struct Case {
    const char* result;
    const char* thing;
    int least, most, materials;
  };
  for (const Case& c : {Case{"BountyDaily", "DailyChest10", 17, 19, 16},
                        Case{"Bounty4Hours", "HoursChest4", 12, 14, 11}}) {
    SCOPED_TRACE(c.result);
    ChestWorld world;
    world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK").Delay(1000));
    world.Enter(c.result, c.result);
    // Before the chest is even tapped: the stamp first, then every reward, stored and queued.
    EXPECT_EQ(world.store().GetString(c.thing), "5/3/2026 9:7:3");
    const int gold = std::stoi(world.store().GetString(keys::kGold));
    EXPECT_GT(gold, 100);
    EXPECT_EQ(world.MaterialsAdded(world.store().GetString(keys::kInventoryMaterials)),
              c.materials);
    EXPECT_EQ(world.LastWritten("Inventory_Materials", "InventorymaterialsPost"),
              world.store().GetString(keys::kInventoryMaterials));
    const auto pending = profile::ProfileOutbox::Of(world.engine).Pending();
    ASSERT_FALSE(pending.empty());
    EXPECT_EQ(pending[0].request.sections[1].value, c.thing);
    EXPECT_EQ(pending[1].request.sections[1].value, "Gold");
    for (const auto& entry : pending) EXPECT_EQ(entry.action, pending[0].action) << "one action";
    const std::string paid = world.store().GetString(keys::kInventoryMaterials);

    world.Click("Chest");
    ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
    EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Gold");
    EXPECT_EQ(gold, 100 + world.ShownAmount()) << "the gold shown is the gold paid";
    int shown = 1, materials = 0;
    while (!world.Manager().ending()) {
      world.Click("ShowNext");
      if (world.Manager().ending()) break;
      ++shown;
      const std::string kind = world.Get<engine::ui::Label>("rarityMat").text;
      if (kind != "Gems" && !world.Get<engine::ui::Label>("nameMat").text.ends_with(" recipe"))
        ++materials;
    }
    EXPECT_GE(shown, c.least);
    EXPECT_LE(shown, c.most);
    EXPECT_EQ(materials, c.materials);
    EXPECT_EQ(world.store().GetString(keys::kInventoryMaterials), paid) << "nothing paid twice";
    EXPECT_EQ(profile::ProfileOutbox::Of(world.engine).Pending().size(), pending.size());
    EXPECT_TRUE(world.LastWritten("ClasesLevels", "ClaseslevelsPost").empty());
    EXPECT_TRUE(world.LastWritten("Exp", "ExpPost").empty());
  }
}

// The daily chest opened while a purchase's writes are still held by a slow server: its gold
// builds on the purchase's, and both reach the server in order.
TEST(BountyScene, AChestAfterAPurchaseStillOutBuildsOnIt) {
  ChestWorld world;
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK").Delay(10));
  profile::CommitAction(world.engine, {{keys::kGold, "40"}},
                        {profile::ProfileWriteRequest("ann", "Gold", "40")});
  world.Enter("BountyDaily", "BountyDaily");
  const int paid = std::stoi(world.store().GetString(keys::kGold));
  world.Click("Chest");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  EXPECT_EQ(paid, 40 + world.ShownAmount());
  ASSERT_TRUE(world.RunUntil(
      [&] { return profile::ProfileOutbox::Of(world.engine).Pending().empty(); }, 3000));
  // (The purchase's write, cut by the scene change, is sent again first.)
  std::vector<std::string> gold = world.Posted("Gold", "GoldPost");
  gold.erase(std::unique(gold.begin(), gold.end()), gold.end());
  EXPECT_EQ(gold, (std::vector<std::string>{"40", std::to_string(paid)}));
}

}  // namespace
}  // namespace skirmish::rewards
