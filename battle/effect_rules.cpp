/*
 * Moves, turns and ends skill effects and deals their damage through free functions; the one state
 * kept here is the pair of marker references in the engine's services. The side from `DecideSide`
 * is the `pos` that `Travel` and `TurnAngle` take, so heading and rotation agree. `StandardHit`
 * works on a latch the caller owns and must keep from one contact to the next.
 */
#include "battle/effect_rules.h"

#include <cmath>

#include "battle/trainer.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "profile/stats_string.h"

namespace skirmish::battle::effects {

float ReadAtk(std::string_view stats) {
  return static_cast<float>(profile::ReadStat(stats, profile::Stat::Attack).value_or(0));
}
float ReadMag(std::string_view stats) {
  return static_cast<float>(profile::ReadStat(stats, profile::Stat::Magic).value_or(0));
}

namespace {
// The arena's two end markers, held between casts so a cast finds them without a name: found
// again only once the held one is gone (its scene ended) or hidden.
struct ArenaEnds {
  engine::ObjectRef up, down;
};

// A failed search is stored too, so a missing marker is looked up again on each call.
engine::Object* Marker(engine::Engine& e, engine::ObjectRef& held, std::string_view name) {
  engine::Object* o = held.Get();
  if (o == nullptr || !o->activeInHierarchy()) {
    o = e.Find(name);
    held = o;
  }
  return o;
}
}  // namespace

int DecideSide(engine::Engine& e, engine::Vec3 position) {
  auto& ends = e.services().Get<ArenaEnds>();
  engine::Object* up = Marker(e, ends.up, "PointUp");
  engine::Object* down = Marker(e, ends.down, "PointDown");
  if (up == nullptr || down == nullptr) return 2;
  return engine::Distance(position, up->transform().Position()) <
                 engine::Distance(position, down->transform().Position())
             ? 1
             : 2;
}

void Travel(engine::Transform& t, engine::Vec3 Dir, int pos, float spd, float dt) {
  const engine::Vec3 p = t.Position();
  // The length of `Dir` caps the step: with length 1, `spd` 30 and `dt` 0.5, 15 becomes 1.
  const engine::Vec3 target = pos == 2 ? p + Dir : p - Dir;
  t.SetPosition(engine::MoveTowards(p, target, spd * dt));
}

float TurnAngle(engine::Vec3 Dir, int pos) {
  // Radians become degrees first: `Dir` (0, 1, 0) gives 90, so side 2 ends at 0 and side 1 at 180.
  return std::atan2(Dir.y, Dir.x) * 57.29578f + (pos == 2 ? -90.0f : 90.0f);
}

void Turn(engine::Transform& t, engine::Vec3 Dir, int pos) {
  t.SetEulerAngles({0, 0, TurnAngle(Dir, pos)});
}

// No frame time enters: each call with `k` 5 at scale 1 turns 10 degrees.
void Spin(engine::Transform& t, float k, float timeScale) { t.Rotate({0, 0, k * 2 * timeScale}); }

engine::Routine DestroyAfter(engine::Object& self, float seconds) {
  co_await engine::WaitSeconds(seconds);
  self.engine().Destroy(&self);
}

HitResult StandardHit(engine::Object& self, engine::Collider& other, float Dmg, int type,
                      const std::string& nameplay, bool& dmgDone, bool destroyOnFighterHit) {
  engine::Object& o = other.object();
  HitResult result = HitResult::None;
  if (o.CompareTag("Trainer")) {
    if (!dmgDone)
      if (auto* trainer = o.GetComponent<Trainer>()) {
        trainer->GetDmg(Dmg, type);
        self.engine().Destroy(&self);
        result = HitResult::Trainer;
      }
    // Closes even when no `Trainer` component was found, leaving the result None.
    dmgDone = true;
  }
  if ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && !dmgDone &&
      o.name() != nameplay) {
    // A tagged object without a fighter controller leaves the latch open for a later contact.
    if (const FighterRef target = FighterOf(o)) {
      target.GetDmg(Dmg, type);
      if (destroyOnFighterHit) self.engine().Destroy(&self);
      dmgDone = true;
      result = HitResult::Fighter;
    }
  }
  return result;
}

}  // namespace skirmish::battle::effects
