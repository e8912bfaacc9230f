/*
 * Runs one slot's equip page: it fetches and shows the details of the worn and the tapped item,
 * and wears the tapped one. `Enable` must run at each opening, since it clears the last choice and
 * starts the fetch for the worn item; `Choose` starts one for a tap. Both use the coroutine
 * `ShowItem`, which drops its result when a newer request for the same labels has been made.
 * `EquipItem` acts only on a choice whose detail has arrived, then updates the profile store and
 * commits the writes. The id to equip lives in that store as well as in `chosenId_`, and the two
 * must agree.
 */
#include "equipment/equip_slot_page.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "equipment/panel_widgets.h"
#include "gear/gear_catalogue.h"
#include "menu/mainmenu/update_from_database.h"
#include "profile/field_edit.h"
#include "profile/gear_inventory.h"
#include "profile/gear_string.h"
#include "profile/item_info.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/server_exchange.h"
#include "profile/stats_string.h"

namespace skirmish::equipment {
namespace {

namespace keys = profile::keys;
using profile::ProfileStore;

// Eight zero fields in the form that `StatsRow` reads, for item 0, which is never requested from
// the server.
constexpr std::string_view kNoStats = "000,000,000,000,000,000,000,000";

using Setter = void (menu::UpdateFromDatabase::*)(int);
// A std::array, not a built-in one: the compiler's bounds check misreads an index into a built-in
// array of member pointers.
constexpr std::array<Setter, kGearSlots> kSetters = {
    &menu::UpdateFromDatabase::SetHelmet,      &menu::UpdateFromDatabase::SetArmor,
    &menu::UpdateFromDatabase::SetArmorArms,   &menu::UpdateFromDatabase::SetArmorLegs,
    &menu::UpdateFromDatabase::SetArmorWeapon, &menu::UpdateFromDatabase::SetArmorTrinket};

// Does no range check: `slotIndex` must be 0 to `kGearSlots` - 1.
const GearSlotRow& Row(int slotIndex) { return kGearSlotRows[static_cast<std::size_t>(slotIndex)]; }

// An id without a tier is shown as tier 1, and stats that cannot be read are shown as "?".
void ShowLabels(const ItemLabels& labels, int id, std::string_view name, std::string_view stats,
                int negativeBlanks) {
  const std::string_view tier = TierName(GearTier(id).value_or(1));
  SetText(labels.name, name);
  SetText(labels.rarity, tier, TierNameColour(tier));
  SetStatsRow(labels.stats, StatsRow(stats, negativeBlanks).value_or("?"));
}

void SetUsable(const engine::ComponentRef<engine::ui::Button>& button, bool usable) {
  if (auto* b = button.Get()) b->interactable = usable;
}

}  // namespace

void ItemGetedToEquip::Verify() {
  bool shown = ID == 0;
  if (!shown) {
    // Any state other than `Crafted` hides the entry, so owning the recipe is not enough.
    const auto state = profile::ReadGearState(
        ProfileStore::Of(engine()).GetString(Row(slotIndex).inventoryKey), ID);
    shown = state == profile::GearState::Crafted;
  }
  object().SetActive(shown);
}

void ItemGetedToEquip::OnClick() {
  if (auto* p = page.Get()) p->Choose(ID);
}

void EquipSlotPage::Enable() {
  ProfileStore store = ProfileStore::Of(engine());
  store.SetString(keys::kEquipType, Row(slotIndex).equipType);
  // 0 is also the valid id of "None", so this reset alone would not stop an equip; clearing
  // `chosenReady_` below does.
  store.SetInt(keys::kIDToEquip, 0);
  // A `ShowItem` started by an earlier tap now holds an old number and can no longer fill the
  // labels or enable the button.
  ++taps_;
  fetching_ = 0;  // hiding the page ended its routines
  ShowWaiting();
  chosenId_ = -1;
  chosenReady_ = false;
  SetUsable(equipButton, false);
  SetText(chosen.name, "");
  SetText(chosen.rarity, "");
  SetText(chosen.stats, "");
  if (engine::Object* entries = list.Get())
    for (std::size_t i = 0; i < entries->ChildCount(); ++i)
      if (auto* entry = entries->GetChild(i)->GetComponent<ItemGetedToEquip>()) entry->Verify();
  const auto wornId = profile::ReadGearItem(store.GetString(keys::kGear), Row(slotIndex).gearCell);
  wornShown_ = -1;
  // If the gear string cannot be read, no fetch starts and `shownWorn` stays at -1.
  if (wornId) StartRoutine(ShowItem(worn, *wornId, ++wornTaps_, false));
}

// An id out of range is ignored before anything changes, so the previous choice stands.
void EquipSlotPage::Choose(int id) {
  if (id < 0 || id > gear::kLastItemId) return;
  ProfileStore::Of(engine()).SetInt(keys::kIDToEquip, id);
  chosenId_ = id;
  chosenReady_ = false;
  SetUsable(equipButton, false);
  StartRoutine(ShowItem(chosen, id, ++taps_, true));
}

// The labels are taken by value because the coroutine outlives the call that started it. `tap` is
// the counter's value at the start: if two quick taps get 5 and 6, the first finds 6 in `taps_`
// when its replies arrive and leaves.
engine::Routine EquipSlotPage::ShowItem(ItemLabels labels, int id, std::uint64_t tap,
                                        bool isChoice) {
  const GearSlotRow& row = Row(slotIndex);
  const int blanks = isChoice ? row.negativeStatBlanks : 7;
  if (id == 0) {
    ShowLabels(labels, 0, "None", kNoStats, blanks);
  } else {
    // A count and not a flag, because the worn and the tapped item may be fetched at the same
    // time; the notice stays until both are done.
    ++fetching_;
    ShowWaiting();
    using profile::ItemInfo;
    profile::ServerExchange stats(profile::ItemInfoRequest(row.kind, id, ItemInfo::Stats));
    co_await stats.ResendLoop();
    profile::ServerExchange name(profile::ItemInfoRequest(row.kind, id, ItemInfo::Name));
    co_await name.ResendLoop();
    // Comes before the test for a later tap, so that a superseded fetch also gives back its count.
    // Otherwise the waiting notice would stay on.
    --fetching_;
    ShowWaiting();
    if (tap != (isChoice ? taps_ : wornTaps_)) co_return;  // a later tap owns the labels
    ShowLabels(labels, id, name.text(), stats.text(), blanks);
  }
  if (isChoice) {
    chosenReady_ = true;
    SetUsable(equipButton, true);
  } else {
    wornShown_ = id;
  }
}

void EquipSlotPage::EquipItem() {
  ProfileStore store = ProfileStore::Of(engine());
  const int id = store.GetInt(keys::kIDToEquip);
  // Every slot page writes the same store key, so the stored id must still be the one this page
  // fetched.
  if (!chosenReady_ || id != chosenId_ || id < 0 || id > gear::kLastItemId) return;
  const GearSlotRow& row = Row(slotIndex);
  std::string gear = store.GetString(keys::kGear);
  const auto wornId = profile::ReadGearItem(gear, row.gearCell);
  const auto* wornItem = wornId ? gear::GearCatalogue::Default().Find(row.slot, *wornId) : nullptr;
  // `WriteGearItem` changes the local copy only. The store is first written after the figure is
  // found too, so each early return leaves the profile as it was.
  if (wornItem == nullptr || !profile::WriteGearItem(gear, row.gearCell, id)) return;
  menu::UpdateFromDatabase* figure = sheet.Get();
  if (figure == nullptr) return;

  // What comes off is the worn item's own modifiers, read here from the catalogue. The figure's
  // setter recomputes `Stats` in the store; the new gear and stats and their two writes are then
  // committed together as one profile action.
  store.SetString(keys::kStatsToSustract, wornItem->modifiers);
  store.SetString(keys::kGear, gear);
  (figure->*kSetters[static_cast<std::size_t>(slotIndex)])(id);
  SetUsable(equipButton, false);
  // A second tap on the button now returns early, so the same change is not applied to the stats
  // twice; a new tap on an entry is needed.
  chosenReady_ = false;

  const std::string player = store.GetString(keys::kPlayerName);
  using profile::ProfileWriteRequest;
  using profile::SectionOrder;
  // `Stats` is read back here, after the setter, so the write carries the new totals.
  profile::CommitAction(engine(), {},
                        {ProfileWriteRequest(player, "Gear", gear, SectionOrder::ValueFirst),
                         ProfileWriteRequest(player, "Stats", store.GetString(keys::kStats),
                                             SectionOrder::ValueFirst)});

  wornShown_ = -1;
  StartRoutine(ShowItem(worn, id, ++wornTaps_, false));
}

void EquipSlotPage::ShowWaiting() {
  if (engine::Object* w = waiting.Get()) w->SetActive(fetching_ > 0);
}

}  // namespace skirmish::equipment
