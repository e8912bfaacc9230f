// The one table of the 72 crafting materials: id 1 to 72, rarity tier 1 to 6 and the pick 1 to 12
// within the tier (id = 12 x (tier - 1) + pick), the display name and the picture's asset path.
// The reward chests, the material inventory and the shop all count materials by this id.
#pragma once

#include <array>
#include <string_view>

namespace skirmish::profile {

struct MaterialRow {
  int id;
  int tier;
  int pick;
  std::string_view name;
  std::string_view picture;
};

inline constexpr int kMaterialTiers = 6;
inline constexpr int kMaterialsPerTier = 12;

extern const std::array<MaterialRow, 72> kMaterialTable;

// The row of `id` 1..72; nullptr for any other id.
const MaterialRow* FindMaterial(int id);
// The row of `tier` 1..6 and `pick` 1..12; nullptr outside.
const MaterialRow* FindMaterial(int tier, int pick);

}  // namespace skirmish::profile
