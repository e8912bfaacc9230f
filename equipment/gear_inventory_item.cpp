/*
 * Colours an item button from its stored state and passes a tap, with the item's id, on to the
 * craft page. GetInfo reads the profile store anew at each call, so it has to run again after the
 * stored inventory changes.
 */
#include "equipment/gear_inventory_item.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "equipment/craft_slot_panel.h"
#include "equipment/gear_slots.h"
#include "profile/gear_inventory.h"
#include "profile/profile_store.h"

namespace skirmish::equipment {
namespace {

constexpr engine::Color kGreen{0.35f, 1, 0.55f, 1};
constexpr engine::Color kYellow{1, 0.8f, 0.4f, 1};
constexpr engine::Color kRed{1, 0.35f, 0.35f, 1};

}  // namespace

void GearInventoryItem::GetInfo() {
  const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(slotIndex)];
  const auto state =
      profile::ReadGearState(profile::ProfileStore::Of(engine()).GetString(row.inventoryKey), ID);
  if (!state) return;
  using profile::GearState;
  const engine::Color back = *state == GearState::Crafted       ? kGreen
                             : *state == GearState::RecipeOwned ? kYellow
                                                                : kRed;
  if (auto* image = background.Get()) image->color = back;
  // Only a crafted item's pictures are white; both uncrafted states use black, so the background
  // alone tells those two apart.
  const engine::Color picture =
      *state == GearState::Crafted ? engine::Color::White() : engine::Color::Black();
  if (auto* image = icon.Get()) image->color = picture;
  if (auto* image = pairedIcon.Get()) image->color = picture;
}

void GearInventoryItem::OnClick() {
  if (auto* page = panel.Get()) page->ShowItem(ID);
}

}  // namespace skirmish::equipment
