/*
 * Gathers what the account screens need into one call: sprites and toast templates first, then the
 * two scenes, each handed over as a builder function under its name.
 */
#include "menu/account_scenes.h"

#include "engine/core/engine.h"
#include "menu/login/creator_sprites.h"
#include "menu/login/login_scene.h"
#include "menu/startup/launcher_scene.h"
#include "menu/toast/toast_templates.h"

namespace skirmish::menu {

void RegisterAccountScenes(engine::Engine& engine) {
  RegisterLauncherSprites(engine);
  RegisterCreatorSprites(engine);
  RegisterToastTemplates(engine);
  engine.RegisterScene("Launcher", BuildLauncherScene);
  engine.RegisterScene("Login", BuildLoginScene);
}

}  // namespace skirmish::menu
