// The fields of every flying skill effect (a shot, a volley's piece, a thrown flask, a carried
// flame), held once. The families' class templates take them as a plain base, no behaviour of
// their own, so each member carries them under these names.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "engine/math/vec.h"

namespace skirmish::kit {

struct Flight {
  float Dmg = 0;         // the damage of its hit
  float spd = 0;         // units a second
  float Duration = 0;    // seconds of its flight
  engine::Vec3 Dir{};    // its way along the arena, by the travel rule
  int pos = 0;           // its arena side: 1 near "PointUp", else 2
  std::string nameplay;  // its caster's name: the one fighter it never hurts
  bool dmgDone = false;  // its hit is spent
};

// What a cast-started effect read of its caster when it was cast.
struct CasterStats {
  float playerAtk = 0;
  float playerMag = 0;
  std::string getStats;  // the caster's stats string at the cast
};

// The start of a flying effect cast from its caster's spot: who cast it, which stats it read, its
// damage (atk x attack + mag x magic + fixed), its way toward the far end and its arena side.
template <typename S>
void StartFlight(S& s, const battle::CastContext& cast, float atk, float mag, float fixed = 0) {
  s.nameplay = cast.nameplay;
  s.getStats = cast.stats;
  s.playerAtk = cast.atk;
  s.playerMag = cast.mag;
  s.Dmg = atk * s.playerAtk + mag * s.playerMag + fixed;
  s.Dir = {0, 1, 0};
  s.pos = cast.side;
}

}  // namespace skirmish::kit
