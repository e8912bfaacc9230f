/*
 * Runs the launcher scene frame by frame against scripted server replies and checks its timing,
 * version rules, login paths and ways out. The fixtures build on LauncherTest, whose
 * SceneTestWorld supplies the engine, the network and the store. Replies and accounts are set up
 * before the scene loads, because the launcher starts its version check by itself. Frame counts
 * matter: the limits in the tests are chosen around the 299-frame wait and the 41 fade steps.
 */
#include "menu/startup/launcher_loader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/startup/internet_connection.h"
#include "menu/startup/launcher_tuning.h"
#include "menu/testing/scene_test_world.h"
#include "profile/profile_keys.h"
#include "profile/retry_notice.h"
#include "profile/server_requests.h"

namespace skirmish::menu {

namespace keys = profile::keys;
namespace replies = profile::replies;
using profile::RetryNotice;

namespace {

using engine::ScriptedReply;
using testing::SceneTestWorld;

class LauncherTest : public ::testing::Test {
 protected:
  LauncherLoader& Loader() { return world.Get<LauncherLoader>("LauncherLoader"); }
  // Sets the standing reply; replies queued with Script are used up before it.
  void ScriptVersion(const std::string& text) {
    world.net().ScriptAlways("GetVersion.php", ScriptedReply::Text(text));
  }
  // Either half can be stored alone, which the partial-account cases need.
  void StoreAccount(bool name, bool password) {
    if (name) world.store().SetString(keys::kPlayerName, "ann");
    if (password) world.store().SetString(keys::kPlayerPassword, "s3cret");
  }
  // Runs until the version check has passed; the next frame is the first verified one.
  void RunUntilVerified() {
    // A failed ASSERT leaves only this helper, so the calling test would still run on.
    ASSERT_TRUE(world.RunUntil([&] { return Loader().versionVerified; }, 50));
  }

  SceneTestWorld world;
};

// The loader's count starts at 1: 298 verified frames bring it to 299, still below 300, and the
// next one reaches 300 and takes the first step of 0.025.
TEST_F(LauncherTest, FadeBeginsOnThe299thVerifiedFrameAndHandsOverOnThe41stStep) {
  ScriptVersion(std::string(launcher::VersionGame()));
  world.Load("Launcher");
  EXPECT_EQ(Loader().image->color.a, 1.0f) << "the logo is opaque until the launcher starts";
  RunUntilVerified();
  EXPECT_EQ(Loader().image->color.a, 0.0f);
  EXPECT_EQ(world.engine.time().timeScale, 1.0f);

  for (int frame = 1; frame <= 298; ++frame) {
    world.Frames(1);
    ASSERT_EQ(Loader().alpha, 0.0f) << "verified frame " << frame;
  }
  world.Frames(1);  // 299
  EXPECT_EQ(Loader().alpha, 0.025f);
  EXPECT_EQ(Loader().image->color.a, 0.025f);
  for (int step = 2; step <= 40; ++step) world.Frames(1);
  // Forty float additions of 0.025 end just short of 1, and the hand-over needs an alpha above 1,
  // so a further step is required.
  EXPECT_FLOAT_EQ(Loader().alpha, 0.9999996f);
  EXPECT_TRUE(world.InScene("Launcher"));

  world.Frames(1);  // the 41st step: past 1, so the hand-over (no account stored)
  EXPECT_TRUE(world.InScene("Login"));
  EXPECT_EQ(world.store().GetInt(keys::kAudioVolume), 1);
  EXPECT_EQ(world.net().RequestsTo("Login.php").size(), 0u);
}

// The three ways VerifyVersion can treat a reply: set versionVerified, show the panel and stop, or
// loop for another request.
enum class Outcome { Verified, Mismatch, AskedAgain };
struct MismatchCase {
  std::string versionGame;
  std::string reply;
  Outcome outcome;
  // GoogleTest finds this by name and uses it to print the case in failure messages.
  friend void PrintTo(const MismatchCase& c, std::ostream* os) {
    *os << "\"" << c.reply << "\" against \"" << c.versionGame << "\"";
  }
};

class LauncherVersionTest : public LauncherTest,
                            public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(LauncherVersionTest, OnlyTheExactTextPassesAndOnlyAVersionShowsTheUpdatePanel) {
  const MismatchCase& c = GetParam();
  // The reply under test answers the first request only. The standing "1.4b" then answers a second
  // one, so a case that asks again can pass.
  world.net().Script("GetVersion.php", ScriptedReply::Text(c.reply));
  ScriptVersion("1.4b");
  world.Load("Launcher");
  // Set before the frames below run, so the reply is compared with the case's text and not with
  // the one the scene loaded.
  Loader().versionGame = c.versionGame;
  world.Frames(2);
  // The text sits in a label two levels below the notice object; an absent notice reads as empty
  // text.
  auto noticeText = [&]() -> std::string {
    engine::Object* notice = world.engine.Find(RetryNotice::kObjectName);
    return notice != nullptr
               ? notice->GetChild(0)->GetChild(0)->GetComponent<engine::ui::Label>()->text
               : "";
  };
  if (c.outcome == Outcome::AskedAgain) {
    // The player learns that the reply did not read; the check goes on and then passes.
    EXPECT_EQ(noticeText(), RetryNotice::kUnreadableText);
    // A hidden panel shows up in these tests as Find returning null.
    EXPECT_TRUE(world.engine.Find("versionFailed") == nullptr);
    // The limit leaves room for the backoff wait before the second request.
    ASSERT_TRUE(world.RunUntil([&] { return Loader().versionVerified; }, 200));
    EXPECT_EQ(world.net().RequestsTo("GetVersion.php").size(), 2u);
    // The notice is gone one frame after the check passes.
    world.Frames(1);
    EXPECT_EQ(world.engine.Find(RetryNotice::kObjectName), nullptr);
    return;
  }
  // The hand-over falls on verified frame 299 + 40 = 339, so 400 frames are enough to reach Login,
  // and enough to show that a mismatch never starts the fade.
  world.Frames(400);
  EXPECT_EQ(world.net().RequestsTo("GetVersion.php").size(), 1u) << "no retry after a reply";
  EXPECT_EQ(noticeText(), "");
  if (c.outcome == Outcome::Verified) {
    EXPECT_TRUE(world.InScene("Login"));
    return;
  }
  EXPECT_TRUE(world.InScene("Launcher"));
  EXPECT_FALSE(Loader().versionVerified);
  EXPECT_TRUE(world.engine.Find("versionFailed") != nullptr) << "the mismatch panel is shown";
  EXPECT_EQ(Loader().alpha, 0.0f);
}

// A changed letter case, one line ending, a leading space or a shortened text still reads as a
// version, so it is a mismatch. Empty text, markup, two newlines, 200 digits or dots alone do not,
// so the launcher asks again.
INSTANTIATE_TEST_SUITE_P(
    Replies, LauncherVersionTest,
    ::testing::Values(MismatchCase{"1.4b", "1.4b", Outcome::Verified},
                      MismatchCase{"1.4b", "1.4B", Outcome::Mismatch},
                      MismatchCase{"1.4b", "1.4b\n", Outcome::Mismatch},
                      MismatchCase{"1.4b", "1.4b\r\n", Outcome::Mismatch},
                      MismatchCase{"1.4b", " 1.4b", Outcome::Mismatch},
                      MismatchCase{"1.4b", "1.4", Outcome::Mismatch},
                      MismatchCase{"1.4b", "", Outcome::AskedAgain},
                      MismatchCase{"1.4b", "<html>500</html>", Outcome::AskedAgain},
                      MismatchCase{"1.4b", "1.4b\n\n", Outcome::AskedAgain},
                      MismatchCase{"1.4b", std::string(200, '7'), Outcome::AskedAgain},
                      MismatchCase{"1.4b", "...", Outcome::AskedAgain}));

TEST_F(LauncherTest, TheVersionCheckOutlastsFailuresOneTryAFrame) {
  // Three network errors and two error statuses make five failed tries; the sixth request gets the
  // standing reply, hence the count of 6 below.
  for (int i = 0; i < 3; ++i) world.net().Script("GetVersion.php", ScriptedReply::NetworkError());
  // An error status is a failure whether or not it carries a body.
  world.net().Script("GetVersion.php", ScriptedReply::Status(500, "down"));
  world.net().Script("GetVersion.php", ScriptedReply::Status(503));
  ScriptVersion(std::string(launcher::VersionGame()));
  world.Load("Launcher");
  std::size_t sent = 0;
  for (int frame = 0; frame < 60 && !Loader().versionVerified; ++frame) {
    world.Frames(1);
    const std::size_t now = world.net().RequestsTo("GetVersion.php").size();
    // Comparing the count with that of the previous frame catches a burst of resends within one
    // frame, which the total alone would not show.
    EXPECT_LE(now - sent, 1u) << "at most one try a frame";
    sent = now;
    EXPECT_FALSE(world.engine.Find("versionFailed") != nullptr);
  }
  EXPECT_TRUE(Loader().versionVerified);
  EXPECT_EQ(world.net().RequestsTo("GetVersion.php").size(), 6u);
  // OnStart made it transparent, and the fade does not count frames until the version is verified.
  EXPECT_EQ(Loader().image->color.a, 0.0f) << "the logo stays invisible meanwhile";
}

TEST_F(LauncherTest, TheBackKeyQuitsWhileTheVersionIsStillResent) {
  // With nothing but errors the check never finishes, so the key press arrives while
  // versionVerified is still false. OnUpdate tests Escape before that flag, and this test would
  // fail if the order were swapped.
  world.net().ScriptAlways("GetVersion.php", ScriptedReply::NetworkError());
  world.Load("Launcher");
  world.Frames(5);
  EXPECT_FALSE(world.engine.QuitRequested());
  world.TapKeyNextFrame(engine::Key::Escape);
  world.Frames(1);
  EXPECT_TRUE(world.engine.QuitRequested());
}

TEST_F(LauncherTest, ExitAppOnTheMismatchPanelQuits) {
  // Reads as a version but differs from the build's, so the panel with the ExitApp button comes
  // up.
  ScriptVersion("0.0-old");
  world.Load("Launcher");
  world.Frames(5);
  world.Click("ExitApp");
  EXPECT_TRUE(world.engine.QuitRequested());
}

// Which halves of the account are in the store before the launcher starts.
struct AccountCase {
  bool name, password;
  friend void PrintTo(const AccountCase& c, std::ostream* os) {
    *os << "name " << c.name << ", password " << c.password;
  }
};

class LauncherWithoutAccountTest : public LauncherTest,
                                   public ::testing::WithParamInterface<AccountCase> {};

// HandOver wants both the name and the password; with either missing it must go to Login without
// sending a login request.
TEST_P(LauncherWithoutAccountTest, GoesToLoginAndSwitchesTheSoundOn) {
  StoreAccount(GetParam().name, GetParam().password);
  ScriptVersion(std::string(launcher::VersionGame()));
  world.Load("Launcher");
  // The limit covers the version check and the 339 frames up to the hand-over.
  ASSERT_TRUE(world.RunUntil([&] { return !world.InScene("Launcher"); }, 400));
  EXPECT_TRUE(world.InScene("Login"));
  EXPECT_EQ(world.store().GetInt(keys::kAudioVolume), 1);
  EXPECT_TRUE(world.net().RequestsTo("Login.php").empty());
}

// The fourth combination, with both halves stored, belongs to the automatic login tests.
INSTANTIATE_TEST_SUITE_P(PartialAccounts, LauncherWithoutAccountTest,
                         ::testing::Values(AccountCase{false, false}, AccountCase{true, false},
                                           AccountCase{false, true}));

// A login reply and the scene in which the start-up must end after it.
struct AutoLoginCase {
  const char* what;
  ScriptedReply reply;
  std::string scene;
  friend void PrintTo(const AutoLoginCase& c, std::ostream* os) { *os << c.what; }
};

class LauncherAutoLoginTest : public LauncherTest,
                              public ::testing::WithParamInterface<AutoLoginCase> {};

TEST_P(LauncherAutoLoginTest, TheStoredAccountLogsInOnce) {
  StoreAccount(true, true);
  ScriptVersion(std::string(launcher::VersionGame()));
  world.net().Script("Login.php", GetParam().reply);
  // Stands ready for a second login that must not come; the request count below would reveal it.
  world.net().ScriptAlways("Login.php", ScriptedReply::Text("unused"));
  world.Load("Launcher");
  ASSERT_TRUE(world.RunUntil([&] { return !world.net().RequestsTo("Login.php").empty(); }, 400));
  const engine::RecordedRequest login = world.net().RequestsTo("Login.php").front();
  EXPECT_EQ(login.SectionNames(), (std::vector<std::string>{"NamePost", "PasswordPost"}));
  EXPECT_EQ(login.Section("NamePost"), "ann");
  EXPECT_EQ(login.Section("PasswordPost"), "s3cret");

  // Long enough for the reply and the scene change, but far too short for a reloaded launcher to
  // finish its wait and log in again.
  world.Frames(5);
  EXPECT_TRUE(world.InScene(GetParam().scene));
  EXPECT_EQ(world.net().RequestsTo("Login.php").size(), 1u);
  if (GetParam().scene == "Launcher") {
    // The whole start-up runs again: a new version check, a new wait.
    EXPECT_EQ(world.net().RequestsTo("GetVersion.php").size(), 2u);
    // After a reload this is the new scene's loader, which cannot have begun its fade within these
    // few frames.
    EXPECT_FALSE(Loader().versionVerified && Loader().alpha > 0);
  }
  // The stored account is left as it is in every outcome.
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "ann");
  EXPECT_EQ(world.store().GetString(keys::kPlayerPassword), "s3cret");
  // The store returns the password although the plain preferences have no such key, so it must not
  // be written there.
  EXPECT_FALSE(world.engine.prefs().HasKey(keys::kPlayerPassword));
}

// The success text must match exactly: cut to its first six characters or followed by a newline,
// it leads to Login like a refusal. A network error or a 500 status reloads the launcher, even
// when the 500 carries the success text as its body.
INSTANTIATE_TEST_SUITE_P(
    Replies, LauncherAutoLoginTest,
    ::testing::Values(
        AutoLoginCase{"Success", ScriptedReply::Text(std::string(replies::kLoginSuccess)),
                      "MainMenu"},
        AutoLoginCase{"Wrong", ScriptedReply::Text(std::string(replies::kLoginIncorrect)), "Login"},
        AutoLoginCase{"Unknown", ScriptedReply::Text(std::string(replies::kUserNotFound)), "Login"},
        AutoLoginCase{"Cut", ScriptedReply::Text("Login success.").TruncatedTo(6), "Login"},
        AutoLoginCase{"NewLine", ScriptedReply::Text("Login success.\n"), "Login"},
        AutoLoginCase{"Network", ScriptedReply::NetworkError(), "Launcher"},
        AutoLoginCase{"Http500", ScriptedReply::Status(500, "Login success."), "Launcher"}),
    [](const ::testing::TestParamInfo<AutoLoginCase>& p) { return p.param.what; });

TEST_F(LauncherTest, MaintenanceFreezesTheGameAndReturnStartsOver) {
  // Constant errors hold the launcher at its version check, so no scene change of its own
  // interferes.
  world.net().ScriptAlways("GetVersion.php", ScriptedReply::NetworkError());
  world.Load("Launcher");
  world.Frames(2);
  EXPECT_EQ(world.engine.Find("serverUnderMaintenance"), nullptr);
  world.Get<InternetConnection>("InternetConnection").Maintenance();
  EXPECT_NE(world.engine.Find("serverUnderMaintenance"), nullptr);
  EXPECT_EQ(world.engine.time().timeScale, 0.0f);
  world.Click("Return");
  // Gives the load and the new loader's OnStart time to run. The scene name is the same before and
  // after, so the restored time scale and the hidden panel are what prove the restart.
  world.Frames(2);
  EXPECT_TRUE(world.InScene("Launcher"));
  EXPECT_EQ(world.engine.time().timeScale, 1.0f) << "the launcher's start sets it back";
  EXPECT_EQ(world.engine.Find("serverUnderMaintenance"), nullptr);
}

}  // namespace
}  // namespace skirmish::menu
