// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback: a new account enters the menu (its chests open, its stamps being a day old),
// switches class, buys and equips a skill, switches the sound off and logs out; a ranked battle
// left unfinished costs its crowns once.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "profile/server_requests.h"
#include "profile/startup/launcher_tuning.h"
#include "server/local_server.h"

namespace skirmish::profile {
namespace {

namespace fs = std::filesystem;

// The play scripts type this name and password as literal text, so a change here must be repeated
// in them.
constexpr const char* kName = "e2emenu";
constexpr const char* kPassword = "pw 1";

// An empty field between two bars is kept, but a bar at the very end adds no field: "a||b" gives
// three parts and "a|" gives one. Empty text gives none.
std::vector<std::string> SplitBars(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  return parts;
}

// The object so named in a scene dump's object list (or below it).
const nlohmann::json* FindObject(const nlohmann::json& node, const std::string& name) {
  // Depth first, in array order, so the first of several objects with the same name wins.
  if (node.is_array()) {
    for (const auto& child : node)
      if (const auto* found = FindObject(child, name)) return found;
    return nullptr;
  }
  // The returned pointer points into the parsed tree, which must outlive it.
  if (node.value("name", "") == name) return &node;
  return node.contains("children") ? FindObject(node["children"], name) : nullptr;
}

// Each test has its own temporary folder for the server's database, the phone's data, the scripts
// and the logs. The server runs inside the test process and the shell as a child process. The
// phone folder lasts from one run to the next within a test, so the saved account and prefs carry
// over.
class MainMenuFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "skirmish-menu-XXXXXX");
    // mkdtemp writes the real name over the X's in place, so it needs a modifiable string.
    dir_ = mkdtemp(pattern.data());
    server::ServerOptions options;
    options.databasePath = (dir_ / "server.db").string();
    options.versionText = std::string(launcher::VersionGame());
    // LoginCookie logs in afresh for each profile read or write, so costly password hashing would
    // slow the tests.
    options.passwordCost = server::PasswordCost::Minimum;
    server_ = std::make_unique<server::LocalServer>(std::move(options));
    server_->Start();
  }
  void TearDown() override {
    // The server stops first because its database lies in the folder about to be removed.
    server_->Stop();
    // With an error code, remove_all reports a failed cleanup there instead of throwing.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Runs the shell on the phone's data folder with `args` (a script run or a prefs command);
  // returns its exit code, its output in `log_`.
  int Shell(const std::string& args) {
    // Each run gets a numbered log of its own, and `log_` then names the latest one, which is what
    // Log() reads.
    log_ = dir_ / ("run-" + std::to_string(++runs_) + ".log");
    const std::string command = std::string(SKIRMISH_GAME_BINARY) + " --data-dir " +
                                (dir_ / "phone").string() + " " + args + " > " + log_.string() +
                                " 2>&1";
    const int status = std::system(command.c_str());
    // A run that ends in any way but a normal exit, such as by a signal, counts as -1, so it
    // cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Play(const std::string& script) {
    // Shell raises `runs_` only later, so the 1 added here gives a script the same number as its
    // log.
    const fs::path file = dir_ / ("script-" + std::to_string(runs_ + 1) + ".play");
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the shell opens it.
    std::ofstream(file) << script;
    fs::create_directories(dir_ / "phone");
    return Shell("--headless --server " + server_->BaseUrl() + " --frames 1000000 --script " +
                 file.string());
  }
  std::string Log() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string Pref(const std::string& key) {
    // This is a shell run too, so `log_` now holds the printed value and no longer the output of
    // the last play.
    if (Shell("prefs get " + key) != 0) return "<missing>";
    std::string value = Log();
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    return value;
  }

  // Logs in over HTTP separately from the shell. A failed login gives empty headers, so the
  // request that follows carries no session.
  httplib::Headers LoginCookie() {
    auto login = Client().Post(
        "/Login.php", httplib::MultipartFormDataItems{{"NamePost", kName, "", ""},
                                                      {"PasswordPost", kPassword, "", ""}});
    if (!login || login->body != replies::kLoginSuccess) return {};
    const std::string cookie = login->get_header_value("Set-Cookie");
    // Keeps only the name=value pair in front of the cookie's attributes: "a=1; Path=/" becomes
    // "a=1".
    return {{"Cookie", cookie.substr(0, cookie.find(';'))}};
  }
  // A failed request gives an empty list; check the size before indexing.
  std::vector<std::string> Profile() {
    auto all = Client().Post(
        "/GetData.php", LoginCookie(),
        httplib::MultipartFormDataItems{{"NamePost", kName, "", ""}, {"DataPost", "All", "", ""}});
    return all && all->status == 200 ? SplitBars(all->body) : std::vector<std::string>{};
  }
  // `section` is the form field that carries the value, such as "GoldPost" for the thing "Gold".
  // Tests use this between runs to change the account behind the shell's back.
  bool Write(const std::string& thing, const std::string& section, const std::string& value) {
    auto r = Client().Post(
        "/PlayerData.php", LoginCookie(),
        httplib::MultipartFormDataItems{
            {"NamePost", kName, "", ""}, {"ThingPost", thing, "", ""}, {section, value, "", ""}});
    return r && r->status == 200;
  }

  fs::path dir_;
  fs::path log_;
  int runs_ = 0;
  std::unique_ptr<server::LocalServer> server_;

 private:
  httplib::Client Client() {
    // Drops the base URL's closing slash, since httplib's client takes just scheme, host and port.
    return httplib::Client(server_->BaseUrl().substr(0, server_->BaseUrl().size() - 1));
  }
};

TEST_F(MainMenuFlowTest, ANewAccountPlaysThroughTheMenu) {
  const fs::path dump = dir_ / "menu.json";
  ASSERT_EQ(Play(std::string(R"(wait scene Login
click StartSwapLeft
type namePlayer2 e2emenu
type password2 pw 1
type verifyPassword pw 1
click StartInsertDatabaseStart
wait scene MainMenu
wait text PlayerName e2emenu
wait text PlayerGold 100
wait text PlayerStats 6       7       6       7       6       11       1       1
wait text PlayerLife 60
dump )") + dump.string() +
                 "\nquit\n"),
            0)
      << Log();
  {
    // The script dumps the scene before it quits, and Play waits for the shell to end, so the file
    // is complete here.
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
  // Six class levels, then the chosen class. The third level, the mage's, becomes 100; the closing
  // 1 turns into 3 when the script picks Mage.
  ASSERT_TRUE(Write("ClasesLevels", "ClaseslevelsPost", "0001,0001,0100,0001,0001,0001,1"));
  // The skill costs 200, so 5000 gold falls to 4800. The script then logs out and in again to see
  // that gold and skill come back from the server.
  ASSERT_EQ(Play(R"(wait scene MainMenu
wait text PlayerGold 5000
click GoClassMenu
wait text mageLevel level 100
click Mage
click ReturnMainMenu
click SkillsMenu2
click SkillsToUnlockMenu
wait active UnlockPage3
click SetSkillInfo25
wait text PriceSkillText 200
click Unlock
wait text VisorCoinText 4800
click SkillsMenu2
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
  // Stops the test here if the profile is short, as the checks below index up to field 17.
  ASSERT_EQ(profile.size(), 22u);
  EXPECT_EQ(profile[2], "4800");                              // Gold
  // Skill 25 sits fourth because the script equips it with OnClick4.
  EXPECT_EQ(profile[6], "001,002,003,025,000,000");           // Skills
  EXPECT_EQ(profile[10], "0001,0001,0100,0001,0001,0001,3");  // ClasesLevels
  // One flag character and one separator per skill put skill 25 at (25 - 1) x 2 = 48.
  EXPECT_EQ(profile[17][48], '1');                            // Inventory_Skills: skill 25
  EXPECT_EQ(Pref("AudioVolume"), "0");
  // Logging out kept the account: the next start goes straight back to the menu.
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerName e2emenu\nquit\n"), 0) << Log();
}

TEST_F(MainMenuFlowTest, AnUnfinishedRankedBattleCostsFortyCrownsOnce) {
  ASSERT_EQ(Play(R"(wait scene Login
click StartSwapLeft
type namePlayer2 e2emenu
type password2 pw 1
type verifyPassword pw 1
click StartInsertDatabaseStart
wait scene MainMenu
wait text PlayerCrowns 0
quit
)"),
            0)
      << Log();
  ASSERT_TRUE(Write("Crowns", "CrownsPost", "100"));
  // Plants the mark of an unfinished battle straight into the phone's prefs, so no battle has to
  // be played. The crowns are set to 100 on both the server and the phone.
  ASSERT_EQ(Shell("prefs set CrownsAltered Incorrect"), 0) << Log();
  ASSERT_EQ(Shell("prefs set Crowns 100"), 0) << Log();
  // 100 - 40 = 60, and the mark must then read "Correct".
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns 60\nquit\n"), 0) << Log();
  EXPECT_EQ(Profile()[9], "60");
  EXPECT_EQ(Pref("CrownsAltered"), "Correct");
  // A second charge would show 20 here; the extra 30 frames leave time for a late one to reach the
  // server before the profile is read.
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns 60\nframes 30\nquit\n"), 0) << Log();
  EXPECT_EQ(Profile()[9], "60");
}

}  // namespace
}  // namespace skirmish::profile
