// The steps every shot takes, held once: its start from the caster's stats, its flight along the
// arena and its hit. Each shot class keeps its own fields and named methods and calls these with
// its own numbers (a `ShotRule`), so what differs per class stands in one table.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "engine/core/engine.h"

namespace skirmish::shots {

// A shot's damage from its caster's stats: atk x attack + mag x magic + fixed.
struct ShotDamage {
  float atk = 0;
  float mag = 0;
  float fixed = 0;
};

// How a shot is drawn while it travels: turned along its path, keeping the rotation it was made
// with, or spinning by `spin` (the k of `effects::Spin`).
enum class Motion { Turned, Kept, Spinning };

struct ShotRule {
  ShotDamage damage;
  int type = 0;  // the damage type of its hit
  Motion motion = Motion::Turned;
  float spin = 0;
};

// The shared start from the cast's context: who cast it, which stats it reads (only the stat
// fields the class keeps), its damage, direction and arena side.
template <typename Shot>
void StartShot(Shot& s, const battle::CastContext& cast, ShotDamage damage) {
  s.nameplay = cast.nameplay;
  s.getStats = cast.stats;
  float atk = 0;
  float mag = 0;
  if constexpr (requires { s.playerAtk; }) atk = s.playerAtk = cast.atk;
  if constexpr (requires { s.playerMag; }) mag = s.playerMag = cast.mag;
  s.Dmg = damage.atk * atk + damage.mag * mag + damage.fixed;
  s.Dir = {0, 1, 0};
  s.pos = cast.side;
}

// The shared start, then the class's own lifetime routine.
template <typename Shot>
void StartShot(Shot& s, const battle::CastContext& cast, ShotDamage damage,
               engine::Routine (Shot::*lifetime)()) {
  StartShot(s, cast, damage);
  s.StartRoutine((s.*lifetime)());
}

// The plain lifetime: the shot ends after its `Duration` seconds.
template <typename Shot>
engine::Routine ShotLifetime(Shot& s) {
  return battle::effects::DestroyAfter(s.object(), static_cast<float>(s.Duration));
}

// One frame of travel toward the far end, drawn by the rule's motion.
template <typename Shot>
void FlyShot(Shot& s, const ShotRule& rule) {
  namespace effects = battle::effects;
  effects::Travel(s.transform(), s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
  if (rule.motion == Motion::Turned) effects::Turn(s.transform(), s.Dir, s.pos);
  if (rule.motion == Motion::Spinning)
    effects::Spin(s.transform(), rule.spin, s.engine().time().timeScale);
}

// The standard hit with the rule's damage type.
template <typename Shot>
battle::effects::HitResult HitShot(Shot& s, engine::Collider& other, const ShotRule& rule) {
  return battle::effects::StandardHit(s.object(), other, s.Dmg, rule.type, s.nameplay, s.dmgDone);
}

}  // namespace skirmish::shots
