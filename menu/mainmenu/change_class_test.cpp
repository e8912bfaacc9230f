/*
 * Drives the class menu of the main-menu scene with clicks and scripted server replies. A tap on a
 * class rewrites the last field of the stored class-levels text and posts it at once; the menu
 * then stays up with busy buttons until the reply brings the sheet back with the new badge. The
 * second test holds the profile download back, so a tap has nothing to change or send. Both run a
 * frame after opening the menu before they read its texts.
 */
#include "menu/mainmenu/change_class.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/busy_button.h"
#include "menu/testing/main_menu_world.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::ClassName;

namespace {

using engine::ScriptedReply;
using testing::MainMenuWorld;

TEST(ChangeClass, LevelsBarsAndASwitchThatClosesOnTheReply) {
  MainMenuWorld world;
  // Six four-digit levels, then the current class as one digit counting from 1: the 3 is the mage,
  // whose level is the third field.
  world.profile.Set(keys::kClasesLevels, "0001,0250,1000,0001,0001,0001,3");
  world.EnterMenu();
  world.Click("GoClassMenu");
  world.Frames(1);
  EXPECT_EQ(world.Text("assassinLevel"), "level 1");
  EXPECT_EQ(world.Text("hunterLevel"), "level 250");
  EXPECT_EQ(world.Text("mageLevel"), "level 1000");
  // Bar 2 is the hunter's: 250 of 1000 fills a quarter.
  EXPECT_FLOAT_EQ(world.Get<engine::ui::Image>("FillClassBarFill2").fillAmount(), 0.25f);
  EXPECT_EQ(world.Text("FillClassBarText2"), "250/1000");
  EXPECT_FLOAT_EQ(world.Get<engine::ui::Image>("FillClassBarFill3").fillAmount(), 1.0f);

  // Scripted before the click that sends the request; the delay leaves time to look at the busy
  // menu.
  world.net().Script("PlayerData.php", ScriptedReply::Text("").Delay(3));
  world.Click("Paladin");
  // While the upload is out every class button is busy: a second tap switches nothing.
  world.Click("Warrior");
  EXPECT_EQ(world.Text("PaladinText"), BusyButton::kCaption);
  for (int k = 1; k <= profile::kClassCount; ++k)
    EXPECT_FALSE(world.Get<engine::ui::Button>(ClassName(k)).interactable) << ClassName(k);
  // Stored while the reply is still out. The last digit went from 3 to 6; had the Warrior tap
  // counted, it would be 4.
  EXPECT_EQ(world.store().GetString(keys::kClasesLevels), "0001,0250,1000,0001,0001,0001,6");
  auto posts = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].SectionNames(),
            (std::vector<std::string>{"NamePost", "ThingPost", "ClaseslevelsPost"}));
  EXPECT_EQ(posts[0].Section("ClaseslevelsPost"), "0001,0250,1000,0001,0001,0001,6");
  EXPECT_EQ(world.Get<engine::ui::Image>("ChangeClass").sprite,
            world.engine.assets().FindSprite("Paladin"));
  EXPECT_TRUE(world.Shown("changeClassMenu")) << "closes at the reply, not at the tap";
  ASSERT_TRUE(world.RunUntil([&] { return !world.Shown("changeClassMenu"); }, 30));
  // Back on the sheet, its badge shows the new class, not the one of the last restart.
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerClass").sprite,
            world.engine.assets().FindSprite("Paladin"));

  // Back from the reply: the buttons take taps again and the next switch goes out.
  world.Click("GoClassMenu");
  world.Frames(1);
  EXPECT_FALSE(world.Shown("playermenu")) << "the menu opens in the sheet's place";
  EXPECT_EQ(world.Text("PaladinText"), "Paladin");
  world.Click("Warrior");
  EXPECT_EQ(world.store().GetString(keys::kClasesLevels), "0001,0250,1000,0001,0001,0001,4");
  posts = world.net().RequestsTo("PlayerData.php");
  // The list keeps the earlier request, so the second switch is at index 1.
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[1].Section("ClaseslevelsPost"), "0001,0250,1000,0001,0001,0001,4");
  ASSERT_TRUE(world.RunUntil([&] { return world.Shown("playermenu"); }, 30));
  EXPECT_EQ(world.Get<engine::ui::Image>("PlayerClass").sprite,
            world.engine.assets().FindSprite("Warrior"));
}

TEST(ChangeClass, NothingToSwitchBeforeADownload) {
  MainMenuWorld world;
  world.net().ScriptAlways("GetData.php", ScriptedReply::Text("").Delay(1000));
  world.Load("MainMenu");
  world.Frames(1);
  world.Click("GoClassMenu");
  world.Frames(1);
  world.Click("Paladin");
  world.Frames(1);
  // With the download still out the stored text is empty, and the tap must not invent one.
  EXPECT_EQ(world.store().GetString(keys::kClasesLevels), "");
  EXPECT_TRUE(world.net().RequestsTo("PlayerData.php").empty());
  EXPECT_EQ(world.Text("paladinLevel"), "");
  // A full bar here does not mean level 1000: the level label beside it is empty.
  EXPECT_FLOAT_EQ(world.Get<engine::ui::Image>("FillClassBarFill6").fillAmount(), 1.0f);
}

}  // namespace
}  // namespace skirmish::menu
