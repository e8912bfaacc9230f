// The keys of the profile store, exactly as stored, and the texts some of them hold.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace skirmish::profile::keys {

// Account and settings. The password lives in the credential store only.
inline constexpr std::string_view kPlayerName = "PlayerName";
// The one key of kind Secret in AllKeys, which is how code walking the list can tell it from the
// ordinary values.
inline constexpr std::string_view kPlayerPassword = "PlayerPassword";
inline constexpr std::string_view kAudioVolume = "AudioVolume";

// Character creator choices (integers).
inline constexpr std::string_view kPlayerGender = "PlayerGender";
inline constexpr std::string_view kEyesColor = "EyesColor";
inline constexpr std::string_view kHairColor = "HairColor";
inline constexpr std::string_view kSkinColor = "SkinColor";
inline constexpr std::string_view kPlayerClass = "PlayerClass";

// The mirrored profile (texts), overwritten by every profile download.
inline constexpr std::string_view kExp = "Exp";
// Decimal text of 1 to 18 digits, like Exp, Gold, Gems and Crowns. ParseDecimalText gives the
// number, or nothing for a garbled text.
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kGold = "Gold";
inline constexpr std::string_view kGems = "Gems";
inline constexpr std::string_view kCrowns = "Crowns";
inline constexpr std::string_view kColor = "Color";
inline constexpr std::string_view kStats = "Stats";
// Three-digit skill ids joined by commas; a new fighter of class 2 starts with
// "004,005,006,000,000,000".
inline constexpr std::string_view kSkills = "Skills";
inline constexpr std::string_view kGear = "Gear";
// One digit each for Mine, Sea, Space and Forest: "0,3,6,1" puts Sea at level 3 and Space at 6.
inline constexpr std::string_view kPlaceLevels = "PlaceLevels";
// The text is the stored name itself, so a change of spelling would leave values saved under it
// unread.
inline constexpr std::string_view kClasesLevels = "ClasesLevels";
// The six gear inventories share one format, checked by IsGearInventory; only the key tells which
// kind of piece a text lists.
inline constexpr std::string_view kInventoryGearHelmets = "Inventory_Gear_Helmets";
inline constexpr std::string_view kInventoryGearArmors = "Inventory_Gear_Armors";
inline constexpr std::string_view kInventoryGearArms = "Inventory_Gear_Arms";
inline constexpr std::string_view kInventoryGearLegs = "Inventory_Gear_Legs";
inline constexpr std::string_view kInventoryGearWeapons = "Inventory_Gear_Weapons";
inline constexpr std::string_view kInventoryGearTrinkets = "Inventory_Gear_Trinkets";
inline constexpr std::string_view kInventorySkills = "Inventory_Skills";
// Each amount takes three digits and a comma, so the amount of material id 5 starts at offset 4 *
// 4 = 16. The last one has no comma: 72 * 4 - 1 = 287 characters.
inline constexpr std::string_view kInventoryMaterials = "Inventory_Materials";
// A date and time text, as is HoursChest4; IsDateTimeText checks both.
inline constexpr std::string_view kDailyChest10 = "DailyChest10";
inline constexpr std::string_view kHoursChest4 = "HoursChest4";
// A further mirrored key needs its constant here, an entry in kMirroredKeys, a row in AllKeys and
// a row in the format table of profile_formats.cpp. Without the last, IsValidMirroredValue rejects
// all its values.
inline constexpr std::string_view kHeros = "Heros";

// Hand-overs between scenes and panels.
inline constexpr std::string_view kUserMessage = "UserMessage";
inline constexpr std::string_view kResult = "Result";
inline constexpr std::string_view kCrownsAltered = "CrownsAltered";
inline constexpr std::string_view kStatsToSustract = "StatsToSustract";
inline constexpr std::string_view kSlotSkill = "SlotSkill";
inline constexpr std::string_view kSkillIDUnlock = "SkillIDUnlock";
inline constexpr std::string_view kEnemyData = "EnemyData";
inline constexpr std::string_view kEnemyGear = "EnemyGear";
inline constexpr std::string_view kEnemySkills = "EnemySkills";
inline constexpr std::string_view kEnemyColor = "EnemyColor";
inline constexpr std::string_view kEnemyStats = "EnemyStats";
inline constexpr std::string_view kEnemyName = "EnemyName";
inline constexpr std::string_view kEnemyStatsFight = "EnemyStatsFight";
inline constexpr std::string_view kStatsFight = "StatsFight";
inline constexpr std::string_view kManaBarRun = "ManaBarRun";
inline constexpr std::string_view kRaidBattleDamage = "RaidBattleDamage";
inline constexpr std::string_view kBossID = "BossID";
// Of kind Text, while BossID, RaidBattleDamage and RankValueRaid around it are Integer.
inline constexpr std::string_view kLifeBoss = "LifeBoss";
inline constexpr std::string_view kRankValueRaid = "RankValueRaid";
inline constexpr std::string_view kHeroID = "HeroID";
inline constexpr std::string_view kShop = "Shop";
inline constexpr std::string_view kAllowMat = "AllowMat";
// One text for each place, in the order of the Place enum.
inline constexpr std::string_view kInfoMatMine = "InfoMatMine";
inline constexpr std::string_view kInfoMatSea = "InfoMatSea";
inline constexpr std::string_view kInfoMatSpace = "InfoMatSpace";
inline constexpr std::string_view kInfoMatForest = "InfoMatForest";
inline constexpr std::string_view kEquipType = "EquipType";
inline constexpr std::string_view kIDToEquip = "IDToEquip";
// Each kind of piece has its own integer key, so a choice made for one does not overwrite
// another's.
inline constexpr std::string_view kHelmetIDToCraft = "HelmetIDToCraft";
inline constexpr std::string_view kArmorIDToCraft = "ArmorIDToCraft";
inline constexpr std::string_view kGauntletIDToCraft = "GauntletIDToCraft";
inline constexpr std::string_view kGrebeIDToCraft = "GrebeIDToCraft";
inline constexpr std::string_view kWeaponIDToCraft = "WeaponIDToCraft";
inline constexpr std::string_view kTrinketIDToCraft = "TrinketIDToCraft";

// Text covers numbers spelled as digits too. It is also the zero value, so a value-initialized
// KeyInfo reads as Text.
enum class KeyKind { Text, Integer, Secret };

// One row of AllKeys. The name views a string literal, so a copied row stays valid for the whole
// run.
struct KeyInfo {
  std::string_view name;
  KeyKind kind;
};

// All 64 keys with their kinds.
std::span<const KeyInfo> AllKeys();

// The 22 mirrored keys in the order of the profile download.
inline constexpr std::array<std::string_view, 22> kMirroredKeys = {
    kExp,
    kLevel,
    kGold,
    kGems,
    kColor,
    kStats,
    kSkills,
    kPlaceLevels,
    kGear,
    kCrowns,
    kClasesLevels,
    kInventoryGearHelmets,
    kInventoryGearArmors,
    kInventoryGearArms,
    kInventoryGearLegs,
    kInventoryGearWeapons,
    kInventoryGearTrinkets,
    kInventorySkills,
    kInventoryMaterials,
    kDailyChest10,
    kHoursChest4,
    kHeros,
};

}  // namespace skirmish::profile::keys

namespace skirmish::profile::values {

// `Result`
inline constexpr std::string_view kResultNone = "None";
inline constexpr std::string_view kResultBountyDaily = "BountyDaily";
inline constexpr std::string_view kResultBounty4Hours = "Bounty4Hours";
inline constexpr std::string_view kResultVictory = "Victory";
inline constexpr std::string_view kResultLose = "Lose";

// `CrownsAltered`
inline constexpr std::string_view kCrownsIncorrect = "Incorrect";
// A word rather than 0 or 1, since CrownsAltered is of kind Text.
inline constexpr std::string_view kCrownsCorrect = "Correct";

}  // namespace skirmish::profile::values
