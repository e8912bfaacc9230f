// The opponent's vision circle, a trigger child of the opponent.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace skirmish::battle {

// The opponent's vision circle (a trigger child): hands what enters and leaves it to the
// opponent's vision list, since contacts reach only the colliding object's own behaviours.
class VisionCircle : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "VisionCircle"; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace skirmish::battle
