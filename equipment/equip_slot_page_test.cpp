/*
 * Tests the equip page from the outside, by clicking named widgets and then reading the profile
 * store, the widgets and the requests posted to the server. `EquipWorld` prepares a profile with
 * one crafted item per slot and answers the item queries itself, but only when `Answer` is called,
 * so a test decides whether a tapped item's detail arrives. A slot's page has to be opened with
 * its "Enable..." button before `Choose` or `Equip` is used on it.
 */
#include "equipment/equip_slot_page.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "equipment/testing/equipment_world.h"
#include "equipment/testing/item_queries.h"
#include "equipment/testing/stats_table_check.h"
#include "gear/gear_catalogue.h"
#include "profile/gear_inventory.h"
#include "profile/gear_string.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/starting_profile.h"
#include "profile/stats_string.h"

namespace skirmish::equipment {
namespace {

namespace keys = profile::keys;
using profile::GearState;

// The one item the fixture marks as crafted; the rest keep the state of the starting inventory.
constexpr int kCrafted = 42;

// Every slot's item 42 crafted; the queries answered as the game server does, the stats from the
// gear catalogue.
class EquipWorld : public testing::EquipmentWorld {
 public:
  // The inventories are written before the menu is entered, so the screen starts from them. The
  // starting helmets string serves for every slot, with item 42 changed in it.
  EquipWorld() {
    for (const GearSlotRow& row : kGearSlotRows) {
      std::string inventory = profile::starting::HelmetsInventory();
      profile::WriteGearState(inventory, kCrafted, GearState::Crafted);
      profile.Set(row.inventoryKey, inventory);
    }
    EnterMenu();
    Click("EquipMenu");
  }

  // Answers the queries that are waiting now. One call is not enough for an item, because the page
  // asks for the name only after the stats have arrived.
  int Answer() {
    return testing::AnswerItemQueries(
        net(), [](const testing::ItemQuery& q) -> std::optional<std::string> {
          // The query's type picks the slot. "Name" gets a made-up text such as "Item 42", and any
          // other query gets the catalogue's modifiers.
          for (const GearSlotRow& row : kGearSlotRows)
            if (profile::ItemKindText(row.kind) == q.type) {
              if (q.data == "Name") return "Item " + q.id;
              return gear::GearCatalogue::Default().Modifiers(row.slot, std::stoi(q.id));
            }
          return std::nullopt;
        });
  }
  // Reaches the page through the back reference of entry 0, the "None" entry that each slot's list
  // has.
  EquipSlotPage* PageOf(const GearSlotRow& row) {
    engine::Object* entry = engine.Find("Equip" + std::string(row.word) + "0");
    return entry != nullptr ? entry->GetComponent<ItemGetedToEquip>()->page.Get() : nullptr;
  }
  // Taps the entry and waits until its detail has arrived.
  bool Choose(const GearSlotRow& row, int id) {
    // `chosenItem` stays at -1 until the detail is in, so waiting for it to equal `id` also waits
    // for the button to become usable. `Answer` runs inside the condition to serve both queries in
    // turn.
    Click("Equip" + std::string(row.word) + std::to_string(id));
    return RunUntil([&] {
      Answer();
      return PageOf(row)->chosenItem() == id;
    });
  }
  // Waits for the outbox to empty, so that a test may count and read the posted writes straight
  // afterwards.
  bool Equip(const GearSlotRow& row, int id) {
    if (!Choose(row, id)) return false;
    Click("EquipButton");
    return RunUntil([&] { return profile::ProfileOutbox::Of(engine).Pending().empty(); });
  }
  // Returns -1 when the gear cell cannot be read, which keeps that case apart from 0, "None".
  int Worn(const GearSlotRow& row) {
    return profile::ReadGearItem(store().GetString(keys::kGear), row.gearCell).value_or(-1);
  }
};

// Text that does not parse makes `value()` throw, which fails the test instead of comparing wrong
// numbers.
profile::StatValues Stats(std::string_view text) { return profile::ReadStats(text).value(); }

// One test a slot, so each stays well inside the time limit under the sanitizers.
class EverySlot : public ::testing::TestWithParam<GearSlotRow> {};

// Equips item 42 and then "None", checking each stat field both times. If a field starts at 100
// with a starting item worth 5 and item 42 worth 12, it must read 107 and then 95.
TEST_P(EverySlot, EquipAndTakeOffMoveTheStatsByTheCatalogueModifiers) {
  const GearSlotRow& row = GetParam();
  EquipWorld world;
  world.Click("Enable" + std::string(row.equipType));
  const int startId = world.Worn(row);
  const auto& catalogue = gear::GearCatalogue::Default();
  // These totals still include the starting item, which is why its modifiers are subtracted in
  // both checks.
  const auto before = Stats(world.Sheet().StatsAux);
  const auto oldMods = Stats(*catalogue.Modifiers(row.slot, startId));
  const auto newMods = Stats(*catalogue.Modifiers(row.slot, kCrafted));
  // Writes made while entering the menu are counted here, so the checks below look only at the new
  // ones.
  const std::size_t writesBefore = world.net().RequestsTo("PlayerData.php").size();

  ASSERT_TRUE(world.Equip(row, kCrafted));
  EXPECT_EQ(world.Worn(row), kCrafted);
  const auto worn = Stats(world.store().GetString(keys::kStats));
  for (int i = 0; i < profile::kStatCount; ++i)
    EXPECT_EQ(worn[i], before[i] + newMods[i] - oldMods[i]) << "field " << i;
  const auto writes = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(writes.size(), writesBefore + 2);
  // Gear must be posted first and stats second, each matching what the store holds after the
  // equip.
  EXPECT_EQ(writes[writesBefore].SectionNames(),
            (std::vector<std::string>{"NamePost", "GearPost", "ThingPost"}));
  EXPECT_EQ(writes[writesBefore].Section("GearPost"), world.store().GetString(keys::kGear));
  EXPECT_EQ(writes[writesBefore + 1].Section("StatsPost"), world.store().GetString(keys::kStats));

  // Nothing of item 42 may remain after this; a leftover would show as a difference from `before`
  // less the old modifiers.
  ASSERT_TRUE(world.Equip(row, 0));
  EXPECT_EQ(world.Worn(row), 0);
  const auto bare = Stats(world.store().GetString(keys::kStats));
  for (int i = 0; i < profile::kStatCount; ++i)
    EXPECT_EQ(bare[i], before[i] - oldMods[i]) << "field " << i;
  // The worn panel shows what is worn.
  ASSERT_TRUE(world.RunUntil([&] { return world.PageOf(row)->shownWorn() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(EquipSlotPage, EverySlot, ::testing::ValuesIn(kGearSlotRows),
                         [](const ::testing::TestParamInfo<GearSlotRow>& slot) {
                           // The slot's word becomes the end of the test's name, so a failure
                           // tells which slot it was.
                           return std::string(slot.param.word);
                         });

// Checks the two times when the button must do nothing: while the detail is still on its way, and
// after the page has been opened again. The values saved at the start must survive both.
TEST(EquipSlotPage, TheButtonWaitsForTheDetailAndForgetsATapFromBeforeTheLastOpening) {
  EquipWorld world;
  const GearSlotRow& helmet = kGearSlotRows[0];
  world.Click("EnableHelmets");
  const std::string gear = world.store().GetString(keys::kGear);
  const std::string stats = world.store().GetString(keys::kStats);
  const std::size_t writes = world.net().RequestsTo("PlayerData.php").size();

  // A bare click, without `Answer`, leaves the stats query open and so holds the page in its
  // waiting state.
  world.Click("EquipHelmet42");
  EXPECT_FALSE(world.Get<engine::ui::Button>("EquipButton").interactable);
  world.Click("EquipButton");  // before the detail: nothing
  world.Frames(2);
  EXPECT_EQ(world.store().GetString(keys::kGear), gear);

  // Taps the same item again, this time with answers. The first tap's fetch is superseded and only
  // the second may enable the button.
  ASSERT_TRUE(world.Choose(helmet, kCrafted));
  EXPECT_TRUE(world.Get<engine::ui::Button>("EquipButton").interactable);
  // The chosen item's stats, each value under its caption.
  std::array<std::string, 8> values;
  const auto mods = Stats(*gear::GearCatalogue::Default().Modifiers(helmet.slot, kCrafted));
  // The table is expected to show plain numbers, without the zeros that pad the fields of a stats
  // string.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::to_string(mods[i]);
  testing::ExpectStatsTable(world.engine, "HelmetToEquipStats", values);
  // Going back to the selection and opening the slot again runs `Enable`, which has to forget that
  // item 42 was ready.
  world.Click("EquipSelectHelmet");
  world.Click("EnableHelmets");
  EXPECT_FALSE(world.Get<engine::ui::Button>("EquipButton").interactable);
  // The stored id is 0 by now and would pass the range check, so an unchanged gear string shows
  // that the click was refused for want of a choice.
  world.Click("EquipButton");  // a stale tap: no item 0 worn, nothing posted
  world.Frames(3);
  EXPECT_EQ(world.store().GetString(keys::kGear), gear);
  EXPECT_EQ(world.store().GetString(keys::kStats), stats);
  EXPECT_EQ(world.net().RequestsTo("PlayerData.php").size(), writes);
}

// Covers the three cases of the list: id 0 without any crafting, the crafted item, and items that
// are not crafted.
TEST(EquipSlotPage, TheListShowsNoneAndTheCraftedItemsOnly) {
  EquipWorld world;
  world.Click("EnableGauntlets");
  world.Frames(1);
  EXPECT_TRUE(world.Shown("EquipGauntlet0"));
  EXPECT_TRUE(world.Shown("EquipGauntlet42"));
  EXPECT_FALSE(world.Shown("EquipGauntlet1"));  // a recipe owned, not crafted
  EXPECT_FALSE(world.Shown("EquipGauntlet2"));
}

TEST(EquipSlotPage, TheScreenStandsWhereTheMenusLayoutPutsIt) {
  EquipWorld world;
  engine::Object* canvas = world.engine.Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  engine::Object* screen = canvas->GetChild(9);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->name(), "equipMenu");
  // Slot menu k: child 0 holds the list (its child 0), child 1 the worn item's panel.
  for (int k = 1; k <= kGearSlots; ++k) {
    // The menus start at child 1 of the screen while the rows start at 0, so menu k belongs to row
    // k - 1.
    const GearSlotRow& row = kGearSlotRows[static_cast<std::size_t>(k - 1)];
    engine::Object* menu = screen->GetChild(static_cast<std::size_t>(k));
    ASSERT_NE(menu, nullptr);
    // 61 entries are ids 0 to 60. Hidden ones count too, since `Verify` only switches an entry off
    // and does not remove it.
    EXPECT_EQ(menu->GetChild(0)->GetChild(0)->ChildCount(), 61u) << row.word;
    EXPECT_EQ(menu->GetChild(1)->name(), std::string(row.word) + "Equiped");
  }
}

}  // namespace
}  // namespace skirmish::equipment
