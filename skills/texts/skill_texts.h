// What each player skill tells the player, written from the rows its effect is made from: its
// name, its mana cost, a text of what it does and its damage line. The tool skirmish-skill-texts
// writes them into the data folder's "server/skills.tsv", which the game server serves and the
// menus show; a test holds that file to what the rows give. Only the names (and the nouns the
// texts use) are typed here; every number comes from the skill table and the effects' rows.
#pragma once

#include <optional>
#include <vector>

#include "data/skill_texts.h"

namespace skirmish::skill_texts {

// A hit as the damage line gives it: `atk` x the caster's attack + `mag` x its magic + `fixed`,
// times a factor from `low` to `high` where the effect makes it vary (both 1 where it does not),
// dealt with damage type `type` (0 true, 1 physical, 2 magical, 3 both).
struct Hit {
  float atk = 0;
  float mag = 0;
  float fixed = 0;
  int type = 0;
  float low = 1;
  float high = 1;
};

struct Described {
  SkillText texts;
  // The first hit its effect deals a foe (of a companion: its first shot); none for a skill that
  // deals no damage.
  std::optional<Hit> hit;
};

// Player skill `id`, 1..108. Throws std::out_of_range for any other id, and std::logic_error for
// a skill whose effect has no row in its family's table.
Described Describe(int id);

// Every player skill's texts, skill id - 1 to its texts.
std::vector<SkillText> AllSkillTexts();

}  // namespace skirmish::skill_texts
