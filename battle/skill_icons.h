// The skill icons "Skills/<name>": for every icon path of the skill table the picture of its
// skill's effect (`skill_pictures.h`), plus the empty slot "Skills/None" and the menu's spelling
// "Skills/Tonado" of the tornado icon.
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace skirmish::battle {

// The sheet's path for the tornado skill differs from the battle slots' one.
inline constexpr std::string_view kMenuTornadoIcon = "Skills/Tonado";
// The cooldown shade of a slot: the tile's outline, so the shade is rounded like the slot.
inline constexpr std::string_view kCooldownShade = "Skills/CooldownShade";

// The character sheet's icon of a skill id: the skill table's, but "Skills/Tonado" for 59 and
// "Skills/None" for anything but 1..108.
std::string_view MenuSkillIcon(int skillId);

void RegisterSkillIcons(engine::Engine& engine);

}  // namespace skirmish::battle
