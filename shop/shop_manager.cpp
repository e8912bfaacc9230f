/*
 * Runs the shop screen from a routine begun in OnStart: it fetches the offer until it parses,
 * waits for the profile download, then fills the views and enables the buttons. offer_ is the
 * shared state: while it is empty a tap buys nothing and ShowWaiting keeps the waiting object
 * active. A tap then goes through a price, a plan made from the stored values and one committed
 * action, and a bought recipe's button is closed.
 */
#include "shop/shop_manager.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "equipment/gear_slots.h"
#include "gear/gear_catalogue.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/update_from_database.h"
#include "profile/gear_inventory.h"
#include "profile/material_catalogue.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/resend_backoff.h"
#include "profile/server_exchange.h"

namespace skirmish::shop {
namespace {

namespace keys = profile::keys;
using profile::ProfileStore;

// Kinds count from 1 and the rows from 0; kind must be at least 1 and within the table, which a
// parsed offer has to ensure.
const equipment::GearSlotRow& KindRow(int kind) {
  return equipment::kGearSlotRows[static_cast<std::size_t>(kind - 1)];
}

}  // namespace

void ShopManager::OnStart() {
  ShowWaiting();
  StartRoutine(GetDatabaseShop());
}

engine::Routine ShopManager::GetDatabaseShop() {
  profile::ResendBackoff backoff;
  for (;;) {
    profile::ServerExchange reply(profile::ShopOfferRequest());
    co_await reply.ResendLoop();
    ProfileStore store = ProfileStore::Of(engine());
    store.SetString(keys::kShop, reply.text());
    offer_ = ParseShopOffer(store.GetString(keys::kShop));
    if (offer_) break;
    // A short or garbled offer would pick pictures and inventory digits out of range: ask again.
    co_await backoff.AfterFailure();
  }
  // ShowOffer reads ownership from the stored inventories, so it has to wait until the download
  // has filled them. Without a sheet there is nothing to wait for.
  co_await engine::WaitUntil([this] {
    const auto* download = sheet.Get();
    return download == nullptr || download->synced();
  });
  ShowOffer();
  ShowWaiting();
}

void ShopManager::ShowOffer() {
  ProfileStore store = ProfileStore::Of(engine());
  for (int k = 1; k <= kOffers; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    if (const profile::Material* m = profile::FindMaterial(offer_->MaterialId(k))) {
      if (auto* picture = mat[i].picture.Get())
        picture->SetSprite(profile::MaterialPicturePath(*m));
      SetText(mat[i].name, std::string(m->name));
    }
    // Material buttons open whatever the player has; the plan made in Buy decides whether the
    // purchase can go ahead.
    if (auto* buy = mat[i].buy.Get()) buy->interactable = true;

    const RecipeOffer& r = offer_->recipes[i];
    const equipment::GearSlotRow& row = KindRow(r.kind);
    if (const gear::GearItem* item = gear::GearCatalogue::Default().Find(row.slot, r.item))
      if (auto* picture = rec[i].picture.Get()) picture->SetSprite(item->spriteKeys[0]);
    SetText(rec[i].name, std::string(row.word) + " " + std::to_string(r.item) + " recipe");
    const auto state = profile::ReadGearState(store.GetString(row.inventoryKey), r.item);
    // Three outcomes: not owned opens the button, another readable state marks the recipe owned,
    // and an unreadable one leaves the button as it was.
    if (state == profile::GearState::NotOwned) {
      if (auto* buy = rec[i].buy.Get()) buy->interactable = true;
    } else if (state) {
      MarkOwned(k);
    }
  }
}

// Closes a recipe's button and changes its caption, which is looked for in the button's first
// child. It serves recipes found owned when the offer is shown and those just bought, so a second
// tap does not buy one again.
void ShopManager::MarkOwned(int offer) {
  auto* buy = rec[static_cast<std::size_t>(offer - 1)].buy.Get();
  if (buy == nullptr) return;
  buy->interactable = false;
  if (engine::Object* caption = buy->object().GetChild(0))
    if (auto* label = caption->GetComponent<engine::ui::Label>()) label->text = "Owned";
}

void ShopManager::Buy(Goods goods, int offer) {
  // The array lookups below rely on this range, and offer_ is dereferenced further down.
  if (!offer_ || offer < 1 || offer > kOffers) return;
  ProfileStore store = ProfileStore::Of(engine());
  const std::string player = store.GetString(keys::kPlayerName);
  const Price price = PriceOf(goods, offer);
  const std::string currency = store.GetString(price.currencyKey);
  std::optional<Purchase> plan;
  if (goods == Goods::Material) {
    plan = PlanMaterialPurchase(offer, offer_->MaterialId(offer), currency,
                                store.GetString(keys::kInventoryMaterials));
  } else {
    const RecipeOffer& r = offer_->recipes[static_cast<std::size_t>(offer - 1)];
    plan = PlanRecipePurchase(offer, r.kind, r.item, currency,
                              store.GetString(KindRow(r.kind).inventoryKey));
  }
  // No plan means nothing is written: the store and the outbox stay as they were.
  if (!plan) return;
  // The goods and the charge go into the store and the outbox in one commit (the inventory
  // write, then the currency's): the next purchase, here or on another screen, plans from them.
  using profile::ProfileWriteRequest;
  profile::CommitAction(
      engine(), {{plan->inventoryKey, plan->inventory}, {plan->currencyKey, plan->currency}},
      {ProfileWriteRequest(player, plan->inventoryKey, plan->inventory),
       ProfileWriteRequest(player, plan->currencyKey, plan->currency)});
  // The forge's craft pages recolour themselves from the action (ActionCommitted), so a recipe
  // can be crafted at once.
  if (goods == Goods::Recipe) MarkOwned(offer);
}

void ShopManager::ShowWaiting() {
  if (engine::Object* w = waiting.Get()) w->SetActive(!offer_);
}

}  // namespace skirmish::shop
