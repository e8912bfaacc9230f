// The companions: made at their caster, they keep to a small random offset beside it for the rest
// of the battle and fire a shot of their own at a fixed period, each shot started with the
// caster's name so that it counts as the caster's. Each is a `Companion` over its row of
// `tuning::kCompanions`.
#pragma once

#include <array>
#include <string>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite_renderer.h"
#include "profile/profile_store.h"
#include "skills/effects/companion_tuning.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/effect_kit.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

template <int Id>
class Companion : public engine::Behaviour {
 public:
  engine::ObjectRef playerCaster;
  float randx = 0;
  float randy = 0;
  int dir = 0;
  bool shot = true;

  static constexpr const tuning::CompanionRow& kRow = kit::RowOf(tuning::kCompanions, Id);

  std::string TypeName() const override { return std::string(kRow.behaviourClass); }

  // The entry, registered under the name its row gives.
  void Start(const battle::CastContext& cast) {
    engine::Engine& e = engine();
    started_ = true;
    cast_ = cast;
    playerCaster = cast.caster;
    // Its shot's start, found once: every shot after that is a call.
    shotStart_ = battle::EffectRegistry::Of(e).Find(kRow.shotClass, kRow.shotMethod);
    engine::Object* c = playerCaster.Get();
    // Beside the caster, never straight above or below it.
    const float r = e.random().Range(-0.5f, 0.5f);
    randx = r > 0 ? r + 0.75f : r - 0.75f;
    const float q = e.random().Range(-0.25f, 0.25f);
    randy = !kRow.pushedY ? q : q > 0 ? q + 0.25f : q - 0.5f;
    if (c != nullptr) transform().SetPosition(c->transform().Position());
    // Facing the viewer from the far end, showing its back from the near end; kept all battle.
    const bool front = cast.side == 1;
    dir = front ? 1 : -1;
    if (auto* drawing = object().template GetComponent<engine::SpriteRenderer>())
      drawing->SetSprite(front ? kRow.frontSprite : kRow.backSprite);
    if (kRow.frontChildOrder != 0)
      for (size_t i = 0; i < 2; ++i)
        if (engine::Object* child = object().GetChild(i))
          if (auto* r2 = child->template GetComponent<engine::SpriteRenderer>())
            r2->sortingOrder = front ? kRow.frontChildOrder : kRow.backChildOrder;
  }

  // Its template: its own picture, taken by side at its start, and children 0 and 1, whose
  // drawing order the entry sets by side: its wings. Its sides' pictures are drawn when a battle
  // scene with it in play is built, and it fires its shot's template.
  static std::array<ArtRef, 2> PrepareArt(engine::Engine& e, std::string_view path) {
    std::array<ArtRef, 2> wings;
    if constexpr (kRow.frontChildOrder != 0)
      for (int i = 0; i < 2; ++i)
        wings[i] = kit::PrepareArt(e, path, CompanionWingSprite(kRow.templateName, i));
    return wings;
  }
  static void Build(engine::Object& root, const std::array<ArtRef, 2>& wings) {
    root.AddComponent<engine::SpriteRenderer>().sortingOrder = tuning::kCompanionOrder;
    if constexpr (kRow.frontChildOrder != 0)
      for (int i = 0; i < 2; ++i)
        kit::DrawArt(root.engine().CreateObject("Wing" + std::to_string(i), &root), *wings[i],
                     kRow.frontChildOrder);
    root.AddComponent<Companion>();
  }
  static void RegisterMore(engine::Engine& e, const std::string& path) {
    battle::EffectRegistry& effects = battle::EffectRegistry::Of(e);
    effects.AddPrepare(path, [](engine::Engine& en) {
      en.assets().FindSprite(kRow.frontSprite);
      en.assets().FindSprite(kRow.backSprite);
    });
    effects.AddMade(path, kRow.shotTemplate);
  }

 protected:
  void OnUpdate() override {
    if (!started_) return;
    if (shot) StartRoutine(MakeShot());
    engine::Object* c = playerCaster.Get();
    // While the game stands still (a finished battle) the companion stays where it is.
    if (c == nullptr || engine().time().timeScale == 0) return;
    const engine::Vec3 p = transform().Position();
    const engine::Vec3 to = c->transform().Position();
    transform().SetPosition({p.x + (to.x + randx - p.x) * tuning::kFollowShare,
                             p.y + (to.y + randy - p.y) * tuning::kFollowShare, 0});
  }

 private:
  engine::Routine MakeShot() {
    shot = false;
    // Fired from where the companion is, for its caster: the shot's side is the companion's, and
    // it reads the caster's stats as they are now (a buff cast since counts).
    const engine::Vec3 at = transform().Position();
    battle::CastContext now = cast_.From(engine(), at);
    now.stats = profile::ProfileStore::Of(engine()).GetString(now.statsKey);
    now.atk = battle::effects::ReadAtk(now.stats);
    now.mag = battle::effects::ReadMag(now.stats);
    engine::Object& made = engine().Instantiate(kRow.shotTemplate, at);
    if (shotStart_ != nullptr) (*shotStart_)(made, now);
    co_await engine::WaitSeconds(kRow.period);
    shot = true;
  }

  bool started_ = false;
  battle::CastContext cast_;                          // who its shots are cast by
  const battle::EffectStarter* shotStart_ = nullptr;  // held by the engine's registry
};

}  // namespace skirmish::effects
