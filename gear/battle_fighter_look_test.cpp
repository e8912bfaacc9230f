/*
 * Checks how a fighter's look turns item ids into sprite keys and draw orders, for one fighter
 * seen from the front and one from behind. The fixture builds both rigs in one world; every test
 * calls setters on the looks and then reads the renderers back. Most cases are rows of a table
 * that names a setter, an id and the expected result, and the other tests cover the starting gear,
 * the trinket that shows in one view only, and ids without an entry.
 */
#include "gear/battle_fighter_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gear/figure_builders.h"
#include "gear/testing/gear_world.h"

namespace skirmish::gear {
namespace {

using testing::GearWorld;
using testing::KeyOf;

struct Fighters {
  explicit Fighters(GearWorld& world)
      : front(BuildFighterRig(world.engine.CreateObject("Opponent"), FighterView::Front)),
        back(BuildFighterRig(world.engine.CreateObject("Local"), FighterView::Back)) {}
  FighterRig front, back;
};

class BattleFighterLookTest : public ::testing::Test {
 protected:
  // Must stay declared before fighters: members are constructed in declaration order, and the rigs
  // are created in this world's engine.
  GearWorld world;
  Fighters fighters{world};
  BattleFighterLook& Front() { return *fighters.front.look; }
  BattleFighterLook& Back() { return *fighters.back.look; }
};

// Puts on a whole set by position: helmet, armour, arms, legs, weapon, trinket. ids needs at least
// six entries, since operator[] does not check. {0, 1, 0, 1, 1, 0} leaves head and hands bare and
// uses item 1 for armour, boots and weapon.
void DressGear(BattleFighterLook& look, const std::vector<int>& ids) {
  look.SetHelmet(ids[0]);
  look.SetArmor(ids[1]);
  look.SetArmorArms(ids[2]);
  look.SetArmorLegs(ids[3]);
  look.SetArmorWeapon(ids[4]);
  look.SetArmorTrinket(ids[5]);
}

TEST_F(BattleFighterLookTest, StartingGearInBothViews) {
  for (BattleFighterLook* look : {&Front(), &Back()}) {
    const bool back = look == &Back();
    SCOPED_TRACE(back ? "back" : "front");
    DressGear(*look, {0, 1, 0, 1, 1, 0});
    EXPECT_EQ(KeyOf(look->PlayerHelmet), "Sets/Empty");
    EXPECT_EQ(KeyOf(look->PlayerArmor), back ? "Sets/BasicChestBack" : "Sets/BasicChest");
    EXPECT_EQ(look->PlayerArmor->sortingOrder, 59);
    EXPECT_EQ(KeyOf(look->PlayerArmorArmRight), "Sets/Empty");
    EXPECT_EQ(KeyOf(look->PlayerArmorArmLeft), "Sets/Empty");
    EXPECT_EQ(look->PlayerArmorArmRight->sortingOrder, 57);
    EXPECT_EQ(look->PlayerArmorArmLeft->sortingOrder, 57);
    EXPECT_EQ(KeyOf(look->PlayerArmorLegLeft),
              back ? "Sets/BasicBootLeftBack" : "Sets/BasicBootLeft");
    EXPECT_EQ(KeyOf(look->PlayerArmorLegRight),
              back ? "Sets/BasicBootRightBack" : "Sets/BasicBootRight");
    EXPECT_EQ(KeyOf(look->PlayerWeapon), "Weapons/Knife");
    EXPECT_EQ(KeyOf(look->PlayerTrinket), "Sets/Empty");
  }
}

// One table row. After the setter runs with id, its first piece must show the key of the view in
// question; order is expected on both pieces and in both views.
struct LookCase {
  const char* setter;
  int id;
  std::string front;   // key on the first piece in the front view
  std::string back;    // ... in the back view
  std::string second;  // front-view key on the second piece ("" when the setter has one)
  int order;           // -1 when the setter writes none
};

using Setter = void (BattleFighterLook::*)(int);
// Holds member pointers, so that one loop can run any setter on either look; second is null when
// the setter dresses a single piece.
struct SetterInfo {
  Setter call;
  engine::SpriteRenderer* BattleFighterLook::*first;
  engine::SpriteRenderer* BattleFighterLook::*second;
};

// A name that matches nothing falls through to the trinket, so a mistyped row is run as
// SetArmorTrinket. Arms list the right piece first but legs list the left, and the rows' key
// columns follow that.
SetterInfo InfoOf(const std::string& name) {
  using L = BattleFighterLook;
  if (name == "SetHelmet") return {&L::SetHelmet, &L::PlayerHelmet, nullptr};
  if (name == "SetArmor") return {&L::SetArmor, &L::PlayerArmor, nullptr};
  if (name == "SetArmorArms")
    return {&L::SetArmorArms, &L::PlayerArmorArmRight, &L::PlayerArmorArmLeft};
  if (name == "SetArmorLegs")
    return {&L::SetArmorLegs, &L::PlayerArmorLegLeft, &L::PlayerArmorLegRight};
  if (name == "SetArmorWeapon") return {&L::SetArmorWeapon, &L::PlayerWeapon, nullptr};
  return {&L::SetArmorTrinket, &L::PlayerTrinket, nullptr};
}

// Rows start from the pieces dressed with item 1 (so ids without an entry show they keep it).
TEST_F(BattleFighterLookTest, SettersByViewWithTheirOrders) {
  // Armour 3, 46 and 60 expect order 52 where 0 and 47 expect 59; gloves 9 and 57 expect 60 where
  // 0 and 58 expect 57. With boots 41 and 44 the left leg takes a key named Right in front and one
  // named Left from behind, while 51 has Right in both, so a key's name does not tell the leg.
  const std::vector<LookCase> cases = {
      {"SetHelmet", 0, "Sets/Empty", "Sets/Empty", "", -1},
      {"SetHelmet", 1, "Sets/BasicBucket", "Sets/BasicBucketBack", "", -1},
      {"SetHelmet", 44, "Sets/AsuraFace", "Sets/AsuraFaceBack", "", -1},
      {"SetHelmet", 61, "Sets/BasicBucket", "Sets/BasicBucketBack", "", -1},
      {"SetHelmet", -1, "Sets/BasicBucket", "Sets/BasicBucketBack", "", -1},
      {"SetArmor", 0, "Sets/Empty", "Sets/Empty", "", 59},
      {"SetArmor", 3, "Sets/HunterChest", "Sets/HunterChestBack", "", 52},
      {"SetArmor", 46, "Sets/MandrakeBody", "Sets/MandrakeBodyBack", "", 52},
      {"SetArmor", 47, "Sets/DreadnoughtArmor", "Sets/DreadnoughtArmorBack", "", 59},
      {"SetArmor", 60, "Sets/WargodArmor", "Sets/WargodArmorBack", "", 52},
      {"SetArmor", 61, "Sets/BasicChest", "Sets/BasicChestBack", "", 59},
      {"SetArmor", -1, "Sets/BasicChest", "Sets/BasicChestBack", "", 59},
      {"SetArmorArms", 0, "Sets/Empty", "Sets/Empty", "Sets/Empty", 57},
      {"SetArmorArms", 9, "Sets/AstronautRightGlove", "Sets/AstronautRightGlove",
       "Sets/AstronautLeftGlove", 60},
      {"SetArmorArms", 57, "Sets/JuggernautRightGlove", "Sets/JuggernautRightGlove",
       "Sets/JuggernautLeftGlove", 60},
      {"SetArmorArms", 58, "Sets/ValkyrRightGauntlet", "Sets/ValkyrRightGauntlet",
       "Sets/ValkyrLeftGauntlet", 57},
      {"SetArmorArms", 61, "Sets/BasicGloveRight", "Sets/BasicGloveRight", "Sets/BasicGloveLeft",
       57},
      {"SetArmorArms", -1, "Sets/BasicGloveRight", "Sets/BasicGloveRight", "Sets/BasicGloveLeft",
       57},
      {"SetArmorLegs", 0, "Sets/Empty", "Sets/Empty", "Sets/Empty", -1},
      {"SetArmorLegs", 28, "Sets/PokkariLeftAnkle", "Sets/PokkariLeftAnkleBack",
       "Sets/PokkariRightAnkle", -1},
      {"SetArmorLegs", 40, "Sets/MillennialLeftBoot", "Sets/MillennialLeftBootBack",
       "Sets/MillennialRightBoot", -1},
      {"SetArmorLegs", 41, "Sets/FirebornGrebeRight", "Sets/FirebornGrebeLeftBack",
       "Sets/FirebornGrebeLeft", -1},
      {"SetArmorLegs", 44, "Sets/AsuraBootRight", "Sets/AsuraBootLeftBack", "Sets/AsuraBootLeft",
       -1},
      {"SetArmorLegs", 51, "Sets/LightChampionRightGrebe", "Sets/LightChampionRightGrebeBack",
       "Sets/LightChampionLeftGrebe", -1},
      {"SetArmorLegs", -1, "Sets/BasicBootLeft", "Sets/BasicBootLeftBack", "Sets/BasicBootRight",
       -1},
      {"SetArmorWeapon", 0, "Sets/Empty", "Sets/Empty", "", -1},
      {"SetArmorWeapon", 44, "Weapons/Gungnir", "Weapons/Gungnir", "", -1},
      {"SetArmorWeapon", 61, "Weapons/Knife", "Weapons/Knife", "", -1},
      {"SetArmorTrinket", 0, "Sets/Empty", "Sets/Empty", "", -1},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(std::string(c.setter) + "(" + std::to_string(c.id) + ")");
    const SetterInfo info = InfoOf(c.setter);
    for (BattleFighterLook* look : {&Front(), &Back()}) {
      // Rows share the same two looks, so the call with 1 wipes out what the row before left.
      // SetHelmet(61) must then still show item 1's bucket.
      const bool back = look == &Back();
      (look->*info.call)(1);
      (look->*info.call)(c.id);
      EXPECT_EQ(KeyOf(look->*info.first), back ? c.back : c.front) << (back ? "back" : "front");
      // A row has no column for the second piece's back key, so that key is compared in the front
      // view only.
      if (!back && info.second) {
        EXPECT_EQ(KeyOf(look->*info.second), c.second);
      }
      if (c.order >= 0) {
        EXPECT_EQ((look->*info.first)->sortingOrder, c.order);
        if (info.second) {
          EXPECT_EQ((look->*info.second)->sortingOrder, c.order);
        }
      }
    }
  }
}

TEST_F(BattleFighterLookTest, TrinketShowsInFrontAndNotFromBehind) {
  // Needs item 12 in the trinket catalogue, since the result of Find is dereferenced at once.
  const std::string trinket = GearCatalogue::Default().Find(Slot::Trinket, 12)->spriteKeys[0];
  Front().SetArmorTrinket(12);
  Back().SetArmorTrinket(12);
  EXPECT_EQ(KeyOf(Front().PlayerTrinket), trinket);
  EXPECT_EQ(KeyOf(Back().PlayerTrinket), "Sets/Empty");
  Front().SetArmorTrinket(61);
  EXPECT_EQ(KeyOf(Front().PlayerTrinket), trinket);
}

TEST_F(BattleFighterLookTest, UnknownIdsLeaveEverySpriteAndWriteStandardOrders) {
  for (BattleFighterLook* look : {&Front(), &Back()}) {
    // Armour 3 sets order 52, as in the table above, so the 59 expected below shows that an
    // unknown id writes the standard order even though it keeps the sprite.
    DressGear(*look, {5, 3, 8, 5, 5, 0});
    std::vector<std::string> before;
    for (auto* piece : look->Pieces()) before.push_back(KeyOf(piece));
    for (int id : {61, -1}) DressGear(*look, {id, id, id, id, id, id});
    std::vector<std::string> after;
    for (auto* piece : look->Pieces()) after.push_back(KeyOf(piece));
    EXPECT_EQ(after, before);
    EXPECT_EQ(look->PlayerArmor->sortingOrder, 59);
    EXPECT_EQ(look->PlayerArmorArmRight->sortingOrder, 57);
    EXPECT_EQ(look->PlayerArmorArmLeft->sortingOrder, 57);
  }
}

}  // namespace
}  // namespace skirmish::gear
