// Thrown flasks and their puddles. A flask flies from its caster toward the far end, spinning and
// hurting nobody; it bursts on the caster's opponent or the training dummy, or when its flight
// time runs out, and leaves one puddle there. The puddle hurts whoever stands in it through
// their floor collider, at most once a tick, and shrinks every tick, its danger radius with it.
// Each pair is a `Flask` and a `Puddle` over its row of `tuning::kPuddles`.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "battle/fighter_ref.h"
#include "battle/radius_damage.h"
#include "battle/trainer.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/effects/puddle_tuning.h"
#include "skills/kit/flight.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

template <int Id>
class Flask;

template <int Id>
class Puddle : public engine::Behaviour {
 public:
  static constexpr const tuning::PuddleRow& kRow = kit::RowOf(tuning::kPuddles, Id);

  float Dmg = 0;
  bool dmgDone = false;
  std::string nameplay;

  std::string TypeName() const override { return std::string(kRow.puddleClass); }

  // The entry its flask calls at the burst (as its row names it): the damage of one hit, where it
  // lies, who threw it.
  void Start(float dmg, engine::Vec3 position, const std::string& caster) {
    Dmg = dmg;
    nameplay = caster;
    transform().SetPosition(position);
    radius_ = object().template GetComponent<battle::RadiusDamage>();
    StartRoutine(Ticks());
  }

  void OnTriggerEnter(engine::Collider& other) override { Hit(other); }
  void OnTriggerStay(engine::Collider& other) override { Hit(other); }

  // Its template: the pool on the floor, a trigger box over it and its danger radius.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.puddleTemplate);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    root.SetTag("AttackObject");
    root.transform().localScale = {kRow.puddleScale, kRow.puddleScale, kRow.puddleScale};
    kit::DrawArt(root, *art, kPuddleOrder);
    auto& area = root.AddComponent<engine::BoxCollider>();
    area.size = kRow.puddleBox;
    area.isTrigger = true;
    root.AddComponent<battle::RadiusDamage>().radius = kRow.puddleRadius;
    root.AddComponent<Puddle>();
  }

 private:
  // The ticks (its row's routine): every tick the puddle shrinks, its danger radius with it, and
  // may hurt again.
  engine::Routine Ticks() {
    for (int done = 0;;) {
      co_await engine::WaitSeconds(tuning::kPuddleTick);
      engine::Vec3& s = transform().localScale;
      s = {s.x - tuning::kPuddleShrink, s.y - tuning::kPuddleShrink, s.z - tuning::kPuddleShrink};
      if (kRow.endsBelowZeroScale && s.x < 0) break;
      // Not held at 0: below it the opponent's sidestep reach is its body less the overshoot.
      if (radius_ != nullptr) radius_->radius -= kRow.radiusStep;
      dmgDone = false;
      if (++done == kRow.ticks) break;
    }
    engine().Destroy(&object());
  }

  // The owner of a floor collider is its parent: the dummy whoever threw the puddle, else a
  // fighter other than the thrower. One hit a tick, to the first that qualifies.
  void Hit(engine::Collider& other) {
    engine::Object& floor = other.object();
    if (!floor.CompareTag("DmgFloorCollider")) return;
    engine::Object* owner = floor.parent();
    if (owner == nullptr || dmgDone) return;
    if (floor.name() == "DmgFloorTrainer") {
      if (auto* trainer = owner->template GetComponent<battle::Trainer>())
        trainer->GetDmg(Dmg, kRow.type);
      dmgDone = true;
      return;
    }
    if (owner->name() == nameplay) return;
    if (const battle::FighterRef f = battle::FighterOf(*owner)) {
      f.GetDmg(Dmg, kRow.type);
      dmgDone = true;
    }
  }

  battle::RadiusDamage* radius_ = nullptr;  // own component
};

template <int Id>
class Flask : public engine::Behaviour, public kit::Flight, public kit::CasterStats {
 public:
  static constexpr const tuning::PuddleRow& kRow = kit::RowOf(tuning::kPuddles, Id);
  using PuddleClass = Puddle<Id>;

  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  engine::ObjectRef puddle;

  Flask() {
    spd = kRow.flaskSpd;
    Duration = kRow.flaskDuration;
  }

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    kit::StartFlight(*this, cast, kRow.atk, kRow.mag);
    StartRoutine(FlightTimer());
  }

  void OnTriggerEnter(engine::Collider& other) override {
    if (dmgDone) return;
    engine::Object& o = other.object();
    if (o.CompareTag("Trainer") ||
        ((o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) && o.name() != nameplay)) {
      Burst();
      dmgDone = true;
    }
  }

  // Its template: a flying body; the puddle's template beside it, which it makes.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.templateName);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    kit::AddFlyingBody(root, *art, kRow.flaskRadius);
    root.AddComponent<Flask>();
  }
  static void RegisterMore(engine::Engine& e, const std::string& path) {
    const std::string puddle = TemplatePath(kRow.puddleTemplate);
    e.assets().RegisterTemplate(puddle,
                                [art = PuddleClass::PrepareArt(e, puddle)](engine::Object& root) {
                                  PuddleClass::Build(root, art);
                                });
    battle::EffectRegistry::Of(e).AddMade(path, puddle);
  }

 protected:
  void OnUpdate() override {
    namespace rules = battle::effects;
    rules::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
    rules::Spin(transform(), tuning::kFlaskSpin, engine().time().timeScale);
  }

 private:
  // Its row's routine: it bursts by itself once its flight time is up.
  engine::Routine FlightTimer() {
    co_await engine::WaitSeconds(Duration);
    Burst();
  }

  // Leaves the puddle where the flask is, unturned, and ends the flask. Once only: a contact and
  // the timer in the same frame still make one puddle.
  void Burst() {
    if (burst_) return;
    burst_ = true;
    const engine::Vec3 at = transform().Position();
    engine::Object& made = engine().Instantiate(TemplatePath(kRow.puddleTemplate), at);
    puddle = made;
    if (auto* p = made.template GetComponent<PuddleClass>()) p->Start(Dmg, at, nameplay);
    engine().Destroy(&object());
  }

  bool burst_ = false;
};

}  // namespace skirmish::effects
