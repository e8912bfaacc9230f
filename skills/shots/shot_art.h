// Drawn looks of the volley pieces that the engine's generic effect shapes do not cover. Like
// those, everything that flies points up (towards the top of the image) and has its pivot at the
// centre.
#pragma once

#include "engine/render/sprite.h"

namespace skirmish::shots::art {

enum class PieceShape {
  Shuriken,  // a four-pointed throwing star with a hole (size x size)
  Dagger,    // blade, guard, grip and pommel (size/3 wide, size tall)
  Ghost,     // a hooded wisp with a ragged hem and two eyes (size wide, 1.2 x size tall)
  Ghoul,     // a hunched grey-green head with claws and glowing eyes, facing up (size x size)
  Flame,     // a tongue of fire with a hot core (size wide, 1.5 x size tall)
  Rock,      // a lumpy boulder (size x size)
  Hammer,    // a war hammer, head up (size/2 wide, size tall)
  Chakram,   // a bladed ring (size x size)
  // The engine's generic shapes.
  Arrow,
  Wave,  // its crescent: a shock wave or a blade of air
  Shard,
  Orb,
  Bolt,
  Ring,
};

engine::Sprite MakePieceSprite(PieceShape shape, engine::Color colour, int size);

}  // namespace skirmish::shots::art
