/*
 * Drives one place's panel from the profile store. Actualice turns the stored levels string into a
 * level, a price and button states; Upgrade plans a purchase from the stored strings, commits it
 * and then refreshes the whole shared PlacePanels list. Neither keeps a level or balance between
 * calls, so the store must be written before a refresh. Go reads no level: it relies on the entry
 * button's state as Actualice last left it.
 */
#include "places/places_set_info.h"

#include <variant>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "menu/checked_refs.h"
#include "places/place_upgrade.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"

namespace skirmish::places {
namespace {

namespace keys = profile::keys;
using profile::ProfileStore;

constexpr std::string_view kToast = "UserMessagePlaces";
constexpr engine::Vec3 kToastPosition{385, 600, 0};

// Null for a key without a row; Upgrade and Go then do nothing, and Actualice leaves the panel as
// it is.
const PlaceRow* RowOf(std::string_view key) {
  for (const PlaceRow& row : kPlaceRows)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

void PlacePanels::RefreshAll() {
  for (const auto& panel : panels)
    if (auto* p = panel.Get()) p->Actualice();
}

void PlacesSetInfo::Actualice() {
  ProfileStore store = ProfileStore::Of(engine());
  const PlaceRow* row = RowOf(place);
  const auto level = row != nullptr
                         ? profile::ReadPlaceLevel(store.GetString(keys::kPlaceLevels), row->place)
                         : std::nullopt;
  // An unreadable or out-of-range level leaves texts, icons and buttons as they were.
  if (level && *level >= 0 && *level <= profile::kMaxPlaceLevel) {
    SetText(lvl, std::to_string(*level));
    SetText(cost, CostText(*level));
    // Without a price both icons are hidden and the upgrade button is switched off.
    const auto price = UpgradeCost(*level);
    const bool gems = price && price->currencyKey == keys::kGems;
    menu::Show(costIconCoins, price && !gems);
    menu::Show(costIconGems, gems);
    if (auto* b = upgradeButton.Get()) b->interactable = price.has_value();
    if (auto* b = entryButton.Get()) b->interactable = *level > 0;
  }
}

void PlacesSetInfo::Upgrade() {
  const PlaceRow* row = RowOf(place);
  if (row == nullptr) return;
  ProfileStore store = ProfileStore::Of(engine());
  const std::string levels = store.GetString(keys::kPlaceLevels);
  const auto level = profile::ReadPlaceLevel(levels, row->place);
  const auto price = level ? UpgradeCost(*level) : std::nullopt;
  if (!price) return Actualice();
  auto plan = PlanUpgrade(levels, row->place, store.GetString(price->currencyKey));
  if (const auto* refusal = std::get_if<UpgradeRefusal>(&plan)) {
    if (*refusal == UpgradeRefusal::TooPoor) engine().Instantiate(kToast, kToastPosition);
    return Actualice();
  }
  // The plan holds the balance after the charge and the complete new levels string, so both are
  // stored as they stand.
  const auto& up = std::get<places::Upgrade>(plan);
  const std::string player = store.GetString(keys::kPlayerName);
  profile::CommitAction(engine(), {{up.currencyKey, up.currency}, {keys::kPlaceLevels, up.levels}},
                        {profile::ProfileWriteRequest(player, up.currencyKey, up.currency),
                         profile::ProfileWriteRequest(player, keys::kPlaceLevels, up.levels)});
  menu::Show(panelLevelUp, true);
  // Comes after the commit because each panel reads its level back from the store.
  panels->RefreshAll();
}

void PlacesSetInfo::Go() {
  const PlaceRow* row = RowOf(place);
  auto* entry = entryButton.Get();
  // The button's state is the lock, so a direct call is held back at level 0 just as a click is.
  if (row == nullptr || entry == nullptr || !entry->interactable) return;
  engine().LoadScene(row->scene);
}

void PlacesSetInfo::InfoShow() { menu::Show(info, true); }
void PlacesSetInfo::InfoHide() { menu::Show(info, false); }
void PlacesSetInfo::DisableLevelUpPanel() { menu::Show(panelLevelUp, false); }

}  // namespace skirmish::places
