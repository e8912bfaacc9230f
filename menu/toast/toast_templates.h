// The toast templates: "UserMessage" (the message toast) and the fixed-text toasts
// "UserMessageSkill" (a refused skill purchase) and "UserMessagePlaces" (a refused place upgrade).
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::profile {

void RegisterToastTemplates(engine::Engine& engine);

}  // namespace skirmish::profile
