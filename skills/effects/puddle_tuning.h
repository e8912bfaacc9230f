// The thrown flasks and the puddles they leave, one row per pair: the flask's damage from its
// caster's stats, the puddle's damage type, how it shrinks and how many ticks it lives, and both
// templates' values. A new pair is a new row.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

struct PuddleRow {
  int id;                                                                    // the flask's skill id
  std::string_view behaviourClass, startMethod, flaskRoutine, templateName;  // the flask's
  std::string_view puddleClass, puddleEntry, puddleRoutine, puddleTemplate;
  float atk, mag;  // Dmg = atk x Atk + mag x Mag of the caster at the throw
  int type;        // damage type of each puddle hit
  float radiusStep;
  int ticks;
  bool endsBelowZeroScale;  // the puddle ends once its x scale falls below 0
  // Template values.
  float flaskSpd;          // units per second
  float flaskDuration;     // seconds of flight before it bursts by itself
  float flaskRadius;       // of its trigger circle
  float puddleScale;       // starting scale on all three axes
  engine::Vec2 puddleBox;  // the trigger box in local units, covering the pool
  float puddleRadius;      // starting `RadiusDamage.radius`, world units
  engine::Color colour;
};

// clang-format off
inline constexpr PuddleRow kPuddles[] = {
    {13, "ToxicPuddleFlaskOffline", "StartFlask", "CastToxicPuddleFlask", "ToxicPuddleFlask",
         "ToxicPuddleOffline", "StartPuddle", "CastPuddle", "ToxicPuddle",
         0, 0.8f, 2, 0.01f, 15, true,
         5.0f, 1.8f, 0.22f, 1.5f, {1.0f, 0.5f}, 0.75f, engine::Color::Bytes(120, 220, 70)},
    {37, "AcidFlaskOffline", "StartFlask", "CastAcidFlask", "AcidFlask",
         "AcidOffline", "StartAcid", "CastAcid", "Acid",
         1.25f, 0, 1, 0.01f, 15, false,
         5.0f, 1.8f, 0.22f, 1.5f, {1.0f, 0.5f}, 0.75f, engine::Color::Bytes(200, 230, 60)},
    {79, "ThrowPain", "StartPain", "CastToxicPuddleFlask", "ThrowPain",
         "CircleOfPain", "StartPain", "CastPuddle", "CircleOfPain",
         0, 1.35f, 2, 0.01f, 15, true,
         5.0f, 1.8f, 0.22f, 1.5f, {1.0f, 0.5f}, 0.75f, engine::Color::Bytes(200, 60, 90)},
    {108, "LauncConsecration", "StartFlask", "CastToxicPuddleFlask", "LaunchConsecration",
          "Consecration", "StartConsecration", "CastPuddle", "Consecration",
          0, 1.45f, 2, 0.032f, 16, true,
          5.0f, 1.8f, 0.22f, 1.7f, {1.0f, 0.5f}, 0.85f, engine::Color::Bytes(255, 215, 110)},
};
// clang-format on

// Seconds between two ticks of a puddle, and how much of its scale each tick takes.
inline constexpr float kPuddleTick = 0.75f;
inline constexpr float kPuddleShrink = 0.1f;
// The flask's spin (the k of the spin rule: twice this many degrees a frame).
inline constexpr float kFlaskSpin = 15;

}  // namespace skirmish::effects::tuning
