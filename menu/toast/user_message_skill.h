// The fixed-text toast: shows whatever text its template's label carries, then rises and fades
// out on the screen's Canvas like the message toast.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace skirmish::menu {

class UserMessageSkill : public engine::Behaviour {
 public:
  // Set when the toast starts; what a template carries is overwritten.
  float speed = 0;
  engine::Vec3 direction{};
  float fadeTime = 0;

  std::string TypeName() const override { return "UserMessageSkill"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace skirmish::menu
