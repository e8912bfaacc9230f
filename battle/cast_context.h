// Who casts a skill effect, decided once when the cast is made and handed to the effect's start
// method: the effect reads its caster's name, side, stats and origin from here instead of looking
// them up again. Kept by value; the caster itself is held by a weak handle, so an effect that
// outlives its caster finds it gone instead of touching a dead object.
#pragma once

#include <string>
#include <string_view>

#include "battle/fighter_ref.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"

namespace engine {
class Engine;
}

namespace skirmish::battle {

struct CastContext {
  engine::ObjectRef caster;   // the caster's object; empty once it is gone
  std::string nameplay;       // the caster's name, as the hit rule compares it
  bool local = false;         // the local fighter (its name is the profile's `PlayerName`)
  std::string_view statsKey;  // `StatsFight` for the local fighter, `EnemyStats` for any other
  std::string stats;          // that stats string at the cast
  float atk = 0;              // its attack field (0 when unreadable)
  float mag = 0;              // its magic field
  engine::Vec3 origin{};      // where the caster stood
  int side = 2;               // the arena side of `origin` (1 near "PointUp", else 2)

  // The caster's controller on its side (the local one's or an opponent's); empty when the caster
  // is gone or has none of that side. Valid for the frame it is taken in.
  FighterRef Fighter() const;
  // The same caster casting from `at` (a companion firing for it): origin and side from there.
  CastContext From(engine::Engine& e, engine::Vec3 at) const;
};

// The context of a cast by `caster`, held by the slot that casts: `local` for the local fighter's
// side. Finds nothing by name and reads the store once (the side's stats string).
CastContext MakeCastContext(engine::Engine& e, engine::Object& caster, bool local);
// The context of a cast by the object named `casterName` (the effects' caster rule: local when the
// name is `PlayerName`). A caster not in the scene gives an empty `caster` and the origin (0,0,0).
CastContext MakeCastContext(engine::Engine& e, std::string_view casterName);

}  // namespace skirmish::battle
