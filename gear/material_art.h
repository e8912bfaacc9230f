// The placeholder pictures of the 72 materials, "Materials/" + the catalogue's picture key (and
// the chests' spelling "Materials/BasilliskClaw"): a badge whose outline tells the rarity tier,
// with a pictogram of what the material is (an ingot, a hide, a gem...) in the material's own
// colour. Within a tier no two materials share both pictogram and colour, so every picture tells
// its material apart.
#pragma once

#include "engine/render/sprite.h"

namespace engine {
class Engine;
}

namespace skirmish::gear {

inline constexpr int kMaterialArtSize = 96;

enum class MaterialMotif {
  Ingot,
  Hide,
  Log,
  Gem,
  Drop,
  Feather,
  Bone,
  Cloth,
  Dust,
  Rope,
  Chip,
  Sun,
  Moon,
  Fang,
  Painting,
  Eye,
  Cloud,
  Heart,
  Rock,
  Bullets,
  Leaf,
  Relic,
  Cog,
  Orb,
  Crystal,
  Scale,
  Skull,
  Planet,
};

struct MaterialLook {
  int id = 0;
  MaterialMotif motif = MaterialMotif::Ingot;
  engine::Color colour;
};

// The look of material `id` (1..72); nullptr outside.
const MaterialLook* FindMaterialLook(int id);

void RegisterMaterialArt(engine::Engine& engine);

}  // namespace skirmish::gear
