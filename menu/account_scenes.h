// The account screens: registers the "Launcher" and "Login" scenes, the toast templates
// ("UserMessage", "UserMessageSkill", "UserMessagePlaces") and the sprites they show (the logo,
// the class icons "Assassin" .. "Paladin", the body parts "Nude/..." and "Sets/Empty").
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::menu {

void RegisterAccountScenes(engine::Engine& engine);

}  // namespace skirmish::menu
