// The flame carriers, one row each: the carrier, the flames it holds, their damage and the
// template's values. A new carrier is a new row.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

struct CarrierRow {
  int id;  // the skill that makes it (the ring's own; the guardian's for its shot)
  std::string_view behaviourClass, startMethod, routine, templateName;  // the carrier's
  std::string_view flameClass;
  float atk, mag;  // each flame's Dmg = atk x Atk + mag x Mag of the caster at the start
  int type;        // damage type of a flame's hit
  // Template values.
  float time;         // seconds the carrier lives
  float spd;          // units per second
  int flames;         // children, evenly round the centre
  float orbit;        // their distance from the centre
  float flameRadius;  // of each flame's trigger circle
  engine::Color colour;
};

// clang-format off
inline constexpr CarrierRow kCarriers[] = {
    {87,  "NecrofireRing", "StartNecroRing", "DelayRing", "NecrofireRing", "Necroflame",
          0, 1.45f, 2, 3.0f, 2.5f, 6, 0.75f, 0.18f, engine::Color::Bytes(130, 230, 90)},
    {106, "GuardianShot", "StartNecroRing", "DelayRing", "GuardianShot", "BlessedFlame",
          0.75f, 0.75f, 3, 3.0f, 3.0f, 4, 0.45f, 0.16f, engine::Color::Bytes(255, 225, 120)},
};
// clang-format on

}  // namespace skirmish::effects::tuning
