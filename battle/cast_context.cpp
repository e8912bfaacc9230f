/*
 * Gathers what an effect needs to know of its caster at the moment of the cast. Both
 * MakeCastContext forms end in ReadSide, which derives the stats and arena side from `local` and
 * `origin`, so those two have to be set before it runs. Effects then read this snapshot, except
 * through Fighter, which looks the controller up afresh by the weak handle.
 */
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

// Keeps the caster, name and stats of the first cast and takes `at` as given, z included, whereas
// MakeCastContext sets z to 0.
CastContext CastContext::From(engine::Engine& e, engine::Vec3 at) const {
  CastContext out = *this;
  out.origin = at;
  out.side = effects::DecideSide(e, at);
  return out;
}

namespace {
// The side's stats and the arena side of the origin.
void ReadSide(engine::Engine& e, CastContext& c) {
  c.statsKey = c.local ? profile::keys::kStatsFight : profile::keys::kEnemyStats;
  c.stats = profile::ProfileStore::Of(e).GetString(c.statsKey);
  c.atk = effects::ReadAtk(c.stats);
  c.mag = effects::ReadMag(c.stats);
  c.side = effects::DecideSide(e, c.origin);
}
}  // namespace

CastContext MakeCastContext(engine::Engine& e, engine::Object& caster, bool local) {
  CastContext c;
  c.caster = &caster;
  c.nameplay = caster.name();
  c.local = local;
  const engine::Vec3 at = caster.transform().Position();
  c.origin = {at.x, at.y, 0};  // effects are made in the arena's plane
  ReadSide(e, c);
  return c;
}

CastContext MakeCastContext(engine::Engine& e, std::string_view casterName) {
  const bool local =
      casterName == profile::ProfileStore::Of(e).GetString(profile::keys::kPlayerName);
  if (engine::Object* o = e.Find(casterName)) return MakeCastContext(e, *o, local);
  CastContext c;
  c.nameplay = std::string(casterName);
  c.local = local;
  ReadSide(e, c);
  return c;
}

}  // namespace skirmish::battle
