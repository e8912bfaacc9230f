// The paper-doll recipes: body parts and the gear worn over them.
#include "gear/paper_doll_art.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/art.h"
#include "engine/testing/sprite_checks.h"

namespace skirmish::gear::art {
namespace {

using engine::Color;
using engine::Sprite;
using engine::art::ImageHash;
using engine::testing::Alpha;
using engine::testing::MeanOpaque;
using engine::testing::MirrorImages;
using engine::testing::Recipe;

// Each recipe pairs a label with a lambda that draws the sprite only when called. The lambdas
// capture by value because the loop variables are gone by then. A body part yields two recipes and
// a gear kind sixteen: 2 tiers x 4 variants x 2 views.
std::vector<Recipe> AllRecipes() {
  std::vector<Recipe> all;
  const Color blue{0.2f, 0.4f, 0.9f, 1};
  // The loop walks the enum by number up to `Eyes`, so a part numbered after it would go untested.
  for (int p = 0; p <= int(BodyPart::Eyes); ++p)
    for (bool female : {false, true})
      all.push_back({"body " + std::to_string(p) + (female ? " female" : ""), [=] {
                       return MakeBodyPartSprite(BodyPart(p), {female, 1.5f});
                     }});
  for (int k = 0; k <= int(GearKind::Trinket); ++k)
    for (int tier : {0, 5})
      for (uint32_t variant : {0u, 1u, 2u, 3u})
        for (bool back : {false, true}) {
          // The second field is true for variants 0 and 2 and the fifth only for 3, so one pass
          // over the variants tries both values of both flags without two more loops.
          GearStyle st{back, variant % 2 == 0, tier, variant, variant == 3, 1};
          all.push_back({"gear " + std::to_string(k) + " tier " + std::to_string(tier) + " cut " +
                             std::to_string(variant) + (back ? " back" : ""),
                         [=] { return MakeGearSprite(GearKind(k), blue, st); }});
        }
  return all;
}

TEST(PaperDollArt, EverySpriteIsDeterministicDrawnAndClearAtItsCorners) {
  engine::testing::ExpectWellFormed(AllRecipes());
}

TEST(PaperDollArt, BodyPartsAreLightForTintingAndTheFaceKeepsItsOwnColours) {
  for (BodyPart p :
       {BodyPart::Head, BodyPart::Torso, BodyPart::ArmLeft, BodyPart::LegRight, BodyPart::Hair}) {
    // The weakest channel is checked, not the brightness: a mean of (0.9, 0.9, 0.5) would fail,
    // since a part with a cast of its own would distort a tint.
    Color mean = MeanOpaque(*MakeBodyPartSprite(p).image);
    EXPECT_GT(std::min({mean.r, mean.g, mean.b}), 0.6f) << int(p);
  }
  Color brown{0.5f, 0.3f, 0.1f, 1};
  // The face ignores the colour argument, so passing brown must give the same pixels as passing
  // none.
  EXPECT_EQ(ImageHash(*MakeBodyPartSprite(BodyPart::Face, {}, brown).image),
            ImageHash(*MakeBodyPartSprite(BodyPart::Face).image));
  // The head is the control: it shows that the argument does reach the drawing.
  EXPECT_NE(ImageHash(*MakeBodyPartSprite(BodyPart::Head, {}, brown).image),
            ImageHash(*MakeBodyPartSprite(BodyPart::Head).image));
}

TEST(PaperDollArt, RightLimbsMirrorTheLeftOnes) {
  EXPECT_TRUE(MirrorImages(*MakeBodyPartSprite(BodyPart::ArmLeft).image,
                           *MakeBodyPartSprite(BodyPart::ArmRight).image));
  EXPECT_TRUE(MirrorImages(*MakeBodyPartSprite(BodyPart::LegLeft).image,
                           *MakeBodyPartSprite(BodyPart::LegRight).image));
  for (GearKind k : {GearKind::Glove, GearKind::Boot}) {
    GearStyle left{}, right{};
    left.tier = right.tier = 4;
    // The two styles share tier 4 and every other setting, so `left` alone accounts for the
    // mirrored image.
    right.left = false;
    EXPECT_TRUE(MirrorImages(*MakeGearSprite(k, {0.6f, 0.2f, 0.2f, 1}, left).image,
                             *MakeGearSprite(k, {0.6f, 0.2f, 0.2f, 1}, right).image))
        << int(k);
  }
}

TEST(PaperDollArt, GearSitsOnThePartItCoversAndShowsItsColourTierAndView) {
  const Color green{0.1f, 0.8f, 0.2f, 1};
  const std::pair<GearKind, BodyPart> worn[] = {{GearKind::Helmet, BodyPart::Head},
                                                {GearKind::ChestArmour, BodyPart::Torso},
                                                {GearKind::Glove, BodyPart::ArmLeft},
                                                {GearKind::Boot, BodyPart::LegLeft}};
  for (auto [kind, part] : worn) {
    SCOPED_TRACE(int(kind));
    // Equal size, pivot and anchor let the gear be drawn at its part's position with no offset of
    // its own. Limb gear is compared with the left limb, which is what the default style draws
    // over.
    Sprite gear = MakeGearSprite(kind, green), body = MakeBodyPartSprite(part);
    EXPECT_EQ(gear.image->width, body.image->width);
    EXPECT_EQ(gear.image->height, body.image->height);
    EXPECT_EQ(gear.pivot, body.pivot);
    EXPECT_EQ(GearAnchor(kind), BodyPartAnchor(part));
    // The requested green has to dominate the average even though shading and trim may add other
    // colours.
    Color mean = MeanOpaque(*gear.image);
    EXPECT_GT(mean.g, mean.r);
    EXPECT_GT(mean.g, mean.b);
    GearStyle fancy;
    fancy.tier = 5;
    EXPECT_NE(ImageHash(*MakeGearSprite(kind, green, fancy).image), ImageHash(*gear.image));
  }
  GearStyle back;
  back.back = true;
  for (GearKind k : {GearKind::Helmet, GearKind::ChestArmour})
    EXPECT_NE(ImageHash(*MakeGearSprite(k, green, back).image),
              ImageHash(*MakeGearSprite(k, green).image));
  // The open helmet shows the face; seen from behind it covers the head.
  Sprite front = MakeGearSprite(GearKind::Helmet, green),
         behind = MakeGearSprite(GearKind::Helmet, green, back);
  // The pixel position holds for the default scale only; at scale 2 the same spot of the helmet
  // would lie elsewhere.
  EXPECT_EQ(Alpha(front.image->At(32, 40)), 0);
  EXPECT_EQ(Alpha(behind.image->At(32, 40)), 255);
  // Weapons are held at the hands, the amulet hangs at the neck.
  EXPECT_EQ(GearAnchor(GearKind::Sword, true), BodyPartAnchor(BodyPart::Hand));
  // With the flag false the anchor moves to the other hand, at the same distance from the centre
  // line x = 0.
  EXPECT_EQ(GearAnchor(GearKind::Bow, false).x, -BodyPartAnchor(BodyPart::Hand).x);
  EXPECT_GT(GearAnchor(GearKind::Trinket).y, BodyPartAnchor(BodyPart::Torso).y);
}

TEST(PaperDollArt, FigurePartsStackFromFeetToHead) {
  for (bool female : {false, true}) {
    float head = BodyPartAnchor(BodyPart::Head, female).y,
          torso = BodyPartAnchor(BodyPart::Torso, female).y;
    float hip = BodyPartAnchor(BodyPart::LegLeft, female).y,
          foot = BodyPartAnchor(BodyPart::Foot, female).y;
    // Larger y is higher up, so the chain of comparisons reads from head to foot.
    EXPECT_GT(head, torso);
    EXPECT_GT(torso, hip);
    EXPECT_GT(hip, foot);
    EXPECT_LT(BodyPartAnchor(BodyPart::ArmLeft, female).x, 0);
    EXPECT_EQ(BodyPartAnchor(BodyPart::ArmRight, female).x,
              -BodyPartAnchor(BodyPart::ArmLeft, female).x);
  }
}

TEST(PaperDollArt, ScaleChangesPixelsButNotTheSizeInTheWorld) {
  Sprite base = MakeBodyPartSprite(BodyPart::Head),
         big = MakeBodyPartSprite(BodyPart::Head, {false, 2});
  // Twice the pixels over an unchanged size in units means that the pixel density has to grow with
  // the scale; otherwise a sharper sprite would also be a bigger one.
  EXPECT_EQ(big.image->width, 2 * base.image->width);
  EXPECT_EQ(big.SizeInUnits(), base.SizeInUnits());
  GearStyle st;
  st.scale = 2;
  EXPECT_EQ(MakeGearSprite(GearKind::Sword, {}, st).SizeInUnits(),
            MakeGearSprite(GearKind::Sword, {}).SizeInUnits());
}

}  // namespace
}  // namespace skirmish::gear::art
