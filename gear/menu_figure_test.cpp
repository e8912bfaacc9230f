/*
 * Checks the menu fighter in a headless engine: which sprite and canvas order a setter leaves on
 * its pieces, and how the stats string, the life label and the stored profile follow. One test
 * walks a table of setters with ids inside and outside the catalogue. The others follow the
 * running total through a first build, an equip change, garbled text, unknown ids and sums that
 * outgrow their field. A stats string has eight fields, in the order con, atk, def, mag, res, spd,
 * regen, cdr.
 */
#include "gear/menu_figure.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "gear/figure_builders.h"
#include "gear/gear_test_world.h"
#include "profile/profile_keys.h"

namespace skirmish::gear {
namespace {

using testing::CanvasOrderOf;
using testing::GearWorld;
using testing::KeyOf;

// The framework builds a new fixture for each test, so stored stats and sums don't leak from one
// to the next. `AdjustStats` keeps its default of false, so setters only add until a test turns it
// on.
class MenuFigureTest : public ::testing::Test {
 protected:
  MenuFigureTest() {
    engine::Object& root = world.engine.CreateObject("UpdateDatabase", &world.Canvas());
    figure = &BuildMenuFigure(root);
    life = &world.engine.CreateObject("PlayerLife", &root).AddComponent<engine::ui::Label>();
    stats = &world.engine.CreateObject("PlayerStats", &root).AddComponent<engine::ui::Label>();
    figure->PlayerLife = life;
    figure->PlayerStats = stats;
    figure->StatsAux = "006,006,006,006,006,011,001,001";
  }

  GearWorld world;
  MenuFigure* figure = nullptr;
  engine::ui::Label* life = nullptr;
  engine::ui::Label* stats = nullptr;
};

struct SetterCase {
  const char* setter;
  int id;
  // Keys per piece the setter touches, in the order given by `pieces`.
  std::vector<std::string> keys;
  int order;  // canvas order of the ordered pieces, -1 when the setter writes none
  std::string modifiers;
};

// Takes the key from the catalogue, so the row that uses it checks that trinket 1's sprite stays
// on the piece, not what that sprite is called.
std::string TrinketOne() { return GearCatalogue::Default().Find(Slot::Trinket, 1)->spriteKeys[0]; }

using Setter = std::function<void(MenuFigure&, int)>;
struct SetterInfo {
  Setter call;
  std::vector<engine::ui::Image * MenuFigure::*> pieces;
  bool ordered;
};

// Turns a row's setter name into the call and the pieces it touches. A name that matches nothing
// above ends as the trinket setter, so a misspelt row would test the trinket.
SetterInfo InfoOf(const std::string& name) {
  if (name == "SetHelmet") return {&MenuFigure::SetHelmet, {&MenuFigure::PlayerHelmet}, false};
  if (name == "SetArmor") return {&MenuFigure::SetArmor, {&MenuFigure::PlayerArmor}, true};
  if (name == "SetArmorArms")
    return {&MenuFigure::SetArmorArms,
            {&MenuFigure::PlayerArmorArmRight, &MenuFigure::PlayerArmorArmLeft},
            true};
  // The left piece comes first here, unlike for the arms, so the first key of a legs row belongs
  // to the left piece. For item 28 that is "Sets/PokkariRightAnkle".
  if (name == "SetArmorLegs")
    return {&MenuFigure::SetArmorLegs,
            {&MenuFigure::PlayerArmorLegLeft, &MenuFigure::PlayerArmorLegRight},
            false};
  if (name == "SetArmorWeapon")
    return {&MenuFigure::SetArmorWeapon, {&MenuFigure::PlayerWeapon}, false};
  return {&MenuFigure::SetArmorTrinket, {&MenuFigure::PlayerTrinket}, false};
}

// Each row starts from the piece dressed with item 1, so ids without an entry show that they
// keep the sprite and hand on no modifiers.
TEST_F(MenuFigureTest, SettersPutTheCatalogueOnThePiecesAndHandOnModifiers) {
  const std::string zeros = "000,000,000,000,000,000,000,000";
  const std::vector<SetterCase> cases = {
      {"SetHelmet", 0, {"Sets/Empty"}, -1, zeros},
      {"SetHelmet", 1, {"Sets/BasicBucket"}, -1, "000,000,001,000,001,000,000,000"},
      {"SetHelmet", 60, {"Sets/WargodHelmet"}, -1, "015,045,025,000,010,000,000,000"},
      {"SetHelmet", 61, {"Sets/BasicBucket"}, -1, ""},
      {"SetHelmet", -1, {"Sets/BasicBucket"}, -1, ""},
      {"SetArmor", 0, {"Sets/Empty"}, 26, zeros},
      {"SetArmor", 1, {"Sets/BasicChest"}, 26, zeros},
      {"SetArmor", 3, {"Sets/HunterChest"}, 24, "000,000,002,000,002,002,000,000"},
      {"SetArmor", 60, {"Sets/WargodArmor"}, 24, "030,090,050,000,020,000,000,000"},
      {"SetArmor", 61, {"Sets/BasicChest"}, 26, ""},
      {"SetArmor", -1, {"Sets/BasicChest"}, 26, ""},
      {"SetArmorArms", 0, {"Sets/Empty", "Sets/Empty"}, 23, zeros},
      {"SetArmorArms",
       1,
       {"Sets/BasicGloveRight", "Sets/BasicGloveLeft"},
       23,
       "000,000,001,000,001,000,000,000"},
      {"SetArmorArms",
       8,
       {"Sets/SaplingGloveRight", "Sets/SaplingGloveLeft"},
       27,
       "001,000,001,000,001,000,000,000"},
      {"SetArmorArms",
       57,
       {"Sets/JuggernautRightGlove", "Sets/JuggernautLeftGlove"},
       27,
       "015,020,020,000,020,000,000,020"},
      {"SetArmorArms",
       56,
       {"Sets/VoidwokenRightHand", "Sets/VoidwokenLeftHand"},
       23,
       "005,030,015,000,030,010,010,005"},
      {"SetArmorArms", 61, {"Sets/BasicGloveRight", "Sets/BasicGloveLeft"}, 23, ""},
      {"SetArmorArms", -1, {"Sets/BasicGloveRight", "Sets/BasicGloveLeft"}, 23, ""},
      {"SetArmorLegs", 0, {"Sets/Empty", "Sets/Empty"}, -1, zeros},
      {"SetArmorLegs", 1, {"Sets/BasicBootLeft", "Sets/BasicBootRight"}, -1, zeros},
      {"SetArmorLegs",
       28,
       {"Sets/PokkariRightAnkle", "Sets/PokkariLeftAnkle"},
       -1,
       "004,008,000,008,000,000,000,000"},
      {"SetArmorLegs",
       44,
       {"Sets/AsuraBootRight", "Sets/AsuraBootLeft"},
       -1,
       "002,020,000,020,000,006,010,010"},
      {"SetArmorLegs", 61, {"Sets/BasicBootLeft", "Sets/BasicBootRight"}, -1, ""},
      {"SetArmorWeapon", 0, {"Sets/Empty"}, -1, zeros},
      {"SetArmorWeapon", 1, {"Weapons/Knife"}, -1, ""},
      {"SetArmorWeapon", -1, {"Weapons/Knife"}, -1, ""},
      {"SetArmorTrinket", 0, {"Sets/Empty"}, -1, zeros},
      {"SetArmorTrinket", 61, {TrinketOne()}, -1, ""},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(std::string(c.setter) + "(" + std::to_string(c.id) + ")");
    const SetterInfo info = InfoOf(c.setter);
    // Each row starts from the same base, so sums don't pile up over the table. The pieces do
    // carry over from row to row.
    figure->StatsAux = "006,006,006,006,006,011,001,001";
    info.call(*figure, 1);
    info.call(*figure, c.id);
    // Keys are matched to pieces by index, so a row needs at least as many keys as its setter has
    // pieces.
    for (std::size_t i = 0; i < info.pieces.size(); ++i)
      EXPECT_EQ(KeyOf(figure->*info.pieces[i]), c.keys[i]) << "piece " << i;
    if (info.ordered) {
      for (auto piece : info.pieces) EXPECT_EQ(CanvasOrderOf(figure->*piece), c.order);
    }
    // Weapon 1's modifiers are checked by the stats test; every other row here pins them.
    if (!(std::string(c.setter) == "SetArmorWeapon" && c.id == 1)) {
      EXPECT_EQ(figure->changeValues, c.modifiers);
    }
  }
}

TEST_F(MenuFigureTest, FirstBuildAddsEachItemAndOnlyTheTrinketShowsTheLife) {
  life->text = "unchanged";
  figure->SetArmorWeapon(1);
  EXPECT_EQ(KeyOf(figure->PlayerWeapon), "Weapons/Knife");
  // The knife adds 1 to atk and 1 to mag. The label below shows the same numbers without their
  // leading zeros.
  EXPECT_EQ(figure->StatsAux, "006,007,006,007,006,011,001,001");
  EXPECT_EQ(stats->text, "6       7       6       7       6       11       1       1       ");
  EXPECT_EQ(life->text, "unchanged");

  figure->SetArmor(38);  // speed -14
  // A field and its comma take four characters, so spd, the sixth field, starts at 20. 11 - 14 =
  // -3 is stored as "0-3" to fill three characters, and shown as "-3".
  EXPECT_EQ(figure->StatsAux.substr(20, 3), "0-3");
  EXPECT_NE(stats->text.find("-3      1"), std::string::npos) << stats->text;
  EXPECT_EQ(life->text, "unchanged");

  // Trinket 0 adds only zeros, so the life shown now comes from the constitution that armour 38
  // added earlier.
  figure->SetArmorTrinket(0);
  EXPECT_EQ(life->text, "260");  // constitution 6 + 20
  // The first build stores nothing.
  EXPECT_EQ(world.store().GetString(profile::keys::kStats), "");
}

TEST_F(MenuFigureTest, WholeGearStringSumsOnTheLevelBase) {
  // Level 1: 006 x5, 011, 001, 001; gear helmet 21, armour 35, gloves 21, boots 1, weapon 1,
  // trinket 0.
  figure->SetHelmet(21);
  figure->SetArmor(35);
  figure->SetArmorArms(21);
  figure->SetArmorLegs(1);
  figure->SetArmorWeapon(1);
  figure->SetArmorTrinket(0);
  // con 6+4+5+4, atk 6+3+35+3+1, def 6+10+25+10, mag 6+1, res 6+5-10+5, spd 11-2+15-2,
  // regen 1+5, cdr 1+6.
  EXPECT_EQ(figure->StatsAux, "019,048,051,007,006,022,006,007");
  // Ten times the constitution of 19. During a first build the trinket setter alone writes this
  // label, so it has to run after the items that change constitution.
  EXPECT_EQ(life->text, "190");
}

TEST_F(MenuFigureTest, EquipChangeSubtractsTheReplacedItemAndStoresStats) {
  figure->SetHelmet(1);
  // Turned on only after helmet 1, so that helmet counts as already worn and its modifiers are in
  // the total that the next call corrects.
  figure->AdjustStats = true;
  world.store().SetString(profile::keys::kStatsToSustract, "000,000,001,000,001,000,000,000");
  const std::string before = figure->StatsAux;
  figure->SetHelmet(2);
  EXPECT_EQ(before, "006,006,007,006,007,011,001,001");
  // Helmet 2 adds 1 to mag, res and regen, then helmet 1's 1 comes off def and res. Def goes from
  // 7 to 6, while res goes from 7 to 8 and back to 7.
  EXPECT_EQ(figure->StatsAux, "006,006,006,007,007,011,002,001");
  EXPECT_EQ(world.store().GetString(profile::keys::kStats), figure->StatsAux);
  EXPECT_EQ(life->text, "60");
  // `changeValues` is reused for the subtraction, so after an equip change it holds the old
  // helmet's modifiers, not the new one's.
  EXPECT_EQ(figure->changeValues, "000,000,001,000,001,000,000,000");
}

TEST_F(MenuFigureTest, NothingToSubtractOrGarbledTextsStoreNothingAndReturn) {
  figure->AdjustStats = true;
  life->text = "kept";
  // Empty: the new item's values stand, nothing is stored.
  figure->SetHelmet(2);
  EXPECT_EQ(figure->StatsAux, "006,006,006,007,007,011,002,001");
  EXPECT_EQ(world.store().GetString(profile::keys::kStats), "");
  EXPECT_EQ(life->text, "kept");

  // A garbled subtraction leaves the stats as the addition made them.
  world.store().SetString(profile::keys::kStatsToSustract, "00x,000,001,000,001,000,000,000");
  // Helmet 0 adds only zeros, so a changed total could come only from the subtraction. One bad
  // character in the first field must stop the whole step, including the readable fields after it.
  figure->SetHelmet(0);
  EXPECT_EQ(figure->StatsAux, "006,006,006,007,007,011,002,001");
  EXPECT_EQ(world.store().GetString(profile::keys::kStats), "");

  // A garbled menu stats text: the setter still dresses and returns, the text stays as it is.
  figure->StatsAux = "garbled";
  // This setter also tries to show the life by itself, and "gar" is no number, so the label keeps
  // its text.
  figure->SetArmorTrinket(5);
  EXPECT_EQ(figure->StatsAux, "garbled");
  EXPECT_EQ(life->text, "kept");
}

TEST_F(MenuFigureTest, UnknownIdAddsNothingRatherThanThePreviousItemAgain) {
  figure->SetHelmet(21);
  const std::string afterHelmet = figure->StatsAux;
  // 61 and -1 lie just outside the valid ids. Helmet 21 left non-empty modifiers behind, so a
  // setter that failed to clear them would change the total here.
  figure->SetArmor(61);
  figure->SetArmorArms(-1);
  EXPECT_EQ(figure->StatsAux, afterHelmet);
}

TEST_F(MenuFigureTest, SumsStayInTheirThreeCharacters) {
  // Drives the addition directly, without an item. 998 + 5 = 1003 stops at 999, and -9 - 95 = -104
  // stops at -99, the lowest number that fits with its sign in three characters.
  figure->StatsAux = "998,000,000,000,000,0-9,000,000";
  figure->changeValues = "005,000,000,000,000,-95,000,000";
  figure->ChangeStats();
  EXPECT_EQ(figure->StatsAux, "999,000,000,000,000,-99,000,000");
}

}  // namespace
}  // namespace skirmish::gear
