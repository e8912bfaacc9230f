#include "battle/fighter_guard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::battle {

namespace {
// The live field a stat change adds to; null for the stats without one here.
float* LiveStat(const FighterRef& f, profile::Stat stat) {
  switch (stat) {
    case profile::Stat::Attack:
      return f.atk;
    case profile::Stat::Defence:
      return f.def;
    case profile::Stat::Magic:
      return f.mag;
    case profile::Stat::Resistance:
      return f.res;
    default:
      return nullptr;
  }
}

// Adds `step` to the stat's field of the fighter's stats string; the change actually written
// (less at the field's bounds, 0 when the string is no stats string).
int AddToField(const FighterRef& f, profile::Stat stat, int step) {
  profile::ProfileStore store = profile::ProfileStore::Of(f.controller->engine());
  const std::string_view key = f.local ? profile::keys::kStatsFight : profile::keys::kEnemyStats;
  std::string stats = store.GetString(key);
  const auto before = profile::ReadStat(stats, stat);
  if (!before || !profile::WriteStat(stats, stat, *before + step)) return 0;
  store.SetString(key, stats);
  return profile::ReadStat(stats, stat).value_or(*before) - *before;
}

// A raise's live part: health for constitution (the maximum first, so the current value's clamp
// lets the whole gain through; taken back, the current value is held under the new maximum).
void AddLive(const FighterRef& f, profile::Stat stat, float amount) {
  if (stat == profile::Stat::Constitution) {
    f.health->SetMaxVal(f.health->MaxVal() + amount);
    f.health->SetCurrentVal(f.health->CurrentVal() + std::max(amount, 0.0f));
  } else if (stat == profile::Stat::Speed) {
    *f.spd += amount;
    *f.Realspd += amount;
  } else if (float* live = LiveStat(f, stat)) {
    *live += amount;
  }
}

// Adds `amount` to the stat on the fighter and in its stats string.
void AddStat(const FighterRef& f, profile::Stat stat, float amount) {
  if (stat == profile::Stat::Speed) {
    *f.spd += amount;
    *f.Realspd += amount;
  } else if (float* live = LiveStat(f, stat)) {
    *live += amount;
  }
  profile::ProfileStore store = profile::ProfileStore::Of(f.controller->engine());
  const std::string_view key = f.local ? profile::keys::kStatsFight : profile::keys::kEnemyStats;
  std::string stats = store.GetString(key);
  const int step = static_cast<int>(std::lround(amount));
  if (const auto field = profile::ReadStat(stats, stat);
      field && profile::WriteStat(stats, stat, *field + step))
    store.SetString(key, stats);
}
}  // namespace

FighterGuard::FighterGuard(const FighterRef& fighter, Kind kind, float value, profile::Stat stat)
    : fighter_(&fighter.controller->object()),
      local_(fighter.local),
      kind_(kind),
      stat_(stat),
      value_(value) {}

FighterGuard FighterGuard::Root(const FighterRef& fighter) {
  if (!fighter) return {};
  const float free = *fighter.Realspd;
  *fighter.spd = 0;
  return FighterGuard(fighter, Kind::Root, free);
}

FighterGuard FighterGuard::Speed(const FighterRef& fighter, float amount, bool lasting) {
  if (!fighter) return {};
  *fighter.spd += amount;
  if (lasting) *fighter.Realspd += amount;
  return FighterGuard(fighter, lasting ? Kind::LastingSpeed : Kind::Speed, amount);
}

FighterGuard FighterGuard::Stat(const FighterRef& fighter, profile::Stat stat, float amount) {
  if (!fighter) return {};
  AddStat(fighter, stat, amount);
  return FighterGuard(fighter, Kind::Stat, amount, stat);
}

FighterGuard FighterGuard::Raise(const FighterRef& fighter, profile::Stat stat, float amount,
                                 int step) {
  if (!fighter) return {};
  AddLive(fighter, stat, amount);
  FighterGuard guard(fighter, Kind::Raise, amount, stat);
  guard.fieldChange_ = AddToField(fighter, stat, step);
  return guard;
}

FighterGuard::FighterGuard(FighterGuard&& other) noexcept
    : fighter_(other.fighter_),
      local_(other.local_),
      kind_(std::exchange(other.kind_, Kind::None)),
      stat_(other.stat_),
      value_(other.value_),
      fieldChange_(other.fieldChange_) {}

FighterGuard& FighterGuard::operator=(FighterGuard&& other) noexcept {
  if (this != &other) {
    GiveBack();
    fighter_ = other.fighter_;
    local_ = other.local_;
    kind_ = std::exchange(other.kind_, Kind::None);
    stat_ = other.stat_;
    value_ = other.value_;
    fieldChange_ = other.fieldChange_;
  }
  return *this;
}

void FighterGuard::GiveBack() {
  const Kind kind = std::exchange(kind_, Kind::None);
  if (kind == Kind::None) return;
  // A fighter going with its scene still gets it back, so no raised stats-string field outlives
  // the battle; one already freed gets nothing.
  engine::Object* o = fighter_.GetEvenIfDestroying();
  if (o == nullptr) return;
  const FighterRef f = local_ ? LocalFighterOf(*o) : OpponentFighterOf(*o);
  if (!f) return;
  switch (kind) {
    case Kind::Root:
      *f.spd = value_;
      break;
    case Kind::Speed:
      *f.spd -= value_;
      break;
    case Kind::LastingSpeed:
      *f.spd -= value_;
      *f.Realspd -= value_;
      break;
    case Kind::Stat:
      AddStat(f, stat_, -value_);
      break;
    case Kind::Raise:
      AddLive(f, stat_, -value_);
      if (stat_ == profile::Stat::Speed) {  // never a negative speed for good
        *f.spd = std::max(*f.spd, 0.0f);
        *f.Realspd = std::max(*f.Realspd, 0.0f);
      }
      AddToField(f, stat_, -fieldChange_);
      break;
    case Kind::None:
      break;
  }
}

}  // namespace skirmish::battle
