/*
 * Picks a fighter's controller off an object by matching each one's `IsLocal` answer to the side
 * asked for.
 */
#include "battle/fighter_controller.h"

#include "engine/core/object.h"

namespace skirmish::battle {

namespace {
FighterController* ControllerOf(const engine::Object& o, bool local) {
  for (auto* c : o.GetComponents<FighterController>())
    if (c->IsLocal() == local) return c;
  // Also reached when every controller found is of the other side.
  return nullptr;
}
}  // namespace

FighterController* OpponentControllerOf(const engine::Object& o) { return ControllerOf(o, false); }
FighterController* LocalControllerOf(const engine::Object& o) { return ControllerOf(o, true); }

}  // namespace skirmish::battle
