// The sprite recipes: icons, body parts, gear and skill effects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/art.h"
#include "engine/assets/art_effect.h"
#include "engine/assets/art_figure.h"
#include "engine/assets/art_icon.h"
#include "engine/assets/art_text.h"

namespace engine::art {
namespace {

int Alpha(uint32_t p) { return int(p >> 24); }

int Drawn(const Image& img) {
  int n = 0;
  for (uint32_t p : img.pixels) n += Alpha(p) > 0;
  return n;
}

bool CornersClear(const Image& img) {
  const int w = img.width - 1, h = img.height - 1;
  return Alpha(img.At(0, 0)) == 0 && Alpha(img.At(w, 0)) == 0 && Alpha(img.At(0, h)) == 0 &&
         Alpha(img.At(w, h)) == 0;
}

// Mean colour of the opaque pixels.
Color MeanOpaque(const Image& img) {
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (uint32_t p : img.pixels)
    if (Alpha(p) == 255) r += p & 255, g += p >> 8 & 255, b += p >> 16 & 255, ++n;
  return n ? Color{float(r / n / 255), float(g / n / 255), float(b / n / 255), 1} : Color::Clear();
}

bool MirrorImages(const Image& a, const Image& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.At(x, y) != b.At(a.width - 1 - x, y)) return false;
  return true;
}

struct Recipe {
  std::string name;
  std::function<Sprite()> make;
};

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
  for (int p = 0; p <= int(BodyPart::Eyes); ++p)
    for (bool female : {false, true})
      all.push_back({"body " + std::to_string(p) + (female ? " female" : ""), [=] {
                       return MakeBodyPartSprite(BodyPart(p), {female, 1.5f});
                     }});
  for (int k = 0; k <= int(GearKind::Trinket); ++k)
    for (int tier : {0, 5})
      for (uint32_t variant : {0u, 1u, 2u, 3u})
        for (bool back : {false, true}) {
          GearStyle st{back, variant % 2 == 0, tier, variant, variant == 3, 1};
          all.push_back({"gear " + std::to_string(k) + " tier " + std::to_string(tier) + " cut " +
                             std::to_string(variant) + (back ? " back" : ""),
                         [=] { return MakeGearSprite(GearKind(k), blue, st); }});
        }
  for (int e = 0; e <= int(EffectShape::Shard); ++e)
    all.push_back({"effect " + std::to_string(e),
                   [=] { return MakeEffectSprite(EffectShape(e), blue, 96); }});
  return all;
}

TEST(ArtRecipes, EverySpriteIsDeterministicDrawnAndClearAtItsCorners) {
  for (const Recipe& r : AllRecipes()) {
    SCOPED_TRACE(r.name);
    Sprite a = r.make(), b = r.make();
    ASSERT_TRUE(a.image);
    ASSERT_GT(a.image->width, 0);
    EXPECT_EQ(ImageHash(*a.image), ImageHash(*b.image));
    EXPECT_GT(Drawn(*a.image), 4);
    EXPECT_TRUE(CornersClear(*a.image));
    EXPECT_GE(a.pivot.x, 0);
    EXPECT_LE(a.pivot.x, 1);
    EXPECT_GE(a.pivot.y, 0);
    EXPECT_LE(a.pivot.y, 1);
  }
}

TEST(ArtRecipes, IconsHaveTheirSizeAndColourAndTheLabelShows) {
  const Color red{0.9f, 0.15f, 0.1f, 1};
  Sprite plain = MakeShapeSprite(IconShape::RoundedSquare, 80, red, "");
  ASSERT_EQ(plain.image->width, 80);
  ASSERT_EQ(plain.image->height, 80);
  EXPECT_EQ(Alpha(plain.image->At(40, 40)), 255);
  Color mean = MeanOpaque(*plain.image);
  EXPECT_GT(mean.r, 2 * mean.g);
  Sprite labelled = MakeShapeSprite(IconShape::RoundedSquare, 80, red, "Atk");
  Image probe(8, 8);
  if (DrawText(probe, "x", {0, 0, 8, 8}))
    EXPECT_NE(ImageHash(*labelled.image), ImageHash(*plain.image));
  else
    EXPECT_EQ(ImageHash(*labelled.image), ImageHash(*plain.image));  // no font: the shape alone
}

TEST(ArtRecipes, BodyPartsAreLightForTintingAndTheFaceKeepsItsOwnColours) {
  for (BodyPart p :
       {BodyPart::Head, BodyPart::Torso, BodyPart::ArmLeft, BodyPart::LegRight, BodyPart::Hair}) {
    Color mean = MeanOpaque(*MakeBodyPartSprite(p).image);
    EXPECT_GT(std::min({mean.r, mean.g, mean.b}), 0.6f) << int(p);
  }
  Color brown{0.5f, 0.3f, 0.1f, 1};
  EXPECT_EQ(ImageHash(*MakeBodyPartSprite(BodyPart::Face, {}, brown).image),
            ImageHash(*MakeBodyPartSprite(BodyPart::Face).image));
  EXPECT_NE(ImageHash(*MakeBodyPartSprite(BodyPart::Head, {}, brown).image),
            ImageHash(*MakeBodyPartSprite(BodyPart::Head).image));
}

TEST(ArtRecipes, RightLimbsMirrorTheLeftOnes) {
  EXPECT_TRUE(MirrorImages(*MakeBodyPartSprite(BodyPart::ArmLeft).image,
                           *MakeBodyPartSprite(BodyPart::ArmRight).image));
  EXPECT_TRUE(MirrorImages(*MakeBodyPartSprite(BodyPart::LegLeft).image,
                           *MakeBodyPartSprite(BodyPart::LegRight).image));
  for (GearKind k : {GearKind::Glove, GearKind::Boot}) {
    GearStyle left{}, right{};
    left.tier = right.tier = 4;
    right.left = false;
    EXPECT_TRUE(MirrorImages(*MakeGearSprite(k, {0.6f, 0.2f, 0.2f, 1}, left).image,
                             *MakeGearSprite(k, {0.6f, 0.2f, 0.2f, 1}, right).image))
        << int(k);
  }
}

TEST(ArtRecipes, GearSitsOnThePartItCoversAndShowsItsColourTierAndView) {
  const Color green{0.1f, 0.8f, 0.2f, 1};
  const std::pair<GearKind, BodyPart> worn[] = {{GearKind::Helmet, BodyPart::Head},
                                                {GearKind::ChestArmour, BodyPart::Torso},
                                                {GearKind::Glove, BodyPart::ArmLeft},
                                                {GearKind::Boot, BodyPart::LegLeft}};
  for (auto [kind, part] : worn) {
    SCOPED_TRACE(int(kind));
    Sprite gear = MakeGearSprite(kind, green), body = MakeBodyPartSprite(part);
    EXPECT_EQ(gear.image->width, body.image->width);
    EXPECT_EQ(gear.image->height, body.image->height);
    EXPECT_EQ(gear.pivot, body.pivot);
    EXPECT_EQ(GearAnchor(kind), BodyPartAnchor(part));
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
  EXPECT_EQ(Alpha(front.image->At(32, 40)), 0);
  EXPECT_EQ(Alpha(behind.image->At(32, 40)), 255);
  // Weapons are held at the hands, the amulet hangs at the neck.
  EXPECT_EQ(GearAnchor(GearKind::Sword, true), BodyPartAnchor(BodyPart::Hand));
  EXPECT_EQ(GearAnchor(GearKind::Bow, false).x, -BodyPartAnchor(BodyPart::Hand).x);
  EXPECT_GT(GearAnchor(GearKind::Trinket).y, BodyPartAnchor(BodyPart::Torso).y);
}

TEST(ArtRecipes, FigurePartsStackFromFeetToHead) {
  for (bool female : {false, true}) {
    float head = BodyPartAnchor(BodyPart::Head, female).y,
          torso = BodyPartAnchor(BodyPart::Torso, female).y;
    float hip = BodyPartAnchor(BodyPart::LegLeft, female).y,
          foot = BodyPartAnchor(BodyPart::Foot, female).y;
    EXPECT_GT(head, torso);
    EXPECT_GT(torso, hip);
    EXPECT_GT(hip, foot);
    EXPECT_LT(BodyPartAnchor(BodyPart::ArmLeft, female).x, 0);
    EXPECT_EQ(BodyPartAnchor(BodyPart::ArmRight, female).x,
              -BodyPartAnchor(BodyPart::ArmLeft, female).x);
  }
}

TEST(ArtRecipes, ScaleChangesPixelsButNotTheSizeInTheWorld) {
  Sprite base = MakeBodyPartSprite(BodyPart::Head),
         big = MakeBodyPartSprite(BodyPart::Head, {false, 2});
  EXPECT_EQ(big.image->width, 2 * base.image->width);
  EXPECT_EQ(big.SizeInUnits(), base.SizeInUnits());
  GearStyle st;
  st.scale = 2;
  EXPECT_EQ(MakeGearSprite(GearKind::Sword, {}, st).SizeInUnits(),
            MakeGearSprite(GearKind::Sword, {}).SizeInUnits());
}

TEST(ArtRecipes, EffectsHaveTheirProportionsAndPointUp) {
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
  auto rowWidth = [&](int y) {
    int n = 0;
    for (int x = 0; x < arrow.image->width; ++x) n += Alpha(arrow.image->At(x, y)) > 0;
    return n;
  };
  EXPECT_GT(rowWidth(35), rowWidth(120));
  EXPECT_NE(ImageHash(*MakeEffectSprite(EffectShape::Orb, fire, 64).image),
            ImageHash(*MakeEffectSprite(EffectShape::Orb, {0.2f, 0.5f, 1, 1}, 64).image));
}

}  // namespace
}  // namespace engine::art
