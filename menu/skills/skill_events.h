// What the skill screens tell the rest of the menu: raised on the engine (engine/core/events.h)
// once an equip has stored the new skills string. The main menu listens (its character sheet
// shows the new icons, its panel switcher goes back to the equip page), so the skill screens
// reach into neither.
#pragma once

#include <string_view>

namespace skirmish::menu {

struct SkillsEquipped {
  std::string_view skills;  // the stored skills string, slots 1..6
};

}  // namespace skirmish::menu
