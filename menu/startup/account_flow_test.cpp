// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback. Each test runs the shell as a separate process on its own data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/server_requests.h"

namespace skirmish::profile {
namespace {

namespace fs = std::filesystem;

class AccountFlowTest : public ::testing::Test {
 protected:
  void StartServer(std::string versionText = std::string(launcher::VersionGame()),
                   server::FaultSettings faults = {}) {
    world_.StartServer(std::move(versionText), faults);
  }
  // Runs the shell on the data folder `device` with the script; returns its exit code. The
  // shell's messages go to a log file that a failing test prints.
  int Play(const std::string& device, const std::string& script) {
    return world_.Play(device, script);
  }
  std::string Log() const { return world_.Log(); }
  // Logs in over HTTP as the game does and downloads the whole profile.
  std::vector<std::string> DownloadProfile(const std::string& name, const std::string& password) {
    return world_.DownloadProfile(name, password);
  }
  std::string Register(const std::string& name, const std::string& password) {
    return world_.Register(name, password);
  }

  skirmish::testing::ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-account"};
};

constexpr const char* kRegisterPaladin = R"(wait scene Login
click StartSwapLeft
type namePlayer2 e2eann
type password2 pass word
type verifyPassword pass word
click NextClass
click NextClass
click NextClass
click NextClass
click NextClass
click NextEyesColor
click PrevSkinColor
click ChangeSex
click StartInsertDatabaseStart
wait scene MainMenu
wait text PlayerName e2eann
quit
)";

TEST_F(AccountFlowTest, RegisterUploadsTheCharacterAndTheNextStartLogsInByItself) {
  StartServer();
  ASSERT_EQ(Play("phone", kRegisterPaladin), 0) << Log();

  const std::vector<std::string> profile = DownloadProfile("e2eann", "pass word");
  ASSERT_EQ(profile.size(), 22u);
  EXPECT_EQ(profile[0], "0");                                 // Exp
  EXPECT_EQ(profile[1], "1");                                 // Level
  EXPECT_EQ(profile[2], "100");                               // Gold
  EXPECT_EQ(profile[3], "0");                                 // Gems
  EXPECT_EQ(profile[4], "2213");                              // Color
  EXPECT_EQ(profile[5], "005,005,005,005,005,010,001,001");   // Stats
  EXPECT_EQ(profile[6], "016,017,018,000,000,000");           // Skills
  EXPECT_EQ(profile[7], "0,0,0,0");                           // PlaceLevels
  EXPECT_EQ(profile[8], "000,001,000,001,001,000");           // Gear
  EXPECT_EQ(profile[9], "0");                                 // Crowns
  EXPECT_EQ(profile[10], "0001,0001,0001,0001,0001,0001,6");  // ClasesLevels
  EXPECT_EQ(profile[11].substr(0, 4), "1,0,");                // Inventory_Gear_Helmets
  EXPECT_EQ(profile[12].substr(0, 4), "2,0,");                // Inventory_Gear_Armors
  std::string noTrinkets = "0";
  for (int item = 2; item <= 60; ++item) noTrinkets += ",0";
  EXPECT_EQ(profile[16], noTrinkets);                   // Inventory_Gear_Trinkets
  EXPECT_EQ(profile[17].size(), 215u);                  // Inventory_Skills
  EXPECT_EQ(profile[18].size(), 287u);                  // Inventory_Materials
  EXPECT_NE(profile[19].find('/'), std::string::npos);  // DailyChest10: a date-time text
  EXPECT_EQ(profile[19], profile[20]);                  // HoursChest4
  EXPECT_EQ(profile[21], std::string(24, '0'));         // Heros

  // The same device again: no typing at all, straight to the main menu.
  ASSERT_EQ(Play("phone", "wait scene MainMenu\nwait text PlayerName e2eann\nquit\n"), 0) << Log();
  // The password never reached the plain preferences files (the store and its journal).
  for (const fs::directory_entry& file : fs::directory_iterator(world_.dir() / "phone")) {
    if (file.path().filename().string().rfind("prefs", 0) != 0) continue;
    std::ifstream in(file.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bytes.find("pass word"), std::string::npos) << file.path();
  }
}

TEST_F(AccountFlowTest, AWrongPasswordShowsTheServersTextAsAToast) {
  StartServer();
  ASSERT_EQ(Register("e2ebob", "right"), replies::kUserAdded);
  ASSERT_EQ(Play("phone", R"(wait scene Login
type namePlayer e2ebob
type password wrong
click StartLogin
wait text UserMessage(Clone) Username or password are incorrect.
type password right
click StartLogin
wait scene MainMenu
quit
)"),
            0)
      << Log();
}

TEST_F(AccountFlowTest, AVersionMismatchShowsItsPanelForGood) {
  StartServer("0.0-retired");
  ASSERT_EQ(Play("phone",
                 "wait active versionFailed\nframes 600\nwait active versionFailed\n"
                 "wait scene Launcher\nwait active ExitApp\nclick ExitApp\n"),
            0)
      << Log();
}

TEST_F(AccountFlowTest, AServerThatFailsItsFirstRequestsIsOutlasted) {
  for (server::FailMode mode : {server::FailMode::Network, server::FailMode::Http500}) {
    SCOPED_TRACE(mode == server::FailMode::Network ? "network" : "http500");
    server::FaultSettings faults;
    faults.failNext = 4;
    faults.failMode = mode;
    StartServer(std::string(launcher::VersionGame()), faults);
    const std::string device = mode == server::FailMode::Network ? "a" : "b";
    ASSERT_EQ(Play(device, "wait scene Login\nquit\n"), 0) << Log();
    world_.StopServer();
  }
}

}  // namespace
}  // namespace skirmish::profile
