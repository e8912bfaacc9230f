#include "equipment/craft_slot_panel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "equipment/gear_inventory_item.h"
#include "equipment/testing/equipment_world.h"
#include "equipment/testing/item_queries.h"
#include "equipment/testing/stats_table_check.h"
#include "gear/gear_art.h"
#include "gear/gear_catalogue.h"
#include "profile/gear_inventory.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/starting_profile.h"

namespace skirmish::equipment {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;
using profile::GearState;

constexpr const char* kRecipe = "005,010,017,004,000,000,000,000,000,000,000,000";
constexpr const char* kStats = "005,-03,010,000,000,000,000,000";

std::string Materials(int have5, int have17) {
  std::string inventory = profile::starting::MaterialsInventory();
  profile::WriteMaterialAmount(inventory, 5, have5);
  profile::WriteMaterialAmount(inventory, 17, have17);
  return inventory;
}

// The main menu with the craft pages, a player who owns helmet recipes 1 and 2 and, unless a test
// says otherwise, exactly the 150 Gold, 10 of material 5 and 4 of material 17 that helmet 1 needs.
class CraftWorld : public testing::EquipmentWorld {
 public:
  CraftWorld() {
    std::string helmets = profile::starting::HelmetsInventory();
    profile::WriteGearState(helmets, 2, GearState::RecipeOwned);
    profile.Set(keys::kInventoryGearHelmets, helmets);
    profile.Set(keys::kGold, "150");
    profile.Set(keys::kInventoryMaterials, Materials(10, 4));
  }

  void OpenHelmets() {
    EnterMenu();
    Click("ForgeMenu");
    Click("ForgeMenuCraft");
    Click("CraftHelmets");
    Frames(2);
  }
  CraftSlotPanel& Page() { return Get<CraftSlotPanel>("crafthelmets"); }

  // Answers every item query waiting, by what it asks for; the name says which item. Only the
  // queries of item `onlyId` when one is given.
  int AnswerQueries(const std::string& onlyId = "") {
    return testing::AnswerItemQueries(
        net(), [&](const testing::ItemQuery& q) -> std::optional<std::string> {
          if (!onlyId.empty() && q.id != onlyId) return std::nullopt;
          return q.data == "Mats" ? kRecipe : q.data == "Stats" ? kStats : "Item " + q.id;
        });
  }
  bool ShowDetail(const char* button, int id) {
    Click(button);
    return RunUntil([&] {
      AnswerQueries();
      return Page().shownItem() == id;
    });
  }
  std::vector<engine::RecordedRequest> Writes() { return net().RequestsTo("PlayerData.php"); }
  std::string HelmetState(int id) {
    const auto state = profile::ReadGearState(store().GetString(keys::kInventoryGearHelmets), id);
    return state ? std::to_string(static_cast<int>(*state)) : "?";
  }
};

TEST(CraftSlotPanel, ACraftIsStoredAtOnceAndPostsTheChargeBeforeTheItem) {
  CraftWorld world;
  world.OpenHelmets();
  ASSERT_TRUE(world.ShowDetail("Helmet1", 1));
  EXPECT_EQ(world.Text("HelmetsCost"), "150");
  EXPECT_EQ(world.Text("MaterialCount1"), "10/10");
  EXPECT_EQ(world.Text("HelmetsName"), "Item 1");
  EXPECT_EQ(world.Text("HelmetsStats").substr(0, 16), "5       -3      ");
  testing::ExpectStatsTable(world.engine, "HelmetsStats",
                            {"5", "-3", "10", "0", "0", "0", "0", "0"});

  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("").Delay(3));
  const std::size_t before = world.Writes().size();
  world.Click("CraftHelmetButton");
  // The store and the counter hold the craft at once; the outbox carries it to the server.
  EXPECT_EQ(world.store().GetString(keys::kGold), "0");
  EXPECT_EQ(world.HelmetState(1), "2");
  EXPECT_EQ(world.Text("VisorCoinText"), "0");
  EXPECT_EQ(profile::ProfileOutbox::Of(world.engine).Pending().size(), 3u);
  ASSERT_TRUE(world.RunUntil([&] {
    world.AnswerQueries();
    return profile::ProfileOutbox::Of(world.engine).Pending().empty();
  }));

  const auto writes = world.Writes();
  ASSERT_EQ(writes.size(), before + 3);
  const char* things[] = {"Gold", "Inventory_Materials", "Inventory_Gear_Helmets"};
  const char* sections[] = {"GoldPost", "InventorymaterialsPost", "InventoryhelmetsPost"};
  for (int i = 0; i < 3; ++i) {
    const auto& write = writes[before + static_cast<std::size_t>(i)];
    EXPECT_EQ(write.SectionNames(),
              (std::vector<std::string>{"NamePost", "ThingPost", sections[i]}));
    EXPECT_EQ(write.Section("ThingPost"), things[i]);
  }
  EXPECT_EQ(writes[before].Section("GoldPost"), "0");
  const std::string materials = world.store().GetString(keys::kInventoryMaterials);
  EXPECT_EQ(writes[before + 1].Section("InventorymaterialsPost"), materials);
  EXPECT_EQ(materials.substr(16, 3), "000");
  EXPECT_EQ(materials.substr(64, 3), "000");
  EXPECT_EQ(writes[before + 2].Section("InventoryhelmetsPost"),
            world.store().GetString(keys::kInventoryGearHelmets));
  // The page shows the item crafted once its detail has come again.
  ASSERT_TRUE(world.RunUntil([&] {
    world.AnswerQueries();
    return world.Page().shownItem() == 1;
  }));
  EXPECT_EQ(world.Text("HelmetsCost"), "crafted");
  EXPECT_EQ(world.Text("MaterialCount1"), "0/10");
  EXPECT_FALSE(world.Shown("HelmetsWaiting"));
}

TEST(CraftSlotPanel, AFailingNetworkAtAnyWriteLeavesServerAndStoreAgreeing) {
  for (int failing = 0; failing < 3; ++failing) {
    SCOPED_TRACE("write " + std::to_string(failing + 1) + " fails twice");
    CraftWorld world;
    world.OpenHelmets();
    ASSERT_TRUE(world.ShowDetail("Helmet1", 1));
    for (int i = 0; i < failing; ++i) world.net().Script("PlayerData.php", ScriptedReply::Text(""));
    world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
    world.net().Script("PlayerData.php", ScriptedReply::Status(500));
    const std::size_t before = world.Writes().size();
    world.Click("CraftHelmetButton");
    ASSERT_TRUE(
        world.RunUntil([&] { return profile::ProfileOutbox::Of(world.engine).Pending().empty(); }));
    const auto writes = world.Writes();
    ASSERT_EQ(writes.size(), before + 5);  // three writes, one of them sent three times
    // What the server took last of each value is what the store now holds.
    std::map<std::string, std::string> server;
    for (std::size_t i = before; i < writes.size(); ++i) {
      const std::string thing = *writes[i].Section("ThingPost");
      server[thing] = writes[i].sections.back().value;
    }
    EXPECT_EQ(server["Gold"], "0");
    EXPECT_EQ(server["Gold"], world.store().GetString(keys::kGold));
    EXPECT_EQ(server["Inventory_Materials"], world.store().GetString(keys::kInventoryMaterials));
    EXPECT_EQ(server["Inventory_Gear_Helmets"],
              world.store().GetString(keys::kInventoryGearHelmets));
  }
}

// A craft in another slot while the first craft's writes are held by a slow server plans from
// what the first left: both are charged once, and the server ends with what the device holds. A
// second tap on the crafted item is refused as crafted already.
TEST(CraftSlotPanel, ACraftWhileAnotherIsOutIsChargedOnTopOfIt) {
  CraftWorld world;
  std::string armors = profile::starting::ArmorsInventory();
  profile::WriteGearState(armors, 2, GearState::RecipeOwned);
  world.profile.Set(keys::kInventoryGearArmors, armors);
  world.profile.Set(keys::kGold, "1000");
  world.profile.Set(keys::kInventoryMaterials, Materials(25, 9));
  world.OpenHelmets();
  ASSERT_TRUE(world.ShowDetail("Helmet1", 1));
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("").Delay(30));
  const std::size_t before = world.Writes().size();
  world.Click("CraftHelmetButton");
  world.Click("CraftHelmetButton");
  EXPECT_EQ(world.store().GetString(keys::kUserMessage), "this object is already crafted!");
  world.Click("CraftSelectHelmet");
  world.Click("CraftArmors");
  world.Frames(2);
  world.Click("Armor2");
  ASSERT_TRUE(world.RunUntil([&] {
    world.AnswerQueries();
    return world.Get<CraftSlotPanel>("craftarmors").shownItem() == 2;
  }));
  const int armourPrice = std::stoi(world.Text("ArmorsCost"));
  EXPECT_EQ(world.Text("MaterialCount1"), "15/10") << "the helmet's charge shows at once";
  world.Click("CraftArmorButton");
  EXPECT_EQ(world.store().GetString(keys::kGold), std::to_string(1000 - 150 - armourPrice));
  ASSERT_TRUE(world.RunUntil([&] {
    world.AnswerQueries();
    return profile::ProfileOutbox::Of(world.engine).Pending().empty();
  }));
  const auto writes = world.Writes();
  ASSERT_EQ(writes.size(), before + 6);
  std::map<std::string, std::string> server;
  for (std::size_t i = before; i < writes.size(); ++i)
    server[*writes[i].Section("ThingPost")] = writes[i].sections.back().value;
  EXPECT_EQ(writes[before].Section("GoldPost"), "850");
  EXPECT_EQ(server["Gold"], world.store().GetString(keys::kGold));
  EXPECT_EQ(server["Inventory_Materials"], world.store().GetString(keys::kInventoryMaterials));
  EXPECT_EQ(world.store().GetString(keys::kInventoryMaterials).substr(16, 3), "005");
  EXPECT_EQ(server["Inventory_Gear_Armors"], world.store().GetString(keys::kInventoryGearArmors));
  EXPECT_EQ(profile::ReadGearState(world.store().GetString(keys::kInventoryGearArmors), 2),
            GearState::Crafted);
  // Back on the helmet page, its detail counts what the armour took.
  world.Click("CraftSelectArmor");
  world.Click("CraftHelmets");
  world.Frames(1);
  EXPECT_EQ(world.Text("MaterialCount1"), "5/10");
}

TEST(CraftSlotPanel, NoCraftBeforeTheItemsDetailHasArrived) {
  CraftWorld world;
  world.OpenHelmets();
  const std::size_t before = world.Writes().size();
  world.Click("Helmet1");
  world.Click("CraftHelmetButton");
  world.Frames(3);
  EXPECT_EQ(world.Writes().size(), before);
  EXPECT_TRUE(world.Shown("HelmetsWaiting"));
  // Leaving the page drops the wait; coming back, the item is asked for again.
  world.Click("CraftSelectHelmet");
  world.Click("CraftHelmets");
  EXPECT_FALSE(world.Shown("HelmetsWaiting"));
  world.Click("Helmet1");
  // The same with a detail that came but is not the chosen item's.
  ASSERT_TRUE(world.RunUntil([&] {
    world.AnswerQueries();
    return world.Page().shownItem() == 1;
  }));
  world.Click("Helmet2");
  world.Click("CraftHelmetButton");
  world.Frames(3);
  EXPECT_EQ(world.Writes().size(), before);
  EXPECT_EQ(world.store().GetString(keys::kGold), "150");
}

TEST(CraftSlotPanel, TheDetailShowsTheItemLastTappedWhateverOrderTheRepliesCome) {
  CraftWorld world;
  world.OpenHelmets();
  world.Click("Helmet1");
  world.Click("Helmet2");
  // Item 2's replies first, then item 1's.
  auto answerFor = [&](const std::string& id) { world.AnswerQueries(id); };
  ASSERT_TRUE(world.RunUntil([&] {
    answerFor("2");
    return world.Page().shownItem() == 2;
  }));
  ASSERT_TRUE(world.RunUntil([&] {
    answerFor("1");
    return world.net().Held().empty();
  }));
  world.Frames(3);
  EXPECT_EQ(world.Page().shownItem(), 2);
  EXPECT_EQ(world.Text("HelmetsName"), "Item 2");
  EXPECT_EQ(world.store().GetInt(keys::kHelmetIDToCraft), 2);
}

TEST(CraftSlotPanel, RefusalsShowTheirToastPostNothingAndOpenTheItemAgain) {
  struct Case {
    const char* what;
    const char* button;
    int id;
    const char* gold;
    int have17;
    const char* message;
  };
  const Case cases[] = {
      {"one Gold short", "Helmet1", 1, "149", 4, "you don't have enough gold."},
      {"one material short", "Helmet1", 1, "150", 3, "you don't have enough crafting materials."},
      {"no recipe", "Helmet3", 3, "150", 4, "you don't have the recipe of this object!"},
      {"crafted", "Helmet2", 2, "150", 4, "this object is already crafted!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CraftWorld world;
    world.profile.Set(keys::kGold, c.gold);
    world.profile.Set(keys::kInventoryMaterials, Materials(10, c.have17));
    std::string helmets = profile::starting::HelmetsInventory();
    profile::WriteGearState(helmets, 2, GearState::Crafted);
    world.profile.Set(keys::kInventoryGearHelmets, helmets);
    world.OpenHelmets();
    ASSERT_TRUE(world.ShowDetail(c.button, c.id));
    // A short count is shown in the rows' own colour, like the others.
    const auto colour = [&](const char* row) { return world.Get<engine::ui::Label>(row).color; };
    EXPECT_EQ(colour("MaterialCount2"), colour("MaterialCount1"));
    const std::size_t before = world.Writes().size();
    const std::size_t queries = world.net().RequestsTo("CraftingInfo.php").size();
    world.Click("CraftHelmetButton");
    world.Frames(2);
    EXPECT_EQ(world.store().GetString(keys::kUserMessage), c.message);
    EXPECT_TRUE(world.Shown("UserMessage(Clone)"));
    EXPECT_EQ(world.Writes().size(), before);
    EXPECT_EQ(world.store().GetString(keys::kGold), c.gold);
    // The item is asked for again and shown once more.
    const auto asked = world.net().RequestsTo("CraftingInfo.php");
    ASSERT_GT(asked.size(), queries);
    EXPECT_EQ(asked[queries].Section("IDPost"), std::to_string(c.id));
    EXPECT_EQ(world.store().GetInt(keys::kHelmetIDToCraft), c.id);
    ASSERT_TRUE(world.RunUntil([&] {
      world.AnswerQueries();
      return world.Page().shownItem() == c.id;
    }));
  }
}

TEST(CraftSlotPanel, GloveAndBootPicturesShowBothPiecesInTheItemsColours) {
  CraftWorld world;
  std::string arms = profile::starting::ArmsInventory();
  profile::WriteGearState(arms, 1, GearState::Crafted);
  world.profile.Set(keys::kInventoryGearArms, arms);
  world.EnterMenu();
  world.Click("ForgeMenu");
  world.Click("ForgeMenuCraft");
  world.Click("CraftGauntlets");
  world.Frames(2);
  const gear::GearCatalogue& catalogue = gear::GearCatalogue::Default();
  // The icon and its pair, as the Gauntlet<id> button shows them: crafted item 1 in its own
  // colours, item 2 (no recipe) black.
  for (auto [id, colour] : {std::pair{1, engine::Color::White()}, {2, engine::Color::Black()}}) {
    SCOPED_TRACE(id);
    const auto& keys = catalogue.Find(gear::Slot::Arms, id)->spriteKeys;
    engine::Object* icon = world.engine.Find("Gauntlet" + std::to_string(id))->FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    const auto* first = icon->GetComponent<engine::ui::Image>();
    const auto* pair = icon->GetChild(0)->GetComponent<engine::ui::Image>();
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(first->sprite, world.engine.assets().FindSprite(gear::GearIconPath(keys[0])));
    EXPECT_EQ(pair->sprite, world.engine.assets().FindSprite(gear::GearIconPath(keys[1])));
    EXPECT_EQ(first->color, colour);
    EXPECT_EQ(pair->color, colour);
  }
  // The detail's picture carries the pair as well.
  world.Click("Gauntlet1");
  ASSERT_TRUE(world.RunUntil([&] {
    world.AnswerQueries();
    return world.Get<CraftSlotPanel>("craftgauntlets").shownItem() == 1;
  }));
  const auto* pair =
      world.engine.Find("GauntletsImage")->GetChild(0)->GetComponent<engine::ui::Image>();
  EXPECT_EQ(pair->sprite,
            world.engine.assets().FindSprite(catalogue.Find(gear::Slot::Arms, 1)->spriteKeys[1]));
  EXPECT_EQ(pair->color, engine::Color::White());
}

TEST(CraftSlotPanel, AnUnreadableRecipeIsNotShownAndCraftsNothing) {
  CraftWorld world;
  world.OpenHelmets();
  world.Click("Helmet1");
  ASSERT_TRUE(world.RunUntil([&] {
    for (const auto& request : world.net().Held())
      world.net().Complete(request, ScriptedReply::Text("<html>Service unavailable</html>"));
    return !world.Shown("HelmetsWaiting");
  }));
  world.Frames(2);
  EXPECT_EQ(world.Page().shownItem(), 0);
  const std::size_t before = world.Writes().size();
  world.Click("CraftHelmetButton");
  world.Frames(2);
  EXPECT_EQ(world.Writes().size(), before);
}

// The menu draws the item pictures of a craft or equipment page when the page first shows, not
// with the menu: a player who never opens the forge waits for none of its 360 pictures.
TEST(CraftSlotPanel, ItemPicturesAreDrawnWhenTheirPageFirstShows) {
  CraftWorld world;
  std::map<std::string, int> drawn;  // every list icon asked of the assets, by path
  world.engine.assets().RegisterSpriteFamily(std::string(gear::kGearIconPrefix),
                                             [&drawn](std::string_view path) {
                                               ++drawn[std::string(path)];
                                               engine::Sprite sprite;
                                               sprite.image = std::make_shared<engine::Image>(2, 2);
                                               return std::optional<engine::Sprite>(sprite);
                                             });
  const gear::GearCatalogue& catalogue = gear::GearCatalogue::Default();
  auto helmetsDrawn = [&] {
    int n = 0;
    for (int id = 1; id <= gear::kLastItemId; ++id)
      n += drawn.count(gear::GearIconPath(catalogue.Find(gear::Slot::Helmet, id)->spriteKeys[0]));
    return n;
  };
  world.EnterMenu();
  world.Click("ForgeMenu");
  world.Click("ForgeMenuCraft");
  world.Frames(1);
  EXPECT_TRUE(drawn.empty());  // neither the menu nor the slot choice shows an item
  world.Click("CraftHelmets");
  world.Frames(1);
  EXPECT_EQ(helmetsDrawn(), gear::kLastItemId);
  ASSERT_TRUE(world.Get<GearInventoryItem>("Helmet7").icon->sprite);

  // The equipment screen's helmets share the pictures: each was drawn once.
  world.Click("EquipMenu");
  world.Click("EnableHelmets");
  world.Frames(1);
  for (const auto& [path, times] : drawn) EXPECT_EQ(times, 1) << path;
}

}  // namespace
}  // namespace skirmish::equipment
