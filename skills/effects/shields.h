// The shields and the turning walls: blockers on or beside their caster that stop the attack
// objects (tag "AttackObject") reaching them, whoever cast those. A shield (`Shield` over its row
// of `tuning::kShields`) blocks by its row's form, follows its caster or stays where it was cast,
// and some hold their caster still while they last; the rooting is held by a
// `battle::FighterGuard`, so a shield broken early still frees its caster. A wall (`Wall` over its
// row of `tuning::kWalls`) turns about its caster carrying its ring of `Bone` pieces, each of which
// stops one attack object.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "battle/fighter_guard.h"
#include "battle/fighter_ref.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/effects/shield_tuning.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

// The attack-blocking rule. Returns whether `other` was an attack object.
inline bool Block(engine::Object& self, engine::Object& other, tuning::Blocking form) {
  if (!other.CompareTag("AttackObject")) return false;
  const bool breaking = other.layer() == tuning::kBreakingLayer;
  engine::Engine& e = self.engine();
  if (form == tuning::Blocking::Absorbing) {
    e.Destroy(breaking ? &self : &other);
  } else {
    if (!breaking) e.Destroy(&other);
    e.Destroy(&self);
  }
  return true;
}

template <int Id>
class Shield : public engine::Behaviour {
 public:
  static constexpr const tuning::ShieldRow& kRow = kit::RowOf(tuning::kShields, Id);

  float RealSpd = 0;
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    started_ = true;
    local_ = cast.local;
    playerCaster = cast.caster;
    if (engine::Object* c = playerCaster.Get()) transform().SetPosition(c->transform().Position());
    if constexpr (kRow.roots) {
      rooting_ = battle::FighterGuard::Root(cast.Fighter());
      RealSpd = rooting_.saved();
    }
    if constexpr (kRow.speedReset) {
      // The other fighter, found once: the local one for the opponent's shield, else the opponent.
      const profile::ProfileStore store = profile::ProfileStore::Of(engine());
      other_ = engine().Find(
          store.GetString(local_ ? profile::keys::kEnemyName : profile::keys::kPlayerName));
    }
    if constexpr (!kRow.routine.empty()) StartRoutine(Fadeout());
  }
  // Its row's routine, for a shield that lasts a while.
  engine::Routine Fadeout() {
    co_await engine::WaitSeconds(kRow.lifetime);
    rooting_.GiveBack();
    engine().Destroy(&object());
  }

  const battle::FighterGuard& rooting() const { return rooting_; }

  void OnTriggerEnter(engine::Collider& other) override {
    if (!started_ || !other.object().CompareTag("AttackObject")) return;
    // The other fighter walks again at its own speed. With none in the scene (training) there
    // is nothing to give back, and the shield blocks all the same.
    if constexpr (kRow.speedReset)
      if (engine::Object* o = other_.Get())
        if (const battle::FighterRef f =
                local_ ? battle::OpponentFighterOf(*o) : battle::LocalFighterOf(*o))
          *f.spd = *f.Realspd;
    Block(object(), other.object(), kRow.blocking);
  }

 protected:
  void OnUpdate() override {
    if constexpr (kRow.follows)
      if (engine::Object* c = playerCaster.Get())
        transform().SetPosition(c->transform().Position());
  }

 public:
  // Its template: its bubble and trigger circle.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.templateName);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    kit::DrawArt(root, *art, kStandingOrder);
    AddTrigger(root, kRow.radius);
    root.AddComponent<Shield>();
  }

 private:
  bool started_ = false;
  bool local_ = false;
  engine::ObjectRef other_;
  battle::FighterGuard rooting_;
};

// A blocking piece of a wall: it spins in place and stops one attack object.
class Bone : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "Bone"; }
  void OnTriggerEnter(engine::Collider& other) override {
    Block(object(), other.object(), tuning::Blocking::OneBlock);
  }

 protected:
  void OnUpdate() override {
    battle::effects::Spin(transform(), tuning::kBoneSpin, engine().time().timeScale);
  }
};

template <int Id>
class Wall : public engine::Behaviour {
 public:
  static constexpr const tuning::WallRow& kRow = kit::RowOf(tuning::kWalls, Id);

  int time = kRow.time;
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    started_ = true;
    playerCaster = cast.caster;
    StartRoutine(DelayRing());
  }
  engine::Routine DelayRing() {
    co_await engine::WaitSeconds(float(time));
    engine().Destroy(&object());
  }

 protected:
  void OnUpdate() override {
    if (!started_) return;
    battle::effects::Spin(transform(), tuning::kWallSpin, engine().time().timeScale);
    if (engine::Object* c = playerCaster.Get()) transform().SetPosition(c->transform().Position());
  }

 public:
  // Its template: its ring of blocking pieces round the caster.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return kit::PrepareArt(e, path, PieceSprite(kRow.templateName));
  }
  static void Build(engine::Object& root, const ArtRef& piece) {
    Ring<Bone>(root, kRow.pieces, kRow.ring, "Bone", *piece, kStandingOrder, kRow.pieceRadius,
               nullptr);
    root.AddComponent<Wall>().time = kRow.time;
  }

 private:
  bool started_ = false;
};

}  // namespace skirmish::effects
