// The growing waves, one row each: the stat and multiplier of the hit, how fast the wave grows
// and its multiplier falls, its damage type and turning, and its template's values. A new wave
// is a new row.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::effects::tuning {

struct WaveRow {
  int id;
  std::string_view behaviourClass, startMethod, routine, templateName;
  bool magic;       // hits for `mult` x Mag (else x Atk)
  float startMult;  // `mult` when the wave is made
  float growth;     // scale units a second
  float decay;      // taken off `mult` each frame
  int type;         // damage type of its hit
  float spin;       // the k of its spin (0: it does not turn)
  // Template values.
  float Duration;  // seconds
  float startScale;
  float radius;  // of its trigger circle at scale 1, units
  engine::Color colour;
};

// clang-format off
inline constexpr WaveRow kWaves[] = {
    // id  class                 entry          routine       template
    {29, "BattleStompOffline", "StartStomp",  "CastStomp",  "BattleStomp",
         false, 2.2f,  2,     0.0095f, 1, 0,  1.0f, 0.4f, 0.5f, engine::Color::Bytes(190, 140, 90)},
    {88, "FaithWave",          "StartWave",   "CastStomp",  "FaithWave",
         true,  2.85f, 1.85f, 0.0105f, 2, 0,  1.2f, 0.4f, 0.5f, engine::Color::Bytes(255, 230, 130)},
    {67, "Psichopain",         "StartPsicho", "CastPsicho", "Psichopain",
         true,  2.5f,  3,     0.0075f, 2, 16, 0.9f, 0.3f, 0.5f, engine::Color::Bytes(200, 90, 220)},
};
// clang-format on

}  // namespace skirmish::effects::tuning
