// The sprite recipes: icons and skill effects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/art.h"
#include "engine/assets/art_effect.h"
#include "engine/assets/art_icon.h"
#include "engine/assets/art_text.h"
#include "engine/testing/sprite_checks.h"

namespace engine::art {
namespace {

using testing::Alpha;
using testing::MeanOpaque;
using testing::Recipe;

// Gathers one recipe per icon shape and per effect. The lambdas capture by value because they run
// after the loop variables are gone.
std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> all;
  const Color blue{0.2f, 0.4f, 0.9f, 1};
  for (auto [kind, name] : {std::pair{IconShape::RoundedSquare, "square"},
                            {IconShape::Circle, "circle"},
                            {IconShape::Diamond, "diamond"},
                            {IconShape::Hexagon, "hexagon"},
                            {IconShape::Shield, "shield"}})
    all.push_back(
        {std::string("icon ") + name, [=] { return MakeShapeSprite(kind, 64, blue, "Fb"); }});
  // Shard is the last enumerator, so it bounds the loop; an effect added after it is not covered
  // until this bound moves.
  for (int e = 0; e <= int(EffectShape::Shard); ++e)
    all.push_back({"effect " + std::to_string(e),
                   [=] { return MakeEffectSprite(EffectShape(e), blue, 96); }});
  return all;
}

TEST(ArtRecipes, EverySpriteIsDeterministicDrawnAndClearAtItsCorners) {
  testing::ExpectWellFormed(AllRecipes());
}

TEST(ArtRecipes, IconsHaveTheirSizeAndColourAndTheLabelShows) {
  const Color red{0.9f, 0.15f, 0.1f, 1};
  Sprite plain = MakeShapeSprite(IconShape::RoundedSquare, 80, red, "");
  ASSERT_EQ(plain.image->width, 80);
  ASSERT_EQ(plain.image->height, 80);
  EXPECT_EQ(Alpha(plain.image->At(40, 40)), 255);
  Color mean = MeanOpaque(*plain.image);
  // Shading lightens and darkens the fill, so the check is on the ratio of the channels, not on
  // exact values.
  EXPECT_GT(mean.r, 2 * mean.g);
  Sprite labelled = MakeShapeSprite(IconShape::RoundedSquare, 80, red, "Atk");
  // Drawing one letter on a scratch image tells whether a font is available, which decides if the
  // label may change the pixels.
  Image probe(8, 8);
  if (DrawText(probe, "x", {0, 0, 8, 8}))
    EXPECT_NE(ImageHash(*labelled.image), ImageHash(*plain.image));
  else
    EXPECT_EQ(ImageHash(*labelled.image), ImageHash(*plain.image));  // no font: the shape alone
}

TEST(ArtRecipes, ALabelPutOnACopyOfThePlainShapeGivesTheSamePixels) {
  const Color green{0.2f, 0.6f, 0.3f, 1};
  const Sprite plain = MakeShapeSprite(IconShape::RoundedSquare, 96, green, "");
  for (std::string_view label : {"Fb", "Dagger", ""}) {
    SCOPED_TRACE(std::string(label));
    // Copies the pixels, not the shared pointer, so the plain icon stays unlabelled for the next
    // round.
    Image copy = *plain.image;
    DrawShapeLabel(copy, green, label);
    EXPECT_EQ(ImageHash(copy),
              ImageHash(*MakeShapeSprite(IconShape::RoundedSquare, 96, green, label).image));
  }
}

TEST(ArtRecipes, EffectsHaveTheirProportionsAndPointUp) {
  // Expected pixels for size 120, the longer side: Shard has a 100 x 300 box, so its scale is 0.4
  // and its width 40.
  const std::tuple<EffectShape, int, int> sizes[] = {
      {EffectShape::Orb, 120, 120},    {EffectShape::Bolt, 60, 120},
      {EffectShape::Arrow, 30, 120},   {EffectShape::Ring, 120, 120},
      {EffectShape::WaveArc, 120, 60}, {EffectShape::Puddle, 120, 60},
      {EffectShape::Shard, 40, 120}};
  const Color fire{1, 0.4f, 0.1f, 1};
  for (auto [kind, w, h] : sizes) {
    Sprite s = MakeEffectSprite(kind, fire, 120);
    EXPECT_EQ(s.image->width, w) << int(kind);
    EXPECT_EQ(s.image->height, h) << int(kind);
  }
  // The arrow's head is at the top: its top quarter is wider than its bottom-middle shaft.
  Sprite arrow = MakeEffectSprite(EffectShape::Arrow, fire, 200);
  // Counts the pixels of one row that were touched at all, soft edges included.
  auto rowWidth = [&](int y) {
    int n = 0;
    for (int x = 0; x < arrow.image->width; ++x) n += Alpha(arrow.image->At(x, y)) > 0;
    return n;
  };
  // At size 200 the arrow's scale is 0.5, so row 35 is y = 71 in box units and crosses both barbs
  // and the shaft. Row 120 is y = 241, below the head and above the vanes that start at 300, so it
  // meets the shaft alone.
  EXPECT_GT(rowWidth(35), rowWidth(120));
  EXPECT_NE(ImageHash(*MakeEffectSprite(EffectShape::Orb, fire, 64).image),
            ImageHash(*MakeEffectSprite(EffectShape::Orb, {0.2f, 0.5f, 1, 1}, 64).image));
}

}  // namespace
}  // namespace engine::art
