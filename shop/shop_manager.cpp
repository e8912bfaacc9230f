#include "shop/shop_manager.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/craft_slot_panel.h"
#include "equipment/gear_slots.h"
#include "gear/gear_catalogue.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/update_from_database.h"
#include "profile/gear_inventory.h"
#include "profile/material_catalogue.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_read.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/resend_backoff.h"
#include "profile/server_exchange.h"

namespace skirmish::shop {
namespace {

namespace keys = profile::keys;
using profile::ProfileStore;
using profile::SetText;

void SetVisorGold(engine::Engine& engine, const std::string& gold) {
  engine::Object* visor = engine.Find("VisorCoin");
  engine::Object* label = visor != nullptr ? visor->GetChild(1) : nullptr;
  if (label != nullptr)
    if (auto* text = label->GetComponent<engine::ui::Label>()) text->text = gold;
}

const equipment::GearSlotRow& KindRow(int kind) {
  return equipment::kGearSlotRows[static_cast<std::size_t>(kind - 1)];
}

}  // namespace

void ShopManager::OnStart() {
  ShowCounters();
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
  co_await engine::WaitUntil([this] {
    const auto* download = sheet.Get();
    return download == nullptr || download->synced();
  });
  ShowCounters();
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
    if (auto* buy = mat[i].buy.Get()) buy->interactable = true;

    const RecipeOffer& r = offer_->recipes[i];
    const equipment::GearSlotRow& row = KindRow(r.kind);
    if (const gear::GearItem* item = gear::GearCatalogue::Default().Find(row.slot, r.item))
      if (auto* picture = rec[i].picture.Get()) picture->SetSprite(item->spriteKeys[0]);
    SetText(rec[i].name, std::string(row.word) + " " + std::to_string(r.item) + " recipe");
    const auto state = profile::ReadGearState(store.GetString(row.inventoryKey), r.item);
    if (state == profile::GearState::NotOwned) {
      if (auto* buy = rec[i].buy.Get()) buy->interactable = true;
    } else if (state) {
      MarkOwned(k);
    }
  }
}

void ShopManager::MarkOwned(int offer) {
  auto* buy = rec[static_cast<std::size_t>(offer - 1)].buy.Get();
  if (buy == nullptr) return;
  buy->interactable = false;
  if (engine::Object* caption = buy->object().GetChild(0))
    if (auto* label = caption->GetComponent<engine::ui::Label>()) label->text = "Owned";
}

void ShopManager::Buy(Goods goods, int offer) {
  if (busy_ || !offer_ || offer < 1 || offer > kOffers) return;
  ProfileStore store = ProfileStore::Of(engine());
  const std::string player = store.GetString(keys::kPlayerName);
  // Writes still on their way (a craft's, an equip's) would be planned over here: wait for them.
  if (profile::ProfileOutbox::Of(engine()).NextFor(player)) return;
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
  if (!plan) return;
  using profile::ProfileWriteRequest;
  profile::ProfileOutbox::Of(engine()).Add(
      {ProfileWriteRequest(player, plan->inventoryKey, plan->inventory),
       ProfileWriteRequest(player, plan->currencyKey, plan->currency)});
  busy_ = true;
  ShowWaiting();
  if (!StartRoutine(Upload(std::move(*plan), goods, offer)).valid()) busy_ = false;
  ShowWaiting();
}

engine::Routine ShopManager::Upload(Purchase purchase, Goods goods, int offer) {
  co_await profile::SendPendingWrites(engine());
  ProfileStore store = ProfileStore::Of(engine());
  store.SetString(purchase.inventoryKey, purchase.inventory);
  store.SetString(purchase.currencyKey, purchase.currency);
  ShowCounters();
  if (goods == Goods::Recipe) {
    // Every craft page, every item of each, so the recipe can be crafted at once.
    engine::Object* pages = menu.Get() != nullptr ? menu.Get()->forgemenucraft.Get() : nullptr;
    if (pages != nullptr)
      for (std::size_t i = 0; i < pages->ChildCount(); ++i)
        if (auto* page = pages->GetChild(i)->GetComponent<equipment::CraftSlotPanel>())
          page->RefreshItems();
    MarkOwned(offer);
  }
  busy_ = false;
  ShowWaiting();
}

void ShopManager::ShowCounters() {
  ProfileStore store = ProfileStore::Of(engine());
  const std::string gold = store.GetString(keys::kGold);
  SetText(GoldText, gold);
  SetText(GemText, store.GetString(keys::kGems));
  SetVisorGold(engine(), gold);
}

void ShopManager::ShowWaiting() {
  if (engine::Object* w = waiting.Get()) w->SetActive(!offer_ || busy_);
}

}  // namespace skirmish::shop
