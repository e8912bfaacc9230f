// End to end: the game shell, headless with a fixed seed, against the game server on loopback:
// the reward chests opened from the menu and after a ranked victory, tapped through, and the
// server holding exactly what they showed; the ranking and the player search over the server's
// registered players.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "engine/prefs/prefs.h"
#include "profile/material_catalogue.h"
#include "profile/profile_outbox.h"
#include "profile/profile_write.h"
#include "rewards/reward_rules.h"
#include "server/account_store.h"
#include "server/profile_schema.h"

namespace skirmish::rewards {
namespace {

constexpr const char* kName = "e2echest";
constexpr const char* kPassword = "pw 1";

using skirmish::testing::ShellWorld;

int MaterialsTotal(const std::string& inventory) {
  int total = 0;
  for (std::size_t at = 0; at + 3 <= inventory.size(); at += 4)
    total += std::stoi(inventory.substr(at, 3));
  return total;
}

int MaterialCount(const std::string& inventory, int id) {
  return std::stoi(inventory.substr(static_cast<std::size_t>(id - 1) * 4, 3));
}

int MaterialIdNamed(const std::string& name) {
  for (int id = 1; id <= 72; ++id)
    if (const profile::Material* m = profile::FindMaterial(id); m && m->name == name) return id;
  return 0;
}

// One reward as the chest's layer showed it: its kind line ("Gold", "Rare", ...) and its text
// ("+ 12", a material's name, "... recipe").
struct Shown {
  std::string kind;
  std::string text;
};

// What a chest showed, summed by kind.
struct ChestTotals {
  int exp = 0, gold = 0, gems = 0, recipes = 0;
  std::map<int, int> materials;  // id -> times shown
  int unknown = 0;               // a text that is no amount, recipe or material
};

ChestTotals Sum(const std::vector<Shown>& steps) {
  ChestTotals totals;
  for (const Shown& step : steps) {
    const bool amount = step.text.rfind("+ ", 0) == 0;
    if (amount && step.kind == "Experience") {
      totals.exp += std::stoi(step.text.substr(2));
    } else if (amount && step.kind == "Gold") {
      totals.gold += std::stoi(step.text.substr(2));
    } else if (amount && step.kind == "Gems") {
      totals.gems += std::stoi(step.text.substr(2));
    } else if (step.text.size() > 7 && step.text.ends_with(" recipe")) {
      ++totals.recipes;
    } else if (const int id = MaterialIdNamed(step.text)) {
      ++totals.materials[id];
    } else {
      ++totals.unknown;
    }
  }
  return totals;
}

// Every material cell of `after` is `before`'s raised by the times the chest showed it; returns
// how many materials it showed.
int ExpectMaterialsRaised(const std::string& before, const std::string& after,
                          const ChestTotals& shown) {
  int total = 0;
  for (int id = 1; id <= 72; ++id) {
    const int times = shown.materials.count(id) ? shown.materials.at(id) : 0;
    total += times;
    EXPECT_EQ(MaterialCount(after, id), MaterialCount(before, id) + times) << "material " << id;
  }
  return total;
}

class RewardFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.StartServer();
    ASSERT_TRUE(world_.AddPlayer(kName, kPassword));
  }

  void Seed(const std::string& key, const std::string& value, const std::string& who = kName) {
    ASSERT_TRUE(world_.SeedProfile(who, {{key, value}})) << key;
  }
  std::string Stored(const std::string& key) { return world_.Stored(kName, key); }

  // A sturdy fighter whose fireball, in slot 1, fells a ranked opponent at one hit; no chest
  // reward of these runs takes it past level 10.
  void SeedFireballFighter() {
    ASSERT_TRUE(world_.SeedProfile(kName, ShellWorld::kFireballFighter));
  }

  // Logs in on a fresh phone and waits for the menu to show the player.
  static std::string EnterMenu() { return ShellWorld::EnterMenuLines(kName, kPassword); }

  // Opens the chest of `scene` and taps through it, dumping the reward layer after each step.
  // `sure` taps certainly leave the chest open; `more` taps after them may reach its end, so
  // they press the Next button's spot instead of clicking it by name (a press on the menu that
  // follows, still behind its loading cover, hits nothing). Back on the menu once the profile
  // has downloaded: the menu sends what the chest left in the outbox before that.
  std::string ThroughChest(const std::string& scene, int sure, int more,
                           const std::string& ready = "") {
    std::string script =
        "wait scene " + scene + "\n" + ready + "click Chest\nwait active ShowNext\n";
    for (int i = 0; i <= sure + more; ++i) {
      script += "dump " + world_.PathOf("step" + std::to_string(i) + ".json") + "\n";
      if (i < sure)
        script += "click ShowNext\n";
      else if (i < sure + more)
        script += "tap 384 220\n";
    }
    steps_ = sure + more + 1;
    chestScene_ = scene;
    return script + "wait scene MainMenu\nwait text PlayerName " + kName + "\nframes 120\n";
  }
  // The rewards the last chest showed, one per step, up to its end.
  std::vector<Shown> ShownSteps() {
    std::vector<Shown> shown;
    for (int i = 0; i < steps_; ++i) {
      const nlohmann::json dump = world_.ReadJson("step" + std::to_string(i) + ".json");
      // Past the end: the cover up, or the menu loaded already.
      if (dump.value("scene", "") != chestScene_) break;
      const nlohmann::json* cover = ShellWorld::FindObject(dump["objects"], "backCharge");
      if (cover != nullptr && (*cover)["activeSelf"].get<bool>()) break;
      const nlohmann::json* kind = ShellWorld::FindObject(dump["objects"], "rarityMat");
      const nlohmann::json* text = ShellWorld::FindObject(dump["objects"], "nameMat");
      if (kind == nullptr || text == nullptr) {
        ADD_FAILURE() << "step " << i << " is no chest step: " << dump.value("scene", "?");
        break;
      }
      shown.push_back({kind->value("text", ""), text->value("text", "")});
    }
    return shown;
  }

  ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-rewards"};
  int steps_ = 0;
  std::string chestScene_;
};

TEST_F(RewardFlowTest, TheDailyChestPaysWhatItShowsAndCloses) {
  // Opened long ago, so the menu's timer reads "Open" whatever the clock says.
  Seed("DailyChest10", "1/1/2020 0:0:0");
  const std::string goldBefore = Stored("Gold");
  const std::string stampBefore = Stored("DailyChest10");
  const int materialsBefore = MaterialsTotal(Stored("Inventory_Materials"));
  std::string script = EnterMenu() +
                       "wait text chest1dayTime Open\nclick openDailyChest\nwait scene "
                       "BountyDaily\nclick Chest\nwait active ShowNext\ndump " +
                       world_.PathOf("gold.json") + "\n";
  for (int i = 0; i < 20; ++i) script += "click ShowNext\n";
  script +=
      "wait scene MainMenu\nwait text PlayerName " + std::string(kName) + "\nframes 120\nquit\n";
  ASSERT_EQ(world_.Play("phone", script, "--seed 11"), 0) << world_.Log();

  const nlohmann::json dump = world_.ReadJson("gold.json");
  const std::string shown = ShellWorld::FindObject(dump["objects"], "nameMat")->value("text", "");
  ASSERT_EQ(shown.rfind("+ ", 0), 0u) << shown;
  EXPECT_EQ(std::stoi(Stored("Gold")), std::stoi(goldBefore) + std::stoi(shown.substr(2)));
  EXPECT_EQ(MaterialsTotal(Stored("Inventory_Materials")), materialsBefore + 16);
  EXPECT_NE(Stored("DailyChest10"), stampBefore);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");  // nothing left to send
}

// Every opponent stands still and does nothing, so the ranked battle is won.
TEST_F(RewardFlowTest, ARankedVictoryPaysExactlyWhatItsChestShowed) {
  SeedFireballFighter();
  Seed("ClasesLevels", "0005,0003,0001,0001,0001,0001,1");
  ASSERT_TRUE(ShellWorld::DisarmEveryOpponent(world_.Accounts(), kName));
  const std::vector<std::string> gearKeys = {"Inventory_Gear_Helmets", "Inventory_Gear_Armors",
                                             "Inventory_Gear_Arms",    "Inventory_Gear_Legs",
                                             "Inventory_Gear_Weapons", "Inventory_Gear_Trinkets"};
  std::vector<std::string> gearBefore;
  for (const auto& key : gearKeys) gearBefore.push_back(Stored(key));
  const int goldBefore = std::stoi(Stored("Gold"));
  const int gemsBefore = std::stoi(Stored("Gems"));
  const std::string materialsBefore = Stored("Inventory_Materials");

  std::string fight =
      "click FightMenu\nclick GoToBattle\nwait scene Battle\nwait text Count Battle!\n";
  for (int i = 0; i < 60; ++i) fight += "key 1\nframes 10\n";
  // A victory shows experience, gold, maybe gems, maybe a recipe and eleven materials: at least
  // thirteen rewards, so twelve taps never reach the end, and three more always do.
  const std::string script = EnterMenu() + "click FightMenu\nclick GoToBattle\n" +
                             ShellWorld::CastToTheFinish("Battle") + "click Continue\n" +
                             ThroughChest("BountyBattle", 12, 3) + "quit\n";
  ASSERT_EQ(world_.Play("phone", script, "--seed 7"), 0) << world_.Log();

  const std::vector<Shown> steps = ShownSteps();
  ASSERT_GE(steps.size(), 13u);
  const ChestTotals shown = Sum(steps);
  EXPECT_EQ(shown.unknown, 0);
  ASSERT_GT(shown.exp, 0);
  EXPECT_EQ(Stored("Exp"), std::to_string(shown.exp));
  EXPECT_EQ(Stored("Level"), "10");
  EXPECT_EQ(std::stoi(Stored("Gold")), goldBefore + shown.gold);
  EXPECT_EQ(std::stoi(Stored("Gems")), gemsBefore + shown.gems);
  EXPECT_EQ(ExpectMaterialsRaised(materialsBefore, Stored("Inventory_Materials"), shown), 11);
  // The current class (the last digit) gains one level for the battle.
  EXPECT_EQ(Stored("ClasesLevels"), "0006,0003,0001,0001,0001,0001,1");
  // A recipe shown is a recipe newly owned: one gear inventory changed.
  int gearChanged = 0;
  for (std::size_t i = 0; i < gearBefore.size(); ++i)
    if (Stored(gearKeys[i]) != gearBefore[i]) ++gearChanged;
  EXPECT_EQ(gearChanged, shown.recipes);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");
}

// Hero 1 chosen on the hero page and felled: its chest shows the hero's experience, ten times it
// in gold and twelve common materials, all paid with the beaten mark; a second victory over it
// goes straight back to the menu and pays nothing.
TEST_F(RewardFlowTest, AHeroBeatenPaysItsChestOnce) {
  SeedFireballFighter();
  const std::string fightHero =
      "click FightMenu\nclick HeroMenu\nclick HeroButton1\n"
      "wait text HeroNameInfo Bramwell\nclick GoToBattleHero\n" +
      ShellWorld::CastToTheFinish("BattleHero");
  const int goldBefore = std::stoi(Stored("Gold"));
  const std::string materialsBefore = Stored("Inventory_Materials");
  ASSERT_EQ(Stored("Heros").substr(0, 1), "0");
  // The chest has exactly fourteen rewards: thirteen taps stay in it, the fourteenth ends it.
  ASSERT_EQ(
      world_.Play("phone",
                  EnterMenu() + fightHero + "click Continue\n" + ThroughChest("BountyHero", 13, 1) +
                      "click FightMenu\nclick HeroMenu\nwait active HeroBeaten1\nquit\n",
                  "--seed 5"),
      0)
      << world_.Log();

  const std::vector<Shown> steps = ShownSteps();
  ASSERT_EQ(steps.size(), 14u);
  const ChestTotals shown = Sum(steps);
  EXPECT_EQ(shown.unknown, 0);
  EXPECT_EQ(shown.exp, 25);
  EXPECT_EQ(shown.gold, 250);
  EXPECT_EQ(Stored("Exp"), "25");
  EXPECT_EQ(std::stoi(Stored("Gold")), goldBefore + 250);
  const std::string materials = Stored("Inventory_Materials");
  EXPECT_EQ(ExpectMaterialsRaised(materialsBefore, materials, shown), 12);
  for (const auto& [id, times] : shown.materials) EXPECT_LE(id, 12) << "hero 1 gives common ones";
  EXPECT_EQ(Stored("Heros").substr(0, 1), "1");
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");

  // Again, on the same phone (its stored login skips the Login scene).
  const std::string exp = Stored("Exp"), gold = Stored("Gold"), heroes = Stored("Heros");
  ASSERT_EQ(world_.Play("phone",
                        "wait scene MainMenu\nwait text PlayerName " + std::string(kName) + "\n" +
                            fightHero + "dump " + world_.PathOf("again.json") +
                            "\nclick Continue\nwait scene MainMenu\nwait text PlayerName " + kName +
                            "\nframes 120\nquit\n",
                        "--seed 5"),
            0)
      << world_.Log();
  const nlohmann::json again = world_.ReadJson("again.json");
  const nlohmann::json* victory = ShellWorld::FindObject(again["objects"], "Victory");
  ASSERT_TRUE(victory != nullptr && (*victory)["activeSelf"].get<bool>()) << "not won again";
  EXPECT_EQ(Stored("Exp"), exp);
  EXPECT_EQ(Stored("Gold"), gold);
  EXPECT_EQ(Stored("Inventory_Materials"), materials);
  EXPECT_EQ(Stored("Heros"), heroes);
}

// The raid boss's four skills by the names of what they put in the arena: the tomb, the breath's
// flames, the bubbles and the ice fan's shards.
constexpr const char* kBossSkillObjects[] = {"MarineTomb", "LeviathanFlame", "LeviathanBubble",
                                             "IceShardHell"};

// The raid chest opens once the server confirms the reward; its hint says so.
constexpr const char* kRaidChestReady =
    "wait text ChestHint Checking the reward...\nwait text ChestHint Tap to open\n";

bool Holds(const nlohmann::json& node, const std::string& prefix) {
  if (node.is_array()) {
    for (const auto& child : node)
      if (Holds(child, prefix)) return true;
    return false;
  }
  if (node.value("name", "").rfind(prefix, 0) == 0) return true;
  return node.contains("children") && Holds(node["children"], prefix);
}

// A raid fought against the boss at half life: the boss casts its skills, the board shows the
// damage the fight reported with the reward waiting, and the raid chest pays gold and materials
// for the tiers that damage reaches once: the claim clears the waiting reward and the board no
// longer offers it.
TEST_F(RewardFlowTest, ARaidFoughtShowsOnTheBoardAndItsChestPaysOnce) {
  SeedFireballFighter();
  Seed("Stats", "030,010,010,100,020,000,999,250");
  ASSERT_TRUE(world_.SetPref("phone", "BossID", "1", true));
  ASSERT_TRUE(world_.SetPref("phone", "LifeBoss", "5000000"));
  world_.Accounts().LowerBossLife(std::time(nullptr), "Leviathan", 10000000, 7, 5000000);
  // Walks up to the middle line, where the fireballs reach the boss, and casts until felled,
  // looking at the arena every half second.
  std::string fight =
      "click FightMenu\nclick RaidMenu\nclick GoBattleRaid\nwait scene BattleRaid\n"
      "wait text Count Battle!\naxis 0 1\nframes 90\naxis 0 0\n";
  constexpr int kLooks = 40;
  for (int i = 0; i < kLooks; ++i)
    fight +=
        "key 1\nframes 30\ndump " + world_.PathOf("arena" + std::to_string(i) + ".json") + "\n";
  const std::string board = "click FightMenu\nclick RaidMenu\nwait text yourDmgText Your damage: ";
  ASSERT_EQ(world_.Play("phone",
                        EnterMenu() + fight + "wait text CanvasFinish Continue\nclick Continue\n" +
                            "wait scene MainMenu\n" + board + "\nwait active GoBountyRaid\nquit\n",
                        "--seed 9"),
            0)
      << world_.Log();
  std::set<std::string> seen;
  for (int i = 0; i < kLooks; ++i) {
    const nlohmann::json arena = world_.ReadJson("arena" + std::to_string(i) + ".json");
    for (const char* piece : kBossSkillObjects)
      if (Holds(arena["objects"], piece)) seen.insert(piece);
  }
  EXPECT_FALSE(seen.empty()) << "the boss cast none of its skills";

  // "<date-time>,<damage>,<a reward waits>"
  const std::optional<std::string> stats = world_.Accounts().RaidStats(kName);
  ASSERT_TRUE(stats.has_value());
  ASSERT_EQ(stats->back(), '1');
  const std::string afterTime = stats->substr(stats->find(',') + 1);
  const long long damage = std::stoll(afterTime.substr(0, afterTime.find(',')));
  ASSERT_GT(damage, 0);
  const int tiers = RaidTiersReached(10, damage);
  const int goldBefore = std::stoi(Stored("Gold"));
  const std::string materialsBefore = Stored("Inventory_Materials");

  // The board shows that damage; the chest shows gold, then three materials a tier and three
  // more; its end is the tap after them. The board then offers no reward.
  const int rewards = 1 + 3 * tiers + 3;
  ASSERT_EQ(
      world_.Play("phone",
                  "wait scene MainMenu\nwait text PlayerName " + std::string(kName) + "\n" + board +
                      std::to_string(damage) + "\nwait active GoBountyRaid\n" +
                      "click GoBountyRaid\n" +
                      ThroughChest("BountyRaid", rewards - 1, 1, kRaidChestReady) + board +
                      std::to_string(damage) + "\ndump " + world_.PathOf("board.json") + "\nquit\n",
                  "--seed 9"),
      0)
      << world_.Log();
  const std::vector<Shown> steps = ShownSteps();
  ASSERT_EQ(steps.size(), static_cast<std::size_t>(rewards));
  const ChestTotals shown = Sum(steps);
  EXPECT_EQ(shown.unknown, 0);
  EXPECT_EQ(shown.gold, 800 * tiers);  // the level 10 band's gold a tier
  EXPECT_EQ(std::stoi(Stored("Gold")), goldBefore + shown.gold);
  EXPECT_EQ(ExpectMaterialsRaised(materialsBefore, Stored("Inventory_Materials"), shown),
            3 * tiers + 3);
  const std::optional<std::string> claimed = world_.Accounts().RaidStats(kName);
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(claimed->substr(claimed->find(',')), "," + std::to_string(damage) + ",0");
  const nlohmann::json after = world_.ReadJson("board.json");
  const nlohmann::json* reward = ShellWorld::FindObject(after["objects"], "GoBountyRaid");
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE((*reward)["activeSelf"].get<bool>()) << "the reward is offered again";
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");

  // Killed between the claim's reply and the commit that strikes it off, the game sends the claim
  // again at its next start: the server's "already claimed" is that claim done, with no toast.
  {
    auto prefs = engine::Prefs::Open(world_.PrefsFile("phone"));
    profile::ProfileOutbox(*prefs).Add({profile::RaidBountyRequest(kName)});
  }
  const std::string goldClaimed = Stored("Gold");
  ASSERT_EQ(world_.Play("phone", "wait scene MainMenu\nwait text PlayerName " + std::string(kName) +
                                     "\nquit\n"),
            0)
      << world_.Log();
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");
  EXPECT_EQ(world_.Pref("phone", "UserMessage").find("refused"), std::string::npos)
      << world_.Pref("phone", "UserMessage");
  EXPECT_EQ(Stored("Gold"), goldClaimed);
}

// Twenty-two players registered as any player is, each with more crowns than the last: the
// ranking shows the twenty with most, in order; the search finds one by name, in any case, and
// not a stranger.
TEST_F(RewardFlowTest, TheRankingShowsTwentyRowsAndTheSearchFindsAPlayer) {
  for (int i = 1; i <= 22; ++i) {
    const std::string name = "ranked" + std::to_string(i);
    ASSERT_TRUE(world_.AddPlayer(
        name, "pw " + std::to_string(i),
        {{"Crowns", std::to_string(5000 + 10 * i)}, {"Level", std::to_string(i)}}));
  }
  std::string script = EnterMenu() +
                       "click SocialMenu\nclick RankingMenuEnable\nwait text RankName20 ranked3\n"
                       "dump " +
                       world_.PathOf("ranking.json") +
                       "\nclick SocialMenu3\nclick SearchMenuEnable\ntype searchPlayer RANKED7\n"
                       "click Search\nwait text namePlayer ranked7\nwait text levelPlayer Level: "
                       "7\ntype searchPlayer nobodyhere\nclick Search\nwait text "
                       "SearchNotFound(Clone) No player has that name.\nquit\n";
  ASSERT_EQ(world_.Play("phone", script, "--seed 3"), 0) << world_.Log();

  const nlohmann::json dump = world_.ReadJson("ranking.json");
  for (int row = 1; row <= 20; ++row) {
    const std::string k = std::to_string(row);
    EXPECT_EQ(ShellWorld::FindObject(dump["objects"], "RankName" + k)->value("text", ""),
              "ranked" + std::to_string(23 - row));
    EXPECT_EQ(ShellWorld::FindObject(dump["objects"], "RankNumber" + k)->value("text", ""),
              std::to_string(5000 + 10 * (23 - row)));
  }
}

}  // namespace
}  // namespace skirmish::rewards
