/*
 * Builds the starting strings that need more than a constant. The inventories begin as field lists
 * filled with 0, and owned entries are then set through the write helper of their format, so the
 * layout stays in one place. Each call returns a fresh string and stores nothing.
 */
#include "profile/starting_profile.h"

#include "profile/class_levels.h"
#include "profile/field_list.h"
#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/skills_inventory.h"

namespace skirmish::profile::starting {
namespace {

std::string GearInventoryWithFirst(GearState state) {
  std::string inventory = FilledFieldList(kGearInventoryFormat, 0);
  WriteGearState(inventory, 1, state);
  return inventory;
}

}  // namespace

std::string ClassLevels(int classId) {
  // Must already be a complete class levels string, since the write below only changes its last
  // digit.
  std::string levels = "0001,0001,0001,0001,0001,0001,1";
  WriteCurrentClass(levels, classId);  // an id outside 1..6 leaves class 1
  return levels;
}

std::string HelmetsInventory() { return GearInventoryWithFirst(GearState::RecipeOwned); }
std::string ArmorsInventory() { return GearInventoryWithFirst(GearState::Crafted); }
std::string ArmsInventory() { return GearInventoryWithFirst(GearState::RecipeOwned); }
std::string LegsInventory() { return GearInventoryWithFirst(GearState::Crafted); }
std::string WeaponsInventory() { return GearInventoryWithFirst(GearState::Crafted); }
std::string TrinketsInventory() { return FilledFieldList(kGearInventoryFormat, 0); }

std::string SkillsInventory() {
  std::string inventory = FilledFieldList(kSkillsInventoryFormat, 0);
  // Skill ids count from 1 and fields from 0: id 18 sets field 17, and the 90 digits after it stay
  // 0.
  for (int id = 1; id <= 18; ++id) WriteSkillOwned(inventory, id, true);
  return inventory;
}

std::string MaterialsInventory() { return FilledFieldList(kMaterialsInventoryFormat, 0); }

}  // namespace skirmish::profile::starting
