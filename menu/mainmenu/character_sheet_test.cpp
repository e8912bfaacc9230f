// The gear setters of the main-menu loader and the menu's stats computation, on the real
// "MainMenu" scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "menu/mainmenu/update_from_database.h"
#include "menu/testing/main_menu_world.h"
#include "profile/profile_keys.h"

namespace skirmish::menu {

namespace keys = profile::keys;

namespace {

using testing::MainMenuWorld;
using Sheet = UpdateFromDatabase;

// The base every setter case starts from; constitution is the first field and speed the sixth.
constexpr std::string_view kLevelOne = "006,006,006,006,006,011,001,001";
constexpr std::string_view kZeros = "000,000,000,000,000,000,000,000";

// A missing image or sprite reads as an empty key, so a comparison fails with a message instead of
// dereferencing null.
std::string KeyOf(const engine::ComponentRef<engine::ui::Image>& image) {
  return image && image->sprite ? image->sprite->path : "";
}
// Gives -1 when the piece has no canvas. The image itself must be set, as it is dereferenced
// unchecked.
int CanvasOrderOf(const engine::ComponentRef<engine::ui::Image>& image) {
  auto* canvas = image->object().GetComponent<engine::ui::Canvas>();
  return canvas ? canvas->sortingOrder : -1;
}

// Ties a setter to the images it dresses through member pointers, so one loop can run the cases of
// all six setters.
struct SetterInfo {
  void (Sheet::*call)(int);
  std::vector<engine::ComponentRef<engine::ui::Image> Sheet::*>
      pieces;  // in the order the keys are given
  // True where the item decides the canvas order, which is the chest and the arms.
  bool ordered;
};

// A name not matched above the last line gets the trinket, so a new setter needs its own line
// before it.
SetterInfo InfoOf(std::string_view name) {
  if (name == "SetHelmet") return {&Sheet::SetHelmet, {&Sheet::PlayerHelmet}, false};
  if (name == "SetArmor") return {&Sheet::SetArmor, {&Sheet::PlayerArmor}, true};
  // The arms are listed right before left and the legs left before right; the keys of each case
  // follow the same order.
  if (name == "SetArmorArms")
    return {&Sheet::SetArmorArms, {&Sheet::PlayerArmorArmRight, &Sheet::PlayerArmorArmLeft}, true};
  if (name == "SetArmorLegs")
    return {&Sheet::SetArmorLegs, {&Sheet::PlayerArmorLegLeft, &Sheet::PlayerArmorLegRight}, false};
  if (name == "SetArmorWeapon") return {&Sheet::SetArmorWeapon, {&Sheet::PlayerWeapon}, false};
  return {&Sheet::SetArmorTrinket, {&Sheet::PlayerTrinket}, false};
}

// A menu with a new account's sheet built; `gear` is the stored gear string.
class GearSetterTest : public ::testing::Test {
 protected:
  // The gear has to be in the profile before the menu is entered, because the sheet is built from
  // it on the way in.
  void Enter(std::string gear = "000,000,000,000,000,000") {
    world.profile.Set(keys::kGear, std::move(gear));
    world.EnterMenu();
  }
  // Back to the first build's mode on the level's base stats.
  void FirstBuild() {
    // With AdjustStats on, ChangeStats would overwrite changeValues with the stored subtraction
    // text and the cases could not read the item's modifiers. Resetting StatsAux keeps one case's
    // sum out of the next.
    sheet().AdjustStats = false;
    sheet().StatsAux = std::string(kLevelOne);
  }
  Sheet& sheet() { return world.Sheet(); }

  // gtest constructs the fixture anew for each test, so each one starts with its own world.
  MainMenuWorld world;
};

// One row of the table: wear `from`, then `id`, and compare the sprites, the order and the
// modifiers.
struct SetterCase {
  const char* setter;
  int from;  // the item the piece wears before
  int id;
  std::vector<std::string> keys;  // per piece of the setter
  // Set to -1 for setters whose order is not compared in the loop.
  int order;                      // canvas order of the ordered pieces
  std::string modifiers;          // handed on to the stats
};

// Covers, for each setter, the empty item 0, ids within the catalogue and one id past either end.
TEST_F(GearSetterTest, SettersPutTheCatalogueOnThePiecesAndHandOnModifiers) {
  Enter();
  const std::string z(kZeros);
  // Ids outside 0..60 keep the sprites of the item worn before, take the standard order and hand
  // on nothing (not the previous item's modifiers again).
  const std::vector<SetterCase> cases = {
      {"SetHelmet", 1, 0, {"Sets/Empty"}, -1, z},
      {"SetHelmet", 0, 1, {"Sets/BasicBucket"}, -1, "000,000,001,000,001,000,000,000"},
      {"SetHelmet", 1, 3, {"Sets/HunterHat"}, -1, "000,000,001,000,001,001,000,000"},
      {"SetHelmet", 1, 57, {"Sets/JuggernautMask"}, -1, "015,020,020,000,020,000,000,020"},
      {"SetHelmet", 1, 60, {"Sets/WargodHelmet"}, -1, "015,045,025,000,010,000,000,000"},
      {"SetHelmet", 1, 61, {"Sets/BasicBucket"}, -1, z},
      {"SetHelmet", 1, -1, {"Sets/BasicBucket"}, -1, z},

      {"SetArmor", 3, 0, {"Sets/Empty"}, 26, z},
      {"SetArmor", 3, 1, {"Sets/BasicChest"}, 26, z},
      {"SetArmor", 1, 3, {"Sets/HunterChest"}, 24, "000,000,002,000,002,002,000,000"},
      {"SetArmor", 1, 57, {"Sets/JuggernautArmor"}, 26, "030,040,040,000,040,000,000,040"},
      {"SetArmor", 1, 60, {"Sets/WargodArmor"}, 24, "030,090,050,000,020,000,000,000"},
      {"SetArmor", 3, 61, {"Sets/HunterChest"}, 26, z},
      {"SetArmor", 3, -1, {"Sets/HunterChest"}, 26, z},

      {"SetArmorArms", 57, 0, {"Sets/Empty", "Sets/Empty"}, 23, z},
      {"SetArmorArms",
       57,
       1,
       {"Sets/BasicGloveRight", "Sets/BasicGloveLeft"},
       23,
       "000,000,001,000,001,000,000,000"},
      {"SetArmorArms",
       1,
       8,
       {"Sets/SaplingGloveRight", "Sets/SaplingGloveLeft"},
       27,
       "001,000,001,000,001,000,000,000"},
      {"SetArmorArms",
       1,
       56,
       {"Sets/VoidwokenRightHand", "Sets/VoidwokenLeftHand"},
       23,
       "005,030,015,000,030,010,010,005"},
      {"SetArmorArms",
       1,
       57,
       {"Sets/JuggernautRightGlove", "Sets/JuggernautLeftGlove"},
       27,
       "015,020,020,000,020,000,000,020"},
      {"SetArmorArms",
       1,
       60,
       {"Sets/WargodRightGauntlet", "Sets/WargodLeftGauntlet"},
       23,
       "015,045,025,000,010,000,000,000"},
      {"SetArmorArms", 57, 61, {"Sets/JuggernautRightGlove", "Sets/JuggernautLeftGlove"}, 23, z},
      {"SetArmorArms", 57, -1, {"Sets/JuggernautRightGlove", "Sets/JuggernautLeftGlove"}, 23, z},

      // Boots: the catalogue's first key on the left leg, whatever its name says.
      {"SetArmorLegs", 1, 0, {"Sets/Empty", "Sets/Empty"}, -1, z},
      {"SetArmorLegs", 0, 1, {"Sets/BasicBootLeft", "Sets/BasicBootRight"}, -1, z},
      {"SetArmorLegs",
       1,
       28,
       {"Sets/PokkariRightAnkle", "Sets/PokkariLeftAnkle"},
       -1,
       "004,008,000,008,000,000,000,000"},
      {"SetArmorLegs",
       1,
       44,
       {"Sets/AsuraBootRight", "Sets/AsuraBootLeft"},
       -1,
       "002,020,000,020,000,006,010,010"},
      {"SetArmorLegs",
       1,
       60,
       {"Sets/WargodRightGrebe", "Sets/WargodLeftGrebe"},
       -1,
       "015,045,025,000,010,000,000,000"},
      {"SetArmorLegs", 1, 61, {"Sets/BasicBootLeft", "Sets/BasicBootRight"}, -1, z},
      {"SetArmorLegs", 1, -1, {"Sets/BasicBootLeft", "Sets/BasicBootRight"}, -1, z},

      {"SetArmorWeapon", 1, 0, {"Sets/Empty"}, -1, z},
      {"SetArmorWeapon", 0, 1, {"Weapons/Knife"}, -1, "000,001,000,001,000,000,000,000"},
      {"SetArmorWeapon", 1, 3, {"Weapons/WoodenRod"}, -1, "000,000,000,002,001,000,000,000"},
      {"SetArmorWeapon", 1, 57, {"Weapons/Doomstar"}, -1, "000,100,000,000,000,000,000,010"},
      {"SetArmorWeapon", 1, 60, {"Weapons/Tizona"}, -1, "010,070,010,000,000,010,000,000"},
      {"SetArmorWeapon", 1, 61, {"Weapons/Knife"}, -1, z},
      {"SetArmorWeapon", 1, -1, {"Weapons/Knife"}, -1, z},

      {"SetArmorTrinket", 1, 0, {"Sets/Empty"}, -1, z},
      {"SetArmorTrinket", 0, 1, {"Trinkets/BigSack"}, -1, "000,000,000,000,000,000,001,001"},
      {"SetArmorTrinket",
       1,
       57,
       {"Trinkets/TempestFeather"},
       -1,
       "000,000,000,000,000,025,020,010"},
      {"SetArmorTrinket", 1, 60, {"Trinkets/EonicBeacon"}, -1, "025,000,000,000,005,000,000,000"},
      {"SetArmorTrinket", 1, 61, {"Trinkets/BigSack"}, -1, z},
      {"SetArmorTrinket", 1, -1, {"Trinkets/BigSack"}, -1, z},
  };
  // The first call gives the piece a known sprite, so a kept one can be told from a new one. In
  // the row SetHelmet 1 then 61, the bucket of item 1 must still be there while the modifiers are
  // all zero.
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(std::string(c.setter) + "(" + std::to_string(c.from) + " then " +
                 std::to_string(c.id) + ")");
    const SetterInfo info = InfoOf(c.setter);
    FirstBuild();
    (sheet().*info.call)(c.from);
    // Reset again, or the item worn first would still be counted in StatsAux.
    FirstBuild();
    (sheet().*info.call)(c.id);
    // Keys pair with pieces by index, so a row needs as many keys as its setter has pieces.
    for (std::size_t i = 0; i < info.pieces.size(); ++i)
      EXPECT_EQ(KeyOf(sheet().*info.pieces[i]), c.keys[i]) << "piece " << i;
    // The order is set even when the sprite is kept: chest 3 alone gives 24, but chest 3 followed
    // by 61 keeps the hunter's chest at 26.
    if (info.ordered) {
      for (auto piece : info.pieces) EXPECT_EQ(CanvasOrderOf(sheet().*piece), c.order);
    }
    // Still the item's own text, because with AdjustStats off nothing is read from the store into
    // it.
    EXPECT_EQ(sheet().changeValues, c.modifiers);
  }
  // The helmet, boots, weapon and trinket keep the figure's own orders.
  EXPECT_EQ(CanvasOrderOf(sheet().PlayerHelmet), 32);
  // Checked after all the boots cases, so none of them moved it.
  EXPECT_EQ(CanvasOrderOf(sheet().PlayerArmorLegLeft), 20);
}

// Follows one running sum through several setters, with AdjustStats off throughout.
TEST_F(GearSetterTest, FirstBuildAddsEachItemAndOnlyTheTrinketShowsTheLife) {
  Enter();
  FirstBuild();
  engine::ui::Label& life = world.Get<engine::ui::Label>("PlayerLife");
  // A marker text: any write to the label would replace it.
  life.text = "unchanged";
  // The knife adds 1 to the second and fourth fields, taking both from 006 to 007.
  sheet().SetArmorWeapon(1);
  EXPECT_EQ(KeyOf(sheet().PlayerWeapon), "Weapons/Knife");
  EXPECT_EQ(sheet().StatsAux, "006,007,006,007,006,011,001,001");
  // Seven spaces follow each value here, the two-digit 11 included, so the text alone does not
  // line up in columns.
  EXPECT_EQ(world.Text("PlayerStats"),
            "6       7       6       7       6       11       1       1       ");
  EXPECT_EQ(life.text, "unchanged");

  sheet().SetArmor(38);  // constitution +20, speed -14
  // Speed is the sixth field and starts at character 20. 11 - 14 = -3 is stored as 0-3, with the
  // zero in front of the sign to fill three characters.
  EXPECT_EQ(sheet().StatsAux.substr(20, 3), "0-3");
  EXPECT_NE(world.Text("PlayerStats").find("-3      1"), std::string::npos);
  EXPECT_EQ(life.text, "unchanged");

  // Unknown ids add nothing.
  const std::string before = sheet().StatsAux;
  // One id past the end of the catalogue and one below its start.
  sheet().SetHelmet(61);
  sheet().SetArmorArms(-1);
  EXPECT_EQ(sheet().StatsAux, before);

  sheet().SetArmorTrinket(60);  // constitution +25
  // Ten times the constitution summed so far: 6 + 20 from the chest + 25 from the trinket = 51.
  // The chest's share shows up only now.
  EXPECT_EQ(life.text, "510");
  // These are the account's stored stats, which differ from the level base the sheet starts from.
  EXPECT_EQ(world.store().GetString(keys::kStats), "005,005,005,005,005,010,001,001")
      << "the first build stores nothing";
}

// Runs the build through SetInfo instead of calling setters. The fields are helmet, chest, arms,
// legs, weapon and trinket; boots 1 add nothing, so they do not appear in the sums below.
TEST_F(GearSetterTest, TheMenuBuildSumsTheWholeGearStringOnTheLevelBase) {
  Enter("021,035,021,001,001,000");
  // con 6+4+5+4, atk 6+3+35+3+1, def 6+10+25+10, mag 6+1, res 6+5-10+5, spd 11-2+15-2,
  // regen 1+5, cdr 1+6.
  EXPECT_EQ(sheet().StatsAux, "019,048,051,007,006,022,006,007");
  // Constitution 19 times 10.
  EXPECT_EQ(world.Text("PlayerLife"), "190");
  EXPECT_EQ(KeyOf(sheet().PlayerWeapon), "Weapons/Knife");
  EXPECT_EQ(KeyOf(sheet().PlayerTrinket), "Sets/Empty");
  EXPECT_EQ(world.store().GetString(keys::kStats), "005,005,005,005,005,010,001,001");
}

// Swaps helmet 1 for helmet 2 after the build, as equipping an item does.
TEST_F(GearSetterTest, AnEquipChangeSubtractsTheReplacedItemAndStoresStats) {
  Enter("001,000,000,000,000,000");
  ASSERT_TRUE(sheet().AdjustStats);
  // The level base plus helmet 1, which gives 1 to the third and fifth fields.
  EXPECT_EQ(sheet().StatsAux, "006,006,007,006,007,011,001,001");
  // Exactly what helmet 1 added; it has to be stored before the setter runs.
  world.store().SetString(keys::kStatsToSustract, "000,000,001,000,001,000,000,000");
  // Cleared so that the 60 below can only come from the setter.
  world.Get<engine::ui::Label>("PlayerLife").text = "";
  sheet().SetHelmet(2);
  // Helmet 2 adds 1 to the fourth, fifth and seventh fields. The third goes 7 - 1 = 6, and the
  // fifth goes 7 + 1 - 1 = 7.
  EXPECT_EQ(sheet().StatsAux, "006,006,006,007,007,011,002,001");
  EXPECT_EQ(world.store().GetString(keys::kStats), sheet().StatsAux);
  EXPECT_EQ(world.Text("PlayerLife"), "60");
  // Helmet 1's modifiers, as the subtraction text has replaced those of helmet 2.
  EXPECT_EQ(sheet().changeValues, "000,000,001,000,001,000,000,000");
}

// Three ways an equip change can fail to complete its sum, run one after another on the same
// sheet.
TEST_F(GearSetterTest, NothingToSubtractOrGarbledTextsStoreNothingAndReturn) {
  Enter();
  const std::string stored = world.store().GetString(keys::kStats);
  engine::ui::Label& life = world.Get<engine::ui::Label>("PlayerLife");
  life.text = "kept";
  // Empty: the new item's values stand in the menu stats, nothing is stored.
  world.store().SetString(keys::kStatsToSustract, "");
  sheet().SetHelmet(2);
  EXPECT_EQ(sheet().StatsAux, "006,006,006,007,007,011,002,001");
  EXPECT_EQ(world.store().GetString(keys::kStats), stored);
  EXPECT_EQ(life.text, "kept");

  // A garbled subtraction leaves the stats as the addition made them.
  world.store().SetString(keys::kStatsToSustract, "00x,000,001,000,001,000,000,000");
  // Helmet 0 adds only zeros, so any difference would come from the subtraction. Its later fields
  // are readable, yet none of them is applied: the text counts as a whole or not at all.
  sheet().SetHelmet(0);
  EXPECT_EQ(sheet().StatsAux, "006,006,006,007,007,011,002,001");
  EXPECT_EQ(world.store().GetString(keys::kStats), stored);

  // A garbled menu stats text: the setter still dresses and returns, the texts stay as they are.
  const std::string shown = world.Text("PlayerStats");
  // Now the addition fails as well, and ChangeStats returns before it touches the stat labels.
  sheet().StatsAux = "garbled";
  sheet().SetArmorTrinket(5);
  EXPECT_EQ(sheet().StatsAux, "garbled");
  EXPECT_EQ(life.text, "kept");
  EXPECT_EQ(world.Text("PlayerStats"), shown);
  EXPECT_EQ(world.store().GetString(keys::kStats), stored);
  // The sprite changes all the same, because SetGear dresses the piece before it turns to the
  // stats.
  EXPECT_NE(KeyOf(sheet().PlayerTrinket), "Sets/Empty");
}

// A field holds -99 to 999 in its three characters; sums beyond either end stop there.
TEST_F(GearSetterTest, SumsStayInTheirThreeCharacters) {
  Enter();
  // Needed for AdjustStats off, so that ChangeStats only adds.
  FirstBuild();
  // 998 + 5 = 1003 stops at 999, and -9 - 95 = -104 stops at -99.
  sheet().StatsAux = "998,000,000,000,000,0-9,000,000";
  sheet().changeValues = "005,000,000,000,000,-95,000,000";
  sheet().ChangeStats();
  EXPECT_EQ(sheet().StatsAux, "999,000,000,000,000,-99,000,000");
}

}  // namespace
}  // namespace skirmish::menu
