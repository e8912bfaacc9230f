// The floating number above a fighter after a hit or a heal: rises slowly and fades out.
#pragma once

#include <string>

#include "engine/assets/assets.h"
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

// A fighter's floating-number template, found by its path at the first number and kept, so a hit
// or a heal looks no template up by its path.
class FloatingNumber {
 public:
  // Creates the number template `templatePath` above `target` showing `amount`; nothing when
  // there is no such template.
  void Show(engine::Object& target, const std::string& templatePath, float amount);

 private:
  std::string path_;
  const engine::TemplateFactory* factory_ = nullptr;
  std::string instanceName_;  // as an instance by the path is named
};

}  // namespace skirmish::battle
