// The shop screen: the server's offer of six materials and six recipes, and their purchase for
// Gold or Gems.
//
// The offer is asked for once per start and asked again, after a growing wait, until a whole offer
// comes. A purchase is planned on the store's values at the tap and is one profile action
// (profile_action.h): the store holds the goods and the charge at once, and the outbox carries the
// inventory write and then the currency write to the server, so the player is never charged
// without the goods or given them without the charge, and the next tap plans from what this one
// left.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "shop/shop_offer.h"
#include "shop/shop_purchase.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::menu {
class UpdateFromDatabase;
}  // namespace skirmish::menu

namespace skirmish::shop {

struct OfferView {
  engine::ComponentRef<engine::ui::Image> picture;
  engine::ComponentRef<engine::ui::Label> name;
  engine::ComponentRef<engine::ui::Button> buy;
};

class ShopManager : public engine::Behaviour {
 public:
  std::array<OfferView, kOffers> mat{};
  std::array<OfferView, kOffers> rec{};
  // The shop's counters, AmountCounters of `Gold` and `Gems`: they show what the store holds.
  engine::ComponentRef<engine::ui::Label> GoldText;
  engine::ComponentRef<engine::ui::Label> GemText;
  engine::ObjectRef waiting;  // shown while the offer is awaited
  // The menu's profile download: the offer is matched against the inventories once it is in.
  engine::ComponentRef<menu::UpdateFromDatabase> sheet;

  std::string TypeName() const override { return "ShopManager"; }

  // Buy one of material offer or recipe offer `offer` (1..6); a tap before the offer is in or that
  // the player cannot pay does nothing.
  void BuyMat(int offer) { Buy(Goods::Material, offer); }
  void BuyRecipe(int offer) { Buy(Goods::Recipe, offer); }

  const std::optional<ShopOffer>& offer() const { return offer_; }

 protected:
  void OnStart() override;

 private:
  engine::Routine GetDatabaseShop();
  void Buy(Goods goods, int offer);
  void ShowOffer();
  void ShowWaiting();
  void MarkOwned(int offer);

  std::optional<ShopOffer> offer_;
};

}  // namespace skirmish::shop
