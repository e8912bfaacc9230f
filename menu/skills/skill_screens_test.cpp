/*
 * Drives the equip and unlock screens inside a whole main menu by clicking named objects, with
 * scripted replies in place of the server. The checks then read the store, the drawn texts and
 * sprites, and the requests that were posted. Profile values are set before the menu is entered,
 * because entering downloads them into the store. Work that waits for the server needs frames to
 * pass, so a check made straight after a click covers what happens at once, and one made after
 * RunUntil covers what follows the answers.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "battle/skill_table.h"
#include "data/data_dir.h"
#include "engine/testing/scratch_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/busy_button.h"
#include "menu/skills/skill_equiped.h"
#include "menu/skills/skill_unlock.h"
#include "menu/testing/main_menu_world.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/skills_inventory.h"
#include "profile/starting_profile.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ProfileOutbox;

namespace {

using engine::ScriptedReply;
using testing::MainMenuWorld;

// Takes the inventory of a new profile and marks the `extra` ids as owned on top of it.
std::string InventoryOwning(std::initializer_list<int> extra) {
  std::string inventory = profile::starting::SkillsInventory();
  for (int id : extra) profile::WriteSkillOwned(inventory, id, true);
  return inventory;
}

// ---- equip screen ----

class SkillEquipTest : public ::testing::Test {
 protected:
  void Enter(const std::string& skills, std::string inventory) {
    world.profile.Set(keys::kSkills, skills);
    world.profile.Set(keys::kInventorySkills, std::move(inventory));
    // This standing reply lets a slot's queries finish in tests that do not care about the texts.
    // Replies queued later with Script are used ahead of it.
    world.net().ScriptAlways("CraftingInfo.php", ScriptedReply::Text("x"));
    world.EnterMenu();
    world.Click("SkillsMenu2");
    world.Click("SkillsToEquipMenu");
    world.Frames(1);
  }
  std::set<int> Listed() {
    std::set<int> ids;
    // Tries every skill id by its object name, so an entry shown by mistake turns up in the set as
    // surely as one that is missing.
    for (int id = 1; id <= 108; ++id)
      if (world.Shown("ChangeSkill" + std::to_string(id))) ids.insert(id);
    return ids;
  }
  MainMenuWorld world;
};

TEST_F(SkillEquipTest, TheListShowsOwnedSkillsInNoSlot) {
  Enter("002,005,008,000,000,000", InventoryOwning({}));
  world.Click("OnClick1");
  // The four queries run in turn and the change button works only after the last, so frames must
  // pass before it is clicked.
  world.Frames(8);
  world.Click("SkillsToEquipMenuChange");
  std::set<int> expected;
  // A new profile owns skills 1 to 18. Three of them are equipped, which leaves 15 entries, and
  // ids from 19 up are absent because they are not owned.
  for (int id = 1; id <= 18; ++id)
    if (id != 2 && id != 5 && id != 8) expected.insert(id);
  EXPECT_EQ(Listed(), expected);
  EXPECT_FALSE(world.Shown("SkillsToRead"));
}

TEST_F(SkillEquipTest, EquippingIntoTheChosenSlotStoresUploadsAndRefreshes) {
  // Skill 40 is not among the starting skills, so it has to be added for its list entry to be
  // there to click.
  Enter("002,005,008,000,000,000", InventoryOwning({40}));
  world.Click("OnClick3");
  // The slot is recorded by the tap itself, before any query has been answered.
  EXPECT_EQ(world.store().GetInt(keys::kSlotSkill), 3);
  world.Frames(8);
  world.Click("SkillsToEquipMenuChange");
  world.Click("ChangeSkill40");
  EXPECT_EQ(world.store().GetString(keys::kSkills), "002,005,040,000,000,000");
  // No frames are run after the equip, so the upload must already be out, and there must be
  // exactly one.
  const auto posts = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].SectionNames(),
            (std::vector<std::string>{"NamePost", "ThingPost", "SkillsPost"}));
  EXPECT_EQ(posts[0].Section("SkillsPost"), "002,005,040,000,000,000");
  const auto icon40 = world.engine.assets().FindSprite("Skills/Alluvium");
  EXPECT_EQ(world.Get<engine::ui::Image>("OnClick3").sprite, icon40);
  EXPECT_EQ(world.Get<SkillEquiped>("OnClick3").ID, 40);
  // The same sprite is expected on the slot button and on the first page's icon, which are drawn
  // by two separate paths: ChangeSkill and UpdateSkills.
  EXPECT_EQ(world.Get<SkillsEquipManager>("SkillsToRead")
                .skill3Player->GetComponent<engine::ui::Image>()
                ->sprite,
            icon40);
  // The slot's queries had filled this text with "x", so an empty one shows that the equip cleared
  // the panel.
  EXPECT_EQ(world.Text("InfoNameText"), "");
  EXPECT_TRUE(world.Shown("SkillsToRead"));
  EXPECT_FALSE(world.Shown("SkillsList"));
  // The sheet lies outside the skill screens and learns of the equip through SkillsEquipped alone.
  world.Click("PlayerMenu");
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerSkill3").sprite,
            world.engine.assets().FindSprite("Skills/Alluvium"));
}

TEST_F(SkillEquipTest, TheInfoQueriesRunOneAfterAnotherAndFillThePanel) {
  Enter("007,000,000,000,000,000", InventoryOwning({}));
  world.net().Script("CraftingInfo.php", ScriptedReply::Text("Fireball"));
  // The second query asks for the cost. Its failure must leave that one line empty and must not
  // stop the two queries behind it.
  world.net().Script("CraftingInfo.php", ScriptedReply::NetworkError());
  world.net().Script("CraftingInfo.php", ScriptedReply::Text("A ball of fire."));
  world.net().Script("CraftingInfo.php", ScriptedReply::Text("10 + mag"));
  EXPECT_FALSE(world.Get<engine::ui::Button>("SkillsToEquipMenuChange").interactable);
  world.Click("OnClick1");
  world.Click("OnClick2");  // while the first slot's queries are out: ignored
  EXPECT_EQ(world.Text("OnClick1Text"), BusyButton::kCaption);
  EXPECT_FALSE(world.Get<engine::ui::Button>("OnClick2").interactable);
  ASSERT_TRUE(world.RunUntil(
      [&] { return world.Get<engine::ui::Button>("SkillsToEquipMenuChange").interactable; }, 30));
  const auto queries = world.net().RequestsTo("CraftingInfo.php");
  // Four requests, and not eight, show that the tap on the second slot sent nothing.
  ASSERT_EQ(queries.size(), 4u);
  const char* asked[] = {"Name", "Cost", "Text", "Damage"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(queries[i].Section("TypePost"), "Skills");
    // The id goes out as a plain number, without the leading zeros it has in the skills string.
    EXPECT_EQ(queries[i].Section("IDPost"), "7");
    EXPECT_EQ(queries[i].Section("DataPost"), asked[i]);
  }
  // The ignored tap must not have recorded slot 2, or the next equip would go into the wrong slot.
  EXPECT_EQ(world.store().GetInt(keys::kSlotSkill), 1);
  EXPECT_TRUE(world.Get<engine::ui::Button>("OnClick2").interactable) << "free again";
  EXPECT_EQ(world.Text("OnClick1Text"), "");
  EXPECT_EQ(world.Text("InfoNameText"), "Fireball");
  EXPECT_EQ(world.Text("InfoCostText"), "");
  EXPECT_EQ(world.Text("InfoTextText"), "A ball of fire.");
  EXPECT_EQ(world.Text("InfoDamageText"), "Damage = 10 + mag");
  EXPECT_EQ(world.Get<engine::ui::Image>("InfoIconImage").sprite,
            world.engine.assets().FindSprite("Skills/Fireball"));
}

TEST_F(SkillEquipTest, AnEmptySlotAsksForIdZeroAndShowsNothing) {
  Enter("007,000,000,000,000,000", InventoryOwning({}));
  // The reply is a visible "?" so that drawing an answer for the empty slot would show up in the
  // name text.
  world.net().ScriptAlways("CraftingInfo.php", ScriptedReply::Text("?"));
  world.Click("OnClick2");
  // The change button has to come free here too, or an empty slot could never be filled.
  ASSERT_TRUE(world.RunUntil(
      [&] { return world.Get<engine::ui::Button>("SkillsToEquipMenuChange").interactable; }, 30));
  for (const auto& q : world.net().RequestsTo("CraftingInfo.php"))
    EXPECT_EQ(q.Section("IDPost"), "0");
  EXPECT_EQ(world.Text("InfoNameText"), "");
}

TEST_F(SkillEquipTest, TappingAnEmptySlotClearsThePreviousSkillsDetailsAtOnce) {
  Enter("007,000,000,000,000,000", InventoryOwning({}));
  world.net().ScriptAlways("CraftingInfo.php", ScriptedReply::Text("Fireball"));
  world.Click("OnClick1");
  // The name is drawn after the fourth answer, and the routine ends without another wait. Once it
  // shows, the slots are free and the next tap is accepted.
  ASSERT_TRUE(world.RunUntil([&] { return world.Text("InfoNameText") == "Fireball"; }, 30));
  world.Click("OnClick2");
  // No frames are run after the tap, so the clearing cannot come from the new queries' answers.
  EXPECT_EQ(world.Text("InfoNameText"), "");
  EXPECT_EQ(world.Text("InfoDamageText"), "");
  EXPECT_EQ(world.Get<engine::ui::Image>("InfoIconImage").sprite,
            world.engine.assets().FindSprite(battle::kNoSkillIcon));
}

TEST(SkillsScreen, TheFirstPageShowsTheEquippedSkillsOnEntry) {
  MainMenuWorld world;
  world.profile.Set(keys::kSkills, "002,005,008,000,000,000");
  world.EnterMenu();
  world.Click("SkillsMenu2");
  // Nothing is equipped in this test: the icons must come from entering the screen alone, and the
  // three empty slots must show the "no skill" icon.
  const int expected[] = {2, 5, 8, 0, 0, 0};
  for (int k = 1; k <= 6; ++k) {
    const int id = expected[k - 1];
    EXPECT_EQ(
        world.Get<engine::ui::Image>("skill" + std::to_string(k) + "Player").sprite,
        world.engine.assets().FindSprite(id != 0 ? battle::SkillIcon(id) : battle::kNoSkillIcon))
        << "slot " << k;
  }
}

// ---- unlock screen ----

void EnterUnlock(MainMenuWorld& world, const std::string& gold, const std::string& levels) {
  // `levels` holds six class levels and then the current class: "0001,0020,0001,0001,0001,0001,2"
  // is class 2 at level 20.
  world.profile.Set(keys::kGold, gold);
  world.profile.Set(keys::kClasesLevels, levels);
  world.EnterMenu();
  world.Click("SkillsMenu2");
  world.Click("SkillsToUnlockMenu");
  world.Frames(1);  // the buy button starts
}

// Shows the page of `classId` whatever the current class, as a player cannot but a test may.
void Choose(MainMenuWorld& world, int skillId, int classId) {
  // The class pages follow one another from child 7, so the page of class 2 is child 8.
  world.engine.Find("unlockskillsMenu")
      ->GetChild(6 + static_cast<std::size_t>(classId))
      ->SetActive(true);
  world.Click("SetSkillInfo" + std::to_string(skillId));
}

int Toasts(MainMenuWorld& world) {
  int n = 0;
  for (engine::Object* o : world.engine.Objects())
    if (o->name() == "UserMessageSkill(Clone)" && !o->IsDestroyRequested()) ++n;
  return n;
}

class SkillUnlockTest : public ::testing::Test {
 protected:
  void Enter(const std::string& gold, const std::string& levels) {
    EnterUnlock(world, gold, levels);
  }
  // The `menu::` prefix is needed: inside the class a plain Choose would find this member and not
  // the free function.
  void Choose(int skillId, int classId) { menu::Choose(world, skillId, classId); }
  int Toasts() { return menu::Toasts(world); }
  bool PriceChild(std::size_t i) {
    // Reads the child's own flag, which does not depend on whether its parents are shown.
    return world.engine.Find("PriceSkill")->GetChild(i)->activeSelf();
  }
  MainMenuWorld world;
};

TEST_F(SkillUnlockTest, ABuyStoresGoldAndSkillAtOnceAndUploadsGoldThenInventory) {
  // The gold equals the price of 200 exactly, so this is also the smallest purse that can buy the
  // skill.
  Enter("200", "0001,0020,0001,0001,0001,0001,2");
  // The first write fails on the network and then passes, and the second fails with status 500 and
  // passes on the default reply. That makes four posts for two writes.
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
  world.net().Script("PlayerData.php", ScriptedReply::Text(""));
  world.net().Script("PlayerData.php", ScriptedReply::Status(500));
  Choose(22, 2);  // Hunter's first skill of tier 2
  EXPECT_EQ(world.store().GetInt(keys::kSkillIDUnlock), 22);
  EXPECT_TRUE(PriceChild(0));
  EXPECT_TRUE(PriceChild(1));
  EXPECT_EQ(world.Text("PriceSkillText"), "200");
  EXPECT_EQ(world.Text("nameSkillText"), "Flyer javelin");  // the skill texts file's name
  world.Click("Unlock");
  // The store, the counters and the page take the purchase at once; the server follows.
  EXPECT_EQ(world.store().GetString(keys::kGold), "0");
  // Each skill takes one digit and a comma, so skill n stands at index 2 * (n - 1): 42 for skill
  // 22.
  EXPECT_EQ(world.store().GetString(keys::kInventorySkills)[42], '1');
  EXPECT_EQ(world.Text("VisorCoinText"), "0");
  EXPECT_TRUE(PriceChild(3));
  EXPECT_FALSE(PriceChild(0));
  EXPECT_FALSE(world.Shown("Unlock")) << "owned: nothing left to buy";
  // Both writes are queued by the click, before either has been accepted.
  EXPECT_EQ(ProfileOutbox::Of(world.engine).Pending().size(), 2u);
  ASSERT_TRUE(world.RunUntil([&] { return ProfileOutbox::Of(world.engine).Pending().empty(); }));
  const auto posts = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(posts.size(), 4u);
  // A retry repeats the same body, and the inventory goes out only after the gold has got through.
  for (std::size_t i : {0u, 1u}) {
    EXPECT_EQ(posts[i].SectionNames(),
              (std::vector<std::string>{"NamePost", "GoldPost", "ThingPost"}));
    EXPECT_EQ(posts[i].Section("GoldPost"), "0");
  }
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(posts[i].SectionNames(),
              (std::vector<std::string>{"NamePost", "InventoryskillsPost", "ThingPost"}));
    EXPECT_EQ(posts[i].Section("ThingPost"), "Inventory_Gear_Skills");
    EXPECT_EQ(posts[i].Section("InventoryskillsPost"),
              world.store().GetString(keys::kInventorySkills));
  }
  // Failed attempts are retried without a message to the player.
  EXPECT_EQ(Toasts(), 0);
  world.Click("PlayerMenu");
  EXPECT_EQ(world.Text("PlayerGold"), "0") << "the character sheet shows the stored Gold too";
}

// A second purchase while the first one's writes are still held by a slow server plans from what
// the first left: both are charged, and the server ends with what the device holds.
TEST_F(SkillUnlockTest, ASecondBuyWhileTheFirstIsOutIsChargedOnTopOfIt) {
  Enter("450", "0001,0020,0001,0001,0001,0001,2");
  // The delay is much longer than the three frames between the purchases, so the first one's
  // writes are still under way at the second.
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("").Delay(20));
  Choose(22, 2);
  world.Click("Unlock");
  world.Frames(3);
  Choose(23, 2);
  world.Click("Unlock");
  // 450 - 200 - 200 = 50. A second purchase planned from the server's older value would have left
  // 250 again.
  EXPECT_EQ(world.store().GetString(keys::kGold), "50");
  Choose(24, 2);
  world.Click("Unlock");  // 50 left: refused
  EXPECT_EQ(Toasts(), 1);
  ASSERT_TRUE(world.RunUntil([&] { return ProfileOutbox::Of(world.engine).Pending().empty(); }));
  std::vector<std::string> gold;
  std::string inventory;
  for (const auto& post : world.net().RequestsTo("PlayerData.php")) {
    if (auto g = post.Section("GoldPost")) gold.push_back(*g);
    // Later posts overwrite earlier ones, so this ends as the inventory the server is left with.
    if (auto i = post.Section("InventoryskillsPost")) inventory = *i;
  }
  // Two gold values for three clicks: the refused purchase posted nothing.
  EXPECT_EQ(gold, (std::vector<std::string>{"250", "50"}));
  EXPECT_EQ(inventory, world.store().GetString(keys::kInventorySkills));
  // Indexes 42, 44 and 46 are skills 22, 23 and 24, of which the last was refused.
  EXPECT_EQ(inventory.substr(42, 5), "1,1,0");
}

TEST_F(SkillUnlockTest, APurchaseFinishesWhenThePageIsLeft) {
  Enter("1000", "0001,0001,0001,0001,0001,0080,6");
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("").Delay(5));
  Choose(54, 6);
  world.Click("Unlock");
  // The page is left at once, while the first write is still delayed, so the second has to go out
  // without the page being open.
  world.Click("PlayerMenu");
  ASSERT_TRUE(world.RunUntil([&] { return world.net().RequestsTo("PlayerData.php").size() == 2; }));
  ASSERT_TRUE(world.RunUntil([&] { return ProfileOutbox::Of(world.engine).Pending().empty(); }));
  EXPECT_EQ(world.net().RequestsTo("PlayerData.php")[1].Section("InventoryskillsPost"),
            world.store().GetString(keys::kInventorySkills));
}

TEST(SkillUnlock, RefusalsAndNoOps) {
  struct Case {
    const char* gold;
    const char* levels;
    int skill;
    int page;
    int toasts;
  };
  // Each refusal has plenty of everything except the one thing it tests, such as 199 gold against
  // a price of 200 with all levels at 1000.
  const Case cases[] = {
      {"199", "1000,1000,1000,1000,1000,1000,1", 19, 1, 1},     // short of gold
      {"100000", "0799,0001,0001,0001,0001,0001,1", 91, 1, 1},  // class level short
      {"100000", "0001,0001,0001,0001,0001,0800,1", 96, 2, 1},  // judged by the current class
      {"100000", "1000,1000,1000,1000,1000,1000,9", 19, 1, 1},  // no current class
      {"100000", "1000,1000,1000,1000,1000,1000,1", 5, 2, 0},   // starting tier: never sold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    // A new world for each row keeps messages and requests of one case out of the next one's
    // counts.
    MainMenuWorld world;
    EnterUnlock(world, c.gold, c.levels);
    Choose(world, c.skill, c.page);
    // A skill never sold shows no buy button at all.
    ASSERT_EQ(world.Shown("Unlock"), c.toasts == 1);
    if (world.Shown("Unlock")) world.Click("Unlock");
    EXPECT_EQ(Toasts(world), c.toasts);
    // The frames give a wrongly queued upload time to appear before the requests are checked.
    world.Frames(2);
    EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
    EXPECT_EQ(world.store().GetString(keys::kGold), c.gold);
  }
}

// Without a readable skill texts file the unlock page still builds and sells: its entries show
// their icons and prices, and no texts.
TEST(SkillUnlock, WithoutTheTextsFileTheEntriesShowNoTexts) {
  const engine::testing::ScratchFolder scratch("no-texts");
  // Only the texts file is removed from a full copy of the data, so everything else still loads.
  // The copy is made before the variable is set, while DataDir() still gives the full folder.
  const std::filesystem::path empty = scratch / "data";
  std::filesystem::copy(DataDir(), empty, std::filesystem::copy_options::recursive);
  std::filesystem::remove(empty / "server" / "skills.tsv");
  ::setenv("SKIRMISH_DATA_DIR", empty.c_str(), 1);
  {
    ::testing::internal::CaptureStderr();
    // The reader is called directly first, to check that it returns an empty result and names the
    // absent file on stderr.
    EXPECT_TRUE(ReadUnlockTexts().empty());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("skills.tsv"), std::string::npos);
  }
  ::testing::internal::CaptureStderr();
  // The world is built and the page entered while the variable points at the copy. It is unset
  // before the checks so that later tests in this process use the full data again.
  MainMenuWorld world;
  EnterUnlock(world, "200", "0020,0001,0001,0001,0001,0001,1");
  ::unsetenv("SKIRMISH_DATA_DIR");
  ::testing::internal::GetCapturedStderr();
  Choose(world, 19, 1);
  EXPECT_EQ(world.Text("nameSkillText"), "");
  // The mana cost comes from the battle skill table and not from the texts file, so it must still
  // be shown, as must the price.
  EXPECT_EQ(world.Text("costSkillText"), std::to_string(battle::SkillManaCost(19)));
  EXPECT_EQ(world.Text("PriceSkillText"), "200");
}

TEST_F(SkillUnlockTest, NothingChosenNothingBought) {
  // Gold and levels are ample, so the only thing that can stop the purchase is that no skill has
  // been chosen. That is not a refusal and brings no message.
  Enter("100000", "1000,1000,1000,1000,1000,1000,1");
  world.Click("Unlock");
  world.Frames(2);
  EXPECT_EQ(Toasts(), 0);
  EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
  Choose(5, 2);
  EXPECT_TRUE(PriceChild(3)) << "a starting skill shows the owned mark";
}

}  // namespace
}  // namespace skirmish::menu
