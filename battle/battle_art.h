// Placeholder art of the arena: the floor, walls, the training dummy, the fighter's shadow and
// immobile marker, and the battle HUD's frames ("Arena/..." sprites).
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::battle {

void RegisterBattleArt(engine::Engine& engine);

}  // namespace skirmish::battle
