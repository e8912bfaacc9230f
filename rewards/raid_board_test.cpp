/*
 * Tests the raid board from its parsers up to the full page in a menu world with scripted server
 * replies. The page tests open the board through the same taps a player makes, run frames until
 * the stats have been read, then check labels, buttons, stored values and request counts. The
 * clock is moved by hand to reach the edge of the cooldown, and the request counts show that one
 * poll cycle runs at a time.
 */
#include "rewards/raid_board.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "profile/profile_keys.h"
#include "rewards/testing/panel_world.h"

namespace skirmish::rewards {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;

TEST(RaidBoardReply, CutsTheBoardAndTheCountdown) {
  const auto board = ParseRaidBoard("Leviathan/9500000/3 and more");
  ASSERT_TRUE(board);
  EXPECT_EQ(board->name, "Leviathan");
  EXPECT_EQ(board->lifeText, "9500000");
  EXPECT_EQ(board->day, 3);
  // In turn: no day after the second slash, a life that is not a number, no slash at all, an empty
  // reply, and a day that is not a digit.
  for (const char* bad : {"Leviathan/9500000/", "Leviathan/95x/3", "Leviathan", "", "a/1/x"})
    EXPECT_FALSE(ParseRaidBoard(bad)) << bad;
  EXPECT_EQ(CountdownText(45 * 60 + 7), "00:45:07");
  EXPECT_EQ(CountdownText(3600 + 1), "01:00:01");
}

class RaidBoardWorld : public testing::PanelWorld {
 public:
  // The level has to be in the profile because the tiers reached depend on it as well as on the
  // damage.
  RaidBoardWorld() : PanelWorld(AddRaidBoard) { profile.Set(keys::kLevel, "25"); }
  void OpenBoard(const std::string& stats) {
    net().ScriptAlways("RaidBoss.php", ScriptedReply::Text("Leviathan/9500000/3"));
    EnterMenu();
    // Scripted only after EnterMenu, because entering the menu makes its own request to the same
    // page for the profile download, which must not be answered with raid stats.
    net().ScriptAlways("GetData.php", ScriptedReply::Text(stats));
    Click("FightMenu");
    Click("RaidMenu");
  }
  RaidManager& Board() { return Get<RaidManager>("RaidManager"); }
  bool Interactable(const std::string& button) {
    return Get<engine::ui::Button>(button).interactable;
  }
};

TEST(RaidBoardPage, ShowsTheBossTheTiersAndTheReward) {
  RaidBoardWorld world;
  // The last fight at 11:52:57 on the world's clock (12:00:00): 423 s ago.
  world.OpenBoard("2/3/2026 11:52:57,12345,1");
  ASSERT_TRUE(world.RunUntil([&] { return world.Board().setTime; }, 300));
  world.Frames(1);
  EXPECT_EQ(world.Text("lifeBossText"), "9500000/10000000");
  // Day 3 of a seven-day week: 7 - 3 = 4.
  EXPECT_EQ(world.Text("daysLeftText"), "Days left 4");
  EXPECT_EQ(world.Text("yourDmgText"), "Your damage: 12345");
  EXPECT_NEAR(world.Get<engine::ui::Image>("BossLife").fillAmount(), 0.95f, 1e-4);
  EXPECT_TRUE(world.Shown("BossPicture1"));
  EXPECT_EQ(world.store().GetInt(keys::kBossID), 1);
  EXPECT_EQ(world.store().GetString(keys::kLifeBoss), "9500000");
  EXPECT_TRUE(world.Shown("GoBountyRaid"));
  // Level 25 with 12345 damage reaches three tiers, so buttons 1 to 3 are open, 4 and 5 locked,
  // and the stored rank value is 3.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(world.Interactable("Tier" + std::to_string(k)), k <= 3);
  EXPECT_EQ(world.store().GetInt(keys::kRankValueRaid), 3);
  // The countdown runs to the end of the 1800 s cooldown.
  EXPECT_EQ(world.Text("timeBossFightText"), "00:22:57");
  EXPECT_FALSE(world.Interactable("GoBattleRaid"));
  world.now = {2026, 3, 2, 12, 22, 57};  // exactly 1800 s: still locked
  world.Frames(1);
  EXPECT_FALSE(world.Interactable("GoBattleRaid"));
  world.now = {2026, 3, 2, 12, 22, 58};
  world.Frames(1);
  EXPECT_EQ(world.Text("timeBossFightText"), "fight");
  EXPECT_TRUE(world.Interactable("GoBattleRaid"));
}

TEST(RaidBoardPage, OneCycleAtATimeRestartedWhenShownAgain) {
  RaidBoardWorld world;
  // A fight an hour ago, and a last field of 0, which means no reward waits, so the reward button
  // stays hidden.
  world.OpenBoard("2/3/2026 11:0:0,100,0");
  ASSERT_TRUE(world.RunUntil([&] { return world.Board().setTime; }, 300));
  EXPECT_FALSE(world.Shown("GoBountyRaid"));
  for (int i = 0; i < 3; ++i) world.Click("RaidRefresh");
  const std::size_t before = world.net().RequestsTo("RaidBoss.php").size();
  world.Frames(60 * 21);  // about two refreshes of one cycle
  const std::size_t polls = world.net().RequestsTo("RaidBoss.php").size() - before;
  // The upper bound is the real check: if each Reload had left its cycle running beside the
  // others, the count would be several times higher.
  EXPECT_GE(polls, 2u);
  EXPECT_LE(polls, 3u);
  EXPECT_EQ(world.net().RequestsTo("GetData.php").size(), 2u);  // the download and the stats once

  // Away and back: the board asks again at once.
  world.Click("FightMenu3");
  world.Frames(2);
  // Counted after leaving, so that the one extra request can come only from the page being shown
  // again.
  const std::size_t away = world.net().RequestsTo("RaidBoss.php").size();
  world.Click("RaidMenu");
  world.Frames(2);
  EXPECT_EQ(world.net().RequestsTo("RaidBoss.php").size(), away + 1);
}

TEST(RaidBoardPage, AReplyThatDoesNotReadIsAskedAgain) {
  RaidBoardWorld world;
  // This single reply is used first; the lasting one set in OpenBoard answers from the second
  // request on.
  world.net().Script("RaidBoss.php", ScriptedReply::Text("garbage"));
  world.OpenBoard("2/3/2026 11:0:0,100,0");
  ASSERT_TRUE(world.RunUntil([&] { return !world.Text("RaidStatus").empty(); }, 300));
  EXPECT_EQ(world.Text("lifeBossText"), "");
  // 12 seconds' worth of frames, enough to outlast the 10 second wait before the board is asked
  // for again.
  ASSERT_TRUE(world.RunUntil([&] { return world.Board().setTime; }, 60 * 12));
  EXPECT_EQ(world.Text("lifeBossText"), "9500000/10000000");
  EXPECT_EQ(world.Text("RaidStatus"), "");
}

}  // namespace
}  // namespace skirmish::rewards
