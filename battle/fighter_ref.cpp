#include "battle/fighter_ref.h"

#include "battle/player_controller.h"
#include "battle/player_controller_offline.h"
#include "engine/core/object.h"

namespace skirmish::battle {

namespace {
template <FighterFields T, bool Local>
FighterRef RefOn(const engine::Object& o) {
  T* c = o.GetComponent<T>();
  return c != nullptr ? RefTo(*c, Local) : FighterRef{};
}

using Lookup = FighterRef (*)(const engine::Object&);
// Every fighter controller class, the opponent's before the local one's: a fighter class is
// added here and nowhere else (the opponent's as `&RefOn<PlayerController, false>`, first).
constexpr Lookup kFighterKinds[] = {
    &RefOn<PlayerController, false>,
    &RefOn<PlayerControllerOffline, true>,
};

FighterRef Find(const engine::Object& o, bool anySide, bool local) {
  for (Lookup lookup : kFighterKinds)
    if (FighterRef f = lookup(o); f && (anySide || f.local == local)) return f;
  return {};
}
}  // namespace

FighterRef FighterOf(const engine::Object& o) { return Find(o, true, false); }
FighterRef LocalFighterOf(const engine::Object& o) { return Find(o, false, true); }
FighterRef OpponentFighterOf(const engine::Object& o) { return Find(o, false, false); }

}  // namespace skirmish::battle
