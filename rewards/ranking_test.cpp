/*
 * Checks the ranking reply parser on literal strings, then drives the ranking page in a simulated
 * menu against scripted network replies. The page test is one running story: each fetch starts
 * from the rows the last one left, so its steps cannot be reordered.
 */
#include "rewards/ranking.h"

#include <gtest/gtest.h>

#include <string>

#include "rewards/testing/panel_world.h"

namespace skirmish::rewards {
namespace {

using engine::ScriptedReply;

// Entry i carries the number 100 - i: Entries(2) is "Player1/99/Player2/98/", and Entries(1, 50)
// is "Player50/50/".
std::string Entries(int count, int from = 1) {
  std::string reply;
  for (int i = from; i < from + count; ++i)
    reply += "Player" + std::to_string(i) + "/" + std::to_string(100 - i) + "/";
  return reply;
}

TEST(RankingReply, CutsUpToTwentyEntriesAndRefusesADamagedOne) {
  const auto twenty = ParseRanking(Entries(21));  // the twenty-first is ignored
  ASSERT_TRUE(twenty);
  ASSERT_EQ(twenty->size(), 20u);
  EXPECT_EQ((*twenty)[19].name, "Player20");
  EXPECT_EQ((*twenty)[19].number, 80);

  // An empty name is accepted, and leading zeros still read as decimal.
  const auto odd = ParseRanking("/0042/Ann/7/");
  ASSERT_TRUE(odd);
  EXPECT_EQ((*odd)[0].name, "");
  EXPECT_EQ((*odd)[0].number, 42);
  // An empty reply is a valid list of no rows, unlike a damaged one.
  EXPECT_EQ(ParseRanking("")->size(), 0u);
  EXPECT_EQ(ParseRanking(Entries(12))->size(), 12u);  // a server with fewer players

  // One good entry at the front does not rescue a reply that breaks off later.
  for (const char* damaged : {"Ann/52/Bob/4", "Ann/52/Bob", "Ann/five/", "<html>"})
    EXPECT_FALSE(ParseRanking(damaged)) << damaged;
}

class RankingWorld : public testing::PanelWorld {
 public:
  RankingWorld() : PanelWorld(AddRanking) {}
  void OpenRanking() {
    EnterMenu();
    Click("SocialMenu");
    Click("RankingMenuEnable");
  }
};

TEST(RankingPage, FetchesOnFirstShowAndReloadsOneAtATime) {
  RankingWorld world;
  world.net().Script("Ranking.php", ScriptedReply::NetworkError());
  world.net().Script("Ranking.php", ScriptedReply::Text(Entries(20)).Delay(5));
  world.OpenRanking();
  world.Frames(1);
  EXPECT_EQ(world.Text("RankingStatus"), "Loading...");
  world.Click("Recharge");  // a tap while the fetch is out does nothing
  ASSERT_TRUE(world.RunUntil([&] { return world.Text("RankName20") == "Player20"; }, 300));
  EXPECT_EQ(world.Text("RankNumber1"), "99");
  EXPECT_EQ(world.Text("RankingStatus"), "");
  EXPECT_EQ(world.net().RequestsTo("Ranking.php").size(), 2u);  // the failure and its resend

  // A damaged reply changes nothing and says so; a shorter list clears the rows below it.
  world.net().Script("Ranking.php", ScriptedReply::Text(Entries(19, 50) + "Cut/4"));
  world.Click("Recharge");
  // Waits on the flag because a damaged reply leaves no new row to wait for.
  ASSERT_TRUE(world.RunUntil([&] { return !world.Get<Ranking>("Ranking").fetching(); }, 300));
  // Nineteen good entries from Player50 came before the cut one, so a partly applied list would
  // show here.
  EXPECT_EQ(world.Text("RankName1"), "Player1");
  EXPECT_NE(world.Text("RankingStatus"), "");
  world.net().Script("Ranking.php", ScriptedReply::Text(Entries(3, 50)));
  world.Click("Recharge");
  ASSERT_TRUE(world.RunUntil([&] { return world.Text("RankName1") == "Player50"; }, 300));
  EXPECT_EQ(world.Text("RankName4"), "");
  EXPECT_EQ(world.Text("RankNumber20"), "");
}

}  // namespace
}  // namespace skirmish::rewards
