/*
 * Prices a place's next level and works out the result of buying it, storing nothing itself.
 * PlanUpgrade reads the level, takes the price from UpgradeCost, checks the money and returns the
 * new texts for its caller. CostText uses the same price, so what is shown and what is charged
 * agree.
 */
#include "places/place_upgrade.h"

#include "profile/profile_formats.h"
#include "profile/profile_keys.h"

namespace skirmish::places {
namespace {

// Indexed by the level being left, so the last entry is the one paid in Gems.
constexpr std::array<int, profile::kMaxPlaceLevel> kGoldOrGems = {10000,  50000,   100000,
                                                                  500000, 2000000, 1500};

}  // namespace

std::optional<UpgradePrice> UpgradeCost(int level) {
  if (level < 0 || level >= profile::kMaxPlaceLevel) return std::nullopt;
  const bool gems = level == profile::kMaxPlaceLevel - 1;
  return UpgradePrice{gems ? profile::keys::kGems : profile::keys::kGold,
                      kGoldOrGems[static_cast<std::size_t>(level)]};
}

std::string CostText(int level) {
  const auto price = UpgradeCost(level);
  return price ? std::to_string(price->amount) : std::string("completed");
}

std::variant<Upgrade, UpgradeRefusal> PlanUpgrade(std::string_view levels, profile::Place place,
                                                  std::string_view currency) {
  const auto level = profile::ReadPlaceLevel(levels, place);
  // Level 6 passes this test on purpose: it has no price, so the next step answers Completed
  // instead of BadValue.
  if (!level || *level < 0 || *level > profile::kMaxPlaceLevel) return UpgradeRefusal::BadValue;
  const auto price = UpgradeCost(*level);
  if (!price) return UpgradeRefusal::Completed;
  const auto have = profile::ParseDecimalText(currency);
  if (!have) return UpgradeRefusal::BadValue;
  if (*have < price->amount) return UpgradeRefusal::TooPoor;
  Upgrade upgrade{std::string(levels), *level + 1, std::string(price->currencyKey),
                  std::to_string(*have - price->amount)};
  if (!profile::WritePlaceLevel(upgrade.levels, place, upgrade.level))
    return UpgradeRefusal::BadValue;
  return upgrade;
}

}  // namespace skirmish::places
