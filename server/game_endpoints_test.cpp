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
#include "server/testing/test_client.h"
#include "server/value_format.h"

namespace skirmish::server::testing {
namespace {

using Endpoints = ServerTest;

// Cuts at every separator and keeps empty parts, so the result has one part more than the text has
// separators: "a/1/" gives "a", "1" and "", and an empty text gives one empty part. The counts of
// 22 and 41 checked below rest on this.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // Without another separator `at` is npos and the length here is huge; substr clamps it to the
    // end of the text, so the last part needs no case of its own.
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// `count` state digits joined by ",": `leading` first, then zeros.
std::string StateList(int count, const std::string& leading) {
  // StateList(4, "21") gives "2,1,0,0". The first digit belongs to id 1, so the position in
  // `leading` is the id minus one; digits beyond `count` are dropped.
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += i < static_cast<int>(leading.size()) ? leading[i] : '0';
  }
  return text;
}

// Returns the first section of that name. A missing one reads as "", so a misspelt name shows up
// as a mismatch against the reply rather than as an error here.
std::string ValueOf(const Sections& sections, const std::string& name) {
  for (const auto& [key, value] : sections) {
    if (key == name) return value;
  }
  return {};
}

// Reads one value back the way the game does. A refused download is reported with its text but
// does not end the test, since EXPECT lets the function go on and return a body for the caller to
// compare.
std::string Download(TestClient& client, const std::string& name, const std::string& data) {
  const HttpResult reply = client.Post("GetData.php", {{"NamePost", name}, {"DataPost", data}});
  EXPECT_EQ(reply.status, 200) << data << ": " << reply.body;
  return reply.body;
}

// The shop is asked for as "None", a name that registration refuses as reserved, so this request
// without a session can never stand for a real player's account.
TEST_F(Endpoints, VersionAndShopOfferNeedNoSession) {
  auto client = NewClient();
  EXPECT_EQ(client->Get("GetVersion.php").body, "1.0");
  const HttpResult shop = client->Post("GetData.php", {{"NamePost", "None"}, {"DataPost", "Shop"}});
  EXPECT_EQ(shop.status, 200);
  EXPECT_EQ(shop.body, "152740526375132435465768");
}

// Stores a whole profile in one post and reads it back in one. Because the values differ from the
// defaults, a section that was dropped, or swapped with its neighbour in the reply, cannot pass
// unnoticed. The stats also cover negative numbers, written within three characters as "-12" or
// "0-5".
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
                                  {"ColorsPost", "2633"},
                                  {"StatsPost", "005,-12,0-5,005,005,010,001,001"},
                                  {"SkillsPost", "016,017,018,000,000,000"},
                                  {"PlacelevelsPost", "1,2,3,4"},
                                  {"CrownsPost", "9"},
                                  {"ClaseslevelsPost", "0001,0001,0001,0001,0001,0001,6"}});
  const HttpResult stored = client->Post("PlayerData.php", upload);
  ASSERT_EQ(stored.status, 200) << stored.body;

  // The whole profile comes back as one text joined with "|", without section names, so the game
  // can tell the values apart by position only. The list below is that order; moving an entry on
  // the server breaks every reader of it.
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
  // The loop indexes `sections` by the parts received, so a different count has to end the test
  // here before it reads past the list.
  ASSERT_EQ(parts.size(), sections.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The comparison is with what was sent, sections left at the upload's own defaults included,
    // so the server may not normalise a value: "005" must not come back as "5".
    EXPECT_EQ(parts[i], ValueOf(upload, sections[i])) << sections[i];
  }
  // The time of the boss fight is not part of "All"; it is read through "RaidStats", followed by
  // the raid damage and the waiting reward. An upload sets the time alone, so both numbers are 0.
  EXPECT_EQ(Download(*client, "Aria", "RaidStats"), "2/2/2026 0:0:0,0,0");
  EXPECT_EQ(Download(*client, "Aria", "Fileds"), "1,0,0,0,0,0,0,0,0");
}

// Registers and downloads at once, without the upload the game would send next, so what comes back
// is what the server itself gave the account at creation.
TEST_F(Endpoints, NewAccountHasAPlayableProfileBeforeItsUpload) {
  // The registration upload is sent once and may be lost; the account must still download whole.
  auto client = Register("Lost");
  // The positions are those of the list in the test above: 2 is the gold, 5 the stats, 8 the gear
  // and 19 the daily chest's time. For that time only month and year are compared, because a day
  // before midnight UTC on 1 January falls on 30 or 31 December depending on the local zone.
  const auto parts = Split(Download(*client, "Lost", "All"), '|');
  ASSERT_EQ(parts.size(), 22u);
  EXPECT_EQ(parts[2], "100");
  EXPECT_EQ(parts[5], "005,005,005,005,005,010,001,001");
  // The gear fields run helmet, armour, arms, legs, weapon, trinket, so a new fighter wears armour
  // 1, legs 1 and weapon 1, and 000 marks an empty slot.
  EXPECT_EQ(parts[8], "000,001,000,001,001,000");
  // Created at 1 January 2026 00:00 UTC; the stamp is a day earlier in local time.
  EXPECT_NE(parts[19].find("/12/2025 "), std::string::npos) << parts[19];
}

// The status is 200 for refused logins too: the game tells the outcomes apart by comparing the
// body, so these texts are part of the protocol and must not be reworded. A name in another case
// is not found, and a rival, which has no password, is not opened by an empty one.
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
  // Each case gets its own client. With a shared one, the session of the first successful login
  // would still be held when the later cases check that they received none.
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

// A refused registration must answer with the exact text, open no session and leave the existing
// account alone. Where a name breaks several rules, the table also fixes which reply wins: the 80
// stray bytes get the reply about characters, not the one about length.
TEST_F(Endpoints, RegistrationRefusesTakenInvalidAndReservedNames) {
  Register("Cato");
  // The name is a std::string here because some cases are built by repeating a character, such as
  // 21 times "n", one more than the longest name allowed.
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
      // A look-alike of a name taken: a Cyrillic "а" for the Latin "a", a digit "1" for an "l".
      {"C\xD0\xB0to", "pw", "This name looks too much like Cato, which is taken."},
      {"Kestre1", "pw", "This name looks too much like Kestrel, which is taken."},
      // Blanks around a name would make a twin of it.
      {" Cato", "pw", "A name may not begin or end with a space."},
      {"Cato ", "pw", "A name may not begin or end with a space."},
      {" ", "pw", "A name may not begin or end with a space."},
      // Characters that are not a name's, ones the game cannot draw, bytes that are not
      // characters.
      {"a\nb", "pw", "A name may hold only letters, digits and signs the game can show."},
      {"\xE2\x80\xAE"
       "evil",
       "pw", "A name may hold only letters, digits and signs the game can show."},
      {"\xE4\xB8\xAD\xE6\x96\x87", "pw",
       "A name may hold only letters, digits and signs the game can show."},
      {std::string(80, '\x80'), "pw",
       "A name may hold only letters, digits and signs the game can show."},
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
  // The first case tried to register Cato again with the password "other". Had it overwritten the
  // account, "secret" would no longer open it.
  EXPECT_EQ(client->Post("Login.php", {{"NamePost", "Cato"}, {"PasswordPost", "secret"}}).body,
            "Login success.");
  // These three lie just inside the rules: exactly 20 characters, a space within the name rather
  // than at its edge, and an accented letter that takes two bytes in UTF-8.
  Register(std::string(20, 'n'));
  Register("n n");
  Register("\xC3\x89lodie");
  // The stored spelling is the one registered: a login must use it.
  EXPECT_EQ(client->Post("Login.php", {{"NamePost", "cato"}, {"PasswordPost", "secret"}}).body,
            "User not found.");
}

// Writes each value alone and reads it back at once. The request names the value in ThingPost and
// carries it in a section of its own; the two may come in either order, so the server has to
// collect the whole form before it acts.
TEST_F(Endpoints, ProfileWritesReplaceOneValueWhateverTheSectionOrder) {
  auto client = Register("Dara");
  // Three amounts here and 69 from the loop, for ids 4 to 72, make the 72 three-digit fields of
  // the materials. The first three cover the largest amount, a padded one and zero.
  std::string materials = "999,042,000";
  for (int id = 4; id <= 72; ++id) materials += ",007";
  // The rows depend on their order, because writes are checked against what is already stored. The
  // level and the inventories come first; only then may Skills and Gear name those items, and
  // Stats comes after the gear it counts. In the inventories a 2 means crafted: "21" makes helmet
  // 1 crafted, "12" makes weapon 2 crafted. Moving Gear above them would get it refused.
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
      // Skill 19 is owned now, the helmet 1, armour 2, legs 1 and weapon 2 crafted, and these
      // stats are level 4's base plus that gear's modifiers.
      {"Skills", "SkillsPost", "001,019,003,000,000,000", "Skills", false},
      {"Gear", "GearPost", "001,002,000,001,002,000", "Gear", true},
      {"Stats", "StatsPost", "009,012,010,011,012,014,006,004", "Stats", true},
      {"DailyChest10", "DailyChest10", "5/3/2026 7:4:9", "DailyChest10", false},
      {"HoursChest4", "HoursChest4", "29/2/2024 23:59:59", "HoursChest4", false},
  };
  for (const auto& c : cases) {
    Sections sections = {{"NamePost", "Dara"}};
    // Places the value before or after ThingPost, as the row asks, so that both orders are
    // covered.
    if (c.valueFirst) {
      sections.push_back({c.section, c.value});
      sections.push_back({"ThingPost", c.thing});
    } else {
      sections.push_back({"ThingPost", c.thing});
      sections.push_back({c.section, c.value});
    }
    const HttpResult reply = client->Post("PlayerData.php", sections);
    EXPECT_EQ(reply.status, 200) << c.thing << ": " << reply.body;
    // The name to read by is kept apart from the name to write by because they differ for one
    // value: skills owned are written as "Inventory_Gear_Skills" and read as "Inventory_Skills".
    EXPECT_EQ(Download(*client, "Dara", c.readAs), c.value) << c.thing;
  }
  // URL-encoded forms are read like multipart ones.
  EXPECT_EQ(client
                ->PostUrlEncoded("PlayerData.php",
                                 {{"NamePost", "Dara"}, {"ThingPost", "Gold"}, {"GoldPost", "7"}})
                .status,
            200);
  // The first row stored 99 gold, so reading 7 shows that the URL-encoded write was carried out
  // and not merely answered with 200.
  EXPECT_EQ(Download(*client, "Dara", "Gold"), "7");
}

// Two kinds of refusal are told apart: 400 for a request of the wrong shape (a section missing,
// doubled or unknown) and 422 for a well-shaped request whose value does not fit its format. In
// both cases the stored profile must stay as it was.
TEST_F(Endpoints, MalformedWritesAreRefusedAndStoreNothing) {
  auto client = Register("Eli");
  ASSERT_EQ(client->Post("PlayerData.php", RegistrationUpload("Eli")).status, 200);
  const std::string before = Download(*client, "Eli", "All");

  // This upload also raises the gold to 5000. If the server stored sections one by one before
  // noticing that HerosPost is absent, the gold in the final comparison would give it away.
  Sections missing_one = RegistrationUpload("Eli", {{"GoldPost", "5000"}});
  std::erase_if(missing_one, [](const auto& s) { return s.first == "HerosPost"; });
  // The flag `valueFormat` picks the status expected. The separator case matters beyond its own
  // field: a "|" stored inside the gear would add a part to the "All" reply and shift each value
  // after it.
  const struct {
    const char* what;
    Sections sections;
    bool valueFormat;
  } cases[] = {
      {"gold not a number",
       {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GoldPost", "12a"}},
       true},
      {"negative gold", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GoldPost", "-5"}}, true},
      {"value missing", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}}, false},
      {"wrong section", {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GemsPost", "1"}}, false},
      {"separator in a value",
       {{"NamePost", "Eli"}, {"ThingPost", "Gear"}, {"GearPost", "000,001|000,001,001,000"}},
       true},
      {"short stats",
       {{"NamePost", "Eli"}, {"ThingPost", "Stats"}, {"StatsPost", "005,005,005"}},
       true},
      {"unknown thing", {{"NamePost", "Eli"}, {"ThingPost", "Password"}, {"GoldPost", "1"}}, false},
      {"no thing", {{"NamePost", "Eli"}, {"GoldPost", "1"}}, false},
      {"section twice",
       {{"NamePost", "Eli"}, {"ThingPost", "Gold"}, {"GoldPost", "1"}, {"GoldPost", "2"}},
       false},
      {"raid damage not a number",
       {{"NamePost", "Eli"},
        {"ThingPost", "RaidStats"},
        {"DmgBossPost", "lots"},
        {"TimeBossFight", "1/1/2026 1:1:1"}},
       true},
      {"whole profile missing a section", missing_one, false},
  };
  for (const auto& c : cases) {
    const HttpResult reply = client->Post("PlayerData.php", c.sections);
    // A value out of its format is one no game sends: refused for the player to read. A request
    // of the wrong shape is a bad request.
    EXPECT_EQ(reply.status, c.valueFormat ? 422 : 400) << c.what << ": " << reply.body;
  }
  // One comparison after the whole loop is enough, since a write that got through in any row would
  // still show in the profile.
  EXPECT_EQ(Download(*client, "Eli", "All"), before);
  // "Password" is no more readable than it is writable: as a name for data to download it is
  // refused as a bad request.
  EXPECT_EQ(client->Post("GetData.php", {{"NamePost", "Eli"}, {"DataPost", "Password"}}).status,
            400);
}

// Values in their format that no game could send: beyond a counter's cap or the level table, ids
// the catalogues lack or the player does not own, stats above the level and gear, dates that do
// not exist. Each is refused with its reason and nothing of it is stored.
TEST_F(Endpoints, ValuesNoGameCouldSendAreRefusedAndStoreNothing) {
  // The fighter starts from the default upload at level 1, so ownership and stats are judged
  // against a known, small inventory.
  auto client = Register("Ivo");
  ASSERT_EQ(client->Post("PlayerData.php", RegistrationUpload("Ivo")).status, 200);
  // Two snapshots are needed because "All" leaves out the raid damage and reward, which only
  // "RaidStats" shows.
  const std::string before = Download(*client, "Ivo", "All");
  const std::string raidBefore = Download(*client, "Ivo", "RaidStats");
  auto write = [&](const std::string& thing, const std::string& section, const std::string& value) {
    return client->Post("PlayerData.php",
                        {{"NamePost", "Ivo"}, {"ThingPost", thing}, {section, value}});
  };
  // The rows sit on or near the edges: level 0 and 51 around the range 1 to 50, 1000000000 one
  // above the cap for gems, 7 one above the highest place level. 29/2/2025 is refused because 2025
  // is no leap year, while the test above stores 29/2/2024. The second Stats row is only one point
  // over a new fighter's values in seven of its fields, and that is already too much.
  const struct {
    const char* thing;
    const char* section;
    std::string value;
    const char* why;
  } cases[] = {
      {"Gold", "GoldPost", "999999999999999999", "Gold may be at most 999999999"},
      {"Gems", "GemsPost", "1000000000", "Gems may be at most 999999999"},
      {"Crowns", "CrownsPost", "999999999999999999", "the crowns may be at most 999999999"},
      {"Level", "LevelPost", "0", "the level must be 1 to 50"},
      {"Level", "LevelPost", "51", "the level must be 1 to 50"},
      {"Level", "LevelPost", "999999999999999999", "the level must be 1 to 50"},
      {"Exp", "ExpPost", "999999999999999999",
       "more experience than the whole level table asks for"},
      {"Gear", "GearPost", "060,001,000,001,001,000", "helmet 60 is not crafted"},
      {"Gear", "GearPost", "000,001,000,001,999,000", "weapon 999 is not an item"},
      {"Skills", "SkillsPost", "001,002,999,000,000,000", "skill 999 is not a skill"},
      {"Skills", "SkillsPost", "001,040,000,000,000,000", "skill 40 is not owned"},
      {"Stats", "StatsPost", "999,999,999,999,999,999,999,999",
       "the stats are above what the level and the gear give"},
      {"Stats", "StatsPost", "006,006,006,006,006,011,001,002",
       "the stats are above what the level and the gear give"},
      {"PlaceLevels", "PlacelevelsPost", "7,0,0,0", "the place levels holds a value above 6"},
      {"ClasesLevels", "ClaseslevelsPost", "1001,0001,0001,0001,0001,0001,1",
       "the class levels holds a value above 1000"},
      {"Inventory_Gear_Helmets", "InventoryhelmetsPost", StateList(60, "3"),
       "the helmet inventory holds a value above 2"},
      {"Inventory_Gear_Skills", "InventoryskillsPost", StateList(108, "2"),
       "the skills owned holds a value above 1"},
      {"Heros", "HerosPost", "200000000000000000000000", "the heroes beaten holds a value above 1"},
      {"DailyChest10", "DailyChest10", "99/99/9999 99:99:99",
       "the daily chest's time is not a real date and time"},
      {"DailyChest10", "DailyChest10", "29/2/2025 12:0:0",
       "the daily chest's time is not a real date and time"},
      {"HoursChest4", "HoursChest4", "1/1/2026 24:0:0",
       "the four-hour chest's time is not a real date and time"},
  };
  for (const auto& c : cases) {
    const HttpResult reply = write(c.thing, c.section, c.value);
    EXPECT_EQ(reply.status, 422) << c.thing << " " << c.value;
    // The whole text is compared, reason included, because a 422 is meant to be shown to the
    // player.
    EXPECT_EQ(reply.body, "Refused: " + std::string(c.why)) << c.thing << " " << c.value;
  }
  // The look travels only in a whole upload here. Its first digit is what is refused: "2633" and
  // "2343" are accepted elsewhere in these tests and a default look is "1111", so 3 is one too far
  // in that place.
  const HttpResult colour =
      client->Post("PlayerData.php", RegistrationUpload("Ivo", {{"ColorsPost", "3111"}}));
  EXPECT_EQ(colour.status, 422);
  EXPECT_EQ(colour.body, "Refused: the look holds a choice outside the palette");
  // The gold is acceptable and the level is not. An upload is taken whole or not at all, so the
  // 5000 gold must be missing from the comparison below.
  const HttpResult upload = client->Post(
      "PlayerData.php", RegistrationUpload("Ivo", {{"GoldPost", "5000"}, {"LevelPost", "77"}}));
  EXPECT_EQ(upload.body, "Refused: the level must be 1 to 50");
  const HttpResult raid = client->Post("PlayerData.php", {{"NamePost", "Ivo"},
                                                          {"ThingPost", "RaidStats"},
                                                          {"DmgBossPost", "10"},
                                                          {"TimeBossFight", "31/4/2026 1:1:1"}});
  EXPECT_EQ(raid.status, 422);
  EXPECT_EQ(raid.body, "Refused: the raid fight's time is not a real date and time");
  EXPECT_EQ(Download(*client, "Ivo", "All"), before);
  EXPECT_EQ(Download(*client, "Ivo", "RaidStats"), raidBefore);

  // The limits themselves are values a game may send.
  EXPECT_EQ(write("Gold", "GoldPost", "999999999").status, 200);
  // The level has to be written before the stats, because stats are checked against the stored
  // level. The next line's values would be refused for the level-1 fighter this test began with.
  EXPECT_EQ(write("Level", "LevelPost", "50").status, 200);
  EXPECT_EQ(write("Stats", "StatsPost", "055,056,055,056,055,060,050,050").status, 200);
}

// A player's data may be touched only with a session of that same player. Finn's account is tried
// by three others: a logged-in player, a client without a session and one with a made-up key. All
// of them get 403, so the reply does not tell them which check failed.
TEST_F(Endpoints, RequestsNamingAPlayerNeedThatPlayersSession) {
  auto owner = Register("Finn");
  auto other = Register("Gwen");
  ASSERT_EQ(owner->Post("PlayerData.php", RegistrationUpload("Finn")).status, 200);
  const std::string before = Download(*owner, "Finn", "All");
  auto anonymous = NewClient();
  auto forged = NewClient();
  // The key is 64 characters long but was never handed out, so the request carries a session
  // cookie that belongs to nobody.
  forged->UseSession("session=" + std::string(64, 'a'));

  // Covers writing one value, writing a whole profile, reading, matchmaking and claiming a reward,
  // so a path that forgets the check shows up by its name.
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
  // The boss report names no player, so there is no name to compare with the session; it still
  // needs one, because the damage it may spend is kept with the session.
  EXPECT_EQ(anonymous->Post("DamageBoss.php", {{"LifeBossPost", "0"}}).status, 403);
  EXPECT_EQ(Download(*owner, "Finn", "All"), before);
  // Its own session still works, and so does a fresh login's.
  EXPECT_EQ(Download(*other, "Gwen", "Gold"), "100");
  // A second login opens another session for Finn, and it reads the same unchanged profile as the
  // first.
  auto again = NewClient();
  again->Post("Login.php", {{"NamePost", "Finn"}, {"PasswordPost", "secret"}});
  EXPECT_EQ(Download(*again, "Finn", "All"), before);
}

// Puts quotes, comments and statements wherever a request carries text: names, passwords, keys,
// ids and values. As names they are legal and must be stored and found letter for letter; as
// anything else they must fail the ordinary checks.
TEST_F(Endpoints, SqlInSectionsIsOnlyEverData) {
  // Each of these fits the naming rules, at most 20 characters and without "|", "/" or ",", so it
  // can be registered as a name as well as sent as a value.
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
    // The card is the level in two digits, the gear in 23 characters, the look in four and then
    // the name, which comes last because its length varies. The hostile name must appear there
    // unaltered.
    EXPECT_EQ(card.body, "01000,001,000,001,001,0001111" + name);
  }
  auto client = Register("Hale");
  std::vector<std::string> attacks = hostile;
  // At 28 characters this one is too long for a name, so it joins only after the registrations are
  // done.
  attacks.push_back("1'); DROP TABLE accounts; --");
  for (const std::string& attack : attacks) {
    // ThingPost chooses what to write, so an unknown one is a bad request with 400. The same text
    // as a value, in the next check, is a known write with a malformed value and gets 422.
    EXPECT_EQ(client
                  ->Post("PlayerData.php",
                         {{"NamePost", "Hale"}, {"ThingPost", attack}, {"GoldPost", "1"}})
                  .status,
              400);
    EXPECT_EQ(client
                  ->Post("PlayerData.php",
                         {{"NamePost", "Hale"}, {"ThingPost", "Gold"}, {"GoldPost", attack}})
                  .status,
              422);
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
    // These are five failed logins for one name from one address, and each must still get the
    // ordinary reply. The limits in force here therefore have to allow at least five free tries
    // per name and address; fewer would turn the last into a 429.
    EXPECT_EQ(client->Post("Login.php", {{"NamePost", "Hale"}, {"PasswordPost", attack}}).body,
              "Username or password are incorrect.");
    // The first four texts are registered players by now, so the added "x" makes a name nobody
    // has. The single blank is the reply for no such player.
    EXPECT_EQ(client->Post("SearchPlayer.php", {{"NamePost", attack + "x"}}).body, " ");
    EXPECT_EQ(client->Post("DamageBoss.php", {{"LifeBossPost", attack}}).status, 400);
    EXPECT_EQ(client
                  ->Post("PlayerData.php", {{"NamePost", "Hale"},
                                            {"ThingPost", "RaidStats"},
                                            {"DmgBossPost", "1"},
                                            {"TimeBossFight", attack}})
                  .status,
              422);
    Sections upload = RegistrationUpload("Hale");
    // The thing, the name and the password keep their values so that the request still reaches the
    // profile upload with Hale's session; everything else becomes the hostile text.
    for (auto& [section, value] : upload) {
      if (section != "ThingPost" && section != "NamePost" && section != "PasswordPost") {
        value = attack;
      }
    }
    EXPECT_EQ(client->Post("PlayerData.php", upload).status, 422);
  }
  EXPECT_EQ(client->Get("RaidBoss.php").body, "Leviathan/10000000/0");
  // Every account and the rivals are still there.
  EXPECT_EQ(Download(*client, "Hale", "Gold"), "100");
  // Twenty pairs of name and crowns split at "/" give 40 parts plus the empty one after the last
  // "/". A lost table or a name that broke the format would change the count.
  EXPECT_EQ(Split(client->Get("Ranking.php").body, '/').size(), 41u);
}

// Asks for every item the catalogue has, so a hole in the server's content is found here and not
// by a player opening that item.
TEST_F(Endpoints, CraftingInfoServesNamesRecipesAndTheCatalogueStats) {
  auto client = NewClient();
  auto ask = [&](const std::string& type, const std::string& id, const std::string& data) {
    return client->Post("CraftingInfo.php",
                        {{"TypePost", type}, {"IDPost", id}, {"DataPost", data}});
  };
  const auto& catalogue = gear::GearCatalogue::Default();
  // The index serves both as the position of the type's name and, through the cast, as the gear
  // slot. The names therefore have to stay in the order of the slots, or the stats would be
  // compared with another slot's item.
  for (std::size_t slot = 0; slot < kGearTypeNames.size(); ++slot) {
    const std::string type(kGearTypeNames[slot]);
    for (int id = 0; id <= 60; ++id) {
      const HttpResult stats = ask(type, std::to_string(id), "Stats");
      EXPECT_EQ(stats.body, catalogue.Modifiers(static_cast<gear::Slot>(slot), id).value())
          << type << " " << id;
      const std::string recipe = ask(type, std::to_string(id), "Mats").body;
      // Twelve three-character fields with eleven separators make 47. The fields come in pairs, a
      // material and its amount, and this has to hold before the substr calls below read the first
      // pair.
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
  // Skills answer to other data names than gear does; each of the four must have a text for all
  // 108 ids.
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

  // An id past the end of a known type is 404. A type that does not exist, data the type does not
  // have, and an id that is empty or negative are 400. The last valid ids are 60 for gear and 108
  // for skills, so 61 and 109 are the first beyond them.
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

// The request itself says 0 crowns, while 1190 are stored. Only rivals near the stored number may
// come back, which shows that the crowns in the request do not steer the match.
TEST_F(Endpoints, FindEnemyPicksAnotherFighterNearTheStoredLevelAndCrowns) {
  auto client = Register("Ivo");
  client->Post("PlayerData.php",
               {{"NamePost", "Ivo"}, {"ThingPost", "Level"}, {"LevelPost", "50"}});
  client->Post("PlayerData.php",
               {{"NamePost", "Ivo"}, {"ThingPost", "Crowns"}, {"CrownsPost", "1190"}});
  std::set<std::string> seen;
  // The pick can differ between requests, so one reply would prove little; the names of forty are
  // collected and checked together.
  for (int i = 0; i < 40; ++i) {
    const HttpResult reply = client->Post(
        "FindEnemy.php", {{"NamePost", "Ivo"}, {"ThingPost", "Crowns"}, {"CrownsPost", "0"}});
    ASSERT_EQ(reply.status, 200);
    // The reply has no separators between its parts, only fixed widths: gear in 0 to 22, a second
    // list of six fields in 23 to 45, stats in 46 to 76, the look in 77 to 80 and the name from 81
    // on. 82 characters is thus the shortest reply with a name in it.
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
  // The range widens with the level: none around level 1, two either way at 10 and three at 30. A
  // newcomer is therefore never matched with a fighter above level 1.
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
      // A refusal is shorter than the fixed part of a fighter, and substr(81) throws on such a
      // text, so the test stops here first.
      ASSERT_EQ(reply.status, 200);
      const std::string name = reply.body.substr(81);
      // The enemy reply does not carry a level. The opponent's card does, in its first two digits,
      // so the name is looked up through the search.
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
  // Reads the same content directory independently of the server's replies, to have the rivals'
  // own base stats at hand: the reply shows only the finished sum.
  const ServerContent content = ServerContent::Load(ServerContent::DefaultDir());
  for (auto [level, crowns] : {std::pair{"1", "0"}, std::pair{"30", "740"}}) {
    SCOPED_TRACE(level);
    // Both rounds run against one server, so the names must differ: Jude1 and Jude30. Jude1 is
    // still there in the second round, but at level 1 it is far from what a level-30 fighter is
    // matched with.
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
      // Every pick must be one of the content's rivals, and the iterator is dereferenced just
      // below, so a name that is not found ends the test.
      ASSERT_NE(rival, content.Rivals().end()) << reply.body;
      std::string expected =
          rival->stats.empty() ? "005,005,005,005,005,010,001,001" : rival->stats;
      // Each gear field is three digits and a comma, so slot 4, the weapon, starts at character
      // 16. The modifiers are added slot by slot; id 0 stands for an empty slot and has modifiers
      // in the catalogue too, so it needs no exception.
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
  // Names sit at even places and crowns at odd ones, so this compares each number with the one
  // before it, from 1 and 3 up to 37 and 39. Equal crowns are allowed. The count checked above
  // keeps these places within the list.
  for (std::size_t i = 3; i < 40; i += 2) {
    EXPECT_GE(std::stoll(entries[i - 2]), std::stoll(entries[i])) << entries[i - 3];
  }
  client->Post("PlayerData.php",
               {{"NamePost", "Kai"}, {"ThingPost", "Crowns"}, {"CrownsPost", "5000"}});
  entries = Split(client->Get("Ranking.php").body, '/');
  EXPECT_EQ(entries[0], "Kai");
  EXPECT_EQ(entries[1], "5000");
  // Kai now leads, yet the count is unchanged: the list is cut at twenty, not extended for a new
  // entry.
  EXPECT_EQ(entries.size(), 41u);
}

// A card is open to anyone, so the asking client has no session. When there is nobody to show, the
// reply is a single blank and not an empty text, with which the game would not find its match.
TEST_F(Endpoints, SearchPlayerServesACardOrOneBlank) {
  auto client = Register("Lior");
  client->Post("PlayerData.php",
               RegistrationUpload("Lior", {{"LevelPost", "7"}, {"ColorsPost", "2343"}}));
  auto stranger = NewClient();
  // Level 7 is padded to "07", followed by the gear "000,001,000,001,001,000", the look "2343" and
  // the name. The game cuts the text by these widths, so the padding is needed.
  EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", "Lior"}}).body,
            "07000,001,000,001,001,0002343Lior");
  EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", "Azura"}}).body.substr(0, 2), "50");
  // Names are one regardless of case: any spelling finds the card, which keeps the stored one.
  for (const char* spelling : {"lior", "LIOR", "lIoR"})
    EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", spelling}}).body,
              "07000,001,000,001,001,0002343Lior")
        << spelling;
  // A look-alike (a Cyrillic "о") is another name: no card.
  for (const char* missing : {"Nobody", "", "Lior ", "Lio", "Li\xD0\xBEr"}) {
    // The search neither trims nor completes a name: a trailing space or a missing last letter
    // finds nobody, although letter case is ignored.
    EXPECT_EQ(stranger->Post("SearchPlayer.php", {{"NamePost", missing}}).body, " ") << missing;
  }
}

// Posts only the result of a fight. The time is the client's own text, kept for display; the
// cooldown does not look at it, so tests may send the same time for several fights.
HttpResult RaidResult(TestClient& client, const std::string& name, long long damage,
                      const std::string& time = "1/1/2026 1:1:1") {
  return client.Post("PlayerData.php", {{"NamePost", name},
                                        {"ThingPost", "RaidStats"},
                                        {"DmgBossPost", std::to_string(damage)},
                                        {"TimeBossFight", time}});
}

// A raid battle's two posts: its result, then the boss's life as the client saw it at the end.
int Fight(TestClient& client, const std::string& name, long long damage, const std::string& life) {
  // The result has to come first, because it sets how much damage the session's next boss report
  // may take off. The status returned is that of the report, so a caller can test reports that are
  // refused.
  const HttpResult result = RaidResult(client, name, damage);
  EXPECT_EQ(result.status, 200) << result.body;
  return client.Post("DamageBoss.php", {{"LifeBossPost", life}}).status;
}

// The most one fight of a new fighter (attack and magic 5) is taken to deal.
constexpr long long kNewFightersMostDamage = 600 * 10 * (3 * (5 + 5) + 50);

// The life shown is the lowest reached in this raid. A report moves it down to the reported life,
// but by no more than the last result's damage, and a report of a higher life leaves it alone.
TEST_F(Endpoints, RaidBossLifeOnlyFallsAndComesBackEachWeek) {
  auto client = Register("Mila");
  auto board = [&] { return client->Get("RaidBoss.php").body; };
  auto fight = [&](long long damage, const std::string& life) {
    *now_ += std::chrono::minutes(30);  // one fight per cooldown
    return Fight(*client, "Mila", damage, life);
  };
  EXPECT_EQ(board(), "Leviathan/10000000/0");
  EXPECT_EQ(fight(400000, "9.6E+06"), 200);
  EXPECT_EQ(board(), "Leviathan/9600000/0");
  EXPECT_EQ(fight(100, "9876543"), 200);  // a fight that started from an older life
  EXPECT_EQ(board(), "Leviathan/9600000/0");
  EXPECT_EQ(fight(0, "1E+07"), 200);
  // The report asks for a fall of 12.75, well within the 250 dealt, so the reported life is taken
  // and shown without its fraction.
  EXPECT_EQ(fight(250, "9599987.25"), 200);
  EXPECT_EQ(board(), "Leviathan/9599987/0");
  // An empty text, a word, a number too large for a double, "nan" and two numbers are no life and
  // get 400. The results posted before them were accepted, so each leaves 1 damage unspent; the
  // next result replaces it, which is why the fight below takes off 20 and not 25.
  for (const char* bad : {"", "lots", "1e999", "nan", "5 5"}) {
    EXPECT_EQ(fight(1, bad), 400) << bad;
  }
  EXPECT_EQ(fight(20, "-3"), 200);  // lowered by the fight's 20 only
  EXPECT_EQ(board(), "Leviathan/9599967/0");

  *now_ += std::chrono::hours(24 * 3 + 1);
  // Ten fights took five hours, so the raid is now three days and six hours old. The last number
  // on the board counts whole days since it began.
  EXPECT_EQ(board(), "Leviathan/9599967/3");
  *now_ += std::chrono::hours(24 * 4);
  // Seven days and six hours in, the week is over: the life is full again and the days start from
  // 0.
  EXPECT_EQ(board(), "Leviathan/10000000/0");
  *now_ += std::chrono::hours(24 * 15);
  // After 22 days and 6 hours three weeks have ended and one whole day of the next has passed,
  // hence the 1. Weeks during which nobody asked are caught up in one go.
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
  // The first report used up the 1000 damage, so sending it again finds nothing left to take off.
  EXPECT_EQ(report(*client, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/9999000/0");
  // Another session of the same player cannot spend this session's damage.
  auto second = NewClient();
  ASSERT_EQ(second->Post("Login.php", {{"NamePost", "Odo"}, {"PasswordPost", "secret"}}).body,
            "Login success.");
  *now_ += std::chrono::minutes(30);
  // The first session still works after the second login, and the 5000 damage is credited to it.
  // The second session then reports a dead boss without effect, and the first takes off just the
  // 1000 it claims, although 5000 would be allowed.
  ASSERT_EQ(RaidResult(*client, "Odo", 5000).status, 200);
  EXPECT_EQ(report(*second, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/9999000/0");
  EXPECT_EQ(report(*client, "9998000"), 200);
  EXPECT_EQ(board(), "Leviathan/9998000/0");
}

// A report of more than any fight deals, and the boss's life at 0 after it, change nothing; a fight
// counts once per cooldown and only up to what one fight of the stored stats can deal, and one
// account wears down a tenth of the boss in a raid at most: nobody ends the raid alone.
TEST_F(Endpoints, NoAccountEndsTheRaidAlone) {
  // The fighter keeps a new account's stats, so the largest believable fight is 600 * 10 * (3 * 10
  // + 50) = 480000 damage.
  auto client = Register("Max");
  auto board = [&] { return client->Get("RaidBoss.php").body; };
  auto report = [&](const std::string& life) {
    return client->Post("DamageBoss.php", {{"LifeBossPost", life}}).status;
  };
  const HttpResult forged = RaidResult(*client, "Max", 999999999999999999);
  EXPECT_EQ(forged.status, 422);
  EXPECT_EQ(forged.body, "Refused: more raid damage than one fight can deal");
  // A refused result credits no damage, so the report after it has nothing to take off.
  EXPECT_EQ(report("0"), 200);
  EXPECT_EQ(board(), "Leviathan/10000000/0");
  // One point above the limit is refused. As the next line fights without moving the clock, it
  // also shows that a refused result does not start the cooldown.
  EXPECT_EQ(RaidResult(*client, "Max", kNewFightersMostDamage + 1).status, 422);

  EXPECT_EQ(Fight(*client, "Max", kNewFightersMostDamage, "0"), 200);
  EXPECT_EQ(board(), "Leviathan/" + std::to_string(10000000 - kNewFightersMostDamage) + "/0");
  // The next fight waits out the cooldown, counted by the server's clock.
  *now_ += std::chrono::minutes(29);
  const HttpResult early = RaidResult(*client, "Max", 10);
  EXPECT_EQ(early.status, 422);
  EXPECT_EQ(early.body, "Refused: one raid fight every 30 minutes; the next in 1:00");
  // The early result was turned away, and the damage of the first fight is already used up, so the
  // life stays where it was.
  EXPECT_EQ(report("0"), 200);
  EXPECT_EQ(board(), "Leviathan/" + std::to_string(10000000 - kNewFightersMostDamage) + "/0");
  // Fights past the account's share of the raid count only up to it, then for nothing.
  for (int i = 0; i < 3; ++i) {
    *now_ += std::chrono::minutes(30);
    // The first of these fights brings the account to 960000. The second counts only 40000, up to
    // the tenth of 10000000 that one account may take, and the third counts nothing. All are still
    // accepted, so the game is not shown an error for a fair fight.
    EXPECT_EQ(Fight(*client, "Max", kNewFightersMostDamage, "0"), 200);
  }
  EXPECT_EQ(board(), "Leviathan/9000000/0");
  // The stored total stops at the share too, so the reward is tiered by the damage that counted
  // and not by the damage sent.
  EXPECT_EQ(Download(*client, "Max", "RaidStats"), "1/1/2026 1:1:1,1000000,1");
}

// A reward waits from a player's first fight of a raid, tiered by its damage over the whole raid,
// and is claimed once: a second claim is refused, later fights do not arm it again, and the next
// raid starts with no damage and no reward until its first fight.
TEST_F(Endpoints, ARaidRewardWaitsOncePerRaid) {
  auto client = Register("Nox");
  client->Post("PlayerData.php", RegistrationUpload("Nox"));
  // The claim carries no value section: the server decides from its own record whether a reward
  // waits.
  auto claim = [&] {
    return client->Post("PlayerData.php", {{"NamePost", "Nox"}, {"ThingPost", "RaidBounty"}});
  };
  // Sends the result without the boss report, because the damage that counts for the reward comes
  // from the result alone.
  auto fight = [&](long long damage, const std::string& time) {
    *now_ += std::chrono::minutes(30);
    return RaidResult(*client, "Nox", damage, time).status;
  };
  // Before any fight the time is the one from the upload, with no damage and no reward. The
  // refusal that follows differs from the one for a reward already claimed, so the player learns
  // which it is.
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "4/3/2026 10:5:9,0,0");
  HttpResult refused = claim();
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body, "Refused: no raid reward waits: fight the raid boss first");

  // The client's date is weeks ahead of the server's clock here and is stored as sent: it must be
  // a real date but is not compared with the clock.
  EXPECT_EQ(fight(12345, "5/3/2026 18:4:9"), 200);
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 18:4:9,12345,1");
  EXPECT_EQ(fight(1000, "5/3/2026 18:34:9"), 200);
  // The damage adds up over the raid, 12345 + 1000 = 13345, while the time is replaced by that of
  // the latest fight.
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 18:34:9,13345,1");
  EXPECT_EQ(claim().status, 200);
  // Claiming clears the last number only. The damage stays, since it still counts towards the
  // account's share of this raid.
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 18:34:9,13345,0");
  refused = claim();
  EXPECT_EQ(refused.status, 422);
  EXPECT_EQ(refused.body, "Refused: this raid's reward has already been claimed");
  EXPECT_EQ(fight(7, "5/3/2026 19:4:9"), 200);
  // The 7 damage is added, yet the reward stays at 0: only the first fight of a raid makes one
  // wait.
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 19:4:9,13352,0");
  EXPECT_EQ(claim().status, 422);

  *now_ += std::chrono::hours(24 * 7);
  // The new raid shows no damage and no reward, but the time of the last fight is kept, as it does
  // not belong to one raid.
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "5/3/2026 19:4:9,0,0");
  EXPECT_EQ(claim().status, 422);
  EXPECT_EQ(fight(500, "12/3/2026 19:4:9"), 200);
  EXPECT_EQ(Download(*client, "Nox", "RaidStats"), "12/3/2026 19:4:9,500,1");
  EXPECT_EQ(claim().status, 200);
}

TEST_F(Endpoints, FailedLoginsSlowTheNextOnesForTheNameFromThatAddressAndTheAddress) {
  // The options are set before Restart because the server is to start with them. The limits are
  // small so that both can be reached in a few tries, and the one for the address is higher so
  // that the name's limit is met first.
  options_.loginThrottle.freePerPair = 3;
  options_.loginThrottle.freePerAddress = 6;
  Restart();
  Register("Tam");
  Register("Uma");
  // Every try comes from a new client, so the count cannot hang on a session or a cookie; the name
  // and the address are all that the tries share.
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
  // The try is spelled "TAM" and still waits, so changing the case of a name gives no fresh tries.
  // The two tries refused with 429 are not counted as failures themselves; otherwise the wait
  // would be longer than 2 s.
  EXPECT_EQ(slowed.body, "Too many failed logins: try again in 2 s");
  *now_ += std::chrono::seconds(2);
  EXPECT_EQ(login("Tam", "secret").body, "Login success.");
  // A success clears the name's count: the name has its free tries again.
  EXPECT_EQ(login("Tam", "guess").status, 200);

  // The address has had 5 failures: one more, on any name, and it waits too.
  EXPECT_EQ(login("Nobody", "x").body, "User not found.");
  // The failures so far are three, one and one for Tam and one for an unknown name, six in all.
  // Tam's success cleared the name's count but not the address's, so Uma waits with the right
  // password and no failure of her own.
  EXPECT_EQ(login("Uma", "secret").status, 429);
  *now_ += std::chrono::minutes(16);  // old failures are forgotten
  EXPECT_EQ(login("Uma", "secret").body, "Login success.");
}

TEST_F(Endpoints, PasswordHashesBeyondTheBoundAreRefusedClearly) {
  // The full cost makes a hash slow enough for the six requests to overlap. With quick hashes they
  // might pass one after another and none would be refused.
  options_.passwordCost = PasswordCost::Interactive;
  // One hash at a time, nobody queued and no time to wait: a request that arrives while another is
  // hashing is refused at once.
  options_.hashing = {.running = 1, .waiting = 0, .wait = std::chrono::milliseconds(0)};
  Restart();
  // Six threads count their outcomes at the same time, hence the atomics.
  std::atomic<int> added{0}, busy{0}, other{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 6; ++i) {
    // The number is captured by value because the loop changes `i` while the thread runs; the
    // counters are captured by reference and outlive the threads, which are joined below. The
    // numbered names differ, so no request can fail because its name is taken.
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
  // All threads must have ended before the counters are read and before the variables they refer
  // to go away.
  for (auto& thread : threads) thread.join();
  // How many get through depends on how the threads happen to be scheduled, so only the ends are
  // fixed: at least one is added, at least one is refused, and none gets any other reply.
  EXPECT_GE(added.load(), 1);
  EXPECT_GE(busy.load(), 1);
  EXPECT_EQ(other.load(), 0);
}

}  // namespace
}  // namespace skirmish::server::testing
