// End to end: the game shell, headless with a fixed seed, against the game server on loopback:
// the reward chests opened from the menu and after a ranked victory, tapped through, and the
// server holding exactly what they showed; the ranking and the player search over the server's
// registered players.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/material_catalogue.h"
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

class RewardFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.StartServer(std::string(profile::launcher::VersionGame()));
    store_ = std::make_unique<server::AccountStore>(world_.DatabasePath());
    ASSERT_EQ(world_.Register(kName, kPassword), "User succesfully added.");
  }
  void TearDown() override { store_.reset(); }

  void Seed(const std::string& key, const std::string& value, const std::string& who = kName) {
    const server::FieldValue values[] = {{server::FindProfileField(key), value}};
    ASSERT_TRUE(store_->Write(who, values)) << key;
  }
  std::string Stored(const std::string& key) {
    const server::ProfileField* const fields[] = {server::FindProfileField(key)};
    const auto values = store_->Read(kName, fields);
    return values ? values->front() : "<no account>";
  }

  // Logs in on a fresh phone and waits for the menu to show the player.
  static std::string EnterMenu() {
    return std::string("wait scene Login\ntype namePlayer ") + kName + "\ntype password " +
           kPassword + "\nclick StartLogin\nwait scene MainMenu\nwait text PlayerName " + kName +
           "\n";
  }

  // Opens the chest of `scene` and taps through it, dumping the reward layer after each step.
  // `sure` taps certainly leave the chest open; `more` taps after them may reach its end, so
  // they press the Next button's spot instead of clicking it by name (a press on the menu that
  // follows, still behind its loading cover, hits nothing). Back on the menu once the profile
  // has downloaded: the menu sends what the chest left in the outbox before that.
  std::string ThroughChest(const std::string& scene, int sure, int more) {
    std::string script = "wait scene " + scene + "\nclick Chest\nwait active ShowNext\n";
    for (int i = 0; i <= sure + more; ++i) {
      script += "dump " + world_.PathOf("step" + std::to_string(i) + ".json") + "\n";
      if (i < sure)
        script += "click ShowNext\n";
      else if (i < sure + more)
        script += "tap 384 220\n";
    }
    steps_ = sure + more + 1;
    return script + "wait scene MainMenu\nwait text PlayerName " + kName + "\nframes 120\n";
  }
  // The rewards the last chest showed, one per step, up to its end (the loading cover).
  std::vector<Shown> ShownSteps() {
    std::vector<Shown> shown;
    for (int i = 0; i < steps_; ++i) {
      const nlohmann::json dump = world_.ReadJson("step" + std::to_string(i) + ".json");
      const nlohmann::json* cover = ShellWorld::FindObject(dump["objects"], "backCharge");
      if (cover != nullptr && (*cover)["activeSelf"].get<bool>()) break;
      shown.push_back({ShellWorld::FindObject(dump["objects"], "rarityMat")->value("text", ""),
                       ShellWorld::FindObject(dump["objects"], "nameMat")->value("text", "")});
    }
    return shown;
  }

  ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-rewards"};
  std::unique_ptr<server::AccountStore> store_;
  int steps_ = 0;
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
  ASSERT_EQ(world_.Play("phone", script, "--seed 11 --frames 50000"), 0) << world_.Log();

  const nlohmann::json dump = world_.ReadJson("gold.json");
  const std::string shown = ShellWorld::FindObject(dump["objects"], "nameMat")->value("text", "");
  ASSERT_EQ(shown.rfind("+ ", 0), 0u) << shown;
  EXPECT_EQ(std::stoi(Stored("Gold")), std::stoi(goldBefore) + std::stoi(shown.substr(2)));
  EXPECT_EQ(MaterialsTotal(Stored("Inventory_Materials")), materialsBefore + 16);
  EXPECT_NE(Stored("DailyChest10"), stampBefore);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");  // nothing left to send
}

// The player's fireball fells any opponent at one hit; every opponent stands still and does
// nothing, so the ranked battle is won.
TEST_F(RewardFlowTest, ARankedVictoryPaysExactlyWhatItsChestShowed) {
  Seed("Stats", "100,010,010,100,020,000,999,250");
  Seed("Skills", "007,000,000,000,000,000");
  // Level 6 with no experience: no reward of one chest reaches the next level.
  Seed("Level", "6");
  Seed("Exp", "0");
  Seed("ClasesLevels", "0005,0003,0001,0001,0001,0001,1");
  ASSERT_TRUE(ShellWorld::DisarmEveryOpponent(*store_, kName));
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
  const std::string script = EnterMenu() + fight +
                             "wait text CanvasFinish Continue\nclick Continue\n" +
                             ThroughChest("BountyBattle", 12, 3) + "quit\n";
  ASSERT_EQ(world_.Play("phone", script, "--seed 7 --frames 50000"), 0) << world_.Log();

  const std::vector<Shown> steps = ShownSteps();
  ASSERT_GE(steps.size(), 13u);
  const ChestTotals shown = Sum(steps);
  EXPECT_EQ(shown.unknown, 0);
  ASSERT_GT(shown.exp, 0);
  EXPECT_EQ(Stored("Exp"), std::to_string(shown.exp));
  EXPECT_EQ(Stored("Level"), "6");
  EXPECT_EQ(std::stoi(Stored("Gold")), goldBefore + shown.gold);
  EXPECT_EQ(std::stoi(Stored("Gems")), gemsBefore + shown.gems);
  const std::string materials = Stored("Inventory_Materials");
  int materialsShown = 0;
  for (int id = 1; id <= 72; ++id) {
    const int times = shown.materials.count(id) ? shown.materials.at(id) : 0;
    materialsShown += times;
    EXPECT_EQ(MaterialCount(materials, id), MaterialCount(materialsBefore, id) + times) << id;
  }
  EXPECT_EQ(materialsShown, 11);
  // The current class (the last digit) gains one level for the battle.
  EXPECT_EQ(Stored("ClasesLevels"), "0006,0003,0001,0001,0001,0001,1");
  // A recipe shown is a recipe newly owned: one gear inventory changed.
  int gearChanged = 0;
  for (std::size_t i = 0; i < gearBefore.size(); ++i)
    if (Stored(gearKeys[i]) != gearBefore[i]) ++gearChanged;
  EXPECT_EQ(gearChanged, shown.recipes);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");
}

// Twenty-two players registered as any player is, each with more crowns than the last: the
// ranking shows the twenty with most, in order; the search finds one by name and not a stranger.
TEST_F(RewardFlowTest, TheRankingShowsTwentyRowsAndTheSearchFindsAPlayer) {
  for (int i = 1; i <= 22; ++i) {
    const std::string name = "ranked" + std::to_string(i);
    ASSERT_EQ(world_.Register(name, "pw " + std::to_string(i)), "User succesfully added.");
    Seed("Crowns", std::to_string(5000 + 10 * i), name);
    Seed("Level", std::to_string(i), name);
  }
  std::string script = EnterMenu() +
                       "click SocialMenu\nclick RankingMenuEnable\nwait text RankName20 ranked3\n"
                       "dump " +
                       world_.PathOf("ranking.json") +
                       "\nclick SocialMenu3\nclick SearchMenuEnable\ntype searchPlayer ranked7\n"
                       "click Search\nwait text namePlayer ranked7\nwait text levelPlayer Level: "
                       "7\ntype searchPlayer nobodyhere\nclick Search\nwait text SearchNotice No "
                       "player has that name.\nquit\n";
  ASSERT_EQ(world_.Play("phone", script, "--seed 3 --frames 50000"), 0) << world_.Log();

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
