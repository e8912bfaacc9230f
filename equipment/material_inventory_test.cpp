/*
 * Drives the forge's inventory page through a menu world and compares its labels with counts
 * written into the profile beforehand. The counts are seeded before the menu is entered, then the
 * page is opened by clicks. Each case reads the button's own count first, then taps the button and
 * reads the detail labels that all materials share.
 */
#include "equipment/material_inventory.h"

#include <gtest/gtest.h>

#include "equipment/testing/equipment_world.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/starting_profile.h"

namespace skirmish::equipment {
namespace {

namespace keys = profile::keys;

TEST(MaterialInventory, CountsAndDetailOfEachMaterial) {
  struct Case {
    int id;
    int count;
    const char* button;
    const char* shown;
    const char* amount;
    const char* name;
    const char* rarity;
  };
  // The first and last ids with one between, and counts at both ends of the range: 0 must show as
  // "0", not as an empty label.
  const Case cases[] = {
      {1, 0, "MaterialIronIngot", "0", "0/999", "Iron Ingot", "Common"},
      {21, 42, "MaterialDL6Chipset", "42", "42/999", "DL6 chipset", "Uncommon"},
      {72, 999, "MaterialObsidium", "999", "999/999", "Obsidium", "Mythic"},
  };
  testing::EquipmentWorld world;
  std::string materials = profile::starting::MaterialsInventory();
  for (const Case& c : cases) profile::WriteMaterialAmount(materials, c.id, c.count);
  world.profile.Set(keys::kInventoryMaterials, materials);
  world.EnterMenu();
  world.Click("ForgeMenu");
  world.Click("ForgeMenuInventory");
  world.Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* button = world.engine.Find(c.button);
    ASSERT_NE(button, nullptr);
    // Read before the tap below, so the count must come from the panel's opening and not from the
    // click.
    EXPECT_EQ(button->GetChild(1)->GetComponent<engine::ui::Label>()->text, c.shown);
    world.Click(c.button);
    EXPECT_EQ(world.Text("MaterialAmount"), c.amount);
    EXPECT_EQ(world.Text("MaterialName"), c.name);
    EXPECT_EQ(world.Text("MaterialRarity"), c.rarity);
    EXPECT_FALSE(world.Text("MaterialText").empty());
  }

  // A change made elsewhere shows when the panel opens again, without a tap.
  profile::WriteMaterialAmount(materials, 1, 7);
  // The string still holds the three counts set above, so only material 1 changes, from 0 to 7.
  world.store().SetString(keys::kInventoryMaterials, materials);
  world.Click("ForgeMenu3");
  world.Click("ForgeMenuInventory");
  world.Frames(1);
  EXPECT_EQ(
      world.engine.Find("MaterialIronIngot")->GetChild(1)->GetComponent<engine::ui::Label>()->text,
      "7");
}

}  // namespace
}  // namespace skirmish::equipment
