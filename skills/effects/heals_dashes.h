// The heals and the dashes: effects that act on their caster alone. A heal (`Heal` over its row
// of `tuning::kHeals`) heals its caster at once, holds it still for its row's time while its
// drops fade, then frees it and ends. A dash (`Dash` over its row of `tuning::kDashes`) adds to
// its caster's speed for a fraction of a second and takes the same back; the shadowy step also
// leaves a fading after-image where the dash began.
//
// The rooting is held by a `battle::FighterGuard`, so a heal taken away early still frees its
// caster. A dash takes back only what is still its own: when a rooting or another absolute write
// of the speed came in between, the caster ends with its own speed rather than a negative one.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/cast_context.h"
#include "battle/fighter_guard.h"
#include "battle/fighter_ref.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/effects/heal_dash_tuning.h"
#include "skills/kit/flight.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

// A heal heals by its caster's Mag (in `playerMag`) or Atk (in `playerAtk`), as its row says.
template <int Id>
class Heal : public engine::Behaviour, public kit::CasterStats {
 public:
  static constexpr const tuning::HealRow& kRow = kit::RowOf(tuning::kHeals, Id);

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float RealSpd = 0;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    caster_ = cast;
    playerCaster = cast.caster;
    rooting_ = battle::FighterGuard::Root(cast.Fighter());
    RealSpd = rooting_.saved();
    getStats = cast.stats;
    float stat = 0;
    if (kRow.magic)
      stat = playerMag = cast.mag;
    else
      stat = playerAtk = cast.atk;
    dmg = (cast.local ? kRow.localMultiplier : kRow.opponentMultiplier) * stat;
    for (engine::Object* child : object().children())
      if (auto* r = child->template GetComponent<engine::SpriteRenderer>()) drops_.push_back(r);
    StartRoutine(CastRejuvenation());
  }

  // Heals at once, holds the caster for the row's time, frees it and ends.
  engine::Routine CastRejuvenation() {
    if (const battle::FighterRef f = caster_.Fighter()) f.GetHeal(dmg);
    co_await engine::WaitSeconds(kRow.rootTime);
    rooting_.GiveBack();
    engine().Destroy(&object());
  }

  const battle::FighterGuard& rooting() const { return rooting_; }

  // Its template: its drops round the fighter's feet, the children it fades.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return kit::PrepareArt(e, path, DropSprite(kRow.templateName));
  }
  static void Build(engine::Object& root, const ArtRef& drop) {
    for (int i = 0; i < tuning::kHealDrops; ++i) {
      engine::Object& d = root.engine().CreateObject("Drop" + std::to_string(i), &root);
      const float a = 6.2831853f * float(i) / float(tuning::kHealDrops);
      d.transform().localPosition = {tuning::kHealDropRing * std::cos(a),
                                     0.6f + 0.5f * tuning::kHealDropRing * std::sin(a), 0};
      kit::DrawArt(d, *drop, kStandingOrder);
    }
    root.AddComponent<Heal>();
  }

 protected:
  // The drops fade by a frame count, as their picture was timed; never below clear.
  void OnUpdate() override {
    for (engine::SpriteRenderer* drop : drops_)
      drop->color.a = std::max(0.0f, drop->color.a - tuning::kHealFade);
  }

 private:
  battle::CastContext caster_;
  battle::FighterGuard rooting_;
  std::vector<engine::SpriteRenderer*> drops_;  // on own children: live as long as this one
};

template <int Id>
class Dash : public engine::Behaviour {
 public:
  static constexpr const tuning::DashRow& kRow = kit::RowOf(tuning::kDashes, Id);

  int cost = 0;
  float RealSpd = 0;
  float fadeTime = 0;
  engine::ObjectRef playerCaster;
  float prog = 1;  // the after-image's opacity

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    playerCaster = cast.caster;
    image_ = object().template GetComponent<engine::SpriteRenderer>();
    if constexpr (kRow.afterImage) {
      if (engine::Object* c = playerCaster.Get())
        transform().SetPosition(c->transform().Position());
      StartRoutine(DestroyDash());
    }
    if (engine::Object* c = playerCaster.Get())
      fighter_ = cast.local ? battle::LocalFighterOf(*c) : battle::OpponentFighterOf(*c);
    if (fighter_) {
      *fighter_.spd += kRow.amount;
      holding_ = true;
    }
    StartRoutine(cast.local ? EndDashPlayer() : EndDashEnemy());
  }

  engine::Routine EndDashPlayer() { return EndDash(); }
  engine::Routine EndDashEnemy() { return EndDash(); }
  engine::Routine DestroyDash() requires(kRow.lifetime > 0) {
    co_await engine::WaitSeconds(kRow.lifetime);
    engine().Destroy(&object());
  }

 protected:
  void OnUpdate() override {
    if constexpr (kRow.afterImage) {
      prog = prog > 0 ? std::max(0.0f, prog - tuning::kImageFade) : 0;
      if (image_ != nullptr) image_->color = {1, 1, 1, prog};
    }
  }
  void OnDestroy() override { TakeBack(); }

 public:
  // Its template: its streaks, or the after-image it leaves.
  static ArtRef PrepareArt(engine::Engine& e, std::string_view path) {
    return PrepareTemplateArt(e, path, kRow.templateName);
  }
  static void Build(engine::Object& root, const ArtRef& art) {
    kit::DrawArt(root, *art, kGlowOrder);
    root.AddComponent<Dash>();
  }

 private:
  engine::Routine EndDash() {
    co_await engine::WaitSeconds(kRow.time);
    TakeBack();
    if constexpr (kRow.lifetime == 0) engine().Destroy(&object());
  }

  // Takes the dash's share back. A fighter held still (0) stays still; one whose speed was written
  // back to its own meanwhile (a rooting ending) keeps it; else the share goes, down to its own
  // speed at the least.
  void TakeBack() {
    if (!holding_) return;
    holding_ = false;
    if (playerCaster.Get() == nullptr) return;  // the fighter and its fields are gone
    const float now = *fighter_.spd;
    if (now <= 0) return;
    *fighter_.spd = std::max(now - kRow.amount, std::min(now, *fighter_.Realspd));
  }

  battle::FighterRef fighter_;
  bool holding_ = false;
  engine::SpriteRenderer* image_ = nullptr;  // own component
};

}  // namespace skirmish::effects
