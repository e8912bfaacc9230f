// The sacred cross: it holds its caster still, stands in front of it toward the other end of the
// arena, hits the first fighter or dummy that touches it once and fades out; then it frees its
// caster and is gone. The rooting is held by a `battle::FighterGuard`, so a cross taken away
// before its fade ends still frees its caster. Each cross is a `SacredCross` over its row of
// `tuning::kCrosses`.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "battle/fighter_guard.h"
#include "battle/fighter_ref.h"
#include "battle/trainer.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "skills/effects/cross_tuning.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/kit/flight.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

template <int Id>
class SacredCross : public engine::Behaviour, public kit::CasterStats {
 public:
  static constexpr const tuning::CrossRow& kRow = kit::RowOf(tuning::kCrosses, Id);

  float dmg = 0;
  std::string nameplay;
  int cost = 0;
  bool dmgDone = false;
  float RealSpd = 0;
  float fadeTime = 0;  // seconds of the fade; from the template
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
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
      transform().SetPosition({p.x, p.y - kRow.distance, 0});
      transform().SetEulerAngles({0, 0, 180});
    } else {
      transform().SetPosition({p.x, p.y + kRow.distance, 0});
    }
    playerAtk = rules::ReadAtk(getStats);
    playerMag = rules::ReadMag(getStats);
    dmg = kRow.atk * playerAtk + kRow.mag * playerMag;
    sprite_ = object().template GetComponent<engine::SpriteRenderer>();
    StartRoutine(Fadeout());
  }

  // Its row's routine: it fades out, then frees its caster and ends.
  engine::Routine Fadeout() {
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

  // The standard hit, except that the cross stays: it only spends its one hit.
  void OnTriggerEnter(engine::Collider& other) override {
    engine::Object& o = other.object();
    if (o.CompareTag("Trainer")) {
      if (!dmgDone)
        if (auto* trainer = o.template GetComponent<battle::Trainer>())
          trainer->GetDmg(dmg, kRow.type);
      dmgDone = true;
    }
    if ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && !dmgDone &&
        o.name() != nameplay)
      if (const battle::FighterRef f = battle::FighterOf(o)) {
        f.GetDmg(dmg, kRow.type);
        dmgDone = true;
      }
  }

  // Its template: the cross standing with the flying shots, its trigger box, its fade's length.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.templateName);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    root.SetTag("AttackObject");
    kit::DrawArt(root, *art, kStandingOrder);
    auto& body = root.AddComponent<engine::BoxCollider>();
    body.size = kRow.box;
    body.isTrigger = true;
    root.AddComponent<SacredCross>().fadeTime = kRow.fadeTime;
  }

 private:
  battle::FighterGuard rooting_;
  engine::SpriteRenderer* sprite_ = nullptr;  // own component
};

}  // namespace skirmish::effects
