/*
 * Builds profiles as lists of field and value. StartingProfile makes the full list;
 * RivalProfileValues takes it and overwrites the entries in which a rival differs, so the rest
 * keep their starting values. Stats, inventories and class levels are worked out from the rival's
 * gear, skills and level, which keeps them in step with what it wears and uses.
 */
#include "server/starting_profile.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "profile/class_levels.h"
#include "profile/colour_string.h"
#include "profile/field_list.h"
#include "profile/gear_inventory.h"
#include "profile/player_classes.h"
#include "profile/skills_inventory.h"
#include "profile/starting_profile.h"
#include "server/value_format.h"

namespace skirmish::server {
namespace {

namespace starting = profile::starting;

// Replaces a value and never adds one. The keys are written out in this file, so a missing one is
// a programming error and throws std::logic_error.
void Set(std::vector<FieldValue>& values, std::string_view key, std::string value) {
  for (FieldValue& v : values) {
    if (v.field->key == key) {
      v.value = std::move(value);
      return;
    }
  }
  throw std::logic_error("no profile field " + std::string(key));
}

// Each id takes three digits and a comma, so cell 3 of "000,001,000,001,001,000" starts at
// character 12 and gives 1. The dereference relies on the format that ServerContent::Load has
// checked.
int IdAt(const std::string& ids, int cell) {
  return static_cast<int>(*ParseDecimal(std::string_view(ids).substr(cell * 4, 3)));
}

}  // namespace

// The same values the game's registration uploads for a class-1 fighter and an untouched creator.
std::vector<FieldValue> StartingProfile(const std::string& stamp) {
  const std::vector<std::pair<std::string_view, std::string>> start = {
      {"Exp", std::string(starting::kExp)},
      {"Level", std::string(starting::kLevel)},
      {"Gold", std::string(starting::kGold)},
      {"Gems", std::string(starting::kGems)},
      {"Color", profile::MakeColourString({})},
      {"Stats", std::string(starting::kStats)},
      {"Skills", profile::StarterSkillsString(1)},
      {"PlaceLevels", std::string(starting::kPlaceLevels)},
      {"Gear", std::string(starting::kGear)},
      {"Crowns", std::string(starting::kCrowns)},
      {"ClasesLevels", starting::ClassLevels(1)},
      {"Inventory_Gear_Helmets", starting::HelmetsInventory()},
      {"Inventory_Gear_Armors", starting::ArmorsInventory()},
      {"Inventory_Gear_Arms", starting::ArmsInventory()},
      {"Inventory_Gear_Legs", starting::LegsInventory()},
      {"Inventory_Gear_Weapons", starting::WeaponsInventory()},
      {"Inventory_Gear_Trinkets", starting::TrinketsInventory()},
      {"Inventory_Skills", starting::SkillsInventory()},
      {"Inventory_Materials", starting::MaterialsInventory()},
      {"DailyChest10", stamp},
      {"HoursChest4", stamp},
      {"Heros", std::string(starting::kHeros)},
      {"Fileds", std::string(starting::kFileds)},
      {"TimeBossFight", stamp},
  };
  std::vector<FieldValue> values;
  // Set later compares keys through this field pointer, so each key in the list above must be a
  // known profile field.
  for (const auto& [key, value] : start) values.push_back({FindProfileField(key), value});
  return values;
}

std::vector<FieldValue> RivalProfileValues(const RivalProfile& rival,
                                           const gear::GearCatalogue& catalogue,
                                           const std::string& stamp) {
  std::vector<FieldValue> values = StartingProfile(stamp);
  Set(values, "Level", std::to_string(rival.level));
  Set(values, "Crowns", std::to_string(rival.crowns));
  Set(values, "Color", rival.color);
  Set(values, "Skills", rival.skills);
  Set(values, "Gear", rival.gear);

  std::string stats(rival.stats.empty() ? starting::kStats : rival.stats);
  // In gear-string order: one index picks the id in the gear string, the catalogue slot and the
  // key here, so the three orders must stay the same.
  constexpr std::array<std::string_view, gear::kSlotCount> kInventoryKeys = {
      "Inventory_Gear_Helmets", "Inventory_Gear_Armors",  "Inventory_Gear_Arms",
      "Inventory_Gear_Legs",    "Inventory_Gear_Weapons", "Inventory_Gear_Trinkets"};
  for (int slot = 0; slot < gear::kSlotCount; ++slot) {
    const int id = IdAt(rival.gear, slot);
    const auto modifiers = catalogue.Modifiers(static_cast<gear::Slot>(slot), id);
    if (!modifiers) throw std::runtime_error("rival " + rival.name + " wears an unknown item");
    // Adds up over the six slots, starting from the rival's own stats or a new fighter's. They are
    // stored only after the loop, when the sum is complete.
    stats = *AddStats(stats, *modifiers);
    // Only the worn item, crafted.
    std::string inventory = profile::FilledFieldList(profile::kGearInventoryFormat, 0);
    profile::WriteGearState(inventory, id, profile::GearState::Crafted);
    Set(values, kInventoryKeys[slot], inventory);
  }
  Set(values, "Stats", stats);

  // Unlike the gear inventories, which are rebuilt from zero, this one keeps the starting skills
  // and adds the rival's six to them.
  std::string skills = starting::SkillsInventory();
  for (int cell = 0; cell < 6; ++cell)
    profile::WriteSkillOwned(skills, IdAt(rival.skills, cell), true);
  Set(values, "Inventory_Skills", skills);

  // The rival's class has climbed with its level; the others stay at 1.
  std::string levels = starting::ClassLevels(rival.classDigit);
  // Twenty class levels for each level: level 10 gives 200 and level 50 gives 1000, the upper
  // limit. Loaded rivals have levels 1 to 50, so the clamp matters only for profiles made
  // elsewhere.
  profile::WriteClassLevel(levels, rival.classDigit, std::clamp(rival.level * 20, 1, 1000));
  Set(values, "ClasesLevels", levels);
  return values;
}

}  // namespace skirmish::server
