// What an effect takes from a fighter, given back once whichever way the effect ends: its routine
// finishing or being stopped, its object destroyed, the scene ending. Keep the guard in the
// routine that holds the fighter (a local of the coroutine, destroyed with its frame) or as a
// member of the effect; moving it hands the duty over. The guard holds its fighter by a weak
// handle and gives nothing back to a fighter that is gone.
//
//   engine::Routine SteelRain::Hold(battle::CastContext cast) {
//     auto rooted = battle::FighterGuard::Root(cast.Fighter());
//     RealSpd = rooted.saved();
//     co_await engine::WaitSeconds(4.5f);
//   }  // the caster walks again here, or wherever the routine ends first
#pragma once

#include <cstdint>

#include "battle/fighter_ref.h"
#include "engine/core/object_ref.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

class FighterGuard {
 public:
  FighterGuard() = default;  // holds nothing

  // Rooting: saves the fighter's free speed (`Realspd`) and stops it (`spd` := 0); at the end its
  // `spd` := the saved speed, whatever it holds by then, so the first of two rootings to end
  // frees it.
  [[nodiscard]] static FighterGuard Root(const FighterRef& fighter);
  // A speed change: `spd` += `amount` (and `Realspd` too when `lasting`); the same taken back.
  [[nodiscard]] static FighterGuard Speed(const FighterRef& fighter, float amount,
                                          bool lasting = false);
  // A stat change: the live stat += `amount` and its field of the fighter's stats string
  // (`StatsFight` for the local fighter, `EnemyStats` for the opponent) += `amount` rounded; both
  // taken back. For attack, defence, magic, resistance, and speed (`spd` and `Realspd`).
  [[nodiscard]] static FighterGuard Stat(const FighterRef& fighter, profile::Stat stat,
                                         float amount);
  // A raise whose live amount and field step differ (a stat buff): the live stat += `amount`
  // (for constitution the health's maximum, then its current value) and the field += `step`, held
  // to -99..999. Given back exactly: the amount, and the field change as it was written.
  [[nodiscard]] static FighterGuard Raise(const FighterRef& fighter, profile::Stat stat,
                                          float amount, int step);

  FighterGuard(FighterGuard&& other) noexcept;
  FighterGuard& operator=(FighterGuard&& other) noexcept;
  FighterGuard(const FighterGuard&) = delete;
  FighterGuard& operator=(const FighterGuard&) = delete;
  ~FighterGuard() { GiveBack(); }

  // Gives back now; the guard holds nothing afterwards.
  void GiveBack();
  bool holding() const { return kind_ != Kind::None; }
  // The free speed a rooting saved (the effect's `RealSpd`).
  float saved() const { return value_; }

 private:
  enum class Kind : uint8_t { None, Root, Speed, LastingSpeed, Stat, Raise };
  FighterGuard(const FighterRef& fighter, Kind kind, float value,
               profile::Stat stat = profile::Stat::Attack);

  engine::ObjectRef fighter_;
  bool local_ = false;
  Kind kind_ = Kind::None;
  profile::Stat stat_ = profile::Stat::Attack;
  float value_ = 0;      // the saved speed of a rooting, else the amount added
  int fieldChange_ = 0;  // what a raise wrote into the stats-string field
};

}  // namespace skirmish::battle
