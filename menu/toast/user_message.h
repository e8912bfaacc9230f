// The message toast: shows the profile value `UserMessage` as it stands when the toast starts,
// then rises and fades out on the screen's Canvas.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace skirmish::menu {

class UserMessage : public engine::Behaviour {
 public:
  // Set when the toast starts; what a template carries is overwritten.
  float speed = 0;
  engine::Vec3 direction{};
  float fadeTime = 0;

  std::string TypeName() const override { return "UserMessage"; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace skirmish::menu
