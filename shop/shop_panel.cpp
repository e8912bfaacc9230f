/*
 * Builds the shop screen: a frame with two columns of six offer cells, counters for both
 * currencies and a waiting notice. AddShopPanel hands BuildShop to the menu panels. BuildShop
 * makes the ShopManager before the cells, because every Buy button holds a reference to it, and
 * then stores the finished widgets in the manager so that it can fill them in.
 */
#include "shop/shop_panel.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/panel_widgets.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_panels.h"
#include "menu/mainmenu/update_from_database.h"
#include "menu/startup/scene_widgets.h"
#include "profile/amount_counter.h"
#include "profile/profile_keys.h"
#include "shop/shop_manager.h"
#include "shop/shop_purchase.h"

namespace skirmish::shop {
namespace {

namespace widgets = menu::widgets;
using engine::Vec2;

// In UI units about the screen's centre (the screen is 768 x 1060): materials on the left,
// recipes on the right, offer k on row k.
constexpr Vec2 kPanelSize{768, 1060};
constexpr Vec2 kCell{360, 130};
constexpr float kColumnX = 190;
constexpr float kFirstRowY = 360;
// Cells 130 tall on a step of 135 leave 5 units between rows. Row 1 sits at 360 and row 6 at 360 -
// 675 = -315, which keeps clear of the currency line at -425.
constexpr float kRowStep = 135;
constexpr float kPicture = 90;
constexpr Vec2 kBuyButton{150, 44};
constexpr int kSmallText = 22;

// The currency key doubles as the word shown, so material offer 1 reads "100 Gold" and offer 6
// "100 Gems". Renaming a key would change the label too.
std::string PriceText(Goods goods, int offer) {
  const Price price = PriceOf(goods, offer);
  return std::to_string(price.amount) + " " + std::string(price.currencyKey);
}

// The picture and the name start blank and go back in the view for the manager to fill. The price
// depends on the goods and the row alone, so it is written here once and left out of the view.
OfferView BuildOffer(engine::Object& screen, ShopManager& manager, Goods goods, int offer) {
  const bool material = goods == Goods::Material;
  const std::string name =
      std::string(material ? "MatOffer" : "RecipeOffer") + std::to_string(offer);
  const Vec2 at{material ? -kColumnX : kColumnX,
                kFirstRowY - kRowStep * static_cast<float>(offer - 1)};
  engine::Object& cell = widgets::AddImage(screen, name, kCell, at, widgets::kBackground).object();
  OfferView view;
  view.picture = &equipment::Picture(cell, name + "Picture", {-120, 0}, kPicture, "Sets/Empty");
  view.name = &widgets::AddLabel(cell, name + "Name", "", {220, 36}, {50, 35}, kSmallText);
  widgets::AddLabel(cell, name + "Price", PriceText(goods, offer), {220, 28}, {50, 2}, kSmallText);
  // The tap handler outlives this call, so it copies goods and offer and reaches the manager
  // through a reference that it checks on each tap. With the manager gone, a tap does nothing.
  auto& buy = equipment::SoundButton(
      cell, std::string(material ? "BuyMat" : "BuyRecipe") + std::to_string(offer), "Buy",
      kBuyButton, {50, -38}, [ref = engine::ComponentRef<ShopManager>(manager), goods, offer] {
        if (ShopManager* m = ref.Get())
          goods == Goods::Material ? m->BuyMat(offer) : m->BuyRecipe(offer);
      });
  buy.interactable = false;  // until the offer is in
  view.buy = &buy;
  return view;
}

void BuildShop(const menu::MenuPanelSite& site) {
  engine::Engine& engine = site.canvas.engine();
  // The manager lives beside the screen, so closing the screen ends neither the offer's read nor
  // a purchase's upload.
  auto& manager = engine.CreateObject("ShopManager").AddComponent<ShopManager>();
  manager.sheet = &site.sheet;

  engine::ui::Image& frame =
      widgets::AddImage(site.canvas, "shopmenu", kPanelSize, {0, 0}, widgets::kPanel);
  frame.raycastTarget = false;
  engine::Object& screen = frame.object();
  // The screen starts inactive, and the menu's manager gets hold of it through shopmenu.
  screen.SetActive(false);
  site.manager.shopmenu = &screen;
  widgets::AddLabel(screen, "shopmenuTitle", "Shop", {600, 60}, {0, 470}, 36);
  for (int k = 1; k <= kOffers; ++k) {
    // Offers count from 1 and the arrays from 0, hence k - 1.
    manager.mat[static_cast<std::size_t>(k - 1)] = BuildOffer(screen, manager, Goods::Material, k);
    manager.rec[static_cast<std::size_t>(k - 1)] = BuildOffer(screen, manager, Goods::Recipe, k);
  }
  widgets::AddLabel(screen, "ShopGoldCaption", "Gold", {110, 36}, {-kColumnX - 100, -425});
  manager.GoldText = &widgets::AddLabel(screen, "ShopGold", "", {200, 36}, {-kColumnX + 60, -425});
  profile::AddAmountCounter(*manager.GoldText.Get(), profile::keys::kGold);
  widgets::AddLabel(screen, "ShopGemsCaption", "Gems", {110, 36}, {kColumnX - 100, -425});
  manager.GemText = &widgets::AddLabel(screen, "ShopGems", "", {200, 36}, {kColumnX + 60, -425});
  profile::AddAmountCounter(*manager.GemText.Get(), profile::keys::kGems);
  engine::ui::Label& waiting = widgets::AddLabel(screen, "ShopWaiting", "Waiting for the server...",
                                                 {600, 36}, {0, -480}, kSmallText);
  manager.waiting = &waiting.object();
}

}  // namespace

void AddShopPanel(menu::MenuPanels& panels) { panels.Set("Shop", BuildShop); }

}  // namespace skirmish::shop
