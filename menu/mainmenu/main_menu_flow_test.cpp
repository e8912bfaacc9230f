// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback: a new account enters the menu (its chests open, its stamps being a day old),
// switches class, buys and equips a skill, switches the sound off and logs out; a ranked battle
// left unfinished costs its crowns once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "profile/server_requests.h"

namespace skirmish::menu {
namespace {

namespace fs = std::filesystem;

constexpr const char* kName = "e2emenu";
constexpr const char* kPassword = "pw 1";
// The play lines that register the account through the login scene and reach the menu.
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
  void SetUp() override { world_.StartServer(); }

  // Runs the shell on the phone's data folder with `args` (a script run or a prefs command);
  // returns its exit code, its output in Log().
  int Shell(const std::string& args) { return world_.Shell("phone", args); }
  int Play(const std::string& script) { return world_.Play("phone", script); }
  std::string Log() const { return world_.Log(); }
  std::string Pref(const std::string& key) { return world_.Pref("phone", key); }

  std::vector<std::string> Profile() { return world_.DownloadProfile(kName, kPassword); }
  bool Write(const std::string& thing, const std::string& section, const std::string& value) {
    return world_.WriteProfile(kName, kPassword, thing, section, value);
  }
  const nlohmann::json* FindObject(const nlohmann::json& node, const std::string& name) {
    return skirmish::testing::ShellWorld::FindObject(node, name);
  }

  skirmish::testing::ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-menu"};
};

TEST_F(MainMenuFlowTest, ANewAccountPlaysThroughTheMenu) {
  const fs::path dump = world_.dir() / "menu.json";
  ASSERT_EQ(Play(skirmish::testing::ShellWorld::RegisterLines(kName, kPassword) +
                 R"(wait text PlayerName e2emenu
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
)" + skirmish::testing::ShellWorld::LoginLines(kName, kPassword) +
                 R"(wait text PlayerGold 4800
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
  ASSERT_EQ(Play(skirmish::testing::ShellWorld::RegisterLines(kName, kPassword) +
                 "wait text PlayerCrowns 0\nquit\n"),
            0)
      << Log();
  ASSERT_TRUE(Write("Crowns", "CrownsPost", "100"));
  ASSERT_EQ(Shell("prefs set CrownsAltered Incorrect"), 0) << Log();
  ASSERT_EQ(Shell("prefs set Crowns 100"), 0) << Log();
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns 60\nquit\n"), 0) << Log();
  EXPECT_EQ(Profile()[9], "60");
  EXPECT_EQ(Pref("CrownsAltered"), "Correct");
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns 60\nframes 30\nquit\n"), 0) << Log();
  EXPECT_EQ(Profile()[9], "60");
}

}  // namespace
}  // namespace skirmish::menu
