/*
 * Builds the upload that carries a new account's whole profile to the server. The character
 * creator's choices are read from the store and brought into range; the caller joins them with
 * name, password and creation stamp, and the result becomes an ordered list of form sections in
 * one POST. Most values are fixed starting strings, while the look sets the colours and the class
 * sets the starter skills and class levels.
 */
#include "profile/initial_profile.h"

#include "profile/player_classes.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/starting_profile.h"

namespace skirmish::profile {

NewCharacter ReadNewCharacter(ProfileStore& store) {
  // Must run before the class is read below. The store then holds 1 too, so later readers of the
  // key do not meet this 0.
  if (store.GetInt(keys::kPlayerClass) == 0) store.SetInt(keys::kPlayerClass, 1);
  NewCharacter character;
  character.colour.gender = store.GetInt(keys::kPlayerGender);
  character.colour.eyes = store.GetInt(keys::kEyesColor);
  character.colour.hair = store.GetInt(keys::kHairColor);
  character.colour.skin = store.GetInt(keys::kSkinColor);
  const int playerClass = store.GetInt(keys::kPlayerClass);
  // Any other class outside 1..kClassCount is corrected in the result alone; the store keeps it.
  character.playerClass = playerClass >= 1 && playerClass <= kClassCount ? playerClass : 1;
  return character;
}

std::vector<engine::FormSection> InitialProfileSections(const InitialProfile& p) {
  const int playerClass = p.character.playerClass;
  // The three time sections carry the same stamp. The tests address sections by index from 0
  // (SkillsPost is 13), so adding or moving one shifts those numbers.
  return {
      {"ThingPost", "All"},
      {"NamePost", p.playerName},
      {"PasswordPost", p.password},
      {"HoursChest4", p.creationStamp},
      {"DailyChest10", p.creationStamp},
      {"TimeBossFight", p.creationStamp},
      {"GoldPost", std::string(starting::kGold)},
      {"GemsPost", std::string(starting::kGems)},
      {"HerosPost", std::string(starting::kHeros)},
      {"ExpPost", std::string(starting::kExp)},
      {"LevelPost", std::string(starting::kLevel)},
      {"ColorsPost", MakeColourString(p.character.colour)},
      {"StatsPost", std::string(starting::kStats)},
      {"SkillsPost", StarterSkillsString(playerClass)},
      {"PlacelevelsPost", std::string(starting::kPlaceLevels)},
      {"FiledsPost", std::string(starting::kFileds)},
      {"CrownsPost", std::string(starting::kCrowns)},
      {"GearPost", std::string(starting::kGear)},
      {"ClaseslevelsPost", starting::ClassLevels(playerClass)},
      {"InventoryhelmetsPost", starting::HelmetsInventory()},
      {"InventoryarmorsPost", starting::ArmorsInventory()},
      {"InventoryarmsPost", starting::ArmsInventory()},
      {"InventorylegsPost", starting::LegsInventory()},
      {"InventoryweaponsPost", starting::WeaponsInventory()},
      {"InventorytrinketsPost", starting::TrinketsInventory()},
      {"InventoryskillsPost", starting::SkillsInventory()},
      {"InventorymaterialsPost", starting::MaterialsInventory()},
  };
}

ServerRequest InitialProfileRequest(const InitialProfile& profile) {
  return PostRequest(paths::kPlayerData, InitialProfileSections(profile));
}

}  // namespace skirmish::profile
