// The opponent's patrol-field sensor: entering a field tagged "Finish" reverses the opponent's
// vertical patrol on 4 draws in 11.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace skirmish::battle {

class DetectTriggerFields : public engine::Behaviour {
 public:
  int rndChange = 0;

  std::string TypeName() const override { return "DetectTriggerFields"; }

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace skirmish::battle
