// The raid boss's four skills: the sea tomb it casts (a self-cast shot) and three volleys, two
// streams (flames, bubbles) and one fan of ice shards. The tomb and the shards also clear the
// other skill effects they touch, whoever cast them, except those on layers 8 and 9.
//
// A flying object is a `Bolt` over its row (`tuning::kMarineTomb`, ...); a volley a `Volley` over
// its row of `tuning::kVolleys`. The bubble is the toxic bubble's own behaviour on the boss's
// template.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"
#include "skills/boss/boss_tuning.h"
#include "skills/effects/row_table.h"

namespace engine {
class Collider;
}

namespace skirmish::boss {

// The hit of the tomb and the shards: the dummy, then a fighter other than the caster, once
// (the bolt then ends); then, whatever came before, an attack object off layers 8 and 9 is
// destroyed and the bolt flies on.
void ClearingHit(engine::Object& self, engine::Object& other, float Dmg,
                 const std::string& nameplay, bool& dmgDone);

template <const tuning::BoltRow& Row>
class Bolt final : public engine::Behaviour {
 public:
  static constexpr const tuning::BoltRow& row = Row;

  float Dmg = 0;
  float spd = Row.spd;
  int Duration = Row.Duration;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerMag = 0;
  std::string getStats;

  std::string TypeName() const override { return std::string(Row.className); }

  // The tomb's entry: cast by the boss, its damage from the caster's Mag.
  void Start(const battle::CastContext& cast);
  // A piece's entry: handed its damage and direction by its volley.
  void Start(float dmg, engine::Vec3 dir, const std::string& caster);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

template <int Id>
class Volley final : public engine::Behaviour {
 public:
  static constexpr const tuning::VolleyRow& Row = effects::tuning::RowOf(tuning::kVolleys, Id);
  static constexpr const tuning::VolleyRow& row = Row;

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float playerMag = 0;
  std::string getStats;

  std::string TypeName() const override { return std::string(Row.className); }

  void Start(const battle::CastContext& cast);

 private:
  // The stream (`DelayLevi`): a piece, then a wait, to the last wait; then it ends.
  engine::Routine Stream(std::string caster);
  void Make(float dx, const std::string& caster);
};

using MarineTomb = Bolt<tuning::kMarineTomb>;
using LeviathanFlame = Bolt<tuning::kLeviathanFlame>;
using IceShardHell = Bolt<tuning::kIceShardHell>;
using LeviathanBreath = Volley<110>;
using MegaBubbles = Volley<111>;
using IceHell = Volley<112>;

// Registers the boss's skills: their templates under "SkillsBossPrefabs/", their art (drawn when
// a battle scene is built) and the four skills' starts in the effect registry.
void RegisterBossSkills(engine::Engine& engine);

}  // namespace skirmish::boss
