// The server-maintenance panel: shown (freezing the game) when the server is down for upkeep;
// its button starts the game over from the launcher.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
}

namespace skirmish::menu {

class InternetConnection : public engine::Behaviour {
 public:
  engine::ObjectRef serverUnderMaintenance;

  std::string TypeName() const override { return "InternetConnection"; }

  // Shows the panel and sets the global time scale to 0.
  void Maintenance();
  // Loads "Launcher".
  void Return();
};

}  // namespace skirmish::menu
