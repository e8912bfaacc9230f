// Carried by skill-effect objects: how near the object's centre it hurts, for the opponent's
// sidestep (effects that shrink lower it over time).
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace skirmish::battle {

class RadiusDamage : public engine::Behaviour {
 public:
  float radius = 0;

  std::string TypeName() const override { return "RadiusDamage"; }
};

}  // namespace skirmish::battle
