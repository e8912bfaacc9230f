/*
 * Pins the profile tables to the names used in requests: the section name rule, the upload
 * sections, the one-value writes and the download order. The tests go through the public lookups
 * only, so the tables may be rearranged inside as long as these answers hold.
 */
#include "server/profile_schema.h"

#include <gtest/gtest.h>

namespace skirmish::server {
namespace {

// The cases cover a plain key, inner capitals that become small, and the "Gear" part that drops
// out of inventory names.
TEST(SectionName, FollowsTheRule) {
  const struct {
    const char* key;
    const char* section;
  } cases[] = {
      {"Gold", "GoldPost"},
      {"PlaceLevels", "PlacelevelsPost"},
      {"ClasesLevels", "ClaseslevelsPost"},
      {"Inventory_Gear_Helmets", "InventoryhelmetsPost"},
      {"Inventory_Materials", "InventorymaterialsPost"},
      {"Inventory_Gear_Skills", "InventoryskillsPost"},
  };
  for (const auto& c : cases) EXPECT_EQ(SectionNameForKey(c.key), c.section) << c.key;
}

TEST(SectionName, UploadSectionsFollowTheRuleButForTheirKnownNames) {
  // The colour travels as "ColorsPost", and the three date-time stamps under their own names.
  for (const ProfileField& field : ProfileFields()) {
    if (field.key == "Color") {
      EXPECT_EQ(field.uploadSection, "ColorsPost");
    } else if (field.key == "DailyChest10" || field.key == "HoursChest4" ||
               field.key == "TimeBossFight") {
      EXPECT_EQ(field.uploadSection, field.key);
    } else {
      // Upload names are typed by hand in the field table, so this comparison catches a slip in
      // any row that should follow the rule.
      EXPECT_EQ(field.uploadSection, SectionNameForKey(field.key)) << field.key;
    }
  }
  // The registration upload: 24 values beside ThingPost, NamePost and PasswordPost.
  EXPECT_EQ(ProfileFields().size(), 24u);
}

TEST(ProfileWriteTable, MapsEveryThingToItsKeyAndSection) {
  const struct {
    const char* thing;
    const char* key;
    const char* section;
  } cases[] = {
      {"Gold", "Gold", "GoldPost"},
      {"Crowns", "Crowns", "CrownsPost"},
      {"Inventory_Gear_Skills", "Inventory_Skills", "InventoryskillsPost"},
      {"Inventory_Gear_Trinkets", "Inventory_Gear_Trinkets", "InventorytrinketsPost"},
      {"DailyChest10", "DailyChest10", "DailyChest10"},
      {"HoursChest4", "HoursChest4", "HoursChest4"},
  };
  for (const auto& c : cases) {
    const ProfileWrite* write = FindProfileWrite(c.thing);
    ASSERT_NE(write, nullptr) << c.thing;
    EXPECT_EQ(write->field->key, c.key);
    EXPECT_EQ(write->section, c.section);
  }
  // "Inventory_Skills" is a profile key but not a ThingPost value, "Color" has no one-value write,
  // and "gold" shows that letter case counts.
  for (const char* other :
       {"All", "RaidStats", "RaidBounty", "Inventory_Skills", "Color", "gold"}) {
    EXPECT_EQ(FindProfileWrite(other), nullptr) << other;
  }
}

TEST(DownloadOrder, HoldsTheTwentyTwoMirroredKeys) {
  const auto keys = DownloadKeys();
  ASSERT_EQ(keys.size(), 22u);
  EXPECT_EQ(keys.front(), "Exp");
  EXPECT_EQ(keys[4], "Color");
  EXPECT_EQ(keys[18], "Inventory_Materials");
  EXPECT_EQ(keys.back(), "Heros");
  // A misspelled or empty key would find no field.
  for (std::string_view key : keys) EXPECT_NE(FindProfileField(key), nullptr) << key;
}

}  // namespace
}  // namespace skirmish::server
