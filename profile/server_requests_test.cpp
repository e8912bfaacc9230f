/*
 * Compares requests with a table of expected methods, paths and sections, then checks the texts of
 * some item kinds and infos. The requests are built while the table is initialised and nothing is
 * sent, so no server or engine is needed. Builders from other profile headers share the table, and
 * a new exchange is covered by adding a row.
 */
#include "profile/server_requests.h"

#include <gtest/gtest.h>

#include "profile/item_info.h"
#include "profile/profile_read.h"

namespace skirmish::profile {
namespace {

using Sections = std::vector<engine::FormSection>;
using engine::HttpMethod;

TEST(ServerRequests, EveryExchangeHasItsPathMethodAndSectionsInOrder) {
  const struct {
    ServerRequest request;
    HttpMethod method;
    const char* path;
    // Compared as a whole, so a missing, extra or reordered section fails, and an empty list
    // demands a request without sections.
    Sections sections;
  } cases[] = {
      {VersionCheckRequest(), HttpMethod::Get, "GetVersion.php", {}},
      {LoginRequest("Ann", "pw"),
       HttpMethod::Post,
       "Login.php",
       {{"NamePost", "Ann"}, {"PasswordPost", "pw"}}},
      {RegistrationRequest("Ann", "pw"),
       HttpMethod::Post,
       "InsertUser.php",
       {{"NamePost", "Ann"}, {"PasswordPost", "pw"}}},
      {ProfileReadRequest("Ann", "All"),
       HttpMethod::Post,
       "GetData.php",
       {{"NamePost", "Ann"}, {"DataPost", "All"}}},
      {ShopOfferRequest(),
       HttpMethod::Post,
       "GetData.php",
       {{"NamePost", "None"}, {"DataPost", "Shop"}}},
      {ItemInfoRequest(ItemKind::Skills, 40, ItemInfo::Damage),
       HttpMethod::Post,
       "CraftingInfo.php",
       {{"TypePost", "Skills"}, {"IDPost", "40"}, {"DataPost", "Damage"}}},
      {ItemInfoRequest(ItemKind::Grebes, 0, ItemInfo::Mats),
       HttpMethod::Post,
       "CraftingInfo.php",
       {{"TypePost", "Grebes"}, {"IDPost", "0"}, {"DataPost", "Mats"}}},
      {OpponentRequest("Ann", "0"),
       HttpMethod::Post,
       "FindEnemy.php",
       {{"NamePost", "Ann"}, {"ThingPost", "Crowns"}, {"CrownsPost", "0"}}},
      {BossDamageRequest("9500000"),
       HttpMethod::Post,
       "DamageBoss.php",
       {{"LifeBossPost", "9500000"}}},
      {PlayerSearchRequest("Bob"), HttpMethod::Post, "SearchPlayer.php", {{"NamePost", "Bob"}}},
      {RaidBoardRequest(), HttpMethod::Get, "RaidBoss.php", {}},
      {RankingRequest(), HttpMethod::Get, "Ranking.php", {}},
  };
  for (const auto& c : cases) {
    // The expected path is added to the message to tell which row failed; the path comparison
    // below prints it anyway.
    EXPECT_EQ(c.request.method, c.method) << c.path;
    EXPECT_EQ(c.request.path, c.path);
    EXPECT_EQ(c.request.sections, c.sections) << c.path;
  }
}

// Skills, Grebes, Damage and Mats are left out here because the ItemInfoRequest rows above already
// show their texts as the TypePost and DataPost values.
TEST(ItemInfo, KindAndInfoTexts) {
  EXPECT_EQ(ItemKindText(ItemKind::Helmets), "Helmets");
  EXPECT_EQ(ItemKindText(ItemKind::Gauntlets), "Gauntlets");
  EXPECT_EQ(ItemKindText(ItemKind::Trinkets), "Trinkets");
  EXPECT_EQ(ItemInfoText(ItemInfo::Stats), "Stats");
  EXPECT_EQ(ItemInfoText(ItemInfo::Cost), "Cost");
  EXPECT_EQ(ItemInfoText(ItemInfo::Text), "Text");
}

}  // namespace
}  // namespace skirmish::profile
