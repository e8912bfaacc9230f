// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback: a new account enters the menu (its chests open, its stamps being a day old),
// switches class, buys and equips a skill, switches the sound off and logs out; a ranked battle
// left unfinished costs its crowns once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "engine/prefs/prefs.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/profile_outbox.h"
#include "profile/server_requests.h"

namespace skirmish::profile {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "e2emenu";
constexpr const char* kPassword = "pw 1";
// The play lines that register the account through the login scene and reach the menu.
constexpr std::string_view kNewAccount = R"(wait scene Login
click StartSwapLeft
type namePlayer2 e2emenu
type password2 pw 1
type verifyPassword pw 1
click StartInsertDatabaseStart
wait scene MainMenu
)";
// The play lines that buy skill 25 (Mage, tier 2, 200 gold) from the menu with 5000 gold.
constexpr std::string_view kBuySkill25 = R"(click SkillsMenu2
click SkillsToUnlockMenu
wait active UnlockPage3
click SetSkillInfo25
wait text PriceSkillText 200
click Unlock
wait text VisorCoinText 4800
)";

class MainMenuFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { world_.StartServer(std::string(launcher::VersionGame())); }

  // Runs the shell on the phone's data folder with `args` (a script run or a prefs command);
  // returns its exit code, its output in Log().
  int Shell(const std::string& args) { return world_.Shell("phone", args); }
  int Play(const std::string& script) { return world_.Play("phone", script); }
  std::string Log() const { return world_.Log(); }
  std::string Pref(const std::string& key) { return world_.Pref("phone", key); }

  httplib::Headers LoginCookie() { return world_.LoginCookie(kName, kPassword); }
  std::vector<std::string> Profile() { return world_.DownloadProfile(kName, kPassword); }
  bool Write(const std::string& thing, const std::string& section, const std::string& value) {
    auto r = world_.Client().Post(
        "/PlayerData.php", LoginCookie(),
        httplib::MultipartFormDataItems{
            {"NamePost", kName, "", ""}, {"ThingPost", thing, "", ""}, {section, value, "", ""}});
    return r && r->status == 200;
  }
  const nlohmann::json* FindObject(const nlohmann::json& node, const std::string& name) {
    return skirmish::testing::ShellWorld::FindObject(node, name);
  }

  skirmish::testing::ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-menu"};
};

TEST_F(MainMenuFlowTest, ANewAccountPlaysThroughTheMenu) {
  const fs::path dump = world_.dir() / "menu.json";
  ASSERT_EQ(Play(std::string(kNewAccount) + R"(wait text PlayerName e2emenu
wait text PlayerGold 100
wait text PlayerStats 6       7       6       7       6       11       1       1
wait text PlayerLife 60
dump )" + dump.string() +
                 "\nquit\n"),
            0)
      << Log();
  {
    std::ifstream in(dump);
    const nlohmann::json tree = nlohmann::json::parse(in);
    // The loading screen has gone, and it had shown one tip with its title.
    const nlohmann::json* loading = FindObject(tree["objects"], "loadingMenu");
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE((*loading)["activeSelf"].get<bool>());
    int shownTips = 0;
    for (const auto& tip : (*FindObject(*loading, "Tips"))["children"])
      shownTips += tip["activeSelf"].get<bool>() ? 1 : 0;
    EXPECT_EQ(shownTips, 1);
    EXPECT_FALSE((*FindObject(*loading, "namemat"))["text"].get<std::string>().empty());
  }

  // Enough gold and mage levels for a skill of the second tier.
  ASSERT_TRUE(Write("Gold", "GoldPost", "5000"));
  ASSERT_TRUE(Write("ClasesLevels", "ClaseslevelsPost", "0001,0001,0100,0001,0001,0001,1"));
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 5000
click GoClassMenu
wait text mageLevel level 100
click Mage
click ReturnMainMenu
)" + std::string(kBuySkill25) +
                 R"(click SkillsMenu2
click SkillsToEquipMenu
click OnClick1
wait text InfoDamageText Damage =
click OnClick4
click SkillsToEquipMenuChange
wait active ChangeSkill25
click ChangeSkill25
wait active SkillsToRead
click SocialMenu
frames 2
click Mute
wait active Unmute
click Logout
wait scene Login
type namePlayer e2emenu
type password pw 1
click StartLogin
wait scene MainMenu
wait text PlayerGold 4800
wait text chest1dayTime Open
wait text chest4hourTime Open
click SkillsMenu2
click SkillsToUnlockMenu
wait active UnlockPage3
click SkillsMenu2
click SkillsToEquipMenu
click OnClick4
wait text InfoDamageText Damage =
click SocialMenu
click Logout
wait scene Login
quit
)"),
            0)
      << Log();
  const std::vector<std::string> profile = Profile();
  ASSERT_EQ(profile.size(), 22u);
  EXPECT_EQ(profile[2], "4800");                              // Gold
  EXPECT_EQ(profile[6], "001,002,003,025,000,000");           // Skills
  EXPECT_EQ(profile[10], "0001,0001,0100,0001,0001,0001,3");  // ClasesLevels
  EXPECT_EQ(profile[17][48], '1');                            // Inventory_Skills: skill 25
  EXPECT_EQ(Pref("AudioVolume"), "0");
  // Logging out kept the account: the next start goes straight back to the menu.
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerName e2emenu\nquit\n"), 0) << Log();
}

TEST_F(MainMenuFlowTest, AnUnfinishedRankedBattleCostsFortyCrownsOnce) {
  ASSERT_EQ(Play(std::string(kNewAccount) + "wait text PlayerCrowns 0\nquit\n"), 0) << Log();
  ASSERT_TRUE(Write("Crowns", "CrownsPost", "100"));
  ASSERT_EQ(Shell("prefs set CrownsAltered Incorrect"), 0) << Log();
  ASSERT_EQ(Shell("prefs set Crowns 100"), 0) << Log();
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns 60\nquit\n"), 0) << Log();
  EXPECT_EQ(Profile()[9], "60");
  EXPECT_EQ(Pref("CrownsAltered"), "Correct");
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns 60\nframes 30\nquit\n"), 0) << Log();
  EXPECT_EQ(Profile()[9], "60");
}

// A skill purchase killed between its two writes (the gold taken on the server, the skill not yet
// given) is completed by the next start before the profile download. Every server reply waits a
// little, so the kill lands while the second write is still held at the server, which then drops
// it.
TEST_F(MainMenuFlowTest, APurchaseKilledBetweenItsWritesCompletesAtTheNextStart) {
  ASSERT_EQ(Play(std::string(kNewAccount) + "quit\n"), 0) << Log();
  ASSERT_TRUE(Write("Gold", "GoldPost", "5000"));
  ASSERT_TRUE(Write("ClasesLevels", "ClaseslevelsPost", "0001,0001,0100,0001,0001,0001,3"));

  constexpr int kReplyDelayMs = 400;
  world_.server().SetFaults({.delayMs = kReplyDelayMs});
  const pid_t game = world_.StartPlay("phone", "wait scene MainMenu\nwait text PlayerGold 5000\n" +
                                                   std::string(kBuySkill25) + "quit\n");
  ASSERT_GT(game, 0);
  // The outbox holds both writes, then only the second once the gold is taken: that is the moment.
  std::size_t pending = 0;
  bool sawBoth = false;
  for (int poll = 0; poll < 60'000; ++poll) {
    {
      auto prefs = engine::Prefs::Open(world_.PrefsFile("phone"));
      pending = ProfileOutbox(*prefs).Pending().size();
    }
    sawBoth = sawBoth || pending == 2;
    if (sawBoth && pending < 2) break;
    ::usleep(1000);
  }
  ASSERT_TRUE(skirmish::testing::ShellWorld::KillPlay(game)) << "the game ended by itself";
  world_.server().SetFaults({.failNext = 1000});  // the held write is dropped, not stored
  ::usleep(2 * kReplyDelayMs * 1000);
  world_.server().SetFaults({});
  ASSERT_TRUE(sawBoth);
  ASSERT_EQ(pending, 1u) << "the kill came too late to fall between the writes";

  const std::vector<std::string> cut = Profile();
  ASSERT_EQ(cut.size(), 22u);
  EXPECT_EQ(cut[2], "4800") << "Gold taken";
  EXPECT_EQ(cut[17][48], '0') << "skill 25 not yet given";

  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerGold 4800\nquit\n"), 0) << Log();
  const std::vector<std::string> done = Profile();
  ASSERT_EQ(done.size(), 22u);
  EXPECT_EQ(done[2], "4800");
  EXPECT_EQ(done[17][48], '1') << "skill 25 given at the next start";
  EXPECT_EQ(Pref("Gold"), "4800");
  EXPECT_EQ(Pref("Inventory_Skills"), done[17]) << "the device holds what the server holds";
  EXPECT_EQ(Pref("ProfileOutbox"), "<missing>") << "nothing left to send";
}

}  // namespace
}  // namespace skirmish::profile
