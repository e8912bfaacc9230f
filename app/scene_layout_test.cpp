// The layout check (engine/ui/layout_check.h) over every scene the game registers, played the way
// a player reaches it: a fighter registered on the local server first, then each scene loaded in
// turn and checked every few frames for as long as it stays (a scene that sends the player on,
// such as the launcher, is checked until it does).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/http/curl_transport.h"
#include "engine/script/script_parser.h"
#include "engine/script/script_runner.h"
#include "engine/testing/scratch_folder.h"
#include "engine/ui/layout_check.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/testing/server_world.h"
#include "server/local_server.h"

namespace skirmish {
namespace {

namespace fs = std::filesystem;

// Faults a scene shows knowingly, scene by scene (none today). A fault fixed must leave this list
// (the test fails on a listed fault that no longer shows), and a new one fails until it is fixed
// or, knowingly, listed.
const std::map<std::string, std::set<std::string>> kKnownFaults = {};

constexpr const char* kRegister = R"(wait scene Login
click StartSwapLeft
frames 30
type namePlayer2 layoutann
type password2 pass word
type verifyPassword pass word
click StartInsertDatabaseStart
wait scene MainMenu
wait text PlayerName layoutann
frames 30
click GoClassMenu
frames 30
click Necromancer
frames 30
click FightMenu
frames 30
click SkillsMenu2
frames 30
click SkillsToUnlockMenu
frames 30
click ForgeMenu
frames 30
click EquipMenu
frames 30
click ShopMenu
frames 30
click PlacesMenu
frames 30
click SocialMenu
frames 30
click PlayerMenu
frames 30
click ForgeMenu
click ForgeMenuCraft
frames 10
click CraftHelmets
click Helmet1
wait text HelmetsRarity Common
frames 10
click CraftSelectHelmet
click CraftArmors
click Armor1
wait text ArmorsRarity Common
frames 10
click CraftSelectArmor
click CraftGauntlets
click Gauntlet1
wait text GauntletsRarity Common
frames 10
click CraftSelectGauntlet
click CraftGrebes
click Grebe1
wait text GrebesRarity Common
frames 10
click CraftSelectGrebe
click CraftWeapons
click Weapon1
wait text WeaponsRarity Common
frames 10
click CraftSelectWeapon
click CraftTrinkets
click Trinket1
wait text TrinketsRarity ???
frames 10
click ForgeMenu
click ForgeMenuInventory
frames 10
click MaterialIronIngot
frames 10
click EquipMenu
click EnableArmors
click EquipArmor1
wait text ArmorToEquipName Basic
frames 10
click EquipSelectArmor
click EnableGauntlets
click EquipGauntlet0
frames 10
click ShopMenu
wait text RecipeOffer1Name recipe
frames 10
click SocialMenu
click SearchMenuEnable
type searchPlayer LAYOUTANN
click Search
wait text namePlayer layoutann
frames 10
type searchPlayer nobody
click Search
wait active SearchNotFound(Clone)
frames 10
click SocialMenu
click RankingMenuEnable
wait text RankName1 Azura
frames 10
click FightMenu
click HeroMenu
frames 10
click FightMenu
click RaidMenu
wait text timeBossFightText fight
frames 10
click PlacesMenu
click InfoMineShow
frames 10
click InfoMineHide
click FightMenu
click GoToTraining
wait scene Training
frames 400
key 1
frames 30
click BackToMenu
wait scene MainMenu
wait text PlayerName layoutann
click PlayerMenu
frames 10
)";

class SceneLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    server::ServerOptions options;
    options.databasePath = (scratch_ / "server.db").string();
    options.versionText = std::string(menu::launcher::VersionGame());
    options.passwordCost = server::PasswordCost::Minimum;
    server_ = std::make_unique<server::LocalServer>(std::move(options));
    server_->Start();
    world_.emplace(std::make_unique<engine::CurlTransport>(), server_->BaseUrl());
    RegisterGame(world_->engine);
  }
  void TearDown() override {
    world_.reset();
    if (server_) server_->Stop();
  }

  // A frame of game time, with a moment of real time for the server's replies.
  void Frame() {
    world_->engine.Frame(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }

  engine::testing::ScratchFolder scratch_{"skirmish-layout"};
  std::unique_ptr<server::LocalServer> server_;
  std::optional<profile::testing::ServerWorld> world_;
};

TEST_F(SceneLayout, EveryScenesWidgetsFitTheirBoxesAndTheScreen) {
  engine::Engine& game = world_->engine;
  std::map<std::string, std::set<std::string>> seen;
  std::map<std::string, std::string> details;
  auto check = [&] {
    for (const engine::ui::LayoutFault& f : engine::ui::CheckLayout(game)) {
      seen[game.ActiveSceneName()].insert(f.key);
      details[f.key] = f.detail;
    }
  };

  // The register panel and the menu's panels show only on the way there, so that way is checked
  // too: signing up, then each panel of the main menu in turn.
  engine::ScriptRunner signUp(game, engine::ParseScript(kRegister));
  signUp.Attach();
  game.LoadSceneNow("Launcher");
  for (int i = 0; i < 200000 && !signUp.finished() && !signUp.failed(); ++i) {
    Frame();
    if (i % 5 == 0) check();
  }
  ASSERT_TRUE(signUp.finished()) << signUp.error();
  for (const std::string& scene : game.SceneNames()) {
    game.LoadSceneNow(scene);
    // Two seconds of game time, and on until the server has answered what the scene asked
    // (a loaded machine answers late), so the check sees the scene as it settles.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int frame = 1; game.ActiveSceneName() == scene; ++frame) {
      Frame();
      if (frame % 10 == 0 || frame == 2) check();
      if (frame >= 120 &&
          (world_->http().InFlight() == 0 || std::chrono::steady_clock::now() > giveUp))
        break;
    }
  }

  for (const auto& [scene, faults] : seen) {
    auto known = kKnownFaults.find(scene);
    for (const std::string& f : faults)
      if (known == kKnownFaults.end() || !known->second.count(f))
        ADD_FAILURE() << scene << ": " << f << (details[f].empty() ? "" : " (" + details[f] + ")");
    if (known != kKnownFaults.end())
      for (const std::string& f : known->second)
        if (!faults.count(f)) ADD_FAILURE() << scene << ": fixed, take it off the list: " << f;
  }
}

}  // namespace
}  // namespace skirmish
