// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback. Each test runs the shell as a separate process on its own data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "engine/prefs/prefs.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/profile_outbox.h"
#include "profile/profile_write.h"
#include "profile/retry_notice.h"
#include "profile/server_requests.h"

namespace skirmish::menu {

using profile::ProfileOutbox;
using profile::RetryNotice;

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
  ASSERT_EQ(Register("e2ebob", "right"), profile::replies::kUserAdded);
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

// A server that restarts under a running game: the game says it is retrying while the server is
// away, and plays on when it is back, although its session expired meanwhile (it logs in again by
// itself). The moment: the game has logged in and entered the menu, whose first request (a write
// left in the outbox) the old server holds and then drops; the old server stops, and comes back
// on the same port and database. The write and the profile download (a read) then go through.
TEST_F(AccountFlowTest, TheGamePlaysOnAfterTheServerRestarts) {
  // A port below the range the system hands out to outgoing connections, so that no other
  // test's connection takes it while the server is away.
  std::mt19937 random(std::random_device{}());
  server::ServerOptions options;
  options.versionText = std::string(launcher::VersionGame());
  int port = 0;
  for (int attempt = 0; attempt < 50 && port == 0; ++attempt) {
    try {
      options.port = std::uniform_int_distribution(20000, 32000)(random);
      world_.StartServer(options);
      port = world_.port();
    } catch (const std::runtime_error&) {
    }
  }
  ASSERT_NE(port, 0) << "no free port";
  ASSERT_EQ(Play("phone", kRegisterPaladin), 0) << Log();
  {
    auto prefs = engine::Prefs::Open(world_.PrefsFile("phone"));
    ASSERT_TRUE(ProfileOutbox(*prefs).Add({profile::ProfileWriteRequest("e2eann", "Gold", "777")}));
  }
  constexpr int kReplyDelayMs = 500;
  world_.server().SetFaults({.delayMs = kReplyDelayMs});
  const fs::path inMenu = world_.dir() / "in-menu.json";
  const fs::path retrying = world_.dir() / "retrying.json";
  const fs::path after = world_.dir() / "after.json";
  const pid_t game = world_.StartPlay(
      "phone", "wait scene MainMenu\ndump " + inMenu.string() + "\nwait active " +
                   std::string(RetryNotice::kObjectName) + "\ndump " + retrying.string() +
                   "\nwait text PlayerGold 777\nframes 2\ndump " + after.string() + "\nquit\n");
  ASSERT_GT(game, 0);
  // However the test ends, the game does not outlive it.
  struct Reaper {
    pid_t pid;
    bool reaped = false;
    ~Reaper() {
      if (!reaped) skirmish::testing::ShellWorld::KillPlay(pid);
    }
  } reaper{game};
  const auto waitFor = [](const fs::path& file) {
    for (int poll = 0; poll < 60'000 && !fs::exists(file); ++poll) ::usleep(1000);
    return fs::exists(file);
  };
  const bool entered = waitFor(inMenu);
  world_.server().SetFaults({.failNext = 1'000'000});  // the write held now is dropped
  ::usleep(2 * kReplyDelayMs * 1000);
  std::size_t pending = 0;
  {
    auto prefs = engine::Prefs::Open(world_.PrefsFile("phone"));
    pending = ProfileOutbox(*prefs).Pending().size();
  }
  world_.StopServer();
  const bool sawNotice = waitFor(retrying);
  // Back with the same database, its sessions with it; but the game's has gone unused for the
  // whole outage, longer than the server now keeps one.
  options.sessionIdleLimit = std::chrono::seconds(1);
  world_.StartServer(options);
  // A game refused for good would wait on (its frame budget is large): a minute is plenty.
  int status = 0;
  bool ended = false;
  for (int poll = 0; poll < 60'000 && !ended; ++poll) {
    ended = ::waitpid(game, &status, WNOHANG) == game;
    if (!ended) ::usleep(1000);
  }
  reaper.reaped = ended;
  ASSERT_TRUE(ended) << "the game was still waiting a minute after the restart";
  ASSERT_TRUE(entered) << Log();
  ASSERT_EQ(pending, 1u) << "the write reached the old server before it was stopped";
  ASSERT_TRUE(sawNotice) << Log();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Log();

  const std::vector<std::string> profile = DownloadProfile("e2eann", "pass word");
  ASSERT_EQ(profile.size(), 22u);
  EXPECT_EQ(profile[2], "777") << "the write went through after the restart";
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");
  EXPECT_EQ(world_.Pref("phone", "Gold"), "777") << "the download went through after it";
  const nlohmann::json dump = world_.ReadJson("after.json");
  EXPECT_EQ(skirmish::testing::ShellWorld::FindObject(dump, std::string(RetryNotice::kObjectName)),
            nullptr)
      << "the notice went with the outage";
}

}  // namespace
}  // namespace skirmish::menu
