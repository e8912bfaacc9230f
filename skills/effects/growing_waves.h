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
#include "skills/effects/wave_tuning.h"

namespace skirmish::effects {

template <int Id>
class GrowingWave : public engine::Behaviour {
 public:
  static constexpr const tuning::WaveRow& kRow = tuning::RowOf(tuning::kWaves, Id);

  float Duration = kRow.Duration;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;  // or the Mag of a magic wave, in `playerMag`
  float playerMag = 0;
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  std::string getStats;
  float mult = kRow.startMult;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  void StartStomp(const battle::CastContext& cast) requires(kRow.startMethod == "StartStomp") {
    Begin(cast);
  }
  void StartWave(const battle::CastContext& cast) requires(kRow.startMethod == "StartWave") {
    Begin(cast);
  }
  void StartPsicho(const battle::CastContext& cast) requires(kRow.startMethod == "StartPsicho") {
    Begin(cast);
  }
  engine::Routine CastStomp() requires(kRow.routine == "CastStomp") { return Lifetime(); }
  engine::Routine CastPsicho() requires(kRow.routine == "CastPsicho") { return Lifetime(); }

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

 private:
  void Begin(const battle::CastContext& cast) {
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

  engine::Routine Lifetime() {
    co_await engine::WaitSeconds(Duration);
    rooting_.GiveBack();
    engine().Destroy(&object());
  }

  bool started_ = false;
  battle::FighterGuard rooting_;
};

using BattleStompOffline = GrowingWave<29>;
using FaithWave = GrowingWave<88>;
using Psichopain = GrowingWave<67>;

}  // namespace skirmish::effects
