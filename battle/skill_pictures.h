// What each skill's icon shows: a picture of its effect, drawn from one row per skill. The motif
// says what the skill throws or does (an orb, a star, blades, an upward arrow for a stat buff, a
// small creature for a companion), the hue its element or, for a buff, its stat; `count` draws
// several of the motif (a rain of daggers, the tiers of a buff). The battle slots and the menu's
// skill screens both take their icons from here.
#pragma once

#include <span>

#include "engine/render/sprite.h"

namespace skirmish::battle {

enum class Motif {
  Orb,
  Star,
  Blade,
  Spear,
  Axe,
  Wave,
  Flask,
  Cross,
  Flame,
  Bolt,
  Shard,
  Shield,
  Vortex,
  Skull,
  Drop,
  Fist,
  Claw,
  Ghost,
  Bubbles,
  Spikes,
  Dash,
  Rings,
  Boomerang,
  Arrow,
  Critter,
  Flyer,
};

enum class Hue {
  Fire,
  Ice,
  Poison,
  Acid,
  Holy,
  Dark,
  Blood,
  Steel,
  Storm,
  Water,
  Wind,
  Earth,
  Magic,
  Spirit,
  Life,
  // The stats a buff raises.
  Attack,
  Speed,
  MagicStat,
  Defence,
  Resistance,
  Constitution,
};

struct SkillPicture {
  int id;
  Motif motif;
  Hue hue;
  int count = 1;  // 1..3
};

// One row per player skill, ids 1..108 in order.
std::span<const SkillPicture> SkillPictures();
// The row of `id`, or nullptr outside 1..108.
const SkillPicture* FindSkillPicture(int id);

engine::Color HueColour(Hue hue);

// The icon of `picture`, `size` pixels square: the motif on a tile tinted by the skill's kind.
engine::Sprite DrawSkillPicture(const SkillPicture& picture, int size);
// The tile under the motif of `picture`: the same for every skill of its kind, so a family of
// icons draws it once a kind and lays each motif on a copy.
engine::Image DrawSkillTile(const SkillPicture& picture, int size);
// The icon of `picture` on `tile`, its kind's tile at the icon's size (the same pixels as
// drawing both at once).
engine::Sprite DrawSkillPicture(const SkillPicture& picture, engine::Image tile);
// The tile of a slot that holds no skill.
engine::Sprite DrawEmptySkillTile(int size);
// The tile's outline filled white, `size` pixels square: tinted and laid over a slot of the same
// size (the cooldown shade), it covers the tile and nothing around it.
engine::Sprite DrawSkillTileShade(int size);

}  // namespace skirmish::battle
