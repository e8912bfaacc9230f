// Bench fixture: the profile of a player who has played a long time (every item crafted, every
// skill owned, every material stocked, gear worn in every slot and six skills equipped), as the
// 22 values of a profile download. The menu and drawing benches store it before the menu loads
// and serve it as the download, so the menu builds everything a full profile shows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "profile/field_list.h"
#include "profile/gear_inventory.h"
#include "profile/heroes_string.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/skills_inventory.h"

namespace skirmish::bench {

inline std::array<std::string, 22> FullProfile() {
  using namespace skirmish::profile;
  const std::string crafted = FilledFieldList(kGearInventoryFormat, int(GearState::Crafted));
  return {"1200",
          "30",
          "99999",
          "999",
          "2354",
          "050,050,050,050,050,050,005,005",
          "007,025,046,061,082,099",
          "6,6,6,6",
          "060,045,030,015,050,040",
          "500",
          "0030,0030,0030,0030,0030,0030,3",
          crafted,
          crafted,
          crafted,
          crafted,
          crafted,
          crafted,
          FilledFieldList(kSkillsInventoryFormat, 1),
          FilledFieldList(kMaterialsInventoryFormat, kMaxMaterialAmount),
          "1/3/2026 11:0:0",
          "1/3/2026 11:0:0",
          FilledFieldList(kHeroesStringFormat, 1)};
}

// The download's reply text: the values joined by "|".
inline std::string FullProfileReply() {
  std::string reply;
  for (const std::string& value : FullProfile()) reply += (reply.empty() ? "" : "|") + value;
  return reply;
}

// Stores the full profile under its keys, as the last visit's download left it.
inline void StoreFullProfile(skirmish::profile::ProfileStore store) {
  const auto values = FullProfile();
  for (std::size_t i = 0; i < values.size(); ++i)
    store.SetString(skirmish::profile::keys::kMirroredKeys[i], values[i]);
}

}  // namespace skirmish::bench
