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
#include "skills/effects/puddle_tuning.h"

namespace skirmish::effects {

inline constexpr std::string_view kSkillTemplates = "SkillsPrefabsOffline/";

template <int Id>
class Flask;

template <int Id>
class Puddle : public engine::Behaviour {
 public:
  static constexpr const tuning::PuddleRow& kRow = tuning::RowOf(tuning::kPuddles, Id);

  float Dmg = 0;
  bool dmgDone = false;
  std::string nameplay;

  std::string TypeName() const override { return std::string(kRow.puddleClass); }

  // The entry its flask calls at the burst: the damage of one hit, where it lies, who threw it.
  void StartPuddle(float dmg, engine::Vec3 position,
                   const std::string& caster) requires(kRow.puddleEntry == "StartPuddle") {
    Begin(dmg, position, caster);
  }

  void StartAcid(float dmg, engine::Vec3 position,
                 const std::string& caster) requires(kRow.puddleEntry == "StartAcid") {
    Begin(dmg, position, caster);
  }
  void StartPain(float dmg, engine::Vec3 position,
                 const std::string& caster) requires(kRow.puddleEntry == "StartPain") {
    Begin(dmg, position, caster);
  }
  void StartConsecration(float dmg, engine::Vec3 position,
                         const std::string& caster) requires(kRow.puddleEntry ==
                                                             "StartConsecration") {
    Begin(dmg, position, caster);
  }

  // The ticks: every tick the puddle shrinks, its danger radius with it, and may hurt again.
  engine::Routine CastPuddle() requires(kRow.puddleRoutine == "CastPuddle") { return Ticks(); }
  engine::Routine CastAcid() requires(kRow.puddleRoutine == "CastAcid") { return Ticks(); }

  void OnTriggerEnter(engine::Collider& other) override { Hit(other); }
  void OnTriggerStay(engine::Collider& other) override { Hit(other); }

 private:
  friend class Flask<Id>;  // starts it by whichever entry name its row gives

  void Begin(float dmg, engine::Vec3 position, const std::string& caster) {
    Dmg = dmg;
    nameplay = caster;
    transform().SetPosition(position);
    radius_ = object().template GetComponent<battle::RadiusDamage>();
    StartRoutine(Ticks());
  }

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
class Flask : public engine::Behaviour {
 public:
  static constexpr const tuning::PuddleRow& kRow = tuning::RowOf(tuning::kPuddles, Id);
  using PuddleClass = Puddle<Id>;

  float Dmg = 0;
  float spd = kRow.flaskSpd;
  engine::Vec3 Dir{};
  int pos = 0;
  float Duration = kRow.flaskDuration;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  float playerMag = 0;
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  engine::ObjectRef puddle;
  std::string getStats;

  std::string TypeName() const override { return std::string(kRow.flaskClass); }

  void StartFlask(const battle::CastContext& cast) requires(kRow.flaskEntry == "StartFlask") {
    Begin(cast);
  }
  void StartPain(const battle::CastContext& cast) requires(kRow.flaskEntry == "StartPain") {
    Begin(cast);
  }
  engine::Routine CastToxicPuddleFlask() requires(kRow.flaskRoutine == "CastToxicPuddleFlask") {
    return FlightTimer();
  }
  engine::Routine CastAcidFlask() requires(kRow.flaskRoutine == "CastAcidFlask") {
    return FlightTimer();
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

 protected:
  void OnUpdate() override {
    namespace rules = battle::effects;
    rules::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
    rules::Spin(transform(), tuning::kFlaskSpin, engine().time().timeScale);
  }

 private:
  void Begin(const battle::CastContext& cast) {
    nameplay = cast.nameplay;
    getStats = cast.stats;
    playerAtk = cast.atk;
    playerMag = cast.mag;
    Dmg = kRow.atk * playerAtk + kRow.mag * playerMag;
    Dir = {0, 1, 0};
    pos = cast.side;
    StartRoutine(FlightTimer());
  }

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
    engine::Object& made =
        engine().Instantiate(std::string(kSkillTemplates) + std::string(kRow.puddleTemplate), at);
    puddle = made;
    if (auto* p = made.template GetComponent<PuddleClass>()) p->Begin(Dmg, at, nameplay);
    engine().Destroy(&object());
  }

  bool burst_ = false;
};

using ToxicPuddleFlaskOffline = Flask<13>;
using ToxicPuddleOffline = Puddle<13>;
using AcidFlaskOffline = Flask<37>;
using AcidOffline = Puddle<37>;
using ThrowPain = Flask<79>;
using CircleOfPain = Puddle<79>;
using LauncConsecration = Flask<108>;
using Consecration = Puddle<108>;

}  // namespace skirmish::effects
