// Registers the shots of this folder on an engine: their object templates under
// "SkillsPrefabsOffline/", their art under "Effects/" (drawn when a battle scene loads) and their
// start methods in the engine's effect registry under the names of their rows.
#pragma once

#include <span>

#include "skills/shots/shot_kit.h"

namespace engine {
class Engine;
}

namespace skirmish::shots {

void RegisterShots(engine::Engine& engine);

// Every shot row of this folder: the row-made ones, then the hand-written.
std::span<const ShotRow> SelfCastRows();
std::span<const ShotRow> OwnFlightRows();

}  // namespace skirmish::shots
