// The floating number above a fighter after a hit or a heal: rises slowly and fades out.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vec.h"

namespace engine {
class Object;
}

namespace skirmish::battle {

class DmgText : public engine::Behaviour {
 public:
  float dmg = 0;
  float speed = 0;
  engine::Vec3 direction{};
  float fadeTime = 0;

  std::string TypeName() const override { return "DmgText"; }

  void InitiateText(float amount, engine::Object& target);
  // The number's text: rounded half to even, a leading minus when negative.
  static std::string FormatAmount(float amount);

 protected:
  void OnUpdate() override;

 private:
  engine::Routine Fade();
};

// Creates the number template `templatePath` above `target` showing `amount`; nothing when the
// fighter has no such template.
void ShowAmount(engine::Object& target, const std::string& templatePath, float amount);

}  // namespace skirmish::battle
