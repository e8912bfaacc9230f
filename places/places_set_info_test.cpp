/*
 * Plays the places screen inside a simulated main menu and checks three things against each other:
 * the panel's texts and buttons, the profile store, and the requests posted to the server. Each
 * test prepares the profile before OpenPlaces, since entering the menu is what brings it in. Tests
 * about writes count the requests already made, act, and let the outbox drain with Settle before
 * they judge what was sent. Scripted replies delay or lose a write to show that the store and the
 * screen don't wait for the server, while the order of writes still holds.
 */
#include "places/places_set_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "equipment/testing/equipment_world.h"
#include "menu/mainmenu/main_menu_scene.h"
#include "places/gathering_scene.h"
#include "places/places_panel.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"

namespace skirmish::places {
namespace {

namespace keys = profile::keys;
using engine::ScriptedReply;

menu::MenuPanels PlacesPanels() {
  menu::MenuPanels panels = menu::StandardMenuPanels();
  AddPlacesPanel(panels);
  return panels;
}

class PlacesWorld : public menu::testing::MainMenuWorld {
 public:
  // The place scenes have to be registered for an entry button to have a scene to load.
  PlacesWorld() : MainMenuWorld(PlacesPanels()) { RegisterPlaceScenes(engine); }

  void OpenPlaces() {
    EnterMenu();
    Click("PlacesMenu");
    Frames(1);
  }
  bool Interactable(std::string_view button) {
    return Get<engine::ui::Button>(button).interactable;
  }
  // Counts from the start of the world, so tests note the size before acting and index from there.
  std::vector<engine::RecordedRequest> Writes() { return net().RequestsTo("PlayerData.php"); }
  // Runs until the outbox holds no pending write; the result is false if that never comes about,
  // hence the ASSERT_TRUE around it.
  bool Settle() {
    return RunUntil([this] { return profile::ProfileOutbox::Of(engine).Pending().empty(); });
  }
};

TEST(PlacesSetInfo, NewPlacesAreClosedAndShowTheirFirstPrice) {
  PlacesWorld world;
  world.OpenPlaces();
  for (const char* word : {"Mine", "Sea", "Space", "Forest"}) {
    const std::string w(word);
    EXPECT_EQ(world.Text(w + "Level"), "0");
    EXPECT_EQ(world.Text(w + "Cost"), "10000");
    EXPECT_TRUE(world.Shown(w + "CostCoins"));
    EXPECT_FALSE(world.Shown(w + "CostGems"));
    // The marker is the menu's coin picture, not a plain square.
    EXPECT_EQ(world.Get<engine::ui::Image>(w + "CostCoins").sprite,
              world.engine.assets().FindSprite(menu::kCoinSprite));
    // Level 0 locks the entry but not the upgrade, which is how a place is first opened.
    EXPECT_FALSE(world.Interactable("Go" + w));
    EXPECT_TRUE(world.Interactable("Upgrade" + w));
  }
}

// Gold goes 20000, 10000, 0 over two first-level upgrades of 10000 each, and the levels go from
// 0,0,0,0 to 1,0,0,0 and then 1,1,0,0.
TEST(PlacesSetInfo, AnUpgradePaysAtOncePostsInOrderAndOpensThePlace) {
  PlacesWorld world;
  world.profile.Set(keys::kGold, "20000");
  world.OpenPlaces();
  const std::size_t before = world.Writes().size();
  // The late reply keeps the first writes pending while the checks below read the store and the
  // screen.
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK").Delay(4));
  world.Click("UpgradeMine");
  EXPECT_EQ(world.store().GetString(keys::kGold), "10000");
  EXPECT_EQ(world.store().GetString(keys::kPlaceLevels), "1,0,0,0");
  EXPECT_TRUE(world.Shown("PanelLevelUp"));
  EXPECT_EQ(world.Text("MineLevel"), "1");
  EXPECT_EQ(world.Text("MineCost"), "50000");
  EXPECT_EQ(world.Text("VisorCoinText"), "10000");
  EXPECT_TRUE(world.Interactable("GoMine"));
  // Another upgrade while the writes are out plans from what this one left.
  EXPECT_TRUE(world.Interactable("UpgradeSea"));
  // Called on the component without a click. It must start from 10000 gold and 1,0,0,0; planning
  // from older values would lose Mine's level or its charge.
  world.Get<PlacesSetInfo>("PlaceSea").Upgrade();
  EXPECT_EQ(world.store().GetString(keys::kPlaceLevels), "1,1,0,0");
  EXPECT_EQ(world.store().GetString(keys::kGold), "0");
  ASSERT_TRUE(world.Settle());
  const auto writes = world.Writes();
  // Two upgrades make two writes each: Mine's charge and levels at +0 and +1, Sea's at +2 and +3.
  ASSERT_EQ(writes.size(), before + 4);
  EXPECT_EQ(writes[before + 2].Section("GoldPost"), "0");
  EXPECT_EQ(writes[before + 3].Section("PlacelevelsPost"), "1,1,0,0");
  EXPECT_EQ(writes[before].SectionNames(),
            (std::vector<std::string>{"NamePost", "ThingPost", "GoldPost"}));
  EXPECT_EQ(writes[before].Section("GoldPost"), "10000");
  EXPECT_EQ(writes[before + 1].SectionNames(),
            (std::vector<std::string>{"NamePost", "ThingPost", "PlacelevelsPost"}));
  EXPECT_EQ(writes[before + 1].Section("PlacelevelsPost"), "1,0,0,0");
  world.Click("DisableLevelUpPanel");
  EXPECT_FALSE(world.Shown("PanelLevelUp"));
}

// Sea at level 5 costs 1500 gems. With 1499 the purchase is refused, however much gold there is,
// and with exactly 1500 it goes through and leaves 0.
TEST(PlacesSetInfo, TheLastLevelsPayGemsAndTooLittleShowsTheToast) {
  PlacesWorld world;
  world.profile.Set(keys::kPlaceLevels, "0,5,0,0");
  world.profile.Set(keys::kGold, "9999999");
  world.profile.Set(keys::kGems, "1499");
  world.OpenPlaces();
  EXPECT_EQ(world.Text("SeaCost"), "1500");
  EXPECT_TRUE(world.Shown("SeaCostGems"));
  EXPECT_FALSE(world.Shown("SeaCostCoins"));
  ASSERT_NE(world.engine.assets().FindSprite(menu::kGemSprite), nullptr);
  EXPECT_EQ(world.Get<engine::ui::Image>("SeaCostGems").sprite,
            world.engine.assets().FindSprite(menu::kGemSprite));
  const std::size_t before = world.Writes().size();
  world.Click("UpgradeSea");
  world.Frames(1);
  EXPECT_TRUE(world.Shown("UserMessagePlaces(Clone)"));
  EXPECT_EQ(world.store().GetString(keys::kPlaceLevels), "0,5,0,0");
  // A refusal posts nothing, so the next write sent will be the charge of the successful attempt.
  EXPECT_EQ(world.Writes().size(), before);

  world.store().SetString(keys::kGems, "1500");
  world.Click("UpgradeSea");
  EXPECT_EQ(world.Text("VisorGemText"), "0") << "the top bar's gem counter shows the charge";
  ASSERT_TRUE(world.Settle());
  world.Frames(1);
  EXPECT_EQ(world.store().GetString(keys::kGems), "0");
  EXPECT_EQ(world.store().GetString(keys::kGold), "9999999");
  // Level 6 is the last: the price text becomes a word, neither currency icon shows and no further
  // upgrade can be bought.
  EXPECT_EQ(world.Text("SeaCost"), "completed");
  EXPECT_FALSE(world.Shown("SeaCostGems"));
  EXPECT_FALSE(world.Shown("SeaCostCoins"));
  EXPECT_FALSE(world.Interactable("UpgradeSea"));
  EXPECT_EQ(world.Writes()[before].Section("GemsPost"), "0");
}

TEST(PlacesSetInfo, UpgradesReachTheServerInTheOrderTheyWereMade) {
  PlacesWorld world;
  world.profile.Set(keys::kGold, "60000");
  world.OpenPlaces();
  const std::size_t before = world.Writes().size();
  // The first write is lost once; its resend still goes before everything after it.
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
  world.Click("UpgradeMine");
  ASSERT_TRUE(world.Settle());
  world.Frames(1);
  world.Click("UpgradeMine");
  ASSERT_TRUE(world.Settle());
  std::vector<std::string> sent;
  const auto writes = world.Writes();
  // A request carries either the gold or the levels; the absent one counts as empty text, so each
  // entry is the single value sent.
  for (std::size_t i = before; i < writes.size(); ++i)
    sent.push_back(writes[i].Section("GoldPost").value_or("") +
                   writes[i].Section("PlacelevelsPost").value_or(""));
  // 60000 - 10000 = 50000 appears twice, once lost and once resent, before level 1 follows. The
  // second upgrade costs 50000, giving 0 and then level 2.
  EXPECT_EQ(sent, (std::vector<std::string>{"50000", "50000", "1,0,0,0", "0", "2,0,0,0"}));
}

TEST(PlacesSetInfo, AnUpgradeFinishesItsWritesInsideThePlace) {
  PlacesWorld world;
  world.profile.Set(keys::kGold, "10000");
  world.OpenPlaces();
  const std::size_t before = world.Writes().size();
  // The charge fails only after a delay, so its resend and the levels write behind it are still
  // due when the scene changes.
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError().Delay(2));
  world.Click("UpgradeMine");
  world.Click("GoMine");
  ASSERT_TRUE(world.RunUntil([&] { return world.engine.ActiveSceneName() == "Mine"; }));
  ASSERT_TRUE(world.Settle());
  const auto writes = world.Writes();
  // At least three requests: the lost charge, its resend and the levels, which must come last.
  ASSERT_GE(writes.size(), before + 3);
  EXPECT_EQ(writes.back().Section("PlacelevelsPost"), "1,0,0,0");
}

}  // namespace
}  // namespace skirmish::places
