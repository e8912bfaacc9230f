// Damage numbers: their glyphs are ready once a battle scene is built, and a number's picture is
// made from them once per amount.
#include "battle/number_art.h"

#include <gtest/gtest.h>

#include "battle/dmg_text.h"
#include "battle/testing/battle_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace skirmish::battle {
namespace {

using testing::BattleFixture;

// Columns of `s` holding any ink.
int InkedColumns(const engine::Sprite& s) {
  int n = 0;
  for (int x = 0; x < s.image->width; ++x)
    for (int y = 0; y < s.image->height; ++y)
      if ((s.image->At(x, y) >> 24) != 0) {
        ++n;
        break;
      }
  return n;
}

TEST(NumberArt, ReadyWhenTheSceneIsBuiltAndMadeOncePerAmount) {
  BattleFixture b;
  const engine::Color yellow = engine::Color::Bytes(255, 235, 90);
  EXPECT_FALSE(NumberArt::Of(b.engine).IsPrepared(yellow));
  b.Start();
  NumberArt& art = NumberArt::Of(b.engine);
  ASSERT_TRUE(art.IsPrepared(yellow));
  EXPECT_TRUE(art.IsPrepared(engine::Color::Bytes(110, 240, 110)));  // the heal numbers

  const auto one = art.Get(7, yellow);
  const auto wide = art.Get(-888, yellow);
  ASSERT_TRUE(one && one->image && wide && wide->image);
  EXPECT_EQ(one->image->width, NumberArt::kWidth);
  EXPECT_EQ(one->image->height, NumberArt::kHeight);
  EXPECT_EQ(one->path, "Battle/Text/7");
  EXPECT_EQ(wide->path, "Battle/Text/-888");
  if (InkedColumns(*one) > 0) {  // fonts installed: the wider number inks more
    EXPECT_GT(InkedColumns(*wide), 2 * InkedColumns(*one));
  }
  EXPECT_EQ(art.Get(7, yellow), one);  // kept for the next hit of that amount
  EXPECT_NE(one->id, wide->id);

  // A hit on the dummy shows its number from the same art.
  b.Dummy().GetDmg(30, 0);
  b.Step(1);
  const auto texts = b.Live<DmgText>();
  ASSERT_FALSE(texts.empty());
  const auto* renderer = texts.back()->object().GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sprite, art.Get(30, yellow));
}

}  // namespace
}  // namespace skirmish::battle
