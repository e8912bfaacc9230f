// End to end: every action that spends or pays, played by the game shell against the game server
// on loopback with every reply held back a while, and the game SIGKILLed before any of the
// action's writes reached the server, between two of them, or after the last. The next start
// completes the action: the server ends with what the device stored when it was killed, the
// device with what the server holds, and the change is the action's own, once. Then pairs of
// actions, the second tapped while the first one's writes are still held: both are charged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/testing/shell_world.h"
#include "engine/prefs/prefs.h"
#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/profile_outbox.h"
#include "profile/profile_write.h"
#include "profile/starting_profile.h"

namespace skirmish {
namespace {

using skirmish::testing::ShellWorld;
using Values = std::map<std::string, std::string>;
using Fields = ShellWorld::Fields;

constexpr const char* kName = "e2eactions";
constexpr const char* kPassword = "pw 9";
// Every reply of the server waits this long, so the kill can fall while a write is held.
constexpr int kReplyDelayMs = 500;

int Number(const Values& v, const std::string& key) { return std::stoi(v.at(key)); }
int Material(const Values& v, int id) {
  return profile::ReadMaterialAmount(v.at("Inventory_Materials"), id).value_or(-1);
}
int MaterialsTotal(const Values& v) {
  int total = 0;
  for (int id = 1; id <= profile::kMaterialCount; ++id) total += Material(v, id);
  return total;
}
std::optional<profile::GearState> Helmet(const Values& v, int id) {
  return profile::ReadGearState(v.at("Inventory_Gear_Helmets"), id);
}

const std::vector<std::string> kGearInventories = {
    "Inventory_Gear_Helmets", "Inventory_Gear_Armors",  "Inventory_Gear_Arms",
    "Inventory_Gear_Legs",    "Inventory_Gear_Weapons", "Inventory_Gear_Trinkets"};
std::vector<std::string> With(std::vector<std::string> fields,
                              const std::vector<std::string>& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// The play lines that buy skill 25 (Mage, tier 2, 200 Gold) from a synced menu.
constexpr const char* kBuySkill25 =
    "click SkillsMenu2\nclick SkillsToUnlockMenu\nwait active UnlockPage3\nclick SetSkillInfo25\n"
    "wait text PriceSkillText 200\nclick Unlock\n";
// Helmet 1: 150 Gold, 4 of material 3 and 6 of material 10.
constexpr const char* kCraftHelmet1 =
    "click ForgeMenu\nclick ForgeMenuCraft\nclick CraftHelmets\nclick Helmet1\n"
    "wait text HelmetsCost 150\nclick CraftHelmetButton\n";
constexpr const char* kUpgradeMine = "click PlacesMenu\nclick UpgradeMine\n";
// The server's offer: material offer 1 is material 5 for 100 Gold, recipe offer 1 helmet 3 for
// 1000 Gold.
constexpr const char* kBuyMaterial5 =
    "click ShopMenu\nwait text RecipeOffer1Name Helmet 3 recipe\nclick BuyMat1\n";
constexpr const char* kBuyHelmet3Recipe =
    "click ShopMenu\nwait text RecipeOffer1Name Helmet 3 recipe\nclick BuyRecipe1\n";
constexpr const char* kEquipHelmet1 =
    "click EquipMenu\nclick EnableHelmets\nclick EquipHelmet1\n"
    "wait text HelmetToEquipName Basic bucket\nclick EquipButton\n";

// Casts slot 1 (a fireball that fells any opponent at one hit) from the countdown's end until the
// finish panel asks to go on, and goes on.
std::string FightToTheFinish(const std::string& scene) {
  return ShellWorld::CastToTheFinish(scene) + "click Continue\n";
}

std::string CraftMaterials() {
  std::string materials = profile::starting::MaterialsInventory();
  profile::WriteMaterialAmount(materials, 3, 4);
  profile::WriteMaterialAmount(materials, 10, 6);
  return materials;
}
std::string CraftedHelmet1() {
  std::string helmets = profile::starting::HelmetsInventory();
  profile::WriteGearState(helmets, 1, profile::GearState::Crafted);
  return helmets;
}
Fields Plus(Fields fields, const Fields& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// One action: the server's values before it, the play lines that make it from a synced menu,
// the profile values it writes, and what it must have changed, once, when it is through.
struct ActionRow {
  const char* name;
  Fields seed;
  std::string lines;
  std::vector<std::string> fields;
  std::function<void(const Values& before, const Values& after)> once;
  int writes = 2;            // at least this many: a kill can fall between the first two
  bool battle = false;       // a ranked battle or a hero: the opponents are disarmed
  bool atMenuEntry = false;  // the leave penalty, which the menu takes as it loads
};

const std::vector<ActionRow>& ActionRows() {
  static const std::vector<ActionRow> rows = {
      {"SkillUnlock",
       {{"Gold", "5000"}, {"ClasesLevels", "0001,0001,0100,0001,0001,0001,3"}},
       kBuySkill25,
       {"Gold", "Inventory_Skills"},
       [](const Values& before, const Values& after) {
         EXPECT_EQ(Number(after, "Gold"), Number(before, "Gold") - 200);
         EXPECT_EQ(after.at("Inventory_Skills")[48], '1');
       }},
      {"ClassSwitch",
       {{"ClasesLevels", "0001,0250,0001,0001,0001,0001,1"}},
       "click GoClassMenu\nwait text hunterLevel level 250\nclick Paladin\n",
       {"ClasesLevels"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("ClasesLevels"), "0001,0250,0001,0001,0001,0001,6");
       },
       1},
      {"Craft",
       {{"Gold", "150"}, {"Inventory_Materials", CraftMaterials()}},
       kCraftHelmet1,
       {"Gold", "Inventory_Materials", "Inventory_Gear_Helmets"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "0");
         EXPECT_EQ(Material(after, 3), 0);
         EXPECT_EQ(Material(after, 10), 0);
         EXPECT_EQ(Helmet(after, 1), profile::GearState::Crafted);
       },
       3},
      {"Equip",
       {{"Inventory_Gear_Helmets", CraftedHelmet1()}},
       kEquipHelmet1,
       {"Gear", "Stats"},
       [](const Values& before, const Values& after) {
         EXPECT_EQ(after.at("Gear"), "001" + before.at("Gear").substr(3));
         EXPECT_NE(after.at("Stats"), before.at("Stats"));
       }},
      {"ShopMaterial",
       {{"Gold", "300"}},
       kBuyMaterial5,
       {"Inventory_Materials", "Gold"},
       [](const Values& before, const Values& after) {
         EXPECT_EQ(Number(after, "Gold"), 200);
         EXPECT_EQ(Material(after, 5), Material(before, 5) + 1);
       }},
      {"ShopRecipe",
       {{"Gold", "1500"}},
       kBuyHelmet3Recipe,
       {"Inventory_Gear_Helmets", "Gold"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(Number(after, "Gold"), 500);
         EXPECT_EQ(Helmet(after, 3), profile::GearState::RecipeOwned);
       }},
      {"PlaceUpgrade",
       {{"Gold", "10500"}},
       kUpgradeMine,
       {"Gold", "PlaceLevels"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "500");
         EXPECT_EQ(after.at("PlaceLevels"), "1,0,0,0");
       }},
      {"DailyChest",
       {{"DailyChest10", "1/1/2020 0:0:0"}},
       "wait text chest1dayTime Open\nclick openDailyChest\nwait scene BountyDaily\n",
       With({"DailyChest10", "Gold", "Gems", "Inventory_Materials"}, kGearInventories),
       [](const Values& before, const Values& after) {
         EXPECT_NE(after.at("DailyChest10"), before.at("DailyChest10"));
         EXPECT_GT(Number(after, "Gold"), Number(before, "Gold"));
         EXPECT_EQ(MaterialsTotal(after), MaterialsTotal(before) + 16);
       },
       18},
      {"FourHourChest",
       {{"HoursChest4", "1/1/2020 0:0:0"}},
       "wait text chest4hourTime Open\nclick open4HoursChest\nwait scene Bounty4Hours\n",
       With({"HoursChest4", "Gold", "Gems", "Inventory_Materials"}, kGearInventories),
       [](const Values& before, const Values& after) {
         EXPECT_NE(after.at("HoursChest4"), before.at("HoursChest4"));
         EXPECT_GT(Number(after, "Gold"), Number(before, "Gold"));
         EXPECT_EQ(MaterialsTotal(after), MaterialsTotal(before) + 11);
       },
       13},
      {"BattleChest",
       Plus(ShellWorld::kFireballFighter, {{"ClasesLevels", "0005,0003,0001,0001,0001,0001,1"}}),
       "click FightMenu\nclick GoToBattle\n" + FightToTheFinish("Battle") +
           "wait scene BountyBattle\nclick Chest\nwait active ShowNext\nclick ShowNext\n"
           "click ShowNext\n",
       With({"ClasesLevels", "Exp", "Level", "Gold", "Gems", "Inventory_Materials"},
            kGearInventories),
       [](const Values& before, const Values& after) {
         // The class point is paid as the chest opens, each reward as it is shown.
         EXPECT_EQ(after.at("ClasesLevels"), "0006,0003,0001,0001,0001,0001,1");
         EXPECT_GE(Number(after, "Gold"), Number(before, "Gold"));
         EXPECT_LE(MaterialsTotal(after), MaterialsTotal(before) + 1);
       },
       2, true},
      {"HeroChest",
       ShellWorld::kFireballFighter,
       "click FightMenu\nclick HeroMenu\nclick HeroButton1\nwait text HeroNameInfo Bramwell\n"
       "click GoToBattleHero\n" +
           FightToTheFinish("BattleHero") +
           "wait scene BountyHero\nclick Chest\nwait active ShowNext\n" +
           [] {
             std::string taps;
             for (int i = 0; i < 13; ++i) taps += "click ShowNext\n";
             return taps + "tap 384 220\nwait scene MainMenu\n";
           }(),
       {"Exp", "Gold", "Inventory_Materials", "Heros"},
       [](const Values& before, const Values& after) {
         // Paid whole at the chest's end, with the beaten mark: all of it once, or none.
         const bool paid = after.at("Heros")[0] == '1';
         EXPECT_EQ(Number(after, "Exp"), Number(before, "Exp") + (paid ? 25 : 0));
         EXPECT_EQ(Number(after, "Gold"), Number(before, "Gold") + (paid ? 250 : 0));
         EXPECT_EQ(MaterialsTotal(after), MaterialsTotal(before) + (paid ? 12 : 0));
       },
       4,
       true},
      {"LeavePenalty",
       {{"Crowns", "100"}},
       "",
       {"Crowns"},
       [](const Values&, const Values& after) { EXPECT_EQ(after.at("Crowns"), "60"); },
       1,
       false,
       true},
  };
  return rows;
}

enum class Moment { Before, Between, After };
constexpr const char* kMoments[] = {"KilledBeforeItsWrites", "KilledBetweenItsWrites",
                                    "KilledAfterItsWrites"};

// Every row at every moment; a row of one write has no moment between two.
struct KillCase {
  std::size_t row;
  Moment moment;
};
std::vector<KillCase> KillCases() {
  std::vector<KillCase> cases;
  for (std::size_t row = 0; row < ActionRows().size(); ++row)
    for (const Moment moment : {Moment::Before, Moment::Between, Moment::After})
      if (moment != Moment::Between || ActionRows()[row].writes >= 2)
        cases.push_back({row, moment});
  return cases;
}
void PrintTo(const KillCase& c, std::ostream* out) {
  *out << ActionRows()[c.row].name << kMoments[static_cast<int>(c.moment)];
}

class ActionsFlow : public ::testing::Test {
 protected:
  void StartAccount(const Fields& seed, bool disarm) {
    world_.StartServer();
    ASSERT_TRUE(world_.AddPlayer(kName, kPassword, seed));
    if (disarm) {
      ASSERT_TRUE(ShellWorld::DisarmEveryOpponent(world_.Accounts(), kName));
    }
  }

  Values Server(const std::vector<std::string>& fields) {
    Values values;
    for (const std::string& f : fields) values[f] = world_.Stored(kName, f);
    return values;
  }
  // What the device's store file holds (for a killed game: what its next start finds).
  Values Device(const std::vector<std::string>& fields) {
    auto prefs = engine::Prefs::Open(world_.PrefsFile("phone"));
    Values values;
    for (const std::string& f : fields) values[f] = prefs->GetString(f);
    return values;
  }
  static bool Differs(const Values& a, const Values& b) {
    for (const auto& [key, value] : a)
      if (b.at(key) != value) return true;
    return false;
  }

  // Plays `lines` from the synced menu with every reply held back and kills the game at
  // `moment`; false when that moment never came. `synced` is what the device held before.
  bool PlayAndKill(const std::vector<std::string>& fields, const std::string& lines,
                   const Values& synced, Moment moment) {
    const Values before = Server(fields);
    world_.server().SetFaults({.delayMs = kReplyDelayMs});
    const pid_t game =
        world_.StartPlay("phone", "wait scene MainMenu\n" + lines + "wait scene Never\n");
    if (game <= 0) return false;
    bool came = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!came && std::chrono::steady_clock::now() < deadline) {
      ::usleep(1000);
      const Values device = Device(fields);
      if (!Differs(device, synced)) continue;  // the action is not stored yet
      const Values server = Server(fields);
      switch (moment) {
        case Moment::Before:
          came = !Differs(server, before);
          break;
        case Moment::Between:
          came = Differs(server, before) && Differs(server, device);
          break;
        case Moment::After:
          came = !Differs(server, device);
          break;
      }
    }
    EXPECT_TRUE(ShellWorld::KillPlay(game)) << "the game ended by itself";
    // A write the server holds at the kill is dropped, not stored, as a lost connection would.
    world_.server().SetFaults({.failNext = 1000});
    ::usleep(2 * kReplyDelayMs * 1000 + 100'000);
    world_.server().SetFaults({});
    return came;
  }

  // The login lines, then a wait for the synced menu.
  static std::string Login() { return ShellWorld::EnterMenuLines(kName, kPassword); }
  // The next start: the menu sends what is pending, downloads the profile and shows it.
  std::string Restart() {
    return "wait scene MainMenu\nwait text PlayerName " + std::string(kName) + "\nquit\n";
  }

  ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-actions"};
};

class ActionKill : public ActionsFlow, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ActionKill, TheNextStartCompletesTheActionOnceAndDeviceAndServerAgree) {
  const ActionRow& row = ActionRows()[GetParam().row];
  const Moment moment = GetParam().moment;
  StartAccount(row.seed, row.battle);
  ASSERT_EQ(world_.Play("phone", Login() + "quit\n"), 0) << world_.Log();
  if (row.atMenuEntry) {
    // A ranked battle left unfinished: the menu takes its penalty as it loads.
    ASSERT_TRUE(world_.SetPref("phone", "CrownsAltered", "Incorrect"));
  }
  const Values before = Server(row.fields);
  const Values synced = Device(row.fields);
  const std::string lines =
      row.atMenuEntry ? row.lines : "wait text PlayerName " + std::string(kName) + "\n" + row.lines;
  ASSERT_TRUE(PlayAndKill(row.fields, lines, synced, moment)) << "the moment never came";

  const Values stored = Device(row.fields);  // what the killed game left on the device
  const Values cut = Server(row.fields);
  if (moment == Moment::Before) {
    EXPECT_EQ(cut, before) << "the server had none of it yet";
  } else if (moment == Moment::After) {
    EXPECT_EQ(cut, stored) << "the server had all of it";
  }

  ASSERT_EQ(world_.Play("phone", Restart()), 0) << world_.Log();
  const Values after = Server(row.fields);
  EXPECT_EQ(after, stored) << "the server completed what the device had stored";
  EXPECT_EQ(Device(row.fields), after) << "the device holds what the server holds";
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>") << "nothing left to send";
  row.once(before, after);
}

std::string KillName(const ::testing::TestParamInfo<KillCase>& test) {
  return std::string(ActionRows()[test.param.row].name) +
         kMoments[static_cast<int>(test.param.moment)];
}

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionKill, ::testing::ValuesIn(KillCases()), KillName);

// Two actions, the second tapped while the server still holds the first one's writes: the second
// plans from what the first left, so both are charged, and the server ends with the device's
// values.
struct PairRow {
  const char* name;
  Fields seed;
  std::string first, second;
  std::vector<std::string> fields;
  std::function<void(const Values& before, const Values& after)> both;
};

const std::vector<PairRow>& PairRows() {
  static const std::vector<PairRow> rows = {
      {"SkillThenUpgrade",
       {{"Gold", "10300"}, {"ClasesLevels", "0001,0001,0100,0001,0001,0001,3"}},
       kBuySkill25,
       kUpgradeMine,
       {"Gold", "Inventory_Skills", "PlaceLevels"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "100");
         EXPECT_EQ(after.at("Inventory_Skills")[48], '1');
         EXPECT_EQ(after.at("PlaceLevels"), "1,0,0,0");
       }},
      {"UpgradeThenSkill",
       {{"Gold", "10300"}, {"ClasesLevels", "0001,0001,0100,0001,0001,0001,3"}},
       kUpgradeMine,
       std::string("click DisableLevelUpPanel\n") + kBuySkill25,
       {"Gold", "Inventory_Skills", "PlaceLevels"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "100");
         EXPECT_EQ(after.at("Inventory_Skills")[48], '1');
       }},
      {"CraftThenUpgrade",
       {{"Gold", "10200"}, {"Inventory_Materials", CraftMaterials()}},
       kCraftHelmet1,
       kUpgradeMine,
       {"Gold", "Inventory_Materials", "Inventory_Gear_Helmets", "PlaceLevels"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "50");
         EXPECT_EQ(Helmet(after, 1), profile::GearState::Crafted);
         EXPECT_EQ(after.at("PlaceLevels"), "1,0,0,0");
       }},
      {"MaterialThenUpgrade",
       {{"Gold", "10100"}},
       kBuyMaterial5,
       kUpgradeMine,
       {"Gold", "Inventory_Materials", "PlaceLevels"},
       [](const Values& before, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "0");
         EXPECT_EQ(Material(after, 5), Material(before, 5) + 1);
         EXPECT_EQ(after.at("PlaceLevels"), "1,0,0,0");
       }},
      {"SkillThenDailyChest",
       {{"Gold", "200"},
        {"ClasesLevels", "0001,0001,0100,0001,0001,0001,3"},
        {"DailyChest10", "1/1/2020 0:0:0"}},
       kBuySkill25,
       "click PlayerMenu\nwait text chest1dayTime Open\nclick openDailyChest\n"
       "wait scene BountyDaily\nclick Chest\nwait active ShowNext\n",
       {"Gold", "Inventory_Skills", "DailyChest10", "Inventory_Materials"},
       [](const Values& before, const Values& after) {
         EXPECT_EQ(after.at("Inventory_Skills")[48], '1');
         EXPECT_GT(Number(after, "Gold"), 0) << "the chest's gold on top of the skill's charge";
         EXPECT_LT(Number(after, "Gold"), 200) << "the skill was charged";
         EXPECT_EQ(MaterialsTotal(after), MaterialsTotal(before) + 16);
       }},
      {"ClassSwitchThenSkill",
       {{"Gold", "200"}, {"ClasesLevels", "0001,0001,0100,0001,0001,0001,1"}},
       "click GoClassMenu\nwait text mageLevel level 100\nclick Mage\n",
       std::string("wait active PlayerMenu\n") + kBuySkill25,
       {"Gold", "Inventory_Skills", "ClasesLevels"},
       [](const Values&, const Values& after) {
         EXPECT_EQ(after.at("ClasesLevels").back(), '3');
         EXPECT_EQ(after.at("Gold"), "0") << "judged by the class just switched to";
         EXPECT_EQ(after.at("Inventory_Skills")[48], '1');
       }},
      {"CraftThenEquipIt",
       {{"Gold", "150"}, {"Inventory_Materials", CraftMaterials()}},
       kCraftHelmet1,
       kEquipHelmet1,
       {"Gold", "Inventory_Gear_Helmets", "Gear", "Stats"},
       [](const Values& before, const Values& after) {
         EXPECT_EQ(after.at("Gold"), "0");
         EXPECT_EQ(Helmet(after, 1), profile::GearState::Crafted);
         EXPECT_EQ(after.at("Gear"), "001" + before.at("Gear").substr(3));
       }},
  };
  return rows;
}

struct PairCase {
  std::size_t row;
};
void PrintTo(const PairCase& c, std::ostream* out) { *out << PairRows()[c.row].name; }
std::vector<PairCase> PairCases() {
  std::vector<PairCase> cases;
  for (std::size_t row = 0; row < PairRows().size(); ++row) cases.push_back({row});
  return cases;
}

class ActionPair : public ActionsFlow, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ActionPair, TheSecondActionBuildsOnTheFirstWhileItsWritesAreHeld) {
  const PairRow& row = PairRows()[GetParam().row];
  StartAccount(row.seed, false);
  const Values before = Server(row.fields);
  world_.server().SetFaults({.delayMs = kReplyDelayMs});
  ASSERT_EQ(world_.Play("phone", Login() + row.first + row.second + "quit\n"), 0) << world_.Log();
  world_.server().SetFaults({});
  const Values stored = Device(row.fields);
  ASSERT_EQ(world_.Play("phone", Restart()), 0) << world_.Log();
  const Values after = Server(row.fields);
  EXPECT_EQ(after, stored) << "the server holds what the device stored";
  EXPECT_EQ(Device(row.fields), after);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");
  row.both(before, after);
}

std::string PairName(const ::testing::TestParamInfo<PairCase>& test) {
  return PairRows()[test.param.row].name;
}

INSTANTIATE_TEST_SUITE_P(Overlapping, ActionPair, ::testing::ValuesIn(PairCases()), PairName);

// A write the server refuses (a helmet worn that was never crafted, left in the outbox by an
// earlier run): the next start strikes it off rather than sending it for ever, says why, and the
// profile download leaves the device with the server's values.
TEST_F(ActionsFlow, ARefusedWriteIsStruckOffAndToldAndTheServersValuesKept) {
  StartAccount({}, false);
  ASSERT_EQ(world_.Play("phone", Login() + "quit\n"), 0) << world_.Log();
  const Values before = Server({"Gear"});
  {
    auto prefs = engine::Prefs::Open(world_.PrefsFile("phone"));
    profile::ProfileOutbox(*prefs).Add({profile::ProfileWriteRequest(
        kName, "Gear", "001" + before.at("Gear").substr(3), profile::SectionOrder::ValueFirst)});
  }
  ASSERT_EQ(world_.Play("phone",
                        "wait scene MainMenu\nwait text UserMessage(Clone) The server refused a "
                        "change: \n" +
                            Restart()),
            0)
      << world_.Log();
  EXPECT_EQ(Server({"Gear"}), before);
  EXPECT_EQ(Device({"Gear"}), before);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");
}

}  // namespace
}  // namespace skirmish
