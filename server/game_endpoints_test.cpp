// Every script path through HTTP against a fresh in-process server: the requests the game sends
// and the replies it compares with.
#include "server/game_endpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "gear/gear_catalogue.h"
#include "server/server_content.h"
#include "server/test_client.h"
#include "server/value_format.h"

namespace skirmish::server::testing {
namespace {

using Endpoints = ServerTest;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// `count` state digits joined by ",": `leading` first, then zeros.
std::string StateList(int count, const std::string& leading) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += i < static_cast<int>(leading.size()) ? leading[i] : '0';
  }
  return text;
}

std::string ValueOf(const Sections& sections, const std::string& name) {
  for (const auto& [key, value] : sections) {
    if (key == name) return value;
  }
  return {};
}

std::string Download(TestClient& client, const std::string& name, const std::string& data) {
  const HttpResult reply = client.Post("GetData.php", {{"NamePost", name}, {"DataPost", data}});
  EXPECT_EQ(reply.status, 200) << data << ": " << reply.body;
  return reply.body;
}

TEST_F(Endpoints, VersionAndShopOfferNeedNoSession) {
  auto client = NewClient();
  EXPECT_EQ(client->Get("GetVersion.php").body, "1.0");
  const HttpResult shop = client->Post("GetData.php", {{"NamePost", "None"}, {"DataPost", "Shop"}});
  EXPECT_EQ(shop.status, 200);
  EXPECT_EQ(shop.body, "152740526375132435465768");
}

TEST_F(Endpoints, RegistrationUploadIsStoredAsSentAndDownloadedInItsOrder) {
  auto client = Register("Aria");
  // A class-6 fighter with a changed look and values unlike the defaults in every section.
  const Sections upload =
      RegistrationUpload("Aria", {{"HoursChest4", "1/2/2026 3:4:5"},
                                  {"DailyChest10", "31/12/2025 23:59:59"},
                                  {"TimeBossFight", "2/2/2026 0:0:0"},
                                  {"GoldPost", "250"},
                                  {"GemsPost", "7"},
                                  {"HerosPost", "100000000000000000000001"},
                                  {"ExpPost", "12"},
                                  {"LevelPost", "3"},
                                  {"ColorsPost", "2634"},
                                  {"StatsPost", "005,-12,0-5,005,005,010,001,001"},
                                  {"SkillsPost", "016,017,018,000,000,000"},
                                  {"PlacelevelsPost", "1,2,3,4"},
                                  {"CrownsPost", "9"},
                                  {"ClaseslevelsPost", "0001,0001,0001,0001,0001,0001,6"}});
  const HttpResult stored = client->Post("PlayerData.php", upload);
  ASSERT_EQ(stored.status, 200) << stored.body;

  const std::vector<std::string> parts = Split(Download(*client, "Aria", "All"), '|');
  const std::vector<std::string> sections = {"ExpPost",
                                             "LevelPost",
                                             "GoldPost",
                                             "GemsPost",
                                             "ColorsPost",
                                             "StatsPost",
                                             "SkillsPost",
                                             "PlacelevelsPost",
                                             "GearPost",
                                             "CrownsPost",
                                             "ClaseslevelsPost",
                                             "InventoryhelmetsPost",
                                             "InventoryarmorsPost",
                                             "InventoryarmsPost",
                                             "InventorylegsPost",
                                             "InventoryweaponsPost",
                                             "InventorytrinketsPost",
                                             "InventoryskillsPost",
                                             "InventorymaterialsPost",
                                             "DailyChest10",
                                             "HoursChest4",
                                             "HerosPost"};
  ASSERT_EQ(parts.size(), sections.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i], ValueOf(upload, sections[i])) << sections[i];
  }
  EXPECT_EQ(Download(*client, "Aria", "RaidStats"), "2/2/2026 0:0:0,0,0");
  EXPECT_EQ(Download(*client, "Aria", "Fileds"), "1,0,0,0,0,0,0,0,0");
}

TEST_F(Endpoints, NewAccountHasAPlayableProfileBeforeItsUpload) {
  // The registration upload is sent once and may be lost; the account must still download whole.
  auto client = Register("Lost");
  const auto parts = Split(Download(*client, "Lost", "All"), '|');
  ASSERT_EQ(parts.size(), 22u);
  EXPECT_EQ(parts[2], "100");
  EXPECT_EQ(parts[5], "005,005,005,005,005,010,001,001");
  EXPECT_EQ(parts[8], "000,001,000,001,001,000");
  // Created at 1 January 2026 00:00 UTC; the stamp is a day earlier in local time.
  EXPECT_NE(parts[19].find("/12/2025 "), std::string::npos) << parts[19];
}

TEST_F(Endpoints, LoginRepliesWithTheSentinelTexts) {
  Register("Bram");
  const struct {
    const char* name;
    const char* password;
    const char* reply;
    bool session;
  } cases[] = {
      {"Bram", "secret", "Login success.", true},
      {"Bram", "Secret", "Username or password are incorrect.", false},
      {"Bram", "", "Username or password are incorrect.", false},
      {"bram", "secret", "User not found.", false},
      {"Nobody", "secret", "User not found.", false},
      {"", "", "User not found.", false},
      {"Kestrel", "", "Username or password are incorrect.", false},  // a rival: no password
  };
  for (const auto& c : cases) {
    auto client = NewClient();
    const HttpResult reply =
        client->Post("Login.php", {{"NamePost", c.name}, {"PasswordPost", c.password}});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, c.reply) << c.name << "/" << c.password;
    EXPECT_EQ(!client->Session().empty(), c.session) << c.name;
    if (c.session) {
      // A cookie scripts cannot read; plain HTTP cannot promise it stays on secure connections.
      EXPECT_NE(reply.setCookie.find("; HttpOnly"), std::string::npos) << reply.setCookie;
      EXPECT_EQ(reply.setCookie.find("Secure"), std::string::npos) << reply.setCookie;
    }
  }
}

TEST_F(Endpoints, RegistrationRefusesTakenInvalidAndReservedNames) {
  Register("Cato");
  const struct {
    std::string name;
    std::string password;
    const char* reply;
  } cases[] = {
      {"Cato", "other", "This name is already taken."},
      {"Kestrel", "pw", "This name is already taken."},  // a seeded rival
      {"", "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {std::string(21, 'n'), "pw",
       "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {"a|b", "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {"a/b", "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {"a,b", "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {"Trainer", "pw", "This name is reserved."},
      {"None", "pw", "This name is reserved."},
      {"Nia", "", "The password can't be empty."},
      // Unique regardless of case, the seeded rivals' names too.
      {"cato", "pw", "This name is already taken."},
      {"CATO", "pw", "This name is already taken."},
      {"kestrel", "pw", "This name is already taken."},
      // Characters that are not a name's, and bytes that are not characters.
      {" ", "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {"a\nb", "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {"\xE2\x80\xAE"
       "evil",
       "pw", "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
      {std::string(80, '\x80'), "pw",
       "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\"."},
  };
  for (const auto& c : cases) {
    auto client = NewClient();
    const HttpResult reply =
        client->Post("InsertUser.php", {{"NamePost", c.name}, {"PasswordPost", c.password}});
    EXPECT_EQ(reply.body, c.reply) << c.name;
    EXPECT_TRUE(client->Session().empty()) << c.name;
  }
  // The first password still logs in: the refused re-registration changed nothing.
  auto client = NewClient();
  EXPECT_EQ(client->Post("Login.php", {{"NamePost", "Cato"}, {"PasswordPost", "secret"}}).body,
            "Login success.");
  Register(std::string(20, 'n'));
  Register(" n ");
  // The stored spelling is the one registered: a login must use it.
  EXPECT_EQ(client->Post("Login.php", {{"NamePost", "cato"}, {"PasswordPost", "secret"}}).body,
            "User not found.");
}

TEST_F(Endpoints, ProfileWritesReplaceOneValueWhateverTheSectionOrder) {
  auto client = Register("Dara");
  std::string materials = "999,042,000";
  for (int id = 4; id <= 72; ++id) materials += ",007";
  const struct {
    const char* thing;
    const char* section;
    std::string value;
    const char* readAs;
    bool valueFirst;
  } cases[] = {
      {"Gold", "GoldPost", "99", "Gold", true},
      {"Gems", "GemsPost", "5", "Gems", false},
      {"Exp", "ExpPost", "140", "Exp", false},
      {"Level", "LevelPost", "4", "Level", false},
      {"Crowns", "CrownsPost", "31", "Crowns", false},
      {"Skills", "SkillsPost", "001,040,003,000,000,000", "Skills", false},
      {"Gear", "GearPost", "021,001,000,001,001,000", "Gear", true},
      {"Stats", "StatsPost", "009,008,015,005,010,008,001,001", "Stats", true},
      {"PlaceLevels", "PlacelevelsPost", "6,0,2,0", "PlaceLevels", false},
      {"ClasesLevels", "ClaseslevelsPost", "0020,0001,0001,0001,0001,0001,1", "ClasesLevels",
       false},
      {"Heros", "HerosPost", "010000000000000000000000", "Heros", false},
      {"Inventory_Gear_Helmets", "InventoryhelmetsPost", StateList(60, "21"),
       "Inventory_Gear_Helmets", false},
      {"Inventory_Gear_Armors", "InventoryarmorsPost", StateList(60, "22"), "Inventory_Gear_Armors",
       false},
      {"Inventory_Gear_Arms", "InventoryarmsPost", StateList(60, "201"), "Inventory_Gear_Arms",
       false},
      {"Inventory_Gear_Legs", "InventorylegsPost", StateList(60, "2001"), "Inventory_Gear_Legs",
       false},
      {"Inventory_Gear_Weapons", "InventoryweaponsPost", StateList(60, "12"),
       "Inventory_Gear_Weapons", false},
      {"Inventory_Gear_Trinkets", "InventorytrinketsPost", StateList(60, "0000000001"),
       "Inventory_Gear_Trinkets", false},
      {"Inventory_Materials", "InventorymaterialsPost", materials, "Inventory_Materials", false},
      {"Inventory_Gear_Skills", "InventoryskillsPost", StateList(108, std::string(19, '1')),
       "Inventory_Skills", true},
      {"DailyChest10", "DailyChest10", "5/3/2026 7:4:9", "DailyChest10", false},
      {"HoursChest4", "HoursChest4", "5/3/2026 11:4:9", "HoursChest4", false},
  };
  for (const auto& c : cases) {
    Sections sections = {{"NamePost", "Dara"}};
    if (c.valueFirst) {
      sections.push_back({c.section, c.value});
      sections.push_back({"ThingPost", c.thing});
    } else {
      sections.push_back({"ThingPost", c.thing});
      sections.push_back({c.section, c.value});
    }
    const HttpResult reply = client->Post("PlayerData.php", sections);
    EXPECT_EQ(reply.status, 200) << c.thing << ": " << reply.body;
    EXPECT_EQ(Download(*client, "Dara", c.readAs), c.value) << c.thing;
  }
  // URL-encoded forms are read like multipart ones.
  EXPECT_EQ(client
                ->PostUrlEncoded("PlayerData.php",
                                 {{"NamePost", "Dara"}, {"ThingPost", "Gold"}, {"GoldPost", "7"}})
                .status,
            200);
  EXPECT_EQ(Download(*client, "Dara", "Gold"), "7");
}

TEST_F(Endpoints, MalformedWritesAreRefusedAndStoreNothing) {
  auto client = Register("Eli");
  ASSERT_EQ(client->Post("PlayerData.php", RegistrationUpload("Eli")).status, 200);
  const std::string before = Download(*client, "Eli", "All");

  Sections missing_one = RegistrationUpload("Eli", {{"GoldPost", "5000"}});
  std::erase_if(missing_one, [](const auto& s) { return s.first == "HerosPost"; });
  const struct {
    const char* what;
    Sections sections;
  } cases[] = {
      {"gold not a number", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GoldPost", "12a"}}},
      {"negative gold", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GoldPost", "-5"}}},
      {"value missing", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}}},
      {"wrong section", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GemsPost", "1"}}},
      {"separator in a value",
       {{"NamePost", "Eli"}, {"ThingPost", "Gear"}, {"GearPost", "000,001|000,001,001,000"}}},
      {"short stats", {{"NamePost", "Eli"}, {"ThingPost", "Stats"}, {"StatsPost", "005,005,005"}}},
      {"unknown thing", {{"NamePost", "Eli"}, {"ThingPost", "Password"}, {"GoldPost", "1"}}},
      {"no thing", {{"NamePost", "Eli"}, {"GoldPost", "1"}}},
      {"section twice",
       {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GoldPost", "1"}, {"GoldPost", "2"}}},
      {"raid damage not a number",
       {{"NamePost", "Eli"},
        {"ThingPost", "RaidStats"},
        {"DmgBossPost", "lots"},
        {"TimeBossFight", "1/1/2026 1:1:1"}}},
      {"whole profile missing a section", missing_one},
  };
  for (const auto& c : cases) {
    const HttpResult reply = client->Post("PlayerData.php", c.sections);
    EXPECT_EQ(reply.status, 400) << c.what << ": " << reply.body;
  }
  EXPECT_EQ(Download(*client, "Eli", "All"), before);
  EXPECT_EQ(client->Post("GetData.php", {{"NamePost", "Eli"}, {"DataPost", "Password"}}).status,
            400);
}

TEST_F(Endpoints, RequestsNamingAPlayerNeedThatPlayersSession) {
  auto owner = Register("Finn");
  auto other = Register("Gwen");
  ASSERT_EQ(owner->Post("PlayerData.php", RegistrationUpload("Finn")).status, 200);
  const std::string before = Download(*owner, "Finn", "All");
  auto anonymous = NewClient();
  auto forged = NewClient();
  forged->UseSession("session=" + std::string(64, 'a'));

  const std::vector<std::pair<std::string, Sections>> requests = {
      {"PlayerData.php", {{"NamePost", "Finn"}, {"ThingPost", "Gold"}, {"GoldPost", "999999"}}},
      {"PlayerData.php", RegistrationUpload("Finn", {{"GoldPost", "999999"}})},
      {"GetData.php", {{"NamePost", "Finn"}, {"DataPost", "All"}}},
      {"GetData.php", {{"NamePost", "Finn"}, {"DataPost", "RaidStats"}}},
      {"FindEnemy.php", {{"NamePost", "Finn"}, {"ThingPost", "Crowns"}, {"CrownsPost", "0"}}},
      {"PlayerData.php", {{"NamePost", "Finn"}, {"ThingPost", "RaidBounty"}}},
  };
  for (TestClient* intruder : {other.get(), anonymous.get(), forged.get()}) {
    for (const auto& [path, sections] : requests) {
      EXPECT_EQ(intruder->Post(path, sections).status, 403) << path;
    }
  }
  EXPECT_EQ(anonymous->Post("DamageBoss.php", {{"LifeBossPost", "0"}}).status, 403);
  EXPECT_EQ(Download(*owner, "Finn", "All"), before);
  // Its own session still works, and so does a fresh login's.
  EXPECT_EQ(Download(*other, "Gwen", "Gold"), "100");
  auto again = NewClient();
  again->Post("Login.php", {{"NamePost", "Finn"}, {"PasswordPost", "secret"}});
  EXPECT_EQ(Download(*again, "Finn", "All"), before);
}

TEST_F(Endpoints, SqlInSectionsIsOnlyEverData) {
  const std::vector<std::string> hostile = {
      "x' OR '1'='1",
      "');DROP TABLE x;--",
      "\" OR 1=1 --",
      "Gold = 1 WHERE 1",
  };
  for (const std::string& name : hostile) {
    auto client = Register(name);
    ASSERT_EQ(
        client->Post("PlayerData.php", RegistrationUpload(name, {{"GoldPost", "321"}})).status, 200)
        << name;
    EXPECT_EQ(Download(*client, name, "Gold"), "321") << name;
    auto card = NewClient()->Post("SearchPlayer.php", {{"NamePost", name}});
    EXPECT_EQ(card.body, "01000,001,000,001,001,0001111" + name);
  }
  auto client = Register("Hale");
  std::vector<std::string> attacks = hostile;
  attacks.push_back("1'); DROP TABLE accounts; --");
  for (const std::string& attack : attacks) {
    EXPECT_EQ(client
                  ->Post("PlayerData.php",
                         {{"NamePost", "Hale"}, {"ThingPost", attack}, {"GoldPost", "1"}})
                  .status,
              400);
    EXPECT_EQ(client
                  ->Post("PlayerData.php",
                         {{"NamePost", "Hale"}, {"ThingPost", "Gold"}, {"GoldPost", attack}})
                  .status,
              400);
    EXPECT_EQ(client->Post("GetData.php", {{"NamePost", "Hale"}, {"DataPost", attack}}).status,
              400);
    EXPECT_EQ(client
                  ->Post("CraftingInfo.php",
                         {{"TypePost", attack}, {"IDPost", "1"}, {"DataPost", "Name"}})
                  .status,
              400);
    EXPECT_EQ(client
                  ->Post("CraftingInfo.php",
                         {{"TypePost", "Helmets"}, {"IDPost", attack}, {"DataPost", "Name"}})
                  .status,
              400);
    EXPECT_EQ(client->Post("Login.php", {{"NamePost", "Hale"}, {"PasswordPost", attack}}).body,
              "Username or password are incorrect.");
    EXPECT_EQ(client->Post("SearchPlayer.php", {{"NamePost", attack + "x"}}).body, " ");
    EXPECT_EQ(client->Post("DamageBoss.php", {{"LifeBossPost", attack}}).status, 400);
    EXPECT_EQ(client
                  ->Post("PlayerData.php", {{"NamePost", "Hale"},
                                            {"ThingPost", "RaidStats"},
                                            {"DmgBossPost", "1"},
                                            {"TimeBossFight", attack}})
                  .status,
              400);
    Sections upload = RegistrationUpload("Hale");
    for (auto& [section, value] : upload) {
      if (section != "ThingPost" && section != "NamePost" && section != "PasswordPost") {
        value = attack;
      }
    }
    EXPECT_EQ(client->Post("PlayerData.php", upload).status, 400);
  }
  EXPECT_EQ(client->Get("RaidBoss.php").body, "Leviathan/10000000/0");
  // Every account and the rivals are still there.
  EXPECT_EQ(Download(*client, "Hale", "Gold"), "100");
  EXPECT_EQ(Split(client->Get("Ranking.php").body, '/').size(), 41u);
}

TEST_F(Endpoints, CraftingInfoServesNamesRecipesAndTheCatalogueStats) {
  auto client = NewClient();
  auto ask = [&](const std::string& type, const std::string& id, const std::string& data) {
    return client->Post("CraftingInfo.php",
                        {{"TypePost", type}, {"IDPost", id}, {"DataPost", data}});
  };
  const auto& catalogue = gear::GearCatalogue::Default();
  for (std::size_t slot = 0; slot < kGearTypeNames.size(); ++slot) {
    const std::string type(kGearTypeNames[slot]);
    for (int id = 0; id <= 60; ++id) {
      const HttpResult stats = ask(type, std::to_string(id), "Stats");
      EXPECT_EQ(stats.body, catalogue.Modifiers(static_cast<gear::Slot>(slot), id).value())
          << type << " " << id;
      const std::string recipe = ask(type, std::to_string(id), "Mats").body;
      ASSERT_EQ(recipe.size(), 47u) << type << " " << id;
      if (id > 0) {
        // A recipe needs at least one material, each of the item's tier or the one below.
        const int tier = (id - 1) / 10 + 1;
        const int first = std::stoi(recipe.substr(0, 3));
        EXPECT_GT(std::stoi(recipe.substr(4, 3)), 0);
        EXPECT_GE(first, 12 * (tier - 2) + 1);
        EXPECT_LE(first, 12 * tier);
        EXPECT_FALSE(ask(type, std::to_string(id), "Name").body.empty());
      }
    }
  }
  EXPECT_EQ(ask("Helmets", "1", "Name").body, "Basic bucket");
  EXPECT_EQ(ask("Weapons", "1", "Name").body, "Knife");
  EXPECT_EQ(ask("Armors", "0", "Name").body, "None");
  EXPECT_EQ(ask("Skills", "1", "Name").body, "Shurikens");
  EXPECT_EQ(ask("Skills", "1", "Cost").body, "2");
  EXPECT_EQ(ask("Skills", "2", "Cost").body, "10");
  EXPECT_EQ(ask("Skills", "108", "Cost").body, "10");
  for (int id = 1; id <= 108; ++id) {
    for (const char* data : {"Name", "Cost", "Text", "Damage"}) {
      const HttpResult reply = ask("Skills", std::to_string(id), data);
      EXPECT_EQ(reply.status, 200);
      EXPECT_FALSE(reply.body.empty()) << id << " " << data;
    }
  }
  // An empty skill slot asks with id 0 and gets empty texts, not an error that would be resent.
  EXPECT_EQ(ask("Skills", "0", "Name").status, 200);
  EXPECT_EQ(ask("Skills", "0", "Name").body, "");

  const struct {
    const char* type;
    const char* id;
    const char* data;
    int status;
  } refused[] = {
      {"Helmets", "61", "Name", 404}, {"Skills", "109", "Name", 404}, {"Hats", "1", "Name", 400},
      {"Helmets", "1", "Cost", 400},  {"Skills", "1", "Mats", 400},   {"Helmets", "", "Name", 400},
      {"Helmets", "-1", "Name", 400},
  };
  for (const auto& r : refused) EXPECT_EQ(ask(r.type, r.id, r.data).status, r.status) << r.type;
}

TEST_F(Endpoints, FindEnemyPicksAnotherFighterNearTheStoredLevelAndCrowns) {
  auto client = Register("Ivo");
  client->Post("PlayerData.php",
               {{"NamePost", "Ivo"}, {"ThingPost", "Level"}, {"LevelPost", "50"}});
  client->Post("PlayerData.php",
               {{"NamePost", "Ivo"}, {"ThingPost", "Crowns"}, {"CrownsPost", "1190"}});
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    const HttpResult reply = client->Post(
        "FindEnemy.php", {{"NamePost", "Ivo"}, {"ThingPost", "Crowns"}, {"CrownsPost", "0"}});
    ASSERT_EQ(reply.status, 200);
    ASSERT_GE(reply.body.size(), 82u);
    const std::string name = reply.body.substr(81);
    EXPECT_NE(name, "Ivo");
    EXPECT_TRUE(IsValid({ValueFormat::Kind::FieldList, 6, 3}, reply.body.substr(0, 23)));
    EXPECT_TRUE(IsValid({ValueFormat::Kind::FieldList, 6, 3}, reply.body.substr(23, 23)));
    EXPECT_TRUE(IsValid({ValueFormat::Kind::Stats}, reply.body.substr(46, 31)));
    EXPECT_TRUE(IsValid({ValueFormat::Kind::Digits, 4}, reply.body.substr(77, 4)));
    seen.insert(name);
  }
  // The strongest rivals, nearest to 1190 crowns.
  for (const std::string& name : seen) {
    EXPECT_TRUE(name == "Azura" || name == "Thorne" || name == "Seraphel" || name == "Varik" ||
                name == "Elowen")
        << name;
  }
}

// Whoever asks, from a newcomer on, meets rivals of about its own level.
TEST_F(Endpoints, FindEnemyMatchesTheAskersLevel) {
  const struct {
    const char* name;
    const char* level;
    const char* crowns;
    int lowest, highest;  // the levels the picks may have
  } cases[] = {
      {"Nova", "1", "0", 1, 1},
      {"Omar", "10", "250", 8, 12},
      {"Pia", "30", "740", 27, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = Register(c.name);
    client->Post("PlayerData.php",
                 {{"NamePost", c.name}, {"ThingPost", "Level"}, {"LevelPost", c.level}});
    client->Post("PlayerData.php",
                 {{"NamePost", c.name}, {"ThingPost", "Crowns"}, {"CrownsPost", c.crowns}});
    for (int i = 0; i < 20; ++i) {
      const HttpResult reply = client->Post(
          "FindEnemy.php", {{"NamePost", c.name}, {"ThingPost", "Crowns"}, {"CrownsPost", "0"}});
      ASSERT_EQ(reply.status, 200);
      const std::string name = reply.body.substr(81);
      const std::string card = client->Post("SearchPlayer.php", {{"NamePost", name}}).body;
      const int level = std::stoi(card.substr(0, 2));
      EXPECT_GE(level, c.lowest) << name;
      EXPECT_LE(level, c.highest) << name;
    }
  }
}

// A rival's stats are its own (a new fighter's where the content gives none) plus its gear's, for
// the newcomers' rivals and the stronger ones alike.
TEST_F(Endpoints, RivalStatsAreTheirBaseStatsPlusTheirGear) {
  const auto& catalogue = gear::GearCatalogue::Default();
  const ServerContent content = ServerContent::Load(ServerContent::DefaultDir());
  for (auto [level, crowns] : {std::pair{"1", "0"}, std::pair{"30", "740"}}) {
    SCOPED_TRACE(level);
    const std::string name = std::string("Jude") + level;
    auto client = Register(name);
    client->Post("PlayerData.php",
                 {{"NamePost", name}, {"ThingPost", "Level"}, {"LevelPost", level}});
    client->Post("PlayerData.php",
                 {{"NamePost", name}, {"ThingPost", "Crowns"}, {"CrownsPost", crowns}});
    for (int i = 0; i < 10; ++i) {
      const HttpResult reply = client->Post(
          "FindEnemy.php", {{"NamePost", name}, {"ThingPost", "Crowns"}, {"CrownsPost", "0"}});
      const std::string gear = reply.body.substr(0, 23);
      const auto rival =
          std::find_if(content.Rivals().begin(), content.Rivals().end(),
                       [&](const RivalProfile& r) { return r.name == reply.body.substr(81); });
      ASSERT_NE(rival, content.Rivals().end()) << reply.body;
      std::string expected =
          rival->stats.empty() ? "005,005,005,005,005,010,001,001" : rival->stats;
      for (int slot = 0; slot < 6; ++slot) {
        const int id = std::stoi(gear.substr(slot * 4, 3));
        expected = *AddStats(expected, *catalogue.Modifiers(static_cast<gear::Slot>(slot), id));
      }
      EXPECT_EQ(reply.body.substr(46, 31), expected) << rival->name;
    }
  }
}

TEST_F(Endpoints, RankingListsTwentyByCrowns) {
  auto client = Register("Kai");
  auto entries = Split(client->Get("Ranking.php").body, '/');
  ASSERT_EQ(entries.size(), 41u);  // twenty name/number pairs and the empty text after the last "/"
  for (std::size_t i = 3; i < 40; i += 2) {
    EXPECT_GE(std::stoll(entries[i - 2]), std::stoll(entries[i])) << entries[i - 3];
  }
  client->Post("PlayerData.php",
               {{"NamePost", "Kai"}, {"ThingPost", "Crowns"}, {"CrownsPost", "5000"}});
  entries = Split(client->Get("Ranking.php").body, '/');
  EXPECT_EQ(entries[0], "Kai");
  EXPECT_EQ(entries[1], "5000");
  EXPECT_EQ(entries.size(), 41u);
}

TEST_F(Endpoints, SearchPlayerServesACardOrOneBlank) {
  auto client = Register("Lior");
  client->Post("PlayerData.php",
               RegistrationUpload("Lior", {{"LevelPost", "7"}, {"ColorsPost", "2345"}}));
  auto stranger = NewClient();
  EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", "Lior"}}).body,
            "07000,001,000,001,001,0002345Lior");
  EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", "Azura"}}).body.substr(0, 2), "50");
  // Names are one regardless of case: any spelling finds the card, which keeps the stored one.
  for (const char* spelling : {"lior", "LIOR", "lIoR"})
    EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", spelling}}).body,
              "07000,001,000,001,001,0002345Lior")
        << spelling;
  for (const char* missing : {"Nobody", "", "Lior ", "Lio"}) {
    EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", missing}}).body, " ") << missing;
  }
}

// A raid battle's two posts: its result, then the boss's life as the client saw it at the end.
int Fight(TestClient& client, const std::string& name, long long damage, const std::string& life) {
  const HttpResult result = client.Post("PlayerData.php", {{"NamePost", name},
                                                           {"ThingPost", "RaidStats"},
                                                           {"DmgBossPost", std::to_string(damage)},
                                                           {"TimeBossFight", "1/1/2026 1:1:1"}});
  EXPECT_EQ(result.status, 200) << result.body;
  return client.Post("DamageBoss.php", {{"LifeBossPost", life}}).status;
}

TEST_F(Endpoints, RaidBossLifeOnlyFallsAndComesBackEachWeek) {
  auto client = Register("Mila");
  auto board = [&] { return client->Get("RaidBoss.php").body; };
  auto fight = [&](long long damage, const std::string& life) {
    return Fight(*client, "Mila", damage, life);
  };
  EXPECT_EQ(board(), "Leviathan/10000000/0");
  EXPECT_EQ(fight(500000, "9.5E+06"), 200);
  EXPECT_EQ(board(), "Leviathan/9500000/0");
  EXPECT_EQ(fight(100, "9876543"), 200);  // a fight that started from an older life
  EXPECT_EQ(board(), "Leviathan/9500000/0");
  EXPECT_EQ(fight(0, "1E+07"), 200);
  EXPECT_EQ(fight(9499988, "12.75"), 200);
  EXPECT_EQ(board(), "Leviathan/12/0");
  for (const char* bad : {"", "lots", "1e999", "nan", "5 5"}) {
    EXPECT_EQ(fight(1, bad), 400) << bad;
  }
  EXPECT_EQ(fight(20, "-3"), 200);
  EXPECT_EQ(board(), "Leviathan/0/0");

  *now_ += std::chrono::hours(24 * 3 + 1);
  EXPECT_EQ(board(), "Leviathan/0/3");
  *now_ += std::chrono::hours(24 * 4);
  EXPECT_EQ(board(), "Leviathan/10000000/0");
  *now_ += std::chrono::hours(24 * 15);
  EXPECT_EQ(board(), "Leviathan/10000000/1");
}

TEST_F(Endpoints, ABossReportLowersTheLifeByNoMoreThanTheSessionsLastRaidDamage) {
  auto client = Register("Odo");
  auto board = [&] { return client->Get("RaidBoss.php").body; };
  auto report = [](TestClient& c, const std::string& life) {
    return c.Post("DamageBoss.php", {{"LifeBossPost", life}}).status;
  };
  // Without a raid result a report changes nothing.
  EXPECT_EQ(report(*client, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/10000000/0");
  // A claim of more than the damage lowers the life by the damage only, once.
  EXPECT_EQ(Fight(*client, "Odo", 1000, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/9999000/0");
  EXPECT_EQ(report(*client, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/9999000/0");
  // Another session of the same player cannot spend this session's damage.
  auto second = NewClient();
  ASSERT_EQ(second->Post("Login.php", {{"NamePost", "Odo"}, {"PasswordPost", "secret"}}).body,
            "Login success.");
  ASSERT_EQ(client
                ->Post("PlayerData.php", {{"NamePost", "Odo"},
                                          {"ThingPost", "RaidStats"},
                                          {"DmgBossPost", "5000"},
                                          {"TimeBossFight", "1/1/2026 1:1:1"}})
                .status,
            200);
  EXPECT_EQ(report(*second, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/9999000/0");
  EXPECT_EQ(report(*client, "9998000"), 200);
  EXPECT_EQ(board(), "Leviathan/9998000/0");
}

TEST_F(Endpoints, FailedLoginsSlowTheNextOnesForTheNameAndTheAddress) {
  options_.loginThrottle.freePerName = 3;
  options_.loginThrottle.freePerAddress = 6;
  Restart();
  Register("Tam");
  Register("Uma");
  auto login = [&](const std::string& name, const std::string& password) {
    return NewClient()->Post("Login.php", {{"NamePost", name}, {"PasswordPost", password}});
  };
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(login("Tam", "guess").body, "Username or password are incorrect.");
  // The fourth try waits, even with the right password; the wait is said.
  HttpResult slowed = login("Tam", "secret");
  EXPECT_EQ(slowed.status, 429);
  EXPECT_EQ(slowed.body, "Too many failed logins: try again in 1 s");
  *now_ += std::chrono::seconds(1);
  EXPECT_EQ(login("Tam", "guess").status, 200);
  // Each further failure doubles the wait.
  slowed = login("TAM", "secret");
  EXPECT_EQ(slowed.body, "Too many failed logins: try again in 2 s");
  *now_ += std::chrono::seconds(2);
  EXPECT_EQ(login("Tam", "secret").body, "Login success.");
  // A success clears the name's count: the name has its free tries again.
  EXPECT_EQ(login("Tam", "guess").status, 200);

  // The address has had 5 failures: one more, on any name, and it waits too.
  EXPECT_EQ(login("Nobody", "x").body, "User not found.");
  EXPECT_EQ(login("Uma", "secret").status, 429);
  *now_ += std::chrono::minutes(16);  // old failures are forgotten
  EXPECT_EQ(login("Uma", "secret").body, "Login success.");
}

TEST_F(Endpoints, PasswordHashesBeyondTheBoundAreRefusedClearly) {
  options_.passwordCost = PasswordCost::Interactive;
  options_.hashing = {.running = 1, .waiting = 0, .wait = std::chrono::milliseconds(0)};
  Restart();
  std::atomic<int> added{0}, busy{0}, other{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 6; ++i) {
    threads.emplace_back([&, i] {
      const HttpResult reply = NewClient()->Post(
          "InsertUser.php", {{"NamePost", "Hash" + std::to_string(i)}, {"PasswordPost", "pw"}});
      if (reply.body == "User succesfully added.") {
        ++added;
      } else if (reply.status == 503 &&
                 reply.body == "Busy: too many logins at once, try again in a moment") {
        ++busy;
      } else {
        ++other;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_GE(added.load(), 1);
  EXPECT_GE(busy.load(), 1);
  EXPECT_EQ(other.load(), 0);
}

TEST_F(Endpoints, RaidResultWaitsForItsRewardClaim) {
  auto client = Register("Nox");
  client->Post("PlayerData.php", RegistrationUpload("Nox"));
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "4/3/2026 10:5:9,0,0");
  EXPECT_EQ(client
                ->Post("PlayerData.php", {{"NamePost", "Nox"},
                                          {"ThingPost", "RaidStats"},
                                          {"DmgBossPost", "12345"},
                                          {"TimeBossFight", "5/3/2026 18:4:9"}})
                .status,
            200);
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 18:4:9,12345,1");
  EXPECT_EQ(
      client->Post("PlayerData.php", {{"NamePost", "Nox"}, {"ThingPost", "RaidBounty"}}).status,
      200);
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 18:4:9,12345,0");
  // The same claim again, as the outbox resends one whose reply was lost: taken, nothing changes.
  EXPECT_EQ(
      client->Post("PlayerData.php", {{"NamePost", "Nox"}, {"ThingPost", "RaidBounty"}}).status,
      200);
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 18:4:9,12345,0");
}

}  // namespace
}  // namespace skirmish::server::testing
