// The companions: made at their caster, they keep to a small random offset beside it for the rest
// of the battle and fire a shot of their own at a fixed period, each shot started with the
// caster's name so that it counts as the caster's. Each is a `Companion` over its row of
// `kCompanions` (companions.cpp).
#pragma once

#include <span>
#include <string>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "skills/effects/companion_tuning.h"

namespace skirmish::effects {

// The companions' rows, in skill-id order.
std::span<const tuning::CompanionRow> CompanionRows();
const tuning::CompanionRow& CompanionRowOf(int id);

template <int Id>
class Companion : public engine::Behaviour {
 public:
  engine::ObjectRef playerCaster;
  float randx = 0;
  float randy = 0;
  int dir = 0;
  bool shot = true;

  std::string TypeName() const override { return std::string(Row().behaviourClass); }

  void StartFairy(const battle::CastContext& cast) requires(Id == 9) { Begin(cast); }

  static const tuning::CompanionRow& Row() { return CompanionRowOf(Id); }

 protected:
  void OnUpdate() override;

 private:
  void Begin(const battle::CastContext& cast);
  engine::Routine MakeShot();

  const tuning::CompanionRow* row_ = nullptr;
  battle::CastContext cast_;                          // who its shots are cast by
  const battle::EffectStarter* shotStart_ = nullptr;  // held by the engine's registry
};

using EggFairyOffline = Companion<9>;

}  // namespace skirmish::effects
