// The 72 crafting materials: display name, picture, rarity tier, description and the one gathering
// place, tier and pick at which the found-material popup hands each out. Plain constant data with
// no engine dependency, so the rewards, the shop, the gathering places, the material panel and the
// game server all read this one table. An id (1..72) is also the material's cell in the materials
// inventory string and its number in recipes and shop offers.
//
// The seven Mythic materials whose ids the gathering lookup leaves open take 64..70 in the
// lookup's order: First Law Cloth 64, Devil Skull 65, Planetary Piece 66, Angelic Diamond 67,
// Dragon Scale 68, Getronicite 69, Phoenix Feather 70. Every reader uses that numbering.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace skirmish::profile {

inline constexpr int kMaterialCatalogueSize = 72;
inline constexpr int kMaterialTiers = 6;
inline constexpr int kMaterialPicks = 3;

// In the order the gathering lookup compares them.
enum class GatheringPlace { Mine = 0, Space, Sea, Forest };
inline constexpr int kGatheringPlaceCount = 4;

struct Material {
  int id = 0;
  std::string_view name;         // as the game shows it ("Dense oil", "DL6 chipset")
  std::string_view pictureKey;   // the sprite is "Materials/" + key
  std::string_view description;  // the material panel's text
  GatheringPlace place = GatheringPlace::Mine;
  int pick = 1;  // 1..3
};

// Ids 1..72, in id order.
std::span<const Material> MaterialCatalogue();
// nullptr for an id outside 1..72.
const Material* FindMaterial(int id);
// 1 Common .. 6 Mythic: twelve ids to a tier; nothing outside 1..72.
std::optional<int> MaterialTier(int id);
// The material a reward draws by tier (1..6) and pick (1..12 within the tier): id 12 x (tier - 1)
// + pick; nullptr outside those ranges.
const Material* MaterialOfTier(int tier, int pick);
// "Materials/" + the picture key.
std::string MaterialPicturePath(const Material& material);
// The material with this picture key. The reward chests spell one key "BasilliskClaw"; it names
// the same material as "BasiliskClaw".
const Material* FindMaterialByPictureKey(std::string_view key);
// The found-material popup's lookup: the material handed out at `place` for `tier` (1..6) and
// `pick` (1..3); nothing outside those ranges.
std::optional<int> GatheredMaterial(GatheringPlace place, int tier, int pick);
std::string_view GatheringPlaceName(GatheringPlace place);  // "Mine", "Space", "Sea", "Forest"

}  // namespace skirmish::profile
