/*
 * Holds the material rows in id order and turns an id, or a tier and a pick, into a pointer to one
 * of them. Because the row at index i carries id i + 1, a lookup is plain indexing with no search.
 * The tier and pick overload checks its two ranges, works out the id and hands it to the id
 * overload, so the array is indexed in one place. The rows are constant and last as long as the
 * program, so a caller may keep a pointer once it has tested it for nullptr.
 */
#include "profile/material_table.h"

namespace skirmish::profile {

// A row's position must stay its id minus 1: FindMaterial goes by position and does not compare
// the id field, so a row inserted or moved out of order would make lookups return another
// material. The pick starts again at 1 after each twelfth row, as {13, 2, 1} follows {12, 1, 12}.
const std::array<MaterialRow, 72> kMaterialTable{{
    {1, 1, 1, "Iron Ingot", "Materials/IronIngot"},
    {2, 1, 2, "Leather", "Materials/Leather"},
    {3, 1, 3, "Wood", "Materials/Wood"},
    {4, 1, 4, "Glass", "Materials/Glass"},
    {5, 1, 5, "Dense Oil", "Materials/DenseOil"},
    {6, 1, 6, "Feather", "Materials/Feather"},
    {7, 1, 7, "Copper Ingot", "Materials/CopperIngot"},
    {8, 1, 8, "Bone", "Materials/Bone"},
    {9, 1, 9, "Cloth", "Materials/Cloth"},
    {10, 1, 10, "Magic Dust", "Materials/MagicDust"},
    {11, 1, 11, "Rope", "Materials/Rope"},
    {12, 1, 12, "JACK-5", "Materials/JACK-5"},
    {13, 2, 1, "Sunlight", "Materials/Sunlight"},
    {14, 2, 2, "Steel Ingot", "Materials/SteelIngot"},
    {15, 2, 3, "Magic Leather", "Materials/MagicLeather"},
    {16, 2, 4, "Soft Silk", "Materials/SoftSilk"},
    {17, 2, 5, "Monster Fang", "Materials/MonsterFang"},
    {18, 2, 6, "Paintings", "Materials/Paintings"},
    {19, 2, 7, "Fragile Eye", "Materials/FragileEye"},
    {20, 2, 8, "Togoma Wood", "Materials/TogomaWood"},
    {21, 2, 9, "DL6 Chipset", "Materials/DL6Chipset"},
    {22, 2, 10, "Silver Ingot", "Materials/SilverIngot"},
    {23, 2, 11, "Shaked Shadow", "Materials/ShakedShadow"},
    {24, 2, 12, "Moonlight", "Materials/Moonlight"},
    {25, 3, 1, "Golem Heart", "Materials/GolemHeart"},
    {26, 3, 2, "Tungsten Ingot", "Materials/TungstenIngot"},
    {27, 3, 3, "Manticore Skin", "Materials/ManticoreSkin"},
    {28, 3, 4, "Jade", "Materials/Jade"},
    {29, 3, 5, "Ruby", "Materials/Ruby"},
    {30, 3, 6, "Boreal Wind", "Materials/BorealWind"},
    {31, 3, 7, "Primal Rock", "Materials/PrimalRock"},
    {32, 3, 8, "Aether Fabric", "Materials/AetherFabric"},
    {33, 3, 9, "Forged Bullets", "Materials/ForgedBullets"},
    {34, 3, 10, "Gold Ingot", "Materials/GoldIngot"},
    {35, 3, 11, "Gorgon Leaf", "Materials/GorgonLeaf"},
    {36, 3, 12, "Roc Beak", "Materials/RocBeak"},
    {37, 4, 1, "Sacred Feather", "Materials/SacredFeather"},
    {38, 4, 2, "Titanium Ingot", "Materials/TitaniumIngot"},
    {39, 4, 3, "Archleather", "Materials/Archleather"},
    {40, 4, 4, "Dilithium Tissue", "Materials/DilithiumTissue"},
    {41, 4, 5, "Basillisk Claw", "Materials/BasilliskClaw"},
    {42, 4, 6, "Saphire", "Materials/Saphire"},
    {43, 4, 7, "Battler Stone", "Materials/BattlerStone"},
    {44, 4, 8, "Naga Skin", "Materials/NagaSkin"},
    {45, 4, 9, "SL9 Motor", "Materials/SL9Motor"},
    {46, 4, 10, "Fortanite Ingot", "Materials/FortaniteIngot"},
    {47, 4, 11, "Rainbow Stone", "Materials/RainbowStone"},
    {48, 4, 12, "MillenaryRelic", "Materials/MillenaryRelic"},
    {49, 5, 1, "Magma Core", "Materials/MagmaCore"},
    {50, 5, 2, "Titanite", "Materials/Titanite"},
    {51, 5, 3, "Holy Leather", "Materials/HolyLeather"},
    {52, 5, 4, "Shady Silk", "Materials/ShadySilk"},
    {53, 5, 5, "Dark Orb", "Materials/DarkOrb"},
    {54, 5, 6, "Wyvern Scale", "Materials/WyvernScale"},
    {55, 5, 7, "Life Vial", "Materials/LifeVial"},
    {56, 5, 8, "Kraken Eye", "Materials/KrakenEye"},
    {57, 5, 9, "Mecatech 777", "Materials/Mecatech777"},
    {58, 5, 10, "Bloody Ingot", "Materials/BloodyIngot"},
    {59, 5, 11, "Pure Amber", "Materials/PureAmber"},
    {60, 5, 12, "Ent Wood", "Materials/EntWood"},
    {61, 6, 1, "Divine Platinum", "Materials/DivinePlatinum"},
    {62, 6, 2, "Superleather", "Materials/Superleather"},
    {63, 6, 3, "Cursed Steel", "Materials/CursedSteel"},
    {64, 6, 4, "Devil Skull", "Materials/DevilSkull"},
    {65, 6, 5, "Planetary Piece", "Materials/PlanetaryPiece"},
    {66, 6, 6, "Angelic Diamond", "Materials/AngelicDiamond"},
    {67, 6, 7, "Dragon Scale", "Materials/DragonScale"},
    {68, 6, 8, "Getronicite", "Materials/Getronicite"},
    {69, 6, 9, "Phoenix Feather", "Materials/PhoenixFeather"},
    {70, 6, 10, "First Law Cloth", "Materials/FirstLawCloth"},
    {71, 6, 11, "Radiant Soul", "Materials/RadiantSoul"},
    {72, 6, 12, "Obsidium", "Materials/Obsidium"},
}};

const MaterialRow* FindMaterial(int id) {
  // The size is cast to int so that both sides of the comparison are signed. Ids 0 and 73 both end
  // here.
  if (id < 1 || id > static_cast<int>(kMaterialTable.size())) return nullptr;
  // Id 1 is element 0 and id 72 is element 71. The check above has to come first, since an id of 0
  // would turn into a huge unsigned index.
  return &kMaterialTable[static_cast<std::size_t>(id - 1)];
}

const MaterialRow* FindMaterial(int tier, int pick) {
  // Both parts need their own check, because a bad pair can still give an id in range: tier 1 with
  // pick 13 would work out to 13, the row of tier 2, pick 1.
  if (tier < 1 || tier > kMaterialTiers || pick < 1 || pick > kMaterialsPerTier) return nullptr;
  // Tier 3, pick 4 gives 12 * 2 + 4 = 28, the row of Jade.
  return FindMaterial(kMaterialsPerTier * (tier - 1) + pick);
}

}  // namespace skirmish::profile
