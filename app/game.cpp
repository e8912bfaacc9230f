#include "app/game.h"

#include "engine/core/engine.h"

namespace skirmish {

void RegisterGame(engine::Engine& /*engine*/) {
  // Each subsystem registers its scenes, templates and sprites here, e.g.
  //   profile::RegisterScenes(engine);
}

}  // namespace skirmish
