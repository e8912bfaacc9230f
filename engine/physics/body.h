// A moving body (a fighter). Its object's solid colliders are pushed out of the solid colliders
// of objects without a live body (the arena walls) every physics step, and both sides hear
// OnCollisionEnter/Exit. Game code moves the object by setting its transform; the step only
// takes it back out of walls: no velocity, no bounce.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

class Body : public Component {
 public:
  std::string TypeName() const override { return "Body"; }
  // Active and enabled. A switched-off body leaves its object as solid as a wall.
  bool live() const { return live_; }

 protected:
  void OnEnable() override { live_ = true; }
  void OnDisable() override { live_ = false; }

 private:
  bool live_ = false;
};

}  // namespace engine
