/*
 * Drives the whole main menu scene against a scripted network, a local store and a settable clock,
 * and checks what the player sees, what is posted and what stays stored. A test seeds the store
 * and the server's profile, queues replies and then enters the menu, because entry sends pending
 * writes, then the Crowns penalty, then the download that overwrites the stored profile. Queued
 * replies are used up in order, so a test's script also fixes how many requests it expects. After
 * that, clicks and frames move between panels, and the objects are looked up by name. Values meant
 * to survive the download are written to the store after entry, or set in the server's profile
 * before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/skill_table.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/mainmenu/main_menu_manager.h"
#include "menu/mainmenu/menu_widgets.h"
#include "menu/testing/main_menu_world.h"
#include "profile/appearance.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/profile_write.h"
#include "profile/retry_notice.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::EyeOrHairColour;
using profile::ProfileOutbox;
using profile::ProfileWriteRequest;
using profile::RetryNotice;
using profile::SectionOrder;

namespace {

using engine::ScriptedReply;
using testing::MainMenuWorld;

// ---- profile sync ----

TEST(ProfileSync, LeavePenaltyIsPostedOnceBeforeTheDownload) {
  // Stored Crowns before entry, and the total the penalty must post for them.
  struct Case {
    const char* crowns;
    const char* posted;
  };
  // The penalty takes 40 and stops at zero: 41 posts 1, 40 posts 0, and 0 posts 0 rather than a
  // negative total.
  for (const Case& c : {Case{"41", "1"}, Case{"40", "0"}, Case{"0", "0"}}) {
    MainMenuWorld world;
    world.store().SetString(keys::kCrownsAltered, "Incorrect");
    world.store().SetString(keys::kCrowns, c.crowns);
    // Two failures of different kinds, no connection and a server error, must both lead to a
    // resend.
    world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
    world.net().Script("PlayerData.php", ScriptedReply::Status(500));
    world.EnterMenu();
    const auto posts = world.net().RequestsTo("PlayerData.php");
    // Two failed posts plus the one that goes through.
    ASSERT_EQ(posts.size(), 3u) << c.crowns;
    for (const auto& post : posts) {
      EXPECT_EQ(post.SectionNames(),
                (std::vector<std::string>{"NamePost", "ThingPost", "CrownsPost"}));
      // A resend carries the same total as the first post. If the 40 were taken again on each
      // attempt, the 41 case would post 1 and then 0.
      EXPECT_EQ(post.Section("CrownsPost"), c.posted);
    }
    // The mark is cleared once the post is accepted, so the next entry does not charge the penalty
    // again.
    EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "Correct");
    // The download went out only after the penalty had gone through.
    const auto& all = world.net().Requests();
    ASSERT_GE(all.size(), 4u);
    // Requests 0 to 2 are the three penalty posts, so the download can be no earlier than index 3.
    EXPECT_NE(all[2].url.find("PlayerData.php"), std::string::npos);
    EXPECT_NE(all[3].url.find("GetData.php"), std::string::npos);
    EXPECT_EQ(all[3].Section("DataPost"), "All");
    // Even the case that posted 1 ends at 0, since the scripted server sends its own profile
    // whatever was posted to it.
    EXPECT_EQ(world.store().GetString(keys::kCrowns), "0") << "the server's total is downloaded";
  }
}

// Writes left in the outbox by an action cut short go out first, in order and resent until
// taken, then the penalty, then the download; another account's wait for its own login.
TEST(ProfileSync, PendingWritesGoOutBeforeThePenaltyAndTheDownload) {
  MainMenuWorld world;
  world.store().SetString(keys::kCrownsAltered, "Incorrect");
  world.store().SetString(keys::kCrowns, "100");
  // Queued between two of ann's writes, so that skipping it must not hold up or reorder the write
  // behind it.
  const profile::ServerRequest bobs = ProfileWriteRequest("bob", "Gold", "1");
  ProfileOutbox::Of(world.engine)
      .Add(
          {ProfileWriteRequest("ann", "Gold", "4800", SectionOrder::ValueFirst), bobs,
           ProfileWriteRequest("ann", "Inventory_Gear_Skills", "1,0,1", SectionOrder::ValueFirst)});
  // Fails the first post alone, which is why "Gold" appears twice in the expected order: it is
  // resent before the next write is tried.
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
  world.EnterMenu();

  // Reduces the traffic to one word per request: the name of the value written, or "download".
  std::vector<std::string> sent;
  for (const auto& r : world.net().Requests()) {
    if (r.url.ends_with("PlayerData.php"))
      sent.push_back(r.Section("ThingPost").value_or("?"));
    else if (r.url.ends_with("GetData.php"))
      sent.push_back("download");
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"Gold", "Gold", "Inventory_Gear_Skills", "Crowns",
                                            "download"}));
  // Ann's writes leave the outbox once taken, and bob's stays there unchanged for his own login.
  ASSERT_EQ(ProfileOutbox::Of(world.engine).Pending().size(), 1u);
  EXPECT_EQ(ProfileOutbox::Of(world.engine).Pending()[0].request, bobs);
}

TEST(ProfileSync, NoPenaltyUnlessMarkedIncorrect) {
  for (const char* mark : {"", "Correct"}) {
    MainMenuWorld world;
    // The empty mark stands for a key that was never set, so nothing is written for it.
    if (*mark != '\0') world.store().SetString(keys::kCrownsAltered, mark);
    world.store().SetString(keys::kCrowns, "90");
    world.EnterMenu();
    EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty()) << mark;
  }
  // Crowns that do not read are never posted as 0 over the server's total; the penalty waits.
  MainMenuWorld world;
  // Marked for the penalty but with an empty total: there is no number to take 40 from. The mark
  // has to stay "Incorrect", or the penalty would be lost instead of put off.
  world.store().SetString(keys::kCrownsAltered, "Incorrect");
  world.store().SetString(keys::kCrowns, "");
  world.EnterMenu();
  EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
  EXPECT_EQ(world.store().GetString(keys::kCrownsAltered), "Incorrect");
}

TEST(ProfileSync, AGarbledDownloadKeepsTheStoredProfileAndIsAskedForAgain) {
  MainMenuWorld world;
  world.store().SetString(keys::kGold, "777");
  // Four replies that cannot be used come in turn: an error page, a profile one part short, an
  // empty body and no connection. The good profile answers from the fifth request on.
  world.net().Script("GetData.php", ScriptedReply::Text("<html>Internal error</html>"));
  std::string cut = world.profile.Reply();
  // Cutting at the last separator drops the final part, values[21], which is the kHeros value
  // compared at the end. A reader that accepted a short reply would be caught here.
  cut = cut.substr(0, cut.rfind('|'));  // 21 parts
  world.net().Script("GetData.php", ScriptedReply::Text(cut));
  world.net().Script("GetData.php", ScriptedReply::Text(""));
  world.net().Script("GetData.php", ScriptedReply::NetworkError());
  world.net().ScriptAlways("GetData.php", ScriptedReply::Text(world.profile.Reply()));
  world.Load("MainMenu");
  // Latches once the notice has been seen, because the notice is gone again by the time the run
  // ends.
  bool told = false;
  // Until the sheet has synced, each step checks that the stored Gold is untouched and the loading
  // screen still covers the menu.
  ASSERT_TRUE(world.RunUntil([&] {
    if (world.Sheet().synced()) return true;
    EXPECT_EQ(world.store().GetString(keys::kGold), "777");
    EXPECT_TRUE(world.Shown("loadingMenu"));
    // From the first reply that does not read, the player is told why the loading waits.
    if (world.net().RequestsTo("GetData.php").size() >= 2)
      told = told || world.Text("RetryNoticeText") == RetryNotice::kUnreadableText;
    return false;
  }));
  EXPECT_TRUE(told);
  world.Frames(1);
  EXPECT_EQ(world.engine.Find(RetryNotice::kObjectName), nullptr) << "gone once the reply read";
  // Four unusable replies and the one that was read; nothing is asked for after that.
  EXPECT_EQ(world.net().RequestsTo("GetData.php").size(), 5u);
  EXPECT_EQ(world.store().GetString(keys::kGold), "100");
  // The last part of the reply arrived too, so the profile was stored whole and not up to the cut.
  EXPECT_EQ(world.store().GetString(keys::kHeros), world.profile.values[21]);
}

TEST(ProfileSync, EntryResetsTimeAndResultAndShowsATip) {
  MainMenuWorld world;
  // Stands for a scene that left the game stopped; without the reset on entry, anything in the
  // menu driven by game time would stand still.
  world.engine.time().timeScale = 0;
  world.store().SetString(keys::kResult, "Victory");
  // The delayed reply keeps the menu loading, so the checks below see what entry itself does,
  // before any profile arrives.
  world.net().ScriptAlways("GetData.php", ScriptedReply::Text("").Delay(1000));
  world.Load("MainMenu");
  world.Frames(2);
  EXPECT_EQ(world.engine.time().timeScale, 1.0f);
  EXPECT_EQ(world.store().GetString(keys::kResult), "None");
  int shown = 0;
  engine::Object* tips = world.engine.Find("Tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_EQ(tips->ChildCount(), 72u);
  for (engine::Object* tip : tips->children()) {
    // One tip out of the 72 is active. Which one does not matter to the test: the two texts on
    // screen are compared with that tip's own name and description.
    if (!tip->activeSelf()) continue;
    ++shown;
    EXPECT_EQ(world.Text("namemat"), tip->GetComponent<TextForLoading>()->nameObject);
    EXPECT_EQ(world.Text("descmat"), tip->GetComponent<TextForLoading>()->desc);
  }
  EXPECT_EQ(shown, 1);
}

// ---- character sheet ----

TEST(CharacterSheet, ShowsTheDownloadedProfileWithTheWornGear) {
  MainMenuWorld world;
  world.profile.Set(keys::kGold, "250");
  world.profile.Set(keys::kGems, "4");
  world.profile.Set(keys::kCrowns, "12");
  world.profile.Set(keys::kExp, "10");
  // The seventh field is the current class; 3 gives the "Mage" sprite checked below.
  world.profile.Set(keys::kClasesLevels, "0001,0001,0001,0001,0001,0001,3");
  world.EnterMenu();
  EXPECT_FALSE(world.Shown("loadingMenu"));
  engine::Object* loading = nullptr;
  for (engine::Object* o : world.engine.Objects())
    if (o->name() == "percentageText") loading = o;
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->GetComponent<engine::ui::Label>()->text, "100 %");
  EXPECT_EQ(world.Text("PlayerName"), "ann");
  EXPECT_EQ(world.Text("PlayerGold"), "250");
  EXPECT_EQ(world.Text("PlayerGems"), "4");
  EXPECT_EQ(world.Text("PlayerCrowns"), "12");
  EXPECT_EQ(world.Text("PlayerLevel"), "1");
  EXPECT_EQ(world.Text("PlayerExp"), "10/15");
  // The bar shows the same fraction as the text, 10 of the 15 needed at level 1.
  EXPECT_FLOAT_EQ(world.Get<engine::ui::Image>("fillBarExp").fillAmount(), 10.0f / 15);
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerClass").sprite,
            world.engine.assets().FindSprite("Mage"));
  // Level 1 base stats plus the starting knife (attack and magic +1).
  EXPECT_EQ(world.Sheet().StatsAux, "006,007,006,007,006,011,001,001");
  // The text form pads each value to 8 characters, so the first 16 hold the first two stats. The
  // leading zeros of StatsAux are dropped.
  EXPECT_EQ(world.Text("PlayerStats").substr(0, 16), "6       7       ");
  // Each value drawn in its own column, right under its caption.
  const char* values[] = {"6", "7", "6", "7", "6", "11", "1", "1"};
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const auto& caption = world.Get<engine::ui::Label>("PlayerStatsCaption" + std::to_string(i));
    const auto& value = world.Get<engine::ui::Label>("PlayerStat" + std::to_string(i));
    EXPECT_EQ(value.text, values[i - 1]);
    EXPECT_FLOAT_EQ(value.transform().Position().x, caption.transform().Position().x);
  }
  EXPECT_FALSE(world.Get<engine::ui::Label>("PlayerStats").enabled()) << "drawn by its columns";
  EXPECT_EQ(world.Text("PlayerLife"), "60");
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerWeapon").sprite,
            world.engine.assets().FindSprite("Weapons/Knife"));
  EXPECT_EQ(world.store().GetString(keys::kStats), "005,005,005,005,005,010,001,001")
      << "building the sheet never writes the battle stats";
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerSkill1").sprite,
            world.engine.assets().FindSprite("Skills/Shurikens"));
  // The profile fills the first three slots, so the fourth shows the "None" icon and not an empty
  // image.
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerSkill4").sprite,
            world.engine.assets().FindSprite("Skills/None"));
  EXPECT_TRUE(world.Shown("AudioSource"));
  EXPECT_FALSE(world.Shown("forgemenuinventory"));
  EXPECT_FALSE(world.Shown("equipMenu"));
  EXPECT_EQ(world.Text("VisorCoinText"), "250");

  // Filling the sheet a second time must give the same stats. If SetInfo started from its own last
  // result, the knife's bonus would be added again on each call.
  const std::string first = world.Sheet().StatsAux;
  world.Sheet().SetInfo();
  EXPECT_EQ(world.Sheet().StatsAux, first);
  EXPECT_EQ(world.store().GetString(keys::kStats), "005,005,005,005,005,010,001,001");
}

TEST(CharacterSheet, ExperienceNeededByLevel) {
  // A level and its experience, with the text and bar fill they must give.
  struct Case {
    const char* level;
    const char* exp;
    const char* shown;
    float fill;
  };
  // Level 29 needs 2473 and level 30 needs 2967, which also shows a full bar at exactly the amount
  // needed. At level 50 nothing is needed, so the fill is set to 1 instead of dividing 0 by 0.
  for (const Case& c : {Case{"29", "0", "0/2473", 0}, Case{"30", "2967", "2967/2967", 1},
                        Case{"50", "0", "0/0", 1}}) {
    MainMenuWorld world;
    world.profile.Set(keys::kLevel, c.level);
    world.profile.Set(keys::kExp, c.exp);
    world.EnterMenu();
    EXPECT_EQ(world.Text("PlayerExp"), c.shown);
    EXPECT_FLOAT_EQ(world.Get<engine::ui::Image>("fillBarExp").fillAmount(), c.fill) << c.level;
  }
}

TEST(CharacterSheet, AnEquipChangeAdjustsAndStoresTheStats) {
  MainMenuWorld world;
  world.EnterMenu();
  UpdateFromDatabase& sheet = world.Sheet();
  // Armour 3 (defence, resistance, speed +2) replaces the basic chest (no modifiers).
  world.store().SetString(keys::kStatsToSustract, "000,000,000,000,000,000,000,000");
  // An equip change first takes off the modifiers in kStatsToSustract, here none, and then adds
  // the new item's. The third, fifth and sixth fields rise by 2: 006 to 008, 006 to 008 and 011 to
  // 013.
  sheet.SetArmor(3);
  EXPECT_EQ(sheet.StatsAux, "006,007,008,007,008,013,001,001");
  // Unlike filling the sheet, an equip change does write the battle stats to the store.
  EXPECT_EQ(world.store().GetString(keys::kStats), sheet.StatsAux);
  // Taking off more than there is shows and stores a negative field in its short forms.
  world.store().SetString(keys::kStatsToSustract, "000,000,011,000,025,000,000,000");
  // Item 0 adds nothing, so the result is the plain subtraction: 8 - 11 = -3, padded to three
  // characters as "0-3", and 8 - 25 = -17, which fills the field as "-17".
  sheet.SetArmor(0);
  EXPECT_EQ(sheet.StatsAux, "006,007,0-3,007,-17,013,001,001");
  // Characters 16 to 39 are the third to fifth columns of 8. The negative field must be read back
  // as a number, so "0-3" shows as "-3".
  EXPECT_EQ(world.Text("PlayerStats").substr(16, 24), "-3      7       -17     ");
  // An item id the catalogue lacks adds nothing (and not the last item's modifiers again).
  world.store().SetString(keys::kStatsToSustract, "000,000,000,000,000,000,000,000");
  // Equips a known item first, so that there are modifiers that could wrongly be carried over to
  // the unknown id.
  sheet.SetArmor(3);
  const std::string before = sheet.StatsAux;
  sheet.SetArmor(99);
  EXPECT_EQ(sheet.StatsAux, before);
}

TEST(CharacterSheet, FemaleLookAndMenuIcons) {
  MainMenuWorld world;
  // The digits are read one by one: 2 picks the body sprite, 3 the eye colour and 5 the hair
  // colour.
  world.profile.Set(keys::kColor, "2351");
  // Three-digit skill ids, one per slot. 059 has an icon of its own, while 109 in the third slot
  // falls back to "None".
  world.profile.Set(keys::kSkills, "059,000,109,000,000,000");
  world.EnterMenu();
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerBody").sprite,
            world.engine.assets().FindSprite(profile::BodySpritePath(profile::BodyPart::Body, 2)));
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerEyes").color, *EyeOrHairColour(3));
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerHair").color, *EyeOrHairColour(5));
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerSkill1").sprite,
            world.engine.assets().FindSprite("Skills/Tonado"));
  // Without this check the comparison above would also pass if both sprites were missing.
  EXPECT_NE(world.engine.assets().FindSprite("Skills/Tonado"), nullptr);
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerSkill3").sprite,
            world.engine.assets().FindSprite("Skills/None"));
}

// ---- chest timers ----

TEST(ChestTimers, ANewAccountOpensBothChests) {
  MainMenuWorld world;
  world.EnterMenu();
  EXPECT_EQ(world.Text("chest1dayTime"), "Open");
  EXPECT_EQ(world.Text("chest4hourTime"), "Open");
  EXPECT_EQ(world.Get<engine::ui::Image>("openDailyChest").color, engine::Color::White());
  // The click records the kind of bounty in kResult and asks for the scene, which is in place
  // after the next frame.
  world.Click("open4HoursChest");
  world.Frames(1);
  EXPECT_TRUE(world.InScene("Bounty4Hours"));
  EXPECT_EQ(world.store().GetString(keys::kResult), "Bounty4Hours");
}

TEST(ChestTimers, ACountingChestDoesNotOpen) {
  MainMenuWorld world;
  // The stored times are when each chest was last opened. With the clock at 12:00:00, the daily
  // chest has 23 of its 24 hours left, and the other, opened at 11:30, runs out at 13:30.
  world.profile.Set(keys::kDailyChest10, "2/3/2026 11:0:0");
  world.profile.Set(keys::kHoursChest4, "2/3/2026 11:30:0");
  world.EnterMenu();
  EXPECT_EQ(world.Text("chest1dayTime"), "23:00:00");
  EXPECT_EQ(world.Text("chest4hourTime"), "01:30:00");
  world.Click("openDailyChest");
  world.Frames(1);
  EXPECT_TRUE(world.InScene("MainMenu"));
  // One second past the end of the shorter wait. The label follows the clock on the next frame,
  // with no new download.
  world.now.hour = 13;
  world.now.minute = 30;
  world.now.second = 1;
  world.Frames(1);
  EXPECT_EQ(world.Text("chest4hourTime"), "Open");
  world.Click("open4HoursChest");
  world.Frames(1);
  EXPECT_TRUE(world.InScene("Bounty4Hours"));
}

TEST(ChestTimers, TheBackKeyQuits) {
  MainMenuWorld world;
  // The profile does not arrive during the test, so the back key is shown to work while the menu
  // is still loading.
  world.net().ScriptAlways("GetData.php", ScriptedReply::Text("").Delay(1000));
  world.Load("MainMenu");
  world.TapKeyNextFrame(engine::Key::Escape);
  world.Frames(2);
  EXPECT_TRUE(world.engine.QuitRequested());
}

// ---- panels and sound ----

TEST(MainMenuPanels, SoundButtonsShowOnlyOnTheSocialPage) {
  MainMenuWorld world;
  world.EnterMenu();
  world.Frames(1);
  EXPECT_FALSE(world.Shown("Mute"));
  EXPECT_FALSE(world.Shown("Unmute"));
  world.Click("SocialMenu");
  world.Frames(1);
  EXPECT_TRUE(world.Shown("Mute"));
  EXPECT_FALSE(world.Shown("Unmute"));
  world.Click("Mute");
  world.Frames(1);
  // Muting is stored as volume 0, so it lasts beyond this scene, and it also silences the music
  // that is already playing.
  EXPECT_EQ(world.store().GetInt(keys::kAudioVolume), 0);
  EXPECT_EQ(world.Get<engine::AudioSource>("AudioSource").volume(), 0.0f);
  EXPECT_FALSE(world.Shown("Mute"));
  EXPECT_TRUE(world.Shown("Unmute"));
  // Opening the search page leaves the social page, so both sound buttons go, whatever the stored
  // volume.
  world.Click("SearchMenuEnable");
  world.Frames(1);
  EXPECT_TRUE(world.Shown("searchmenu"));
  EXPECT_FALSE(world.Shown("Mute"));
  EXPECT_FALSE(world.Shown("Unmute"));
}

// The menu keeps weak handles to its panels: one that has been destroyed is skipped by every
// switch, and the others still open.
TEST(MainMenuPanels, ADestroyedPanelIsSkippedAndTheOthersStillOpen) {
  MainMenuWorld world;
  world.profile.Set(keys::kGold, "250");
  world.EnterMenu();
  // Two whole pages and one label of the sheet, so that both the page switches and the sheet's
  // refresh meet handles to destroyed objects.
  for (const char* panel : {"shopmenu", "PlayerName", "socialmenu"})
    world.engine.Destroy(world.engine.Find(panel));
  world.Frames(2);
  // The shop and social buttons lead to pages that are gone, and the clicks must still be
  // harmless. The fight page comes last to show that switching still works after them.
  for (const char* button : {"ShopMenu", "PlayerMenu", "SocialMenu", "FightMenu"}) {
    SCOPED_TRACE(button);
    world.Click(button);
    world.Frames(1);
  }
  EXPECT_TRUE(world.Shown("fightmenu"));
  world.Sheet().SetInfo();  // the sheet's own labels may be gone too
  // The handle tests true while its label exists: losing PlayerName must not stop the sheet from
  // filling in the Gold.
  ASSERT_TRUE(world.Sheet().PlayerGold);
  EXPECT_EQ(world.Sheet().PlayerGold->text, "250");
}

// Building the menu synthesizes no music: the loading screen shows at once; the music is made as
// the sheet switches it on.
TEST(MainMenuPanels, TheMusicIsMadeWhenItStartsNotWhenTheMenuIsBuilt) {
  MainMenuWorld world;
  world.Load("MainMenu");
  ASSERT_NE(world.Sheet().audioSource->GetComponent<engine::AudioSource>(), nullptr);
  // The source is there from the start but holds no clip yet; the clip appears once the menu has
  // been entered.
  EXPECT_EQ(world.Sheet().audioSource->GetComponent<engine::AudioSource>()->clip, nullptr);
  world.EnterMenu();
  auto& music = world.Get<engine::AudioSource>("AudioSource");
  ASSERT_NE(music.clip, nullptr);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop);
}

// The skill lists (the equip list, its icon list, the unlock pages) hold every skill's icon but
// draw each only when it first shows: entering the menu draws the sheet's skills alone.
TEST(MainMenuPanels, SkillIconsOfHiddenListsAreDrawnWhenTheyShow) {
  MainMenuWorld world;  // skills 1..18 owned, 1..3 in the slots
  std::map<std::string, int> drawn;
  // Replaces the icon maker with one that counts its calls by path. It has to be registered before
  // the menu is entered, or the sheet's own icons would go uncounted.
  world.engine.assets().RegisterSpriteFamily("Skills/", [&drawn](std::string_view path) {
    ++drawn[std::string(path)];
    engine::Sprite sprite;
    sprite.image = std::make_shared<engine::Image>(2, 2);
    return std::optional<engine::Sprite>(sprite);
  });
  world.EnterMenu();
  EXPECT_EQ(drawn.size(), 4u);  // "Skills/None" and the three skills of the sheet
  world.Click("SkillsMenu2");
  world.Click("SkillsToEquipMenu");
  world.net().ScriptAlways("CraftingInfo.php", ScriptedReply::Text("1"));  // the skill's details
  world.Click("OnClick1");
  // The button becomes usable once the skill's details have come back from the server, so the test
  // waits for it before clicking.
  ASSERT_TRUE(world.RunUntil(
      [&] { return world.Get<engine::ui::Button>("SkillsToEquipMenuChange").interactable; }));
  world.Click("SkillsToEquipMenuChange");
  world.Frames(1);
  // The list shows the 18 owned skills, but the three in the slots were already drawn for the
  // sheet, which leaves 15 new ones.
  EXPECT_EQ(drawn.size(), 4u + 15u);  // and the owned skills the list shows
  // A skill put in a slot takes its picture from the hidden icon list, drawn as it is asked for.
  world.Click("ChangeSkill4");
  ASSERT_TRUE(world.Get<engine::ui::Image>("OnClick1").sprite);
  EXPECT_EQ(world.Get<engine::ui::Image>("OnClick1").sprite->path, battle::SkillIcon(4));
  // A path drawn twice would mean that a list made its own copy of an icon instead of sharing the
  // one already drawn.
  for (const auto& [path, times] : drawn) EXPECT_EQ(times, 1) << path;
}

TEST(MainMenuPanels, ClicksSoundOnlyWhileTheSoundIsOn) {
  MainMenuWorld world;
  world.store().SetInt(keys::kAudioVolume, 0);
  world.EnterMenu();
  auto& clicks = world.Get<engine::AudioSource>("SoundSource");
  EXPECT_EQ(world.Get<engine::AudioSource>("AudioSource").volume(), 0.0f)
      << "the music starts at the stored volume";
  world.Click("SocialMenu");
  EXPECT_EQ(clicks.oneShotsPlaying(), 0);
  // The sound buttons are brought up to date by a frame, so Unmute can be clicked only after one
  // has run on the social page.
  world.Frames(1);
  world.Click("Unmute");
  // Taken as the starting point because the Unmute click may or may not sound itself; the click
  // after it must add exactly one.
  const int afterUnmute = clicks.oneShotsPlaying();
  world.Click("SearchMenuEnable");
  EXPECT_EQ(clicks.oneShotsPlaying(), afterUnmute + 1);
}

TEST(MainMenuPanels, PagesSwitch) {
  MainMenuWorld world;
  world.EnterMenu();
  world.Click("FightMenu");
  EXPECT_FALSE(world.Shown("playermenu"));
  EXPECT_TRUE(world.Shown("GoToBattle"));
  // The hero page takes the place of the page with the battle button, and FightMenu2 leads back
  // from it.
  world.Click("HeroMenu");
  EXPECT_TRUE(world.Shown("heroMenu"));
  EXPECT_FALSE(world.Shown("GoToBattle"));
  world.Click("FightMenu2");
  EXPECT_FALSE(world.Shown("heroMenu"));
  world.Click("RaidMenu");
  EXPECT_TRUE(world.Shown("raidMenu"));
  world.Click("ForgeMenu");
  world.Click("ForgeMenuCraft");
  EXPECT_TRUE(world.Shown("craftfirstpage"));
  world.Click("EquipMenu");
  // The equipment page opens on its first page, with the helmets list still hidden.
  EXPECT_TRUE(world.Shown("equipfirstpage"));
  EXPECT_FALSE(world.Shown("equiphelmets"));
  world.Click("PlayerMenu");
  EXPECT_TRUE(world.Shown("playermenu"));
  EXPECT_TRUE(world.Shown("ThePlayer"));
}

TEST(MainMenuPanels, UnlockPageOfTheCurrentClass) {
  // The current class as a digit, and the page it must open, or null for none.
  struct Case {
    char digit;
    const char* page;
  };
  for (const Case& c : {Case{'6', "UnlockPage6"}, Case{'2', "UnlockPage2"}, Case{'0', nullptr}}) {
    MainMenuWorld world;
    world.EnterMenu();
    std::string levels = "0001,0001,0001,0001,0001,0001,1";
    // Six four-digit fields, each with its comma, take up 6 * 5 = 30 characters, so index 30 is
    // the class digit at the end.
    levels[30] = c.digit;
    // Written after entry, so the page is picked from the store at the time of the click and not
    // from what the sheet loaded.
    world.store().SetString(keys::kClasesLevels, levels);
    world.Click("SkillsMenu2");
    world.Click("SkillsToUnlockMenu");
    EXPECT_TRUE(world.Shown("SkillsMenu"));
    int pages = 0;
    // Counts the visible pages, so a second page left open would fail the test as well as a wrong
    // one.
    for (int k = 1; k <= 6; ++k) pages += world.Shown("UnlockPage" + std::to_string(k));
    EXPECT_EQ(pages, c.page ? 1 : 0) << c.digit;
    if (c.page) {
      EXPECT_TRUE(world.Shown(c.page));
    }
  }
}

TEST(MainMenuPanels, LaunchesAndLogout) {
  {
    MainMenuWorld world;
    // One level below the limit: the start is refused and the scene stays. The next block uses
    // level 3, the lowest that is let in.
    world.profile.Set(keys::kLevel, "2");
    world.EnterMenu();
    world.Click("FightMenu");
    world.Click("HeroMenu");
    world.Click("GoToBattleHero");
    world.Frames(1);
    EXPECT_TRUE(world.InScene("MainMenu"));
    EXPECT_EQ(world.store().GetString(keys::kUserMessage), "Reach level 3 to fight the heroes.")
        << "a refused start says why";
  }
  {
    MainMenuWorld world;
    world.profile.Set(keys::kLevel, "3");
    world.EnterMenu();
    world.Click("FightMenu");
    world.Click("HeroMenu");
    world.Click("GoToBattleHero");
    world.Frames(1);
    EXPECT_TRUE(world.InScene("BattleHero"));
  }
  MainMenuWorld world;
  world.EnterMenu();
  world.Click("SocialMenu");
  world.Click("Logout");
  world.Frames(1);
  EXPECT_TRUE(world.InScene("Login"));
  // Logging out returns to the login scene but keeps the stored name and password.
  EXPECT_EQ(world.store().GetString(keys::kPlayerName), "ann");
  EXPECT_EQ(world.store().GetString(keys::kPlayerPassword), "secret");
}

TEST(MenuWidgets, SpinnerTurnsAndOverlayEmptiesWithGameTime) {
  MainMenuWorld world;
  engine::Object& o = world.engine.CreateObject("Widget");
  auto& image = o.AddComponent<engine::ui::Image>();
  o.AddComponent<ReloadMask>();
  o.AddComponent<RotateZ>().speed = 2;
  // A frame of zero length starts the two components without moving them, so the next frame
  // measures exactly one second.
  world.Frames(1, 0);  // started
  world.Frames(1, 1.0f);
  // One second takes 0.45 off a full overlay.
  EXPECT_NEAR(image.fillAmount(), 0.55f, 1e-4f);
  // Speed 2 turns the object 60 degrees in a second, that is 30 degrees for each unit of speed.
  EXPECT_NEAR(o.transform().LocalEulerAngles().z, 60.0f, 1e-2f);
  world.engine.time().timeScale = 0;
  // With the time scale at 0 a second of real time passes and the overlay does not change, since
  // it counts game time.
  world.Frames(1, 1.0f);
  EXPECT_NEAR(image.fillAmount(), 0.55f, 1e-4f);
  world.engine.time().timeScale = 1;
  world.Frames(2, 1.0f);
  // Two more seconds would take 0.90 from the remaining 0.55; the fill stops at exactly 0 and does
  // not go negative.
  EXPECT_EQ(image.fillAmount(), 0.0f);
}

}  // namespace
}  // namespace skirmish::menu
