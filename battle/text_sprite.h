// Text drawn into a sprite, for the few texts that stand in the arena rather than on the HUD
// (damage numbers, the fighter's name, the buffs' stat labels).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {
class Engine;
}

namespace skirmish::battle {

// `text` centred in a width x height picture at 100 pixels per unit, with a dark shadow, drawn
// now. It has no id: for a picture the asset store keeps (and numbers) itself.
engine::Sprite DrawTextSprite(std::string_view text, engine::Color colour, int width, int height,
                              int pixelSize);

// The same picture, drawn the first time the engine asks for it and kept with the engine.
std::shared_ptr<const engine::Sprite> MakeTextSprite(engine::Engine& engine, std::string_view text,
                                                     engine::Color colour, int width, int height,
                                                     int pixelSize);

// A sprite id of the engine's apart from its asset store's, for pictures made here.
uint64_t NextTextSpriteId(engine::Engine& engine);

}  // namespace skirmish::battle
