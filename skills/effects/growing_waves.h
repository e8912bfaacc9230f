// The growing waves: made on their caster, they hold it still, grow at a steady rate and hit the
// first fighter or dummy they reach once, for a multiplier of the caster's stat that falls with
// every frame since the cast; the fighter hit is set going at the caster's saved speed. After
// their `Duration` they free the caster and end. Each is a `GrowingWave` over its row of
// `tuning::kWaves`. The rooting is held by a `battle::FighterGuard`, so a wave taken away early
// (a shield, a clearing piece, the end of the battle) still frees its caster.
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
#include "skills/effects/wave_tuning.h"
#include "skills/kit/flight.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

// A wave hits by its caster's Atk (in `playerAtk`), or a magic one's Mag (in `playerMag`).
template <int Id>
class GrowingWave : public engine::Behaviour, public kit::CasterStats {
 public:
  static constexpr const tuning::WaveRow& kRow = kit::RowOf(tuning::kWaves, Id);

  float Duration = kRow.Duration;
  std::string nameplay;
  bool dmgDone = false;
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  float mult = kRow.startMult;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    started_ = true;
    nameplay = cast.nameplay;
    playerCaster = cast.caster;
    rooting_ = battle::FighterGuard::Root(cast.Fighter());
    RealSpd = rooting_.saved();
    getStats = cast.stats;
    if (kRow.magic)
      playerMag = cast.mag;
    else
      playerAtk = cast.atk;
    StartRoutine(Lifetime());
  }

  // The hit's amount now.
  float Amount() const { return mult * (kRow.magic ? playerMag : playerAtk); }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!started_) return;
    engine::Object& o = other.object();
    if (o.CompareTag("Trainer")) {
      if (!dmgDone)
        if (auto* trainer = o.template GetComponent<battle::Trainer>())
          trainer->GetDmg(Amount(), kRow.type);
      dmgDone = true;
    }
    if ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && !dmgDone &&
        o.name() != nameplay)
      if (const battle::FighterRef f = battle::FighterOf(o)) {
        f.GetDmg(Amount(), kRow.type);
        *f.spd = RealSpd;
        dmgDone = true;
      }
  }

 protected:
  // Grows by game time; the multiplier falls by frames, as the wave was tuned.
  void OnUpdate() override {
    if (!started_) return;
    const float g = kRow.growth * engine().time().deltaTime;
    transform().localScale = transform().localScale + engine::Vec3{g, g, g};
    mult -= kRow.decay;
    if constexpr (kRow.spin != 0)
      battle::effects::Spin(transform(), kRow.spin, engine().time().timeScale);
  }

 public:
  // Its template: tagged so shields stop it (its rooting is guarded, so its caster walks again),
  // made small, on the floor, with its trigger circle.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.templateName);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    root.SetTag("AttackObject");
    root.transform().localScale = {kRow.startScale, kRow.startScale, kRow.startScale};
    kit::DrawArt(root, *art, kPuddleOrder + 1);
    AddTrigger(root, kRow.radius);
    root.AddComponent<GrowingWave>().Duration = kRow.Duration;
  }

 private:
  // Its row's routine.
  engine::Routine Lifetime() {
    co_await engine::WaitSeconds(Duration);
    rooting_.GiveBack();
    engine().Destroy(&object());
  }

  bool started_ = false;
  battle::FighterGuard rooting_;
};

}  // namespace skirmish::effects
