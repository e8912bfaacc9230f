/*
 * Applies the damage, healing and clearing for shots whose touch differs from the plain hit. The
 * policies' `Enter` and `Stay` handlers pass in the shot's own `dmgDone`, which carries the
 * one-hit rule between contacts: the draining ball's `Life` clears it at each arming, the forked
 * bolt's leaves it alone.
 */
#include "skills/shots/shot_side_effects.h"

#include "battle/effect_rules.h"
#include "battle/fighter_ref.h"
#include "battle/trainer.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace skirmish::shots {

namespace effects = battle::effects;

void Drain(engine::Object& ball, engine::Collider& other, float Dmg, int type,
           const std::string& nameplay, bool& dmgDone, const engine::ObjectRef& caster) {
  engine::Object& o = other.object();
  if (o.CompareTag("Trainer")) {
    // The dummy ends it and heals nobody.
    effects::StandardHit(ball, other, Dmg, type, nameplay, dmgDone);
    return;
  }
  if (!(o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) || dmgDone) return;
  // Leaving before `dmgDone` is set keeps the arming unspent when the ball touches its own caster.
  if (o.name() == nameplay) return;
  const battle::FighterRef hit = battle::FighterOf(o);
  if (!hit) return;
  hit.GetDmg(Dmg, type);
  dmgDone = true;
  // The caster of the other side is healed: the local one when an opponent was hit.
  if (engine::Object* c = caster.Get()) {
    const battle::FighterRef healed =
        hit.local ? battle::OpponentFighterOf(*c) : battle::LocalFighterOf(*c);
    // With attack 50 the ball's `Dmg` is 25, so hitting a fighter with `res` 5 heals 20.
    if (healed) healed.GetHeal(Dmg - *hit.res);
  }
}

void HitFlyingOn(engine::Object& bolt, engine::Collider& other, float Dmg, int type,
                 const std::string& nameplay, bool& dmgDone) {
  engine::Object& o = other.object();
  if (o.CompareTag("Trainer")) {
    if (!dmgDone)
      if (auto* dummy = o.GetComponent<battle::Trainer>()) dummy->GetDmg(Dmg, type);
    // Set before `StandardHit` runs, so that call already sees the dummy's blow as dealt.
    dmgDone = true;
  }
  effects::StandardHit(bolt, other, Dmg, type, nameplay, dmgDone, /*destroyOnFighterHit=*/false);
}

void ClearAttackObject(engine::Object& other) {
  // The tomb passes in whatever it touches, fighters included, so the tag is tested first.
  if (other.CompareTag("AttackObject") && other.layer() != kSparedLayers[0] &&
      other.layer() != kSparedLayers[1])
    other.engine().Destroy(&other);
}

}  // namespace skirmish::shots
