// What every fighter offers the skills (health, speeds, stats, damage and healing). The local
// fighter and the opponent both derive from it, so effects reach either through one type and tell
// them apart by `IsLocal`.
#pragma once

#include <string>

#include "battle/stat.h"
#include "engine/core/behaviour.h"

namespace skirmish::battle {

class FighterController : public engine::Behaviour {
 public:
  Stat health;
  float spd = 0;
  float Realspd = 0;
  float atk = 0, def = 0, mag = 0, res = 0;
  float reg = 0, col = 0;

  std::string TypeName() const override { return "FighterController"; }

  virtual bool IsLocal() const = 0;
  virtual void GetDmg(float dmg, int type) = 0;
  virtual void GetHeal(float heal) = 0;
};

// The opponent's controller of `o` (a fighter that is not the local one), or nullptr.
FighterController* OpponentControllerOf(const engine::Object& o);
// The local fighter's controller of `o`, or nullptr.
FighterController* LocalControllerOf(const engine::Object& o);

}  // namespace skirmish::battle
