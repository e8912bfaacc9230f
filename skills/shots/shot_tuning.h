// The template values of the self-cast shots: speed, lifetime, hit radius and look.
#pragma once

#include <string_view>

#include "engine/assets/art_effect.h"
#include "engine/render/sprite.h"

namespace skirmish::shots::tuning {

// One row of the table below, filled by position, so the order of the fields is part of the
// format. Speed times lifetime gives the reach at constant speed: 4.5 units per second for 3
// seconds is 13.5 units.
struct ShotLook {
  std::string_view name;  // the template's name under "SkillsPrefabsOffline/"
  float spd;              // units per second
  // Whole seconds only: a fraction such as 1.5 in a braced row is a narrowing conversion and does
  // not compile.
  int Duration;           // seconds
  // Independent of the drawn size. Fireball has a trigger 0.56 units across (twice 0.28), while
  // its 64 pixels cover 0.64 units, so the picture reaches slightly past the area that hits.
  float radius;           // of the trigger circle, in units
  engine::art::EffectShape shape;
  engine::Color colour;
  int size;  // pixels at 100 per unit
};

using engine::art::EffectShape;
// The array takes its length from the rows, so adding one needs no count to be changed. The names
// are views of string literals, which live as long as the program.
inline constexpr ShotLook kShots[] = {
    {"Fireball", 4.5f, 3, 0.28f, EffectShape::Orb, engine::Color::Bytes(255, 120, 30), 64},
    {"FlyerJavelin", 6, 3, 0.22f, EffectShape::Arrow, engine::Color::Bytes(200, 200, 210), 96},
    {"FierceAttack", 5, 3, 0.3f, EffectShape::WaveArc, engine::Color::Bytes(240, 70, 60), 80},
    {"EvilSoul", 2.5f, 3, 0.28f, EffectShape::Orb, engine::Color::Bytes(150, 60, 220), 64},
    {"Sentence", 4.5f, 3, 0.3f, EffectShape::Shard, engine::Color::Bytes(250, 230, 120), 96},
    {"GiantPunch", 4, 3, 0.35f, EffectShape::Orb, engine::Color::Bytes(230, 170, 110), 80},
    {"GoldenSun", 4, 3, 0.35f, EffectShape::Ring, engine::Color::Bytes(255, 210, 60), 80},
    {"FaceOfFear", 4.5f, 3, 0.3f, EffectShape::Orb, engine::Color::Bytes(90, 220, 140), 72},
    {"Fireballdraco", 4.5f, 3, 0.2f, EffectShape::Orb, engine::Color::Bytes(255, 150, 40), 44},
    {"Ram", 4, 3, 0.25f, EffectShape::WaveArc, engine::Color::Bytes(200, 180, 150), 60},
    {"Spike", 5, 3, 0.2f, EffectShape::Shard, engine::Color::Bytes(170, 140, 100), 50},
    {"MagicDart", 5.5f, 3, 0.18f, EffectShape::Arrow, engine::Color::Bytes(230, 140, 255), 56},
    {"ThrowingAxe", 5, 3, 0.25f, EffectShape::Shard, engine::Color::Bytes(180, 190, 200), 60},
    {"Shotlight", 6, 3, 0.25f, EffectShape::Bolt, engine::Color::Bytes(255, 250, 170), 80},
    {"Murder", 5, 3, 0.25f, EffectShape::Shard, engine::Color::Bytes(160, 20, 30), 80},
    {"IvoryTrident", 5.5f, 3, 0.22f, EffectShape::Arrow, engine::Color::Bytes(240, 235, 220), 110},
    {"Supernova", 4, 3, 0.38f, EffectShape::Orb, engine::Color::Bytes(120, 190, 255), 90},
    {"Megaxe", 4.5f, 3, 0.32f, EffectShape::WaveArc, engine::Color::Bytes(210, 120, 60), 96},
    {"VerdictTemplar", 5, 3, 0.3f, EffectShape::Bolt, engine::Color::Bytes(255, 220, 120), 90},
    {"Tornado", 3.5f, 4, 0.35f, EffectShape::Ring, engine::Color::Bytes(200, 230, 240), 80},
    {"Corruption", 3.5f, 4, 0.3f, EffectShape::Orb, engine::Color::Bytes(120, 200, 60), 72},
    {"CaosVortex", 2.5f, 4, 0.45f, EffectShape::Ring, engine::Color::Bytes(170, 60, 200), 110},
    {"Boomerang", 5, 1, 0.28f, EffectShape::WaveArc, engine::Color::Bytes(190, 130, 70), 64},
    {"SpikedTrap", 4, 1, 0.3f, EffectShape::Ring, engine::Color::Bytes(150, 150, 150), 64},
};

// The vortex starts small and grows to full size while it flies.
inline constexpr float kVortexStartScale = 0.4f;

// The sprite path of a shot's look.
inline constexpr std::string_view kSpritePrefix = "Effects/";
// The slash belongs to the prefix, so a name is simply appended: "Tornado" gives
// "SkillsPrefabsOffline/Tornado".
inline constexpr std::string_view kTemplatePrefix = "SkillsPrefabsOffline/";

}  // namespace skirmish::shots::tuning
