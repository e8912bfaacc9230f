// Test helper: the account screens' test world with the real "MainMenu" scene, a fixed clock, a
// stored account and a scripted profile download.
//
//   MainMenuWorld world;
//   world.profile.Set(keys::kGold, "250");
//   world.EnterMenu();                       // loads "MainMenu" and runs until the sheet is built
//   world.Click("SocialMenu");
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/clock/clock.h"
#include "engine/ui/label.h"
#include "gear/gear_art.h"
#include "menu/mainmenu/main_menu_scene.h"
#include "menu/mainmenu/update_from_database.h"
#include "menu/testing/scene_test_world.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"
#include "profile/starting_profile.h"

namespace skirmish::menu::testing {

// The 22 values of a profile download, a new account's by default.
struct DownloadParts {
  std::array<std::string, 22> values;

  DownloadParts() {
    const std::string_view start[] = {profile::starting::kExp,
                                      profile::starting::kLevel,
                                      profile::starting::kGold,
                                      profile::starting::kGems,
                                      "1111",
                                      profile::starting::kStats,
                                      "001,002,003,000,000,000",
                                      profile::starting::kPlaceLevels,
                                      profile::starting::kGear,
                                      profile::starting::kCrowns};
    for (std::size_t i = 0; i < std::size(start); ++i) values[i] = std::string(start[i]);
    values[10] = profile::starting::ClassLevels(1);
    values[11] = profile::starting::HelmetsInventory();
    values[12] = profile::starting::ArmorsInventory();
    values[13] = profile::starting::ArmsInventory();
    values[14] = profile::starting::LegsInventory();
    values[15] = profile::starting::WeaponsInventory();
    values[16] = profile::starting::TrinketsInventory();
    values[17] = profile::starting::SkillsInventory();
    values[18] = profile::starting::MaterialsInventory();
    // A new account's stamps: a day before its registration, an hour ago.
    values[19] = "1/3/2026 11:0:0";
    values[20] = "1/3/2026 11:0:0";
    values[21] = std::string(profile::starting::kHeros);
  }
  void Set(std::string_view key, std::string value) {
    for (std::size_t i = 0; i < profile::keys::kMirroredKeys.size(); ++i)
      if (profile::keys::kMirroredKeys[i] == key) values[i] = std::move(value);
  }
  std::string Reply() const {
    std::string reply;
    for (const std::string& v : values) reply += (reply.empty() ? "" : "|") + v;
    return reply;
  }
};

class MainMenuWorld : public SceneTestWorld {
 public:
  // 2 March 2026, 12:00:00.
  static constexpr engine::DateTime kNow{2026, 3, 2, 12, 0, 0};

  explicit MainMenuWorld(MenuPanels panels = StandardMenuPanels()) {
    gear::RegisterGearArt(engine);
    RegisterMainMenu(engine, std::move(panels));
    for (const char* scene : {"Training", "Battle", "BattleRaid", "BattleHero", "BountyRaid",
                              "BountyDaily", "Bounty4Hours"})
      engine.RegisterScene(scene, [](engine::Engine& e) { e.CreateObject("StubScene"); });
    engine.clock().SetSource([this] { return now; });
    store().SetString(profile::keys::kPlayerName, "ann");
    store().SetString(profile::keys::kPlayerPassword, "secret");
    store().SetInt(profile::keys::kAudioVolume, 1);
  }

  // Serves `profile` to every profile read, loads the menu and runs until the sheet is built.
  void EnterMenu() {
    net().ScriptAlways("GetData.php", engine::ScriptedReply::Text(profile.Reply()));
    net().ScriptAlways("PlayerData.php", engine::ScriptedReply::Text(""));
    Load("MainMenu");
    ASSERT_TRUE(RunUntil([this] { return Sheet().synced(); }, 200));
    Frames(1);
  }

  UpdateFromDatabase& Sheet() { return Get<UpdateFromDatabase>("UpdateDatabase"); }
  bool Shown(std::string_view name) { return engine.Find(name) != nullptr; }
  const std::string& Text(std::string_view label) { return Get<engine::ui::Label>(label).text; }

  DownloadParts profile;
  engine::DateTime now = kNow;
};

}  // namespace skirmish::menu::testing
