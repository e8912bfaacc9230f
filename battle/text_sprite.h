// Text drawn into a sprite, for the few texts that stand in the arena rather than on the HUD
// (damage numbers, the fighter's name).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::battle {

// `text` centred in a width x height picture at 100 pixels per unit, with a dark shadow.
std::shared_ptr<const engine::Sprite> MakeTextSprite(std::string_view text, engine::Color colour,
                                                     int width, int height, int pixelSize);

// A sprite id apart from the asset store's, for pictures made here.
uint64_t NextTextSpriteId();

}  // namespace skirmish::battle
