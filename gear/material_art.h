// The placeholder pictures of the 72 materials, "Materials/" + the catalogue's picture key (and
// the chests' spelling "Materials/BasilliskClaw"): a badge in the material's own colour, shaped by
// its rarity tier, with the material's initials.
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::gear {

inline constexpr int kMaterialArtSize = 96;

void RegisterMaterialArt(engine::Engine& engine);

}  // namespace skirmish::gear
