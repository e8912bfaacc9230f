#include "gear/gear_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/assets/art.h"
#include "gear/figure_rules.h"
#include "gear/testing/gear_world.h"

namespace skirmish::gear {
namespace {

// Every key any dresser can put on a piece draws a picture: all slots, ids and views.
TEST(GearArt, EveryKeyOfEveryDresserDraws) {
  testing::GearWorld world;
  std::set<std::string> keys;
  for (Dresser d : {Dresser::MenuFigure, Dresser::BattleFront, Dresser::BattleBack,
                    Dresser::SearchCard, Dresser::ArenaFront, Dresser::ArenaBack})
    for (int slot = 0; slot < kSlotCount; ++slot)
      for (int id = 0; id <= kLastItemId; ++id)
        for (const auto& [piece, key] : PlanSlot(d, static_cast<Slot>(slot), id).sprites)
          keys.insert(key);
  keys.insert(std::string(kArenaHairKey));
  keys.insert(std::string(kArenaHairBackKey));
  // 61 ids x 6 slots with pairs, back forms of helmet, armour and boots, the arena's extras.
  EXPECT_GT(keys.size(), 600u);
  for (const std::string& key : keys) {
    auto sprite = world.engine.assets().FindSprite(key);
    ASSERT_TRUE(sprite) << key;
    ASSERT_TRUE(sprite->image) << key;
  }
  for (int gender : {1, 2})
    for (int part = 0; part < profile::kBodyPartCount; ++part)
      EXPECT_TRUE(world.engine.assets().FindSprite(
          profile::BodySpritePath(static_cast<profile::BodyPart>(part), gender)));
}

TEST(GearArt, UnknownKeysDrawNothing) {
  testing::GearWorld world;
  for (const char* key : {"Sets/E", "Sets/Nothing", "Weapons/Empty", "Trinkets/", "Nude/Tail",
                          "Icons/Sets/Nothing", "Icons/Nude/HeadMale", "Icons/"})
    EXPECT_FALSE(world.engine.assets().FindSprite(key)) << key;
}

// A list icon is its piece drawn at the list's size: the longer side kGearIconPixels, in the
// piece's proportions, for every kind of piece.
TEST(GearArt, ListIconsAreThePiecesAtTheListsSize) {
  testing::GearWorld world;
  for (const char* key : {"Sets/IudexHelmet", "Sets/IudexChestplate", "Weapons/ShortBow",
                          "Sets/IudexGauntletLeft", "Trinkets/AetherFlag", "Sets/Empty"}) {
    SCOPED_TRACE(key);
    auto piece = world.engine.assets().FindSprite(key);
    auto icon = world.engine.assets().FindSprite(GearIconPath(key));
    ASSERT_TRUE(piece && icon);
    const engine::Vec2 p = piece->SizeInPixels(), i = icon->SizeInPixels();
    if (p.x <= 1) {  // the empty picture stays empty
      EXPECT_EQ(i, p);
      continue;
    }
    EXPECT_NEAR(std::max(i.x, i.y), kGearIconPixels, 1);
    EXPECT_NEAR(i.x / i.y, p.x / p.y, 0.05f);
  }
}

TEST(GearArt, GearTakesItsTierColour) {
  testing::GearWorld world;
  // The six tiers differ, and each tier's pieces share a colour.
  std::set<uint64_t> tiers;
  for (int id : {1, 11, 21, 31, 41, 51}) {
    const engine::Color c = TierColour(id);
    tiers.insert(uint64_t(c.r * 255) << 16 | uint64_t(c.g * 255) << 8 | uint64_t(c.b * 255));
    EXPECT_EQ(TierColour(id + 9), c);
  }
  EXPECT_EQ(tiers.size(), 6u);
  // The front and back forms of one piece are different pictures.
  auto front = world.engine.assets().FindSprite("Sets/IudexHelmet");
  auto back = world.engine.assets().FindSprite("Sets/IudexHelmetBack");
  EXPECT_NE(engine::art::ImageHash(*front->image), engine::art::ImageHash(*back->image));
}

}  // namespace
}  // namespace skirmish::gear
