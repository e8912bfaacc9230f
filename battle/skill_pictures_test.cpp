#include "battle/skill_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/skill_icons.h"
#include "battle/skill_table.h"
#include "engine/assets/art.h"
#include "engine/core/engine.h"
#include "engine/testing/sprite_checks.h"

namespace skirmish::battle {
namespace {

// Every player skill has its row, and no two skills (nor the empty slot) look alike.
TEST(SkillPictures, EverySkillHasAPictureOfItsOwn) {
  ASSERT_EQ(SkillPictures().size(), size_t(battle::kLastPlayerSkillId));
  std::map<uint64_t, int> seen{{engine::art::ImageHash(*DrawEmptySkillTile(96).image), 0}};
  for (int id = battle::kFirstSkillId; id <= battle::kLastPlayerSkillId; ++id) {
    const SkillPicture* picture = FindSkillPicture(id);
    ASSERT_NE(picture, nullptr) << id;
    EXPECT_EQ(picture->id, id);
    EXPECT_GE(picture->count, 1) << id;
    EXPECT_LE(picture->count, 3) << id;
    const auto [it, fresh] =
        seen.emplace(engine::art::ImageHash(*DrawSkillPicture(*picture, 96).image), id);
    EXPECT_TRUE(fresh) << "skill " << id << " looks like " << it->second;
  }
  EXPECT_EQ(FindSkillPicture(0), nullptr);
  EXPECT_EQ(FindSkillPicture(battle::kLastPlayerSkillId + 1), nullptr);
}

// The cooldown shade is the tile's own outline: laid over a slot it covers the tile's body, its
// rounded corners clear, and nothing outside the tile.
TEST(SkillPictures, TheCooldownShadeCoversTheTileAndNothingAroundIt) {
  const engine::Sprite shade = DrawSkillTileShade(96);
  const engine::Sprite tile = DrawEmptySkillTile(96);
  ASSERT_TRUE(shade.image && tile.image);
  int tileOnly = 0, shadeOnly = 0, both = 0;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) {
      const bool s = engine::testing::Alpha(shade.image->At(x, y)) > 128;
      const bool t = engine::testing::Alpha(tile.image->At(x, y)) > 128;
      both += s && t;
      shadeOnly += s && !t;
      tileOnly += t && !s;
    }
  EXPECT_EQ(shadeOnly, 0) << "the shade hangs past the tile";
  EXPECT_LT(tileOnly, both / 50) << "the shade leaves part of the tile uncovered";
  EXPECT_TRUE(engine::testing::CornersClear(*shade.image)) << "rounded, like the tile";
  engine::Engine e;
  RegisterSkillIcons(e);
  ASSERT_NE(e.assets().FindSprite(kCooldownShade), nullptr);
}

// A buff shows an upward arrow in its stat's colour, a companion a creature: the kind is told by
// the picture, not by a caption.
TEST(SkillPictures, BuffsAreArrowsAndCompanionsCreatures) {
  for (const battle::SkillRow& row : battle::SkillRows()) {
    const SkillPicture* picture = FindSkillPicture(row.id);
    if (picture == nullptr) continue;
    SCOPED_TRACE(row.id);
    EXPECT_EQ(picture->motif == Motif::Arrow, row.kind == battle::SkillKind::Buff);
    EXPECT_EQ(picture->motif == Motif::Critter || picture->motif == Motif::Flyer,
              row.kind == battle::SkillKind::Pet);
  }
}

// The battle slots and the menu ask the same family by the skill table's paths (the menu also by
// its own spelling of the tornado's): each gets the skill's picture, drawn once, the same whether
// its kind's tile was drawn for it or for another skill of the kind before.
TEST(SkillPictures, TheIconPathsGiveTheSkillsPictures) {
  engine::Engine e;
  RegisterSkillIcons(e);
  for (int id : {1, 7, 2, 5, 9, 23, 59, 108}) {  // attacks, buffs, companions
    SCOPED_TRACE(id);
    const auto icon = e.assets().FindSprite(battle::SkillIcon(id));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(engine::art::ImageHash(*icon->image),
              engine::art::ImageHash(*DrawSkillPicture(*FindSkillPicture(id), 96).image));
    EXPECT_EQ(e.assets().FindSprite(battle::SkillIcon(id)), icon);
  }
  EXPECT_EQ(e.assets().FindSprite(MenuSkillIcon(59)), e.assets().FindSprite(kMenuTornadoIcon));
  EXPECT_EQ(engine::art::ImageHash(*e.assets().FindSprite(kMenuTornadoIcon)->image),
            engine::art::ImageHash(*e.assets().FindSprite(battle::SkillIcon(59))->image));
  EXPECT_NE(e.assets().FindSprite(battle::kNoSkillIcon), nullptr);
  EXPECT_EQ(e.assets().FindSprite("Skills/NoSuchSkill"), nullptr);
}

}  // namespace
}  // namespace skirmish::battle
