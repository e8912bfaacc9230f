// The flame carriers: an object that holds flame pieces as its children, flies straight across the
// arena and turns about its centre so the flames orbit while they advance. Each flame hurts the
// first fighter or dummy it touches once and vanishes; the carrier and its other flames go on
// until its time is up. Each carrier is a `FlameCarrier` and each flame a `Flame` over the row of
// `tuning::kCarriers`.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "skills/effects/carrier_tuning.h"

namespace skirmish::effects {

template <int Id>
class Flame : public engine::Behaviour {
 public:
  static constexpr const tuning::CarrierRow& kRow = tuning::RowOf(tuning::kCarriers, Id);

  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  engine::Vec3 Dir{};
  std::string nameplay;
  bool dmgDone = false;
  int pos = 0;

  std::string TypeName() const override { return std::string(kRow.flameClass); }

  // Called by its carrier: it rides on it and only waits for its one hit.
  void StartFlame(float dmg, const std::string& namep) {
    Dmg = dmg;
    nameplay = namep;
  }

  void OnTriggerEnter(engine::Collider& other) override {
    battle::effects::StandardHit(object(), other, Dmg, kRow.type, nameplay, dmgDone);
  }
};

template <int Id>
class FlameCarrier : public engine::Behaviour {
 public:
  static constexpr const tuning::CarrierRow& kRow = tuning::RowOf(tuning::kCarriers, Id);
  using FlameClass = Flame<Id>;

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float playerMag = 0;
  float playerAtk = 0;  // read by the carriers whose flames count the attack
  std::string getStats;
  float time = kRow.time;
  int pos = 0;
  float spd = kRow.spd;
  engine::Vec3 Dir{0, 1, 0};

  std::string TypeName() const override { return std::string(kRow.carrierClass); }

  void StartNecroRing(const battle::CastContext& cast) {
    playerCaster = cast.caster;
    getStats = cast.stats;
    playerMag = cast.mag;
    playerAtk = cast.atk;
    dmg = kRow.atk * playerAtk + kRow.mag * playerMag;
    pos = cast.side;
    // A child without its flame is passed over rather than trusted.
    for (engine::Object* child : object().children())
      if (auto* flame = child->template GetComponent<FlameClass>())
        flame->StartFlame(dmg, cast.nameplay);
    StartRoutine(DelayRing());
  }

  // Its lifetime: it goes with every flame it still holds.
  engine::Routine DelayRing() {
    co_await engine::WaitSeconds(time);
    engine().Destroy(&object());
  }

 protected:
  void OnUpdate() override {
    // One degree a frame at normal speed: the flames orbit while the carrier flies on.
    transform().Rotate({0, 0, engine().time().timeScale});
    battle::effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  }
};

using NecrofireRing = FlameCarrier<87>;
using Necroflame = Flame<87>;
using GuardianShot = FlameCarrier<106>;
using BlessedFlame = Flame<106>;

}  // namespace skirmish::effects
