/*
 * Changes a fighter's stats or speed and undoes the change when the guard is released, overwritten
 * or destroyed. Both guards reach the fighter through FighterHandle::Get each time, so a fighter
 * that has gone is skipped. A flag taken with std::exchange (engine_ or held_) marks who owes the
 * give-back, which makes it happen once. StatRaise keeps a plain pointer to the engine, which must
 * outlive it.
 */
#include "skills/effects/effect_guards.h"

#include <algorithm>
#include <utility>

#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::effects {

// An empty ref when the object is gone; callers test it before use. `local` picks which controller
// is looked up, so it must match the object.
battle::FighterRef FighterHandle::Get() const {
  engine::Object* o = object.GetEvenIfDestroying();
  if (o == nullptr) return {};
  return local ? battle::LocalFighterOf(*o) : battle::OpponentFighterOf(*o);
}

namespace {
void AddLive(const battle::FighterRef& f, LiveStat live, float amount) {
  switch (live) {
    case LiveStat::Constitution:
      // The maximum first, so the current value's clamp lets the whole gain through; a give-back
      // takes the maximum down and holds the current value under it.
      f.health->SetMaxVal(f.health->MaxVal() + amount);
      // With 90 of 100, a raise of 20 gives 110 of 120; giving it back sets 110 again under a
      // maximum of 100, which the clamp brings to 100.
      f.health->SetCurrentVal(amount >= 0 ? f.health->CurrentVal() + amount
                                          : f.health->CurrentVal());
      return;
    case LiveStat::Attack:
      *f.atk += amount;
      return;
    case LiveStat::Defence:
      *f.def += amount;
      return;
    case LiveStat::Magic:
      *f.mag += amount;
      return;
    case LiveStat::Resistance:
      *f.res += amount;
      return;
    case LiveStat::Speed:
      *f.spd += amount;
      *f.Realspd += amount;
      if (amount < 0) {  // a give-back never leaves a negative speed
        *f.spd = std::max(*f.spd, 0.0f);
        *f.Realspd = std::max(*f.Realspd, 0.0f);
      }
      return;
  }
}

// Adds `step` to the field and writes it back; the change actually written (0 when the string
// is no stats string).
int AddToField(engine::Engine& e, const std::string& key, profile::Stat field, int step) {
  profile::ProfileStore store = profile::ProfileStore::Of(e);
  std::string stats = store.GetString(key);
  const std::optional<int> before = profile::ReadStat(stats, field);
  if (!before || !profile::WriteStat(stats, field, *before + step)) return 0;
  store.SetString(key, stats);
  // Read back because the write may be held at the limit: 995 plus 10 is stored as 999, so 4 is
  // returned.
  return profile::ReadStat(stats, field).value_or(*before) - *before;
}
}  // namespace

StatRaise::StatRaise(engine::Engine& e, FighterHandle fighter, LiveStat live, float amount,
                     std::string statsKey, profile::Stat field, int step)
    : engine_(&e),
      fighter_(std::move(fighter)),
      live_(live),
      amount_(amount),
      statsKey_(std::move(statsKey)),
      field_(field) {
  // The live change stands whatever the field holds.
  if (const battle::FighterRef f = fighter_.Get()) AddLive(f, live_, amount_);
  fieldChange_ = AddToField(e, statsKey_, field_, step);
}

// The members start at their defaults, so the assignment has nothing to give back first.
StatRaise::StatRaise(StatRaise&& o) noexcept { *this = std::move(o); }

StatRaise& StatRaise::operator=(StatRaise&& o) noexcept {
  if (this != &o) {
    // What this guard already holds goes back before it takes over the other's raise, or that
    // change would stay for good.
    GiveBack();
    engine_ = std::exchange(o.engine_, nullptr);
    fighter_ = o.fighter_;
    live_ = o.live_;
    amount_ = o.amount_;
    statsKey_ = std::move(o.statsKey_);
    field_ = o.field_;
    fieldChange_ = o.fieldChange_;
  }
  return *this;
}

void StatRaise::GiveBack() {
  engine::Engine* e = std::exchange(engine_, nullptr);
  if (e == nullptr) return;
  if (const battle::FighterRef f = fighter_.Get()) AddLive(f, live_, -amount_);
  // The field is restored even when the fighter is gone.
  if (fieldChange_ != 0) AddToField(*e, statsKey_, field_, -fieldChange_);
}

Rooting::Rooting(FighterHandle caster, float& RealSpd) : caster_(std::move(caster)) {
  if (const battle::FighterRef f = caster_.Get()) {
    // Realspd is saved because rooting leaves it alone; spd may already be 0.
    saved_ = RealSpd = *f.Realspd;
    *f.spd = 0;
    held_ = true;
  }
}

Rooting::Rooting(Rooting&& o) noexcept { *this = std::move(o); }

Rooting& Rooting::operator=(Rooting&& o) noexcept {
  if (this != &o) {
    Release();
    caster_ = o.caster_;
    saved_ = o.saved_;
    held_ = std::exchange(o.held_, false);
  }
  return *this;
}

void Rooting::Release() {
  if (!std::exchange(held_, false)) return;
  if (const battle::FighterRef f = caster_.Get()) *f.spd = saved_;
}

}  // namespace skirmish::effects
