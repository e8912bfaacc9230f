/*
 * Draws the reward pictures from plain shapes and hands them to the engine's assets by path. Those
 * under "Rewards/" come from a callback that draws the requested one, while the coin, gem and
 * scroll are drawn during registration and stored finished. Registration has to run before
 * preparation, which asks for pictures by path.
 */
#include "rewards/reward_art.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/art.h"
#include "engine/assets/art_icon.h"
#include "engine/assets/assets.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"
#include "gear/material_art.h"
#include "profile/material_catalogue.h"
#include "rewards/reward_rules.h"

namespace skirmish::rewards {
namespace {

using engine::Color;
namespace art = engine::art;

constexpr int kIconSize = 128;

// Shapes are painted in order, later ones on top. The body (from y 56) overlaps the lid (down to y
// 60), and the metal strip at 54 to 62 covers that seam.
engine::Image Chest() {
  engine::Image img(160, 130);
  art::Canvas c(img);
  const Color wood = Color::Bytes(140, 86, 40);
  const Color metal = Color::Bytes(226, 184, 70);
  c.FillShaded(art::RoundedBox({8, 10, 144, 50}, 20), wood);  // lid
  c.FillShaded(art::RoundedBox({8, 56, 144, 68}, 6), art::Darker(wood, 0.1f));
  for (float x : {30.0f, 118.0f}) c.Fill(art::Box({x, 10, 12, 114}), metal);
  c.Fill(art::Box({8, 54, 144, 8}), metal);
  c.FillShaded(art::RoundedBox({68, 48, 24, 30}, 4), metal);
  c.Fill(art::Circle({80, 64}, 4), Color::Bytes(60, 40, 20));
  return img;
}

// Radii shrink from 160 to 25 in steps of 9. The rim lies under one faint disc and the centre
// under all sixteen, which makes the light fade outwards.
engine::Image Glow() {
  engine::Image img(320, 320);
  art::Canvas c(img);
  for (int ring = 0; ring < 16; ++ring) {
    const float r = 160 - ring * 9.0f;
    c.Fill(art::Circle({160, 160}, r), Color{1, 0.95f, 0.6f, 0.06f});
  }
  return img;
}

engine::Image Coin() {
  engine::Image img(256, 256);
  art::Canvas c(img);
  c.FillShaded(art::Circle({128, 128}, 110), Color::Bytes(240, 196, 40), 6);
  c.Stroke(art::Circle({128, 128}, 80), 8, Color::Bytes(200, 150, 20));
  return img;
}

engine::Image Gem() {
  engine::Image img(256, 256);
  art::Canvas c(img);
  c.FillShaded(art::Polygon({{128, 20}, {230, 100}, {128, 236}, {26, 100}}),
               Color::Bytes(40, 210, 90), 6);
  c.Fill(art::Polygon({{128, 20}, {180, 100}, {76, 100}}), Color{1, 1, 1, 0.35f});
  return img;
}

engine::Image Scroll() {
  engine::Image img(256, 256);
  art::Canvas c(img);
  const Color paper = Color::Bytes(236, 220, 180);
  c.FillShaded(art::RoundedBox({48, 40, 160, 176}, 10), paper, 4);
  // Rolls 184 wide overhang the 160 wide sheet by 12 on each side and cover its top and bottom
  // edges.
  for (float y : {40.0f, 200.0f}) c.FillShaded(art::RoundedBox({36, y - 12, 184, 28}, 14), paper);
  for (int line = 0; line < 5; ++line)
    c.Fill(art::Box({74, 80.0f + line * 22, 108, 6}), Color::Bytes(120, 100, 70));
  return img;
}

engine::Image Star() {
  engine::Image img(200, 200);
  art::Canvas c(img);
  std::vector<engine::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Points are 36 degrees apart, alternating tip and notch. The quarter turn back puts the first
    // tip straight up, at (100, 12), since y grows downwards.
    const float a = 3.14159265f * (i / 5.0f) - 3.14159265f / 2;
    const float r = i % 2 == 0 ? 92.0f : 40.0f;
    points.push_back({100 + r * std::cos(a), 104 + r * std::sin(a)});
  }
  c.FillShaded(art::Polygon(points), Color::Bytes(120, 200, 255), 5);
  return img;
}

}  // namespace

void RegisterRewardArt(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  assets.RegisterSpriteFamily("Rewards/",
                              [](std::string_view path) -> std::optional<engine::Sprite> {
                                if (path == kChestSprite) return art::ToSprite(Chest(), path);
                                if (path == kGlowSprite) return art::ToSprite(Glow(), path);
                                if (path == kExperienceSprite) return art::ToSprite(Star(), path);
                                // A new picture under this prefix needs its own branch above, or
                                // its path ends here without a sprite.
                                return std::nullopt;
                              });
  gear::RegisterMaterialArt(engine);  // the materials' pictures, as the forge shows them
  // The three single-word paths have no folder of their own.
  assets.AddSprite(std::string(kCoinSprite), art::ToSprite(Coin(), kCoinSprite));
  assets.AddSprite(std::string(kGemSprite), art::ToSprite(Gem(), kGemSprite));
  assets.AddSprite(std::string(kRecipeSprite), art::ToSprite(Scroll(), kRecipeSprite));
}

// The returned sprites are dropped; the requests are made for the drawing they cause. The coin,
// gem and scroll are absent because registration has already drawn them.
void PrepareRewardArt(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  for (std::string_view path : {kChestSprite, kGlowSprite, kExperienceSprite})
    assets.GetSprite(path);
  for (const profile::Material& material : profile::MaterialCatalogue())
    assets.GetSprite(profile::MaterialPicturePath(material));
  RewardSound();
}

// The chime is synthesised on the first call and shared by later ones. The static keeps the
// returned reference valid until the program exits.
const engine::AudioClipPtr& RewardSound() {
  static const engine::AudioClipPtr chime =
      std::make_shared<const engine::AudioClip>(engine::synth::Chime("RewardChime", 988, 0.7f));
  return chime;
}

}  // namespace skirmish::rewards
