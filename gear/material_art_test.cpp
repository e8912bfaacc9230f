#include "gear/material_art.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/sprite_checks.h"
#include "profile/material_catalogue.h"

namespace skirmish::gear {
namespace {

// The middle of a picture, where its pictogram stands, as a player sees it at a glance: 6 x 6
// cells (of the picture's 12 x 12) of their mean colour over a mid-grey background, 0..255 a
// channel.
constexpr int kCells = 12;
constexpr int kFrom = 3, kTo = 9;
using Glance = std::array<float, (kTo - kFrom) * (kTo - kFrom) * 3>;

Glance GlanceAt(const engine::Image& image) {
  Glance g{};
  const int cell = image.width / kCells;
  for (int y = kFrom * cell; y < kTo * cell; ++y)
    for (int x = kFrom * cell; x < kTo * cell; ++x) {
      const uint32_t p = image.At(x, y);
      const float a = float(p >> 24) / 255;
      const int at = (y / cell - kFrom) * (kTo - kFrom) + x / cell - kFrom;
      float* out = &g[static_cast<std::size_t>(at * 3)];
      for (int ch = 0; ch < 3; ++ch)
        out[ch] += (float(p >> (8 * ch) & 255) * a + 128 * (1 - a)) / float(cell * cell);
    }
  return g;
}

float Difference(const Glance& a, const Glance& b) {
  float sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i) sum += std::fabs(a[i] - b[i]);
  return sum / float(a.size());
}

TEST(MaterialArt, NoTwoOfTheSeventyTwoPicturesLookAlike) {
  engine::Engine engine;
  RegisterMaterialArt(engine);
  std::vector<Glance> glances;
  for (const profile::Material& material : profile::MaterialCatalogue()) {
    const auto sprite = engine.assets().FindSprite(profile::MaterialPicturePath(material));
    ASSERT_NE(sprite, nullptr) << material.name;
    ASSERT_EQ(sprite->image->width, kMaterialArtSize);
    EXPECT_TRUE(engine::testing::CornersClear(*sprite->image)) << material.name;
    glances.push_back(GlanceAt(*sprite->image));
  }
  // Two pictures with the same pictogram in a near colour on the same badge come out closer
  // than this.
  constexpr float kApart = 8;
  for (std::size_t i = 0; i < glances.size(); ++i)
    for (std::size_t j = i + 1; j < glances.size(); ++j)
      EXPECT_GT(Difference(glances[i], glances[j]), kApart)
          << profile::MaterialCatalogue()[i].name << " and "
          << profile::MaterialCatalogue()[j].name;
  // The chests' spelling of the claw's picture shows the same picture.
  EXPECT_EQ(engine.assets().FindSprite("Materials/BasilliskClaw")->image->pixels,
            engine.assets().FindSprite("Materials/BasiliskClaw")->image->pixels);
  EXPECT_EQ(engine.assets().FindSprite("Materials/Unobtainium"), nullptr);
}

// Within a tier (one badge) two materials with the same pictogram differ clearly in colour.
TEST(MaterialArt, ATiersMaterialsDifferInPictogramOrClearlyInColour) {
  for (int a = 1; a <= profile::kMaterialCatalogueSize; ++a)
    for (int b = a + 1; b <= profile::kMaterialCatalogueSize; ++b) {
      if (profile::MaterialTier(a) != profile::MaterialTier(b)) continue;
      const MaterialLook& la = *FindMaterialLook(a);
      const MaterialLook& lb = *FindMaterialLook(b);
      if (la.motif != lb.motif) continue;
      const float dr = 255 * (la.colour.r - lb.colour.r), dg = 255 * (la.colour.g - lb.colour.g),
                  db = 255 * (la.colour.b - lb.colour.b);
      EXPECT_GT(std::sqrt(dr * dr + dg * dg + db * db), 90)
          << profile::FindMaterial(a)->name << " and " << profile::FindMaterial(b)->name;
    }
  EXPECT_EQ(FindMaterialLook(0), nullptr);
  EXPECT_EQ(FindMaterialLook(73), nullptr);
  EXPECT_EQ(FindMaterialLook(72)->id, 72);
}

}  // namespace
}  // namespace skirmish::gear
