// A fighter's name tag: it stands over the fighter's head, but where that would reach the bars at
// the top of the battle screen it drops under the fighter's feet, so it never covers a bar.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace skirmish::battle {

class NameTag : public engine::Behaviour {
 public:
  float above = 0;     // the tag's height over its fighter's feet, in world units
  float below = 0.3f;  // its depth under them when it must keep clear of the bars
  float ceiling = 0;   // the highest world y the tag's centre may take over the head

  std::string TypeName() const override { return "NameTag"; }

 protected:
  void OnUpdate() override;
};

}  // namespace skirmish::battle
