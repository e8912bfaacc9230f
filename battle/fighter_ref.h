// How effects reach a fighter. The fighter classes share no base: each declares the contract's
// fields itself, and `FighterRef` is a view of the fields effects change plus the fighter's damage
// and heal operations. The lookups try each fighter class, listed once in fighter_ref.cpp.
#pragma once

#include <concepts>

#include "battle/stat.h"
#include "engine/core/behaviour.h"

namespace engine {
class Object;
}

namespace skirmish::battle {

// What a fighter controller offers effects: the contract's fields and operations.
template <typename T>
concept FighterFields = std::derived_from<T, engine::Behaviour> &&
    requires(T& c, float amount, int type) {
  { c.health } -> std::same_as<Stat&>;
  { c.spd } -> std::same_as<float&>;
  { c.Realspd } -> std::same_as<float&>;
  { c.atk } -> std::same_as<float&>;
  { c.def } -> std::same_as<float&>;
  { c.mag } -> std::same_as<float&>;
  { c.res } -> std::same_as<float&>;
  c.GetDmg(amount, type);
  c.GetHeal(amount);
};

struct FighterRef {
  engine::Behaviour* controller = nullptr;  // nullptr: no fighter
  bool local = false;                       // the local fighter's controller
  Stat* health = nullptr;
  float* spd = nullptr;
  float* Realspd = nullptr;
  float *atk = nullptr, *def = nullptr, *mag = nullptr, *res = nullptr;
  void (*getDmg)(engine::Behaviour&, float, int) = nullptr;
  void (*getHeal)(engine::Behaviour&, float) = nullptr;

  explicit operator bool() const { return controller != nullptr; }
  void GetDmg(float dmg, int type) const { getDmg(*controller, dmg, type); }
  void GetHeal(float heal) const { getHeal(*controller, heal); }
};

template <FighterFields T>
FighterRef RefTo(T& c, bool local) {
  return {&c,
          local,
          &c.health,
          &c.spd,
          &c.Realspd,
          &c.atk,
          &c.def,
          &c.mag,
          &c.res,
          [](engine::Behaviour& b, float dmg, int type) { static_cast<T&>(b).GetDmg(dmg, type); },
          [](engine::Behaviour& b, float heal) { static_cast<T&>(b).GetHeal(heal); }};
}

// The fighter on `o` as the hit rule takes it: the opponent's controller, else the local one's.
FighterRef FighterOf(const engine::Object& o);
// Only the local fighter's controller on `o` / only an opponent's.
FighterRef LocalFighterOf(const engine::Object& o);
FighterRef OpponentFighterOf(const engine::Object& o);

}  // namespace skirmish::battle
