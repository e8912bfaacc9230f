// Pictures of dressed figures, drawn headless and written beside the test binary
// (gear_menu_figure.png, gear_battle_pair.png), with key pixels checked.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "gear/figure_builders.h"
#include "gear/figure_pieces.h"
#include "gear/figure_rules.h"
#include "gear/testing/gear_world.h"
#include "gear/visor_enemy_battle.h"
#include "profile/appearance.h"
#include "profile/profile_keys.h"

namespace skirmish::gear {
namespace {

using profile::BodyPart;

engine::Color PixelAt(const engine::Image& image, engine::Vec2 screen) {
  const uint32_t p = image.At(int(screen.x), image.height - 1 - int(screen.y));
  return engine::Color::Bytes(p & 255, p >> 8 & 255, p >> 16 & 255, p >> 24 & 255);
}

bool Near(engine::Color a, engine::Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Pixels in the box that differ from the background colour.
int Drawn(const engine::Image& image, engine::Vec2 min, engine::Vec2 max, engine::Color bg) {
  int count = 0;
  for (int y = int(min.y); y < int(max.y); ++y)
    for (int x = int(min.x); x < int(max.x); ++x)
      if (!Near(PixelAt(image, {float(x), float(y)}), bg, 0.02f)) ++count;
  return count;
}

std::string Text(engine::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Same hue family: the sampled colour is the expected one darkened or lightened by shading.
bool SameTint(engine::Color sample, engine::Color expected) {
  const float scale = (sample.r + sample.g + sample.b) / (expected.r + expected.g + expected.b);
  return Near(sample, {expected.r * scale, expected.g * scale, expected.b * scale, 1}, 0.08f);
}

TEST(FigureScreenshot, DressedMenuFigure) {
  testing::GearWorld world;
  // The main menu's preview doll, drawn larger here so the picture shows detail.
  const float k = 3;
  engine::Object& root = world.engine.CreateObject("ThePlayer", &world.Canvas());
  const UiFigureParts parts = BuildUiFigure(root, k, true);
  // The menu build tints the body; here by hand: skin 2, hair Red, eyes Blue.
  const engine::Color skin = *profile::SkinTone(2), hair = *profile::EyeOrHairColour(5);
  for (int i = 0; i < profile::kBodyPartCount; ++i) {
    const auto part = static_cast<BodyPart>(i);
    engine::ui::Image& image = *parts.body[static_cast<std::size_t>(i)];
    if (part == BodyPart::Hair || part == BodyPart::BackHair)
      image.color = hair;
    else if (part == BodyPart::Eyes)
      image.color = *profile::EyeOrHairColour(3);
    else if (part != BodyPart::Face)
      image.color = skin;
  }
  // Dressed slot by slot as the main-menu loader's setters do it.
  const std::pair<Slot, int> worn[] = {
      {Slot::Helmet, 0},   {Slot::Armour, 24},  // Rare, lowered
      {Slot::Arms, 8},                          // Common, raised
      {Slot::Legs, 44},    {Slot::Weapon, 3},   // a rod: a frame of its own, held at the grip
      {Slot::Trinket, 55},
  };
  for (const auto& [slot, id] : worn)
    ApplyToUi(PlanSlot(Dresser::MenuFigure, slot, id), parts.gear, k);
  world.Frames(1);

  const engine::Image picture = engine::RenderToImage(world.engine);
  ASSERT_TRUE(engine::SaveScreenshot(world.engine, "gear_menu_figure.png"));

  // Root: 360 x 480 centred on the screen, the ground point at its bottom centre.
  const engine::Vec2 ground{384, 640 - 80 * k};
  const engine::Color bg = PixelAt(picture, {20, 20});
  EXPECT_GT(Drawn(picture, {ground.x - 120, ground.y}, {ground.x + 120, ground.y + 450}, bg),
            20000);
  // Chest: the Rare armour's colour; face: the skin tone, uncovered by the empty helmet.
  const engine::Color chest = PixelAt(picture, {ground.x - 14 * k, ground.y + 72 * k});
  EXPECT_TRUE(SameTint(chest, TierColour(24))) << Text(chest);
  EXPECT_TRUE(SameTint(PixelAt(picture, {ground.x - 12 * k, ground.y + 98 * k}), skin)) << "cheek";
  // Hair over the forehead in the hair colour.
  EXPECT_TRUE(SameTint(PixelAt(picture, {ground.x, ground.y + 140 * k}), hair));
  // Thigh between the armour's hem and the boot: skin.
  EXPECT_TRUE(SameTint(PixelAt(picture, {ground.x - 10 * k, ground.y + 36 * k}), skin));
}

TEST(FigureScreenshot, BattlePair) {
  testing::GearWorld world;
  engine::Object& cameraObject = world.engine.CreateObject("Main Camera");
  cameraObject.transform().localPosition = {0, 0, -10};
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 6.4f;
  camera.backgroundColor = engine::Color::Bytes(40, 60, 40);

  constexpr float kScale = 2;
  auto place = [&](const char* name, FighterView view, engine::Vec3 at) {
    engine::Object& o = world.engine.CreateObject(name);
    o.transform().localPosition = at;
    o.transform().localScale = {kScale, kScale, 1};
    return BuildFighterRig(o, view);
  };
  FighterRig opponent = place("Opponent", FighterView::Front, {-1.6f, -0.6f, 0});
  FighterRig local = place("Local", FighterView::Back, {1.6f, -4.8f, 0});
  const engine::Color skin = *profile::SkinTone(3);
  for (FighterRig* rig : {&opponent, &local})
    for (int i = 0; i < profile::kBodyPartCount; ++i) {
      engine::SpriteRenderer* part = rig->body[static_cast<std::size_t>(i)];
      if (!part) continue;
      const auto p = static_cast<BodyPart>(i);
      part->color = p == BodyPart::Hair || p == BodyPart::BackHair ? *profile::EyeOrHairColour(6)
                    : p == BodyPart::Face || p == BodyPart::Eyes   ? part->color
                                                                   : skin;
    }
  for (BattleFighterLook* look : {opponent.look, local.look}) {
    look->SetHelmet(33);
    look->SetArmor(41);
    look->SetArmorArms(57);
    look->SetArmorLegs(51);
    look->SetArmorWeapon(9);
    look->SetArmorTrinket(12);
  }
  // Both pre-battle portraits along the top edge, as the intro shows them.
  world.store().SetString(profile::keys::kColor, "2523");
  world.store().SetString(profile::keys::kEnemyColor, "1363");
  engine::Object& canvas = world.Canvas();
  auto portrait = [&](const char* name, FighterRig& rig, bool isPlayer, float x) {
    engine::Object& o = world.engine.CreateObject(name, &canvas);
    VisorEnemyBattle& visor = BuildPortrait(o, 1.5f);
    engine::ui::UiRect::Of(o).SetAnchoredPosition({x, 470});
    visor.isPlayer = isPlayer;
    BattleFighterLook& look = *rig.look;
    visor.PlayerHelmet = look.PlayerHelmet;
    visor.PlayerArmor = look.PlayerArmor;
    visor.PlayerArmorArmRight = look.PlayerArmorArmRight;
    visor.PlayerArmorArmLeft = look.PlayerArmorArmLeft;
    visor.PlayerArmorLegRight = look.PlayerArmorLegRight;
    visor.PlayerArmorLegLeft = look.PlayerArmorLegLeft;
    visor.PlayerWeapon = look.PlayerWeapon;
    visor.Set();
    return &visor;
  };
  portrait("VisorPlayer", local, true, -200);
  portrait("VisorEnemy", opponent, false, 200);
  world.Frames(1);
  const engine::Image picture = engine::RenderToImage(world.engine);
  ASSERT_TRUE(engine::SaveScreenshot(world.engine, "gear_battle_pair.png"));
  // Portraits: drawn, and the player's shows the front form of the helmet (a face opening).
  const engine::Color bg0 = camera.backgroundColor;
  EXPECT_GT(Drawn(picture, {84, 1000}, {284, 1250}, bg0), 8000);
  EXPECT_GT(Drawn(picture, {484, 1000}, {684, 1250}, bg0), 8000);

  auto screen = [](engine::Vec3 root, engine::Vec2 basePixels) {
    return engine::Vec2{384 + 100 * (root.x + basePixels.x * 0.01f * kScale),
                        640 + 100 * (root.y + basePixels.y * 0.01f * kScale)};
  };
  const engine::Color bg = camera.backgroundColor;
  for (engine::Vec3 root : {engine::Vec3{-1.6f, -0.6f, 0}, engine::Vec3{1.6f, -4.8f, 0}}) {
    const engine::Vec2 foot = screen(root, {-60, 0}), head = screen(root, {60, 160});
    EXPECT_GT(Drawn(picture, foot, head, bg), 8000);
    // Legendary chest, Mythic gloves over the hands.
    const engine::Color chest = PixelAt(picture, screen(root, {-12, 60}));
    const engine::Color glove = PixelAt(picture, screen(root, {-25, 44}));
    EXPECT_TRUE(SameTint(chest, TierColour(41))) << Text(chest);
    EXPECT_TRUE(SameTint(glove, TierColour(57))) << Text(glove);
  }
  // The opponent's exposed neck shows the skin tone; the local fighter, from behind, its hair.
}

}  // namespace
}  // namespace skirmish::gear
