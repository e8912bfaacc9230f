// The toast templates: "UserMessage" (the message toast) and the fixed-text toasts
// "UserMessageSkill" (a refused skill purchase), "UserMessagePlaces" (a refused place upgrade) and
// "SearchNotFound" (the player search's notice that no player has the name).
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::menu {

void RegisterToastTemplates(engine::Engine& engine);

}  // namespace skirmish::menu
