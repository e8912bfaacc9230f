#include "skills/effects/sacred_cross.h"

#include "battle/effect_rules.h"
#include "battle/trainer.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "skills/effects/carrier_tuning.h"

namespace skirmish::effects {

void SacredCrossOffline::StartSacredCross(const battle::CastContext& cast) {
  namespace rules = battle::effects;
  nameplay = cast.nameplay;
  playerCaster = cast.caster;
  // The cross tells its caster's side by the tag "Player", not by the name; the two agree but
  // for two fighters of one name.
  engine::Object* c = playerCaster.Get();
  const bool local = c != nullptr && c->CompareTag("Player");
  if (c != nullptr)
    rooting_ = battle::FighterGuard::Root(local ? battle::LocalFighterOf(*c)
                                                : battle::OpponentFighterOf(*c));
  RealSpd = rooting_.saved();
  getStats = local == cast.local
                 ? cast.stats
                 : profile::ProfileStore::Of(engine()).GetString(
                       local ? profile::keys::kStatsFight : profile::keys::kEnemyStats);
  const engine::Vec3 p = transform().Position();
  if (cast.side == 1) {
    transform().SetPosition({p.x, p.y - tuning::kCrossDistance, 0});
    transform().SetEulerAngles({0, 0, 180});
  } else {
    transform().SetPosition({p.x, p.y + tuning::kCrossDistance, 0});
  }
  playerAtk = rules::ReadAtk(getStats);
  playerMag = rules::ReadMag(getStats);
  dmg = tuning::kCrossAtk * playerAtk + tuning::kCrossMag * playerMag;
  sprite_ = object().GetComponent<engine::SpriteRenderer>();
  StartRoutine(Fadeout());
}

engine::Routine SacredCrossOffline::Fadeout() {
  const float startAlpha = sprite_ != nullptr ? sprite_->color.a : 1;
  // A template without a fade time ends at once rather than dividing by 0.
  const float rate = fadeTime > 0 ? 1 / fadeTime : 0;
  for (float progress = 0; rate > 0 && progress < 1;) {
    if (sprite_ != nullptr) sprite_->color.a = startAlpha * (1 - progress);
    progress += rate * engine().time().deltaTime;
    co_await engine::NextFrame();
  }
  // Freed by whichever controller the caster carries, the opponent's first.
  rooting_.GiveBack();
  if (engine::Object* c = playerCaster.Get())
    if (const battle::FighterRef f = battle::FighterOf(*c)) *f.spd = RealSpd;
  engine().Destroy(&object());
}

void SacredCrossOffline::OnTriggerEnter(engine::Collider& other) {
  // The standard hit, except that the cross stays: it only spends its one hit.
  engine::Object& o = other.object();
  if (o.CompareTag("Trainer")) {
    if (!dmgDone)
      if (auto* trainer = o.GetComponent<battle::Trainer>())
        trainer->GetDmg(dmg, tuning::kCrossType);
    dmgDone = true;
  }
  if ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && !dmgDone &&
      o.name() != nameplay)
    if (const battle::FighterRef f = battle::FighterOf(o)) {
      f.GetDmg(dmg, tuning::kCrossType);
      dmgDone = true;
    }
}

}  // namespace skirmish::effects
