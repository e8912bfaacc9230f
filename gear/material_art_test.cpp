#include "gear/material_art.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "profile/material_catalogue.h"

namespace skirmish::gear {
namespace {

TEST(MaterialArt, EveryMaterialHasItsOwnPictureAndTheChestsSpellingFindsOne) {
  engine::Engine engine;
  RegisterMaterialArt(engine);
  std::set<const engine::Sprite*> seen;
  for (const profile::Material& material : profile::MaterialCatalogue()) {
    auto sprite = engine.assets().FindSprite(profile::MaterialPicturePath(material));
    ASSERT_NE(sprite, nullptr) << material.name;
    seen.insert(sprite.get());
  }
  EXPECT_EQ(seen.size(), 72u);
  EXPECT_NE(engine.assets().FindSprite("Materials/BasilliskClaw"), nullptr);
  EXPECT_EQ(engine.assets().FindSprite("Materials/Unobtainium"), nullptr);
}

}  // namespace
}  // namespace skirmish::gear
