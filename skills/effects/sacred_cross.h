// The sacred cross: it holds its caster still, stands 3 units in front of it toward the other
// end of the arena, hits the first fighter or dummy that touches it once (damage type 3) and
// fades out; then it frees its caster and is gone. The rooting is held by a
// `battle::FighterGuard`, so a cross taken away before its fade ends still frees its caster.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "battle/fighter_guard.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace skirmish::effects {

class SacredCrossOffline : public engine::Behaviour {
 public:
  float dmg = 0;
  float playerAtk = 0;
  std::string nameplay;
  float playerMag = 0;
  int cost = 0;
  bool dmgDone = false;
  float RealSpd = 0;
  float fadeTime = 0;  // seconds of the fade; from the template
  engine::ObjectRef playerCaster;
  std::string getStats;

  std::string TypeName() const override { return "SacredCrossOffline"; }

  void StartSacredCross(const battle::CastContext& cast);
  engine::Routine Fadeout();
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  battle::FighterGuard rooting_;
  engine::SpriteRenderer* sprite_ = nullptr;  // own component
};

}  // namespace skirmish::effects
