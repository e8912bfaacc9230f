/*
 * Hooks the profile scenes into the engine: registers the launcher sprites, creator sprites and
 * toast templates first, then the "Launcher" and "Login" scenes with the functions that build
 * them.
 */
#include "profile/profile_scenes.h"

#include "engine/core/engine.h"
#include "profile/login/creator_sprites.h"
#include "profile/login/login_scene.h"
#include "profile/startup/launcher_scene.h"
#include "profile/toast/toast_templates.h"

namespace skirmish::profile {

void RegisterProfileScenes(engine::Engine& engine) {
  RegisterLauncherSprites(engine);
  RegisterCreatorSprites(engine);
  RegisterToastTemplates(engine);
  engine.RegisterScene("Launcher", BuildLauncherScene);
  engine.RegisterScene("Login", BuildLoginScene);
}

}  // namespace skirmish::profile
