// The melee sweeps: made on their caster, they hold it still, turn about their own pivot for their
// `Duration` and hit the first fighter or dummy their blade reaches, once; that hit frees the
// caster at once while the blade turns on. Each is a `Sweep` over its row of `tuning::kSweeps`.
// The rooting is held by a `battle::FighterGuard`, so a sweep taken away early still frees its
// caster.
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
#include "skills/effects/effect_kit.h"
#include "skills/effects/sweep_tuning.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

template <int Id>
class Sweep : public engine::Behaviour {
 public:
  static constexpr const tuning::SweepRow& kRow = kit::RowOf(tuning::kSweeps, Id);

  float dmg = 0;
  float playerAtk = 0;  // or the Mag of a magic sweep, in `playerMag`
  float playerMag = 0;
  float spd = kRow.spd;
  float Duration = kRow.Duration;
  float RealSpd = 0;
  bool dmgDone = false;
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    playerCaster = cast.caster;
    rooting_ = battle::FighterGuard::Root(cast.Fighter());
    RealSpd = rooting_.saved();
    local_ = cast.local;
    const float multiplier = cast.local ? kRow.localMultiplier : kRow.opponentMultiplier;
    if (kRow.magic) {
      playerMag = cast.mag;
      dmg = multiplier * playerMag;
    } else {
      playerAtk = cast.atk;
      dmg = multiplier * playerAtk;
    }
    transform().SetEulerAngles(kRow.startTurn);
    if (cast.side == 1) transform().SetEulerAngles(kRow.topTurn);
    const engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, 0});
    StartRoutine(Lifetime());
  }
  // The turning step, each frame.
  void Swep() { transform().Rotate({0, 0, kRow.rate * engine().time().deltaTime * spd}); }

  void OnTriggerEnter(engine::Collider& other) override {
    engine::Object& o = other.object();
    if (o.CompareTag("Trainer")) {
      if (!dmgDone)
        if (auto* trainer = o.template GetComponent<battle::Trainer>()) {
          trainer->GetDmg(dmg, kRow.type);
          rooting_.GiveBack();
        }
      dmgDone = true;
    }
    engine::Object* caster = playerCaster.GetEvenIfDestroying();
    if ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && !dmgDone &&
        (caster == nullptr || o.name() != caster->name()))
      if (const battle::FighterRef f = battle::FighterOf(o)) {
        f.GetDmg(dmg, kRow.type);
        rooting_.GiveBack();
        dmgDone = true;
      }
  }

  // Its template: the blade, reaching out from the pivot it turns about.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.templateName);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    root.SetTag("AttackObject");
    kit::DrawArt(root, *art, kStandingOrder);
    auto& blade = root.AddComponent<engine::BoxCollider>();
    blade.size = {kRow.bladeWidth, kRow.reach};
    blade.offset = {0, kRow.reach / 2};
    blade.isTrigger = true;
    root.AddComponent<Sweep>();
  }

 protected:
  void OnUpdate() override { Swep(); }

 private:
  // Its row's routine. At the end the caster's speed is written back once more, freed by a hit or
  // not.
  engine::Routine Lifetime() {
    co_await engine::WaitSeconds(Duration);
    rooting_.GiveBack();
    if (engine::Object* c = playerCaster.Get())
      if (const battle::FighterRef f =
              local_ ? battle::LocalFighterOf(*c) : battle::OpponentFighterOf(*c))
        *f.spd = RealSpd;
    engine().Destroy(&object());
  }

  battle::FighterGuard rooting_;
  bool local_ = false;
};

}  // namespace skirmish::effects
