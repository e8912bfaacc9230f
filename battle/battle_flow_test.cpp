// End to end: the game shell, headless and driven by play scripts, against the game server on
// loopback: from the main menu into the ranked, hero and raid battles and the training ground.
// The server's stored profiles are arranged beforehand, and the runs have a fixed seed, so every
// battle ends the same way: the player casts a fireball from slot 1 that fells a ranked opponent
// at one hit, and a hero or the raid boss faces a player of 10 health.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "server/account_store.h"
#include "server/profile_schema.h"

namespace skirmish::battle {
namespace {

constexpr const char* kName = "e2efight";
constexpr const char* kPassword = "pw 1";

// Constitution, attack, defence, magic, resistance, speed, mana regeneration, cooldown reduction.
// The fireball hits for 1.6 x magic - resistance + 1: 160 - res + 1 here, whole in every case. The
// mana and cooldown stats let it be cast about twice a second.
constexpr const char* kSturdyStats = "100,010,010,100,020,000,999,250";
constexpr const char* kFrailStats = "001,010,010,100,020,030,999,250";
constexpr const char* kFireballFirst = "007,000,000,000,000,000";
constexpr int kStartCrowns = 100;

using skirmish::testing::ShellWorld;

const nlohmann::json* FindObject(const nlohmann::json& node, const std::string& name) {
  return ShellWorld::FindObject(node, name);
}

bool ActiveSelf(const nlohmann::json* node) {
  return node != nullptr && (*node)["activeSelf"].get<bool>();
}

std::string TextOf(const nlohmann::json* node) {
  return node != nullptr ? node->value("text", "") : "<none>";
}

// `line` `times` over: the script language has no loops.
std::string Repeat(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

// Logs in on a fresh phone and waits until the menu shows the server's profile (the crowns are
// the seeded total, which the download brings with every other value).
std::string EnterMenu(int crowns = kStartCrowns) {
  return ShellWorld::EnterMenuLines(kName, kPassword, "PlayerCrowns", std::to_string(crowns));
}

// The loading screen done, then the countdown up to the call that starts the fight.
constexpr const char* kIntro = R"(wait text Percent 100 %
wait text Count 3
wait text Count 2
wait text Count 1
wait text Count Battle!
)";

// Casts slot 1 by its key for about ten seconds of play.
const std::string kKeepCasting = Repeat("key 1\nframes 10\n", 60);

class BattleFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.StartServer();
    ASSERT_TRUE(world_.AddPlayer(
        kName, kPassword, {{"Crowns", std::to_string(kStartCrowns)}, {"Skills", kFireballFirst}}));
  }

  // Runs the shell on the phone's data folder with `args` (a script run or a prefs command);
  // returns its exit code, its output in Log().
  int Shell(const std::string& args) { return world_.Shell("phone", args); }
  // A fixed seed makes the opponents' choices the same on every run.
  int Play(const std::string& script) { return world_.Play("phone", script, "--seed 7"); }
  std::string Log() const { return world_.Log(); }
  std::string Pref(const std::string& key) { return world_.Pref("phone", key); }
  void SetPref(const std::string& key, const std::string& value, bool integer = false) {
    ASSERT_TRUE(world_.SetPref("phone", key, value, integer)) << Log();
  }
  nlohmann::json ReadDump(const std::string& file) { return world_.ReadJson(file); }
  std::string DumpPath(const std::string& file) const { return world_.PathOf(file); }

  // The player's stored values on the server.
  void Seed(const std::string& key, const std::string& value) {
    ASSERT_TRUE(world_.SeedProfile(kName, {{key, value}})) << key;
  }
  std::string Stored(const std::string& key) { return world_.Stored(kName, key); }
  std::vector<std::string> StoredDownload() {
    std::vector<std::string> out;
    for (std::string_view key : server::DownloadKeys()) out.push_back(Stored(std::string(key)));
    return out;
  }
  void DisarmEveryOpponent() {
    ASSERT_TRUE(ShellWorld::DisarmEveryOpponent(world_.Accounts(), kName));
  }

  httplib::Client Client() { return world_.Client(); }

  ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-battle"};
};

// A ranked battle's finish opens its reward chest: open it and tap through every reward (a victory
// shows at most fifteen; the taps after the last do nothing).
const std::string kThroughTheChest = [] {
  std::string taps = "wait scene BountyBattle\nclick Chest\nwait active ShowNext\n";
  for (int i = 0; i < 16; ++i) taps += "click ShowNext\n";
  return taps;
}();

TEST_F(BattleFlowTest, ARankedVictoryPostsTheCrownsWonAndTheMenuShowsThem) {
  Seed("Stats", kSturdyStats);
  DisarmEveryOpponent();
  ASSERT_EQ(
      Play(EnterMenu() + "click FightMenu\nclick GoToBattle\nwait scene Battle\n" + kIntro +
           kKeepCasting + "wait text CanvasFinish Continue\ndump " + DumpPath("finish.json") +
           // The crowns go out unawaited: some frames more let them leave before the end.
           "\nclick Continue\n" + kThroughTheChest + "wait scene MainMenu\nframes 600\nquit\n"),
      0)
      << Log();

  const nlohmann::json finish = ReadDump("finish.json");
  const nlohmann::json* victory = FindObject(finish["objects"], "Victory");
  ASSERT_TRUE(ActiveSelf(victory)) << "the opponent was not felled";
  EXPECT_FALSE(ActiveSelf(FindObject(finish["objects"], "Defeat")));
  // "+ N", N within the award band below level 10.
  const std::string amount = TextOf(FindObject(*victory, "Amount"));
  ASSERT_EQ(amount.rfind("+ ", 0), 0u) << amount;
  const int won = std::stoi(amount.substr(2));
  EXPECT_GE(won, 30);
  EXPECT_LE(won, 37);

  // The server holds the new total, and the menu shows it without the penalty of a battle left
  // unfinished.
  const std::string total = std::to_string(kStartCrowns + won);
  EXPECT_EQ(Stored("Crowns"), total);
  EXPECT_EQ(Pref("CrownsAltered"), "Correct");
  ASSERT_EQ(Play("wait scene MainMenu\nwait text PlayerCrowns " + total + "\nquit\n"), 0) << Log();
  EXPECT_EQ(Stored("Crowns"), total);
}

// A fresh class-1 fighter (starting stats and skills, no crowns) meets a rival of its own level
// and fells it within a couple of minutes of play, casting what it holds and stepping about.
TEST_F(BattleFlowTest, ANewcomerBeatsTheRivalItMeetsInACoupleOfMinutes) {
  Seed("Crowns", "0");
  Seed("Skills", "001,002,003,000,000,000");
  const std::string twoSeconds =
      "key 1\nkey 2\nkey 3\naxis 0.6 0\nframes 30\nkey 1\nkey 3\naxis -0.6 0\nframes 30\n"
      "axis 0 0\nframes 60\n";
  ASSERT_EQ(Play(EnterMenu(0) + "click FightMenu\nclick GoToBattle\nwait scene Battle\n" + kIntro +
                 Repeat(twoSeconds, 90) + "dump " + DumpPath("after.json") + "\nquit\n"),
            0)
      << Log();
  const nlohmann::json after = ReadDump("after.json");
  EXPECT_TRUE(ActiveSelf(FindObject(after["objects"], "Victory")))
      << "not won after three minutes against "
      << TextOf(FindObject(after["objects"], "EnemyName"));
}

TEST_F(BattleFlowTest, AHeroBattleEndsOnTheFinishPanelWithoutPostingAnything) {
  // Hero 1 (300 health) shoots down a player of 10 health who does nothing.
  Seed("Stats", kFrailStats);
  Seed("Level", "3");
  SetPref("HeroID", "1", true);
  const std::vector<std::string> before = StoredDownload();
  const auto raidBefore = world_.Accounts().RaidStats(kName);
  ASSERT_EQ(Play(EnterMenu() +
                 "click FightMenu\nclick HeroMenu\nclick GoToBattleHero\nwait scene BattleHero\n" +
                 kIntro + "wait text EnemyName Bramwell\nwait text CanvasFinish Continue\ndump " +
                 DumpPath("finish.json") + "\nclick Continue\nwait scene MainMenu\nquit\n"),
            0)
      << Log();

  const nlohmann::json finish = ReadDump("finish.json");
  EXPECT_TRUE(ActiveSelf(FindObject(finish["objects"], "Defeat")));
  EXPECT_FALSE(ActiveSelf(FindObject(finish["objects"], "Victory")));
  EXPECT_EQ(StoredDownload(), before);
  EXPECT_EQ(world_.Accounts().RaidStats(kName), raidBefore);
}

TEST_F(BattleFlowTest, ARaidReportsTheDamageShownAndTheBossHealthLeft) {
  Seed("Stats", kFrailStats);
  SetPref("BossID", "1", true);
  SetPref("LifeBoss", "5000000");
  // The server's boss starts where the client does: a report lowers it by the fight's damage only.
  world_.Accounts().LowerBossLife(std::time(nullptr), "Leviathan", 10000000, 7, 5000000);
  // The boss sidesteps what comes at it, so the player walks up to the middle line, where its
  // fireballs reach the boss before it is out of their way; the boss's own heavy shots then fell
  // the frail player.
  ASSERT_EQ(Play(EnterMenu() +
                 "click FightMenu\nclick RaidMenu\nclick GoBattleRaid\nwait scene BattleRaid\n" +
                 kIntro + "axis 0 1\nframes 90\naxis 0 0\n" + Repeat("key 1\nframes 30\n", 6) +
                 "wait text CanvasFinish Continue\ndump " + DumpPath("finish.json") +
                 "\nclick Continue\nwait scene MainMenu\nquit\n"),
            0)
      << Log();

  const nlohmann::json finish = ReadDump("finish.json");
  const nlohmann::json* defeat = FindObject(finish["objects"], "Defeat");
  ASSERT_TRUE(ActiveSelf(defeat)) << "the player did not fall";
  const std::string shown = TextOf(FindObject(*defeat, "Amount"));
  const std::string prefix = "Your damage: ";
  ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
  const long long damage = std::stoll(shown.substr(prefix.size()));
  EXPECT_GT(damage, 0);
  EXPECT_EQ(Pref("RaidBattleDamage"), std::to_string(damage));

  // "<date-time>,<damage>,<a reward waits>"
  const std::optional<std::string> stats = world_.Accounts().RaidStats(kName);
  ASSERT_TRUE(stats.has_value());
  EXPECT_EQ(stats->substr(stats->find(',')), "," + std::to_string(damage) + ",1");
  // Every hit was whole, so the health left is exactly what the boss started with less them.
  auto boss = Client().Get("/RaidBoss.php");
  ASSERT_TRUE(boss && boss->status == 200);
  EXPECT_EQ(boss->body, "Leviathan/" + std::to_string(5000000 - damage) + "/0");
}

TEST_F(BattleFlowTest, TrainingShowsTheDummysDamageByItsResistance) {
  // The dummy starts with the player's resistance (20): a fireball shows 160 - 20 + 1; one more
  // point of resistance shows one less.
  Seed("Stats", kSturdyStats);
  ASSERT_EQ(Play(EnterMenu() + ShellWorld::kToTraining + R"(wait text ResLabel res = 20
frames 60
click Skill1
wait text DmgText(Clone) 141
click IncreaseRes
wait text ResLabel res = 21
frames 60
click Skill1
wait text DmgText(Clone) 140
dump )" + DumpPath("training.json") +
                 "\nquit\n"),
            0)
      << Log();

  const nlohmann::json tree = ReadDump("training.json");
  const nlohmann::json* dummy = nullptr;
  const nlohmann::json* number = nullptr;
  for (const auto& o : tree["objects"]) {
    if (o["tag"] == "Trainer") dummy = &o;
    if (o["name"] == "DmgText(Clone)" && TextOf(&o) == "140") number = &o;
  }
  ASSERT_NE(dummy, nullptr);
  ASSERT_NE(number, nullptr);
  // The number floats above the dummy it hit.
  EXPECT_NEAR((*number)["position"][0].get<float>(), (*dummy)["position"][0].get<float>(), 0.01);
  EXPECT_GT((*number)["position"][1].get<float>(), (*dummy)["position"][1].get<float>() + 1.5f);
}

}  // namespace
}  // namespace skirmish::battle
