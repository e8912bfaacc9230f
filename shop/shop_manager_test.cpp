/*
 * Plays the shop through the main menu against a scripted server, and checks three places after a
 * tap: the local store, the counters on screen and the posts sent. ShopWorld holds the offers and
 * the profile to answer with; EnterShop loads the menu and answers reads until both are in, so the
 * tests set their profile values and offers before calling it. Posts are counted from a `before`
 * mark taken after that, and Settle waits until the outbox is empty.
 */
#include "shop/shop_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "equipment/testing/equipment_world.h"
#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/starting_profile.h"
#include "shop/shop_panel.h"

namespace skirmish::shop {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;

// Materials 5, 20, 30, 40, 55, 70; recipes helmet 3, armour 17, legs 25, weapon 40, trinket 41,
// helmet 60.
constexpr const char* kOffer = "153040506580132745606120";

menu::MenuPanels ShopPanels() {
  menu::MenuPanels panels = equipment::testing::EquipmentMenuPanels();
  AddShopPanel(panels);
  return panels;
}

// The main menu with the forge and the shop over a scripted server that answers the shop's offer
// with `offers` in turn (the last one for good) and every profile read with `profile`.
class ShopWorld : public menu::testing::MainMenuWorld {
 public:
  ShopWorld() : MainMenuWorld(ShopPanels()) {
    equipment::RegisterEquipmentArt(engine);
    // Writes succeed by default; a test's Script call puts a one-time reply ahead of this.
    net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK"));
  }

  void EnterShop() {
    Load("MainMenu");
    // Replies are given inside the condition because a rejected offer is asked for again later,
    // and the new request needs an answer too.
    ASSERT_TRUE(RunUntil([this] {
      AnswerReads();
      return Sheet().synced() && Shop().offer().has_value();
    }));
    Click("ShopMenu");
    Frames(1);
  }
  void AnswerReads() {
    for (const auto& request : net().Held()) {
      if (!request->url().ends_with("GetData.php")) continue;
      bool shop = false;
      // Both kinds of read go to GetData.php; the DataPost section tells the offer from the
      // profile.
      for (const auto& s : request->sections()) shop |= s.name == "DataPost" && s.value == "Shop";
      if (!shop) {
        net().Complete(request, ScriptedReply::Text(profile.Reply()));
      } else {
        // offerReads goes on counting past the list while the index stops at its last entry: with
        // five offers a sixth read would still get index 4.
        net().Complete(request,
                       ScriptedReply::Text(offers[std::min(offerReads, offers.size() - 1)]));
        ++offerReads;
      }
    }
  }
  // Runs until the purchase's writes are all taken.
  bool Settle() {
    return RunUntil([this] { return profile::ProfileOutbox::Of(engine).Pending().empty(); });
  }

  ShopManager& Shop() { return Get<ShopManager>("ShopManager"); }
  std::vector<engine::RecordedRequest> Writes() { return net().RequestsTo("PlayerData.php"); }
  // Gives -1 when the amount cannot be read, so a broken inventory is not mistaken for an amount
  // of 0.
  int Material(int id) {
    return profile::ReadMaterialAmount(store().GetString(keys::kInventoryMaterials), id)
        .value_or(-1);
  }

  std::vector<std::string> offers{kOffer};
  std::size_t offerReads = 0;
};

TEST(ShopManager, AShortOrGarbledOfferIsAskedAgainAndTheWholeOneShown) {
  ShopWorld world;
  // Short, garbled, out of range, and long: each is asked again until the whole one comes.
  world.offers = {"1530405065", "15304050658x132745606120", "003040506580132745606120",
                  std::string(kOffer) + "77", kOffer};
  // Armour 17 is the second recipe on offer, so owning its recipe beforehand is what closes
  // BuyRecipe2 below.
  std::string armours = profile::starting::ArmorsInventory();
  profile::WriteGearState(armours, 17, profile::GearState::RecipeOwned);
  world.profile.Set(keys::kInventoryGearArmors, armours);
  world.EnterShop();
  // Four rejected offers and then the whole one.
  EXPECT_EQ(world.offerReads, 5u);
  EXPECT_EQ(world.store().GetString(keys::kShop), kOffer);
  EXPECT_EQ(world.Text("MatOffer1Name"), "Dense oil");
  EXPECT_EQ(world.Text("RecipeOffer6Name"), "Helmet 60 recipe");
  EXPECT_TRUE(world.Get<engine::ui::Button>("BuyRecipe1").interactable);
  EXPECT_FALSE(world.Get<engine::ui::Button>("BuyRecipe2").interactable);
  EXPECT_EQ(world.Text("BuyRecipe2Text"), "Owned");
  EXPECT_FALSE(world.Shown("ShopWaiting"));
}

TEST(ShopManager, AMaterialPurchasePostsTheGoodsThenTheChargeForEitherCurrency) {
  struct Case {
    const char* button;
    int material;
    const char* currency;
    const char* section;
    const char* counter;
  } cases[] = {{"BuyMat1", 5, "Gold", "GoldPost", "ShopGold"},
               {"BuyMat6", 70, "Gems", "GemsPost", "ShopGems"}};
  for (const Case& c : cases) {
    ShopWorld world;
    world.profile.Set(keys::kGold, "100");
    world.profile.Set(keys::kGems, "100");
    world.EnterShop();
    const std::size_t before = world.Writes().size();
    // The late reply keeps the writes under way while the store and counters are checked, so those
    // checks cannot pass thanks to the server.
    world.net().Script("PlayerData.php", ScriptedReply::Text("OK").Delay(3));
    world.Click(c.button);
    // The store and the counters take the purchase at once; nothing waits on the server.
    EXPECT_EQ(world.store().GetString(c.currency), "0");
    EXPECT_EQ(world.Text(c.counter), "0");
    EXPECT_EQ(world.Text(std::string(c.counter) == "ShopGold" ? "VisorCoinText" : "VisorGemText"),
              "0");
    EXPECT_FALSE(world.Shown("ShopWaiting"));
    ASSERT_TRUE(world.Settle());
    const auto writes = world.Writes();
    // Exactly two more posts: the whole material inventory at `before`, then the new balance at
    // `before + 1`.
    ASSERT_EQ(writes.size(), before + 2) << c.button;
    EXPECT_EQ(writes[before].SectionNames(),
              (std::vector<std::string>{"NamePost", "ThingPost", "InventorymaterialsPost"}));
    EXPECT_EQ(writes[before].Section("ThingPost"), "Inventory_Materials");
    EXPECT_EQ(writes[before].Section("InventorymaterialsPost"),
              world.store().GetString(keys::kInventoryMaterials));
    EXPECT_EQ(writes[before + 1].SectionNames(),
              (std::vector<std::string>{"NamePost", "ThingPost", c.section}));
    EXPECT_EQ(writes[before + 1].Section(c.section), "0");
    EXPECT_EQ(world.Material(c.material), 1);
    EXPECT_EQ(world.store().GetString(c.currency), "0");
    EXPECT_EQ(world.Text(c.counter), "0");
    EXPECT_FALSE(world.Shown("ShopWaiting"));
  }
}

// Each tap buys once, planned on what the taps before it left, however slow the server is; a tap
// the player cannot pay does nothing.
TEST(ShopManager, EachPaidTapBuysOnceOnTopOfTheLastAndOthersDoNothing) {
  ShopWorld world;
  world.profile.Set(keys::kGold, "250");
  std::string materials = profile::starting::MaterialsInventory();
  profile::WriteMaterialAmount(materials, 20, 999);
  world.profile.Set(keys::kInventoryMaterials, materials);
  world.EnterShop();
  const std::size_t before = world.Writes().size();
  world.Click("BuyMat2");  // material 20 is full
  world.Click("BuyMat3");  // 1000 Gold
  // A few frames give an unwanted write time to show up before the count is compared.
  world.Frames(3);
  EXPECT_EQ(world.Writes().size(), before);

  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK").Delay(5));
  world.Click("BuyMat1");
  world.Click("BuyMat1");
  world.Click("BuyMat1");  // 50 Gold left
  // From 250 Gold two purchases at 100 leave 150 and then 50; the third tap finds too little and
  // changes nothing.
  EXPECT_EQ(world.store().GetString(keys::kGold), "50");
  EXPECT_EQ(world.Material(5), 2);
  ASSERT_TRUE(world.Settle());
  const auto writes = world.Writes();
  // Two purchases of two writes each. The second inventory post already holds both units, since it
  // was planned on the store the first tap had changed.
  ASSERT_EQ(writes.size(), before + 4);
  EXPECT_EQ(writes[before + 1].Section("GoldPost"), "150");
  EXPECT_EQ(writes[before + 3].Section("GoldPost"), "50");
  EXPECT_EQ(writes[before + 2].Section("InventorymaterialsPost"),
            world.store().GetString(keys::kInventoryMaterials));
}

TEST(ShopManager, APurchaseCompletesWhicheverWriteTheNetworkDrops) {
  // Round 0 drops the inventory write. In round 1 a scripted OK is used up by that write first, so
  // the error meets the Gold write.
  for (int failing = 0; failing < 2; ++failing) {
    ShopWorld world;
    world.profile.Set(keys::kGold, "300");
    world.EnterShop();
    const std::size_t before = world.Writes().size();
    if (failing == 1) world.net().Script("PlayerData.php", ScriptedReply::Text("OK"));
    world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
    world.Click("BuyMat1");
    ASSERT_TRUE(world.Settle());
    const auto writes = world.Writes();
    // Two writes and one repeat. The repeated write must not apply the purchase twice, hence 200
    // Gold and one unit at the end.
    ASSERT_EQ(writes.size(), before + 3) << failing;
    // The dropped write is sent again before the next one goes.
    const char* things[2][3] = {{"Inventory_Materials", "Inventory_Materials", "Gold"},
                                {"Inventory_Materials", "Gold", "Gold"}};
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(writes[before + i].Section("ThingPost"), things[failing][i]) << failing << i;
    EXPECT_EQ(world.store().GetString(keys::kGold), "200");
    EXPECT_EQ(world.Material(5), 1);
  }
}

// The server refuses the purchase's first write: the charge is never sent, a toast says why, and
// the next profile sync brings the server's values back to the device and its counters.
TEST(ShopManager, ARefusedPurchaseIsUndoneByTheNextSync) {
  ShopWorld world;
  world.profile.Set(keys::kGold, "300");
  world.EnterShop();
  const std::size_t before = world.Writes().size();
  // A 422 is a refusal, not a lost reply: the write is not repeated and the rest of its action is
  // dropped with it, which still empties the outbox for Settle.
  world.net().Script("PlayerData.php",
                     ScriptedReply::Status(422, "Refused: Inventory_Materials out of range"));
  world.Click("BuyMat1");
  // The device shows the charge at once, 300 - 100, before the refusal is known.
  EXPECT_EQ(world.Text("ShopGold"), "200");
  ASSERT_TRUE(world.Settle());
  world.Frames(1);
  EXPECT_EQ(world.Writes().size(), before + 1) << "the Gold write of the refused purchase stays";
  EXPECT_EQ(world.Text("UserMessage(Clone)"),
            "The server refused a change: Inventory_Materials out of range");
  world.EnterShop();  // the next sync
  // The scripted profile still holds 300 Gold, and this second load copies it over the local 200.
  EXPECT_EQ(world.store().GetString(keys::kGold), "300");
  EXPECT_EQ(world.Material(5), 0);
  EXPECT_EQ(world.Text("ShopGold"), "300");
  EXPECT_EQ(world.Text("VisorCoinText"), "300");
}

TEST(ShopManager, ABoughtRecipeForTheLastItemCanBeCraftedAtOnce) {
  ShopWorld world;
  world.profile.Set(keys::kGems, "1000");
  world.EnterShop();
  // The helmet page has started (and coloured its items) before the purchase.
  world.Click("ForgeMenu");
  world.Click("ForgeMenuCraft");
  world.Click("CraftHelmets");
  world.Frames(2);
  // Remembered before the purchase so the last check can show that the page recoloured itself
  // without the menu being loaded again.
  const engine::Color notOwned = world.Get<engine::ui::Image>("Helmet60").color;
  world.Click("ShopMenu");
  world.Frames(1);
  const std::size_t before = world.Writes().size();
  world.Click("BuyRecipe6");
  ASSERT_TRUE(world.Settle());
  const auto writes = world.Writes();
  ASSERT_EQ(writes.size(), before + 2);
  EXPECT_EQ(writes[before].Section("ThingPost"), "Inventory_Gear_Helmets");
  const std::string helmets = world.store().GetString(keys::kInventoryGearHelmets);
  EXPECT_EQ(writes[before].Section("InventoryhelmetsPost"), helmets);
  // One-digit fields and commas put item n at index (n - 1) * 2, so item 60 is at 118, the last
  // character.
  EXPECT_EQ(helmets[118], '1');
  // 1000 Gems pay for this recipe exactly.
  EXPECT_EQ(writes[before + 1].Section("GemsPost"), "0");
  EXPECT_FALSE(world.Get<engine::ui::Button>("BuyRecipe6").interactable);
  EXPECT_EQ(world.Text("BuyRecipe6Text"), "Owned");
  world.Click("ForgeMenu");
  world.Click("ForgeMenuCraft");
  world.Click("CraftHelmets");
  world.Frames(1);
  EXPECT_NE(world.Get<engine::ui::Image>("Helmet60").color, notOwned);
}

}  // namespace
}  // namespace skirmish::shop
