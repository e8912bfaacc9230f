// The melee sweeps, one row each: the stat and multiplier of the hit, its damage type, the start
// turn on each side of the arena, the turning rate, and the template's values.
#pragma once

#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

struct SweepRow {
  int id;
  std::string_view behaviourClass, startMethod, routine, templateName;
  bool magic;             // the hit is a multiple of Mag (else of Atk)
  float localMultiplier;  // when the local fighter casts it
  float opponentMultiplier;
  int type;
  engine::Vec3 startTurn;  // Euler angles (z, then x, then y, about the own axes)
  engine::Vec3 topTurn;    // the rotation on the "PointUp" side instead
  float rate;              // signed degrees per second per unit of `spd`
  // Template values.
  float spd;
  float Duration;    // seconds
  float reach;       // blade length from the pivot, units
  float bladeWidth;  // units
  engine::Color colour;
};

// clang-format off
inline constexpr SweepRow kSweeps[] = {
    {6, "SerratedLanceOffline", "StartLance", "CastLance", "SerratedLance",
        false, 1.8f, 1.8f, 1, {0, 0, 90}, {0, 0, 270}, -30,
        6, 1.0f, 1.7f, 0.3f, engine::Color::Bytes(205, 210, 225)},
    {48, "Onslaught", "StartOnslaught", "CastOns", "Onslaught",
         false, 2.0f, 1.8f, 1, {0, 0, 90}, {0, 0, 270}, -30,
         7, 0.85f, 1.5f, 0.36f, engine::Color::Bytes(230, 120, 70)},
    {58, "NidhoggsClaw", "StartNidhogg", "CastOns", "NidhoggClaw",
         true, 2.2f, 2.2f, 2, {180, 0, -40}, {180, 0, 50}, 30,
         6, 1.0f, 1.8f, 0.4f, engine::Color::Bytes(120, 220, 160)},
    {100, "Ragnarok", "StartRagnarok", "CastLance", "Ragnarok",
          false, 1.95f, 1.95f, 1, {0, 0, 90}, {0, 0, 270}, -30,
          6, 1.0f, 2.1f, 0.42f, engine::Color::Bytes(255, 170, 60)},
};
// clang-format on

}  // namespace skirmish::effects::tuning
