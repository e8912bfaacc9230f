/*
 * Runs a craft page from tap to charge. A tap on an item stores its id, drops the current detail
 * and starts a routine that asks the server for recipe, stats and name; Fill then combines the
 * replies with the store's inventories and records the detail. Craft takes the id from the store
 * but price and recipe from that detail, so it charges nothing while the two disagree. After a
 * craft or a shown refusal the item is opened again, which puts the page back into the waiting
 * state.
 */
#include "equipment/craft_slot_panel.h"

#include <variant>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "equipment/craft_rules.h"
#include "equipment/gear_inventory_item.h"
#include "equipment/panel_widgets.h"
#include "profile/gear_inventory.h"
#include "profile/item_info.h"
#include "profile/material_catalogue.h"
#include "profile/materials_inventory.h"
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

constexpr std::string_view kEmptyPicture = "Sets/Empty";
constexpr std::string_view kToast = "UserMessage";
constexpr engine::Vec3 kToastPosition{385, 600, 0};
// Blanks that follow a negative stat in the row: "-3" and six of them fill eight characters, the
// same width as "5" with seven.
constexpr int kCraftPreviewNegativeBlanks = 6;

void SetPicture(const engine::ComponentRef<engine::ui::Image>& image, std::string_view sprite,
                engine::Color colour = engine::Color::White()) {
  if (auto* i = image.Get()) {
    i->SetSpriteWhenShown(sprite);
    i->color = colour;
  }
}

}  // namespace

void CraftSlotPanel::OnStart() {
  // A tap can come in the very frame the page opens, before this runs: it keeps its choice.
  if (taps_ == 0)
    ProfileStore::Of(engine()).SetInt(
        kGearSlotRows[static_cast<std::size_t>(slotIndex)].idToCraftKey, 0);
  RefreshItems();
  ShowWaiting();
  // The callback holds a reference to the page, not a bare `this`, and does nothing once the page
  // is gone. Actions that did not write this slot's inventory are ignored.
  actions_ = engine::Subscribe<profile::ActionCommitted>(
      engine(), [self = engine::ComponentRef<CraftSlotPanel>(this)](const auto& action) {
        CraftSlotPanel* page = self.Get();
        if (page != nullptr &&
            action.Wrote(kGearSlotRows[static_cast<std::size_t>(page->slotIndex)].inventoryKey))
          page->RefreshItems();
      });
}

void CraftSlotPanel::RefreshItems() {
  engine::Object* list = items.Get();
  if (list == nullptr) return;
  for (std::size_t i = 0; i < list->ChildCount(); ++i)
    if (auto* item = list->GetChild(i)->GetComponent<GearInventoryItem>()) item->GetInfo();
}

// Ids outside the catalogue's range are ignored. Clearing detail_ is what keeps Craft from using
// the previous item's price and recipe while the new replies are out; shown_ is left alone for
// OnEnable.
void CraftSlotPanel::ShowItem(int id) {
  if (id < 1 || id > gear::kLastItemId) return;
  const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(slotIndex)];
  ProfileStore::Of(engine()).SetInt(row.idToCraftKey, id);
  detail_.reset();
  fetching_ = true;
  ShowWaiting();
  // The new count is this tap's ticket: raising it makes each earlier routine give up when its
  // replies are in.
  StartRoutine(GetDatabase(id, ++taps_));
}

// Sends the three queries one after another, each awaited before the next is made. The ticket is
// compared after the last one, and an outdated routine leaves before it touches fetching_, which
// by then belongs to the later tap.
engine::Routine CraftSlotPanel::GetDatabase(int id, std::uint64_t tap) {
  using profile::ItemInfo;
  using profile::ItemInfoRequest;
  const profile::ItemKind kind = kGearSlotRows[static_cast<std::size_t>(slotIndex)].kind;
  profile::ServerExchange mats(ItemInfoRequest(kind, id, ItemInfo::Mats));
  co_await mats.ResendLoop();
  profile::ServerExchange statsReply(ItemInfoRequest(kind, id, ItemInfo::Stats));
  co_await statsReply.ResendLoop();
  profile::ServerExchange nameReply(ItemInfoRequest(kind, id, ItemInfo::Name));
  co_await nameReply.ResendLoop();
  if (tap != taps_) co_return;  // a later tap owns the page
  fetching_ = false;
  ShowWaiting();
  const auto recipe = ParseRecipe(mats.text());
  // detail_ is still empty on this path, so a tap on the craft button stops at its detail check.
  if (!recipe || !profile::IsStatsString(statsReply.text())) {
    // A reply that does not read is shown as nothing and crafts nothing.
    SetText(name, "?");
    SetStatsRow(stats, "");
    co_return;
  }
  Fill(id, *recipe, statsReply.text(), nameReply.text());
}

// Reads state and counts from the store at the time of the call, so replies that arrive after a
// craft already show the item as crafted. An unreadable state returns early and leaves both saved
// details as they were.
void CraftSlotPanel::Fill(int id, const Recipe& recipe, const std::string& statsText,
                          const std::string& itemName) {
  const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(slotIndex)];
  ProfileStore store = ProfileStore::Of(engine());
  const auto state = profile::ReadGearState(store.GetString(row.inventoryKey), id);
  if (!state) return;
  const bool crafted = *state == profile::GearState::Crafted;
  const bool known = *state != profile::GearState::NotOwned;
  const int tier = GearTier(id).value_or(1);
  const int price = CraftPrice(tier, row).value_or(0);

  const gear::GearItem* item = gear::GearCatalogue::Default().Find(row.slot, id);
  // Black turns the picture into a silhouette until the item is crafted, even when its recipe is
  // owned.
  const engine::Color colour = crafted ? engine::Color::White() : engine::Color::Black();
  auto sprite = [item](std::size_t k) {
    return item != nullptr && item->spriteKeys.size() > k ? std::string_view(item->spriteKeys[k])
                                                          : kEmptyPicture;
  };
  SetPicture(picture, sprite(0), colour);
  SetPicture(pairedPicture, sprite(1), colour);
  SetText(cost, crafted ? std::string("crafted") : std::to_string(price));

  engine::Object* list = items.Get();
  engine::Object* button =
      list != nullptr ? list->GetChild(static_cast<std::size_t>(id - 1)) : nullptr;
  const auto* source = button != nullptr ? button->GetComponent<GearInventoryItem>() : nullptr;

  // Without the recipe the name, stats and materials are masked, though the price set above stays
  // visible.
  if (!known) {
    SetText(name, "???");
    SetText(rarity, "???", engine::Color::White());
    SetText(text, "???");
    SetStatsRow(stats, HiddenStatsRow());
    for (std::size_t k = 0; k < kRecipeParts; ++k) {
      SetPicture(materialIcons[k], kEmptyPicture);
      SetText(materialTexts[k], "?", engine::Color::White());
    }
  } else {
    SetText(name, itemName);
    SetText(rarity, TierName(tier), TierNameColour(TierName(tier)));
    SetText(text, source != nullptr ? source->text : "");
    SetStatsRow(stats, StatsRow(statsText, kCraftPreviewNegativeBlanks).value_or(""));
    const std::string owned = store.GetString(keys::kInventoryMaterials);
    for (std::size_t k = 0; k < kRecipeParts; ++k) {
      const RecipePart& part = recipe[k];
      const profile::Material* material = profile::FindMaterial(part.material);
      // A pair with no known material, such as an unused one, gets a blank row.
      if (material == nullptr) {
        SetPicture(materialIcons[k], kEmptyPicture);
        SetText(materialTexts[k], "");
        continue;
      }
      SetPicture(materialIcons[k], profile::MaterialPicturePath(*material));
      const int have = profile::ReadMaterialAmount(owned, part.material).value_or(0);
      SetText(materialTexts[k], std::to_string(have) + "/" + std::to_string(part.amount));
    }
  }
  detail_ = Detail{id, price, recipe, statsText, itemName};
  shown_ = detail_;
}

void CraftSlotPanel::OnEnable() {
  ShowWaiting();
  // The item still chosen is shown again from the store: what a craft, a purchase or a reward
  // changed meanwhile shows in its counts and price at once.
  const int chosen = ProfileStore::Of(engine()).GetInt(
      kGearSlotRows[static_cast<std::size_t>(slotIndex)].idToCraftKey);
  if (shown_ && shown_->id == chosen) {
    // A copy, because Fill takes its arguments by reference and overwrites shown_ before it
    // returns.
    const Detail again = *shown_;
    Fill(again.id, again.recipe, again.statsText, again.itemName);
  }
}

void CraftSlotPanel::Craft() {
  const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(slotIndex)];
  ProfileStore store = ProfileStore::Of(engine());
  const int id = store.GetInt(row.idToCraftKey);
  if (id < 1 || id > gear::kLastItemId) return;
  const auto state = profile::ReadGearState(store.GetString(row.inventoryKey), id);
  if (!state) return;
  // These two refusals need no detail, so they come before the detail check: a second tap right
  // after a craft is told "already crafted" even though the new detail is still on its way.
  if (*state == profile::GearState::NotOwned)
    return Refuse(id, RefusalText(CraftRefusal::NoRecipe));
  if (*state == profile::GearState::Crafted)
    return Refuse(id, RefusalText(CraftRefusal::AlreadyCrafted));
  // Price and recipe are known only once this item's detail has arrived; until then the tap
  // does nothing rather than craft for free.
  if (!detail_ || detail_->id != id) return;

  const CraftValues now{store.GetString(keys::kGold), store.GetString(keys::kInventoryMaterials),
                        store.GetString(row.inventoryKey)};
  auto plan = PlanCraft(now, id, detail_->price, detail_->recipe);
  if (const auto* refusal = std::get_if<CraftRefusal>(&plan)) {
    // A garbled profile has no text to show, so the tap ends without a toast.
    if (*refusal != CraftRefusal::BadProfile) Refuse(id, RefusalText(*refusal));
    return;
  }
  // The charge and the item go into the store and the outbox in one commit (Gold, then the
  // materials, then the item), so the next craft or purchase plans from them at once.
  const CraftValues next = std::get<CraftValues>(std::move(plan));
  const std::string player = store.GetString(keys::kPlayerName);
  using profile::ProfileWriteRequest;
  profile::CommitAction(engine(),
                        {{keys::kGold, next.gold},
                         {keys::kInventoryMaterials, next.materials},
                         {row.inventoryKey, next.gearInventory}},
                        {ProfileWriteRequest(player, "Gold", next.gold),
                         ProfileWriteRequest(player, "Inventory_Materials", next.materials),
                         ProfileWriteRequest(player, row.inventoryKey, next.gearInventory)});
  ShowItem(id);  // the item again, now crafted
}

// Mirrors fetching_ on the waiting mark, so it has to be called after each change of that flag for
// the change to show.
void CraftSlotPanel::ShowWaiting() {
  if (engine::Object* w = waiting.Get()) w->SetActive(fetching_);
}

void CraftSlotPanel::Refuse(int id, std::string_view message) {
  // Stored first, so the message is already in place when the toast object is created.
  ProfileStore::Of(engine()).SetString(keys::kUserMessage, message);
  engine().Instantiate(kToast, kToastPosition);
  // The item is opened again: its detail is asked afresh and shows what the store holds now.
  ShowItem(id);
}

}  // namespace skirmish::equipment
