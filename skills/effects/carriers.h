// The flame carriers: an object that holds flame pieces as its children, flies straight across the
// arena and turns about its centre so the flames orbit while they advance. Each flame hurts the
// first fighter or dummy it touches once and vanishes; the carrier and its other flames go on
// until its time is up. Each carrier is a `FlameCarrier` and each flame a `Flame` over the row of
// `tuning::kCarriers`.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "battle/radius_damage.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "skills/effects/carrier_tuning.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/kit/flight.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

template <int Id>
class Flame : public engine::Behaviour, public kit::Flight {
 public:
  static constexpr const tuning::CarrierRow& kRow = kit::RowOf(tuning::kCarriers, Id);

  std::string TypeName() const override { return std::string(kRow.flameClass); }

  // Called by its carrier: it rides on it and only waits for its one hit.
  void Start(float dmg, const std::string& namep) {
    Dmg = dmg;
    nameplay = namep;
  }

  void OnTriggerEnter(engine::Collider& other) override {
    battle::effects::StandardHit(object(), other, Dmg, kRow.type, nameplay, dmgDone);
  }
};

template <int Id>
class FlameCarrier : public engine::Behaviour, public kit::CasterStats {
 public:
  static constexpr const tuning::CarrierRow& kRow = kit::RowOf(tuning::kCarriers, Id);
  using FlameClass = Flame<Id>;

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float time = kRow.time;
  int pos = 0;
  float spd = kRow.spd;
  engine::Vec3 Dir{0, 1, 0};

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    playerCaster = cast.caster;
    getStats = cast.stats;
    playerMag = cast.mag;
    playerAtk = cast.atk;
    dmg = kRow.atk * playerAtk + kRow.mag * playerMag;
    pos = cast.side;
    // A child without its flame is passed over rather than trusted.
    for (engine::Object* child : object().children())
      if (auto* flame = child->template GetComponent<FlameClass>())
        flame->Start(dmg, cast.nameplay);
    StartRoutine(DelayRing());
  }

  // Its lifetime: it goes with every flame it still holds.
  engine::Routine DelayRing() {
    co_await engine::WaitSeconds(time);
    engine().Destroy(&object());
  }

  // Its template: its ring, its danger, and its flames evenly round the centre, its children 0
  // to n-1.
  struct Art {
    ArtRef ring, flame;
  };
  static Art PrepareArt(engine::Engine& e, std::string_view path) {
    return {kit::PrepareArt(e, path, TemplateSprite(kRow.templateName)),
            kit::PrepareArt(e, path, FlameSprite(kRow.templateName))};
  }
  static void Build(engine::Object& root, const Art& art) {
    root.SetTag("AttackObject");
    kit::DrawArt(root, *art.ring, kFlyingOrder - 1);
    root.AddComponent<battle::RadiusDamage>().radius = kRow.orbit + kRow.flameRadius;
    Ring<FlameClass>(root, kRow.flames, kRow.orbit, kRow.flameClass, *art.flame, kFlyingOrder,
                     kRow.flameRadius, "AttackObject");
    root.AddComponent<FlameCarrier>();
  }

 protected:
  void OnUpdate() override {
    // One degree a frame at normal speed: the flames orbit while the carrier flies on.
    transform().Rotate({0, 0, engine().time().timeScale});
    battle::effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  }
};

}  // namespace skirmish::effects
