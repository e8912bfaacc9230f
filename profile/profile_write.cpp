/*
 * Builds the form posts that change a player's data on the server, and reads one kind of refusal.
 * One-value writes look up their value section in a fixed table by the ThingPost name; the raid
 * result and raid claim have builders of their own because their sections do not fit that shape.
 * NamePost comes first in every request built here.
 */
#include "profile/profile_write.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "profile/profile_keys.h"

namespace skirmish::profile {
namespace {

// Value sections as the section name rule makes them from the `ThingPost` (checked by the tests),
// but for the two chest stamps.
constexpr std::array<ProfileWriteKind, 21> kKinds = {{
    {"Gold", keys::kGold, "GoldPost"},
    {"Gems", keys::kGems, "GemsPost"},
    {"Exp", keys::kExp, "ExpPost"},
    {"Level", keys::kLevel, "LevelPost"},
    {"Crowns", keys::kCrowns, "CrownsPost"},
    {"Skills", keys::kSkills, "SkillsPost"},
    {"Gear", keys::kGear, "GearPost"},
    {"Stats", keys::kStats, "StatsPost"},
    {"PlaceLevels", keys::kPlaceLevels, "PlacelevelsPost"},
    {"ClasesLevels", keys::kClasesLevels, "ClaseslevelsPost"},
    {"Heros", keys::kHeros, "HerosPost"},
    {"Inventory_Materials", keys::kInventoryMaterials, "InventorymaterialsPost"},
    {"Inventory_Gear_Helmets", keys::kInventoryGearHelmets, "InventoryhelmetsPost"},
    {"Inventory_Gear_Armors", keys::kInventoryGearArmors, "InventoryarmorsPost"},
    {"Inventory_Gear_Arms", keys::kInventoryGearArms, "InventoryarmsPost"},
    {"Inventory_Gear_Legs", keys::kInventoryGearLegs, "InventorylegsPost"},
    {"Inventory_Gear_Weapons", keys::kInventoryGearWeapons, "InventoryweaponsPost"},
    {"Inventory_Gear_Trinkets", keys::kInventoryGearTrinkets, "InventorytrinketsPost"},
    {"Inventory_Gear_Skills", keys::kInventorySkills, "InventoryskillsPost"},
    {"DailyChest10", keys::kDailyChest10, "DailyChest10"},
    {"HoursChest4", keys::kHoursChest4, "HoursChest4"},
}};

}  // namespace

std::span<const ProfileWriteKind> ProfileWriteKinds() { return kKinds; }

// Compares names exactly, case included, and gives nullptr for no match. The pointer leads into
// the constant table, so it stays valid for the whole run.
const ProfileWriteKind* FindProfileWriteKind(std::string_view thing) {
  for (const ProfileWriteKind& kind : kKinds) {
    if (kind.thing == thing) return &kind;
  }
  return nullptr;
}

ServerRequest ProfileWriteRequest(std::string_view playerName, std::string_view thing,
                                  std::string_view value, SectionOrder order) {
  const ProfileWriteKind* kind = FindProfileWriteKind(thing);
  // Stops before any request exists, since without a table row there is no section name to carry
  // the value.
  if (kind == nullptr) {
    throw std::invalid_argument("no profile write for ThingPost \"" + std::string(thing) + "\"");
  }
  engine::FormSection thingSection = Section("ThingPost", thing);
  engine::FormSection valueSection = Section(kind->section, value);
  // Only these two trade places. For "Gold" with "5" the order is NamePost, ThingPost, GoldPost,
  // or with ValueFirst NamePost, GoldPost, ThingPost.
  if (order == SectionOrder::ValueFirst) std::swap(thingSection, valueSection);
  return PostRequest(paths::kPlayerData, {Section("NamePost", playerName), std::move(thingSection),
                                          std::move(valueSection)});
}

ServerRequest RaidStatsWriteRequest(std::string_view playerName, std::string_view damage,
                                    std::string_view fightTime) {
  return PostRequest(paths::kPlayerData,
                     {Section("NamePost", playerName), Section("ThingPost", "RaidStats"),
                      Section("DmgBossPost", damage), Section("TimeBossFight", fightTime)});
}

ServerRequest RaidBountyRequest(std::string_view playerName) {
  return PostRequest(paths::kPlayerData,
                     {Section("NamePost", playerName), Section("ThingPost", "RaidBounty")});
}

bool RefusalMeansTaken(const ServerRequest& write, std::string_view reply) {
  // Looks for the claim by section name and value, not by position, so the order of sections does
  // not matter. A "RaidStats" write never counts as a claim, whatever the reply says.
  const bool claim = std::any_of(write.sections.begin(), write.sections.end(), [](const auto& s) {
    return s.name == "ThingPost" && s.value == "RaidBounty";
  });
  // The phrase may stand anywhere in the reply, but its letter case must match.
  return claim && write.path == paths::kPlayerData &&
         reply.find(kRaidRewardClaimed) != std::string_view::npos;
}

}  // namespace skirmish::profile
