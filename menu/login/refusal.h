// How the menus show a refusal (a login, a registration, a battle the player cannot start yet): the
// text goes to `UserMessage`, then a toast is made from the panel's `message` template near the
// panel (it places itself on the Canvas).
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace skirmish::menu {

void ShowRefusal(engine::Object& panel, std::string_view messageTemplate, std::string_view text);

}  // namespace skirmish::menu
