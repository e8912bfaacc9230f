/*
 * Sets portraits from two live fighter rigs and checks the resulting sprites and tints. The local
 * rig is built in back view and the opponent in front view, matching the two ways `Set` treats
 * helmet and armour. Tests dress a rig or write a colour string first and call `Set` after,
 * because a portrait takes up changes only in that call.
 */
#include "gear/visor_enemy_battle.h"

#include <gtest/gtest.h>

#include <string>

#include "gear/figure_builders.h"
#include "gear/testing/gear_world.h"
#include "profile/profile_keys.h"

namespace skirmish::gear {
namespace {

using testing::GearWorld;
using testing::KeyOf;

class VisorEnemyBattleTest : public ::testing::Test {
 protected:
  // The rigs are members, so they already exist when the body runs and their pieces can be linked
  // to the portraits.
  VisorEnemyBattleTest() {
    engine::Object& canvas = world.Canvas();
    playerPortrait = &BuildPortrait(world.engine.CreateObject("VisorPlayer", &canvas));
    playerPortrait->isPlayer = true;
    enemyPortrait = &BuildPortrait(world.engine.CreateObject("VisorEnemy", &canvas));
    Point(*playerPortrait, *local.look);
    Point(*enemyPortrait, *opponent.look);
  }

  // Links the pieces only; no picture is copied until `Set`, so a test may dress the rig after
  // this.
  static void Point(VisorEnemyBattle& portrait, BattleFighterLook& look) {
    portrait.PlayerHelmet = look.PlayerHelmet;
    portrait.PlayerArmor = look.PlayerArmor;
    portrait.PlayerArmorArmRight = look.PlayerArmorArmRight;
    portrait.PlayerArmorArmLeft = look.PlayerArmorArmLeft;
    portrait.PlayerArmorLegRight = look.PlayerArmorLegRight;
    portrait.PlayerArmorLegLeft = look.PlayerArmorLegLeft;
    portrait.PlayerWeapon = look.PlayerWeapon;
  }
  static void Dress(BattleFighterLook& look, int helmet, int armour, int gloves, int boots,
                    int weapon) {
    look.SetHelmet(helmet);
    look.SetArmor(armour);
    look.SetArmorArms(gloves);
    look.SetArmorLegs(boots);
    look.SetArmorWeapon(weapon);
  }
  // Does not check for a missing child, so the index has to be one that the portrait was built
  // with.
  static engine::ui::Image* Child(VisorEnemyBattle& portrait, int index) {
    return portrait.object()
        .GetChild(static_cast<std::size_t>(index))
        ->GetComponent<engine::ui::Image>();
  }

  GearWorld world;
  // Both rigs are created inside the engine of `world`, which therefore has to be declared before
  // them.
  FighterRig local = BuildFighterRig(world.engine.CreateObject("Local"), FighterView::Back);
  FighterRig opponent = BuildFighterRig(world.engine.CreateObject("Opponent"), FighterView::Front);
  VisorEnemyBattle* playerPortrait = nullptr;
  VisorEnemyBattle* enemyPortrait = nullptr;
};

TEST_F(VisorEnemyBattleTest, FemaleBodyAndPaletteTints) {
  // Read digit by digit: 2 female, 3 blue eyes, 4 brown hair, 1 white skin.
  world.store().SetString(profile::keys::kColor, "2341");
  playerPortrait->Set();
  VisorEnemyBattle& p = *playerPortrait;
  const char* female[] = {"Nude/NudeLegRightFemale", "Nude/NudeLegLeftFemale",
                          "Nude/HairBackFemale",     "Nude/NudeHeadFemale",
                          "Nude/NudeBodyFemale",     "Nude/NudeArmLeftFemale",
                          "Nude/NudeArmRightFemale", "Nude/FaceFemale",
                          "Nude/EyesFemale",         "Nude/HairFemale"};
  // Indices 0 to 9 are the body children, listed here in child order, which differs from the order
  // of loading.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(KeyOf(Child(p, i)), female[i]) << i;
  EXPECT_EQ(Child(p, 8)->color, p.Blue);
  EXPECT_EQ(Child(p, 2)->color, p.Brown);
  EXPECT_EQ(Child(p, 9)->color, p.Brown);
  for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_EQ(Child(p, i)->color, p.skinWhite) << i;
  EXPECT_EQ(Child(p, 7)->color, engine::Color::White());  // the face is never tinted

  // The first digit 1 loads nothing, so the head keeps the sprite that the portrait was built
  // with; 2 gives green eyes and the last 3 black skin.
  world.store().SetString(profile::keys::kEnemyColor, "1233");
  enemyPortrait->Set();
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 3)), "Nude/NudeHead");
  EXPECT_EQ(Child(*enemyPortrait, 8)->color, enemyPortrait->Green);
  EXPECT_EQ(Child(*enemyPortrait, 4)->color, enemyPortrait->skinBlack);
}

TEST_F(VisorEnemyBattleTest, DigitsOutsideTheirRangeAndShortStringsChangeNothing) {
  // In "1770" the sevens lie above the six colours and the 0 below the first skin tone. The string
  // "2" has a valid first digit and no others, so it changes sprites but no tint. It comes last
  // because the three cases share one portrait and `Set` does not load male sprites.
  for (const char* colours : {"1770", "", "2"}) {
    SCOPED_TRACE(colours);
    world.store().SetString(profile::keys::kEnemyColor, colours);
    enemyPortrait->Set();
    const bool female = std::string(colours) == "2";
    EXPECT_EQ(KeyOf(Child(*enemyPortrait, 3)), female ? "Nude/NudeHeadFemale" : "Nude/NudeHead");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Child(*enemyPortrait, i)->color, engine::Color::White());
  }
}

TEST_F(VisorEnemyBattleTest, PlayerPortraitShowsTheFrontFormsOfHelmetAndArmour) {
  Dress(*local.look, 1, 1, 9, 1, 20);
  world.store().SetString(profile::keys::kColor, "1111");
  playerPortrait->Set();
  VisorEnemyBattle& p = *playerPortrait;
  // The rig's back view supplies the longer name; cutting its four-character ending gives the one
  // expected here.
  EXPECT_EQ(KeyOf(Child(p, 14)), "Sets/BasicChest");
  EXPECT_EQ(KeyOf(Child(p, 15)), "Sets/BasicBucket");
  // Boots keep the local fighter's back-view sprites; gloves and weapon are copied as drawn.
  EXPECT_EQ(KeyOf(Child(p, 10)), "Sets/BasicBootRightBack");
  EXPECT_EQ(KeyOf(Child(p, 11)), "Sets/BasicBootLeftBack");
  EXPECT_EQ(KeyOf(Child(p, 12)), "Sets/AstronautLeftGlove");
  EXPECT_EQ(KeyOf(Child(p, 13)), "Sets/AstronautRightGlove");
  EXPECT_EQ(KeyOf(Child(p, 16)), "Weapons/PlasmaShotgun");

  // An empty slot ("Empty" has no front form) and a piece with no sprite both end empty.
  local.look->SetHelmet(0);
  // The piece itself still exists, so its null sprite is copied over the earlier chest and then
  // replaced by the empty one.
  local.look->PlayerArmor->sprite = nullptr;
  playerPortrait->Set();
  EXPECT_EQ(KeyOf(Child(p, 15)), "Sets/Empty");
  EXPECT_EQ(KeyOf(Child(p, 14)), "Sets/Empty");
}

TEST_F(VisorEnemyBattleTest, OpponentPortraitCopiesTheFrontViewAsItIs) {
  Dress(*opponent.look, 44, 1, 0, 51, 44);
  world.store().SetString(profile::keys::kEnemyColor, "1111");
  enemyPortrait->Set();
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 14)), "Sets/BasicChest");
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 15)), "Sets/AsuraFace");
  // Child 11 is the left boot, yet for 51 its art is named "Right"; the portrait repeats whatever
  // sprite the fighter's piece holds.
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 11)), "Sets/LightChampionRightGrebe");
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 16)), "Weapons/Gungnir");
  // A snapshot: later dressing does not reach it.
  opponent.look->SetArmor(2);
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 14)), "Sets/BasicChest");

  // The pieces are held by weak handles: a portrait set again after its fighter went keeps the
  // pictures it has instead of reading freed pieces.
  world.engine.Destroy(&opponent.look->object());
  // A frame passes before the next `Set`, so the removal has had an engine step to take effect
  // when the handles are read.
  world.Frames(1);
  enemyPortrait->Set();
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 14)), "Sets/BasicChest");
  EXPECT_EQ(KeyOf(Child(*enemyPortrait, 16)), "Weapons/Gungnir");
}

}  // namespace
}  // namespace skirmish::gear
