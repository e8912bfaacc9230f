/*
 * Pins down the form posts of profile writes: the section names, their order and their exact
 * values. The table of write kinds is checked against SectionNameForKey, so the hand-written
 * section names and the naming rule cannot drift apart unnoticed. Whole section lists are compared
 * in most tests, which makes a swapped or extra section fail as well.
 */
#include "profile/profile_write.h"

#include <gtest/gtest.h>

#include <set>

#include "profile/section_names.h"

namespace skirmish::profile {
namespace {

using Sections = std::vector<engine::FormSection>;

TEST(SectionNames, FollowTheRule) {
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
      {"Heros", "HerosPost"},
  };
  for (const auto& c : cases) EXPECT_EQ(SectionNameForKey(c.key), c.section) << c.key;
}

TEST(ProfileWriteKinds, SectionsFollowTheRuleButForTheChestStamps) {
  std::set<std::string_view> things;
  for (const ProfileWriteKind& kind : ProfileWriteKinds()) {
    things.insert(kind.thing);
    // The stamps are sent under their own names, where the rule would have added "Post".
    if (kind.thing == "DailyChest10" || kind.thing == "HoursChest4") {
      EXPECT_EQ(kind.section, kind.thing);
    } else {
      EXPECT_EQ(kind.section, SectionNameForKey(kind.thing)) << kind.thing;
    }
    // Compares two yes-or-no answers. "Gold" has equal key and thing, giving true on both sides;
    // "Inventory_Gear_Skills" has the key "Inventory_Skills", giving false on both.
    EXPECT_EQ(kind.key == kind.thing, kind.thing != "Inventory_Gear_Skills") << kind.thing;
  }
  // A thing listed twice would make the set smaller, and the lookup would only ever find its first
  // row.
  EXPECT_EQ(things.size(), 21u);
  ASSERT_NE(FindProfileWriteKind("Inventory_Gear_Skills"), nullptr);
  EXPECT_EQ(FindProfileWriteKind("Inventory_Gear_Skills")->key, "Inventory_Skills");
  EXPECT_EQ(FindProfileWriteKind("All"), nullptr);
  // The lookup is case-sensitive, so "gold" does not find "Gold".
  EXPECT_EQ(FindProfileWriteKind("gold"), nullptr);
}

TEST(ProfileWriteRequest, SendsThingFirstUnlessAskedForTheValueFirst) {
  const ServerRequest crowns = ProfileWriteRequest("Ann", "Crowns", "1");
  EXPECT_EQ(crowns.method, engine::HttpMethod::Post);
  EXPECT_EQ(crowns.path, "PlayerData.php");
  EXPECT_EQ(crowns.sections,
            (Sections{{"NamePost", "Ann"}, {"ThingPost", "Crowns"}, {"CrownsPost", "1"}}));

  const ServerRequest gear =
      ProfileWriteRequest("Ann", "Gear", "000,001,000,001,001,000", SectionOrder::ValueFirst);
  EXPECT_EQ(gear.sections, (Sections{{"NamePost", "Ann"},
                                     {"GearPost", "000,001,000,001,001,000"},
                                     {"ThingPost", "Gear"}}));

  // Here the ThingPost value keeps its "_Gear_" while the section name has lost it.
  const ServerRequest skills =
      ProfileWriteRequest("Ann", "Inventory_Gear_Skills", "1,0", SectionOrder::ValueFirst);
  EXPECT_EQ(skills.sections, (Sections{{"NamePost", "Ann"},
                                       {"InventoryskillsPost", "1,0"},
                                       {"ThingPost", "Inventory_Gear_Skills"}}));

  const ServerRequest daily = ProfileWriteRequest("Ann", "DailyChest10", "5/3/2021 7:4:9");
  EXPECT_EQ(daily.sections, (Sections{{"NamePost", "Ann"},
                                      {"ThingPost", "DailyChest10"},
                                      {"DailyChest10", "5/3/2021 7:4:9"}}));
}

TEST(ProfileWriteRequest, ValuesGoOutByteForByte) {
  // The name and value contain the separators used inside profile values, a trailing space and a
  // line break, none of which may be escaped or trimmed.
  const ServerRequest write = ProfileWriteRequest("A/b,c|d", "Gold", "1,2/3|4 \r\n");
  EXPECT_EQ(write.sections[0].value, "A/b,c|d");
  // In the default order index 0 is NamePost, 1 is ThingPost and 2 is the value.
  EXPECT_EQ(write.sections[2].value, "1,2/3|4 \r\n");
}

TEST(ProfileWriteRequest, AnUnknownThingIsAProgrammingError) {
  EXPECT_THROW(ProfileWriteRequest("Ann", "Fileds", "1"), std::invalid_argument);
}

TEST(ProfileWriteRequest, RaidResultAndRewardClaim) {
  EXPECT_EQ(RaidStatsWriteRequest("Ann", "12345", "5/3/2024 18:4:9").sections,
            (Sections{{"NamePost", "Ann"},
                      {"ThingPost", "RaidStats"},
                      {"DmgBossPost", "12345"},
                      {"TimeBossFight", "5/3/2024 18:4:9"}}));
  EXPECT_EQ(RaidBountyRequest("Ann").sections,
            (Sections{{"NamePost", "Ann"}, {"ThingPost", "RaidBounty"}}));
}

}  // namespace
}  // namespace skirmish::profile
