/*
 * Runs the arena's dresser in a small world with two fighters and two markers, and checks what
 * their pieces show. The fixture fills the profile, builds the fighters with BuildArenaFighter and
 * adds the manager. Dressing happens during a frame and only once, so a test that needs another
 * start changes the world before it runs frames. Pieces are found by child index, as the dresser
 * finds them, which also holds builder and dresser to one layout.
 */
#include "gear/battle_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "gear/figure_builders.h"
#include "gear/player_battle_info.h"
#include "gear/testing/gear_world.h"
#include "profile/profile_keys.h"

namespace skirmish::gear {
namespace {

using testing::GearWorld;
using testing::KeyOf;

// A fighter's pieces by the rig's child indices.
struct ArenaPieces {
  explicit ArenaPieces(engine::Object& fighter) : rig(fighter.GetChild(0)) {}
  // Without child this gives the body part's own renderer. Nothing is checked for null on the way,
  // so the indices must exist in the layout that BuildArenaFighter makes.
  engine::SpriteRenderer* At(std::size_t part, std::size_t child = SIZE_MAX) const {
    engine::Object* o = rig->GetChild(part);
    if (child != SIZE_MAX) o = o->GetChild(child);
    return o->GetComponent<engine::SpriteRenderer>();
  }
  engine::SpriteRenderer* hair() const { return At(0, 0); }
  engine::SpriteRenderer* helmet() const { return At(0, 1); }
  engine::SpriteRenderer* rightBoot() const { return At(1, 0); }
  engine::SpriteRenderer* leftBoot() const { return At(2, 0); }
  engine::SpriteRenderer* armour() const { return At(3, 0); }
  engine::SpriteRenderer* rightGlove() const { return At(4, 0); }
  engine::SpriteRenderer* weapon() const { return At(4, 1); }
  engine::SpriteRenderer* leftGlove() const { return At(5, 0); }
  engine::Object* rig;
};

class BattleManagerTest : public ::testing::Test {
 protected:
  BattleManagerTest() {
    // With the markers at 4 and -4, the fighter at y 3 is 1 from PointUp and 7 from PointDown, and
    // the one at -3 is the reverse.
    world.engine.CreateObject("PointUp").transform().localPosition = {0, 4, 0};
    world.engine.CreateObject("PointDown").transform().localPosition = {0, -4, 0};
    // Must differ from the fighters' object names: the manager reads the second fighter only when
    // an object's name is not the first player's name.
    world.store().SetString(profile::keys::kPlayerName, "Ana");
    // Digits count from 0: digit 2 is 4, the fourth hair colour, and digit 3 is 1, the first skin
    // tone.
    world.store().SetString(profile::keys::kColor, "2341");
    world.store().SetString(profile::keys::kGear, "000,001,000,001,001,000");
    up = &AddFighter("FighterUp", 3);
    down = &AddFighter("FighterDown", -3);
    manager = &world.engine.CreateObject("BattleManager").AddComponent<BattleManager>();
  }

  engine::Object& AddFighter(const char* name, float y) {
    engine::Object& o = world.engine.CreateObject(name);
    BuildArenaFighter(o);
    o.transform().localPosition = {0, y, 0};
    return o;
  }

  GearWorld world;
  engine::Object* up = nullptr;
  engine::Object* down = nullptr;
  BattleManager* manager = nullptr;
};

TEST_F(BattleManagerTest, DressesTheFighterNearTheTopFromTheFrontAndTheOtherFromBehind) {
  // One frame is enough for both fighters to be read and dressed.
  world.Frames(1);
  ASSERT_EQ(manager->state, 1);
  EXPECT_EQ(world.store().GetInt(profile::keys::kManaBarRun), 1);

  const ArenaPieces front(*up), back(*down);
  EXPECT_EQ(KeyOf(front.hair()), "Sets/Hair");
  EXPECT_EQ(KeyOf(front.helmet()), "Sets/Empty");
  EXPECT_EQ(KeyOf(front.armour()), "Sets/BasicChest");
  EXPECT_EQ(KeyOf(front.rightGlove()), "Sets/Empty");
  EXPECT_EQ(KeyOf(front.leftGlove()), "Sets/Empty");
  EXPECT_EQ(KeyOf(front.leftBoot()), "Sets/BasicBootLeft");
  EXPECT_EQ(KeyOf(front.rightBoot()), "Sets/BasicBootRight");
  EXPECT_EQ(KeyOf(front.weapon()), "Weapons/Knife");

  EXPECT_EQ(KeyOf(back.hair()), "Sets/HairBack");  // the scene's sprite stays
  EXPECT_EQ(KeyOf(back.armour()), "Sets/BasicChestBack");
  EXPECT_EQ(KeyOf(back.leftBoot()), "Sets/BasicBootLeftBack");
  EXPECT_EQ(KeyOf(back.rightBoot()), "Sets/BasicBootRightBack");
  EXPECT_EQ(KeyOf(back.weapon()), "Weapons/Knife");

  // "2341": hair Brown, skin tone 1 on the six body parts; no order written for boots 1.
  EXPECT_EQ(front.hair()->color, manager->Brown);
  for (std::size_t part = 0; part < 6; ++part) EXPECT_EQ(front.At(part)->color, manager->skinWhite);
  // 46 is therefore the order the boot was built with.
  EXPECT_EQ(front.leftBoot()->sortingOrder, 46);
  EXPECT_EQ(front.armour()->sortingOrder, 59);

  // Later frames change nothing, even with new holders.
  up->GetComponent<PlayerBattleInfo>()->gear = "005,005,005,005,005,000";
  world.Frames(2);
  EXPECT_EQ(KeyOf(front.armour()), "Sets/BasicChest");
}

TEST_F(BattleManagerTest, EqualDistancesGiveTheBackView) {
  // The origin is 4 away from either marker, and a tie fails the strict comparison.
  up->transform().localPosition = {0, 0, 0};
  world.Frames(1);
  EXPECT_EQ(KeyOf(ArenaPieces(*up).armour()), "Sets/BasicChestBack");
}

TEST_F(BattleManagerTest, OwnTableForIdsUpToTwenty) {
  // Dresses both fighters first, so that the ids without an entry further down have known pieces
  // to leave alone.
  world.Frames(1);
  const ArenaPieces front(*up), back(*down);
  manager->SetArmorLegs(3, front.rightBoot(), front.leftBoot(), true);
  EXPECT_EQ(front.leftBoot()->sortingOrder, 55);
  EXPECT_EQ(front.rightBoot()->sortingOrder, 55);
  manager->SetArmorLegs(5, back.rightBoot(), back.leftBoot(), false);
  EXPECT_EQ(back.leftBoot()->sortingOrder, 46);
  manager->SetArmorLegs(12, back.rightBoot(), back.leftBoot(), false);
  EXPECT_EQ(KeyOf(back.leftBoot()), "Sets/ConjurerBootLeftBack");
  EXPECT_EQ(KeyOf(back.rightBoot()), "Sets/ConjurerBootRightBack");

  manager->SetArmorArms(10, front.rightGlove(), front.leftGlove(), false);
  EXPECT_EQ(KeyOf(front.rightGlove()), "Sets/BarbarianGloveRight");
  EXPECT_EQ(KeyOf(front.leftGlove()), "Sets/BarbarianGloveLeft");
  EXPECT_EQ(front.rightGlove()->sortingOrder, 57);

  // 25, 60 and -1 lie outside 0 to 20, so the chest, the empty helmet and the knife from the first
  // frame must stay.
  manager->SetArmor(25, front.armour(), true);
  manager->SetHelmet(60, front.helmet(), true);
  manager->SetArmorWeapon(-1, front.weapon(), false);
  EXPECT_EQ(KeyOf(front.armour()), "Sets/BasicChest");
  EXPECT_EQ(KeyOf(front.helmet()), "Sets/Empty");
  EXPECT_EQ(KeyOf(front.weapon()), "Weapons/Knife");
  manager->SetArmor(7, front.armour(), true);  // lowered armour: no order on the arena
  EXPECT_EQ(front.armour()->sortingOrder, 59);
}

TEST_F(BattleManagerTest, WaitsWhileAValueIsMissingOrOnlyOneFighterStands) {
  // An empty gear string leaves the fighter's values incomplete, so the manager goes on waiting
  // however many frames run.
  world.store().SetString(profile::keys::kGear, "");
  world.Frames(3);
  EXPECT_EQ(manager->state, 0);
  EXPECT_EQ(world.store().GetInt(profile::keys::kManaBarRun), 0);

  // With the value there but one fighter gone, still waiting.
  up->GetComponent<PlayerBattleInfo>()->gear = "000,001,000,001,001,000";
  down->GetComponent<PlayerBattleInfo>()->gear = "000,001,000,001,001,000";
  // Both holders are complete by now, so a frame with two fighters would dress them; this one has
  // to go before the next frame runs.
  world.engine.Destroy(down);
  world.Frames(2);
  EXPECT_EQ(manager->state, 0);
}

}  // namespace
}  // namespace skirmish::gear
