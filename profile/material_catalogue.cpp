/*
 * Holds the materials as one constant table and answers lookups on it. Because the rows stand in
 * id order with twelve to a tier, an id leads to its row and its tier by arithmetic alone, and a
 * tier leads to a block of twelve rows. Only the gathering place with its pick, and the picture
 * key, have to be searched for. Lookups that find nothing return nullptr or nullopt, and the
 * pointers they do return refer to the table itself, so they stay valid for the whole run.
 */
#include "profile/material_catalogue.h"

#include <array>

namespace skirmish::profile {
namespace {

// Row order matters: the row of id n must stand at index n - 1, since FindMaterial and
// GatheredMaterial index by id without comparing the id field. Within each block of twelve, every
// pairing of the four places with picks 1 to 3 occurs exactly once; a repeated pairing would hide
// the later row and leave another pairing with no material. A missing row would still compile, as
// the array fills its end with default materials of id 0. The picture key is stored because it
// isn't just the name without spaces: "Dense oil" has "DenseOil".
constexpr std::array<Material, kMaterialCatalogueSize> kMaterials{{
    {1, "Iron Ingot", "IronIngot", "A bar of plain iron, the smith's daily bread.",
     GatheringPlace::Mine, 1},
    {2, "Leather", "Leather", "Tanned hide, tough and supple.", GatheringPlace::Sea, 1},
    {3, "Wood", "Wood", "A sturdy length of timber.", GatheringPlace::Forest, 3},
    {4, "Glass", "Glass", "Clear glass that bends the light a little.", GatheringPlace::Space, 1},
    {5, "Dense oil", "DenseOil", "Thick black oil that never quite dries.", GatheringPlace::Space,
     2},
    {6, "Feather", "Feather", "A light feather that catches the wind.", GatheringPlace::Forest, 2},
    {7, "Copper Ingot", "CopperIngot", "Soft reddish metal, easy to shape.", GatheringPlace::Mine,
     3},
    {8, "Bone", "Bone", "A bleached bone, hard as stone.", GatheringPlace::Sea, 2},
    {9, "Cloth", "Cloth", "A roll of woven cloth.", GatheringPlace::Forest, 1},
    {10, "Magic Dust", "MagicDust", "Glittering dust that hums when shaken.", GatheringPlace::Mine,
     2},
    {11, "Rope", "Rope", "A coil of strong hemp rope.", GatheringPlace::Sea, 3},
    {12, "JACK-5", "JACK-5", "A small plug from some forgotten machine.", GatheringPlace::Space, 3},
    {13, "Sunlight", "Sunlight", "A warm glow caught in a jar.", GatheringPlace::Mine, 3},
    {14, "Steel Ingot", "SteelIngot", "Iron made hard and true.", GatheringPlace::Mine, 1},
    {15, "Magic Leather", "MagicLeather", "Leather that shrugs off sparks.", GatheringPlace::Sea,
     1},
    {16, "Soft Silk", "SoftSilk", "Silk so fine it slips through the fingers.",
     GatheringPlace::Forest, 3},
    {17, "Monster Fang", "MonsterFang", "A curved fang, still sharp.", GatheringPlace::Sea, 2},
    {18, "Paintings", "Paintings", "Bright pigments ground from forest flowers.",
     GatheringPlace::Forest, 1},
    {19, "Fragile Eye", "FragileEye", "A glassy eye that sees a little too much.",
     GatheringPlace::Sea, 3},
    {20, "Togoma Wood", "TogomaWood", "Dark wood that rings like metal.", GatheringPlace::Forest,
     2},
    {21, "DL6 chipset", "DL6Chipset", "A tiny board of circuits and lights.", GatheringPlace::Space,
     2},
    {22, "Silver Ingot", "SilverIngot", "Bright metal that wards off the night.",
     GatheringPlace::Mine, 2},
    {23, "Shaked Shadow", "ShakedShadow", "A shadow shaken loose from its owner.",
     GatheringPlace::Space, 1},
    {24, "Moonlight", "Moonlight", "A cold glow caught in a jar.", GatheringPlace::Space, 3},
    {25, "Golem Heart", "GolemHeart", "A stone heart that still beats slowly.",
     GatheringPlace::Mine, 1},
    {26, "Tungsten Ingot", "TungstenIngot", "Heavy metal that laughs at fire.",
     GatheringPlace::Mine, 3},
    {27, "Manticore Skin", "ManticoreSkin", "A striped hide bristling with spines.",
     GatheringPlace::Forest, 1},
    {28, "Jade", "Jade", "A green stone, cool to the touch.", GatheringPlace::Space, 1},
    {29, "Ruby", "Ruby", "A red gem with a spark at its core.", GatheringPlace::Space, 2},
    {30, "Boreal Wind", "BorealWind", "A breath of the far north, bottled.", GatheringPlace::Space,
     3},
    {31, "Primal Rock", "PrimalRock", "A stone older than the sea.", GatheringPlace::Sea, 1},
    {32, "Aether Fabric", "AetherFabric", "Cloth woven from the upper air.", GatheringPlace::Sea,
     2},
    {33, "Forged Bullets", "ForgedBullets", "A handful of carefully cast shot.",
     GatheringPlace::Forest, 2},
    {34, "Gold Ingot", "GoldIngot", "Soft, heavy and always welcome.", GatheringPlace::Mine, 2},
    {35, "Gorgon Leaf", "GorgonLeaf", "A leaf that turns to stone at dusk.", GatheringPlace::Forest,
     3},
    {36, "Roc Beak", "RocBeak", "The hooked beak of a giant bird.", GatheringPlace::Sea, 3},
    {37, "Sacred Feather", "SacredFeather", "A feather that glows in the dark.",
     GatheringPlace::Space, 1},
    {38, "Titanium Ingot", "TitaniumIngot", "Light as wood, strong as steel.", GatheringPlace::Mine,
     1},
    {39, "Archleather", "Archleather", "The finest leather a tanner can make.",
     GatheringPlace::Forest, 1},
    {40, "Dilithium Tissue", "DilithiumTissue", "A shimmering weave of crystal threads.",
     GatheringPlace::Sea, 1},
    {41, "Basilisk Claw", "BasiliskClaw", "A claw whose scratch stiffens the limbs.",
     GatheringPlace::Forest, 2},
    {42, "Saphire", "Saphire", "A deep blue gem from the sea floor.", GatheringPlace::Sea, 3},
    {43, "Battler Stone", "BattlerStone", "A stone worn smooth by a thousand fights.",
     GatheringPlace::Sea, 2},
    {44, "Naga Skin", "NagaSkin", "Scaled skin shed by a serpent folk.", GatheringPlace::Forest, 3},
    {45, "SL9 Motor", "SL9Motor", "A small motor that never stops spinning.", GatheringPlace::Space,
     2},
    {46, "Fortanite Ingot", "FortaniteIngot", "A rare alloy that hardens when struck.",
     GatheringPlace::Mine, 2},
    {47, "Rainbow Stone", "RainbowStone", "A stone that shows every colour in turn.",
     GatheringPlace::Mine, 3},
    {48, "Millenary Relic", "MillenaryRelic", "A relic a thousand years old.",
     GatheringPlace::Space, 3},
    {49, "Magma Core", "MagmaCore", "The molten heart of a mountain.", GatheringPlace::Mine, 1},
    {50, "Titanite", "Titanite", "A crystal that sharpens any blade.", GatheringPlace::Mine, 2},
    {51, "Holy Leather", "HolyLeather", "Leather blessed against all harm.", GatheringPlace::Forest,
     1},
    {52, "Shady Silk", "ShadySilk", "Silk spun from the dark between stars.", GatheringPlace::Space,
     2},
    {53, "Dark Orb", "DarkOrb", "An orb that swallows the light around it.", GatheringPlace::Space,
     1},
    {54, "Wyvern Scale", "WyvernScale", "A scale that turns aside any arrow.", GatheringPlace::Sea,
     1},
    {55, "Life Vial", "LifeVial", "A vial of something warm and living.", GatheringPlace::Sea, 2},
    {56, "Kraken Eye", "KrakenEye", "The huge eye of a deep-sea beast.", GatheringPlace::Sea, 3},
    {57, "Mecatech 777", "Mecatech777", "A marvel of clockwork and light.", GatheringPlace::Space,
     3},
    {58, "Bloody Ingot", "BloodyIngot", "Red metal that is warm to the touch.",
     GatheringPlace::Mine, 3},
    {59, "Pure Amber", "PureAmber", "Golden resin holding a tiny past.", GatheringPlace::Forest, 2},
    {60, "Ent Wood", "EntWood", "Wood from a tree that walked.", GatheringPlace::Forest, 3},
    {61, "Divine Platinum", "DivinePlatinum", "A metal the gods themselves mined.",
     GatheringPlace::Mine, 1},
    {62, "Superleather", "Superleather", "Leather no blade has ever cut.", GatheringPlace::Forest,
     1},
    {63, "Cursed Steel", "CursedSteel", "Steel that whispers to its wielder.", GatheringPlace::Mine,
     2},
    {64, "First Law Cloth", "FirstLawCloth", "Cloth woven before the world had rules.",
     GatheringPlace::Sea, 1},
    {65, "Devil Skull", "DevilSkull", "A horned skull with embers in its eyes.",
     GatheringPlace::Space, 2},
    {66, "Planetary Piece", "PlanetaryPiece", "A shard broken from a small world.",
     GatheringPlace::Space, 1},
    {67, "Angelic Diamond", "AngelicDiamond", "A diamond that sings when it is held.",
     GatheringPlace::Sea, 2},
    {68, "Dragon Scale", "DragonScale", "A scale from the greatest of beasts.",
     GatheringPlace::Forest, 2},
    {69, "Getronicite", "Getronicite", "A mineral found only in falling stars.",
     GatheringPlace::Space, 3},
    {70, "Phoenix Feather", "PhoenixFeather", "A feather that burns and is reborn.",
     GatheringPlace::Forest, 3},
    {71, "Radiant Soul", "RadiantSoul", "A soul that shines like the sun.", GatheringPlace::Sea, 3},
    {72, "Obsidium", "Obsidium", "The darkest, hardest stone there is.", GatheringPlace::Mine, 3},
}};

// Has a double l, unlike the table's own key; FindMaterialByPictureKey is where it is translated.
constexpr std::string_view kChestSpellingOfBasiliskClaw = "BasilliskClaw";

}  // namespace

// A view of the table, not a copy; callers can read the rows but not change them.
std::span<const Material> MaterialCatalogue() { return kMaterials; }

// Index arithmetic instead of a search. The range check comes first because id 0 would otherwise
// become a huge unsigned index.
const Material* FindMaterial(int id) {
  if (id < 1 || id > kMaterialCatalogueSize) return nullptr;
  return &kMaterials[static_cast<std::size_t>(id - 1)];
}

std::optional<int> MaterialTier(int id) {
  if (id < 1 || id > kMaterialCatalogueSize) return std::nullopt;
  // Adding 11 makes the integer division round up: id 12 gives 23 / 12 = 1, id 13 gives 24 / 12 =
  // 2 and id 72 gives 83 / 12 = 6.
  return (id + 11) / 12;
}

std::string MaterialPicturePath(const Material& material) {
  // The key is a string_view, which has to become a string before it can be joined on.
  return "Materials/" + std::string(material.pictureKey);
}

// Walks the rows in order and compares whole keys, case included. An unknown key gives nullptr, so
// callers must check before using the result.
const Material* FindMaterialByPictureKey(std::string_view key) {
  // Swapped before the search, so the table needs no second row for the other spelling and both
  // lead to id 41.
  if (key == kChestSpellingOfBasiliskClaw) key = "BasiliskClaw";
  for (const Material& material : kMaterials) {
    if (material.pictureKey == key) return &material;
  }
  return nullptr;
}

// Here `pick` counts 1 to 3 within one place, unlike MaterialOfTier, where it counts 1 to 12
// across the tier. For Sea, tier 3 and pick 2 the search covers ids 25 to 36 and stops at 32,
// Aether Fabric.
std::optional<int> GatheredMaterial(GatheringPlace place, int tier, int pick) {
  // With the tier held to 1..6, the ids tried below stay within 1..72 and the table index within
  // 0..71.
  if (tier < 1 || tier > kMaterialTiers || pick < 1 || pick > kMaterialPicks) return std::nullopt;
  // Tiers are twelve ids apart, so the cell is found among the tier's twelve ids.
  for (int id = (tier - 1) * 12 + 1; id <= tier * 12; ++id) {
    const Material& material = kMaterials[static_cast<std::size_t>(id - 1)];
    // Place and pick must both match; either alone fits several of the tier's rows.
    if (material.place == place && material.pick == pick) return id;
  }
  // Each tier has a row for every place and pick, so this is reached only by a place value outside
  // the enum.
  return std::nullopt;
}

// The names are string literals, so the returned view never dangles.
std::string_view GatheringPlaceName(GatheringPlace place) {
  switch (place) {
    case GatheringPlace::Mine:
      return "Mine";
    case GatheringPlace::Space:
      return "Space";
    case GatheringPlace::Sea:
      return "Sea";
    case GatheringPlace::Forest:
      return "Forest";
  }
  // A value outside the enumerators, such as a cast from a bad number, gives an empty name.
  return "";
}

const Material* MaterialOfTier(int tier, int pick) {
  // The limit for `pick` is 72 / 6 = 12. Without it, pick 13 of tier 1 would quietly return the
  // first material of tier 2.
  if (tier < 1 || tier > kMaterialTiers || pick < 1 ||
      pick > kMaterialCatalogueSize / kMaterialTiers)
    return nullptr;
  // Tier 3 and pick 5 give 12 x 2 + 5 = 29, Ruby.
  return FindMaterial(kMaterialCatalogueSize / kMaterialTiers * (tier - 1) + pick);
}

}  // namespace skirmish::profile
