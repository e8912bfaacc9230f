/*
 * Judges whether a text has the format its profile key calls for, using a table that pairs each
 * key with a check function, and parses decimal texts. The table's number keys and
 * ParseDecimalText share IsDecimalText, so a number that passes the check also parses.
 */
#include "profile/profile_formats.h"

#include <algorithm>
#include <array>

#include "profile/class_levels.h"
#include "profile/colour_string.h"
#include "profile/date_time_text.h"
#include "profile/gear_inventory.h"
#include "profile/gear_string.h"
#include "profile/heroes_string.h"
#include "profile/materials_inventory.h"
#include "profile/place_levels.h"
#include "profile/profile_keys.h"
#include "profile/skills_inventory.h"
#include "profile/skills_string.h"
#include "profile/stats_string.h"

namespace skirmish::profile {
namespace {

// Gives the colour reader the bool signature the table needs.
bool IsColourText(std::string_view text) { return ReadColourString(text).has_value(); }

struct MirroredFormat {
  std::string_view key;
  bool (*isValid)(std::string_view);
};

// The size is fixed, so dropping a row without lowering it would leave an entry with an empty key
// and a null function.
constexpr std::array<MirroredFormat, 22> kFormats = {{
    {keys::kExp, IsDecimalText},
    {keys::kLevel, IsDecimalText},
    {keys::kGold, IsDecimalText},
    {keys::kGems, IsDecimalText},
    {keys::kColor, IsColourText},
    {keys::kStats, IsStatsString},
    {keys::kSkills, IsSkillsString},
    {keys::kPlaceLevels, IsPlaceLevels},
    {keys::kGear, IsGearString},
    {keys::kCrowns, IsDecimalText},
    {keys::kClasesLevels, IsClassLevels},
    {keys::kInventoryGearHelmets, IsGearInventory},
    {keys::kInventoryGearArmors, IsGearInventory},
    {keys::kInventoryGearArms, IsGearInventory},
    {keys::kInventoryGearLegs, IsGearInventory},
    {keys::kInventoryGearWeapons, IsGearInventory},
    {keys::kInventoryGearTrinkets, IsGearInventory},
    {keys::kInventorySkills, IsSkillsInventory},
    {keys::kInventoryMaterials, IsMaterialsInventory},
    {keys::kDailyChest10, IsDateTimeText},
    {keys::kHoursChest4, IsDateTimeText},
    {keys::kHeros, IsHeroesString},
}};

}  // namespace

bool IsDecimalText(std::string_view text) {
  // The empty test is needed because all_of is true for an empty range. At most 18 digits stay
  // below the int64_t limit of about 9.2 * 10^18, so parsing cannot overflow.
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int64_t> ParseDecimalText(std::string_view text) {
  if (!IsDecimalText(text)) return std::nullopt;
  int64_t value = 0;
  // "120" goes 1, 12, 120; leading zeros are accepted, so "007" gives 7.
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

bool IsValidMirroredValue(std::string_view key, std::string_view value) {
  for (const MirroredFormat& format : kFormats) {
    if (format.key == key) return format.isValid(value);
  }
  return false;
}

}  // namespace skirmish::profile
