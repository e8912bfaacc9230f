// The raid boss's skills and their pieces, one row each: names, damage, pieces and timing, and
// the template values (speed, lifetime, trigger size, look). A new boss skill is a new row.
#pragma once

#include <span>
#include <string_view>

#include "engine/assets/art_effect.h"
#include "engine/render/sprite.h"

namespace skirmish::boss::tuning {

inline constexpr std::string_view kTemplatePrefix = "SkillsBossPrefabs/";
inline constexpr std::string_view kArtPrefix = "BossEffects/";

// A flying object of the boss: the tomb it casts, or a piece its volleys fire.
struct BoltRow {
  std::string_view className, entry, routine, templateName;
  float mag;    // the tomb's damage, times the caster's Mag (pieces are handed theirs)
  bool clears;  // destroys the attack objects it touches, but those on layers 8 and 9
  // Template values.
  float spd;     // units a second
  int Duration;  // whole seconds
  float radius;  // of its trigger circle
  engine::art::EffectShape shape;
  engine::Color colour;
  int size;  // pixels at 100 a unit
};

// clang-format off
inline constexpr BoltRow kMarineTomb{"MarineTomb", "StartMarineTomb", "CastFireball", "MarineTomb",
    3.35f, true, 4.5f, 4, 0.45f, engine::art::EffectShape::Orb, engine::Color::Bytes(40, 110, 200), 100};
inline constexpr BoltRow kLeviathanFlame{"LeviathanFlame", "StartLeviathanFlame", "CastFlame", "LeviathanFlame",
    0, false, 6, 3, 0.18f, engine::art::EffectShape::WaveArc, engine::Color::Bytes(60, 220, 210), 44};
inline constexpr BoltRow kIceShardHell{"IceShardHell", "StartIceShardHell", "CastIce", "IceShardHell",
    0, true, 7, 3, 0.22f, engine::art::EffectShape::Shard, engine::Color::Bytes(190, 235, 255), 70};
// clang-format on

// The boss's pulsing bubble, `LeviathanBubble`: the toxic bubble's kit under its own class, on its
// own template and look.
inline constexpr std::string_view kBubbleTemplate = "LeviathanBubble";
inline constexpr float kBubbleSpd = 3;
inline constexpr int kBubbleDuration = 5;
inline constexpr float kBubbleRadius = 0.32f;
inline constexpr engine::Color kBubbleColour = engine::Color::Bytes(90, 160, 255);

// Which piece a volley fires.
enum class Piece { Flame, Bubble, Shard };

struct VolleyRow {
  int id;
  std::string_view className, entry, routine, templateName;  // routine "": all at once
  float mag;  // the one damage of all its pieces, times the caster's Mag
  Piece piece;
  bool casterNow;              // pieces made where the caster stands then (else at its own place)
  std::span<const float> fan;  // fixed dx, all at once
  int streamCount;  // a stream: this many pieces, dx drawn from the range, a wait after each
  float dxFrom, dxTo, wait;
};

inline constexpr float kIceFan[] = {0, 0.45f, -0.45f};

// clang-format off
inline constexpr VolleyRow kVolleys[] = {
    {110, "LeviathanBreath", "StartLeviathanBreath", "DelayLevi", "LeviathanBreath", 0.7f, Piece::Flame,  true,  {}, 60, -0.55f, 0.55f, 0.1f},
    {111, "MegaBubbles",     "StartBubbles",         "DelayLevi", "MegaBubbles",     1,    Piece::Bubble, true,  {}, 10, -0.85f, 0.85f, 0.5f},
    {112, "IceHell",         "StartIceHell",         "",          "IceHell",         1.6f, Piece::Shard,  false, kIceFan, 0, 0, 0, 0},
};
// clang-format on

}  // namespace skirmish::boss::tuning
