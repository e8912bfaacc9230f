/*
 * Plays the raid scene from end to end against scripted server replies, tapping its buttons by
 * name and then comparing what was shown, stored, posted and left in the outbox. The cases cover a
 * full payout after an unreadable reply, visits that must pay nothing, and a connection lost
 * partway through the payment. The stats text carries the damage in its second field and the
 * waiting flag in its third.
 */
#include "rewards/bounty_raid_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "rewards/testing/chest_world.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;

class RaidWorld : public testing::ChestWorld {
 public:
  BountyRaidManager& Manager() { return Get<BountyRaidManager>("BountyRaidManager"); }
  void EnterRaid(const std::string& stats) {
    // Answers the stats reads that no one-off reply is queued for, so a test can put a bad reply
    // ahead of the good one.
    net().ScriptAlways("GetData.php", ScriptedReply::Text(stats));
    Enter("None", "BountyRaid");
  }
  std::vector<profile::OutboxEntry> Pending() {
    return profile::ProfileOutbox::Of(engine).Pending();
  }
};

TEST(BountyRaid, PaysTheTiersOfTheServersDamageOnceWithTheClaimLast) {
  RaidWorld world;
  world.store().SetString(keys::kLevel, "25");
  // 9600 more would make 1000004600, so the total written at the end is expected to stop at
  // 999999999.
  world.store().SetString(keys::kGold, "999995000");
  world.net().Script("GetData.php", ScriptedReply::Text("<html>"));  // asked again
  world.EnterRaid("5/3/2024 18:4:9,12345,1");
  world.Click("Chest");  // before the server has answered: nothing
  EXPECT_FALSE(world.Manager().reduced);
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().confirmed(); }, 300));
  EXPECT_EQ(world.Manager().rank, 3);
  EXPECT_EQ(world.store().GetInt(keys::kRankValueRaid), 3);
  world.Click("Chest");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  EXPECT_EQ(world.Get<engine::ui::Label>("nameMat").text, "+ 9600");
  int materials = 0;
  for (;;) {
    world.Click("ShowNext");
    // The tap that passes the last material ends the visit and shows nothing new, so it is left
    // out of the count: 3 x 3 + 3 = 12.
    if (world.Manager().ending()) break;
    EXPECT_EQ(world.Get<engine::ui::Label>("rarityMat").text, "Rare");
    ++materials;
  }
  EXPECT_EQ(materials, 12);
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 200));
  EXPECT_EQ(world.LastWritten("Gold", "GoldPost"), "999999999");
  EXPECT_EQ(
      world.MaterialsAdded(world.LastWritten("Inventory_Materials", "InventorymaterialsPost")), 12);
  EXPECT_EQ(world.LastThingWritten(), "RaidBounty");
}

TEST(BountyRaid, NoRewardWaitingOrAVisitCutShortPaysNothing) {
  RaidWorld none;
  // The damage would earn tiers, but the flag is 0, so the visit goes straight to the menu.
  none.EnterRaid("5/3/2024 18:4:9,12345,0");
  ASSERT_TRUE(none.RunUntil([&] { return none.InScene("MainMenu"); }, 300));
  EXPECT_TRUE(none.Pending().empty());

  RaidWorld cut;
  cut.EnterRaid("5/3/2024 18:4:9,100,1");
  ASSERT_TRUE(cut.RunUntil([&] { return cut.Manager().confirmed(); }, 300));
  cut.Click("Chest");
  ASSERT_TRUE(cut.RunUntil([&] { return cut.Manager().opened(); }, 200));
  // This shows the first material, so gold and one material have been gathered, but the End step
  // that pays them is not reached.
  cut.Click("ShowNext");
  cut.Load("MainMenu");
  cut.Frames(3);
  EXPECT_TRUE(cut.Pending().empty());
  EXPECT_TRUE(cut.net().RequestsTo("PlayerData.php").empty());
}

// A payment whose reply is lost as the chest closes: the gold went once, and what is not yet
// taken stays in the durable outbox in order, the claim last, for the menu to send again (a claim
// the server has already taken is refused there and changes nothing), so no reward is lost and
// none paid twice.
TEST(BountyRaid, AReplyLostAtTheEndKeepsThePaymentAndTheClaimLastInTheOutbox) {
  RaidWorld world;
  world.store().SetString(keys::kLevel, "5");
  world.net().Script("PlayerData.php", ScriptedReply::Text("OK"));                  // gold
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError("reply lost"));  // materials
  world.EnterRaid("5/3/2024 18:4:9,100,1");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().confirmed(); }, 300));
  world.Click("Chest");
  ASSERT_TRUE(world.RunUntil([&] { return world.Manager().opened(); }, 200));
  while (!world.Manager().ending()) world.Click("ShowNext");
  ASSERT_TRUE(world.RunUntil([&] { return world.InScene("MainMenu"); }, 200));
  world.Frames(60);
  // The gold was acknowledged with OK, so the extra frames in the menu must not post it again.
  EXPECT_EQ(world.Posted("Gold", "GoldPost").size(), 1u);
  std::vector<std::string> waiting;
  for (const auto& entry : world.Pending())
    for (const auto& section : entry.request.sections)
      if (section.name == "ThingPost") waiting.push_back(section.value);
  EXPECT_EQ(waiting, (std::vector<std::string>{"Inventory_Materials", "RaidBounty"}));
  // Damage 100 at level 5 reaches one tier: 3 x 1 + 3 = 6.
  EXPECT_EQ(
      world.MaterialsAdded(world.LastWritten("Inventory_Materials", "InventorymaterialsPost")), 6);
}

}  // namespace
}  // namespace skirmish::rewards
