#include "skills/effects/companions.h"

#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"

namespace skirmish::effects {

namespace {
// clang-format off
constexpr tuning::CompanionRow kCompanions[] = {
    {9, "EggFairyOffline", "StartFairy", "EggFairy",
        "SkillsAnimated/EggFairyFront", "SkillsAnimated/EggFairyBack", false, 0, 0,
        "SkillsPrefabsOffline/MagicDart", "MagicDartOffline", "StartMagicDart", 2},
};
// clang-format on
}  // namespace

std::span<const tuning::CompanionRow> CompanionRows() { return kCompanions; }

const tuning::CompanionRow& CompanionRowOf(int id) {
  for (const tuning::CompanionRow& row : kCompanions)
    if (row.id == id) return row;
  return kCompanions[0];
}

template <int Id>
void Companion<Id>::Begin(const battle::CastContext& cast) {
  engine::Engine& e = engine();
  row_ = &Row();
  cast_ = cast;
  playerCaster = cast.caster;
  // Its shot's start, found once: every shot after that is a call.
  shotStart_ = battle::EffectRegistry::Of(e).Find(row_->shotClass, row_->shotMethod);
  engine::Object* c = playerCaster.Get();
  // Beside the caster, never straight above or below it.
  const float r = e.random().Range(-0.5f, 0.5f);
  randx = r > 0 ? r + 0.75f : r - 0.75f;
  const float q = e.random().Range(-0.25f, 0.25f);
  randy = !row_->pushedY ? q : q > 0 ? q + 0.25f : q - 0.5f;
  if (c != nullptr) transform().SetPosition(c->transform().Position());
  // Facing the viewer from the far end, showing its back from the near end; kept all battle.
  const bool front = cast.side == 1;
  dir = front ? 1 : -1;
  if (auto* drawing = object().template GetComponent<engine::SpriteRenderer>())
    drawing->SetSprite(front ? row_->frontSprite : row_->backSprite);
  if (row_->frontChildOrder != 0)
    for (size_t i = 0; i < 2; ++i)
      if (engine::Object* child = object().GetChild(i))
        if (auto* r2 = child->template GetComponent<engine::SpriteRenderer>())
          r2->sortingOrder = front ? row_->frontChildOrder : row_->backChildOrder;
}

template <int Id>
void Companion<Id>::OnUpdate() {
  if (row_ == nullptr) return;  // not started yet
  if (shot) StartRoutine(MakeShot());
  engine::Object* c = playerCaster.Get();
  // While the game stands still (a finished battle) the companion stays where it is.
  if (c == nullptr || engine().time().timeScale == 0) return;
  const engine::Vec3 p = transform().Position();
  const engine::Vec3 to = c->transform().Position();
  transform().SetPosition({p.x + (to.x + randx - p.x) * tuning::kFollowShare,
                           p.y + (to.y + randy - p.y) * tuning::kFollowShare, 0});
}

template <int Id>
engine::Routine Companion<Id>::MakeShot() {
  shot = false;
  // Fired from where the companion is, for its caster: the shot's side is the companion's.
  const engine::Vec3 at = transform().Position();
  engine::Object& made = engine().Instantiate(row_->shotTemplate, at);
  if (shotStart_ != nullptr) (*shotStart_)(made, cast_.From(engine(), at));
  co_await engine::WaitSeconds(row_->period);
  shot = true;
}

template class Companion<9>;

}  // namespace skirmish::effects
