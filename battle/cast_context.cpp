#include "battle/cast_context.h"

#include "battle/effect_rules.h"
#include "engine/core/engine.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::battle {

FighterRef CastContext::Fighter() const {
  engine::Object* o = caster.Get();
  if (o == nullptr) return {};
  return local ? LocalFighterOf(*o) : OpponentFighterOf(*o);
}

CastContext CastContext::From(engine::Engine& e, engine::Vec3 at) const {
  CastContext out = *this;
  out.origin = at;
  out.side = effects::DecideSide(e, at);
  return out;
}

CastContext MakeCastContext(engine::Engine& e, std::string_view casterName) {
  const profile::ProfileStore store = profile::ProfileStore::Of(e);
  CastContext c;
  c.nameplay = std::string(casterName);
  c.local = casterName == store.GetString(profile::keys::kPlayerName);
  c.statsKey = c.local ? profile::keys::kStatsFight : profile::keys::kEnemyStats;
  c.stats = store.GetString(c.statsKey);
  c.atk = effects::ReadAtk(c.stats);
  c.mag = effects::ReadMag(c.stats);
  if (engine::Object* o = e.Find(casterName)) {
    c.caster = o;
    const engine::Vec3 at = o->transform().Position();
    c.origin = {at.x, at.y, 0};  // effects are made in the arena's plane
  }
  c.side = effects::DecideSide(e, c.origin);
  return c;
}

}  // namespace skirmish::battle
