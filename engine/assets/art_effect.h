// Skill-effect sprites in an element's colour. Everything that flies is drawn pointing up (towards
// the top of the image), the direction an effect turned along its path faces. Pivot at the centre.
#pragma once

#include "engine/render/sprite.h"

namespace engine::art {

enum class EffectShape {
  Orb,      // a glowing ball with a bright core (size x size)
  Bolt,     // a zigzag lightning bolt (size/2 wide, size tall)
  Arrow,    // shaft, head and fletching (size/4 wide, size tall)
  Ring,     // a glowing circular band (size x size)
  WaveArc,  // a crescent bulging upwards (size wide, size/2 tall)
  Puddle,   // a blotchy translucent pool with highlights (size wide, size/2 tall)
  Shard,    // a long crystal with a light facet (size/3 wide, size tall)
};

Sprite MakeEffectSprite(EffectShape kind, Color element, int size);

}  // namespace engine::art
