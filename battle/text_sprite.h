// Text drawn into a sprite, for the few texts that stand in the arena rather than on the HUD
// (damage numbers, the fighter's name).
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace skirmish::battle {

// `text` centred in a width x height picture at 100 pixels per unit, with a dark shadow.
std::shared_ptr<const engine::Sprite> MakeTextSprite(std::string_view text, engine::Color colour,
                                                     int width, int height, int pixelSize);

}  // namespace skirmish::battle
