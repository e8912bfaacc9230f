/*
 * Pairs each store key with the kind of value it holds and hands out the whole list as a read-only
 * span.
 */
#include "profile/profile_keys.h"

namespace skirmish::profile::keys {
namespace {

using enum KeyKind;

// An extra row fails to compile, but a missing one would leave a last element with an empty name
// and kind Text, so the size has to change with the list. The kind follows how a value is held,
// not what it means: Gold and Level are Text although they spell numbers.
constexpr std::array<KeyInfo, 64> kAllKeys = {{
    {kPlayerName, Text},
    {kPlayerPassword, Secret},
    {kAudioVolume, Integer},
    {kPlayerGender, Integer},
    {kEyesColor, Integer},
    {kHairColor, Integer},
    {kSkinColor, Integer},
    {kPlayerClass, Integer},
    {kExp, Text},
    {kLevel, Text},
    {kGold, Text},
    {kGems, Text},
    {kCrowns, Text},
    {kColor, Text},
    {kStats, Text},
    {kSkills, Text},
    {kGear, Text},
    {kPlaceLevels, Text},
    {kClasesLevels, Text},
    {kInventoryGearHelmets, Text},
    {kInventoryGearArmors, Text},
    {kInventoryGearArms, Text},
    {kInventoryGearLegs, Text},
    {kInventoryGearWeapons, Text},
    {kInventoryGearTrinkets, Text},
    {kInventorySkills, Text},
    {kInventoryMaterials, Text},
    {kDailyChest10, Text},
    {kHoursChest4, Text},
    {kHeros, Text},
    {kUserMessage, Text},
    {kResult, Text},
    {kCrownsAltered, Text},
    {kStatsToSustract, Text},
    {kSlotSkill, Integer},
    {kSkillIDUnlock, Integer},
    {kEnemyData, Text},
    {kEnemyGear, Text},
    {kEnemySkills, Text},
    {kEnemyColor, Text},
    {kEnemyStats, Text},
    {kEnemyName, Text},
    {kEnemyStatsFight, Text},
    {kStatsFight, Text},
    {kManaBarRun, Integer},
    {kRaidBattleDamage, Integer},
    {kBossID, Integer},
    {kLifeBoss, Text},
    {kRankValueRaid, Integer},
    {kHeroID, Integer},
    {kShop, Text},
    {kAllowMat, Integer},
    {kInfoMatMine, Text},
    {kInfoMatSea, Text},
    {kInfoMatSpace, Text},
    {kInfoMatForest, Text},
    {kEquipType, Text},
    {kIDToEquip, Integer},
    {kHelmetIDToCraft, Integer},
    {kArmorIDToCraft, Integer},
    {kGauntletIDToCraft, Integer},
    {kGrebeIDToCraft, Integer},
    {kWeaponIDToCraft, Integer},
    {kTrinketIDToCraft, Integer},
}};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const KeyInfo> AllKeys() { return kAllKeys; }

}  // namespace skirmish::profile::keys
