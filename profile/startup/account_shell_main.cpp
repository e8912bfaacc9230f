// The game shell with the account screens, for the end-to-end tests: the same program as the game
// (the shell and everything the game registers), plus the account screens when the game does not
// register them yet and a stand-in "MainMenu" while there is no main menu.
#include "app/game.h"
#include "app/shell.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "profile/profile_keys.h"
#include "profile/profile_scenes.h"
#include "profile/profile_store.h"
#include "profile/server_address.h"
#include "profile/startup/scene_widgets.h"

namespace {

// STAND-IN main menu, for these tests only: a label naming the logged-in player.
void BuildStandInMainMenu(engine::Engine& engine) {
  engine::Object& canvas = skirmish::profile::widgets::AddScreen(engine);
  const std::string player =
      skirmish::profile::ProfileStore::Of(engine).GetString(skirmish::profile::keys::kPlayerName);
  skirmish::profile::widgets::AddLabel(canvas, "MainMenuStandIn", "Main menu: " + player,
                                       {700, 100}, {0, 0});
}

void RegisterForTests(engine::Engine& engine) {
  skirmish::RegisterGame(engine);
  skirmish::profile::SetServerBaseAddress(skirmish::CurrentGameSettings().serverUrl);
  if (!engine.HasScene("Launcher")) skirmish::profile::RegisterProfileScenes(engine);
  if (!engine.HasScene("MainMenu")) engine.RegisterScene("MainMenu", BuildStandInMainMenu);
}

}  // namespace

int main(int argc, char** argv) { return skirmish::RunShell(argc, argv, RegisterForTests); }
