// What an effect takes from a fighter, held so that it is given back however the effect ends: a
// raised stat (its live value and its stats-string field) and a rooting. Each is a move-only
// value that gives back when it is destroyed unless it already has; the effect keeps it for as
// long as it holds what it took.
#pragma once

#include <string>

#include "battle/fighter_ref.h"
#include "engine/core/object_ref.h"
#include "profile/stats_string.h"

namespace skirmish::effects {

// A fighter held weakly: its object and which side's controller it carries.
struct FighterHandle {
  engine::ObjectRef object;
  bool local = false;

  // The controller while its object is there (also while it is being taken down with the scene).
  battle::FighterRef Get() const;
};

// The live values a stat raise changes.
enum class LiveStat { Constitution, Attack, Defence, Magic, Resistance, Speed };

class StatRaise {
 public:
  StatRaise() = default;
  // Adds `amount` to the live stat (health maximum and current for constitution, `spd` and
  // `Realspd` for speed) and `step` to `field` of the stats string under `statsKey`, held to the
  // field's -99..999.
  StatRaise(engine::Engine& e, FighterHandle fighter, LiveStat live, float amount,
            std::string statsKey, profile::Stat field, int step);
  StatRaise(StatRaise&& o) noexcept;
  StatRaise& operator=(StatRaise&& o) noexcept;
  StatRaise(const StatRaise&) = delete;
  StatRaise& operator=(const StatRaise&) = delete;
  ~StatRaise() { GiveBack(); }

  // Takes back exactly what was added: the live amount, and the field change as it was written
  // (less than the step when the field was held at 999).
  void GiveBack();
  bool held() const { return engine_ != nullptr; }
  int fieldChange() const { return fieldChange_; }

 private:
  engine::Engine* engine_ = nullptr;
  FighterHandle fighter_;
  LiveStat live_ = LiveStat::Attack;
  float amount_ = 0;
  std::string statsKey_;
  profile::Stat field_ = profile::Stat::Attack;
  int fieldChange_ = 0;
};

// A caster held still: its free speed saved, its `spd` 0 until released.
class Rooting {
 public:
  Rooting() = default;
  // Saves the controller's `Realspd` (also into `RealSpd`, the effect's own field) and stops it.
  Rooting(FighterHandle caster, float& RealSpd);
  Rooting(Rooting&& o) noexcept;
  Rooting& operator=(Rooting&& o) noexcept;
  Rooting(const Rooting&) = delete;
  Rooting& operator=(const Rooting&) = delete;
  ~Rooting() { Release(); }

  // The caster moves again at the saved speed; later releases do nothing.
  void Release();
  bool held() const { return held_; }

 private:
  FighterHandle caster_;
  float saved_ = 0;
  bool held_ = false;
};

}  // namespace skirmish::effects
