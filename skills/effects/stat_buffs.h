// The stat buffs: cast once, they raise one fighting stat of their caster for the rest of the
// battle, both the live value on its fighter and its field of the caster's battle stats string,
// then follow the caster and pulse their glow and label. One class per buff, each a `StatBuff`
// over its row of `tuning::kStatBuffs`, with the entry its row names (`StartAtk`, `StartSpd`, ...).
//
// What a buff raised is held by a `battle::FighterGuard`: given back if the buff's object goes
// away (the end of the battle scene, or an effect clearing it), so no raised field outlives its
// battle.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/fighter_guard.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/stat_buff_tuning.h"

namespace skirmish::effects {

template <int Id>
class StatBuff : public engine::Behaviour {
 public:
  static constexpr const tuning::StatBuffRow& kRow = tuning::RowOf(tuning::kStatBuffs, Id);

  int cost = 0;
  float RealSpd = 0;
  float fadeTime = kRow.fadeTime;  // seconds of each half of the pulse
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, under the name its row gives.
  void StartAtk(const battle::CastContext& cast) requires(kRow.startMethod == "StartAtk") {
    Begin(cast);
  }
  void StartMag(const battle::CastContext& cast) requires(kRow.startMethod == "StartMag") {
    Begin(cast);
  }
  void StartDef(const battle::CastContext& cast) requires(kRow.startMethod == "StartDef") {
    Begin(cast);
  }
  void StartRes(const battle::CastContext& cast) requires(kRow.startMethod == "StartRes") {
    Begin(cast);
  }
  void StartCon(const battle::CastContext& cast) requires(kRow.startMethod == "StartCon") {
    Begin(cast);
  }
  void StartSpd(const battle::CastContext& cast) requires(kRow.startMethod == "StartSpd") {
    Begin(cast);
  }

  // The two halves of the pulse, each starting the other as it ends.
  engine::Routine Fadeout() { return Fade(tuning::kPulseLow, true); }
  engine::Routine Fadein() { return Fade(tuning::kPulseHigh, false); }

  // What this buff holds of its caster (for tests and the clearing of effects).
  const battle::FighterGuard& raise() const { return raise_; }

 protected:
  void OnUpdate() override {
    if (engine::Object* c = playerCaster.Get()) transform().SetPosition(c->transform().Position());
  }
  void OnDestroy() override { raise_.GiveBack(); }

 private:
  void Begin(const battle::CastContext& cast) {
    playerCaster = cast.caster;
    raise_ = battle::FighterGuard::Raise(
        cast.Fighter(), kRow.field, cast.local ? kRow.localAmount : kRow.opponentAmount, kRow.step);
    if (engine::Object* c = playerCaster.Get()) transform().SetPosition(c->transform().Position());
    glow_ = object().template GetComponent<engine::SpriteRenderer>();
    if (engine::Object* label = object().GetChild(kRow.labelChild)) {
      label->SetActive(true);
      label_ = label->template GetComponent<engine::SpriteRenderer>();
    }
    StartRoutine(Fadeout());
  }

  // Drives the glow's opacity from where it is toward `target` over `fadeTime`, the label
  // taking the glow's colour, then hands over to the other half.
  engine::Routine Fade(float target, bool down) {
    if (glow_ == nullptr) co_return;
    const float startAlpha = glow_->color.a;
    float progress = 0;
    const float rate = fadeTime > 0 ? 1 / fadeTime : 0;
    for (;;) {
      engine::Color c = glow_->color;
      c.a = startAlpha + (target - startAlpha) * progress;
      glow_->color = c;
      if (label_ != nullptr) label_->color = c;
      // A template without a fade time reaches its target at once rather than dividing by 0.
      progress = rate > 0 ? progress + rate * engine().time().deltaTime : 1;
      co_await engine::NextFrame();
      if (progress >= 1) break;
    }
    StartRoutine(down ? Fadein() : Fadeout());
  }

  battle::FighterGuard raise_;
  engine::SpriteRenderer* glow_ = nullptr;   // own component: lives as long as this one
  engine::SpriteRenderer* label_ = nullptr;  // on own child k
};

using Attack1Offline = StatBuff<2>;
using Speed1Offline = StatBuff<5>;
using Magic1Offline = StatBuff<8>;
using Defense1Offline = StatBuff<11>;
using Resistance1Offline = StatBuff<14>;
using Constitution1Offline = StatBuff<17>;
using Attack2Offline = StatBuff<39>;
using Speed2Offline = StatBuff<41>;
using Magic2Offline = StatBuff<44>;
using Defense2Offline = StatBuff<47>;
using Resistance2Offline = StatBuff<49>;
using Constitution2Offline = StatBuff<54>;
using Attack3Offline = StatBuff<74>;
using Speed3Offline = StatBuff<77>;
using Magic3Offline = StatBuff<80>;
using Defense3Offline = StatBuff<83>;
using Resistance3Ofline = StatBuff<86>;
using Constitution3Offline = StatBuff<89>;

}  // namespace skirmish::effects
