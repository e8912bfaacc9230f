// The four gathering places and what their upgrades cost: levels 0 to 6, each bought with the one
// before it, 10000 / 50000 / 100000 / 500000 / 2000000 Gold and then 1500 Gems.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "profile/place_levels.h"

namespace skirmish::places {

struct PlaceRow {
  profile::Place place;
  std::string_view key;    // "PlaceMine" ..: the panel's object name
  std::string_view scene;  // "Mine" ..
};
inline constexpr std::array<PlaceRow, profile::kPlaceCount> kPlaceRows = {{
    {profile::Place::Mine, "PlaceMine", "Mine"},
    {profile::Place::Sea, "PlaceSea", "Sea"},
    {profile::Place::Space, "PlaceSpace", "Space"},
    {profile::Place::Forest, "PlaceForest", "Forest"},
}};

struct UpgradePrice {
  std::string_view currencyKey;  // "Gold" or "Gems"
  int amount = 0;
};
// The price of the upgrade from `level`; nothing at 6 (completed) or outside 0..6.
std::optional<UpgradePrice> UpgradeCost(int level);
// What the panel shows as the price: the amount, or "completed" at level 6.
std::string CostText(int level);

struct Upgrade {
  std::string levels;  // `PlaceLevels` with the place one level up
  int level = 0;       // the place's new level
  std::string currencyKey;
  std::string currency;  // left after paying
};
enum class UpgradeRefusal {
  TooPoor,    // shown to the player
  Completed,  // level 6: nothing to buy
  BadValue,   // a stored value that does not read
};
std::variant<Upgrade, UpgradeRefusal> PlanUpgrade(std::string_view levels, profile::Place place,
                                                  std::string_view currency);

}  // namespace skirmish::places
