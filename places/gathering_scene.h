// The four gathering scenes, "Mine", "Sea", "Space" and "Forest", built from their rows: the
// spawner, the pick area or the paths of the materials, the found-material popup, the scene menu
// and, in the Mine, the panning camera; and the pictures of their material objects.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::places {

void RegisterPlaceScenes(engine::Engine& engine);

}  // namespace skirmish::places
