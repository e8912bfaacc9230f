// Switches the login screen between its two panels; one is shown at a time.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
}

namespace skirmish::menu {

class SwapMenu : public engine::Behaviour {
 public:
  engine::ObjectRef LoginMenu;
  engine::ObjectRef RegisterMenu;

  std::string TypeName() const override { return "SwapMenu"; }

  // To the login panel.
  void StartSwapRight();
  // To the register panel.
  void StartSwapLeft();
};

}  // namespace skirmish::menu
