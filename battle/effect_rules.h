// The rules every skill effect obeys, held once (who cast it comes decided in its `CastContext`):
// reading the stats fields, the arena side and travel along the arena, turning and spinning, the
// standard hit handler and the plain lifetime. Effect classes keep their own fields and call these
// with them; what an effect takes from a fighter (rooting, speed, stats) it holds in a
// `FighterGuard`.
#pragma once

#include <string>
#include <string_view>

#include "battle/fighter_ref.h"
#include "engine/math/vec.h"
#include "engine/routine/routine.h"

namespace engine {
class Collider;
class Engine;
class Object;
class Transform;
}  // namespace engine

namespace skirmish::battle::effects {

// Attack (characters 4-6) and magic (12-14) by the stats field rule; 0 when unreadable.
float ReadAtk(std::string_view stats);
float ReadMag(std::string_view stats);

// Side 1 when strictly nearer "PointUp" than "PointDown", else 2 (also when a marker is missing).
int DecideSide(engine::Engine& e, engine::Vec3 position);
// One frame's travel: toward position -Dir (side 1) or +Dir (side 2), `spd` x `dt` at most and
// never past that point.
void Travel(engine::Transform& t, engine::Vec3 Dir, int pos, float spd, float dt);
// A turned effect's rotation about z: along Dir, +90 on side 1, -90 on side 2.
float TurnAngle(engine::Vec3 Dir, int pos);
void Turn(engine::Transform& t, engine::Vec3 Dir, int pos);
// Spins by 2 x k x the time scale degrees about the object's own z axis.
void Spin(engine::Transform& t, float k, float timeScale);

// The lifetime routine of an effect that simply ends: `self` is destroyed after `seconds` of game
// time.
engine::Routine DestroyAfter(engine::Object& self, float seconds);

// What a contact of the standard hit handler did.
enum class HitResult { None, Trainer, Fighter };
// The standard hit handler: the dummy takes the hit (and the effect is destroyed) when the latch
// is clear, then a fighter other than the caster does; the latch stops any second hit.
HitResult StandardHit(engine::Object& self, engine::Collider& other, float Dmg, int type,
                      const std::string& nameplay, bool& dmgDone, bool destroyOnFighterHit = true);

}  // namespace skirmish::battle::effects
