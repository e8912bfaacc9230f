/*
 * Compares what the chests show for each material with a literal table of ids, names and picture
 * paths. The rows up to id 60 are checked one by one against the catalogue entry of the same id,
 * while the last twelve are compared as a set, without regard to which id carries which pair. Two
 * closing checks make sure that the chests' spellings have not leaked into the catalogue.
 */
#include "rewards/chest_materials.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace skirmish::rewards {
namespace {

// The chests' material table: draw id 12 x (tier - 1) + pick, the name shown, the picture.
struct ChestRow {
  // Tier and pick both count from 1: id 41 is 12 x 3 + 5, the fifth material of tier 4, and id 72
  // is 12 x 5 + 12, the last of tier 6.
  int id;
  std::string name;
  std::string picture;
};
// The expected strings are written out rather than derived from the catalogue, so a changed name
// or path on either side makes the test fail. Rows 5, 21, 41 and 48 are the ones that exercise the
// chests' own spellings.
const std::vector<ChestRow> kChestTable = {
    {1, "Iron Ingot", "Materials/IronIngot"},
    {2, "Leather", "Materials/Leather"},
    {3, "Wood", "Materials/Wood"},
    {4, "Glass", "Materials/Glass"},
    {5, "Dense Oil", "Materials/DenseOil"},
    {6, "Feather", "Materials/Feather"},
    {7, "Copper Ingot", "Materials/CopperIngot"},
    {8, "Bone", "Materials/Bone"},
    {9, "Cloth", "Materials/Cloth"},
    {10, "Magic Dust", "Materials/MagicDust"},
    {11, "Rope", "Materials/Rope"},
    {12, "JACK-5", "Materials/JACK-5"},
    {13, "Sunlight", "Materials/Sunlight"},
    {14, "Steel Ingot", "Materials/SteelIngot"},
    {15, "Magic Leather", "Materials/MagicLeather"},
    {16, "Soft Silk", "Materials/SoftSilk"},
    {17, "Monster Fang", "Materials/MonsterFang"},
    {18, "Paintings", "Materials/Paintings"},
    {19, "Fragile Eye", "Materials/FragileEye"},
    {20, "Togoma Wood", "Materials/TogomaWood"},
    {21, "DL6 Chipset", "Materials/DL6Chipset"},
    {22, "Silver Ingot", "Materials/SilverIngot"},
    {23, "Shaked Shadow", "Materials/ShakedShadow"},
    {24, "Moonlight", "Materials/Moonlight"},
    {25, "Golem Heart", "Materials/GolemHeart"},
    {26, "Tungsten Ingot", "Materials/TungstenIngot"},
    {27, "Manticore Skin", "Materials/ManticoreSkin"},
    {28, "Jade", "Materials/Jade"},
    {29, "Ruby", "Materials/Ruby"},
    {30, "Boreal Wind", "Materials/BorealWind"},
    {31, "Primal Rock", "Materials/PrimalRock"},
    {32, "Aether Fabric", "Materials/AetherFabric"},
    {33, "Forged Bullets", "Materials/ForgedBullets"},
    {34, "Gold Ingot", "Materials/GoldIngot"},
    {35, "Gorgon Leaf", "Materials/GorgonLeaf"},
    {36, "Roc Beak", "Materials/RocBeak"},
    {37, "Sacred Feather", "Materials/SacredFeather"},
    {38, "Titanium Ingot", "Materials/TitaniumIngot"},
    {39, "Archleather", "Materials/Archleather"},
    {40, "Dilithium Tissue", "Materials/DilithiumTissue"},
    {41, "Basillisk Claw", "Materials/BasilliskClaw"},
    {42, "Saphire", "Materials/Saphire"},
    {43, "Battler Stone", "Materials/BattlerStone"},
    {44, "Naga Skin", "Materials/NagaSkin"},
    {45, "SL9 Motor", "Materials/SL9Motor"},
    {46, "Fortanite Ingot", "Materials/FortaniteIngot"},
    {47, "Rainbow Stone", "Materials/RainbowStone"},
    {48, "MillenaryRelic", "Materials/MillenaryRelic"},
    {49, "Magma Core", "Materials/MagmaCore"},
    {50, "Titanite", "Materials/Titanite"},
    {51, "Holy Leather", "Materials/HolyLeather"},
    {52, "Shady Silk", "Materials/ShadySilk"},
    {53, "Dark Orb", "Materials/DarkOrb"},
    {54, "Wyvern Scale", "Materials/WyvernScale"},
    {55, "Life Vial", "Materials/LifeVial"},
    {56, "Kraken Eye", "Materials/KrakenEye"},
    {57, "Mecatech 777", "Materials/Mecatech777"},
    {58, "Bloody Ingot", "Materials/BloodyIngot"},
    {59, "Pure Amber", "Materials/PureAmber"},
    {60, "Ent Wood", "Materials/EntWood"},
    {61, "Divine Platinum", "Materials/DivinePlatinum"},
    {62, "Superleather", "Materials/Superleather"},
    {63, "Cursed Steel", "Materials/CursedSteel"},
    {64, "Devil Skull", "Materials/DevilSkull"},
    {65, "Planetary Piece", "Materials/PlanetaryPiece"},
    {66, "Angelic Diamond", "Materials/AngelicDiamond"},
    {67, "Dragon Scale", "Materials/DragonScale"},
    {68, "Getronicite", "Materials/Getronicite"},
    {69, "Phoenix Feather", "Materials/PhoenixFeather"},
    {70, "First Law Cloth", "Materials/FirstLawCloth"},
    {71, "Radiant Soul", "Materials/RadiantSoul"},
    {72, "Obsidium", "Materials/Obsidium"},
};

TEST(ChestMaterials, ShowTheChestsOwnNamesAndPicturesForTheCataloguesMaterials) {
  // Six tiers of twelve. The loop below visits only the rows that exist, so without this count a
  // row lost from the first sixty would go unnoticed.
  ASSERT_EQ(kChestTable.size(), 72u);
  // Up to Legendary the chests and the catalogue number the materials alike: row by row.
  for (const ChestRow& row : kChestTable) {
    if (row.id > 60) continue;
    // Adds the id to the failure messages of this pass, since the checks below are the same for
    // each row.
    SCOPED_TRACE(row.id);
    const profile::Material* material = profile::FindMaterial(row.id);
    // An ASSERT, because the next lines dereference the pointer; the two EXPECTs after it let the
    // remaining rows run when one differs.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(ChestMaterialName(*material), row.name);
    EXPECT_EQ(ChestMaterialPicture(*material), row.picture);
  }
  // The game numbers the Mythic materials one way for every screen, so the chests draw the same
  // twelve, each under the chests' own name and picture.
  std::set<std::pair<std::string, std::string>> table, shown;
  // Name and picture are kept together as a pair, so a right name with another material's picture
  // still counts as a difference.
  for (const ChestRow& row : kChestTable)
    if (row.id > 60) table.insert({row.name, row.picture});
  for (int id = 61; id <= 72; ++id) {
    const profile::Material* material = profile::FindMaterial(id);
    ASSERT_NE(material, nullptr);
    shown.insert({std::string(ChestMaterialName(*material)), ChestMaterialPicture(*material)});
  }
  // Sets drop duplicates: if two ids showed the same pair, `shown` would hold eleven entries
  // against the table's twelve and the comparison would fail.
  EXPECT_EQ(shown, table);
  // The catalogue keeps its own spellings for the other screens.
  EXPECT_EQ(profile::FindMaterial(5)->name, "Dense oil");
  // The catalogue's path has a single l where the chests' has two. Ids 5 and 41 can be
  // dereferenced directly because the first loop has already asserted that both exist.
  EXPECT_EQ(profile::MaterialPicturePath(*profile::FindMaterial(41)), "Materials/BasiliskClaw");
}

}  // namespace
}  // namespace skirmish::rewards
