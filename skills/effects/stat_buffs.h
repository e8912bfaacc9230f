// The stat buffs: cast once, they raise one fighting stat of their caster for the rest of the
// battle, both the live value on its fighter and its field of the caster's battle stats string,
// then follow the caster and pulse their glow and label. Each buff is a `StatBuff` over its row of
// `tuning::kStatBuffs`, started as its row names it (`StartAtk`, `StartSpd`, ...).
//
// What a buff raised is held by a `battle::FighterGuard`: given back if the buff's object goes
// away (the end of the battle scene, or an effect clearing it), so no raised field outlives its
// battle.
#pragma once

#include <array>
#include <string>

#include "battle/cast_context.h"
#include "battle/fighter_guard.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/effects/stat_buff_tuning.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

template <int Id>
class StatBuff : public engine::Behaviour {
 public:
  static constexpr const tuning::StatBuffRow& kRow = kit::RowOf(tuning::kStatBuffs, Id);

  int cost = 0;
  float RealSpd = 0;
  float fadeTime = kRow.fadeTime;  // seconds of each half of the pulse
  engine::ObjectRef playerCaster;

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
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

  // The two halves of the pulse, each starting the other as it ends.
  engine::Routine Fadeout() { return Fade(tuning::kPulseLow, true); }
  engine::Routine Fadein() { return Fade(tuning::kPulseHigh, false); }

  // What this buff holds of its caster (for tests and the clearing of effects).
  const battle::FighterGuard& raise() const { return raise_; }

  // Its template: the glow on the root, the six label children (its entry switches its own on).
  struct Art {
    ArtRef glow;
    std::array<ArtRef, 6> labels;
  };
  static Art PrepareArt(engine::Engine& e, std::string_view path) {
    Art art;
    for (int k = 0; k < 6; ++k) art.labels[k] = kit::PrepareArt(e, path, LabelSprite(k));
    art.glow = kit::PrepareArt(e, path, GlowSprite(kRow.labelChild));
    return art;
  }
  static void Build(engine::Object& root, const Art& art) {
    kit::DrawArt(root, *art.glow, kGlowOrder).color.a = tuning::kGlowAlpha;
    for (int k = 0; k < 6; ++k) {
      engine::Object& label =
          root.engine().CreateObject(std::string(tuning::kLabelTexts[k]), &root);
      label.transform().localPosition = {0, tuning::kLabelHeight + tuning::kLabelStep * float(k),
                                         0};
      kit::DrawArt(label, *art.labels[k], kLabelOrder);
      label.SetActive(false);
    }
    root.AddComponent<StatBuff>().fadeTime = kRow.fadeTime;
  }

 protected:
  void OnUpdate() override {
    if (engine::Object* c = playerCaster.Get()) transform().SetPosition(c->transform().Position());
  }
  void OnDestroy() override { raise_.GiveBack(); }

 private:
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

}  // namespace skirmish::effects
